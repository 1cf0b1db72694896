// The rides folder's start-time registrations.
#include "rides/rides_install.h"

#include "core/game_steps.h"
#include "core/saved_game_checks.h"
#include "rides/ride_checks.h"
#include "rides/ride_commands.h"
#include "rides/ride_table.h"
#include "rides/ride_track.h"
#include "rides/ride_types.h"
#include "rides/ride_window_state.h"
#include "world/clearance.h"

namespace {

// "{130} in the way" names the generic name of the element's ride's type.
TextId TrackElementName(const MapElement& track) {
    const RideRecord* ride = GetRide(GetTrackRideIndex(track));
    if (!ride || ride->rideType >= RideTypeCount) return TextIdNone;
    return static_cast<TextId>(TextRideTypeShortNameBase + ride->rideType);
}

}  // namespace

void InstallRides() {
    RegisterGameCommand(GameCommandSetRideColour, GameCmdSetRideColour);
    RegisterGameCommand(GameCommandCreateRide, GameCmdCreateRide);
    RegisterGameCommand(GameCommandDemolishRide, GameCmdDemolishRide);
    RegisterGameCommand(GameCommandSetRideStatus, GameCmdSetRideStatus);
    RegisterGameCommand(GameCommandSetRideVehicles, GameCmdSetRideVehicles);
    RegisterGameCommand(GameCommandRenameRide, GameCmdRenameRide);
    RegisterGameCommand(GameCommandSetRideSetting, GameCmdSetRideSetting);
    RegisterGameCommand(GameCommandSetRidePrice, GameCmdSetRidePrice);
    InstallGameStep(GameStepResetRides, ResetRides);
    InstallGameStep(GameStepResetRideWindowState, ResetRideWindowState);
    InstallParkCheck(ParkCheckRides, CheckStoredRides);
    ClearanceHooks.trackName = TrackElementName;
}
