// The park's share of the game's start: its commands, date hooks and game steps.
#pragma once

// Registers the park folder's commands and fills its date hooks and game step rows; once, at start.
void InstallPark();
