// No-op stand-ins (with the real names and contracts) for the world's own routines that the land
// commands call and that do not exist yet. Whoever builds one deletes its entry here.
#pragma once

#include "core/records/map_element.h"

// --- world: walls, large scenery ----------------------------------------------------------------

// Removes the tile's wall element when worldZ reaches into its walls.
void InvalidateWallsOnTile(int worldX, int worldY, int worldZ);
// Whether the large scenery tile entry of `element` keeps the land under it from changing.
// Stand-in: no large scenery does.
bool LargeSceneryBlocksLandChanges(const MapElement& element);

// --- rides: track supports ----------------------------------------------------------------------

// Whether the supports of `track` still reach land whose base is `height` (height units): at most
// the maximum support height of its ride's type. Stand-in: always, as no track can be built yet.
bool TrackSupportsReachLand(const MapElement& track, int height);
