// The sprite table: claiming and freeing records, the six lists and the per-tile chains.
// No drawing here (render/sprite_paint.h paints a tile's sprites).
#pragma once

#include <cstdint>

#include "core/park_state.h"
#include "core/records/sprite.h"

inline auto& SpriteTable = ParkState.spriteTable;
inline auto& SpriteListHeads = ParkState.spriteListHeads;    // indexed by SpriteListSlot
inline auto& SpriteListCounts = ParkState.spriteListCounts;

// Chain heads by tile, tile x * 128 + tile y (x first), and one more for every record that is
// not on the map. Derived from the table: not saved, rebuilt after a load.
inline constexpr int SpriteTileOffMap = 128 * 128;
inline constexpr int SpriteTileIndexSize = SpriteTileOffMap + 1;
extern std::uint16_t SpriteTileIndex[SpriteTileIndexSize];

// Effects may take the free records only down to this many, less one per effect alive.
inline constexpr int SpriteEffectReserve = 300;

// The chain entry for a world position: SpriteTileOffMap for x = SpriteOffMap and for any
// position outside the 128 x 128 tiles.
int SpriteTileEntry(std::int16_t x, std::int16_t y);

// Every record free, in index order on the free list; FrameCounter = 0; tile index rebuilt.
void ResetSprites();

// Claims the head of the free list, or returns SpriteIndexNone when the limit is reached (an
// effect needs free + effects > 300, anything else one free record). The record goes to
// SpriteListMisc (effect) or SpriteListGeneral, off the map, with the default screen extents;
// its kind is the caller's to set.
std::uint16_t CreateSprite(bool effect);

// Moves a record to the head of another list; nothing when it is on that list already.
void MoveSpriteToList(std::uint16_t index, std::uint8_t list);

// Returns a record to the head of the free list, releases its name and takes it off its tile
// chain. Its other fields stay until the slot is reused or ClearFreeSprites runs.
void FreeSprite(std::uint16_t index);

// The one way to change a record's position: keeps its tile chain and its screen box (for the
// current ViewRotation) right. x = SpriteOffMap takes it off the map.
void MoveSprite(std::uint16_t index, std::int16_t x, std::int16_t y, std::int16_t z);

// Recomputes the screen box of every used record; after a rotation, a load or a scenario start.
void RepositionAllSprites();

// Rebuilds every tile chain from the table (chains then run in falling index order).
void RebuildSpriteTileIndex();

// Zeroes free records except their kind, list links, list and index; before a save.
void ClearFreeSprites();

// Records that vehicles may still take: free - 300 + effects, at least 0.
int GetSpareSpriteCount();

// Whether a stored table can be used as it is: every list well linked from its head with no
// cycle, every record on exactly one list, counts right, own indexes right, free records of kind
// free and used records of a known kind. A load refuses a block that fails this.
bool CheckSpriteLists(const ParkStateBlock& block);

