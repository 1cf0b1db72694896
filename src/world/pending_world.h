// Everything the path code needs that does not exist yet, in one place: the hook slots no folder
// fills yet, and no-op stand-ins (with the real names and contracts) for the world's own routines
// still to come. Whoever builds one deletes its entry here.
#pragma once

#include "world/footpath_hooks.h"
#include "world/map_element.h"

// Slots that keep their stand-in until their folder installs them.
inline constexpr WorldHook PendingWorldHooks[] = {
    WorldHookStandUpSeatedGuests,   // park: guests and staff
    WorldHookTrackPathSides,        // rides: track pieces and their sequence flags
    WorldHookRideExists,            // rides: the ride record
    WorldHookStationEntrance,       // rides: the ride record's stations
    WorldHookStationHeight,         // rides
};

// --- world: banners, litter, walls ----------------------------------------------------------

// Removes (by the remove-banner command, applied) every banner that follows `path` on the tile
// of (worldX, worldY) before the next path element.
void RemoveBannersOnPath(int worldX, int worldY, const MapElement& path);
// Frees every litter record on the tile of (worldX, worldY) within 32 world z of worldZ.
void RemoveLitterOnTile(int worldX, int worldY, int worldZ);
// Removes the tile's wall element when worldZ reaches into its walls.
void InvalidateWallsOnTile(int worldX, int worldY, int worldZ);
