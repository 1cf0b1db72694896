// What the path and entrance code asks of the folders above world: guests on benches, the track
// pieces' path sides and the rides' stations. Each slot is filled by its folder's Install routine
// or listed pending (world/pending_world.h); start-up refuses a slot that is neither.
#pragma once

#include <cstdint>
#include <iterator>

#include "world/map_element.h"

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

// The slots, one row each, for the start-up check.
enum WorldHook : std::uint8_t {
    WorldHookStandUpSeatedGuests,
    WorldHookTrackPathSides,
    WorldHookRideExists,
    WorldHookStationEntrance,
    WorldHookStationHeight,
    WorldHookCount,   // sizes the table; never stored
};

struct WorldHookRow {
    const char* name = "";
    const char* folder = "";   // the folder whose Install fills the slot
};

inline constexpr WorldHookRow WorldHookRows[] = {
    {"FootpathHooks.standUpSeatedGuests", "park"},
    {"FootpathHooks.trackPathSides", "rides"},
    {"RideStationHooks.rideExists", "rides"},
    {"RideStationHooks.stationEntrance", "rides"},
    {"RideStationHooks.stationHeight", "rides"},
};
static_assert(std::size(WorldHookRows) == WorldHookCount);

// True when the slot holds its folder's routine rather than the stand-in.
bool IsWorldHookFilled(WorldHook hook);
// The start-up check, after every folder has installed: a slot neither filled nor listed
// pending, or null.
const WorldHookRow* FindUnfilledWorldHook();
// A slot that is filled but still listed pending (the list is stale), or null.
const WorldHookRow* FindStalePendingWorldHook();

// Every slot back to its stand-in: no guest sits, no track joins a path, no ride exists.
void ResetFootpathHooks();
