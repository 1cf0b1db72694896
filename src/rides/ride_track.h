// What the ride commands read of a ride's track: its elements' bytes, its station elements and
// the four checks an opening makes, each a bounded walk along the track.
#pragma once

#include <cstdint>

#include "core/records/ride.h"
#include "world/map_element.h"

inline int GetTrackPiece(const MapElement& element) { return element.data[0]; }
inline int GetTrackSequence(const MapElement& element) { return element.data[1] & 0x0F; }
inline int GetTrackRideIndex(const MapElement& element) { return element.data[3]; }

// The maze command's mode that plants hedges back.
inline constexpr int MazeModeFillIn = 2;

// A track element and the world position of its tile's corner. The element stays valid until
// the map store changes.
struct TrackCursor {
    int x = 0;
    int y = 0;
    MapElement* element = nullptr;
};

// The ride's station element of `station`: its element at the station's start tile and height
// whose block is a station tile. False when there is none.
bool FindRideStationElement(int rideIndex, int station, TrackCursor& out);
// The same for the first station that has a start tile.
bool FindFirstRideStationElement(int rideIndex, TrackCursor& out);

// Each walks the track from `start` (a station element). False when the check fails, with
// `problem` the element where it did.
// Forwards back to `start`, each piece's end shape meeting the next one's start.
bool CheckTrackCircuit(const TrackCursor& start, TrackCursor& problem);
// Forwards to `start` or the end, over no piece unsuitable for trains that need suitable track.
bool CheckTrackSuitableForTrain(const TrackCursor& start, TrackCursor& problem);
// Every run of station pieces from the first piece to the last is at least two pieces long.
bool CheckStationPlatformLengths(const TrackCursor& start, TrackCursor& problem);
// The first and the last piece are station pieces: their tiles and heights become the ride's
// two chairlift ends.
bool CheckRideEndsAtStations(int rideIndex, const TrackCursor& start, TrackCursor& problem);

// Boat hire: the tile of the first piece behind the station piece, and the direction boats
// leave the dock in.
void RecordBoatHireReturn(RideRecord& ride, const TrackCursor& station);
