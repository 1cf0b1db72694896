// A paint label (the floating money text's kind of text) reaches the frame through the viewport
// render, in the generated font.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "asset_art.h"
#include "asset_tables.h"
#include "generated_images.h"
#include "core/park_state.h"
#include "draw/glyph_font.h"
#include "draw/image_store.h"
#include "draw/text_draw_colours.h"
#include "render/paint_render.h"
#include "render/paint_session.h"
#include "render/sprite_paint.h"
#include "render/viewport.h"
#include "support/image_set.h"
#include "world/map_selection.h"
#include "world/map_store.h"
#include "world/sprite_table.h"
#include "world/view_rotation.h"

namespace {

// Checks a text label added by a sprite painter by comparing whole frames rendered with and
// without it. The fixture swaps its own painter into the handler table for one sprite kind, and a
// sprite of that kind placed at the map's centre makes the viewport render call it. At zoom 0 the
// differing pixels must lie close to the projected label position; at zoom 1 the frames must be
// identical.
constexpr TextId TextYes = 617;
constexpr int LabelZ = 40;
// Kept at namespace scope, so the array is still there after the painter that passes it has
// returned.
constexpr std::int8_t Wobble[] = {0, 1, 2, 2, 3, 3, 3, 3};

void PaintLabelSprite(std::uint16_t, int z, int) {
    // The -10 is the sideways shift that the placement test counts on when it works out where the
    // label should be.
    PaintAddTextLabel(TextYes, 0, 0, 0, Wobble, -10, static_cast<std::int16_t>(z));
}

class PaintLabelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        AssetCatalogue catalogue;
        std::string error;
        ASSERT_TRUE(BuildGameAssetCatalogue(catalogue, error)) << error;
        GeneratedImages images = BuildGeneratedImages(catalogue, LandAndLabelImageNumbers());
        Index = std::move(images.index);
        Data = std::move(images.data);
    }
    void SetUp() override {
        ASSERT_TRUE(InstallImageTable(Index, Data));
        BuildGlyphWidthTable();
        ResetParkStateBlock();
        InitMapElements();
        ResetSprites();
        ResetMapSelection();
        ResetViewports();
        ViewRotation = 0;
        // The handler table is global, so the original entry is kept here and put back in
        // TearDown.
        saved = SpritePaintHandlers[SpriteKindMisc];
        SpritePaintHandlers[SpriteKindMisc] = PaintLabelSprite;
        ClaimViewport(0, 0, Width, Height, 0, 2048, 2048, 16);
    }
    void TearDown() override {
        SpritePaintHandlers[SpriteKindMisc] = saved;
        ResetViewports();
        UnloadSpriteData();
    }
    // An effect sprite at the map's centre whose painter adds the label.
    static void PlaceLabelSprite() {
        std::uint16_t index = CreateSprite(true);
        // A failed assertion leaves only this helper; the calling test carries on and then fails
        // on its own checks.
        ASSERT_NE(index, SpriteIndexNone);
        SpriteRecord& sprite = SpriteTable[index];
        sprite.spriteKind = SpriteKindMisc;
        sprite.drawHalfWidth = 64;
        sprite.drawHeightAbove = 20;
        sprite.drawHeightBelow = 30;
        MoveSprite(index, 2048, 2048, LabelZ);
    }
    // Each call starts from a zeroed frame, so two results differ only through what changed in the
    // world or the viewport between them.
    std::vector<std::uint8_t> Render() {
        std::vector<std::uint8_t> frame(Width * Height, 0);
        DrawingArea area{.bits = frame.data(), .x = 0, .y = 0, .width = Width, .height = Height};
        RenderViewportArea(area, ViewportTable[0]);
        return frame;
    }

    static constexpr int Width = 640;
    static constexpr int Height = 480;
    static inline std::vector<std::uint8_t> Index;
    static inline std::vector<std::uint8_t> Data;
    SpritePainter saved = nullptr;
};

}  // namespace

TEST_F(PaintLabelTest, TheLabelIsDrawnOverTheLandAtItsPlace) {
    // The bare land has to be rendered before the sprite exists, as it is the baseline for the
    // comparison.
    const std::vector<std::uint8_t> land = Render();
    PlaceLabelSprite();
    const std::vector<std::uint8_t> labelled = Render();

    const ViewPoint view = ProjectToView(2048, 2048, LabelZ, ViewRotation);
    const ViewPoint at = ViewToScreen(ViewportTable[0], view.x, view.y);
    int changed = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * Width + x);
            if (labelled[i] == land[i]) continue;
            ++changed;
            // The allowed band is centred 2 pixels right of the projected point, so it runs from
            // at.x - 22 to at.x + 26.
            EXPECT_LE(std::abs(x - (at.x - 10 + 12)), 24) << x << "," << y << ": beside the label";
            // Centred 6 pixels below the projected point, this allows at.y - 8 to at.y + 20.
            EXPECT_LE(std::abs(y - (at.y + 6)), 14) << x << "," << y << ": above or below the label";
        }
    }
    // Without this a label that was never drawn would pass, since the loop above only judges
    // pixels that changed.
    EXPECT_GT(changed, 20) << "the label's three glyphs are in the frame";
}

TEST_F(PaintLabelTest, NoLabelFartherOutThanZoomZero) {
    // The zoom 0 viewport from SetUp must go first, because Render draws entry 0 of the table.
    ResetViewports();
    ClaimViewport(0, 0, Width, Height, 1, 2048, 2048, 16);
    // The baseline is taken at zoom 1 too, so the sprite is the only difference between the
    // frames.
    const std::vector<std::uint8_t> land = Render();
    PlaceLabelSprite();
    EXPECT_EQ(Render(), land);
}
