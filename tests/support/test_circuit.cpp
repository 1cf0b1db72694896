/*
 * Writes track elements directly into the map store, block by block from the piece rows, without
 * going through a build command. LayTestCircuit resets the map, marks the land as owned and feeds
 * the piece table to PlaceTrackPiece. Insertions can move elements, so both functions find the
 * element they return by searching its tile at the end.
 */
#include "support/test_circuit.h"

#include "rides/track_element.h"
#include "rides/track_piece.h"
#include "world/land.h"
#include "world/map_store.h"

// Heights are relative to the land. They climb from 0 through 8 and 24 to 32, with the chain lift
// on the first three of these, and come down through 24 and 8 to 0.
const TestCircuitPiece TestCircuitPieces[TestCircuitPieceCount] = {
    {20, 20, TrackPieceBeginStation, 0, 0},  {19, 20, TrackPieceMiddleStation, 0, 0},
    {18, 20, TrackPieceEndStation, 0, 0},    {17, 20, 42, 0, 0},
    {16, 18, 6, 3, 0, true},                 {16, 17, 4, 3, 8, true},
    {16, 16, 9, 3, 24, true},                {16, 15, 42, 3, 32},
    {18, 14, 12, 2, 24},                     {19, 14, 10, 2, 8},
    {20, 14, 15, 2, 0},                      {21, 14, 42, 2, 0},
    {22, 16, 0, 1, 0},                       {22, 17, 0, 1, 0},
    {22, 18, 0, 1, 0},                       {22, 19, 42, 1, 0},
};

MapElement* PlaceTrackPiece(int tileX, int tileY, int worldZ, int piece, int direction, int ride, bool chainLift) {
    const TrackPieceRow& row = GetTrackPieceRow(piece);
    MapElement* first = nullptr;
    int firstX = 0;
    int firstY = 0;
    int firstBase = 0;
    for (int i = 0; i < row.blockCount; ++i) {
        const TrackBlock& block = row.blocks[i];
        const TrackDelta offset = RotateTrackOffset(block.x, block.y, direction);
        const int x = tileX * TileSize + offset.x;
        const int y = tileY * TileSize + offset.y;
        // Base heights count in steps of 4 world units: world z 16 + 24 with a block z of 0 gives
        // base 10.
        const int base = (worldZ + block.z) / 4;
        MapElement* element =
            InsertMapElement(x, y, base, static_cast<std::uint8_t>(RotateQuarterMask(block.quarters, direction) & 0x0F));
        // Blocks inserted before the failure stay in the map.
        if (!element) return nullptr;
        element->typeAndDirection = static_cast<std::uint8_t>((MapElementTypeTrack << 2) | (direction & 3));
        // The added 15 goes in before the integer division: a clearance of 24 gives 39 / 4 = 9
        // steps above the base.
        element->clearanceHeight = static_cast<std::uint8_t>(base + (block.clearance + 15) / 4);
        SetTrackChainLift(*element, chainLift);
        SetTrackPiece(*element, piece);
        SetTrackSequence(*element, block.sequence);
        SetTrackRideIndex(*element, ride);
        if (i == 0) {
            firstX = x;
            firstY = y;
            firstBase = base;
        }
    }
    // Later insertions may have moved the first tile's run: find the element again.
    for (MapElement* element = GetTileElements(firstX, firstY); element; ++element) {
        // Other track may share the tile, so piece, sequence, height, ride and direction must all
        // agree. The search runs on to the tile's last element, so the last match wins.
        if (GetElementType(*element) == MapElementTypeTrack && GetTrackPiece(*element) == piece &&
            GetTrackSequence(*element) == 0 && element->baseHeight == firstBase &&
            GetTrackRideIndex(*element) == ride && GetTrackDirection(*element) == (direction & 3)) {
            first = element;
        }
        if (IsLastElement(*element)) break;
    }
    return first;
}

MapElement* LayTestCircuit(int ride) {
    InitMapElements();
    RebuildTileIndex();
    for (int tile = 0; tile < MapTileCount; ++tile) {
        MapElement* surface = MapTilePointers[tile];
        surface->data[3] = static_cast<std::uint8_t>(surface->data[3] | OwnershipLandOwned);
    }
    // The new map is flat, so the first tile's height serves for every piece.
    const int landZ = MapTilePointers[0]->baseHeight * 4;
    for (const TestCircuitPiece& p : TestCircuitPieces) {
        PlaceTrackPiece(p.tileX, p.tileY, landZ + p.zAboveLand, p.piece, p.direction, ride, p.chainLift);
    }
    for (MapElement* element = GetTileElements(20 * TileSize, 20 * TileSize); element; ++element) {
        if (GetElementType(*element) == MapElementTypeTrack) return element;
        if (IsLastElement(*element)) break;
    }
    return nullptr;
}
