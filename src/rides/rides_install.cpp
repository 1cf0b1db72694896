// The rides folder's start-time registrations.
#include "rides/rides_install.h"

#include "rides/track_element.h"
#include "rides/track_paths.h"
#include "rides/track_piece.h"
#include "platform/hook_slots.h"
#include "world/clearance.h"

namespace {

// The block flags of a track element, or null for an element out of range (a damaged save).
const TrackPieceRow* GetElementRow(const MapElement& track) {
    const int piece = GetTrackPiece(track);
    if (!IsValidTrackPiece(piece)) return nullptr;
    const TrackPieceRow& row = GetTrackPieceRow(piece);
    return GetTrackSequence(track) < row.blockCount ? &row : nullptr;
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
    FillHook(HookSlotClearanceTrackTakesWallOnSide, ClearanceHooks.trackTakesWallOnSide, &TrackTakesWallOnSide);
    BuildVehicleTrackPaths();
}
