// The rides folder's share of the game's start: its commands, game steps, park check and the
// tables below it that it fills.
#pragma once

struct MapElement;

// Registers the ride commands, fills the rides folder's rows and hooks and builds the path
// tables; once, at start, after InstallWorld.
void InstallRides();

// Whether a path may join the track element on `side` (0..3, relative to the element's direction).
// For the path code's track slot.
bool TrackTakesPathOnSide(const MapElement& track, int side);
// Whether a wall may stand on `side` (relative) of the track element's tile.
bool TrackTakesWallOnSide(const MapElement& track, int side);
