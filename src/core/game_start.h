// The game's start-up on the first frame, and the return to the title screen.
#pragma once

#include <cstdint>

enum ScreenModeFlag : std::uint8_t {
    ScreenModeFlagTitle = 1 << 0,   // the title screen is shown; a load or scenario start clears it
};
extern std::uint8_t ScreenModeFlags;

// The first frame's start-up: paths and data files (fatal when one is missing or of a wrong size),
// shortcuts, settings, scenario list, graphics, sound, every table reset, the title screen, a
// cleared screen, the prompt dialog opened and cancelled once, and the intro started.
void RunGameStartUp();

// Everything back to the title screen: the player's pause lifted, the park, map, sprites, date
// and weather reset, the indexes rebuilt, the windows and news reset, the title script restarted,
// the screen invalidated, TicksSinceSave 0.
void ResetGameState();

// Ends the exclusive mouse, ResetGameState, and abandons the frame (its last step still runs).
[[noreturn]] void ReturnToTitle();

void ResetGameStartState();
