/*
 * Checks the links between rides and the park's news, marketing and research. The fixture clears
 * the hooks, installs the park and then the rides; the tests then drive the park side and look for
 * ride data in the result, such as a name, a position or track groups.
 */
#include <gtest/gtest.h>

#include <string>

#include "park/finance.h"
#include "park/news.h"
#include "park/park_install.h"
#include "park/research.h"
#include "ride_test_support.h"

namespace {

class RideNewsTest : public RideTest {
protected:
    void SetUp() override {
        RideTest::SetUp();
        ResetNewsHooks();
        ResetResearchHooks();
        ResetFinanceHooks();
        InstallPark();
        InstallRides();
    }
    void TearDown() override {
        // The hooks are global, so they are cleared again before the base fixture finishes, or
        // they would stay set for later tests.
        ResetNewsHooks();
        ResetResearchHooks();
        ResetFinanceHooks();
        RideTest::TearDown();
    }
};

TEST_F(RideNewsTest, ACampaignForARideNamesTheRideAndItsNewsFindsTheRide) {
    const int ride = Create(0);
    ASSERT_EQ(Rename(ride, "Big Dipper"), 0);
    const std::string name = NameOf(ride);
    // With one week left, a single tick ends the campaign and queues its news.
    MarketingCampaignWeeks[MarketingCampaignFreeRide] = 1;
    MarketingCampaignSubjects[MarketingCampaignFreeRide] = static_cast<std::uint8_t>(ride);
    TickMarketingCampaigns();
    ASSERT_EQ(CountQueuedNews(), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(NewsQueue[0].text)),
              "Your marketing campaign for free rides on " + name + " has finished");

    // The low byte is tile x = 3 and the high byte is tile y = 5. The location is the tile's
    // centre, 112 and 176, and the station height of 14 units gives z = 14 * 4 = 56.
    RideRecords[ride].overviewTile = 0x0503;
    RideRecords[ride].stationHeights[0] = 14;
    NewsItem item{};
    item.type = NewsItemTypeRide;
    item.subject = static_cast<std::uint32_t>(ride);
    const NewsLocation place = GetNewsSubjectLocation(item);
    EXPECT_EQ(place.x, 3 * 32 + 16);
    EXPECT_EQ(place.y, 5 * 32 + 16);
    EXPECT_EQ(place.z, 56);
    item.subject = 200;   // a free slot
    EXPECT_EQ(GetNewsSubjectLocation(item).x, NewsLocation::LocationNone);
}

TEST_F(RideNewsTest, AResearchedRideTypeGetsItsOwnDefaultTrackGroups) {
    // Cleared first, so the groups found below must come from the announcement.
    AvailableTrackGroups[0] = 0;
    AnnounceResearchedItem(ResearchRideTypeItem(0));
    EXPECT_TRUE(IsRideTypeAvailable(0));
    EXPECT_EQ(AvailableTrackGroups[0], 0x0501AB4Eu) << "the wooden coaster's row";
    EXPECT_EQ(AvailableTrackGroupsHigh[0], 0u);
}

}  // namespace
