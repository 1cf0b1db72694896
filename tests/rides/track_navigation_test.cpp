// Stepping along laid track: the test circuit both ways, the awkward joints, damaged stores that
// must not hang a walk, the origin search and the hooks the rides folder fills.
#include <gtest/gtest.h>

#include "core/command_error.h"
#include "core/park_state.h"
#include "rides/rides_install.h"
#include "rides/track_element.h"
#include "rides/track_navigation.h"
#include "rides/track_piece.h"
#include "support/test_circuit.h"
#include "world/clearance.h"
#include "world/invalidation.h"
#include "world/map_selection.h"
#include "world/map_store.h"

namespace {

constexpr int Ride = 5;

TrackCursor CursorAt(int tileX, int tileY, int worldZ, int piece, int sequence = 0) {
    for (MapElement* e = GetTileElements(tileX * 32, tileY * 32);; ++e) {
        if (IsTrackElement(*e) && GetTrackPiece(*e) == piece && GetTrackSequence(*e) == sequence &&
            e->baseHeight * 4 == worldZ) {
            return {.x = tileX * 32, .y = tileY * 32, .z = worldZ, .direction = GetTrackDirection(*e), .element = e};
        }
        if (IsLastElement(*e)) return {};
    }
}

class TrackNavigation : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        ResetMapSelection();
        InstallRides();
    }
    void TearDown() override {
        ResetClearanceHooks();
        ResetWorldInvalidation();
    }
};

TEST_F(TrackNavigation, TheTestCircuitComesBackInSixteenStepsEachWay) {
    MapElement* station = LayTestCircuit(Ride);
    ASSERT_NE(station, nullptr);
    const TrackCursor start{.x = 20 * 32, .y = 20 * 32, .z = station->baseHeight * 4, .direction = 0, .element = station};
    for (bool backwards : {false, true}) {
        SCOPED_TRACE(backwards);
        TrackWalker walker;
        BeginTrackWalk(&walker, start, backwards);
        int steps = 0;
        while (StepTrackWalk(&walker)) {
            ++steps;
            // Each piece visited is the circuit's piece at that place.
            const int index = backwards ? TestCircuitPieceCount - steps : steps;
            const TestCircuitPiece& expected = TestCircuitPieces[index];
            EXPECT_EQ(walker.current.x, expected.tileX * 32);
            EXPECT_EQ(walker.current.y, expected.tileY * 32);
            EXPECT_EQ(GetTrackPiece(*walker.current.element), expected.piece);
            EXPECT_EQ(GetTrackSequence(*walker.current.element), 0);
        }
        EXPECT_EQ(walker.state, TrackWalkStateCircuit);
        EXPECT_EQ(walker.steps, TestCircuitPieceCount);
    }
    TrackCursor first;
    ASSERT_TRUE(FindTrackStart(start, &first));
    EXPECT_EQ(first.element, station);
    // A walk begun on a later block of a piece starts from the piece's first tile.
    TrackWalker walker;
    BeginTrackWalk(&walker, CursorAt(16, 19, 16, 42, 3));
    EXPECT_EQ(walker.start.x, 17 * 32);
    EXPECT_EQ(walker.start.y, 20 * 32);
}

TEST_F(TrackNavigation, AnOpenTrackEndsAndItsStartIsFound) {
    MapElement* station = LayTestCircuit(Ride);
    // Take out the first element of the piece after the turn at (17, 20): the track breaks there.
    TrackCursor lost = CursorAt(16, 18, 16, 6);
    ASSERT_NE(lost.element, nullptr);
    RemoveMapElement(lost.element);
    station = CursorAt(20, 20, 16, TrackPieceBeginStation).element;
    const TrackCursor start{.x = 20 * 32, .y = 20 * 32, .z = 16, .direction = 0, .element = station};
    TrackWalker walker;
    BeginTrackWalk(&walker, start);
    while (StepTrackWalk(&walker)) {}
    EXPECT_EQ(walker.state, TrackWalkStateEnd);
    EXPECT_EQ(walker.steps, 3);
    // Back from the station, the open track begins right after the gap.
    TrackCursor first;
    ASSERT_TRUE(FindTrackStart(start, &first));
    EXPECT_EQ(first.x, 16 * 32);
    EXPECT_EQ(first.y, 17 * 32);
    EXPECT_EQ(GetTrackPiece(*first.element), 4);
}

TEST_F(TrackNavigation, TheNextPieceIsTheOneAtTheRightHeightFacingTheRightWay) {
    InitMapElements();
    PlaceTrackPiece(30, 30, 64, TrackPieceFlat, 0, Ride);
    // On the next tile: one too high, one at the height facing the other way, then the right one.
    PlaceTrackPiece(29, 30, 96, TrackPieceFlat, 0, Ride);
    PlaceTrackPiece(29, 30, 64, TrackPieceFlat, 1, Ride);
    PlaceTrackPiece(29, 30, 64, TrackPieceFlat, 0, Ride + 1);   // another ride
    PlaceTrackPiece(29, 30, 64, TrackPieceFlat, 0, Ride);
    TrackCursor next;
    const TrackCursor from = CursorAt(30, 30, 64, TrackPieceFlat);
    ASSERT_TRUE(GetNextTrackElement(from.x, from.y, *from.element, &next));
    EXPECT_EQ(next.z, 64);
    EXPECT_EQ(GetTrackDirection(*next.element), 0);
    EXPECT_EQ(GetTrackRideIndex(*next.element), Ride);
    EXPECT_EQ(next.x, 29 * 32);
    // A half-height step: the gentle slope's end meets the next piece 16 higher.
    InitMapElements();
    PlaceTrackPiece(30, 30, 64, 4, 0, Ride);
    PlaceTrackPiece(29, 30, 64, 4, 0, Ride);
    PlaceTrackPiece(29, 30, 80, 4, 0, Ride);
    const TrackCursor slope = CursorAt(30, 30, 64, 4);
    ASSERT_TRUE(GetNextTrackElement(slope.x, slope.y, *slope.element, &next));
    EXPECT_EQ(next.z, 80);
}

TEST_F(TrackNavigation, VerticalAndDiagonalEndsStayOnTheirTile) {
    InitMapElements();
    PlaceTrackPiece(40, 40, 64, 125, 1, Ride);            // vertical, 80 up
    PlaceTrackPiece(40, 40, 144, 67, 1, Ride);            // and on up the same tile
    TrackCursor next;
    const TrackCursor up = CursorAt(40, 40, 64, 125);
    ASSERT_TRUE(GetNextTrackElement(up.x, up.y, *up.element, &next));
    EXPECT_EQ(next.x, 40 * 32);
    EXPECT_EQ(next.y, 40 * 32);
    EXPECT_EQ(next.z, 144);
    TrackCursor previous;
    ASSERT_TRUE(GetPreviousTrackElement(next.x, next.y, *next.element, &previous));
    EXPECT_EQ(GetTrackPiece(*previous.element), 125);
    EXPECT_EQ(GetTrackSequence(*previous.element), 1);   // the quarterless block on the tile behind

    InitMapElements();
    PlaceTrackPiece(40, 40, 64, 133, 0, Ride);            // onto the diagonal 7 ...
    // ... whose next piece begins on the end offset's own tile, (-2, -1) from the first.
    PlaceTrackPiece(38, 39, 64, 141, 3, Ride);
    const TrackCursor turn = CursorAt(40, 40, 64, 133);
    ASSERT_TRUE(GetNextTrackElement(turn.x, turn.y, *turn.element, &next));
    EXPECT_EQ(next.x, 38 * 32);
    EXPECT_EQ(next.y, 39 * 32);
    EXPECT_EQ(next.direction, 7);
}

TEST_F(TrackNavigation, LoopsThatSkipTheStartEndEveryWalk) {
    InitMapElements();
    // A ring of four quarter turns, and a straight leading into it: the ring's first piece has two
    // pieces ending at its start, and a walk from the straight never comes back to it.
    const int x0 = 60;
    const int y0 = 60;
    PlaceTrackPiece(x0, y0, 64, 42, 0, Ride);
    PlaceTrackPiece(x0 - 1, y0 - 2, 64, 42, 3, Ride);
    PlaceTrackPiece(x0 + 1, y0 - 3, 64, 42, 2, Ride);
    PlaceTrackPiece(x0 + 2, y0 - 1, 64, 42, 1, Ride);
    PlaceTrackPiece(x0 + 1, y0, 64, TrackPieceFlat, 0, Ride);
    const TrackCursor lead = CursorAt(x0 + 1, y0, 64, TrackPieceFlat);
    ASSERT_NE(lead.element, nullptr);
    TrackWalker walker;
    BeginTrackWalk(&walker, lead);
    while (StepTrackWalk(&walker)) {}
    EXPECT_EQ(walker.state, TrackWalkStateTooLong);
    EXPECT_EQ(walker.steps, MapElementSlots);
    TrackCursor first;
    ASSERT_TRUE(FindTrackStart(lead, &first));
    EXPECT_EQ(first.element, lead.element);
    // From inside the ring, both ways end.
    const TrackCursor ring = CursorAt(x0, y0, 64, 42);
    for (bool backwards : {false, true}) {
        BeginTrackWalk(&walker, ring, backwards);
        while (StepTrackWalk(&walker)) {}
        EXPECT_NE(walker.state, TrackWalkStateWalking);
    }
    ASSERT_TRUE(FindTrackStart(ring, &first));
}

TEST_F(TrackNavigation, DamagedElementsEndTheStep) {
    InitMapElements();
    PlaceTrackPiece(30, 30, 64, TrackPieceFlat, 0, Ride);
    PlaceTrackPiece(29, 30, 64, TrackPieceFlat, 0, Ride);
    TrackCursor from = CursorAt(30, 30, 64, TrackPieceFlat);
    TrackCursor next;
    for (int piece : {TrackPieceCount, 255}) {
        SetTrackPiece(*from.element, piece);
        EXPECT_FALSE(GetNextTrackElement(from.x, from.y, *from.element, &next));
        EXPECT_FALSE(GetPreviousTrackElement(from.x, from.y, *from.element, &next));
    }
    SetTrackPiece(*from.element, TrackPieceFlat);
    SetTrackSequence(*from.element, 3);   // past the piece's one block
    EXPECT_FALSE(GetNextTrackElement(from.x, from.y, *from.element, &next));
    TrackWalker walker;
    BeginTrackWalk(&walker, from);
    EXPECT_FALSE(StepTrackWalk(&walker));
    // The edge of the map.
    InitMapElements();
    PlaceTrackPiece(0, 5, 64, TrackPieceFlat, 0, Ride);
    from = CursorAt(0, 5, 64, TrackPieceFlat);
    EXPECT_FALSE(GetNextTrackElement(from.x, from.y, *from.element, &next));
}

int RedrawnTiles = 0;

TEST_F(TrackNavigation, TheOriginIsFoundFromAnyBlockAndTheOptionsReachEveryBlock) {
    LayTestCircuit(Ride);
    RedrawnTiles = 0;
    WorldInvalidation.tile = [](int, int) { ++RedrawnTiles; };
    // Block 2 of the turn at (17, 20) lies on (16, 20).
    TrackCursor origin;
    ASSERT_TRUE(FindTrackPieceOrigin(16 * 32 + 5, 20 * 32 + 7, 16, 42, 0,
                                     TrackOriginSetHighlight | TrackOriginSetColourScheme, 2, &origin));
    EXPECT_EQ(origin.x, 17 * 32);
    EXPECT_EQ(origin.y, 20 * 32);
    EXPECT_EQ(GetTrackSequence(*origin.element), 0);
    EXPECT_EQ(RedrawnTiles, 4);
    for (int b = 0; b < 4; ++b) {
        const TrackBlock& block = GetTrackPieceRow(42).blocks[b];
        const TrackCursor c = CursorAt(17 + block.x / 32, 20 + block.y / 32, 16, 42, b);
        ASSERT_NE(c.element, nullptr);
        EXPECT_TRUE(IsTrackHighlighted(*c.element));
        EXPECT_EQ(GetTrackColourScheme(*c.element), 2);
    }
    ASSERT_TRUE(FindTrackPieceOrigin(17 * 32, 20 * 32, 16, 42, 0, TrackOriginClearHighlight, 0, &origin));
    EXPECT_FALSE(IsTrackHighlighted(*origin.element));
    // A block lost: nothing found, nothing changed.
    RemoveMapElement(CursorAt(16, 19, 16, 42, 3).element);
    RedrawnTiles = 0;
    EXPECT_FALSE(FindTrackPieceOrigin(17 * 32, 20 * 32, 16, 42, 0, TrackOriginSetHighlight, 0, &origin));
    EXPECT_FALSE(IsTrackHighlighted(*CursorAt(17, 20, 16, 42).element));
    EXPECT_EQ(RedrawnTiles, 0);
    ResetMapSelection();

    TrackCursor any;
    ASSERT_TRUE(FindRideTrackElement(Ride, &any));
    EXPECT_EQ(GetTrackRideIndex(*any.element), Ride);
    EXPECT_FALSE(FindRideTrackElement(Ride + 1, &any));
}

TEST_F(TrackNavigation, WallsStandOnlyBesideLevelStraightsAndPathsMeetStallFronts) {
    InitMapElements();
    PlaceTrackPiece(30, 30, 64, TrackPieceFlat, 1, Ride);          // runs along y
    PlaceTrackPiece(31, 30, 64, TrackPieceMiddleStation, 1, Ride);
    const int h = 64 / 4;
    // Edges 0 and 2 run beside a piece laid in direction 1; edges 1 and 3 cross it.
    EXPECT_TRUE(CheckClearanceNoSurface(30 * 32, 30 * 32, h, h + 4, 0));
    EXPECT_TRUE(CheckClearanceNoSurface(30 * 32, 30 * 32, h, h + 4, 2));
    EXPECT_FALSE(CheckClearanceNoSurface(30 * 32, 30 * 32, h, h + 4, 1));
    EXPECT_FALSE(CheckClearanceNoSurface(31 * 32, 30 * 32, h, h + 4, 0));

    MapElement stall{};
    stall.typeAndDirection = MapElementTypeTrack << 2;
    SetTrackPiece(stall, 118);
    EXPECT_EQ(GetTrackPathSides(stall), 0x01);
    SetTrackPiece(stall, TrackPieceMiddleStation);   // entrances on its long sides, but no path
    EXPECT_EQ(GetTrackPathSides(stall), 0);
    SetTrackPiece(stall, 240);
    EXPECT_EQ(GetTrackPathSides(stall), 0);
    EXPECT_FALSE(TrackTakesWallOnSide(stall, 1));
}

}  // namespace
