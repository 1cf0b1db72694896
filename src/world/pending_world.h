// No-op stand-ins (with the real names and contracts) for the world's own routines that the land
// and path commands call and that do not exist yet; the hooks that folders above fill are pending
// in platform/pending_hooks.h. Whoever builds one deletes its entry here.
#pragma once

#include "core/records/map_element.h"

// --- world: banners, walls, large scenery -----------------------------------------------------

// Removes (by the remove-banner command, applied) every banner that follows `path` on the tile
// of (worldX, worldY) before the next path element.
void RemoveBannersOnPath(int worldX, int worldY, const MapElement& path);
// Removes the tile's wall element when worldZ reaches into its walls.
void InvalidateWallsOnTile(int worldX, int worldY, int worldZ);
// Whether the large scenery tile entry of `element` keeps the land under it from changing.
// Stand-in: no large scenery does.
bool LargeSceneryBlocksLandChanges(const MapElement& element);

// --- rides: track supports ----------------------------------------------------------------------

// Whether the supports of `track` still reach land whose base is `height` (height units): at most
// the maximum support height of its ride's type. Stand-in: always, as no track can be built yet.
bool TrackSupportsReachLand(const MapElement& track, int height);
