/*
 * Builds small tracks directly in the map, fills in matching station data in the ride record, and
 * then asks for the open or testing status to see which check stops it. Lay, Remove and AddStation
 * bypass the construction commands, so track and record agree only as far as a test makes them
 * agree. This allows faults such as a station without track. The outcome is read from the
 * command's result, CommandErrorReason and the ride's status and flags.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rides/ride_type_lists.h"
#include "rides/ride_types.h"
#include "rides/track_piece.h"
#include "support/test_circuit.h"
#include "ride_test_support.h"

namespace {

// The values matter: Lay stores them in the two low bits of typeAndDirection.
enum Direction : std::uint8_t { West, South, East, North };   // -x, +y, +x, -y

constexpr int Straight = 0;
constexpr int StationEnd = 1;
constexpr int StationStart = 2;
constexpr int StationMiddle = 3;
constexpr int LeftTurn = 50;   // one tile, a quarter turn

// Position is in tiles, and direction is the heading on entering the piece. A LeftTurn lowers the
// heading by one, wrapping at 0: the turn at (13, 10) is entered heading East and leads to (13,
// 11), entered heading South.
struct Piece {
    int x;
    int y;
    int piece;
    Direction direction;
};

// A circuit of ten pieces around 4 x 2 tiles, with a two-tile station at (11, 10) and (12, 10)
// facing east.
const std::vector<Piece> Circuit = {
    {10, 10, LeftTurn, North}, {11, 10, StationStart, East}, {12, 10, StationEnd, East},
    {13, 10, LeftTurn, East},  {13, 11, LeftTurn, South},    {12, 11, Straight, West},
    {11, 11, Straight, West},  {10, 11, LeftTurn, West},
};

// An open line running east: a station at each end.
std::vector<Piece> Line(int firstPlatform, int lastPlatform) {
    // Tiles are used from x = 10 eastwards. Line(2, 2) gives platforms at 10 and 11, straights at
    // 12 to 14 and platforms at 15 and 16. Line(2, 0) stops on the straight at 14.
    std::vector<Piece> pieces;
    int x = 10;
    for (int i = 0; i < firstPlatform; ++i) pieces.push_back({x++, 20, StationMiddle, East});
    for (int i = 0; i < 3; ++i) pieces.push_back({x++, 20, Straight, East});
    for (int i = 0; i < lastPlatform; ++i) pieces.push_back({x++, 20, StationMiddle, East});
    return pieces;
}

void Lay(int rideIndex, const std::vector<Piece>& pieces, int height = 14) {
    for (const Piece& piece : pieces) {
        // One element is inserted per entry, so this suits pieces that cover a single tile. Longer
        // pieces go through PlaceTrackPiece.
        MapElement* element = InsertMapElement(piece.x * TileSize, piece.y * TileSize, height, 0x0F);
        ASSERT_NE(element, nullptr);
        element->typeAndDirection = static_cast<std::uint8_t>(MapElementTypeTrack << 2 | piece.direction);
        element->clearanceHeight = static_cast<std::uint8_t>(height + 4);
        element->data[0] = static_cast<std::uint8_t>(piece.piece);
        element->data[3] = static_cast<std::uint8_t>(rideIndex);
    }
}

// The tile must hold a track element, since the search stops at nothing else. The first one found
// is removed, whichever ride it belongs to.
void Remove(int tileX, int tileY) {
    MapElement* element = GetTileElements(tileX * TileSize, tileY * TileSize);
    while (GetElementType(*element) != MapElementTypeTrack) ++element;
    RemoveMapElement(element);
}

// A station of the ride at the tile, with its entrance and exit.
void AddStation(RideRecord& ride, int station, int tileX, int tileY, int height = 14) {
    // Only the record is filled in; no entrance or exit element is put on the map. The entrance is
    // noted one tile towards -y and the exit one tile towards +y.
    ride.stationStarts[station] = MakeRideTile(tileX, tileY);
    ride.stationHeights[station] = static_cast<std::uint8_t>(height);
    ride.stationEntrances[station] = MakeRideTile(tileX, tileY - 1);
    ride.stationExits[station] = MakeRideTile(tileX, tileY + 1);
    // The count is raised here, so stations should be added from index 0 upwards without gaps.
    ++ride.stationCount;
}

using RideOpenTest = RideTest;

}  // namespace

// Each case breaks one requirement, or two at once where the test is about which is reported
// first. With both the exit and a corner missing, the exit is reported, so stations are examined
// before the circuit is followed.
TEST_F(RideOpenTest, OpeningChecksInOrderWithTheirReasons) {
    struct Case {
        const char* what;
        int type;
        std::function<void(int, RideRecord&)> build;
        TextId reason;   // TextIdNone: it opens
    };
    // The line cases register a station at the western end alone; the far platform is judged from
    // the track. Line(2, 1) ends on a platform of one tile and is too short, while Line(2, 0) ends
    // on plain track and has no platform there.
    const Case cases[] = {
        {"a whole circuit opens", 15,
         [](int index, RideRecord& ride) {
             Lay(index, Circuit);
             AddStation(ride, 0, 11, 10);
         },
         TextIdNone},
        {"no station", 15, [](int index, RideRecord&) { Lay(index, Circuit); },
         TextRequiresStationPlatform},
        {"no station on a flat ride", 25, [](int, RideRecord&) {}, TextNotYetConstructed},
        {"a station tile without its track", 15,
         [](int, RideRecord& ride) { AddStation(ride, 0, 11, 10); }, TextRequiresStationPlatform},
        {"no entrance", 15,
         [](int index, RideRecord& ride) {
             Lay(index, Circuit);
             AddStation(ride, 0, 11, 10);
             ride.stationEntrances[0] = RideTileNone;
         },
         TextEntranceNotYetBuilt},
        {"no exit, and not a circuit either: the exit comes first", 15,
         [](int index, RideRecord& ride) {
             Lay(index, Circuit);
             Remove(13, 11);
             AddStation(ride, 0, 11, 10);
             ride.stationExits[0] = RideTileNone;
         },
         TextExitNotYetBuilt},
        {"launch mode with two stations", 15,
         [](int index, RideRecord& ride) {
             Lay(index, Circuit);
             AddStation(ride, 0, 11, 10);
             AddStation(ride, 1, 12, 10);
             ride.operatingMode = OperatingModePoweredLaunch;
         },
         TextMoreThanOneStationInMode},
        {"go karts with two stations", 22,
         [](int index, RideRecord& ride) {
             Lay(index, Circuit);
             AddStation(ride, 0, 11, 10);
             AddStation(ride, 1, 12, 10);
         },
         TextMoreThanOneStationInMode},
        {"not a circuit", 15,
         [](int index, RideRecord& ride) {
             Lay(index, Circuit);
             Remove(13, 11);
             AddStation(ride, 0, 11, 10);
         },
         TextTrackNotCompleteCircuit},
        {"a circuit in station to station mode", 5,
         [](int index, RideRecord& ride) {
             Lay(index, Circuit);
             AddStation(ride, 0, 11, 10);
             ride.operatingMode = OperatingModeStationToStation;
         },
         TextRideMustStartAndEndWithStations},
        {"a one-tile platform in station to station mode", 5,
         [](int index, RideRecord& ride) {
             Lay(index, Line(2, 1));
             AddStation(ride, 0, 10, 20);
             ride.operatingMode = OperatingModeStationToStation;
         },
         TextStationNotLongEnough},
        {"a line that ends without a station", 5,
         [](int index, RideRecord& ride) {
             Lay(index, Line(2, 0));
             AddStation(ride, 0, 10, 20);
             ride.operatingMode = OperatingModeStationToStation;
         },
         TextRideMustStartAndEndWithStations},
        {"a line with a station at each end", 5,
         [](int index, RideRecord& ride) {
             Lay(index, Line(2, 2));
             AddStation(ride, 0, 10, 20);
             ride.operatingMode = OperatingModeStationToStation;
         },
         TextIdNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is set up again for each case, since the cases count on an empty map and
        // ride table. Track left from an earlier case would give the trackless station its
        // platform.
        SetUp();
        const int index = Create(c.type);
        RideRecord& ride = RideRecords[index];
        c.build(index, ride);
        const Money cost = Issue(GameCommandSetRideStatus, {index, RideStatusOpen});
        if (c.reason == TextIdNone) {
            EXPECT_EQ(cost, 0);
            EXPECT_EQ(ride.status, RideStatusOpen);
            EXPECT_NE(ride.rideFlags & RideFlagEverOpened, 0);
        } else {
            EXPECT_EQ(cost, GameCommandFailure);
            EXPECT_EQ(CommandErrorReason, c.reason);
            EXPECT_EQ(ride.status, RideStatusClosed);
        }
    }
}

TEST_F(RideOpenTest, StationToStationRecordsBothEnds) {
    const int index = Create(5);
    RideRecord& ride = RideRecords[index];
    Lay(index, Line(2, 2), 20);
    // The station is registered on the second platform tile on purpose. The recorded first end
    // must still be tile 10, which shows that the track is followed back to its start.
    AddStation(ride, 0, 11, 20, 20);
    ride.operatingMode = OperatingModeStationToStation;
    // Testing goes through the same checks as opening and also records the ends. With two platform
    // tiles at each end the line runs from x = 10 to x = 16.
    ASSERT_EQ(Issue(GameCommandSetRideStatus, {index, RideStatusTesting}), 0);
    EXPECT_EQ(ride.status, RideStatusTesting);
    EXPECT_EQ(ride.rideFlags & RideFlagEverOpened, 0) << "a test is not an opening";
    EXPECT_EQ(ride.chairliftEndTiles[0], MakeRideTile(10, 20));
    EXPECT_EQ(ride.chairliftEndTiles[1], MakeRideTile(16, 20));
    EXPECT_EQ(ride.chairliftEndHeights[1], 20);
    EXPECT_EQ(Issue(GameCommandSetRideStatus, {index, RideStatusTesting}), 0) << "the status it has: nothing";
}

// The same track is tried with different modes and vehicle types, so the change of refusal reason
// can be put down to the one thing altered between the attempts.
TEST_F(RideOpenTest, TheTestCircuitOpensAndAnUnsuitablePieceStopsTrainsThatNeedSuitableTrack) {
    const int index = Create(15);
    RideRecord& ride = RideRecords[index];
    const MapElement* station = LayTestCircuit(index);
    ASSERT_NE(station, nullptr);
    const int stationHeight = station->baseHeight;
    AddStation(ride, 0, 20, 20, stationHeight);
    EXPECT_EQ(Issue(GameCommandSetRideStatus, {index, RideStatusTesting}), 0) << "the whole circuit, every piece";
    // The ride has to be closed before its track is altered, so that the next request for testing
    // is a real change of status and runs the checks again.
    ASSERT_EQ(Issue(GameCommandSetRideStatus, {index, RideStatusClosed}), 0);

    // The three straights of the far side become one piece that rolls over (three tiles long).
    for (int tileY = 16; tileY <= 18; ++tileY) Remove(22, tileY);
    constexpr int RollOver = 52;
    ASSERT_NE(GetTrackPieceFlags(RollOver) & TrackPieceFlagNotSuitable, 0);
    // The height is converted from base height units to z, 4 to a unit. Direction 1 runs towards
    // +y, so the piece starting at tile y = 16 fills the three tiles just cleared, up to 18.
    ASSERT_NE(PlaceTrackPiece(22, 16, stationHeight * 4, RollOver, 1, index), nullptr);
    EXPECT_EQ(Issue(GameCommandSetRideStatus, {index, RideStatusTesting}), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextTrackNotCompleteCircuit);

    // Without the circuit requirement the checks get as far as the vehicle type. Mode and type are
    // written straight into the record, which avoids the limits that the commands place on them.
    ride.operatingMode = OperatingModePoweredLaunch;   // a launch needs no circuit
    ride.vehicleType = 14;
    ASSERT_NE(VehicleTypeLimits[14].flags & VehicleTypeLimitNeedsSuitableTrack, 0);
    EXPECT_EQ(Issue(GameCommandSetRideStatus, {index, RideStatusTesting}), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextTrackUnsuitableForTrain);
    // Nothing but the vehicle type changes here, so its success shows that the refusal above came
    // from the train and not from the track alone.
    ride.vehicleType = 1;
    EXPECT_EQ(Issue(GameCommandSetRideStatus, {index, RideStatusTesting}), 0);
}
