// The hook tables of the path code and their stand-ins.
#include "world/footpath_hooks.h"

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

}  // namespace

FootpathHookTable FootpathHooks = StandInFootpathHooks;
RideStationHookTable RideStationHooks = StandInRideStationHooks;

// Assigns whole tables, so a routine installed earlier in either one is lost and has to be filled
// in again.
void ResetFootpathHooks() {
    FootpathHooks = StandInFootpathHooks;
    RideStationHooks = StandInRideStationHooks;
}
