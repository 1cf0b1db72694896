/*
 * Checks the lookup of an element by map point and height. Four elements share one tile and one
 * height range but occupy different quarters, and each carries its quarter as a tag, so the tag of
 * the result shows which was picked. The table tries the edges between quarters, heights and map.
 */
#include <gtest/gtest.h>

#include "core/park_state.h"
#include "world/map_query.h"
#include "world/map_store.h"
#include "world/map_test_support.h"

namespace {

TEST(FindElementAtQuarter, TakesTheQuarterOfThePointAndTheHeightRange) {
    ResetParkStateBlock();
    InitMapElements();
    // On tile (4, 6): one element in each quarter, at heights 8..12, tagged by its quarter.
    for (std::uint8_t quarter : {MapQuarterHighXHighY, MapQuarterHighXLowY, MapQuarterLowXLowY, MapQuarterLowXHighY}) {
        ASSERT_NE(PlaceElement(4, 6, MakeElement(MapElementTypeSmallScenery, 8, 12, quarter, quarter)), nullptr);
    }
    struct Case {
        int x;
        int y;
        int z;
        int expectedTag;   // 0: none
    };
    constexpr int X = 4 * 32;
    constexpr int Y = 6 * 32;
    // Within a tile, 15 is the last low position and 16 the first high one. Heights are compared
    // as z / 4 with the base included and the clearance not: 32 gives 8 and 47 gives 11, both
    // inside, while 48 gives 12 and 31 gives 7, both outside.
    constexpr Case cases[] = {
        {X + 16, Y + 16, 40, MapQuarterHighXHighY},
        {X + 31, Y + 15, 40, MapQuarterHighXLowY},
        {X + 15, Y + 0, 40, MapQuarterLowXLowY},
        {X + 0, Y + 31, 40, MapQuarterLowXHighY},
        {X + 16, Y + 16, 32, MapQuarterHighXHighY},   // z / 4 at the base
        {X + 16, Y + 16, 47, MapQuarterHighXHighY},
        {X + 16, Y + 16, 48, 0},                      // at the clearance: above it
        {X + 16, Y + 16, 31, 0},
        {X + 16, Y + 16, -4, 0},
        {-1, Y, 40, 0},
        {X, 4096, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z);
        const MapElement* found = FindElementAtQuarter(c.x, c.y, c.z);
        if (c.expectedTag == 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->data[0], c.expectedTag);
        }
    }
}

}  // namespace
