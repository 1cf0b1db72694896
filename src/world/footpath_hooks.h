// What the path and entrance code asks of the folders above world: guests on benches, the track
// pieces' path sides and the rides' stations. Each slot is filled with FillHook by its folder's
// Install routine (slots HookSlotFootpath* and HookSlotRideStation*, platform/hook_slots.h) or
// listed pending (platform/pending_hooks.h); until then it holds a stand-in, never null.
#pragma once

#include <cstdint>

#include "core/records/map_element.h"

struct FootpathHookTable {
    // park: guests seated on a bench of the tile (world corner) at that base height stand up and
    // walk to the tile's centre.
    void (*standUpSeatedGuests)(int worldX, int worldY, int baseHeight);
    // rides: the relative sides (bit s = side s, side = direction - the piece's direction, mod 4)
    // on which this track tile joins paths: its block's attachment sides when the block's sequence
    // flags carry the path flag, else 0.
    std::uint8_t (*trackPathSides)(const MapElement& track);
};
extern FootpathHookTable FootpathHooks;

// A station's entrance position: tile x in the low byte, tile y in the high byte.
inline constexpr std::uint16_t RideStationNoEntrance = 0xFFFF;
inline constexpr int StationsPerRide = 4;

struct RideStationHookTable {
    // rides: true when ride slot `ride` (0..254, from the map: may name no slot) holds a ride.
    bool (*rideExists)(int ride);
    // rides: the entrance position of station 0..3 of an existing ride, or RideStationNoEntrance.
    std::uint16_t (*stationEntrance)(int ride, int station);
    // rides: the height of station 0..3 of an existing ride, in height units.
    int (*stationHeight)(int ride, int station);
};
extern RideStationHookTable RideStationHooks;

// Every slot back to its stand-in: no guest sits, no track joins a path, no ride exists.
void ResetFootpathHooks();
