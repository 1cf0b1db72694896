// Effects and litter drawn through the viewport render in the generated images: which zooms show
// each kind, and a command's floating cost in the frame (written as a PNG for review).
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <cstdlib>
#include <string>
#include <vector>

#include "asset_art.h"
#include "asset_tables.h"
#include "generated_images.h"
#include "core/game_command.h"
#include "core/game_steps.h"
#include "core/game_tick.h"
#include "core/park_state.h"
#include "draw/glyph_font.h"
#include "draw/image_store.h"
#include "draw/text_draw_colours.h"
#include "palette_art.h"
#include "png_writer.h"
#include "render/effect_paint.h"
#include "render/paint_render.h"
#include "render/paint_session_internal.h"
#include "render/sprite_paint.h"
#include "render/surface_painter.h"
#include "render/render_install.h"
#include "render/viewport.h"
#include "support/image_set.h"
#include "world/effects.h"
#include "world/land.h"
#include "world/land_commands.h"
#include "world/litter.h"
#include "world/map_selection.h"
#include "world/map_store.h"
#include "world/view_rotation.h"
#include "world/world_install.h"

namespace {

// The view is centred here and the drawn cases create their effects here or close by, so that they
// fall inside the small frame.
constexpr int CentreX = 2048;
constexpr int CentreY = 2048;

// Images are generated once for the suite, but each test installs them again and rebuilds the
// park, map, sprites and viewports, because the tests change that state.
class EffectPaintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        AssetCatalogue catalogue;
        std::string error;
        ASSERT_TRUE(BuildGameAssetCatalogue(catalogue, error)) << error;
        std::set<int> numbers = LandAndLabelImageNumbers();
        // Both ends are included, and a number already in the set is simply not added twice.
        auto add = [&](int first, int last) {
            for (int number = first; number <= last; ++number) numbers.insert(number);
        };
        add(UnderwaterWaterImage, WaterImage + WaterImageCount - 1);
        add(0xDC29, 0xDC7F);
        add(0xDF70, 0xDFBF);
        add(0xE017, 0xE098);
        GeneratedImages images = BuildGeneratedImages(catalogue, numbers);
        Index = std::move(images.index);
        Data = std::move(images.data);
    }
    void SetUp() override {
        // A failed assertion in SetUp skips the test body, so nothing is rendered without images.
        ASSERT_TRUE(InstallImageTable(Index, Data));
        BuildGlyphWidthTable();
        ResetParkStateBlock();
        InitMapElements();
        ResetSprites();
        ResetMapSelection();
        ResetViewports();
        ViewRotation = 0;
        InstallWorld();
        InstallRender();
    }
    void TearDown() override {
        ResetViewports();
        UnloadSpriteData();
    }
    // Draws the world as it stands into a fresh frame without advancing the game. Two calls at one
    // zoom therefore differ only by what changed in the world between them, which is what the
    // comparisons with Changed rest on. Resetting the viewports first puts the claimed one in
    // entry 0, which is then rendered.
    std::vector<std::uint8_t> Render(int zoom) {
        ResetViewports();
        ClaimViewport(0, 0, Width, Height, zoom, CentreX, CentreY, 16);
        std::vector<std::uint8_t> frame(Width * Height, 0);
        DrawingArea area{.bits = frame.data(), .x = 0, .y = 0, .width = Width, .height = Height};
        RenderViewportArea(area, ViewportTable[0]);
        return frame;
    }
    // Each comparison adds 0 or 1. The frames must be of equal size, which holds for frames from
    // Render.
    static int Changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int changed = 0;
        for (std::size_t i = 0; i < a.size(); ++i) changed += a[i] != b[i];
        return changed;
    }

    // For review: the frame as a PNG in the build folder.
    static void WritePicture(const char* name, const std::vector<std::uint8_t>& frame) {
        std::array<std::uint32_t, 256> palette{};
        const std::array<Rgb, 256>& colours = GamePalette();
        for (std::size_t i = 0; i < 256; ++i) {
            // Packs red, green and blue with blue in the low byte: red 1, green 2 and blue 3 give
            // 0x010203.
            palette[i] = colours[i].b | static_cast<std::uint32_t>(colours[i].g) << 8 |
                         static_cast<std::uint32_t>(colours[i].r) << 16;
        }
        std::string error;
        EXPECT_TRUE(WritePalettePng(name, Width, Height, frame, palette, error)) << error;
    }

    static constexpr int Width = 320;
    static constexpr int Height = 240;
    // Static, because the installed image table points into these bytes for as long as any test of
    // the suite runs.
    static inline std::vector<std::uint8_t> Index;
    static inline std::vector<std::uint8_t> Data;
};

void PlaceFountainPath() {
    MapElement* path = InsertMapElement(CentreX, CentreY, 4, 0x0F);
    ASSERT_NE(path, nullptr);
    // The shift leaves the low two bits, the direction, at zero.
    path->typeAndDirection = MapElementTypePath << 2;
    path->clearanceHeight = 12;
    path->data[1] = 5;
}

}  // namespace

TEST_F(EffectPaintTest, EachKindIsDrawnAtTheZoomsItBelongsTo) {
    struct Case {
        const char* what;
        // Lambdas that capture nothing convert to plain function pointers, so the cases can carry
        // their own setup.
        void (*create)();
        bool atZoom1;
    };
    const Case cases[] = {
        {"puff", [] { CreateRisingParticle(CentreX, CentreY, 40); }, true},
        {"money text", [] { CreateMoneyEffect(CentreX, CentreY, 40, -150); }, false},
        {"crash particle", [] { CreateCrashParticle(CentreX, CentreY, 40, 0x0302); }, false},
        {"explosion cloud", [] { CreateExplosionCloud(CentreX, CentreY, 40); }, true},
        {"crash splash", [] { CreateCrashSplash(CentreX, CentreY, 40); }, true},
        {"explosion flare", [] { CreateExplosionFlare(CentreX, CentreY, 40); }, true},
        {"fountain jet", [] { CreateFountainJet(CentreX + 32, CentreY, 16, 0, 0, 0); }, false},
        {"balloon", [] { CreateBalloon(CentreX, CentreY, 40, 4, false); }, true},
        {"water bird", [] {
             // The bird does not start at the place it is sent to, so it is moved into the view by
             // hand. It is the head of the list because ResetSprites has just emptied that list.
             CreateWaterBird(CentreX, CentreY);
             MoveSprite(SpriteListHeads[SpriteListSlot(SpriteListMisc)], CentreX, CentreY, 40);
         }, false},
        {"litter", [] {
             PlaceFountainPath();
             GetSurfaceElement(CentreX, CentreY)->data[3] |= OwnershipLandOwned;
             DropLitterAhead(CentreX + 16 + 4, CentreY + 16, 16, 0, LitterEmptyCan);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSprites();
        // Taken before the sprite exists and once per zoom, as frames of different zooms cannot be
        // compared with each other.
        const std::vector<std::uint8_t> empty0 = Render(0);
        const std::vector<std::uint8_t> empty1 = Render(1);
        c.create();
        // Litter has a list of its own, so the two counts are added to show that the case made
        // exactly one sprite.
        ASSERT_EQ(SpriteListCounts[SpriteListSlot(SpriteListMisc)] + SpriteListCounts[SpriteListSlot(SpriteListLitter)], 1);
        EXPECT_GT(Changed(empty0, Render(0)), 0) << "drawn at zoom 0";
        // Compares two truth values, so a kind that must vanish at zoom 1 fails when it is drawn,
        // just as one that must stay fails when it is missing.
        EXPECT_EQ(Changed(empty1, Render(1)) > 0, c.atZoom1) << "at zoom 1";
        // The litter case put a path on the map and changed the tile's ownership; the next case
        // must start from plain land.
        InitMapElements();
    }
}

TEST_F(EffectPaintTest, BuyingATileFloatsItsPriceOverTheTileInTheFrame) {
    // Taken before the tile is put up for sale. The last check wants this same frame back, so
    // neither the sale flag nor the purchase may leave a mark on the picture.
    const std::vector<std::uint8_t> land = Render(0);
    GetSurfaceElement(CentreX, CentreY)->data[3] |= OwnershipLandForSale;
    ParkState.landPrice = 900;
    GameCommandArgs args;
    args.values[0] = CentreX;
    args.values[1] = CentreY;
    args.values[2] = LandPurchaseBuyLand;
    EXPECT_EQ(DoGameCommand(GameCommandBuyLand, GameCommandFlagApply | GameCommandFlagNoCashCheck, args), 900);
    ASSERT_EQ(SpriteListCounts[SpriteListSlot(SpriteListMisc)], 1);
    const std::uint16_t index = SpriteListHeads[SpriteListSlot(SpriteListMisc)];
    // The command returns the cost as a positive 900, while the floating text carries it as money
    // spent, so the sign turns.
    EXPECT_EQ(MiscSprite(index).moneyAmount, -900);
    EXPECT_LT(MiscSprite(index).moneyTextOffset, -10) << "centred: half the width of \"- 90\" and the currency";

    for (int tick = 0; tick < 20; ++tick) RunGameStep(GameStepUpdateMiscSprites);
    const std::vector<std::uint8_t> shown = Render(0);
    EXPECT_GT(Changed(land, shown), 20) << "the text's glyphs are in the frame";

    WritePicture("effect_money_text.png", shown);

    // Goes on from tick 20, so the effect has had 110 updates in all when it must be gone.
    for (int tick = 20; tick < 110; ++tick) RunGameStep(GameStepUpdateMiscSprites);
    EXPECT_EQ(SpriteListCounts[SpriteListSlot(SpriteListMisc)], 0);
    EXPECT_EQ(Changed(land, Render(0)), 0) << "gone after its drift";
}

// Writes impossible frame numbers into a live sprite and paints it. The image chosen must still
// belong to the sprite's own kind, from `first` up to but not including `first + count`, rather
// than run on into whatever images follow.
TEST_F(EffectPaintTest, DamagedFramesPaintOnlyTheirOwnKindsImages) {
    struct Case {
        const char* what;
        void (*create)();
        void (*damage)(MiscSpriteRecord&);
        std::uint32_t first;
        int count;
    };
    // The debris row shows how a range is made: variant 4 with twelve frames to a variant starts
    // at 4 * 12 = 48, so images 48 to 59 of the debris are allowed.
    const Case cases[] = {
        {"puff before its first frame", [] { CreateRisingParticle(CentreX, CentreY, 40); },
         [](MiscSpriteRecord& s) { s.effectFrame = 0; }, RisingParticleImages + 1, RisingParticleImageCount},
        {"puff past its end", [] { CreateRisingParticle(CentreX, CentreY, 40); },
         [](MiscSpriteRecord& s) { s.effectFrame = 0xFFFF; }, RisingParticleImages + 1, RisingParticleImageCount},
        {"debris past its twelve frames", [] { CreateCrashParticle(CentreX, CentreY, 40, 0); },
         [](MiscSpriteRecord& s) { s.effectFrame = 0xFFFF; s.particleVariant = 4; }, CrashParticleImages + 48, 12},
        {"splash past its end", [] { CreateCrashSplash(CentreX, CentreY, 40); },
         [](MiscSpriteRecord& s) { s.effectFrame = 0xFFFF; }, CrashSplashImages, CrashSplashImageCount},
        {"balloon popping past its end", [] { CreateBalloon(CentreX, CentreY, 40, 2, true); },
         [](MiscSpriteRecord& s) { s.effectFrame = 0x0F00; }, BalloonImages, BalloonImageCount},
        {"jet past its arc", [] { CreateFountainJet(CentreX + 32, CentreY, 16, 0, 0, 0); },
         [](MiscSpriteRecord& s) { s.effectFrame = 0xFFFF; }, FountainJetImages, JetFramesPerArc},
        {"bird past its sequence", [] { CreateWaterBird(CentreX, CentreY); },
         [](MiscSpriteRecord& s) { s.birdState = 3; s.effectFrame = 500; }, WaterBirdImages, WaterBirdImageCount},
    };
    // There are no pixels behind this area, since the test stops at the paint entries and draws
    // none of them. Its bounds run from -4096 to 4095 both ways, wide enough that a sprite is not
    // left out for lying off the view.
    DrawingArea area{.bits = nullptr, .x = -4096, .y = -4096, .width = 8192, .height = 8192};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSprites();
        c.create();
        const std::uint16_t index = SpriteListHeads[SpriteListSlot(SpriteListMisc)];
        c.damage(MiscSprite(index));
        CurrentDrawArea = area;
        // Clears the entries of the case before, so that the count of one and entry 0 below belong
        // to this sprite.
        ResetPaintSession();
        // Uses the sprite's own position instead of the centre, because the bird starts somewhere
        // else.
        PaintTileSprites(SpriteTable[index].x, SpriteTable[index].y,
                         SpritePaintArea{.left = area.x, .top = area.y, .width = area.width, .height = area.height});
        ASSERT_EQ(PaintEntryCount, 1);
        // The image value carries more than the number, so the other bits are masked off before
        // the range check.
        const std::uint32_t number = PaintEntries[0].image & ImageIdNumberMask;
        EXPECT_GE(number, c.first);
        EXPECT_LT(number, c.first + static_cast<std::uint32_t>(c.count));
    }
}

TEST_F(EffectPaintTest, FountainsOnAPathAndBirdsOnALakeThroughTheGameTick) {
    // A row of fountain paths in front of a lake, all of it the park's.
    for (int x = 56; x < 72; ++x) {
        for (int y = 56; y < 72; ++y) {
            MapElement* surface = GetSurfaceElement(x * TileSize, y * TileSize);
            surface->data[3] |= OwnershipLandOwned;
            // Water covers rows 56 to 62; row 63 stays dry between the lake and the paths on row
            // 64.
            if (y < 63) SetWaterLevel(*surface, 2);
        }
    }
    for (int x = 60; x < 68; ++x) {
        MapElement* path = InsertMapElement(x * TileSize, 64 * TileSize, 4, 0x0F);
        ASSERT_NE(path, nullptr);
        path->typeAndDirection = MapElementTypePath << 2;
        path->clearanceHeight = 12;
        path->data[1] = 5;
    }
    // The birds are sent to the lake; they fly in from the map's edge.
    CreateWaterBird(62 * TileSize, 58 * TileSize);
    CreateWaterBird(64 * TileSize, 59 * TileSize);
    const std::vector<std::uint8_t> still = Render(0);
    int jets = 0;
    int swimming = 0;
    int firstJet = -1;
    // Stops at the first tick that has a jet in the air and both birds swimming at once, so the
    // picture below shows both. The limit of 20,000 ticks keeps a failure from looping for ever.
    for (int tick = 0; tick < 20'000 && (jets == 0 || swimming < 2); ++tick) {
        RunGameTick();
        // Counted afresh each tick: jets come and go, and a running total would not tell what is
        // there now.
        jets = 0;
        swimming = 0;
        // Follows the list by its links; an index of MaxSprites or more marks the end. The list
        // mixes kinds, so the sub-kind is tested before the bird's state.
        for (std::uint16_t i = SpriteListHeads[SpriteListSlot(SpriteListMisc)]; i < MaxSprites; i = SpriteTable[i].nextInList) {
            jets += SpriteTable[i].subKind == MiscSpriteFountainJet;
            swimming += SpriteTable[i].subKind == MiscSpriteWaterBird && MiscSprite(i).birdState == 1;
        }
        // Keeps only the first tick with a jet; it stays -1 if none appears, which the check after
        // the loop reports.
        if (jets > 0 && firstJet < 0) firstJet = tick;
    }
    EXPECT_GE(firstJet, 0);
    EXPECT_LT(firstJet, 1700) << "jets within 1,700 ticks";
    ASSERT_GT(jets, 0);
    ASSERT_EQ(swimming, 2);
    const std::vector<std::uint8_t> shown = Render(0);
    EXPECT_GT(Changed(still, shown), 0);
    WritePicture("effect_fountains_and_birds.png", shown);
}
