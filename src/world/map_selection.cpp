// Map selection state and its invalidation.
#include "world/map_selection.h"

#include "core/records/map_element.h"
#include "world/invalidation.h"

std::uint16_t MapSelectionFlags = 0;
std::uint8_t MapSelectionType = 0;
MapSelectionArea MapSelectionRect = {};
MapSelectionTile MapSelectionTiles[MapSelectionTileSlots + 1] = {{.x = MapSelectionListEnd, .y = 0}};

void InvalidateSelectionArea() {
    if ((MapSelectionFlags & MapSelectionFlagArea) == 0) {
        return;
    }
    for (int x = MapSelectionRect.x1; x <= MapSelectionRect.x2; x += TileSize) {
        for (int y = MapSelectionRect.y1; y <= MapSelectionRect.y2; y += TileSize) {
            WorldInvalidation.tile(x, y);
        }
    }
}

void InvalidateSelectionList() {
    if ((MapSelectionFlags & MapSelectionFlagList) == 0) {
        return;
    }
    // The end entry is always there, but a list filled to the brim must not be walked past.
    for (const MapSelectionTile& tile : MapSelectionTiles) {
        if (tile.x == MapSelectionListEnd) {
            return;
        }
        WorldInvalidation.tile(tile.x, tile.y);
    }
}

void ResetMapSelection() {
    MapSelectionFlags = 0;
    MapSelectionType = 0;
    MapSelectionRect = {};
    MapSelectionTiles[0] = {.x = MapSelectionListEnd, .y = 0};
}
