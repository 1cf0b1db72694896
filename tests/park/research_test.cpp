/*
 * Drives research from the funding command to the finished item. The list holds invented items, a
 * marker, items still to research, a second marker, pairs for the scenario's random swaps, and an
 * end marker. UpdateResearch gathers progress, picks an item by moving it in front of the first
 * marker, and announces it after the last stage, which fills the availability sets and posts news.
 * Further tests cover the expected date, the weekly cost, insertions, the steps at load and start,
 * and the checks that refuse damaged lists. The fixture clears the park block and the tables
 * before it installs the park.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/game_command.h"
#include "core/game_steps.h"
#include "core/game_tick.h"
#include "core/random.h"
#include "core/saved_game_checks.h"
#include "park/finance.h"
#include "park/news.h"
#include "park/park_install.h"
#include "park/research.h"
#include "park/research_list.h"

namespace {

constexpr std::uint32_t EndInvented = ResearchEndInvented;
constexpr std::uint32_t EndResearchable = ResearchEndResearchable;
constexpr std::uint32_t EndList = ResearchEndList;

class ResearchTest : public testing::Test {
protected:
    // The install comes after the table resets, which would undo it, and ResetResearch then gives
    // each test an empty list at minimum funding.
    void SetUp() override {
        ResetParkStateBlock();
        ResetTables();
        InstallPark();
        ResetResearch();
        // A counter, not a flag: news is posted only while it is 0, and code that raises it must
        // lower it again.
        ResearchNewsSuppression = 0;
    }
    void TearDown() override { ResetTables(); }

    // Every table the park's Install fills, back to its stand-ins.
    static void ResetTables() {
        ResetGameSteps();
        ResetDateHooks();
        ResetGameCommands();
        ResetParkChecks();
        ResetNewsHooks();
        ResetResearchHooks();
        ResetFinanceHooks();
    }

    // Writes from slot 0 and leaves the slots behind the items as they were, so a list has to
    // bring its own end marker.
    static void SetList(std::initializer_list<ResearchListItem> items) {
        int slot = 0;
        for (const ResearchListItem& item : items) ResearchList[slot++] = item;
    }
    // Returns the items up to and including the end marker. If the marker is missing, it stops
    // after the last slot.
    static std::vector<std::uint32_t> ListItems() {
        std::vector<std::uint32_t> items;
        for (int slot = 0; slot < ResearchListSlots; ++slot) {
            items.push_back(ResearchList[slot].item);
            if (ResearchList[slot].item == EndList) break;
        }
        return items;
    }
    // One bit per ride type, eight to a byte: type 9 is bit 1 of byte 1.
    static void MakeAvailable(int rideType) {
        AvailableRideTypes[rideType >> 3] |= static_cast<std::uint8_t>(1u << (rideType & 7));
    }
    static bool VehicleAvailable(int vehicle) { return (AvailableVehicleTypes[vehicle >> 3] >> (vehicle & 7)) & 1; }
    static std::string NewsText(int slot) { return reinterpret_cast<const char*>(NewsQueue[slot].text); }
};

TEST_F(ResearchTest, AnItemTakesThreeStagesOfTheLevelsStepsThroughTheGameTick) {
    struct Case {
        std::uint8_t level;
        int stepsPerStage;
    };
    for (const Case c : {Case{1, 410}, Case{2, 263}, Case{3, 164}}) {
        ResetParkStateBlock();
        ResetResearch();
        SetList({{ResearchRideTypeItem(5), ResearchCategoryGentleRides}, {EndInvented, 0},
                 {ResearchRideTypeItem(7), ResearchCategoryGentleRides}, {EndResearchable, 0}, {EndList, 0}});
        ResearchFundingLevel = c.level;
        // Research moves once every 32 ticks, by 160, 250 or 400 at levels 1 to 3, and a stage
        // ends when 16 bits overflow: 65,536 / 160 is 409.6, so 410 steps. Progress restarts at 0
        // with each stage, so the rounding up happens three times, and level 1 needs 3 x 410 x 32
        // = 39,360 ticks.
        const int ticks = 3 * c.stepsPerStage * 32;
        // Stops one tick early, to show that the item becomes available on exactly the last tick
        // and not before.
        for (int tick = 1; tick < ticks; ++tick) RunGameTick();
        EXPECT_EQ(ResearchStage, ResearchStageCompleting) << int{c.level};
        EXPECT_FALSE(IsRideTypeAvailable(7)) << int{c.level};
        RunGameTick();
        EXPECT_TRUE(IsRideTypeAvailable(7)) << int{c.level} << ": after " << ticks << " ticks";
        EXPECT_EQ(LastResearchedItem, ResearchRideTypeItem(7));
        EXPECT_EQ(ResearchStage, ResearchStageInitial);
        // The finished item now stands before the first marker, behind the items invented earlier.
        EXPECT_EQ(ListItems(), (std::vector<std::uint32_t>{ResearchRideTypeItem(5), ResearchRideTypeItem(7), EndInvented,
                                                           EndResearchable, EndList}));
        ASSERT_EQ(CountQueuedNews(), 1);
        EXPECT_EQ(NewsQueue[0].type, NewsItemTypeResearch);
        EXPECT_EQ(NewsQueue[0].subject, ResearchRideTypeItem(7));
        EXPECT_EQ(NewsText(0), "New ride/attraction now available:-\x05" "Suspended Single-Rail Roller Coaster") << "text 7 + 2";
    }
}

TEST_F(ResearchTest, WithoutFundingResearchStandsStill) {
    SetList({{EndInvented, 0}, {ResearchRideTypeItem(7), ResearchCategoryGentleRides}, {EndResearchable, 0}, {EndList, 0}});
    ResearchFundingLevel = ResearchLevelNone;
    // More than the 13,120 ticks that one stage takes at the lowest funding, so any progress at
    // all would show.
    for (int tick = 0; tick < 20000; ++tick) RunGameTick();
    EXPECT_EQ(ResearchStage, ResearchStageInitial);
    EXPECT_EQ(ResearchProgress, 0);
    EXPECT_EQ(LastResearchedItem, ResearchItemNone);
}

TEST_F(ResearchTest, ThePickPrefersPrioritiesWaitsForARideTypeAndKeepsTheOthersInOrder) {
    // A vehicle cannot be picked before its ride type is available, whatever its category.
    const std::uint32_t vehicle = ResearchVehicleItem(9, 20);   // its ride type is not available
    const std::uint32_t coaster = ResearchRideTypeItem(0);
    const std::uint32_t thrill = ResearchRideTypeItem(12);
    const std::uint32_t shop = ResearchRideTypeItem(30);
    SetList({{ResearchRideTypeItem(3), 0}, {EndInvented, 0}, {vehicle, ResearchCategoryRideImprovements},
             {coaster, ResearchCategoryCoasters}, {thrill, ResearchCategoryThrillRides},
             {shop, ResearchCategoryShopsAndStalls}, {EndResearchable, 0}, {EndList, 0}});
    // One bit per category. Of the items listed, only the shop and the vehicle match.
    ResearchPriorities = 1u << ResearchCategoryShopsAndStalls | 1u << ResearchCategoryRideImprovements;
    // The highest progress there is, so the next step of any size overflows and ends the stage.
    ResearchProgress = 0xFFFF;
    ResearchFundingLevel = 1;
    UpdateResearch();   // the tick counter is 0: a research step
    EXPECT_EQ(ResearchItemInProgress, shop) << "the vehicle waits though its category is a priority";
    EXPECT_EQ(ResearchCategoryInProgress, ResearchCategoryShopsAndStalls);
    EXPECT_EQ(ResearchStage, ResearchStageDesigning);
    EXPECT_EQ(ResearchProgress, 0);
    // The picked item moves in front of the first marker already when designing starts; the rest
    // keep their order.
    EXPECT_EQ(ListItems(), (std::vector<std::uint32_t>{ResearchRideTypeItem(3), shop, EndInvented, vehicle, coaster,
                                                       thrill, EndResearchable, EndList}));

    // Going back to the first stage makes the next overflow pick another item.
    ResearchStage = ResearchStageInitial;
    ResearchPriorities = 0;
    ResearchProgress = 0xFFFF;
    UpdateResearch();
    EXPECT_EQ(ResearchItemInProgress, coaster) << "no priority left: any item, the vehicle still waiting";

    // With ride type 9 available the vehicle no longer waits, and as the first item after the
    // marker it is now picked.
    MakeAvailable(9);
    ResearchStage = ResearchStageInitial;
    ResearchProgress = 0xFFFF;
    UpdateResearch();
    EXPECT_EQ(ResearchItemInProgress, vehicle);
    EXPECT_EQ(ListItems(), (std::vector<std::uint32_t>{ResearchRideTypeItem(3), shop, coaster, vehicle, EndInvented,
                                                       thrill, EndResearchable, EndList}));
    UpdatePendingResearchCategories();
    // The mask covers the categories of the items still between the two markers, and only the
    // thrill ride is left there.
    EXPECT_EQ(PendingResearchCategories, 1u << ResearchCategoryThrillRides);

    ResearchStage = ResearchStageInitial;
    // Slot 5 held the thrill ride. With a marker in its place nothing lies between the two
    // markers, so an overflow clears the progress but the stage does not advance.
    ResearchList[5] = {EndResearchable, 0};   // nothing left
    ResearchProgress = 0xFFFF;
    UpdateResearch();
    ResearchProgress = 0xFFFF;
    UpdateResearch();
    EXPECT_EQ(ResearchStage, ResearchStageInitial);
    EXPECT_EQ(ResearchProgress, 0);
    EXPECT_EQ(ResearchExpectedDay, ResearchNoExpectedDay);
}

TEST_F(ResearchTest, TheExpectedDate) {
    // Inputs first, then the expected day and month. The work left is what remains of this stage
    // plus any whole stage after it, so stage 1 at progress 0 has 2 x 65,536 to go.
    struct Case {
        std::uint8_t stage;
        std::uint8_t level;
        std::uint16_t progress;
        std::uint16_t monthsElapsed;
        std::uint16_t monthProgress;
        std::uint8_t day;
        std::uint8_t month;
    };
    // 131,072 / 400 = 327 steps, x 32 ticks x 4 = 41,856 units into March's 31 days: the 19th
    // (0-based). 131,072 / 160 = 819 steps: 104,832 units, 39,296 into April's 30 days: 17.
    // (65,536 - 32,768) / 250 = 131 steps: 16,768 units from 60,000 into October: past the
    // year's end, 11,232 into March: 5.
    for (const Case c : {Case{1, 3, 0, 0, 0, 19, 0}, Case{1, 1, 0, 0, 0, 17, 1}, Case{2, 2, 0x8000, 7, 60000, 5, 0},
                         Case{1, 0, 0, 0, 0, ResearchNoExpectedDay, 0}, Case{0, 3, 0, 0, 0, ResearchNoExpectedDay, 0}}) {
        ResearchStage = c.stage;
        ResearchFundingLevel = c.level;
        ResearchProgress = c.progress;
        MonthsElapsed = c.monthsElapsed;
        MonthProgress = c.monthProgress;
        // Put back to 0, so a month left by the case before cannot pass for a fresh result.
        ResearchExpectedMonth = 0;
        UpdateResearchExpectedDate();
        EXPECT_EQ(ResearchExpectedDay, c.day) << int{c.stage} << " " << int{c.level};
        // Without a date the month has no meaning and is not compared.
        if (c.day != ResearchNoExpectedDay) {
            EXPECT_EQ(ResearchExpectedMonth, c.month);
        }
    }
}

TEST_F(ResearchTest, TheFundingCommandSetsLevelOrPrioritiesAndRefusesTheRest) {
    // In the first stage no item has been picked and there is no date, so the test has to start in
    // a later one.
    ResearchStage = ResearchStageDesigning;
    GameCommandArgs args;
    // The first value selects what is set: 0 for the funding level, 1 for the priorities. The
    // second is the new setting.
    args.values[0] = 0;
    args.values[1] = 3;
    EXPECT_EQ(DoGameCommand(GameCommandSetResearchFunding, GameCommandFlagApply, args), 0);
    EXPECT_EQ(ResearchFundingLevel, 3);
    EXPECT_EQ(ResearchExpectedDay, 19) << "recomputed at once";
    args.values[1] = 0;
    DoGameCommand(GameCommandSetResearchFunding, GameCommandFlagApply, args);
    EXPECT_EQ(ResearchExpectedDay, ResearchNoExpectedDay) << "no funding, no date";
    args.values[0] = 1;
    args.values[1] = 0xFF;
    DoGameCommand(GameCommandSetResearchFunding, GameCommandFlagApply, args);
    // Bits without a category are dropped: of 0xFF the six lowest remain.
    EXPECT_EQ(ResearchPriorities, 0x3F);
    // A level above 3, a negative level and two unknown selectors. Each is refused and leaves both
    // settings as they were.
    for (const auto& [selector, value] : {std::pair{0, 4}, std::pair{0, -1}, std::pair{2, 0}, std::pair{-1, 1}}) {
        args.values[0] = selector;
        args.values[1] = value;
        EXPECT_EQ(DoGameCommand(GameCommandSetResearchFunding, GameCommandFlagApply, args), GameCommandFailure)
            << selector << " " << value;
    }
    EXPECT_EQ(ResearchFundingLevel, 0);
    EXPECT_EQ(ResearchPriorities, 0x3F);
}

TEST_F(ResearchTest, TheWeeklyCostIsAQuarterOfTheMonthsUnderResearch) {
    ResearchFundingLevel = ResearchLevelMaximum;
    ParkCash = 10000;
    // No loan, so no interest can be taken from the same cash during this week.
    ParkLoan = 0;
    // A tick advances the month by 4 of its 65,536 units, so 4,096 ticks are a quarter of a month.
    // That costs 4,000 / 4 = 1,000.
    for (int tick = 0; tick < 4096; ++tick) RunGameTick();
    EXPECT_EQ(ExpenditureTable[0][ExpenditureCategoryResearch], -1000);
    EXPECT_EQ(ParkCash, 9000);
    EXPECT_EQ(FinanceHooks.researchCostPerMonth(), 4000) << "the profit figure's upkeep";
}

TEST_F(ResearchTest, TrackGroupsAndVehiclesJoinTheirSets) {
    // Names group 32 and no other, so the two groups announced below differ in whether they make
    // news.
    ResearchHooks.trackGroupName = [](int bit) { return bit == 32 ? TextId{655} : TextIdNone; };
    AnnounceResearchedItem(ResearchTrackGroupItem(17, 32));
    EXPECT_EQ(AvailableTrackGroups[17], 0u);
    // Groups 0 to 31 are bits of the first word and 32 to 63 of the high word, so group 32 is bit
    // 0 there and group 31 is the top bit of the first.
    EXPECT_EQ(AvailableTrackGroupsHigh[17], 1u);
    AnnounceResearchedItem(ResearchTrackGroupItem(17, 31));
    EXPECT_EQ(AvailableTrackGroups[17], 0x80000000u);
    ASSERT_EQ(CountQueuedNews(), 1) << "an unnamed group makes no news";
    EXPECT_EQ(NewsText(0), "New special track now available for Mine Train Roller Coaster:-\x05Large Loop and Half Loop")
        << "ride type 17";
    AnnounceResearchedItem(ResearchVehicleItem(0, 1));
    EXPECT_TRUE(VehicleAvailable(1));
    EXPECT_EQ(NewsText(1), "New train/vehicle design now available for Wooden Roller Coaster:-\x05"
                           "Wooden Roller Coaster Trains (Backward)");
    ++ResearchNewsSuppression;
    AnnounceResearchedItem(ResearchSceneryGroupItem(3));
    --ResearchNewsSuppression;
    EXPECT_EQ(CountQueuedNews(), 2) << "suppressed";
    // Holding back the news does not stop the item from being recorded as the last one researched.
    EXPECT_EQ(LastResearchedItem, ResearchSceneryGroupItem(3));
}

TEST_F(ResearchTest, InsertionsGoBeforeTheirMarkerAndNeverPastTheList) {
    SetList({{ResearchRideTypeItem(1), 0}, {EndInvented, 0}, {ResearchRideTypeItem(2), 0}, {EndResearchable, 0},
             {EndList, 0}});
    // The item lands directly in front of the marker named: 3 becomes the last invented item, and
    // 4 the last one to research. Its category moves in with it.
    EXPECT_TRUE(InsertResearchItem(EndInvented, {ResearchRideTypeItem(3), 1}));
    EXPECT_TRUE(InsertResearchItem(EndResearchable, {ResearchRideTypeItem(4), 2}));
    EXPECT_EQ(ListItems(), (std::vector<std::uint32_t>{ResearchRideTypeItem(1), ResearchRideTypeItem(3), EndInvented,
                                                       ResearchRideTypeItem(2), ResearchRideTypeItem(4), EndResearchable,
                                                       EndList}));
    EXPECT_EQ(ResearchList[1].category, 1);
    // Fills the list so that the end marker sits in the very last slot. One more item would push
    // it out, so the insertion must be refused and the marker stay.
    for (int slot = 0; slot < ResearchListSlots - 3; ++slot) ResearchList[slot] = {ResearchRideTypeItem(1), 0};
    ResearchList[ResearchListSlots - 3] = {EndInvented, 0};
    ResearchList[ResearchListSlots - 2] = {EndResearchable, 0};
    ResearchList[ResearchListSlots - 1] = {EndList, 0};
    EXPECT_FALSE(InsertResearchItem(EndInvented, {ResearchRideTypeItem(5), 0}));
    EXPECT_EQ(ResearchList[ResearchListSlots - 1].item, EndList);
    // Without an end marker the list's length cannot be known, and the insertion is refused as
    // well.
    ResearchList[ResearchListSlots - 1] = {EndResearchable, 0};   // no end marker at all
    EXPECT_FALSE(InsertResearchItem(EndInvented, {ResearchRideTypeItem(5), 0}));
}

TEST_F(ResearchTest, TheLoadMergeResetsTheNewerRideTypes) {
    // Recognisable defaults: the low word is the ride type's own number and the high word is 0xA0.
    ResearchHooks.defaultTrackGroups = [](int type) { return (std::uint64_t{0xA0} << 32) | static_cast<std::uint32_t>(type); };
    MakeAvailable(50);
    MakeAvailable(48);
    AvailableTrackGroups[50] = 0xFFFF;
    AvailableTrackGroupsHigh[44] = 1;
    ParkState.scenarioNumber = 3;
    RunGameStep(GameStepMergeScenarioResearchOnLoad);
    EXPECT_FALSE(IsRideTypeAvailable(50));
    EXPECT_TRUE(IsRideTypeAvailable(48));
    EXPECT_EQ(AvailableTrackGroups[50], 50u);
    EXPECT_EQ(AvailableTrackGroupsHigh[50], 0xA0u);
    // Type 44 keeps the bit it had and gains the defaults: 1 and 0xA0 make 0xA1. Type 50 is set
    // back to the defaults alone and loses its availability.
    EXPECT_EQ(AvailableTrackGroupsHigh[44], 0xA1u);
    // The counter must be back at 0 after the step, or later research would make no news.
    EXPECT_EQ(ResearchNewsSuppression, 0);
}

TEST_F(ResearchTest, TheScenarioStartSwapsPairsByTheRandomBitsAndAnnouncesTheInventedPart) {
    const auto ride = [](int type) { return ResearchRideTypeItem(type); };
    SetList({{ride(1), 2}, {EndInvented, 0}, {ride(10), 0}, {ride(11), 1}, {ride(12), 0}, {ride(13), 1}, {EndResearchable, 0},
             {ride(10), 0}, {ride(11), 0},     // bit 0 is 1: stays
             {ride(12), 0}, {ride(1), 0},      // bit 1 is 0: swapped, the invented item too
             {ride(13), 0}, {ride(40), 0},     // bit 2 is 1
             {ride(13), 0}, {ride(40), 0},     // bit 3 is 0, but 40 is not in the list: skipped
             {EndList, 0}});
    ParkState.randomState[0] = 0;
    ParkState.randomState[1] = 0;
    GetRandom();   // the next value is 0x9FC48D15: bits 1, 0, 1, 0 ...
    // Left over from an earlier game. The step has to empty the sets before it announces the
    // invented items.
    MakeAvailable(60);
    AvailableSceneryItems[0] = 0xFF;
    RunGameStep(GameStepShuffleResearchList);
    // A swap exchanges the two items wherever they stand, with their categories: 12 moves into the
    // invented part with category 0, and 1 goes to slot 4 with category 2.
    EXPECT_EQ(ResearchList[0].item, ride(12));
    EXPECT_EQ(ResearchList[0].category, 0);
    EXPECT_EQ(ResearchList[4].item, ride(1));
    EXPECT_EQ(ResearchList[4].category, 2);
    EXPECT_EQ(ResearchList[2].item, ride(10));
    EXPECT_TRUE(IsRideTypeAvailable(12));
    // The swap took it out of the invented part, so it now has to be researched.
    EXPECT_FALSE(IsRideTypeAvailable(1));
    EXPECT_FALSE(IsRideTypeAvailable(60));
    EXPECT_EQ(AvailableSceneryItems[0], 0);
    // Announcing the starting items does not count as research, so no last item is left behind.
    EXPECT_EQ(LastResearchedItem, ResearchItemNone);
    EXPECT_EQ(CountQueuedNews(), 1);
}

TEST_F(ResearchTest, DamagedListsAreRefused) {
    struct Case {
        const char* what;
        std::vector<ResearchListItem> items;
        bool sound;
    };
    // The first case uses the highest valid ride type, scenery group, track group and vehicle. The
    // damaged ones go one past a limit, or have markers that are missing or out of order.
    const std::vector<Case> cases = {
        {"in order", {{ResearchRideTypeItem(72), 0}, {EndInvented, 0}, {ResearchSceneryGroupItem(14), 4},
                      {ResearchTrackGroupItem(72, 63), 5}, {ResearchVehicleItem(0, 78), 5}, {EndResearchable, 0},
                      {EndList, 0}}, true},
        {"no markers", {}, false},
        {"no end", {{EndInvented, 0}, {EndResearchable, 0}}, false},
        {"out of order", {{EndResearchable, 0}, {EndInvented, 0}, {EndList, 0}}, false},
        {"category 6", {{EndInvented, 0}, {ResearchRideTypeItem(1), 6}, {EndResearchable, 0}, {EndList, 0}}, false},
        {"ride type 73", {{ResearchRideTypeItem(73), 0}, {EndInvented, 0}, {EndResearchable, 0}, {EndList, 0}}, false},
        {"vehicle 79", {{EndInvented, 0}, {ResearchVehicleItem(0, 79), 5}, {EndResearchable, 0}, {EndList, 0}}, false},
        {"track bit 64", {{EndInvented, 0}, {ResearchTrackGroupItem(0, 64), 5}, {EndResearchable, 0}, {EndList, 0}}, false},
        {"scenery group 15", {{EndInvented, 0}, {ResearchSceneryGroupItem(15), 4}, {EndResearchable, 0}, {EndList, 0}}, false},
        {"kind 4", {{EndInvented, 0}, {0x40000, 0}, {EndResearchable, 0}, {EndList, 0}}, false},
    };
    static ParkStateBlock block;
    for (const Case& c : cases) {
        // A cleared block holds no markers, which is what the case without items relies on.
        std::memset(&block, 0, sizeof block);
        for (std::size_t slot = 0; slot < c.items.size(); ++slot) block.researchList[slot] = c.items[slot];
        EXPECT_EQ(IsResearchListSound(block), c.sound) << c.what;
        EXPECT_EQ(ParkCheckRoutines[ParkCheckResearchList](block), c.sound) << c.what;
        // The ride type check refuses a damaged list too, even though no ride type is available in
        // the block.
        EXPECT_EQ(ParkCheckRoutines[ParkCheckPossibleRideTypes](block), c.sound) << c.what;
    }
    std::memset(&block, 0, sizeof block);
    block.researchList[0] = {ResearchRideTypeItem(5), 0};
    block.researchList[1] = {EndInvented, 0};
    block.researchList[2] = {ResearchRideTypeItem(6), 0};
    block.researchList[3] = {EndResearchable, 0};
    block.researchList[4] = {EndList, 0};
    block.availableRideTypes[0] = 1u << 5;
    EXPECT_TRUE(ValidateResearchList(block));
    // Type 6 stands behind the first marker. An available type must be in the invented part,
    // otherwise the list and the set contradict each other.
    block.availableRideTypes[0] |= 1u << 6;
    EXPECT_FALSE(ValidateResearchList(block)) << "6 is available but not invented";
    block.availableRideTypes[0] = 0;
    block.availableRideTypes[8] = 1;   // ride type 64
    EXPECT_TRUE(FindImpossibleRideTypes(block));
    block.availableRideTypes[8] = 0;
    std::memset(block.availableRideTypes, 0xFF, 8);
    // Bits 1, 2, 3, 5 and 6 of byte 8, leaving out types 64 and 68. This total of 69 is still
    // accepted.
    block.availableRideTypes[8] = 0x6E;   // 64 types, then 65, 66, 67, 69, 70: 69
    EXPECT_FALSE(FindImpossibleRideTypes(block));
    block.availableRideTypes[8] |= 0x80;   // 71 and 72: 71 in all
    block.availableRideTypes[9] = 1;
    EXPECT_TRUE(FindImpossibleRideTypes(block));
    block.researchStage = 3;
    // A list that is in order by itself, so only the stage can be the reason for the refusal.
    block.researchList[0] = {EndInvented, 0};
    block.researchList[1] = {EndResearchable, 0};
    block.researchList[2] = {EndList, 0};
    EXPECT_FALSE(IsResearchListSound(block)) << "a stage past the third";
}

TEST_F(ResearchTest, TheNewGameResetLeavesAnEmptyListAtMinimumFunding) {
    // Differs from the level the reset sets, so the check below proves that it was written.
    ResearchFundingLevel = 3;
    RunGameStep(GameStepResetParkState);
    EXPECT_EQ(ResearchFundingLevel, 1);
    EXPECT_EQ(ResearchPriorities, 0xFF);
    EXPECT_EQ(LastResearchedItem, ResearchItemNone);
    EXPECT_EQ(ListItems(), (std::vector<std::uint32_t>{EndInvented, EndResearchable, EndList}));
    // The reset makes types 0 to 48 available although the list is empty, so the count does not
    // come from the list.
    EXPECT_EQ(CountInventedRideTypes(), 49);
    EXPECT_TRUE(IsRideTypeAvailable(48));
    EXPECT_FALSE(IsRideTypeAvailable(49));
    EXPECT_EQ(ParkCash, NewGameCash);
}

}  // namespace
