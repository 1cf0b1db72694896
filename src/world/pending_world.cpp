// The stand-ins of the world's routines still to come; each does the least it may.
#include "world/pending_world.h"

void RemoveBannersOnPath(int, int, const MapElement&) {}
void InvalidateWallsOnTile(int, int, int) {}
bool LargeSceneryBlocksLandChanges(const MapElement&) { return false; }
bool TrackSupportsReachLand(const MapElement&, int) { return true; }
