// The stand-ins of pending_rides.h.
#include "rides/pending_rides.h"

#include "rides/ride_table.h"
#include "rides/ride_type_lists.h"
#include "world/map_store.h"

// Gives the ride code callable routines for vehicles, measurements, windows and persons; many do
// nothing or just report success. Those with an effect fetch the record through GetRide, return
// quietly when there is none, and change its fields in place. UpdateRideStations also takes
// entrance and exit elements off the map, using the tiles stored in the record.
bool CreateRideVehicles(int, bool) { return true; }

void RemoveRideVehicles(int rideIndex) {
    RideRecord* ride = GetRide(rideIndex);
    if (!ride) return;
    ride->rideFlags = static_cast<std::uint16_t>(ride->rideFlags & ~(RideFlagBreakdownPending | RideFlagBrokenDown));
    // The breakdown flags above go in either case; the station trains are reset just for a ride
    // marked as having vehicles.
    if (ride->rideFlags & RideFlagHasVehicles) {
        ride->rideFlags = static_cast<std::uint16_t>(
            ride->rideFlags & ~(RideFlagHasVehicles | RideFlagTesting | RideFlagStuckNewsPosted));
        for (int station = 0; station < RideStationCount; ++station) ride->stationTrains[station] = 0xFF;
    }
    InvalidateRideWindow(rideIndex);
}

void UpdateRideTrainLimits(int rideIndex) {
    RideRecord* ride = GetRide(rideIndex);
    // The type is checked before it indexes the limits table; a ride with a type outside it keeps
    // its old limits.
    if (!ride || ride->vehicleType >= VehicleTypeCount) return;
    const VehicleTypeLimitRow& limits = VehicleTypeLimits[ride->vehicleType];
    // Packs both limits into one byte, the minimum in the upper four bits: 2 and 7 give 0x27. The
    // maximum has to fit in four bits, or it would spill into the minimum.
    ride->carsPerTrainLimits = static_cast<std::uint8_t>(limits.minCars << 4 | limits.maxCars);
    if (limits.fixedTrains != VehicleTypeNoFixedTrains) ride->maxTrains = limits.fixedTrains;
    if (ride->wantedCars < limits.minCars) ride->wantedCars = limits.minCars;
    if (ride->wantedCars > limits.maxCars) ride->wantedCars = limits.maxCars;
    // Comes after maxTrains may have been replaced, so the wanted count is held to the new limit.
    if (ride->wantedTrains > ride->maxTrains) ride->wantedTrains = ride->maxTrains;
}

void ResetRideRatingsState() {}
void FreeAllRideMeasurements() {}
void ClaimRideMeasurementSlot(int) {}

void FreeRideMeasurementSlot(int rideIndex) {
    if (RideRecord* ride = GetRide(rideIndex)) ride->measurementSlot = 0xFF;
}

void InvalidateRideWindow(int) {}
void InvalidateRideList(bool) {}
void InvalidateRideVehicles(int) {}
void CloseRideConstructionWindow(int) {}
void RemoveRideConstructionPreview(int) {}
void CloseRideWindowsOnDemolish(int, bool) {}
void ShowRideProblemElement(int, int, int, int, int) {}
void RerouteGuestsToEntrance(int) {}
void ConnectRideEntranceQueues(int) {}
void OpenMazeWallsAtEntrances(int) {}
void EmptyRideQueues(int) {}
void ForgetRideInPersons(int) {}
void RemoveNewsSubject(std::uint8_t, std::uint16_t) {}

namespace {

// Removes the ride's entrance or exit element on the tile, if one stands there.
void RemoveRideEntranceElementAt(int rideIndex, std::uint16_t tile) {
    if (tile == RideTileNone) return;
    MapElement* element = GetTileElements(RideTileX(tile) * TileSize, RideTileY(tile) * TileSize);
    if (!element) return;
    for (;; ++element) {
        // Read before the element is examined, so the final element is still tested before the
        // walk ends.
        const bool last = IsLastElement(*element);
        // Byte 4 is the kind (0 ride entrance, 1 ride exit), byte 7 the ride.
        if (GetElementType(*element) == MapElementTypeEntrance && element->data[0] <= 1 &&
            element->data[3] == rideIndex) {
            RemoveMapElement(element);
            // Stops right after the removal and does not use the pointer again, so one call
            // removes at most one element.
            return;
        }
        if (last) return;
    }
}

}  // namespace

void UpdateRideStations(int rideIndex) {
    RideRecord* ride = GetRide(rideIndex);
    if (!ride) return;
    for (int station = 0; station < RideStationCount; ++station) {
        // The stored tiles are the means of finding the elements, so both removals must come
        // before the fields are cleared below. Clearing first would leave the elements standing on
        // the map.
        RemoveRideEntranceElementAt(rideIndex, ride->stationEntrances[station]);
        RemoveRideEntranceElementAt(rideIndex, ride->stationExits[station]);
        ride->stationStarts[station] = RideTileNone;
        ride->stationEntrances[station] = RideTileNone;
        ride->stationExits[station] = RideTileNone;
    }
    ride->stationCount = 0;
}
