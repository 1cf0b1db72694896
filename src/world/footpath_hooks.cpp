// The hook tables of the path code and their start-up check.
#include "world/footpath_hooks.h"

#include <algorithm>

#include "world/pending_world.h"

namespace {

void NoSeatedGuests(int, int, int) {}
std::uint8_t NoTrackPathSides(const MapElement&) { return 0; }
bool NoRide(int) { return false; }
std::uint16_t NoStationEntrance(int, int) { return RideStationNoEntrance; }
int NoStationHeight(int, int) { return 0; }

constexpr FootpathHookTable StandInFootpathHooks = {
    .standUpSeatedGuests = NoSeatedGuests,
    .trackPathSides = NoTrackPathSides,
};
constexpr RideStationHookTable StandInRideStationHooks = {
    .rideExists = NoRide,
    .stationEntrance = NoStationEntrance,
    .stationHeight = NoStationHeight,
};

bool IsPending(WorldHook hook) {
    return std::find(std::begin(PendingWorldHooks), std::end(PendingWorldHooks), hook) != std::end(PendingWorldHooks);
}

const WorldHookRow* FindRow(bool filled, bool pending) {
    for (int hook = 0; hook < WorldHookCount; ++hook) {
        auto slot = static_cast<WorldHook>(hook);
        if (IsWorldHookFilled(slot) == filled && IsPending(slot) == pending) {
            return &WorldHookRows[hook];
        }
    }
    return nullptr;
}

}  // namespace

FootpathHookTable FootpathHooks = StandInFootpathHooks;
RideStationHookTable RideStationHooks = StandInRideStationHooks;

bool IsWorldHookFilled(WorldHook hook) {
    switch (hook) {
    case WorldHookStandUpSeatedGuests: return FootpathHooks.standUpSeatedGuests != NoSeatedGuests;
    case WorldHookTrackPathSides: return FootpathHooks.trackPathSides != NoTrackPathSides;
    case WorldHookRideExists: return RideStationHooks.rideExists != NoRide;
    case WorldHookStationEntrance: return RideStationHooks.stationEntrance != NoStationEntrance;
    case WorldHookStationHeight: return RideStationHooks.stationHeight != NoStationHeight;
    case WorldHookCount: break;
    }
    return false;
}

const WorldHookRow* FindUnfilledWorldHook() { return FindRow(false, false); }
const WorldHookRow* FindStalePendingWorldHook() { return FindRow(true, true); }

void ResetFootpathHooks() {
    FootpathHooks = StandInFootpathHooks;
    RideStationHooks = StandInRideStationHooks;
}
