// The ride's station elements and the track checks of opening, each a bounded walk.
#include "rides/ride_track.h"

#include "rides/pending_rides.h"
#include "rides/ride_table.h"
#include "rides/ride_types.h"
#include "rides/track_element.h"
#include "rides/track_piece.h"
#include "world/map_store.h"

namespace {

// Finds a ride's station elements on the map and walks its track to decide whether the ride may
// open. The checks share one pattern: a TrackWalker starts at a cursor, StepTrackWalk moves it
// piece by piece, and a failure copies the offending cursor into `problem` and returns false. The
// circuit and suitability checks begin at the given station, while the platform and end checks
// first go back to the track's first piece. Most of this only reads the map, but
// CheckRideEndsAtStations and RecordBoatHireReturn store their findings in the ride.
struct EndShape {
    std::uint8_t slope = 0;
    std::uint8_t bank = 0;
};

bool Refuse(TrackCursor& problem, const TrackCursor& at) {
    problem = at;
    return false;
}

// An upside-down piece of a ride with an inverted twin has its banks turned over.
EndShape Turned(EndShape shape, bool turn) {
    if (turn && shape.bank == TrackBankNone) {
        shape.bank = TrackBankUpsideDown;
    } else if (turn && shape.bank == TrackBankUpsideDown) {
        shape.bank = TrackBankNone;
    }
    return shape;
}

// Compares the end of `from` with the start of `to`, so the order of the arguments matters. Each
// side is turned by its own inverted bit, and only for rides with a twin.
bool ShapesMeet(const MapElement& from, const MapElement& to, bool hasTwin) {
    const TrackPieceShape& fromShape = GetTrackPieceRow(GetTrackPiece(from)).shape;
    const TrackPieceShape& toShape = GetTrackPieceRow(GetTrackPiece(to)).shape;
    const EndShape end = Turned({fromShape.endSlope, fromShape.endBank}, hasTwin && IsTrackInverted(from));
    const EndShape start = Turned({toShape.startSlope, toShape.startBank}, hasTwin && IsTrackInverted(to));
    return end.slope == start.slope && end.bank == start.bank;
}

bool RideHasTwin(const MapElement& element) {
    const RideRecord* ride = GetRide(GetTrackRideIndex(element));
    return ride && (GetRideTypeRow(ride->rideType).extraFlags & RideTypeExtraFlagHasInvertedTwin);
}

// The sequence must be below the piece's block count before it may index the piece's per-block
// flags, as IsStationTrackElement does.
bool IsSoundTrackElement(const MapElement& element) {
    return IsTrackElement(element) && IsValidTrackPiece(GetTrackPiece(element)) &&
           GetTrackSequence(element) < GetTrackPieceRow(GetTrackPiece(element)).blockCount;
}

TrackCursor FindFirstPiece(const TrackCursor& from) {
    TrackCursor first = from;
    FindTrackStart(from, &first);
    return first;
}

TrackCursor FindLastPiece(const TrackCursor& first) {
    TrackWalker walker;
    BeginTrackWalk(&walker, first);
    // Starts at the walk's own start, so a track of a single piece is its own last piece.
    TrackCursor last = walker.start;
    while (StepTrackWalk(&walker)) last = walker.current;
    return last;
}

}  // namespace

bool IsStationTrackElement(const MapElement& element) {
    if (!IsSoundTrackElement(element)) return false;
    const TrackPieceRow& row = GetTrackPieceRow(GetTrackPiece(element));
    return (row.sequenceFlags[GetTrackSequence(element)] & TrackSequenceStation) != 0;
}

bool FindRideStationElement(int rideIndex, int station, TrackCursor& out) {
    const RideRecord* ride = GetRide(rideIndex);
    if (!ride || station < 0 || station >= RideStationCount) return false;
    const std::uint16_t tile = ride->stationStarts[station];
    if (tile == RideTileNone) return false;
    const int x = RideTileX(tile) * TileSize;
    const int y = RideTileY(tile) * TileSize;
    MapElement* element = GetTileElements(x, y);
    if (!element) return false;
    for (;; ++element) {
        // One tile can hold track of several rides and heights, so ride, height and station block
        // must all match. The scan ends at the element marked as the tile's last.
        if (IsTrackElement(*element) && GetTrackRideIndex(*element) == rideIndex &&
            element->baseHeight == ride->stationHeights[station] && IsStationTrackElement(*element)) {
            out = TrackCursor{.x = x, .y = y, .z = element->baseHeight * 4, .direction = GetTrackDirection(*element),
                              .element = element};
            return true;
        }
        if (IsLastElement(*element)) return false;
    }
}

bool FindFirstRideStationElement(int rideIndex, TrackCursor& out) {
    const RideRecord* ride = GetRide(rideIndex);
    if (!ride) return false;
    for (int station = 0; station < RideStationCount; ++station) {
        // The first station with a start tile decides the result: if its element is not found,
        // later stations are not tried.
        if (ride->stationStarts[station] != RideTileNone) return FindRideStationElement(rideIndex, station, out);
    }
    return false;
}

bool CheckTrackCircuit(const TrackCursor& start, TrackCursor& problem) {
    problem = start;
    const int rideIndex = GetTrackRideIndex(*start.element);
    const RideRecord* ride = GetRide(rideIndex);
    if (!ride || ride->rideType == RideTypeHedgeMaze) return false;
    // Done before the walker is set up, so that the walk sees the map as it is after the removal.
    RemoveRideConstructionPreview(rideIndex);
    const bool hasTwin = RideHasTwin(*start.element);
    TrackWalker walker;
    BeginTrackWalk(&walker, start);
    for (;;) {
        const TrackCursor from = walker.current;
        const bool stepped = StepTrackWalk(&walker);
        // StepTrackWalk also returns false when the track closes, so the state tells a finished
        // circuit from a dead end. `from` is the last piece reached, which is where the gap is.
        if (!stepped && walker.state != TrackWalkStateCircuit) return Refuse(problem, from);
        // Runs before the success return below, so the joint that closes the circuit is compared
        // as well.
        if (!ShapesMeet(*from.element, *walker.current.element, hasTwin)) return Refuse(problem, from);
        if (!stepped) return true;
    }
}

bool CheckTrackSuitableForTrain(const TrackCursor& start, TrackCursor& problem) {
    TrackWalker walker;
    BeginTrackWalk(&walker, start);
    if (walker.state != TrackWalkStateWalking) return true;
    do {
        if (GetTrackPieceFlags(GetTrackPiece(*walker.current.element)) & TrackPieceFlagNotSuitable) {
            return Refuse(problem, walker.current);
        }
    } while (StepTrackWalk(&walker));
    return true;
}

// Counts consecutive station pieces and refuses a run of exactly one. With station, station,
// plain, station, plain, the first run reaches 2 and passes; the second stops at 1, and its only
// piece is reported.
bool CheckStationPlatformLengths(const TrackCursor& start, TrackCursor& problem) {
    TrackWalker walker;
    BeginTrackWalk(&walker, FindFirstPiece(start));
    if (walker.state != TrackWalkStateWalking) return true;
    TrackCursor runStart = walker.current;
    int run = 0;
    do {
        if (IsStationTrackElement(*walker.current.element)) {
            if (run++ == 0) runStart = walker.current;
        } else {
            if (run == 1) return Refuse(problem, runStart);
            run = 0;
        }
    } while (StepTrackWalk(&walker));
    // A run that reaches the end of the track has no plain piece after it to trigger the test in
    // the loop.
    if (run == 1) return Refuse(problem, runStart);
    return true;
}

bool CheckRideEndsAtStations(int rideIndex, const TrackCursor& start, TrackCursor& problem) {
    RideRecord* ride = GetRide(rideIndex);
    if (!ride) return false;
    const TrackCursor first = FindFirstPiece(start);
    if (!IsStationTrackElement(*first.element)) return Refuse(problem, first);
    const TrackCursor last = FindLastPiece(first);
    if (!IsStationTrackElement(*last.element)) return Refuse(problem, last);
    // Written only after both ends have passed, so a refusal leaves the ride's earlier ends in
    // place. Cursor positions are divided by TileSize because the fields hold tile numbers.
    ride->chairliftEndTiles[0] = MakeRideTile(first.x / TileSize, first.y / TileSize);
    ride->chairliftEndHeights[0] = first.element->baseHeight;
    ride->chairliftEndTiles[1] = MakeRideTile(last.x / TileSize, last.y / TileSize);
    ride->chairliftEndHeights[1] = last.element->baseHeight;
    return true;
}

void RecordBoatHireReturn(RideRecord& ride, const TrackCursor& station) {
    const TrackCursor first = FindFirstPiece(station);
    if (!IsSoundTrackElement(*first.element)) return;
    const int endDirection = GetTrackPieceCoords(GetTrackPiece(*first.element)).endDirection;
    ride.boatHireReturnTile = MakeRideTile(first.x / TileSize, first.y / TileSize);
    // The piece's end direction is relative to its element, so the two are added and wrapped to
    // 0..3: an end direction of 3 on an element facing 2 gives 5 & 3 = 1.
    ride.boatHireReturnDirection = static_cast<std::uint8_t>((endDirection + GetTrackDirection(*first.element)) & 3);
}
