// The map element store: one run of elements per tile, the tile index over it, insertion by
// relocating a run, removal, the per-tick defragmentation and the full compaction.
// Element pointers stay valid only until the next room check, insertion, defragmentation or
// compaction: each of them may move runs.
#pragma once

#include <cstdint>

#include "core/park_state.h"
#include "core/records/map_element.h"

inline auto& MapElements = ParkState.mapElements;
inline auto& MapDefragCursor = ParkState.mapDefragCursor;   // tile index of the last tile defragmented

// Insertion needs this many free slots at the end of the store (more for a run that is longer).
inline constexpr int MapElementRoomSlots = 16;

// First element of each tile's run, index = tile y x 128 + tile x. Derived from the store: rebuilt
// after every load and compaction, never saved.
extern MapElement* MapTilePointers[MapTileCount];
// One past the last slot in use; relocated runs are written here. Not saved.
extern MapElement* MapElementsNextFree;

inline MapElementType GetElementType(const MapElement& element) {
    return static_cast<MapElementType>((element.typeAndDirection & MapElementTypeMask) >> 2);
}
inline int GetElementDirection(const MapElement& element) { return element.typeAndDirection & MapElementDirectionMask; }
inline bool IsLastElement(const MapElement& element) { return (element.flags & MapElementFlagLast) != 0; }
inline bool IsFreeSlot(const MapElement& element) { return element.typeAndDirection == MapElementFreeMarker; }
inline bool IsOnMap(int worldX, int worldY) {
    return worldX >= 0 && worldY >= 0 && worldX < MapSizeWorld && worldY < MapSizeWorld;
}
inline int GetTileIndex(int worldX, int worldY) { return (worldY / TileSize) * MapSizeTiles + worldX / TileSize; }

// The first element of the tile holding the world point; null off the map. Walk it with ++ up to
// the element for which IsLastElement holds.
MapElement* GetTileElements(int worldX, int worldY);

// A new flat map: the date reset, a surface at height 4 on every tile, no animations, the
// cursors at 0, climate 1.
void InitMapElements();

// Rebuilds MapTilePointers and MapElementsNextFree by walking a compacted store from slot 0, one
// run per tile in index order. False when the runs do not all end inside the store; the index is
// then unusable and the caller must refuse the store (or start a new map).
bool RebuildTileIndex();

// True when `elements` (a whole store, e.g. from a saved game) holds 16,384 runs from its first
// slot that end inside it, each with exactly one surface and no free slot. Reads only.
bool CheckMapElementRuns(const MapElement (&elements)[MapElementSlots]);

// Makes room for a new run of up to `slotsNeeded` elements (at least MapElementRoomSlots) at the
// end of the store: defragments, then compacts when that is not enough. False when the map is
// full; CommandErrorReason is then "Landscape data area full !" and no element changed.
// Every routine that will insert calls it, or CheckMapElementSpaceForInserts, in its query pass.
bool CheckMapElementSpace(int slotsNeeded = MapElementRoomSlots);

// The slots one insertion into the tile at (worldX, worldY) takes at the end of the store (its run
// relocated, one longer); 0 off the map.
int MapElementSlotsForInsert(int worldX, int worldY);
// The query pass of a command that inserts into several tiles: room for all of them (the sum of
// MapElementSlotsForInsert over every insertion of its apply pass), so that the apply pass never
// runs out halfway. The same failure as CheckMapElementSpace.
bool CheckMapElementSpaceForInserts(int insertSlots);

// Inserts an element into the tile whose corner is (worldX, worldY), after every element of the
// tile with a base at or below `baseHeight`. Byte 1 = `flags` (the last bit managed here), base =
// clearance = `baseHeight`, bytes 4 to 7 = 0, byte 0 = 0 for the caller to fill. Returns the new
// element, or null (store unchanged) off the map or when even a compacted store has no room for
// the tile's run (reason set): callers that checked in their query pass see null only when one
// command inserts more than the whole store holds.
MapElement* InsertMapElement(int worldX, int worldY, int baseHeight, std::uint8_t flags);

// Removes `element` (any element of a run but its surface) from its tile.
void RemoveMapElement(MapElement* element);

// Moves the run of the tile after MapDefragCursor down over the free slots directly below it.
// Once per game tick.
void DefragmentMapStep();

// Packs every run to the start of the store in tile order (slots behind the runs zero) and
// rebuilds the index. Before every save and when the store runs full.
void CompactMapElements();
