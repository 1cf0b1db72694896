// Building tile runs for the world tests.
#pragma once

#include <cstdint>
#include <vector>

#include "world/map_store.h"

inline MapElement MakeElement(MapElementType type, int baseHeight, int clearanceHeight, std::uint8_t quarters = 0x0F,
                              std::uint32_t tag = 0) {
    return MapElement{
        .typeAndDirection = static_cast<std::uint8_t>(type << 2),
        .flags = quarters,
        .baseHeight = static_cast<std::uint8_t>(baseHeight),
        .clearanceHeight = static_cast<std::uint8_t>(clearanceHeight),
        .data = {static_cast<std::uint8_t>(tag), static_cast<std::uint8_t>(tag >> 8),
                 static_cast<std::uint8_t>(tag >> 16), static_cast<std::uint8_t>(tag >> 24)},
    };
}

// Inserts through the store as a command would, then fills in what the caller owns.
inline MapElement* PlaceElement(int tileX, int tileY, const MapElement& element) {
    MapElement* placed = InsertMapElement(tileX * TileSize, tileY * TileSize, element.baseHeight, element.flags);
    if (placed != nullptr) {
        placed->typeAndDirection = element.typeAndDirection;
        placed->clearanceHeight = element.clearanceHeight;
        for (int i = 0; i < 4; ++i) {
            placed->data[i] = element.data[i];
        }
    }
    return placed;
}

// The tile's run as it stands, the last flag cleared so that runs compare by content.
inline std::vector<MapElement> TileRun(int tile) {
    std::vector<MapElement> run;
    for (const MapElement* element = MapTilePointers[tile];; ++element) {
        MapElement copy = *element;
        copy.flags &= static_cast<std::uint8_t>(~MapElementFlagLast);
        run.push_back(copy);
        if (IsLastElement(*element)) {
            return run;
        }
    }
}

inline bool SameElement(const MapElement& a, const MapElement& b) {
    return a.typeAndDirection == b.typeAndDirection && a.flags == b.flags && a.baseHeight == b.baseHeight &&
           a.clearanceHeight == b.clearanceHeight && a.data[0] == b.data[0] && a.data[1] == b.data[1] &&
           a.data[2] == b.data[2] && a.data[3] == b.data[3];
}
