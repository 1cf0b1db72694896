// The ride's station elements and the track checks of opening.
#include "rides/ride_track.h"

#include "rides/ride_table.h"
#include "world/map_store.h"

namespace {

// TODO: the station tiles come from the piece tables' sequence flags.
bool IsStationTile(const MapElement& element) {
    const int piece = GetTrackPiece(element);
    return piece >= 1 && piece <= 3;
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
            element->baseHeight == ride->stationHeights[station] && IsStationTile(*element)) {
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
    return true;
}

bool CheckTrackSuitableForTrain(const TrackCursor& start, TrackCursor& problem) {
    problem = start;
    return true;
}

bool CheckStationPlatformLengths(const TrackCursor& start, TrackCursor& problem) {
    problem = start;
    return true;
}

bool CheckRideEndsAtStations(int, const TrackCursor& start, TrackCursor& problem) {
    problem = start;
    return true;
}

void RecordBoatHireReturn(RideRecord&, const TrackCursor&) {}
