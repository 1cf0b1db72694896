/*
 * Checks which tiles are redrawn for the two forms of map selection, a rectangle and a list of
 * tiles. Each form has its own flag, and its function does nothing while that flag is clear. The
 * fixture records redraws through the global tile hook and restores the hook afterwards.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "world/invalidation.h"
#include "world/map_selection.h"

namespace {

std::vector<std::pair<int, int>> Invalidated;

class MapSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMapSelection();
        Invalidated.clear();
        WorldInvalidation.tile = [](int x, int y) { Invalidated.emplace_back(x, y); };
    }
    void TearDown() override {
        ResetMapSelection();
        ResetWorldInvalidation();
    }
};

TEST_F(MapSelectionTest, AreaInvalidatesEveryTileOfTheRectangleInclusive) {
    MapSelectionRect = {.x1 = 64, .y1 = 32, .x2 = 128, .y2 = 64};
    InvalidateSelectionArea();
    EXPECT_TRUE(Invalidated.empty()) << "not shown";
    MapSelectionFlags = MapSelectionFlagArea;
    InvalidateSelectionList();
    EXPECT_TRUE(Invalidated.empty()) << "the list is not shown";
    InvalidateSelectionArea();
    // The comparison includes the order: x is the outer loop and y the inner one. Both ends count,
    // so 64 to 128 by 32 to 64 gives 3 * 2 = 6 tiles.
    std::vector<std::pair<int, int>> expected = {{64, 32}, {64, 64}, {96, 32}, {96, 64}, {128, 32}, {128, 64}};
    EXPECT_EQ(Invalidated, expected);
}

TEST_F(MapSelectionTest, ListInvalidatesUpToItsEndEntryAndNeverPastTheTable) {
    MapSelectionFlags = MapSelectionFlagList;
    MapSelectionTiles[0] = {.x = 32, .y = 64};
    MapSelectionTiles[1] = {.x = 96, .y = 64};
    MapSelectionTiles[2] = {.x = MapSelectionListEnd, .y = 0};
    MapSelectionTiles[3] = {.x = 500, .y = 500};
    InvalidateSelectionList();
    std::vector<std::pair<int, int>> expected = {{32, 64}, {96, 64}};
    EXPECT_EQ(Invalidated, expected);

    Invalidated.clear();
    for (MapSelectionTile& tile : MapSelectionTiles) {
        // With no end entry left, the table's size is the only thing that can stop the walk.
        tile = {.x = 32, .y = 32};   // end entry overwritten
    }
    InvalidateSelectionList();
    EXPECT_EQ(Invalidated.size(), std::size(MapSelectionTiles));
}

}  // namespace
