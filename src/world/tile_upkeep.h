// The tile upkeep: ten tiles a tick, spread over the map, grow their grass, age their small
// scenery and set off their jumping fountains; every tile comes round once in 16,384 steps.
#pragma once

#include "core/park_state.h"

inline auto& TileUpkeepCursor = ParkState.tileUpkeepCursor;

inline constexpr int TilesUpkeptPerTick = 10;

// The tile (x, y, in tiles) of a cursor value: its bits dealt out alternately to y and x from
// the top, so that consecutive values lie far apart.
struct UpkeepTile {
    int x;
    int y;
};
UpkeepTile UpkeepTileAt(int cursor);

void UpdateTilesPerTick();
