// Opening, testing and closing a ride: command 8 and the checks an opening makes.
#include "core/game_command.h"
#include "rides/pending_rides.h"
#include "rides/ride_commands.h"
#include "rides/ride_table.h"
#include "rides/ride_track.h"
#include "rides/ride_type_lists.h"
#include "rides/ride_types.h"

namespace {

// Carries out a request to open, test or close one ride. GameCmdSetRideStatus picks the branch: a
// close goes to CloseRide, which refuses nothing, and another status goes to OpenOrTestRide, which
// runs its checks in a fixed order and stops at the first that fails. A failed check returns false
// and leaves its text in the shared CommandErrorReason, so the caller has to report it before
// anything else sets a new reason. Without GameCommandFlagApply the same checks run, but the
// ride's status stays as it was.
bool Refuse(TextId reason) {
    CommandErrorReason = reason;
    return false;
}

// The launch modes run one train from one station.
bool IsSingleStationMode(std::uint8_t mode) {
    return mode == OperatingModeReverseInclineLaunchedShuttle || mode == OperatingModePoweredLaunch ||
           mode == OperatingModeLimPoweredLaunch;
}

// A refused open or test shows the local player where the problem is.
bool ShowsProblem() {
    // Reads the flags of the command being run, not a parameter, so the checks need not pass them
    // down. A trial run shows nothing, and neither does a command that another player gave.
    return (GameCommandCurrentFlags & GameCommandFlagApply) && CommandPlayer == LocalPlayer;
}

void ShowProblemAt(int rideIndex, const TrackCursor& at, int placeEntrance) {
    if (ShowsProblem()) ShowRideProblemElement(rideIndex, at.x, at.y, at.element->baseHeight, placeEntrance);
}

// Closing has two stages. Closing an open ride changes its status and ends its session but leaves
// the trains; closing it again, if it is not broken down, also removes them. A trial run returns 0
// without touching the ride.
Money CloseRide(int rideIndex, RideRecord& ride, std::uint16_t flags) {
    if (!(flags & GameCommandFlagApply)) return 0;
    // This has to read the old status before it is overwritten below; otherwise a first close
    // would already count as a second one.
    if (ride.status == RideStatusClosed && !(ride.rideFlags & RideFlagBrokenDown)) {
        // A second close is what takes the trains off the track.
        ride.rideFlags = static_cast<std::uint16_t>(ride.rideFlags & ~RideFlagCrashed);
        RemoveRideVehicles(rideIndex);
        RerouteGuestsToEntrance(rideIndex);
    }
    ride.status = RideStatusClosed;
    ride.rideFlags = static_cast<std::uint16_t>(ride.rideFlags & ~RideFlagSessionRunning);
    ride.raceWinner = 0xFFFF;
    ride.windowRefreshFlags |= RideRefreshStatus;
    FinishRideCommand(rideIndex);
    return 0;
}

// The track checks of opening, from the station element; false with the reason left.
bool CheckRideTrack(int rideIndex, const RideRecord& ride, const TrackCursor& station) {
    TrackCursor problem = station;
    const std::uint8_t mode = ride.operatingMode;
    if ((mode == OperatingModeContinuousCircuit || mode == OperatingModeRace) &&
        !CheckTrackCircuit(station, problem)) {
        ShowProblemAt(rideIndex, problem, 0);
        return Refuse(TextTrackNotCompleteCircuit);
    }
    // The range test comes first because vehicleType indexes VehicleTypeLimits, which has
    // VehicleTypeCount rows.
    if (ride.vehicleType < VehicleTypeCount &&
        (VehicleTypeLimits[ride.vehicleType].flags & VehicleTypeLimitNeedsSuitableTrack) &&
        !CheckTrackSuitableForTrain(station, problem)) {
        ShowProblemAt(rideIndex, problem, 0);
        return Refuse(TextTrackUnsuitableForTrain);
    }
    // This mode wants the opposite of the circuit check: a track that closes on itself is refused.
    // The element that check reports is of no use here, so the station is shown instead.
    if (mode == OperatingModeStationToStation) {
        TrackCursor ignored = station;
        if (CheckTrackCircuit(station, ignored)) {
            ShowProblemAt(rideIndex, station, 0);
            return Refuse(TextRideMustStartAndEndWithStations);
        }
        if (!CheckStationPlatformLengths(station, problem)) {
            ShowProblemAt(rideIndex, problem, 0);
            return Refuse(TextStationNotLongEnough);
        }
        // Kept last because it also writes the chairlift ends into the ride; they are recorded
        // only once the other track checks have passed.
        if (!CheckRideEndsAtStations(rideIndex, station, problem)) {
            ShowProblemAt(rideIndex, problem, 0);
            return Refuse(TextRideMustStartAndEndWithStations);
        }
    }
    return true;
}

Money OpenOrTestRide(int rideIndex, RideRecord& ride, std::uint8_t status, std::uint16_t flags) {
    const bool apply = (flags & GameCommandFlagApply) != 0;
    const RideTypeRow& row = GetRideTypeRow(ride.rideType);
    CloseRideConstructionWindow(rideIndex);
    if (ride.stationCount > 1 && (IsSingleStationMode(ride.operatingMode) || ride.rideType == RideTypeGoKarts ||
                                  ride.rideType == RideTypeMiniatureGolf)) {
        return FailGameCommand(TextMoreThanOneStationInMode);
    }
    int lacking = 0;
    if (!CheckRideEntranceExit(rideIndex, lacking)) {
        // Copied at once, so the text reported below does not depend on what the calls in between
        // do to the shared reason.
        const TextId reason = CommandErrorReason;
        TrackCursor station;
        if (ride.rideType != RideTypeHedgeMaze && FindRideStationElement(rideIndex, lacking, station)) {
            // The last argument tells the two cases apart: 1 for a missing entrance, 2 for a
            // missing exit. Track problems pass 0.
            ShowProblemAt(rideIndex, station, reason == TextEntranceNotYetBuilt ? 1 : 2);
        }
        return FailGameCommand(reason);
    }
    // Testing skips this step: only a real opening connects the queues and marks the ride as
    // having been opened.
    if (apply && status == RideStatusOpen) {
        ConnectRideEntranceQueues(rideIndex);
        ride.rideFlags |= RideFlagEverOpened;
    }
    TrackCursor station;
    if (!FindFirstRideStationElement(rideIndex, station)) {
        const bool flat = (row.flags & RideTypeFlagFlatRide) || ride.rideType == RideTypeHedgeMaze;
        return FailGameCommand(flat ? TextNotYetConstructed : TextRequiresStationPlatform);
    }
    // CheckRideTrack has already left its reason through Refuse, so the plain failure value is
    // enough.
    if (!CheckRideTrack(rideIndex, ride, station)) return GameCommandFailure;
    if (apply) {
        if (ride.rideType == RideTypeBoatHire) RecordBoatHireReturn(ride, station);
        if (ride.rideType == RideTypeHedgeMaze) OpenMazeWallsAtEntrances(rideIndex);
    }
    // Vehicles left from an earlier opening or test are kept. The trial run makes this call too,
    // with apply false, so that it can report the same refusal.
    if (!(row.flags & RideTypeFlagNoVehicles) && !(ride.rideFlags & RideFlagHasVehicles) &&
        !CreateRideVehicles(rideIndex, apply)) {
        return FailGameCommand(TextUnableToCreateVehicles);
    }
    if (!apply) return 0;
    ride.raceWinner = 0xFFFF;
    ride.status = status;
    ClaimRideMeasurementSlot(rideIndex);
    ride.windowRefreshFlags |= RideRefreshStatus;
    FinishRideCommand(rideIndex);
    return 0;
}

}  // namespace

// On a refusal `station` holds the index of the first station lacking something, which the caller
// uses to find the element to show. Stations without a start tile are skipped, and an entrance is
// asked for before an exit.
bool CheckRideEntranceExit(int rideIndex, int& station) {
    const RideRecord* ride = GetRide(rideIndex);
    if (!ride || RideTypeHasFlag(ride->rideType, RideTypeFlagIsShop)) return true;
    for (station = 0; station < RideStationCount; ++station) {
        if (ride->stationStarts[station] == RideTileNone) continue;
        if (ride->stationEntrances[station] == RideTileNone) return Refuse(TextEntranceNotYetBuilt);
        if (ride->stationExits[station] == RideTileNone) return Refuse(TextExitNotYetBuilt);
    }
    return true;
}

Money GameCmdSetRideStatus(const GameCommandArgs& args, std::uint16_t flags) {
    CurrentExpenditureCategory = ExpenditureCategoryRideRunningCosts;
    const int rideIndex = args.values[0];
    const int status = args.values[1];
    RideRecord* ride = GetRide(rideIndex);
    if (!ride || status < 0 || status >= RideStatusCount) return FailGameCommand(TextIdNone);
    // Handled before the test for an unchanged status, since closing a closed ride still has work
    // to do: it takes the trains off.
    if (status == RideStatusClosed) return CloseRide(rideIndex, *ride, flags);
    if (status == ride->status) return 0;
    return OpenOrTestRide(rideIndex, *ride, static_cast<std::uint8_t>(status), flags);
}
