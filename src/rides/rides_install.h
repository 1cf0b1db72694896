// The rides folder's share of the game's start: its commands, game steps, park check and hooks.
#pragma once

// Registers the ride commands and fills the rides folder's rows and hooks; once, at start.
void InstallRides();
