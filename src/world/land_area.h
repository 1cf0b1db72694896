// The area argument of the land area commands and the walk over its tiles.
#pragma once

#include "core/game_command.h"
#include "core/records/map_element.h"

struct LandArea {
    int x = 0;       // where the money effect shows
    int y = 0;
    int xMin = 0;    // world units of the corner tiles, inclusive
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    bool valid = false;   // min at most max, no wider than the map (tiles off the map are skipped)
};

// The height command's numbers that move the tile of (x, y) one step by the raise or lower
// table's row `kind` (a corner, or the whole tile).
GameCommandArgs LandStepArgs(int x, int y, const MapElement& surface, int kind, bool raise);

// Values 0-5 of the raise, lower and smooth commands.
LandArea LandAreaOf(const GameCommandArgs& args);

// Calls visit(x, y) for each tile of the area, y innermost, in steps of a tile.
template <typename Visit>
void ForEachLandAreaTile(const LandArea& area, Visit visit) {
    for (int x = area.xMin; x <= area.xMax; x += TileSize) {
        for (int y = area.yMin; y <= area.yMax; y += TileSize) {
            visit(x, y);
        }
    }
}
