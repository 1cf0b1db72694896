// The few things the ride checks need of the track walk: one step to the next or the previous
// piece, and what a piece is at its ends. Nothing here changes the map.
#pragma once

#include <cstdint>

#include "rides/ride_track.h"

// Steps never exceed this many: every piece of a track is met at most once before a walk ends.
inline constexpr int MaxTrackWalkSteps = MapElementSlots;

// Moves `cursor` to the first element of the next piece; false at the end of the track.
bool StepTrackForward(TrackCursor& cursor);
// Moves `cursor` to the previous piece's element that joins this piece; false at its start.
bool StepTrackBackward(TrackCursor& cursor);

// A piece's slope and bank codes at one of its ends.
struct TrackEndShape {
    std::uint8_t slope = 0;
    std::uint8_t bank = 0;
};
TrackEndShape GetTrackStartShape(int piece);
TrackEndShape GetTrackEndShape(int piece);
// The piece may not carry trains that need suitable track.
bool IsTrackPieceUnsuitableForTrains(int piece);
// The element's block is a station tile.
bool IsStationTrackElement(const MapElement& element);
// The piece's end direction (0..3, bit 2 a diagonal) relative to its element's direction.
int GetTrackEndDirection(int piece);
