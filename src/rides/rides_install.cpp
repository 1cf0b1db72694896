// The rides folder's start-time registrations.
#include "rides/rides_install.h"

#include "core/game_steps.h"
#include "core/saved_game_checks.h"
#include "platform/hook_slots.h"
#include "rides/ride_checks.h"
#include "rides/ride_commands.h"
#include "rides/ride_table.h"
#include "rides/ride_types.h"
#include "rides/ride_window_state.h"
#include "rides/track_element.h"
#include "rides/track_paths.h"
#include "rides/track_piece.h"
#include "world/clearance.h"

namespace {

// The block flags of a track element, or null for an element out of range (a damaged save).
const TrackPieceRow* GetElementRow(const MapElement& track) {
    const int piece = GetTrackPiece(track);
    if (!IsValidTrackPiece(piece)) return nullptr;
    const TrackPieceRow& row = GetTrackPieceRow(piece);
    return GetTrackSequence(track) < row.blockCount ? &row : nullptr;
}

// "{130} in the way" names the generic name of the element's ride's type.
TextId TrackElementName(const MapElement& track) {
    const RideRecord* ride = GetRide(GetTrackRideIndex(track));
    if (!ride || ride->rideType >= RideTypeCount) return TextIdNone;
    return static_cast<TextId>(TextRideTypeShortNameBase + ride->rideType);
}

}  // namespace

bool TrackTakesWallOnSide(const MapElement& track, int side) {
    const TrackPieceRow* row = GetElementRow(track);
    return row && (row->wallSides[GetTrackSequence(track)] & (1 << (side & 3))) != 0;
}

std::uint8_t GetTrackPathSides(const MapElement& track) {
    const TrackPieceRow* row = GetElementRow(track);
    if (!row) return 0;
    const std::uint8_t flags = row->sequenceFlags[GetTrackSequence(track)];
    return (flags & TrackSequencePath) ? static_cast<std::uint8_t>(flags & TrackSequenceSideMask) : 0;
}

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
    FillHook(HookSlotClearanceTrackName, ClearanceHooks.trackName, &TrackElementName);
    FillHook(HookSlotClearanceTrackTakesWallOnSide, ClearanceHooks.trackTakesWallOnSide, &TrackTakesWallOnSide);
    BuildVehicleTrackPaths();
}
