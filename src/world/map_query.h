// Small questions about what stands on the map.
#pragma once

#include "core/records/map_element.h"

// The first element of the tile holding (worldX, worldY) that contains height worldZ / 4 (base at
// or below it, clearance above it) and occupies the quarter in which the point lies. Null when
// there is none or the point is off the map.
MapElement* FindElementAtQuarter(int worldX, int worldY, int worldZ);
