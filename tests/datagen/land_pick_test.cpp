// Picking the land through the generated land art: the pixels of every slope image must put the
// point under the cursor on the right tile and quarter in every rotation.
#include <gtest/gtest.h>

#include <string>

#include "asset_art.h"
#include "asset_tables.h"
#include "core/park_state.h"
#include "draw/image_store.h"
#include "render/paint_render.h"
#include "render/viewport.h"
#include "render/viewport_to_map.h"
#include "support/image_set.h"
#include "world/land.h"
#include "world/map_selection.h"
#include "world/map_store.h"
#include "world/sprite_table.h"
#include "world/view_rotation.h"

namespace {

class LandPickTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        AssetCatalogue catalogue;
        std::string error;
        ASSERT_TRUE(BuildGameAssetCatalogue(catalogue, error)) << error;
        ImageSet set;
        set.AddColourMaps();
        for (int number = 32'957; number < 34'643; ++number) {   // the land's tops, faces and overlays
            PaintedImage image = PaintAsset(catalogue, number);
            ASSERT_EQ(image.encoding, PaintedRowRuns) << number;
            set.Add(ImageSetEntry{.number = number, .width = image.width, .height = image.height,
                                  .xOffset = image.xOffset, .yOffset = image.yOffset, .flags = image.flags,
                                  .pixels = image.pixels, .covered = image.covered},
                    ImageSetRowRuns);
        }
        Index = set.IndexBytes();
        Data = set.DataBytes();
    }
    void SetUp() override {
        ASSERT_TRUE(InstallImageTable(Index, Data));
        ResetParkStateBlock();
        InitMapElements();
        ResetSprites();
        ResetMapSelection();
        ResetViewports();
        ClaimViewport(0, 0, 640, 480, 0, 2048, 2048, 16);
    }
    void TearDown() override {
        ResetViewports();
        UnloadSpriteData();
    }
    static inline std::vector<std::uint8_t> Index;
    static inline std::vector<std::uint8_t> Data;
};

TEST_F(LandPickTest, TheTileAndQuarterUnderAPointOnEverySlope) {
    struct Point {
        int fx;
        int fy;
        int quarter;   // 0 high x high y, 1 high x low y, 2 low x low y, 3 low x high y, 4 centre
    };
    constexpr Point points[] = {{28, 4, 1}, {4, 4, 2}, {4, 28, 3}, {28, 28, 0}, {16, 16, 4}, {25, 7, 1}, {7, 25, 3}, {18, 14, 4}};
    constexpr int TileX = 64;
    constexpr int TileY = 64;
    for (int slope = 0; slope < 15; ++slope) {
        MapElement& surface = *GetSurfaceElement(TileX * TileSize, TileY * TileSize);
        SetSurfaceSlope(surface, slope);
        for (int rotation = 0; rotation < 4; ++rotation) {
            ViewRotation = static_cast<std::uint8_t>(rotation);
            ViewPoint centre = MapToScreen(ViewportTable[0], 2048, 2048, 16);
            ViewportTable[0].viewX = static_cast<std::int16_t>(centre.x);
            ViewportTable[0].viewY = static_cast<std::int16_t>(centre.y);
            for (const Point& p : points) {
                SCOPED_TRACE(::testing::Message() << "slope " << slope << " rotation " << rotation << " at (" << p.fx
                                                  << ", " << p.fy << ")");
                int x = TileX * TileSize + p.fx;
                int y = TileY * TileSize + p.fy;
                // Land rising half a unit per unit toward the viewer is seen edge-on: no point of it
                // can be told from another, so it is left out.
                constexpr int TowardX[4] = {1, -1, -1, 1};
                constexpr int TowardY[4] = {1, 1, -1, -1};
                if (GetLandHeight(x + TowardX[rotation], y + TowardY[rotation]).landZ - GetLandHeight(x, y).landZ == 1) {
                    continue;
                }
                ViewPoint view = ProjectToView(x, y, GetLandHeight(x, y).landZ, rotation);
                ViewPoint screen = ViewToScreen(ViewportTable[0], view.x, view.y);
                ScreenMapPoint picked = ScreenToTileQuarter(screen.x, screen.y);
                ASSERT_NE(picked.x, MapPointNone);
                EXPECT_EQ(picked.x, TileX * TileSize);
                EXPECT_EQ(picked.y, TileY * TileSize);
                EXPECT_EQ(picked.side, p.quarter);
            }
        }
    }
    ViewRotation = 0;
}

}  // namespace
