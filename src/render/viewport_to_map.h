// From a screen point back to the map: the land, a height, a tile's quarter or edge, the land or
// a path, the land or water. Every tool converts the mouse through these.
#pragma once

#include <cstdint>

#include "render/viewport.h"
#include "core/records/map_element.h"

// A conversion's result. x = MapPointNone when nothing of the allowed kinds is under the point,
// the point lies outside every viewport or (at a height) maps off the map; callers test x and then
// do nothing.
struct ScreenMapPoint {
    std::int16_t x = MapPointNone;   // world units; the tile's corner for the tile conversions
    std::int16_t y = 0;
    std::int16_t z = 0;              // ViewToMapOnLand: the land height there
    std::uint8_t side = 0;           // quarter 0..4, edge 0..3 or direction 0..3, by conversion
    MapElement* element = nullptr;   // the element picked, where the conversion picks
    int viewport = -1;               // the viewport used, where the conversion picks
};

// The land point seen at a view point, found by six rounds of height refinement (no pick).
ScreenMapPoint ViewToMapOnLand(int viewX, int viewY);

// The land point under a screen point: the land picked there bounds the point to its tile.
ScreenMapPoint ScreenToMapOnLand(int screenX, int screenY);

// The world point at height z under a screen point; fails off the map (0..4,095).
ScreenMapPoint ScreenToMapAtHeight(int screenX, int screenY, int z);

// The land tile under a point and its quarter: 0 (high x, high y), 1 (high x, low y), 2 (low x,
// low y), 3 (low x, high y), 4 within 7 of the centre. NoCentre never gives 4.
ScreenMapPoint ScreenToTileQuarter(int screenX, int screenY);
ScreenMapPoint ScreenToTileQuarterNoCentre(int screenX, int screenY);

// The land tile under a point and the edge nearest it: 0 toward low x, 1 high y, 2 high x,
// 3 low y.
ScreenMapPoint ScreenToTileEdge(int screenX, int screenY);

// The land or path (water) under a point: the tile, the edge of the refined point and the
// element picked; on a path (water) the height is the path's (the water surface).
ScreenMapPoint ScreenToMapOnLandOrPath(int screenX, int screenY);
ScreenMapPoint ScreenToMapOnLandOrWater(int screenX, int screenY);

// As ScreenToMapOnLandOrPath, except over a ride entrance or exit that joins paths: then the
// entrance's tile and the direction of its path side in `side`.
ScreenMapPoint ScreenToMapWithDirection(int screenX, int screenY);
