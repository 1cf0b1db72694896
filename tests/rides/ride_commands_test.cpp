/*
 * Sends ride commands through the fixture's Create, Rename and Issue helpers and then reads the
 * shared state they leave: RideRecords, CommandErrorReason and the map's track elements. Refusals
 * are judged by the failure result together with the reason text, and where nothing may change, by
 * comparing a byte copy of the ride table taken beforehand. Several tests write status, flags or
 * prices straight into a record to reach a state quickly, so the order of those writes and the
 * following command matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/date.h"
#include "rides/ride_type_lists.h"
#include "rides/ride_types.h"
#include "ride_test_support.h"
#include "world/clearance.h"
#include "world/map_store.h"

namespace {

// The snapshot covers the whole table, so a command that disturbs a neighbouring ride is noticed
// too. The buffer holds MaxRides records and is filled by the size of RideRecords, so the two must
// stay in step.
std::unique_ptr<RideRecord[]> CopyOfRides() {
    auto copy = std::make_unique<RideRecord[]>(MaxRides);
    std::memcpy(copy.get(), RideRecords, sizeof RideRecords);
    return copy;
}

// A byte compare also looks at padding. That works because the copy was made with memcpy, which
// carries the padding along; a copy made member by member could differ here without a real change.
bool RidesEqual(const RideRecord* copy) { return std::memcmp(copy, RideRecords, sizeof RideRecords) == 0; }

// A track element of the ride on the tile, as construction leaves it.
void PutTrack(int tileX, int tileY, int rideIndex, int piece, int height = 14) {
    // The height is in the map's base height units, and the element is given 4 of them up to its
    // clearance height. A failed assertion leaves this helper but not the calling test, which then
    // goes on without the track.
    MapElement* element = InsertMapElement(tileX * TileSize, tileY * TileSize, height, 0x0F);
    ASSERT_NE(element, nullptr);
    // The element type sits above the two direction bits, so the shift leaves direction 0.
    element->typeAndDirection = MapElementTypeTrack << 2;
    element->clearanceHeight = static_cast<std::uint8_t>(height + 4);
    element->data[0] = static_cast<std::uint8_t>(piece);
    element->data[3] = static_cast<std::uint8_t>(rideIndex);
}

// Walks the element list of each tile up to its last-element mark. The mark is tested after
// counting, so the last element is counted as well. The type is compared first because data[3] is
// a ride index on track elements, and another element type may use that byte differently.
int CountTrackOf(int rideIndex) {
    int count = 0;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        for (MapElement* element = MapTilePointers[tile];; ++element) {
            count += GetElementType(*element) == MapElementTypeTrack && element->data[3] == rideIndex;
            if (IsLastElement(*element)) break;
        }
    }
    return count;
}

using RideCommandsTest = RideTest;

}  // namespace

// The table is emptied first, so an entry found afterwards must come from InstallRides.
TEST_F(RideCommandsTest, InstallRegistersTheEightCommands) {
    ResetGameCommands();
    InstallRides();
    for (GameCommand command : {GameCommandSetRideColour, GameCommandCreateRide, GameCommandDemolishRide,
                                GameCommandSetRideStatus, GameCommandSetRideVehicles, GameCommandRenameRide,
                                GameCommandSetRideSetting, GameCommandSetRidePrice}) {
        EXPECT_NE(GameCommandTable[command].run, nullptr) << int{command};
    }
    EXPECT_NE(FindUnregisteredGameCommand(), GameCommandCreateRide);
}

TEST_F(RideCommandsTest, ANewRideStartsClosedWithTheTypeDefaults) {
    // Set before the ride is created, because buildMonth is taken from the month counter at
    // creation.
    MonthsElapsed = 19;
    const int index = Create(1);   // Stand-Up Steel Roller Coaster, setting range 7-27
    const RideRecord& ride = RideRecords[index];
    EXPECT_EQ(index, 0);
    EXPECT_EQ(ride.rideType, 1);
    EXPECT_EQ(ride.status, RideStatusClosed);
    EXPECT_EQ(ride.operatingMode, RideTypeModeLists[1][0]);
    EXPECT_EQ(ride.vehicleType, RideTypeVehicleLists[1][0]);
    // The default lies a quarter of the way up the range: (3 * 7 + 27) / 4 = 48 / 4 = 12 for the
    // range 7 to 27.
    EXPECT_EQ(ride.operatingSetting, (3 * 7 + 27) / 4);
    EXPECT_EQ(ride.departureFlags, 0xCB);
    EXPECT_EQ(ride.reliability, 0x64FF);
    EXPECT_EQ(ride.inspectionInterval, 2);
    EXPECT_EQ(ride.buildMonth, 19);
    EXPECT_EQ(ride.price, 20);
    EXPECT_EQ(ride.excitement, RatingNone);
    EXPECT_EQ(ride.incomePerHour, MoneyUnknown);
    EXPECT_EQ(ride.overviewTile, RideTileNone);
    EXPECT_EQ(ride.stationStarts[3], RideTileNone);
    EXPECT_EQ(ride.trainHeads[11], 0xFFFF);
    EXPECT_EQ(ride.measurementSlot, 0xFF);
    EXPECT_EQ(ride.rideFlags, 0);
    const VehicleTypeLimitRow& limits = VehicleTypeLimits[ride.vehicleType];
    // One byte holds both limits, the minimum in the high four bits and the maximum in the low
    // four: 2 to 7 cars would be 0x27.
    EXPECT_EQ(ride.carsPerTrainLimits, limits.minCars << 4 | limits.maxCars);
    EXPECT_EQ(ride.trackMainColours[0], ride.trackMainColours[3]) << "one preset in all four schemes";
    EXPECT_EQ(RideRecords[Create(25)].rideFlags, RideFlagMusicOn) << "dodgems play music from the start";
}

// The price is settled when the ride is created, so the park state has to be changed before each
// Create.
TEST_F(RideCommandsTest, PricesFollowTheEntranceFeeAndTheObjective) {
    ParkState.parkEntranceFee = 100;
    EXPECT_EQ(RideRecords[Create(0)].price, 0) << "a ride sells no item: the fee pays for it";
    EXPECT_EQ(RideRecords[Create(28)].price, 9) << "a stall keeps its price";
    // With the fee back at 0, the stall's zero price in the last check has to come from the
    // objective and not from the fee.
    ParkState.parkEntranceFee = 0;
    ParkState.objectiveType = ObjectiveKindFreeRides;
    EXPECT_EQ(RideRecords[Create(28)].price, 0);
}

TEST_F(RideCommandsTest, NamesTakeTheLowestFreeNumber) {
    const int first = Create(0);
    const int second = Create(0);
    EXPECT_EQ(NameOf(first), "Roller Coaster 1");
    EXPECT_EQ(NameOf(second), "Roller Coaster 2");
    // Renaming the first ride frees number 1 and occupies number 3 with a typed name. The next two
    // rides therefore get 1, and then 4, since 1, 2 and 3 are in use by that time.
    ASSERT_EQ(Rename(first, "Roller Coaster 3"), 0);
    EXPECT_EQ(NameOf(first), "Roller Coaster 3");
    EXPECT_EQ(NameOf(Create(0)), "Roller Coaster 1") << "1 is free again";
    EXPECT_EQ(NameOf(Create(0)), "Roller Coaster 4") << "3 is taken by the renamed ride";
}

TEST_F(RideCommandsTest, The256thRideIsRefused) {
    // Slots are handed out from 0 upwards, so the index returned equals the number of rides made
    // before. The modulo keeps the type within the valid range while the table fills.
    for (int count = 0; count < MaxRides; ++count) ASSERT_EQ(Create(count % RideTypeCount), count);
    // Flags of 0 leave out the apply flag, which makes this the query pass. A full table has to be
    // reported there already, before anything is applied.
    EXPECT_EQ(Issue(GameCommandCreateRide, {0}, 0), GameCommandFailure) << "the query refuses it too";
    EXPECT_EQ(Issue(GameCommandCreateRide, {0}), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextTooManyRides);
}

TEST_F(RideCommandsTest, DemolishRemovesTheTrackAndFreesTheSlotAndName) {
    const int gone = Create(0);
    const int kept = Create(0);
    ASSERT_EQ(Rename(gone, "Old Timber"), 0);
    PutTrack(10, 10, gone, 0);
    // This piece shares its tile with the doomed ride's track, 16 units higher. Demolition has to
    // select elements by ride index and not clear the tile.
    PutTrack(10, 10, kept, 0, 30);
    PutTrack(11, 10, gone, 0);
    RideRecords[gone].overviewTile = MakeRideTile(10, 10);
    ASSERT_EQ(CountTrackOf(gone), 2);

    EXPECT_EQ(Issue(GameCommandDemolishRide, {gone}), 0) << "no track command yet: nothing refunded";
    EXPECT_EQ(RideRecords[gone].rideType, RideTypeNone);
    EXPECT_EQ(CountTrackOf(gone), 0);
    EXPECT_EQ(CountTrackOf(kept), 1);
    TextId reason = TextIdNone;
    const TextId again = AddUserString("Old Timber", 0, reason);
    EXPECT_NE(again, 0) << "the name's user string was freed";
    // The demolished ride had slot 0 and the kept one slot 1, so getting the same index back shows
    // that the lowest free slot is searched from the start.
    EXPECT_EQ(Create(0), gone) << "the slot is reused";
}

// Two snapshots are needed because the test itself sets the protected flag: one from before the
// flag and one with it. Once the flag is cleared again the first snapshot must match, which shows
// that both refusals left the table alone.
TEST_F(RideCommandsTest, DemolishIsRefusedWhileProtectedOrPaused) {
    const int index = Create(0);
    const auto before = CopyOfRides();
    RideRecords[index].rideFlags |= RideFlagProtected;
    const auto protectedRides = CopyOfRides();
    EXPECT_EQ(Issue(GameCommandDemolishRide, {index}), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextRideProtected);
    EXPECT_TRUE(RidesEqual(protectedRides.get()));
    RideRecords[index].rideFlags = 0;
    GamePausedFlags = 1;
    EXPECT_EQ(Issue(GameCommandDemolishRide, {index}), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextConstructionNotAllowedWhilePaused);
    EXPECT_TRUE(RidesEqual(before.get()));
    // The quiet flag is what lets this call through; the pause is still on from the refused
    // attempt above.
    EXPECT_EQ(Issue(GameCommandDemolishRide, {index}, GameCommandFlagApply | GameCommandFlagQuiet), 0)
        << "the maze window's own demolition ignores the pause";
    EXPECT_EQ(GetRide(index), nullptr);
}

// Closing has two stages. The first close ends the running session and clears the race winner, and
// a close on a ride that is already closed removes the vehicles. The flags are written directly,
// so no real trains are involved.
TEST_F(RideCommandsTest, ASecondCloseTakesTheTrainsOff) {
    const int index = Create(0);
    RideRecord& ride = RideRecords[index];
    ride.status = RideStatusOpen;
    ride.rideFlags = RideFlagHasVehicles | RideFlagCrashed | RideFlagSessionRunning;
    ride.raceWinner = 7;
    EXPECT_EQ(Issue(GameCommandSetRideStatus, {index, RideStatusClosed}), 0);
    EXPECT_EQ(ride.status, RideStatusClosed);
    EXPECT_EQ(ride.rideFlags, RideFlagHasVehicles | RideFlagCrashed) << "the trains keep running";
    EXPECT_EQ(ride.raceWinner, 0xFFFF);
    EXPECT_EQ(Issue(GameCommandSetRideStatus, {index, RideStatusClosed}), 0);
    EXPECT_EQ(ride.rideFlags, 0) << "the second close removes them and the crash mark";

    // The ride is closed already, so this is again a second close. The broken-down flag alone
    // makes the difference, and the other two flags must survive with it.
    ride.rideFlags = RideFlagHasVehicles | RideFlagCrashed | RideFlagBrokenDown;
    EXPECT_EQ(Issue(GameCommandSetRideStatus, {index, RideStatusClosed}), 0);
    EXPECT_EQ(ride.rideFlags, RideFlagHasVehicles | RideFlagCrashed | RideFlagBrokenDown)
        << "a broken-down ride keeps its trains where they stand";
}

// The minimum may not exceed the maximum, and the value set last wins: setting one beyond the
// other drags the other along. The final step, a minimum of 10 under a maximum of 30, keeps the
// order and so must leave the maximum alone.
TEST_F(RideCommandsTest, WaitingTimesPushEachOther) {
    const int index = Create(0);
    RideRecord& ride = RideRecords[index];
    EXPECT_EQ(Issue(GameCommandSetRideSetting, {index, RideSettingMinWaitTime, 90}), 0);
    EXPECT_EQ(ride.minWaitTime, 90);
    EXPECT_EQ(ride.maxWaitTime, 90) << "the maximum is raised to the minimum";
    EXPECT_EQ(Issue(GameCommandSetRideSetting, {index, RideSettingMaxWaitTime, 30}), 0);
    EXPECT_EQ(ride.maxWaitTime, 30);
    EXPECT_EQ(ride.minWaitTime, 30) << "the minimum is lowered to the maximum";
    EXPECT_EQ(Issue(GameCommandSetRideSetting, {index, RideSettingMinWaitTime, 10}), 0);
    EXPECT_EQ(ride.maxWaitTime, 30);
}

// The ride is taken through three states: open, closed but broken down, and closed and working.
// The first two refuse with different reasons, and the third accepts the same mode change that was
// refused while the ride was open.
TEST_F(RideCommandsTest, VehiclesAndModeChangeOnlyOnAClosedWorkingRide) {
    const int index = Create(15);
    RideRecord& ride = RideRecords[index];
    ride.status = RideStatusOpen;
    EXPECT_EQ(Issue(GameCommandSetRideVehicles, {index, RideVehiclesTrains, 3}), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextMustBeClosedFirst);
    EXPECT_EQ(Issue(GameCommandSetRideSetting, {index, RideSettingOperatingMode, OperatingModePoweredLaunch}),
              GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextMustBeClosedFirst);
    ride.status = RideStatusClosed;
    ride.rideFlags = RideFlagBrokenDown;
    EXPECT_EQ(Issue(GameCommandSetRideVehicles, {index, RideVehiclesTrains, 3}), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextBrokenDownNeedsFixing);
    // This assignment also drops the broken-down flag. The tested flag and a rating are put in
    // place so that the reset caused by the mode change can be seen.
    ride.rideFlags = RideFlagTested;
    ride.excitement = 500;
    EXPECT_EQ(Issue(GameCommandSetRideSetting, {index, RideSettingOperatingMode, OperatingModePoweredLaunch}), 0);
    EXPECT_EQ(ride.operatingMode, OperatingModePoweredLaunch);
    EXPECT_EQ(ride.excitement, RatingNone) << "the measurement is reset";
    EXPECT_EQ(ride.rideFlags & RideFlagTested, 0);
    // The vehicle type has to come from this ride type's own row, so the second entry of row 15 is
    // a valid choice that differs from the default.
    EXPECT_EQ(Issue(GameCommandSetRideVehicles, {index, RideVehiclesType, RideTypeVehicleLists[15][1]}), 0);
    EXPECT_EQ(ride.vehicleType, RideTypeVehicleLists[15][1]);
}

// The values are the ride, which colour, the colour, and then the track scheme or the train
// number. Train colours lie in pairs, body before trim, so the trim of train 11 is at 11 * 2 + 1 =
// 23.
TEST_F(RideCommandsTest, ColoursGoWhereTheyAreAsked) {
    const int index = Create(0);
    RideRecord& ride = RideRecords[index];
    EXPECT_EQ(Issue(GameCommandSetRideColour, {index, RideColourTrackSupports, 17, 3}), 0);
    EXPECT_EQ(ride.trackSupportColours[3], 17);
    EXPECT_EQ(Issue(GameCommandSetRideColour, {index, RideColourTrainTrim, 9, 11}), 0);
    EXPECT_EQ(ride.trainColours[23], 9);
    // Train 0 gets a recognisable pair before the colour kind is changed, because that change
    // copies the pair to the other trains. Entries 22 and 23 belong to train 11.
    ride.trainColours[0] = 4;
    ride.trainColours[1] = 5;
    EXPECT_EQ(Issue(GameCommandSetRideColour, {index, RideColourVehicleKind, 2, 0}), 0);
    EXPECT_EQ(ride.vehicleColourKind & 3, 2);
    EXPECT_EQ(ride.trainColours[22], 4) << "every train takes train 0's pair";
    EXPECT_EQ(ride.trainColours[23], 5);
}

TEST_F(RideCommandsTest, HostileArgumentsChangeNothing) {
    const int index = Create(0);
    const int shop = Create(28);
    // A closed ride keeps the vehicle and mode cases from being refused for being open, which
    // would set a reason text and hide the check on the value.
    RideRecords[index].status = RideStatusClosed;
    struct Case {
        const char* what;
        GameCommand command;
        std::int32_t values[4];
    };
    // Most of the cases sit just outside a limit: train 12 would start at trainColours[24], and
    // 256 and 65,536 are the first values that no longer fit in 8 and 16 bits. Values left out of
    // a row are zero, so a short row still passes four defined arguments.
    const Case cases[] = {
        {"colour of ride 255", GameCommandSetRideColour, {255, 0, 1, 0}},
        {"colour of a free slot", GameCommandSetRideColour, {7, 0, 1, 0}},
        {"colour which 6", GameCommandSetRideColour, {index, 6, 1, 0}},
        {"track colour scheme 4", GameCommandSetRideColour, {index, RideColourTrackMain, 1, 4}},
        {"train 12", GameCommandSetRideColour, {index, RideColourTrainBody, 1, 12}},
        {"colour 32", GameCommandSetRideColour, {index, RideColourTrackMain, 32, 0}},
        {"vehicle colour kind 3", GameCommandSetRideColour, {index, RideColourVehicleKind, 3, 0}},
        {"ride type 73", GameCommandCreateRide, {73}},
        {"ride type -1", GameCommandCreateRide, {-1}},
        {"demolish ride -1", GameCommandDemolishRide, {-1}},
        {"status 3", GameCommandSetRideStatus, {index, 3}},
        {"status of ride 1000", GameCommandSetRideStatus, {1000, 1}},
        {"vehicles which 3", GameCommandSetRideVehicles, {index, 3, 1}},
        {"no trains", GameCommandSetRideVehicles, {index, RideVehiclesTrains, 0}},
        {"13 cars", GameCommandSetRideVehicles, {index, RideVehiclesCarsPerTrain, 13}},
        {"a vehicle type of another ride type", GameCommandSetRideVehicles, {index, RideVehiclesType, 33}},
        {"setting 8", GameCommandSetRideSetting, {index, 8, 0}},
        {"a mode the type lacks", GameCommandSetRideSetting, {index, RideSettingOperatingMode, OperatingModeMaze}},
        {"mode 200", GameCommandSetRideSetting, {shop, RideSettingOperatingMode, 200}},
        {"inspection interval 7", GameCommandSetRideSetting, {index, RideSettingInspectionInterval, 7}},
        {"music style 20", GameCommandSetRideSetting, {index, RideSettingMusicStyle, 20}},
        {"waiting time 256", GameCommandSetRideSetting, {index, RideSettingMinWaitTime, 256}},
        {"price -1", GameCommandSetRidePrice, {index, 0, -1}},
        {"price 65,536", GameCommandSetRidePrice, {index, 1, 65'536}},
        {"rename part 3", GameCommandRenameRide, {3, index}},
        {"rename ride 255", GameCommandRenameRide, {0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = CopyOfRides();
        GameCommandArgs args;
        std::copy(std::begin(c.values), std::end(c.values), args.values);
        EXPECT_EQ(DoGameCommand(c.command, GameCommandFlagApply, args), GameCommandFailure);
        // An impossible argument fails without a text. A refusal under the game's rules, such as a
        // ride that must be closed first, names its reason instead.
        EXPECT_EQ(CommandErrorReason, TextIdNone);
        EXPECT_TRUE(RidesEqual(before.get()));
    }
}

TEST_F(RideCommandsTest, RenameFiltersAndChecksTheName) {
    const int index = Create(0);
    EXPECT_EQ(Rename(index, "Roller Coaster 1"), 0);
    EXPECT_EQ(RideRecords[index].nameTextId, 1) << "its own name changes nothing";
    // Both characters are filtered out, so the name is empty by the time it is checked.
    EXPECT_EQ(Rename(index, "\x01\x7B"), GameCommandFailure) << "nothing is left of it";
    EXPECT_EQ(CommandErrorReason, TextInvalidRideName);
    // The space after the escape matters: a hex escape takes in as many hex digits as follow it,
    // and the space ends it after 05.
    EXPECT_EQ(Rename(index, "Big\x05 Dipper\x8E", 0), 0) << "the query pass";
    EXPECT_EQ(RideRecords[index].nameTextId, 1) << "the query pass keeps no name";
    EXPECT_EQ(Rename(index, "Big\x05 Dipper\x8E"), 0);
    EXPECT_EQ(NameOf(index), "Big Dipper");
    const int other = Create(0);
    // The filtered name is what was stored, so the plain spelling already collides with it. The
    // refused ride keeps its generated name.
    EXPECT_EQ(Rename(other, "Big Dipper"), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextNameInUse);
    EXPECT_EQ(NameOf(other), "Roller Coaster 1");
    EXPECT_EQ(Rename(index, std::string(40, 'x')), 0) << "a name longer than three parts is cut";
    EXPECT_EQ(NameOf(index).size(), static_cast<std::size_t>(UserStringLength));
}

TEST_F(RideCommandsTest, TrackInTheWayIsNamedByItsRideType) {
    const int index = Create(15);
    PutTrack(20, 20, index, 0);
    // The tile's first element is its surface, and the track inserted above it comes next. The
    // type assertion confirms this before the hook is given the element.
    MapElement* track = GetTileElements(20 * TileSize, 20 * TileSize) + 1;
    ASSERT_EQ(GetElementType(*track), MapElementTypeTrack);
    // The hook goes from data[3] to the ride and from there to its type, so the text is the base
    // plus 15 and does not depend on the ride's own name.
    EXPECT_EQ(ClearanceHooks.trackName(*track), TextRideTypeShortNameBase + 15);
    track->data[3] = 200;   // a free slot
    EXPECT_EQ(ClearanceHooks.trackName(*track), TextIdNone);
}
