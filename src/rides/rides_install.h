// The rides folder's share of the game's start: its commands, game steps, park check and the
// tables below it that it fills.
#pragma once

#include <cstdint>

struct MapElement;

// Registers the ride commands, fills the rides folder's rows and hooks and builds the path
// tables; once, at start, after InstallWorld.
void InstallRides();

// The relative sides (bit s = side s) on which a path joins the track element: its block's
// attachment sides when the block takes a path, else 0 (also for a damaged element). For the
// path code's track slot.
std::uint8_t GetTrackPathSides(const MapElement& track);
// Whether a wall may stand on `side` (relative) of the track element's tile.
bool TrackTakesWallOnSide(const MapElement& track, int side);
