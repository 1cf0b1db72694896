// The rides folder's start-time registrations.
#include "rides/rides_install.h"

#include <cstring>

#include "core/game_steps.h"
#include "core/saved_game_checks.h"
#include "platform/hook_slots.h"
#include "rides/ride_checks.h"
#include "rides/ride_commands.h"
#include "rides/ride_table.h"
#include "rides/ride_type_lists.h"
#include "rides/ride_types.h"
#include "rides/ride_window_state.h"
#include "rides/track_element.h"
#include "rides/track_paths.h"
#include "rides/track_piece.h"
#include "park/news.h"
#include "park/research.h"
#include "world/clearance.h"
#include "world/footpath_hooks.h"

namespace {

// The block flags of a track element, or null for an element out of range (a damaged save).
const TrackPieceRow* GetElementRow(const MapElement& track) {
    // The piece number is checked before it indexes the row table, and the sequence before a
    // caller can use it. With a blockCount of 4, sequences 0 to 3 pass and 4 gives null, so a
    // non-null row may be indexed by the element's sequence without another check.
    const int piece = GetTrackPiece(track);
    if (!IsValidTrackPiece(piece)) return nullptr;
    const TrackPieceRow& row = GetTrackPieceRow(piece);
    return GetTrackSequence(track) < row.blockCount ? &row : nullptr;
}

// "{130} in the way" names the generic name of the element's ride's type.
TextId TrackElementName(const MapElement& track) {
    const RideRecord* ride = GetRide(GetTrackRideIndex(track));
    // The text id is a plain offset from the base, so a type past the table would name some
    // unrelated text.
    if (!ride || ride->rideType >= RideTypeCount) return TextIdNone;
    return static_cast<TextId>(TextRideTypeShortNameBase + ride->rideType);
}

// Ride and research code exchange type numbers and text ids through the hooks below, so their
// counts and name bases must agree; a mismatch stops the build.
static_assert(RideTypeCount == ResearchRideTypeCount && VehicleTypeCount == ResearchVehicleTypeCount);
static_assert(TextRideTypeNameBase == TextResearchRideNameBase);

std::uint64_t DefaultTrackGroups(int type) {
    return type >= 0 && type < RideTypeCount ? RideTypeRows[type].defaultTrackGroups : 0;
}

// The ride's overall position: the middle of its overview tile, at its first station's height.
NewsLocation RideLocation(std::uint32_t rideIndex) {
    // The range test runs on the unsigned index, before the cast could turn a huge value negative.
    const RideRecord* ride = rideIndex < MaxRides ? GetRide(static_cast<int>(rideIndex)) : nullptr;
    if (!ride || ride->overviewTile == RideTileNone) return {};
    const std::uint16_t tile = ride->overviewTile;
    // The low byte is the tile's x and the high byte its y, each tile 32 units wide with its
    // middle at 16. Tile 0x0A05 gives x = 5 * 32 + 16 = 176 and y = 10 * 32 + 16 = 336; a station
    // height of 14 gives z = 56.
    return {.x = static_cast<std::int16_t>((tile & 0xFF) * 32 + 16),
            .y = static_cast<std::int16_t>((tile >> 8) * 32 + 16),
            .z = static_cast<std::int16_t>(ride->stationHeights[0] * 4)};
}

// A freed or unknown ride names nothing.
void PutRideName(std::uint8_t rideIndex, std::uint8_t* args) {
    const RideRecord* ride = GetRide(rideIndex);
    if (!ride) return;
    const std::uint16_t name = ride->nameTextId;
    // The name's text id fills the first two bytes and its own arguments follow directly. Copying
    // bytes avoids needing args to be aligned. For a missing ride, args is left as it was.
    std::memcpy(args, &name, sizeof name);
    WriteRideNameArgs(*ride, args + sizeof name);
}

TextId TrackGroupName(int bit) { return bit >= 0 && bit < TrackGroupCount ? TrackGroupNames[bit] : TextIdNone; }

}  // namespace

bool TrackTakesWallOnSide(const MapElement& track, int side) {
    const TrackPieceRow* row = GetElementRow(track);
    // Masking keeps the shift within four sides, so side 5 tests the same bit as side 1.
    return row && (row->wallSides[GetTrackSequence(track)] & (1 << (side & 3))) != 0;
}

std::uint8_t GetTrackPathSides(const MapElement& track) {
    const TrackPieceRow* row = GetElementRow(track);
    if (!row) return 0;
    const std::uint8_t flags = row->sequenceFlags[GetTrackSequence(track)];
    // Side bits count only when the block also has the path flag; otherwise the result is 0, the
    // same as for a bad element.
    return (flags & TrackSequencePath) ? static_cast<std::uint8_t>(flags & TrackSequenceSideMask) : 0;
}

// Connects the ride code to the rest of the game: commands, reset steps and the park check are
// registered by id, then the hooks let other modules ask about rides and track through function
// pointers.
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
    FillHook(HookSlotFootpathTrackPathSides, FootpathHooks.trackPathSides, &GetTrackPathSides);
    FillHook(HookSlotRideStationRideExists, RideStationHooks.rideExists, &RideExists);
    FillHook(HookSlotRideStationEntrance, RideStationHooks.stationEntrance, &GetRideStationEntrance);
    FillHook(HookSlotRideStationHeight, RideStationHooks.stationHeight, &GetRideStationHeight);
    FillHook(HookSlotResearchTrackGroupName, ResearchHooks.trackGroupName, &TrackGroupName);
    FillHook(HookSlotResearchDefaultTrackGroups, ResearchHooks.defaultTrackGroups, &DefaultTrackGroups);
    FillHook(HookSlotNewsRideLocation, NewsHooks.rideLocation, &RideLocation);
    FillHook(HookSlotNewsPutRideName, NewsHooks.putRideName, &PutRideName);
    BuildVehicleTrackPaths();
}
