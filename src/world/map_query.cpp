// Map element queries.
#include "world/map_query.h"

#include "world/map_store.h"

// Finds the map element under a world point by walking the tile's run in stored order until one
// covers both the point's height and its quarter.
MapElement* FindElementAtQuarter(int worldX, int worldY, int worldZ) {
    MapElement* element = GetTileElements(worldX, worldY);
    if (element == nullptr) {
        return nullptr;
    }
    bool highX = (worldX & (TileSize - 1)) >= TileSize / 2;
    bool highY = (worldY & (TileSize - 1)) >= TileSize / 2;
    std::uint8_t quarter = highX ? (highY ? MapQuarterHighXHighY : MapQuarterHighXLowY)
                                 : (highY ? MapQuarterLowXHighY : MapQuarterLowXLowY);
    int height = worldZ >> 2;   // rounds down, also below zero
    for (;; ++element) {
        // The clearance is exclusive: worldZ 35 gives height 8, inside base 4 and clearance 9 but
        // outside clearance 8.
        if (element->baseHeight <= height && element->clearanceHeight > height && (element->flags & quarter) != 0) {
            return element;
        }
        if (IsLastElement(*element)) {
            return nullptr;
        }
    }
}
