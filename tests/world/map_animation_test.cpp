/*
 * Checks the fixed-size list of map animations: adding without duplicates, the update that runs a
 * handler per record, and the repair of a damaged list. The list, its count and the handler table
 * are global, so the fixture resets them before each test and puts the handlers back afterwards. A
 * handler returns whether its record stays, and the update closes the gap when it doesn't. The
 * order of the recorded calls therefore shows how records move during the pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/park_state.h"
#include "world/map_animation.h"

namespace {

struct Call {
    int x;
    int y;
    int baseHeight;
};
std::vector<Call> Calls;

class MapAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        ResetMapAnimationHandlers();
        Calls.clear();
    }
    void TearDown() override { ResetMapAnimationHandlers(); }
};

TEST_F(MapAnimationTest, SameAnimationIsRecordedOnceAndAFullListTakesNoMore) {
    AddMapAnimation(64, 96, 10, MapAnimationKindBanner);
    AddMapAnimation(64, 96, 10, MapAnimationKindBanner);
    EXPECT_EQ(MapAnimationCount, 1);
    // Differing in any one field makes another record.
    AddMapAnimation(65, 96, 10, MapAnimationKindBanner);
    AddMapAnimation(64, 97, 10, MapAnimationKindBanner);
    AddMapAnimation(64, 96, 11, MapAnimationKindBanner);
    AddMapAnimation(64, 96, 10, MapAnimationKindQueuePath);
    ASSERT_EQ(MapAnimationCount, 5);
    EXPECT_EQ(MapAnimations[4].kind, MapAnimationKindQueuePath);
    EXPECT_EQ(MapAnimations[4].x, 64);
    EXPECT_EQ(MapAnimations[4].y, 96);
    EXPECT_EQ(MapAnimations[4].baseHeight, 10);

    // Each index gives a different position, such as (160, 0) for 5 and (0, 32) for 128, so no
    // record is merged as a duplicate and the list really fills.
    for (int i = 5; i < MapAnimationSlots; ++i) {
        AddMapAnimation(32 * (i % 128), 32 * (i / 128), 20, MapAnimationKindSmallScenery);
    }
    ASSERT_EQ(MapAnimationCount, MapAnimationSlots);
    AddMapAnimation(4000, 4000, 99, MapAnimationKindRideEntrance);   // the 1,001st
    EXPECT_EQ(MapAnimationCount, MapAnimationSlots);
    EXPECT_EQ(ParkState.reservedTail0[0] | ParkState.reservedTail0[1], 0) << "nothing written past the list";
}

TEST_F(MapAnimationTest, UpdateRunsEachRecordAndDropsThoseItsHandlerLetsGo) {
    // Queue paths at odd x let go; the record that slides into a dropped place runs next.
    MapAnimationHandlers[MapAnimationKindQueuePath] = [](int x, int y, int baseHeight) {
        Calls.push_back({x, y, baseHeight});
        return x % 2 == 0;
    };
    AddMapAnimation(1, 0, 5, MapAnimationKindQueuePath);
    AddMapAnimation(3, 0, 6, MapAnimationKindQueuePath);
    AddMapAnimation(4, 0, 7, MapAnimationKindQueuePath);
    AddMapAnimation(8, 0, 8, MapAnimationKindBanner);      // no handler filled: kept
    AddMapAnimation(5, 0, 9, MapAnimationKindQueuePath);
    UpdateMapAnimations();
    ASSERT_EQ(Calls.size(), 4u);
    EXPECT_EQ(Calls[0].x, 1);
    EXPECT_EQ(Calls[1].x, 3);
    EXPECT_EQ(Calls[2].x, 4);
    EXPECT_EQ(Calls[2].baseHeight, 7);
    EXPECT_EQ(Calls[3].x, 5);
    ASSERT_EQ(MapAnimationCount, 2);
    EXPECT_EQ(MapAnimations[0].x, 4);
    EXPECT_EQ(MapAnimations[1].kind, MapAnimationKindBanner);
}

TEST_F(MapAnimationTest, DamagedListIsMendedRatherThanRunPast) {
    MapAnimationCount = 1500;   // as a damaged park might claim
    // Makes each slot a valid banner, so the count and the one bad kind set below are the only
    // damage.
    for (MapAnimation& record : MapAnimations) {
        record = {.baseHeight = 1, .kind = MapAnimationKindBanner, .x = 0, .y = 0};
    }
    MapAnimations[3].kind = 200;   // no such kind
    UpdateMapAnimations();
    // The count is first cut from 1,500 to the 1,000 slots, then the unknown kind is dropped,
    // which leaves 999 with the following banner moved into slot 3.
    EXPECT_EQ(MapAnimationCount, MapAnimationSlots - 1);
    EXPECT_EQ(MapAnimations[3].kind, MapAnimationKindBanner);
}

}  // namespace
