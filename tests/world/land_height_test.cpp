/*
 * Checks the land geometry of a tile: ground and water height at a point, the steps at its corners
 * and the top of a sloped surface. The fixture starts from a new map for each test, and the tests
 * write base height, slope or water into a surface element before querying by world position. Two
 * scales meet here: element heights count in steps of 4 z, so base 10 stands at z 40, while the
 * height query takes map positions and returns z. The expected values are plain numbers, so they
 * share no formula with the code under test.
 */
#include <gtest/gtest.h>

#include "core/park_state.h"
#include "world/land.h"
#include "world/map_store.h"

namespace {

constexpr int TileX = 40;
constexpr int TileY = 50;
constexpr int Base = 10;   // height units: the land's base at z 40

class LandHeightTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        InitMapElements();
    }
    static MapElement& Surface() { return *GetSurfaceElement(TileX * TileSize, TileY * TileSize); }
    // Base and clearance are both rewritten, so no height of the previous case remains when the
    // next slope is set on the same tile.
    static void Shape(int slope, int base = Base) {
        Surface().baseHeight = static_cast<std::uint8_t>(base);
        Surface().clearanceHeight = static_cast<std::uint8_t>(base);
        SetSurfaceSlope(Surface(), slope);
    }
};

// Each rise worked by hand from the slope rules, halving toward minus infinity.
TEST_F(LandHeightTest, FollowsEverySlopeAcrossTheTile) {
    struct Case {
        int slope;
        int xi;
        int yi;
        int rise;
    };
    // Slope bit n raises corner n: corner 0 is at (31, 31), 1 at (31, 0), 2 at (0, 0) and 3 at (0,
    // 31). Slope 1 at (20, 30) gives (20 + 30 - 31) / 2 = 9. Slope 3 raises the whole high x edge,
    // so (16, 16) gives 16 / 2 + 1 = 9.
    constexpr Case cases[] = {
        {0, 0, 0, 0},     {0, 31, 31, 0},   {15, 31, 31, 0},  {15, 0, 0, 0},
        {1, 0, 0, 0},     {1, 31, 31, 15},  {1, 31, 0, 0},    {1, 16, 16, 0},  {1, 20, 30, 9},
        {2, 31, 0, 15},   {2, 0, 31, 0},    {2, 20, 4, 8},
        {3, 0, 0, 1},     {3, 0, 31, 1},    {3, 31, 0, 16},   {3, 16, 16, 9},
        {4, 0, 0, 15},    {4, 31, 31, 0},   {4, 10, 5, 8},
        {5, 31, 31, 15},  {5, 0, 0, 15},    {5, 16, 16, 0},   {5, 17, 16, 1},  {5, 31, 0, 0},
        {6, 0, 0, 15},    {6, 31, 31, 0},   {6, 5, 16, 7},
        {7, 0, 31, 0},    {7, 31, 0, 16},   {7, 10, 20, 11},  {7, 10, 11, 15}, {7, 0, 0, 16},
        {8, 0, 31, 15},   {8, 31, 0, 0},    {8, 5, 10, 2},
        {9, 0, 0, 1},     {9, 31, 31, 16},  {9, 31, 16, 9},
        {10, 31, 0, 15},  {10, 0, 31, 15},  {10, 16, 16, 0},  {10, 3, 10, 3},
        {11, 0, 0, 0},    {11, 31, 31, 16}, {11, 10, 10, 10}, {11, 31, 0, 16},
        {12, 0, 0, 15},   {12, 31, 31, 0},  {12, 16, 3, 7},
        {13, 31, 0, 0},   {13, 0, 31, 16},  {13, 20, 19, 15},
        {14, 31, 31, 0},  {14, 0, 0, 16},   {14, 16, 16, 15},
        {23, 31, 0, 32},  {23, 0, 31, 1},   {23, 31, 31, 16}, {23, 0, 0, 16},
        {27, 31, 31, 32}, {27, 0, 0, 1},    {27, 16, 15, 16},
        {29, 0, 31, 32},  {29, 31, 0, 1},   {29, 0, 0, 16},
        {30, 0, 0, 32},   {30, 31, 31, 1},  {30, 31, 0, 16},
        // The steep bit is ignored unless three corners stand up.
        {17, 31, 31, 15}, {19, 31, 0, 16},  {31, 31, 31, 0},  {28, 0, 0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slope " << c.slope << " at (" << c.xi << ", " << c.yi << ")");
        Shape(c.slope);
        LandHeight height = GetLandHeight(TileX * TileSize + c.xi, TileY * TileSize + c.yi);
        EXPECT_EQ(height.landZ, Base * 4 + c.rise);
        EXPECT_EQ(height.waterZ, 0);
    }
}

TEST_F(LandHeightTest, ReportsTheWaterOfTheTile) {
    // One water level is worth 16 z, so level 5 gives 80 wherever in the tile the point lies.
    SetWaterLevel(Surface(), 5);
    EXPECT_EQ(GetLandHeight(TileX * TileSize + 7, TileY * TileSize + 30).waterZ, 80);
    EXPECT_EQ(GetLandHeight(TileX * TileSize + 32, TileY * TileSize).waterZ, 0);   // the next tile is dry
}

// The far corner tile gets land at 20 * 4 = 80 and water at 9 * 16 = 144, so the answer for (4095,
// 4095), the last position on the map, can't be confused with the off-map answer of 16 and 0.
TEST_F(LandHeightTest, OffTheMapTheGroundIsAtSixteen) {
    GetSurfaceElement(127 * TileSize, 127 * TileSize)->baseHeight = 20;
    SetWaterLevel(*GetSurfaceElement(127 * TileSize, 127 * TileSize), 9);
    struct Case {
        int x;
        int y;
        int landZ;
        int waterZ;
    };
    constexpr Case cases[] = {
        {4096, 100, 16, 0}, {100, 4096, 16, 0}, {-1, 100, 16, 0}, {4095, 4095, 80, 144}, {65535, 0, 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        LandHeight height = GetLandHeight(c.x, c.y);
        EXPECT_EQ(height.landZ, c.landZ);
        EXPECT_EQ(height.waterZ, c.waterZ);
    }
}

TEST_F(LandHeightTest, CornerStepsAndLandTop) {
    struct Case {
        int slope;
        int steps[4];   // corners 0..3
        int topUnits;   // above the base
    };
    // A corner step is 4 height units. Slope 23 raises corners 0 to 2 and has the steep bit, so
    // corner 1 climbs 2 steps and the top is 10 + 8 = 18. Slope 17 has the steep bit with one
    // raised corner: the corner steps ignore the bit, yet the top still rises by 8.
    constexpr Case cases[] = {
        {0, {0, 0, 0, 0}, 0},  {1, {1, 0, 0, 0}, 4},  {6, {0, 1, 1, 0}, 4},  {7, {1, 1, 1, 0}, 4},
        {23, {1, 2, 1, 0}, 8}, {27, {2, 1, 0, 1}, 8}, {29, {1, 0, 1, 2}, 8}, {30, {0, 1, 2, 1}, 8},
        {17, {1, 0, 0, 0}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slope " << c.slope);
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(SlopeCornerSteps(c.slope, corner), c.steps[corner]) << "corner " << corner;
        }
        Shape(c.slope);
        EXPECT_EQ(SurfaceTopHeight(Surface()), Base + c.topUnits);
    }
}

}  // namespace
