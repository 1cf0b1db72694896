// The entrance element's own bytes (ride entrances and exits, the park entrance) as far as the
// path code reads them, and the sides on which each kind joins paths.
#pragma once

#include <cstdint>

#include "core/records/map_element.h"

enum EntranceKind : std::uint8_t {
    EntranceKindRideEntrance,
    EntranceKindRideExit,
    EntranceKindParkEntrance,
    EntranceKindCount,   // sizes tables; never stored
};

// Byte 4 (data[0]) the kind; byte 5 (data[1]) the tile within the entrance in bits 0-3 and the
// station in bits 4-7; byte 7 (data[3]) the ride.
inline constexpr std::uint8_t EntranceTileMask = 0x0F;
inline constexpr int EntranceStationShift = 4;
inline constexpr int EntranceTileCount = 3;   // the park entrance: 0 the middle, 1 and 2 its sides

inline int GetEntranceKind(const MapElement& entrance) { return entrance.data[0]; }
inline int GetEntranceTile(const MapElement& entrance) { return entrance.data[1] & EntranceTileMask; }
inline int GetEntranceStation(const MapElement& entrance) { return entrance.data[1] >> EntranceStationShift; }
inline int GetEntranceRide(const MapElement& entrance) { return entrance.data[3]; }

// Per kind and tile: bit s = the entrance joins a path on relative side s (side = direction -
// the entrance's direction, mod 4); a ride entrance or exit on its side away from the station.
inline constexpr std::uint8_t EntrancePathSideBits[EntranceKindCount][EntranceTileCount] = {
    {0x04, 0x00, 0x00},   // EntranceKindRideEntrance
    {0x04, 0x00, 0x00},   // EntranceKindRideExit
    {0x05, 0x00, 0x00},   // EntranceKindParkEntrance: the middle tile, front and back
};

// The relative sides on which `entrance` joins paths; 0 for an unknown kind or tile.
inline std::uint8_t EntrancePathSides(const MapElement& entrance) {
    int kind = GetEntranceKind(entrance);
    int tile = GetEntranceTile(entrance);
    return kind < EntranceKindCount && tile < EntranceTileCount ? EntrancePathSideBits[kind][tile] : 0;
}
