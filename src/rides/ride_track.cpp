// The ride's station elements and the track checks of opening, each a bounded walk.
#include "rides/ride_track.h"

#include "rides/pending_rides.h"
#include "rides/ride_table.h"
#include "rides/ride_track_walk.h"
#include "rides/ride_types.h"
#include "world/map_store.h"

namespace {

constexpr std::uint8_t TrackElementInvertedBit = 0x04;   // byte 6
constexpr std::uint8_t BankUpsideDown = 15;

bool Refuse(TrackCursor& problem, const TrackCursor& at) {
    problem = at;
    return false;
}

bool IsInverted(const MapElement& element) { return (element.data[2] & TrackElementInvertedBit) != 0; }

// An upside-down piece of a ride with an inverted twin has its banks turned over.
TrackEndShape Turned(TrackEndShape shape, bool turn) {
    if (turn && (shape.bank == 0 || shape.bank == BankUpsideDown)) {
        shape.bank = static_cast<std::uint8_t>(shape.bank == 0 ? BankUpsideDown : 0);
    }
    return shape;
}

bool ShapesMeet(const MapElement& from, const MapElement& to, bool hasTwin) {
    const TrackEndShape end = Turned(GetTrackEndShape(GetTrackPiece(from)), hasTwin && IsInverted(from));
    const TrackEndShape start = Turned(GetTrackStartShape(GetTrackPiece(to)), hasTwin && IsInverted(to));
    return end.slope == start.slope && end.bank == start.bank;
}

bool RideHasTwin(const MapElement& element) {
    const RideRecord* ride = GetRide(GetTrackRideIndex(element));
    return ride && (GetRideTypeRow(ride->rideType).extraFlags & RideTypeExtraFlagHasInvertedTwin);
}

// Walks backwards to the track's first piece; on a circuit (back at `start`) stops there.
TrackCursor FindFirstPiece(const TrackCursor& start) {
    TrackCursor cursor = start;
    for (int step = 0; step < MaxTrackWalkSteps; ++step) {
        TrackCursor previous = cursor;
        if (!StepTrackBackward(previous) || previous.element == start.element) break;
        cursor = previous;
    }
    return cursor;
}

TrackCursor FindLastPiece(const TrackCursor& first) {
    TrackCursor cursor = first;
    for (int step = 0; step < MaxTrackWalkSteps; ++step) {
        TrackCursor next = cursor;
        if (!StepTrackForward(next) || next.element == first.element) break;
        cursor = next;
    }
    return cursor;
}

}  // namespace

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
        if (GetElementType(*element) == MapElementTypeTrack && GetTrackRideIndex(*element) == rideIndex &&
            element->baseHeight == ride->stationHeights[station] && IsStationTrackElement(*element)) {
            out = TrackCursor{.x = x, .y = y, .element = element};
            return true;
        }
        if (IsLastElement(*element)) return false;
    }
}

bool FindFirstRideStationElement(int rideIndex, TrackCursor& out) {
    const RideRecord* ride = GetRide(rideIndex);
    if (!ride) return false;
    for (int station = 0; station < RideStationCount; ++station) {
        if (ride->stationStarts[station] != RideTileNone) return FindRideStationElement(rideIndex, station, out);
    }
    return false;
}

bool CheckTrackCircuit(const TrackCursor& start, TrackCursor& problem) {
    problem = start;
    const RideRecord* ride = GetRide(GetTrackRideIndex(*start.element));
    if (!ride || ride->rideType == RideTypeHedgeMaze) return false;
    CloseRideConstructionWindow(GetTrackRideIndex(*start.element));
    const bool hasTwin = RideHasTwin(*start.element);
    TrackCursor cursor = start;
    for (int step = 0; step < MaxTrackWalkSteps; ++step) {
        TrackCursor next = cursor;
        if (!StepTrackForward(next) || !ShapesMeet(*cursor.element, *next.element, hasTwin)) {
            problem = cursor;
            return false;
        }
        if (next.element == start.element) return true;
        cursor = next;
    }
    problem = cursor;
    return false;
}

bool CheckTrackSuitableForTrain(const TrackCursor& start, TrackCursor& problem) {
    TrackCursor cursor = start;
    for (int step = 0; step < MaxTrackWalkSteps; ++step) {
        if (IsTrackPieceUnsuitableForTrains(GetTrackPiece(*cursor.element))) {
            problem = cursor;
            return false;
        }
        if (!StepTrackForward(cursor) || cursor.element == start.element) return true;
    }
    return true;
}

bool CheckStationPlatformLengths(const TrackCursor& start, TrackCursor& problem) {
    const TrackCursor first = FindFirstPiece(start);
    TrackCursor cursor = first;
    TrackCursor runStart = first;
    int run = 0;
    for (int step = 0; step < MaxTrackWalkSteps; ++step) {
        if (IsStationTrackElement(*cursor.element)) {
            if (run++ == 0) runStart = cursor;
        } else if (run > 0) {
            if (run < 2) return Refuse(problem, runStart);
            run = 0;
        }
        if (!StepTrackForward(cursor) || cursor.element == first.element) break;
    }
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
    ride->chairliftEndTiles[0] = MakeRideTile(first.x / TileSize, first.y / TileSize);
    ride->chairliftEndHeights[0] = first.element->baseHeight;
    ride->chairliftEndTiles[1] = MakeRideTile(last.x / TileSize, last.y / TileSize);
    ride->chairliftEndHeights[1] = last.element->baseHeight;
    return true;
}

void RecordBoatHireReturn(RideRecord& ride, const TrackCursor& station) {
    const TrackCursor first = FindFirstPiece(station);
    ride.boatHireReturnTile = MakeRideTile(first.x / TileSize, first.y / TileSize);
    ride.boatHireReturnDirection = static_cast<std::uint8_t>(
        (GetTrackEndDirection(GetTrackPiece(*first.element)) + GetElementDirection(*first.element)) & 3);
}
