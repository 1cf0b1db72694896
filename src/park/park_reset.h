// The new-game reset of the park's own fields.
#pragma once

// Fills the reset's game step.
void InstallParkReset();

// Research back to its new-game state, the campaigns stopped, the finances reset, every scenery
// item, ride types 0..48 and every vehicle type available.
void ResetParkState();
