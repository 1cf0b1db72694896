// The stored-ride check of a load.
#include "rides/ride_checks.h"

#include "rides/ride_commands.h"
#include "rides/ride_type_lists.h"
#include "core/records/map_element.h"
#include "core/records/sprite.h"

namespace {

// Goes through the ride records of a loaded park and refuses the whole block at the first used
// record that holds a value out of range. CheckStoredRides tests the type itself, then hands the
// record to one helper each for counts, tiles, sprite links and colours, and stops at the first
// that fails. The none values 0xFF, RideTileNone and SpriteIndexNone pass in the fields where they
// stand for nothing set.
constexpr int MeasurementSlotCount = 8;
constexpr int BreakdownKindCount = 8;

// A tile packs one coordinate in each byte: 0x0A05 holds 5 and 10, and both must lie below
// MapSizeTiles.
bool IsTile(std::uint16_t tile) {
    return tile == RideTileNone || ((tile & 0xFF) < MapSizeTiles && (tile >> 8) < MapSizeTiles);
}

// With a count of 8, the values 0 to 7 and 255 pass, while 8 to 254 fail.
bool IsBelowOrNone(std::uint8_t value, int count) { return value == 0xFF || value < count; }

bool IsSpriteOfKind(const ParkStateBlock& block, std::uint16_t sprite, SpriteKind kind) {
    // The bound is tested before the table is read, so a bad index never reaches spriteTable.
    return sprite == SpriteIndexNone || (sprite < MaxSprites && block.spriteTable[sprite].spriteKind == kind);
}

bool AreColours(const std::uint8_t* colours, int count) {
    for (int index = 0; index < count; ++index) {
        if (colours[index] >= RideColourCount) return false;
    }
    return true;
}

bool CheckRideTiles(const RideRecord& ride) {
    if (!IsTile(ride.overviewTile) || !IsTile(ride.boatHireReturnTile) || !IsTile(ride.testPreviousTile)) return false;
    for (int station = 0; station < RideStationCount; ++station) {
        if (!IsTile(ride.stationStarts[station]) || !IsTile(ride.stationEntrances[station]) ||
            !IsTile(ride.stationExits[station])) {
            return false;
        }
    }
    return IsTile(ride.chairliftEndTiles[0]) && IsTile(ride.chairliftEndTiles[1]);
}

bool CheckRideCounts(const RideRecord& ride) {
    // Indexes must be below their count, but amounts such as trainCount may equal it. vehicleType
    // matters most here: other ride code uses it directly as a table index.
    return ride.vehicleType < VehicleTypeCount && ride.operatingMode < OperatingModeCount &&
           ride.status < RideStatusCount &&
           ride.stationCount <= RideStationCount && ride.trainCount <= RideTrainCount &&
           ride.carsPerTrain <= RideTrainCount && ride.wantedTrains <= RideTrainCount &&
           ride.wantedCars <= RideTrainCount && ride.maxTrains <= RideTrainCount &&
           ride.testSegment < RideStationCount && ride.inspectionInterval < InspectionIntervalCount &&
           ride.musicStyle < MusicStyleCount && IsBelowOrNone(ride.measurementSlot, MeasurementSlotCount) &&
           IsBelowOrNone(ride.brokenTrain, RideTrainCount) && IsBelowOrNone(ride.inspectionStation, RideStationCount) &&
           IsBelowOrNone(ride.breakdownKind, BreakdownKindCount) &&
           IsBelowOrNone(ride.lastBreakdownKind, BreakdownKindCount);
}

bool CheckRideSprites(const ParkStateBlock& block, const RideRecord& ride) {
    for (int train = 0; train < RideTrainCount; ++train) {
        if (!IsSpriteOfKind(block, ride.trainHeads[train], SpriteKindVehicle)) return false;
    }
    for (int station = 0; station < RideStationCount; ++station) {
        if (!IsBelowOrNone(ride.stationTrains[station], RideTrainCount)) return false;
        if (!IsSpriteOfKind(block, ride.queueHeads[station], SpriteKindPerson)) return false;
    }
    const std::uint16_t raceWinner = ride.raceWinner;
    const std::uint16_t mechanic = ride.mechanic;
    return (raceWinner == SpriteIndexNone || raceWinner < MaxSprites) &&
           (mechanic == SpriteIndexNone || mechanic < MaxSprites);
}

bool CheckRideColours(const RideRecord& ride) {
    // Two bytes per train, body and trim, so 12 trains make 24 colours.
    return AreColours(ride.trainColours, 2 * RideTrainCount) && AreColours(ride.legacyTrackColours, 3) &&
           AreColours(ride.trackMainColours, 4) && AreColours(ride.trackAdditionalColours, 4) &&
           AreColours(ride.trackSupportColours, 4);
}

}  // namespace

bool CheckStoredRides(const ParkStateBlock& block) {
    for (const RideRecord& ride : block.rideRecords) {
        // Demolishing clears just the type, so a free record can still hold old values.
        if (ride.rideType == RideTypeNone) continue;
        if (ride.rideType >= RideTypeCount || !CheckRideCounts(ride) || !CheckRideTiles(ride) ||
            !CheckRideSprites(block, ride) || !CheckRideColours(ride)) {
            return false;
        }
    }
    return true;
}
