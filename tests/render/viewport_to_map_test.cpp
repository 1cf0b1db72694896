#include <gtest/gtest.h>

#include "render/viewport_to_map.h"
#include "render_test_support.h"

namespace {

class ScreenToMapTest : public PaintFixture {
protected:
    void SetUp() override {
        PaintFixture::SetUp();
        savedLandHeight = LandHeightRoutine;
        ClaimViewport(0, 0, 640, 480, 0, 2048, 2048, 16);
    }
    void TearDown() override {
        LandHeightRoutine = savedLandHeight;
        PaintFixture::TearDown();
    }
    static ViewPoint ScreenOf(int x, int y, int z) {
        ViewPoint view = ProjectToView(x, y, z, ViewRotation);
        return ViewToScreen(ViewportTable[0], view.x, view.y);
    }
    int (*savedLandHeight)(int, int) = nullptr;
};

TEST_F(ScreenToMapTest, FindsTheLandPointUnderTheScreenInEveryRotation) {
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(rotation);
        ViewRotation = static_cast<std::uint8_t>(rotation);
        ViewPoint centre = MapToScreen(ViewportTable[0], 2048, 2048, 16);
        ViewportTable[0].viewX = static_cast<std::int16_t>(centre.x);
        ViewportTable[0].viewY = static_cast<std::int16_t>(centre.y);
        for (auto [x, y] : {std::pair{2000, 2100}, std::pair{2048 + 30, 2048 + 2}, std::pair{1990, 1991}}) {
            ViewPoint at = ScreenOf(x, y, 16);
            ScreenMapPoint land = ScreenToMapOnLand(at.x, at.y);
            ASSERT_NE(land.x, MapPointNone);
            EXPECT_NEAR(land.x, x, 1);
            EXPECT_NEAR(land.y, y, 1);
            EXPECT_EQ(land.viewport, 0);
            ASSERT_NE(land.element, nullptr);
            EXPECT_EQ(GetElementType(*land.element), MapElementTypeSurface);
        }
    }
}

TEST_F(ScreenToMapTest, OverTheSkyOrOutsideAViewportNothingIsFound) {
    ViewportTable[0].viewY = -3000;   // nothing but sky above the map
    EXPECT_EQ(ScreenToMapOnLand(320, 240).x, MapPointNone);
    EXPECT_EQ(ScreenToTileQuarter(320, 240).x, MapPointNone);
    EXPECT_EQ(ScreenToMapOnLand(700, 240).x, MapPointNone);
    EXPECT_EQ(ScreenToMapAtHeight(700, 240, 0).x, MapPointNone);
}

TEST_F(ScreenToMapTest, BehindABuildingTheLandIsFound) {
    PlaceElement(64, 64, MakeElement(MapElementTypeSmallScenery, 4, 20));   // 64 high
    ViewPoint over = ScreenOf(64 * 32 + 16, 64 * 32 + 16, 16 + 40);          // on the cube's face
    ASSERT_EQ(GetMapElementAtScreen(over.x, over.y, 0).kind, InteractionKindScenery);
    ScreenMapPoint land = ScreenToMapOnLand(over.x, over.y);
    ASSERT_NE(land.x, MapPointNone);
    EXPECT_EQ(GetElementType(*land.element), MapElementTypeSurface);
}

TEST_F(ScreenToMapTest, OnASlopeTheRefinedPointStaysInThePickedTile) {
    LandHeightRoutine = [](int x, int y) { return 16 + (x + y) % 64; };   // steep, uneven land
    for (int sx = 100; sx < 540; sx += 37) {
        for (int sy = 100; sy < 380; sy += 29) {
            PaintPick pick = GetMapElementAtScreen(sx, sy, PickOnly(InteractionKindLand));
            ScreenMapPoint land = ScreenToMapOnLand(sx, sy);
            ASSERT_NE(land.x, MapPointNone);
            EXPECT_EQ(land.x & ~31, pick.mapX);
            EXPECT_EQ(land.y & ~31, pick.mapY);
        }
    }
}

TEST_F(ScreenToMapTest, QuartersAndEdgesOfTheTile) {
    struct Case { int fx, fy; int quarter, quarterNoCentre, edge; };
    constexpr Case cases[] = {
        {16, 16, 4, 3, 2},     // the exact centre: 4, and 3 without a centre
        {30, 30, 0, 0, 2},
        {28, 2, 1, 1, 3},
        {2, 2, 2, 2, 3},
        {2, 28, 3, 3, 0},
        {2, 30, 3, 3, 1},      // x + y = 32 is on the far side of the diagonal
        {22, 10, 4, 1, 2},     // within 7 of the centre
        {24, 16, 0, 0, 2},     // 8 from the centre
        {4, 20, 3, 3, 0},
        {20, 28, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fx << "," << c.fy);
        int x = 64 * 32 + c.fx;
        int y = 64 * 32 + c.fy;
        y += (x + y) & 1;   // points on the view grid, so that the conversion is exact
        ViewPoint at = ScreenOf(x, y, 16);
        ScreenMapPoint quarter = ScreenToTileQuarter(at.x, at.y);
        ASSERT_EQ(quarter.x, 64 * 32);
        ASSERT_EQ(quarter.y, 64 * 32);
        EXPECT_EQ(quarter.side, c.quarter);
        EXPECT_EQ(ScreenToTileQuarterNoCentre(at.x, at.y).side, c.quarterNoCentre);
        ScreenMapPoint edge = ScreenToTileEdge(at.x, at.y);
        EXPECT_EQ(edge.x, 64 * 32);
        EXPECT_EQ(edge.side, c.edge);
    }
}

TEST_F(ScreenToMapTest, AtAHeightFailsOffTheMap) {
    ScreenMapPoint point = ScreenToMapAtHeight(320, 240, 16);
    EXPECT_EQ(point.x, 2048);
    EXPECT_EQ(point.y, 2048);
    ViewportTable[0].viewX = 6000;   // in rotation 0, view x = y - x: far to the right lies y > 4095
    EXPECT_EQ(ScreenToMapAtHeight(320, 240, 16).x, MapPointNone);
}

TEST_F(ScreenToMapTest, PathsAndWaterFixTheHeight) {
    // A raised path on tile (64, 64) at z 48; water at z 64 on tile (66, 64).
    MapElement* path = PlaceElement(64, 64, MakeElement(MapElementTypePath, 12, 16));
    ASSERT_NE(path, nullptr);
    MapTilePointers[64 * MapSizeTiles + 66]->data[1] = 4;
    ViewPoint onPath = ScreenOf(64 * 32 + 10, 64 * 32 + 20, 48);
    ScreenMapPoint hit = ScreenToMapOnLandOrPath(onPath.x, onPath.y);
    EXPECT_EQ(hit.x, 64 * 32);
    EXPECT_EQ(hit.y, 64 * 32);
    EXPECT_EQ(hit.z, 48);
    EXPECT_EQ(hit.side, 0);   // nearer the low-x edge than any other
    EXPECT_EQ(hit.element, GetTileElements(64 * 32, 64 * 32) + 1);
    path = GetTileElements(64 * 32, 64 * 32) + 1;
    path->data[0] |= 0x04;   // sloped: 8 higher
    EXPECT_EQ(ScreenToMapOnLandOrPath(onPath.x, onPath.y).z, 56);

    ViewPoint onWater = ScreenOf(66 * 32 + 28, 64 * 32 + 16, 64);
    ScreenMapPoint water = ScreenToMapOnLandOrWater(onWater.x, onWater.y);
    EXPECT_EQ(water.x, 66 * 32);
    EXPECT_EQ(water.z, 64);
    EXPECT_EQ(water.side, 2);
    // Only land and paths: the water's surface is not a path, so the land under it is found.
    ScreenMapPoint land = ScreenToMapOnLandOrPath(onWater.x, onWater.y);
    ASSERT_NE(land.x, MapPointNone);
    EXPECT_EQ(land.z, 16);
}

TEST_F(ScreenToMapTest, AnEntranceThatJoinsPathsGivesItsPathDirection) {
    // A side tile of the park entrance (kind 2, tile 1) joins no path.
    MapElement* entrance = PlaceElement(64, 64, MakeElement(MapElementTypeEntrance, 4, 24, 0x0F, 0x0102));
    ASSERT_NE(entrance, nullptr);
    entrance = GetTileElements(64 * 32, 64 * 32) + 1;
    entrance->typeAndDirection |= 1;   // facing direction 1
    ViewPoint over = ScreenOf(64 * 32 + 16, 64 * 32 + 16, 40);
    // Without path sides it is the land or path under the point.
    ScreenMapPoint plain = ScreenToMapWithDirection(over.x, over.y);
    EXPECT_EQ(GetElementType(*plain.element), MapElementTypeSurface);
    entrance->data[0] = 0;   // a ride entrance: it joins on relative side 2
    entrance->data[1] = 0;
    ScreenMapPoint joined = ScreenToMapWithDirection(over.x, over.y);
    EXPECT_EQ(joined.x, 64 * 32);
    EXPECT_EQ(joined.y, 64 * 32);
    EXPECT_EQ(joined.side, 3);
    EXPECT_EQ(joined.element, entrance);
}

}  // namespace
