// The ride's settings: colours, vehicles, operation and prices (commands 0, 9, 11 and 20).
#include "core/game_steps.h"
#include "rides/pending_rides.h"
#include "rides/ride_commands.h"
#include "rides/ride_table.h"
#include "rides/ride_type_lists.h"
#include "rides/ride_types.h"

namespace {

// Changes a ride's colours, vehicles, operation and prices through four game commands that run
// alike. Each finds the ride, refuses bad arguments, returns before touching the record unless the
// apply flag is set, then writes the new value and has the ride's window redrawn. A change of
// vehicles or operating mode also needs a closed ride in working order; it first clears the
// measurement, the trains and the guests, and brings the train limits up to date afterwards.
// Success costs 0 in all four.
constexpr int MaxTrainsOrCars = 12;

void InvalidateScreen() { RunGameStep(GameStepInvalidateScreen); }

// These colours are indexed by scheme, 0 to 3; the remaining choices take a train number instead.
bool IsTrackColourWhich(int which) {
    return which == RideColourTrackMain || which == RideColourTrackAdditional || which == RideColourTrackSupports;
}

// Vehicles and the mode change only on a closed ride that works.
bool CheckRideIdle(const RideRecord& ride) {
    // A breakdown is reported ahead of an open ride, so a ride that is both gets the repair
    // message. The reason is written even on success, which clears an older one, and callers
    // return the plain failure because the text is already set.
    const TextId reason = (ride.rideFlags & RideFlagBrokenDown) ? TextBrokenDownNeedsFixing
                          : ride.status != RideStatusClosed    ? TextMustBeClosedFirst
                                                               : TextIdNone;
    CommandErrorReason = reason;
    return reason == TextIdNone;
}

// Before a change of vehicles or mode: no measurement, no trains, nobody on board.
void StopRideForChange(int rideIndex) {
    ResetRideMeasurement(rideIndex);
    RemoveRideVehicles(rideIndex);
    RerouteGuestsToEntrance(rideIndex);
}

bool IsSettingValueAllowed(const RideRecord& ride, int setting, int value) {
    // The setting is stored in one byte, so 256 would otherwise turn into 0.
    if (value < 0 || value > 255) return false;
    switch (setting) {
    case RideSettingOperatingMode:
        // The mode must be in the list of this ride's own type, not merely a known mode.
        return RideListHas(RideTypeModeLists[ride.rideType], value);
    case RideSettingInspectionInterval:
        return value < InspectionIntervalCount;
    case RideSettingMusicStyle:
        return value < MusicStyleCount;
    default:
        // The remaining settings take any byte; for music, every value but 0 means on.
        return true;
    }
}

}  // namespace

void FinishRideCommand(int rideIndex) { InvalidateRideWindow(rideIndex); }

void ResetRideMeasurement(int rideIndex) {
    RideRecord* ride = GetRide(rideIndex);
    if (!ride) return;
    FreeRideMeasurementSlot(rideIndex);
    // Excitement alone carries the not rated mark here; intensity and nausea keep their values.
    ride->excitement = RatingNone;
    ride->rideFlags = static_cast<std::uint16_t>(ride->rideFlags & ~(RideFlagTested | RideFlagTesting));
    InvalidateRideWindow(rideIndex);
}

Money GameCmdSetRideColour(const GameCommandArgs& args, std::uint16_t flags) {
    CurrentExpenditureCategory = ExpenditureCategoryRideRunningCosts;
    const int rideIndex = args.values[0];
    const int which = args.values[1];
    const int value = args.values[2];
    const int index = args.values[3];
    RideRecord* ride = GetRide(rideIndex);
    if (!ride || which < 0 || which >= RideColourWhichCount) return FailGameCommand(TextIdNone);
    const int indexCount = IsTrackColourWhich(which) ? 4 : RideTrainCount;
    const int valueCount = which == RideColourVehicleKind ? RideVehicleColourKindCount : RideColourCount;
    // The index is checked for the vehicle kind as well, although that case does not use it.
    if (index < 0 || index >= indexCount || value < 0 || value >= valueCount) return FailGameCommand(TextIdNone);
    if (!(flags & GameCommandFlagApply)) return 0;

    const auto colour = static_cast<std::uint8_t>(value);
    switch (which) {
    case RideColourTrackMain:
        ride->trackMainColours[index] = colour;
        InvalidateScreen();
        break;
    case RideColourTrackAdditional:
        ride->trackAdditionalColours[index] = colour;
        InvalidateScreen();
        break;
    case RideColourTrainBody:
        ride->trainColours[index * 2] = colour;
        InvalidateRideVehicles(rideIndex);
        break;
    case RideColourTrainTrim:
        ride->trainColours[index * 2 + 1] = colour;
        InvalidateRideVehicles(rideIndex);
        break;
    case RideColourTrackSupports:
        ride->trackSupportColours[index] = colour;
        InvalidateScreen();
        break;
    case RideColourVehicleKind:
        // Replaces the low two bits and keeps the rest: 5 with a new kind of 2 becomes 4 | 2 = 6.
        // The value is at most 2, so it fits.
        ride->vehicleColourKind = static_cast<std::uint8_t>((ride->vehicleColourKind & ~3) | colour);
        // Copies the first train's pair to the others, so they start out alike under the new kind.
        // Choosing the current kind again also overwrites colours set train by train.
        for (int train = 1; train < RideTrainCount; ++train) {
            ride->trainColours[train * 2] = ride->trainColours[0];
            ride->trainColours[train * 2 + 1] = ride->trainColours[1];
        }
        InvalidateRideVehicles(rideIndex);
        break;
    }
    FinishRideCommand(rideIndex);
    return 0;
}

Money GameCmdSetRideVehicles(const GameCommandArgs& args, std::uint16_t flags) {
    CurrentExpenditureCategory = ExpenditureCategoryRideRunningCosts;
    const int rideIndex = args.values[0];
    const int which = args.values[1];
    const int value = args.values[2];
    RideRecord* ride = GetRide(rideIndex);
    if (!ride || which < 0 || which >= RideVehiclesWhichCount) return FailGameCommand(TextIdNone);
    // A vehicle type must be in the ride type's list; the two amounts run from 1 to 12, so 0 is
    // refused.
    const bool allowed = which == RideVehiclesType ? RideListHas(RideTypeVehicleLists[ride->rideType], value)
                                                   : value >= 1 && value <= MaxTrainsOrCars;
    if (!allowed) return FailGameCommand(TextIdNone);
    // Tested in the check pass too, so an open or broken ride is refused before anything is
    // stopped.
    if (!CheckRideIdle(*ride)) return GameCommandFailure;
    if (!(flags & GameCommandFlagApply)) return 0;

    // Comes before the switch, so the trains are removed while the record still describes them.
    StopRideForChange(rideIndex);
    switch (which) {
    case RideVehiclesTrains:
        // Stores the wish only; trainCount is not written here.
        ride->wantedTrains = static_cast<std::uint8_t>(value);
        if (ride->rideType == RideTypeSpaceRings) InvalidateScreen();
        break;
    case RideVehiclesCarsPerTrain:
        ride->wantedCars = static_cast<std::uint8_t>(value);
        break;
    case RideVehiclesType:
        ride->vehicleType = static_cast<std::uint8_t>(value);
        // Picks from the new type's presets, so the type has to be stored first.
        ChooseRideColourPreset(rideIndex);
        break;
    }
    // Has to follow the switch to work from the values just stored.
    UpdateRideTrainLimits(rideIndex);
    FinishRideCommand(rideIndex);
    return 0;
}

Money GameCmdSetRideSetting(const GameCommandArgs& args, std::uint16_t flags) {
    CurrentExpenditureCategory = ExpenditureCategoryRideRunningCosts;
    const int rideIndex = args.values[0];
    const int setting = args.values[1];
    const int value = args.values[2];
    RideRecord* ride = GetRide(rideIndex);
    if (!ride || setting < 0 || setting >= RideSettingCount || !IsSettingValueAllowed(*ride, setting, value)) {
        return FailGameCommand(TextIdNone);
    }
    // Of these settings, only the mode requires a closed ride; the others can change while guests
    // ride.
    if (setting == RideSettingOperatingMode && !CheckRideIdle(*ride)) return GameCommandFailure;
    if (!(flags & GameCommandFlagApply)) return 0;

    const auto byte = static_cast<std::uint8_t>(value);
    switch (setting) {
    case RideSettingOperatingMode:
        StopRideForChange(rideIndex);
        ride->operatingMode = byte;
        UpdateRideTrainLimits(rideIndex);
        break;
    case RideSettingDepartureFlags:
        ride->departureFlags = byte;
        break;
    case RideSettingMinWaitTime:
        ride->minWaitTime = byte;
        // Keeps the minimum from passing the maximum by moving the other end: with 5 and 60, a new
        // minimum of 90 raises the maximum to 90. The maximum's case does the reverse, so a new
        // maximum of 3 lowers the minimum to 3.
        if (ride->maxWaitTime < byte) ride->maxWaitTime = byte;
        break;
    case RideSettingMaxWaitTime:
        ride->maxWaitTime = byte;
        if (ride->minWaitTime > byte) ride->minWaitTime = byte;
        break;
    case RideSettingOperatingSetting:
        // The old measurement no longer fits the new setting, but trains and guests stay.
        ResetRideMeasurement(rideIndex);
        ride->operatingSetting = byte;
        break;
    case RideSettingInspectionInterval:
        ride->inspectionInterval = byte;
        break;
    case RideSettingMusic:
        if (byte != 0) {
            ride->rideFlags |= RideFlagMusicOn;
        } else {
            ride->rideFlags = static_cast<std::uint16_t>(ride->rideFlags & ~RideFlagMusicOn);
        }
        break;
    case RideSettingMusicStyle:
        // Setting the same style again leaves the current track alone; a different one resets it
        // to 0xFF, as on a new ride.
        if (ride->musicStyle != byte) {
            ride->musicStyle = byte;
            ride->musicTrack = 0xFF;
        }
        break;
    }
    FinishRideCommand(rideIndex);
    return 0;
}

Money GameCmdSetRidePrice(const GameCommandArgs& args, std::uint16_t flags) {
    CurrentExpenditureCategory = ExpenditureCategoryRideTickets;
    const int rideIndex = args.values[0];
    const int which = args.values[1];
    const int value = args.values[2];
    RideRecord* ride = GetRide(rideIndex);
    // Prices are stored in 16 bits, so 65,536 is refused instead of wrapping to 0.
    if (!ride || value < 0 || value > 0xFFFF) return FailGameCommand(TextIdNone);
    if (!(flags & GameCommandFlagApply)) return 0;
    // Any value of which other than 0 selects the second price.
    if (which == 0) {
        ride->price = static_cast<std::uint16_t>(value);
    } else {
        ride->secondaryPrice = static_cast<std::uint16_t>(value);
    }
    FinishRideCommand(rideIndex);
    return 0;
}
