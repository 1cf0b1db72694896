// Laying track straight onto the map from the piece rows, and the small test circuit the ride
// tests share: a steel coaster of 16 pieces on flat owned land.
#pragma once

#include "core/records/map_element.h"

struct TestCircuitPiece {
    int tileX = 0;
    int tileY = 0;
    int piece = 0;
    int direction = 0;
    int zAboveLand = 0;       // world z above the land
    bool chainLift = false;
};
inline constexpr int TestCircuitPieceCount = 16;
extern const TestCircuitPiece TestCircuitPieces[TestCircuitPieceCount];

// Puts every block of `piece` in `direction` with its first tile at (tileX, tileY) and height
// `worldZ` (a multiple of 4) into the store, no clearance asked. Returns the first block's element.
MapElement* PlaceTrackPiece(int tileX, int tileY, int worldZ, int piece, int direction, int ride,
                            bool chainLift = false);

// A new flat map (land at world z 16, every tile owned) holding the test circuit of `ride`.
// Returns the first station tile's element, at (20, 20).
MapElement* LayTestCircuit(int ride);
