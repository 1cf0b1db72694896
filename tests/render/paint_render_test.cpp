#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/weather.h"
#include "draw/palette.h"
#include "render_test_support.h"

namespace {

std::set<std::pair<int, int>> VisitedTiles;
void RecordTile(int, int, const MapElement&) { VisitedTiles.insert({PaintTileX, PaintTileY}); }

class PaintRenderTest : public PaintFixture {
protected:
    // A 1024 x 768 screen with one viewport over the middle of the map.
    void SetUp() override {
        PaintFixture::SetUp();
        screen.assign(ScreenWidth * ScreenHeight, 0);
    }
    int MakeViewport(int zoom, int x = 2048, int y = 2048) {
        return ClaimViewport(0, 0, ScreenWidth, ScreenHeight, zoom, x, y, 16);
    }
    DrawingArea ScreenArea() {
        return DrawingArea{.bits = screen.data(), .x = 0, .y = 0, .width = ScreenWidth, .height = ScreenHeight};
    }
    // The screen point of a world point in viewport 0.
    static ViewPoint ScreenOf(int x, int y, int z) {
        ViewPoint view = ProjectToView(x, y, z, ViewRotation);
        return ViewToScreen(ViewportTable[0], view.x, view.y);
    }

    static constexpr int ScreenWidth = 1024;
    static constexpr int ScreenHeight = 768;
    std::vector<std::uint8_t> screen;
};

// Every tile whose ground shows at a point of a column, or whose things up to 1,000 units high do,
// is handed to the painters, in every rotation.
TEST_F(PaintRenderTest, TheTileWalkReachesEveryTileThatCanShowInAColumn) {
    MapElementPainters[MapElementTypeSurface] = RecordTile;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        MapTilePointers[tile]->clearanceHeight = (16 + 1000) / 4;
    }
    struct Column { int left, top, width, height; };
    constexpr Column columns[] = {{0, 1000, 32, 384}, {-1504, 1600, 32, 200}, {736, 2100, 20, 384}, {-32, 1900, 32, 8}};
    for (int rotation = 0; rotation < 4; ++rotation) {
        ViewRotation = static_cast<std::uint8_t>(rotation);
        for (const Column& column : columns) {
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << " column " << column.left << "," << column.top);
            VisitedTiles.clear();
            CurrentDrawArea = DrawingArea{.x = static_cast<std::int16_t>(column.left),
                                          .y = static_cast<std::int16_t>(column.top),
                                          .width = static_cast<std::int16_t>(column.width),
                                          .height = static_cast<std::int16_t>(column.height)};
            ResetPaintSession();
            PaintTilesUnderArea();
            for (int vy = column.top; vy < column.top + column.height; vy += 2) {
                for (int vx = column.left; vx < column.left + column.width; vx += 2) {
                    for (int reach : {0, 1000}) {
                        MapPoint ground = ViewToMapAtHeight(vx, vy + reach, 16, rotation);
                        int tileX = ground.x & ~31;
                        int tileY = ground.y & ~31;
                        if (tileX >= 32 && tileY >= 32 && tileX < 4064 && tileY < 4064) {
                            ASSERT_TRUE(VisitedTiles.count({tileX, tileY})) << tileX << "," << tileY << " reach " << reach;
                        }
                    }
                }
            }
        }
    }
}

// The initial map's land (and a loaded file's) can have its clearance below its base: such a
// tile still reaches its base, and is painted wherever its ground shows.
TEST_F(PaintRenderTest, LandWhoseClearanceLiesBelowItsBaseIsPaintedFromItsBase) {
    MapElementPainters[MapElementTypeSurface] = RecordTile;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        MapTilePointers[tile]->baseHeight = 40;   // z 160
        MapTilePointers[tile]->clearanceHeight = 0;
    }
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(testing::Message() << "rotation " << rotation);
        ViewRotation = static_cast<std::uint8_t>(rotation);
        CurrentDrawArea = DrawingArea{.x = 0, .y = 1000, .width = 32, .height = 64};   // inside the map in every rotation
        VisitedTiles.clear();
        ResetPaintSession();
        PaintTilesUnderArea();
        for (int vy = 1000; vy < 1064; vy += 2) {
            for (int vx = 0; vx < 32; vx += 2) {
                MapPoint ground = ViewToMapAtHeight(vx, vy, 160, rotation);
                int tileX = ground.x & ~31;
                int tileY = ground.y & ~31;
                if (tileX >= 32 && tileY >= 32 && tileX < 4064 && tileY < 4064) {
                    ASSERT_TRUE(VisitedTiles.count({tileX, tileY})) << tileX << "," << tileY;
                }
            }
        }
    }
}

TEST_F(PaintRenderTest, PicksTheTopmostEntryOfAnAllowedKind) {
    MakeViewport(0);
    PlaceElement(64, 64, MakeElement(MapElementTypeSmallScenery, 4, 12));   // a 32-high cube
    ViewPoint centre = ScreenOf(64 * 32 + 16, 64 * 32 + 16, 16);
    PaintPick any = GetMapElementAtScreen(centre.x, centre.y, 0);
    EXPECT_EQ(any.kind, InteractionKindScenery);
    EXPECT_EQ(any.mapX, 64 * 32);
    EXPECT_EQ(any.mapY, 64 * 32);
    ASSERT_NE(any.object.element, nullptr);
    EXPECT_EQ(GetElementType(*any.object.element), MapElementTypeSmallScenery);
    EXPECT_EQ(any.viewport, 0);

    PaintPick land = GetMapElementAtScreen(centre.x, centre.y, PickOnly(InteractionKindLand));
    EXPECT_EQ(land.kind, InteractionKindLand);
    EXPECT_EQ(land.mapX, 64 * 32);
    EXPECT_EQ(GetElementType(*land.object.element), MapElementTypeSurface);

    EXPECT_EQ(GetMapElementAtScreen(centre.x, centre.y, 0xFFFF).kind, InteractionKindNone);
    EXPECT_EQ(GetMapElementAtScreen(ScreenWidth + 5, 10, 0).kind, InteractionKindNone);   // outside any viewport
}

TEST(PickMask, BannersGoWithLargeScenery) {
    EXPECT_EQ(PickIgnoreBit(InteractionKindLand), 0x001);
    EXPECT_EQ(PickIgnoreBit(InteractionKindEntrance), 0x400);
    EXPECT_EQ(PickIgnoreBit(InteractionKindLargeScenery), 0x200);
    EXPECT_EQ(PickIgnoreBit(InteractionKindBanner), 0x200);
}

TEST_F(PaintRenderTest, ASpriteOverLandIsPickedWhenAllowedAndNeverAtTheFarthestZoom) {
    for (int zoom = 0; zoom <= 2; ++zoom) {
        SCOPED_TRACE(zoom);
        ResetViewports();
        ResetSprites();
        MakeViewport(zoom);
        std::uint16_t person = PlacePerson(2048 + 16, 2048 + 16, 16);
        ViewPoint at = ScreenOf(2048 + 16, 2048 + 16, 16 + 8);   // half way up the sprite
        PaintPick sprite = GetMapElementAtScreen(at.x, at.y, 0);
        if (zoom < 2) {
            EXPECT_EQ(sprite.kind, InteractionKindSprite);
            EXPECT_EQ(sprite.object.spriteIndex, person);
            EXPECT_EQ(sprite.object.element, nullptr);
        } else {
            EXPECT_EQ(sprite.kind, InteractionKindLand);
        }
        EXPECT_EQ(GetMapElementAtScreen(at.x, at.y, PickOnly(InteractionKindLand)).kind, InteractionKindLand);
    }
}

TEST_F(PaintRenderTest, TheVoidBorderIsPaintedButNeverPicked) {
    // A view of the corner of the map: the tiles below 32 are the void border.
    MakeViewport(0, 16, 16);
    RenderViewportArea(ScreenArea(), ViewportTable[0]);
    ViewPoint border = ScreenOf(16, 16, 16);
    ASSERT_GE(border.x, 0);
    ASSERT_GE(border.y, 0);
    EXPECT_EQ(screen[static_cast<std::size_t>(border.y * ScreenWidth + border.x)], TestVoidColour);
    EXPECT_EQ(GetMapElementAtScreen(border.x, border.y, 0).kind, InteractionKindNone);
    ViewPoint inner = ScreenOf(48 + 16, 48 + 16, 16);
    EXPECT_EQ(screen[static_cast<std::size_t>(inner.y * ScreenWidth + inner.x)], TestLandColour);
    EXPECT_EQ(GetMapElementAtScreen(inner.x, inner.y, 0).kind, InteractionKindLand);
}

TEST_F(PaintRenderTest, GloomAndClearedViewsRecolourTheColumn) {
    MakeViewport(0);
    ViewPoint land = ScreenOf(2048 + 16, 2048 + 16, 16);
    std::size_t at = static_cast<std::size_t>(land.y * ScreenWidth + land.x);
    WeatherState.gloomLevel = 2;
    RenderViewportArea(ScreenArea(), ViewportTable[0]);
    EXPECT_EQ(screen[at], TestColourMap(GloomOverlayCodes[2] & FillColourMask, TestLandColour));
    WeatherState.gloomLevel = 0;
    ViewportTable[0].flags = ViewportFlagHideBaseLand;
    screen.assign(screen.size(), 3);
    MapElementPainters[MapElementTypeSurface] = PaintElementNothing;
    RenderViewportArea(ScreenArea(), ViewportTable[0]);
    EXPECT_EQ(screen[at], 10);
}

TEST_F(PaintRenderTest, RendersOnlyInsideTheViewportAndTheArea) {
    ClaimViewport(100, 50, 300, 200, 1, 2048, 2048, 16);
    // The area is the screen less its first 120 columns: the viewport's left 20 are cut off.
    DrawingArea area{.bits = screen.data() + 120, .x = 120, .y = 0, .width = ScreenWidth - 120, .height = ScreenHeight,
                     .lineSkip = 120};
    RenderViewportArea(area, ViewportTable[0]);
    for (int y = 0; y < ScreenHeight; y += 7) {
        for (int x = 0; x < ScreenWidth; x += 5) {
            bool inside = x >= 120 && x < 400 && y >= 50 && y < 250;
            std::uint8_t pixel = screen[static_cast<std::size_t>(y * ScreenWidth + x)];
            if (!inside) {
                ASSERT_EQ(pixel, 0) << x << "," << y;
            } else {
                ASSERT_EQ(pixel, TestLandColour) << x << "," << y;   // flat land fills the view
            }
        }
    }
}

// The one golden picture: a small built-up map in rotation 0 at zoom 0, drawn by the test painters.
// It was checked by eye once: the cubes stand on their tiles and those in front hide those behind
// (the 16-high cube behind the 48-high one is hidden whole), the cube on tile (64, 65) floats one
// step above the land, the person is half hidden by that cube's side, and the water lies flat.
TEST_F(PaintRenderTest, AHeadlessRenderOfATestMapMatchesItsPicture) {
    constexpr int Width = 192;
    constexpr int Height = 128;
    std::vector<std::uint8_t> picture(Width * Height, 0);
    ClaimViewport(0, 0, Width, Height, 0, 64 * 32, 64 * 32, 16);
    PlaceElement(63, 63, MakeElement(MapElementTypeSmallScenery, 4, 20));
    PlaceElement(64, 63, MakeElement(MapElementTypeSmallScenery, 4, 8));
    PlaceElement(65, 64, MakeElement(MapElementTypeSmallScenery, 4, 16));
    PlaceElement(64, 65, MakeElement(MapElementTypeSmallScenery, 8, 12));
    MapTilePointers[66 * MapSizeTiles + 63]->data[1] = 2;   // water at z 32 on tile (63, 66)
    PlacePerson(63 * 32 + 16, 65 * 32 + 16, 16);
    RenderViewportArea(DrawingArea{.bits = picture.data(), .width = Width, .height = Height}, ViewportTable[0]);

    std::string path = std::string(VELLORAMA_RENDER_GOLDEN_DIR) + "/test_map_rotation0.pgm";
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    std::string header;
    int width = 0;
    int height = 0;
    int maximum = 0;
    file >> header >> width >> height >> maximum;
    file.get();
    ASSERT_EQ(header, "P5");
    ASSERT_EQ(width, Width);
    ASSERT_EQ(height, Height);
    std::vector<std::uint8_t> golden((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(golden.size(), picture.size());
    int differing = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        differing += picture[i] != golden[i];
    }
    EXPECT_EQ(differing, 0);
    if (differing != 0) {
        std::FILE* out = std::fopen("test_map_rotation0.actual.pgm", "wb");
        if (out != nullptr) {
            std::fprintf(out, "P5\n%d %d\n255\n", Width, Height);
            std::fwrite(picture.data(), 1, picture.size(), out);
            std::fclose(out);
        }
    }
}

}  // namespace
