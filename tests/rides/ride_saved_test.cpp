/*
 * Takes parks with rides through saving, loading and the stored-park checks. The fixture builds a
 * playable park over a temporary folder; tests then change it by commands, save it under the path
 * in FileNameBuffer and compare whole copies of ParkState. Damage is tried first on copied blocks
 * handed straight to the checks, then once through a real file and the loader. Two further tests
 * pin the byte offsets of ride fields and what the title reset clears.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "core/data_files.h"
#include "draw/frame_abandon.h"
#include "core/frame_test_support.h"
#include "core/game_tick.h"
#include "core/saved_game.h"
#include "core/saved_game_checks.h"
#include "core/saved_game_dialogs.h"
#include "core/game_start.h"
#include "core/user_strings.h"
#include "platform/files.h"
#include "rides/ride_checks.h"
#include "rides/ride_commands.h"
#include "rides/ride_table.h"
#include "rides/ride_window_state.h"
#include "rides/rides_install.h"
#include "support/playable_park.h"
#include "support/temp_folder.h"
#include "world/map_store.h"
#include "world/world_install.h"

namespace {

// Values fill args.values from slot 0 in list order, so the list must not be longer than that
// array. The result is the command's cost, or GameCommandFailure when it is refused.
Money Issue(GameCommand command, std::initializer_list<std::int32_t> values) {
    GameCommandArgs args;
    int index = 0;
    for (std::int32_t value : values) args.values[index++] = value;
    return DoGameCommand(command, GameCommandFlagApply, args);
}

class RideSavedGameTest : public ::testing::Test {
protected:
    // The state and check resets run before the installs, so they cannot wipe what the installs
    // set up. The game root and its "Saved Games" folder must be there before a test saves.
    void SetUp() override {
        ResetGameForFrameTest();
        ResetParkChecks();
        InstallWorld();
        InstallRides();
        ResetSavedGameState();
        ResetSavedGameDialogs();
        ResetGameTickState();
        ResetGameStartState();
        SetGameRoots(root.path().c_str(), "");
        std::filesystem::create_directory(root.File("Saved Games"));
        BuildPlayablePark();
    }
    // Files are closed first, while the folder still exists: root goes away with the fixture,
    // after TearDown.
    void TearDown() override {
        CloseAllFiles();
        ResetParkChecks();
        ResetDataFileState();
        ResetGameForFrameTest();
    }

    // A load can leave by throwing FrameAbandon instead of returning, so both ways out become one
    // bool. Only the load-finished reason counts as success.
    bool Load() {
        try {
            return LoadGameFile();
        } catch (const FrameAbandon& abandon) {
            return abandon.reason == FrameAbandonReasonLoadFinished;
        }
    }

    TempFolder root;
};

}  // namespace

TEST_F(RideSavedGameTest, AParkWithRidesLoadsBackByteForByte) {
    // The rides take slots 0 to 4 in this order, and the commands and checks below rely on it:
    // type 28 is ride 2 and type 8 is ride 4.
    for (int type : {0, 25, 28, 52, 8}) ASSERT_NE(Issue(GameCommandCreateRide, {type}), GameCommandFailure);
    ASSERT_EQ(Issue(GameCommandSetRideSetting, {1, RideSettingMinWaitTime, 33}), 0);
    // 65'535 fills all 16 bits, so a price cut short or read as signed on the way would show.
    ASSERT_EQ(Issue(GameCommandSetRidePrice, {2, 1, 65'535}), 0);
    // Leaves a hole between live rides, so the load has to keep ride 4 in its slot and not close
    // the gap.
    ASSERT_EQ(Issue(GameCommandDemolishRide, {3}), 0);
    std::strcpy(FileNameBuffer, root.File("Saved Games/rides.SV4").c_str());
    ASSERT_TRUE(SaveGameFile());
    auto saved = std::make_unique<ParkStateBlock>();
    // Copied after the save, so whatever saving itself changes in ParkState is part of the
    // comparison.
    std::memcpy(saved.get(), &ParkState, sizeof ParkState);
    // Empties the table, so the checks below can pass only if the load brings the rides back.
    ResetRides();

    ASSERT_TRUE(Load());
    EXPECT_EQ(std::memcmp(saved.get(), &ParkState, sizeof ParkState), 0);
    EXPECT_EQ(RideRecords[1].minWaitTime, 33);
    EXPECT_EQ(RideRecords[2].secondaryPrice, 65'535);
    EXPECT_EQ(GetRide(3), nullptr);
    EXPECT_EQ(GetRide(4)->rideType, 8);
}

TEST_F(RideSavedGameTest, ADamagedRideRefusesTheLoad) {
    ASSERT_NE(Issue(GameCommandCreateRide, {0}), GameCommandFailure);
    ASSERT_NE(Issue(GameCommandCreateRide, {28}), GameCommandFailure);
    std::strcpy(FileNameBuffer, root.File("Saved Games/good.SV4").c_str());
    ASSERT_TRUE(SaveGameFile());
    auto good = std::make_unique<ParkStateBlock>();
    std::memcpy(good.get(), &ParkState, sizeof ParkState);
    // The undamaged block has to pass first; otherwise a refusal below would prove nothing about
    // the damaged field.
    EXPECT_TRUE(CheckStoredRides(*good));

    struct Case {
        const char* what;
        void (*damage)(RideRecord& ride);
    };
    // Each row spoils one aspect of an otherwise good ride. Ride type 73 is one past the last of
    // 73 types. Sprites 1 and 4999 exist but are of the wrong kind, while 5000 lies past the
    // table.
    const Case cases[] = {
        {"ride type 73", [](RideRecord& ride) { ride.rideType = 73; }},
        {"vehicle type 79", [](RideRecord& ride) { ride.vehicleType = 79; }},
        {"mode 34", [](RideRecord& ride) { ride.operatingMode = 34; }},
        {"status 3", [](RideRecord& ride) { ride.status = 3; }},
        {"five stations", [](RideRecord& ride) { ride.stationCount = 5; }},
        {"13 trains", [](RideRecord& ride) { ride.trainCount = 13; }},
        {"station start off the map", [](RideRecord& ride) { ride.stationStarts[2] = MakeRideTile(128, 3); }},
        {"exit off the map", [](RideRecord& ride) { ride.stationExits[0] = MakeRideTile(3, 200); }},
        {"station train 12", [](RideRecord& ride) { ride.stationTrains[1] = 12; }},
        {"train head past the table", [](RideRecord& ride) { ride.trainHeads[4] = 5000; }},
        {"train head a litter sprite", [](RideRecord& ride) { ride.trainHeads[0] = 1; }},
        {"queue head a free sprite", [](RideRecord& ride) { ride.queueHeads[3] = 4999; }},
        {"track colour 32", [](RideRecord& ride) { ride.trackSupportColours[2] = 32; }},
        {"train colour 200", [](RideRecord& ride) { ride.trainColours[5] = 200; }},
        {"measurement slot 8", [](RideRecord& ride) { ride.measurementSlot = 8; }},
        {"inspection interval 7", [](RideRecord& ride) { ride.inspectionInterval = 7; }},
        {"music style 20", [](RideRecord& ride) { ride.musicStyle = 20; }},
    };
    // Two rows above depend on what these sprites are. ParkState still matches the good block
    // here, as the damage is done on copies.
    ASSERT_EQ(ParkState.spriteTable[1].spriteKind, SpriteKindLitter) << "the playable park's sprite 1";
    ASSERT_EQ(ParkState.spriteTable[4999].spriteKind, SpriteKindFree);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case keeps one row's damage out of the next.
        auto block = std::make_unique<ParkStateBlock>();
        std::memcpy(block.get(), good.get(), sizeof *block);
        c.damage(block->rideRecords[1]);
        EXPECT_FALSE(CheckStoredRides(*block));
        EXPECT_FALSE(CheckStoredPark(*block)) << "the stored-park check runs the row";
    }
    // A free record is never read, whatever it holds.
    auto block = std::make_unique<ParkStateBlock>();
    std::memcpy(block.get(), good.get(), sizeof *block);
    // The fill gives fields such as status the value 238, which a live ride could not pass with.
    // Setting rideType alone to none has to be enough to skip the record.
    std::memset(&block->rideRecords[7], 0xEE, sizeof(RideRecord));
    block->rideRecords[7].rideType = RideTypeNone;
    EXPECT_TRUE(CheckStoredRides(*block));

    // Through the loader: the damaged file is refused and the park in memory stays.
    ParkState.rideRecords[0].stationTrains[0] = 40;
    std::strcpy(FileNameBuffer, root.File("Saved Games/bad.SV4").c_str());
    ASSERT_TRUE(SaveGameFile());
    std::memcpy(&ParkState, good.get(), sizeof ParkState);
    // The copy replaces the map wholesale, behind the back of the tile index, so the index is
    // rebuilt to match.
    RebuildTileIndex();
    EXPECT_FALSE(Load());
    EXPECT_EQ(ParkState.rideRecords[0].stationTrains[0], 0xFF) << "nothing of the bad file came in";
}

TEST(RideRecordLayout, FieldsLieWhereSavedGamesKeepThem) {
    RideRecord ride{};
    std::memset(&ride, 0, sizeof ride);
    // Unlike bytes show both place and order: 0x44 at 137 and 0x11 at 140 mean four bytes, lowest
    // first. In the same way reliability puts 0xFF at 327 and 0x64 at 328.
    ride.maxSpeed = 0x11223344;
    ride.reliability = 0x64FF;
    ride.incomePerHour = -2;
    ride.musicStyle = 9;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&ride);
    EXPECT_EQ(bytes[137], 0x44);
    EXPECT_EQ(bytes[140], 0x11);
    EXPECT_EQ(bytes[327], 0xFF);
    EXPECT_EQ(bytes[328], 0x64);
    EXPECT_EQ(bytes[353], 0xFE);
    EXPECT_EQ(bytes[356], 0xFF);
    EXPECT_EQ(bytes[377], 9);
    // 254 records plus one more make 255, and frameCounter must follow them with no gap.
    EXPECT_EQ(offsetof(ParkStateBlock, rideRecords) + 254 * sizeof(RideRecord) + sizeof(RideRecord),
              offsetof(ParkStateBlock, frameCounter));
}

TEST_F(RideSavedGameTest, TheTitleResetFreesEveryRideAndTheRideWindowsChoices) {
    for (int type : {0, 36}) ASSERT_NE(Issue(GameCommandCreateRide, {type}), GameCommandFailure);
    // These three values differ from the ones expected after the reset, so a reset that skipped
    // them would fail.
    NewRideWindowTab = 3;
    NewRideHighlightedType[2] = 15;
    RideListInfoType = 4;
    ResetGameState();
    for (int index = 0; index < MaxRides; ++index) ASSERT_EQ(GetRide(index), nullptr) << index;
    EXPECT_EQ(NewRideWindowTab, 0);
    EXPECT_EQ(NewRideHighlightedType[2], 0xFF);
    EXPECT_EQ(RideListInfoType, 0);
}
