// Stepping from a track piece to the next or previous one, finding a piece's first tile, and
// the one walk over a whole track that every walker (checks, ratings, measurements, saving) uses.
// Reads the map only, apart from the options of FindTrackPieceOrigin.
#pragma once

#include <cstdint>

#include "core/records/map_element.h"

// A track element with the world corner of its tile and its height (world z = base x 4).
struct TrackCursor {
    int x = 0;
    int y = 0;
    int z = 0;
    int direction = 0;                 // the direction the track runs at the joint (bit 2: diagonal)
    MapElement* element = nullptr;
};

// The next piece's first element after `element` (on the tile with corner x, y): its tile, height
// and the direction in which the track continues. False at the end of the track (or for an element
// that is not a well-formed track element).
bool GetNextTrackElement(int x, int y, const MapElement& element, TrackCursor* next);

// The previous piece's last element before `element`: its tile and height, and the joint's
// direction (reversed, the previous piece's own end direction is that xor 2 turned back).
// `origin` (may be null) gets the previous piece's first tile and the height of its first element.
bool GetPreviousTrackElement(int x, int y, const MapElement& element, TrackCursor* previous,
                             TrackCursor* origin = nullptr);

// The element of `ride` that starts a piece at the end point (x, y) already stepped onto, height z
// (world) and direction; null when none.
MapElement* GetTrackElementAtEnd(int x, int y, int z, int direction, int ride);
// The element of `ride` that ends a piece at the start point (x, y) already stepped onto; null when none.
MapElement* GetTrackElementAtStart(int x, int y, int z, int direction, int ride);

// Options of FindTrackPieceOrigin.
inline constexpr std::uint8_t TrackOriginClearHighlight = 0x01;
inline constexpr std::uint8_t TrackOriginSetHighlight = 0x02;
inline constexpr std::uint8_t TrackOriginSetColourScheme = 0x04;

// The first tile and element of the piece whose block lies on the tile of (x, y) at height z (world)
// with this piece and direction, visiting every block: applies the options to each element and
// redraws each tile. False (nothing changed) when a block's element is missing.
bool FindTrackPieceOrigin(int x, int y, int z, int piece, int direction, std::uint8_t options, int colourScheme,
                          TrackCursor* origin);

// Any track element of `ride` (scanning the map in tile order); false when it has none.
bool FindRideTrackElement(int ride, TrackCursor* found);

// The walk over a whole track, one piece (its first element) a step.
enum TrackWalkState : std::uint8_t {
    TrackWalkStateWalking,
    TrackWalkStateCircuit,       // back at the first piece
    TrackWalkStateEnd,           // the next piece is missing
    TrackWalkStateTooLong,       // more steps than the store has elements: a damaged track
    TrackWalkStateCount,
};
struct TrackWalker {
    TrackCursor start;           // the first piece's first element
    TrackCursor current;
    int steps = 0;
    bool backwards = false;
    TrackWalkState state = TrackWalkStateWalking;
};
// Starts at the piece of `from` (any of its blocks), forwards or backwards.
void BeginTrackWalk(TrackWalker* walker, const TrackCursor& from, bool backwards = false);
// Moves to the next piece: true with walker->current on it; false when the walk is over, and
// walker->state says why. A circuit stops on coming back to the start (that piece is not repeated).
bool StepTrackWalk(TrackWalker* walker);
// The first piece of an open track going back from `from`; `from`'s own piece for a circuit (or a
// damaged track). `start` gets it; false only when `from` is not a track element.
bool FindTrackStart(const TrackCursor& from, TrackCursor* start);
