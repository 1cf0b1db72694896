// What the ride commands read of a ride's track: its station elements and the four checks an
// opening makes, each one bounded walk along the track (rides/track_navigation.h).
#pragma once

#include "core/records/ride.h"
#include "rides/track_navigation.h"

// The maze command's mode that plants hedges back.
inline constexpr int MazeModeFillIn = 2;

// The element's block is a station tile (false for an element that is no sound track element).
bool IsStationTrackElement(const MapElement& element);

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
