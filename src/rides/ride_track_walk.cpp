// TODO: a stand-in walk over the one-tile level pieces (straight, station, small turns) until the
// track pieces' own tables and walk replace it.
#include "rides/ride_track_walk.h"

#include "world/map_store.h"

namespace {

// Steps along a track one tile at a time, for the few pieces listed in WalkPieces. Both step
// functions work out the neighbouring tile and the direction needed there, and FindJoining
// searches that tile for a piece of the same ride at the same height. A piece missing from the
// table ends the walk.
struct WalkPiece {
    int piece = 0;
    int endDirection = 0;
    bool station = false;
};
constexpr WalkPiece WalkPieces[] = {
    {.piece = 0}, {.piece = 1, .station = true}, {.piece = 2, .station = true}, {.piece = 3, .station = true},
    {.piece = 50, .endDirection = 3}, {.piece = 51, .endDirection = 1},
};
// Indexed by direction 0..3, in map units of 32 per tile; entries two apart are opposite.
constexpr int DeltaX[4] = {-32, 0, 32, 0};
constexpr int DeltaY[4] = {0, 32, 0, -32};

const WalkPiece* FindWalkPiece(int piece) {
    for (const WalkPiece& row : WalkPieces) {
        if (row.piece == piece) return &row;
    }
    return nullptr;
}

// The element of the ride on the tile at `height` that starts (or ends) facing `direction`.
bool FindJoining(TrackCursor& cursor, int x, int y, int ride, int height, int direction, bool atStart) {
    if (!IsOnMap(x, y)) return false;
    MapElement* element = GetTileElements(x, y);
    for (;; ++element) {
        const WalkPiece* piece = FindWalkPiece(GetTrackPiece(*element));
        // The null test on `piece` must come before its end direction is read below. `cursor` is
        // written only on a match, so a failed step leaves it on the last piece reached.
        if (GetElementType(*element) == MapElementTypeTrack && GetTrackRideIndex(*element) == ride && piece &&
            element->baseHeight == height) {
            const int facing = atStart ? GetElementDirection(*element)
                                       : (piece->endDirection + GetElementDirection(*element)) & 3;
            if (facing == direction) {
                cursor = TrackCursor{.x = x, .y = y, .element = element};
                return true;
            }
        }
        if (IsLastElement(*element)) return false;
    }
}

}  // namespace

bool StepTrackForward(TrackCursor& cursor) {
    const WalkPiece* piece = FindWalkPiece(GetTrackPiece(*cursor.element));
    if (!piece) return false;
    // For piece 50 on an element facing 2, (3 + 2) & 3 is 1, so the next piece is sought at y + 32
    // and must itself face 1.
    const int direction = (piece->endDirection + GetElementDirection(*cursor.element)) & 3;
    return FindJoining(cursor, cursor.x + DeltaX[direction], cursor.y + DeltaY[direction],
                       GetTrackRideIndex(*cursor.element), cursor.element->baseHeight, direction, true);
}

bool StepTrackBackward(TrackCursor& cursor) {
    if (!FindWalkPiece(GetTrackPiece(*cursor.element))) return false;
    const int direction = GetElementDirection(*cursor.element);
    // Flipping bit 1 reverses a direction (0 with 2, 1 with 3). The tile behind is searched for a
    // piece whose end, not start, faces this piece's direction.
    const int back = direction ^ 2;
    return FindJoining(cursor, cursor.x + DeltaX[back], cursor.y + DeltaY[back], GetTrackRideIndex(*cursor.element),
                       cursor.element->baseHeight, direction, false);
}

TrackEndShape GetTrackStartShape(int) { return {}; }
TrackEndShape GetTrackEndShape(int) { return {}; }
bool IsTrackPieceUnsuitableForTrains(int) { return false; }

bool IsStationTrackElement(const MapElement& element) {
    const WalkPiece* piece = FindWalkPiece(GetTrackPiece(element));
    return piece && piece->station;
}

int GetTrackEndDirection(int piece) {
    const WalkPiece* row = FindWalkPiece(piece);
    return row ? row->endDirection : 0;
}
