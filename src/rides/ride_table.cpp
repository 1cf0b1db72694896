// The ride table and ride names.
#include "rides/ride_table.h"

#include <cstring>

#include "rides/pending_rides.h"

// Looks up ride records by index and builds ride names. A slot is free when its rideType is
// RideTypeNone, and GetRide turns both a free slot and an index out of range into null, which the
// station queries answer with RideTileNone or 0.
RideRecord* GetRide(int index) {
    if (index < 0 || index >= MaxRides || RideRecords[index].rideType == RideTypeNone) return nullptr;
    return &RideRecords[index];
}

int FindFreeRideSlot() {
    for (int index = 0; index < MaxRides; ++index) {
        if (RideRecords[index].rideType == RideTypeNone) return index;
    }
    return -1;
}

// Only the type is cleared; the other fields of a freed record keep their old contents.
void ResetRides() {
    for (RideRecord& ride : RideRecords) ride.rideType = RideTypeNone;
    ResetRideRatingsState();
    FreeAllRideMeasurements();
}

bool RideExists(int rideIndex) { return GetRide(rideIndex) != nullptr; }

std::uint16_t GetRideStationEntrance(int rideIndex, int station) {
    const RideRecord* ride = GetRide(rideIndex);
    if (!ride || station < 0 || station >= RideStationCount) return RideTileNone;
    return ride->stationEntrances[station];
}

int GetRideStationHeight(int rideIndex, int station) {
    const RideRecord* ride = GetRide(rideIndex);
    if (!ride || station < 0 || station >= RideStationCount) return 0;
    return ride->stationHeights[station];
}

void WriteRideNameArgs(const RideRecord& ride, std::uint8_t* args) {
    const std::uint32_t nameArgs = ride.nameArgs;
    // Copied as bytes because `args` need not be aligned for a 32-bit value. The caller provides
    // at least four bytes.
    std::memcpy(args, &nameArgs, sizeof nameArgs);
}

void FormatRideName(const RideRecord& ride, char* out, std::size_t capacity) {
    std::uint8_t args[TextFormatArgsSize] = {};
    WriteRideNameArgs(ride, args);
    FormatText(ride.nameTextId, args, reinterpret_cast<std::uint8_t*>(out), capacity);
}
