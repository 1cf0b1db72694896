// The screen tests' common start: the headless platform without a display, and the screen, the
// overlays, the palette effects and the weather they read back to their start state.
#pragma once

#include <cstring>

#include "draw/config_block.h"
#include "core/park_state.h"
#include "draw/palette.h"
#include "draw/screen.h"
#include "draw/screen_overlays.h"
#include "platform/platform_reset.h"

inline void ResetScreenForTest() {
    ResetPlatformForTest();
    InitDisplayDrivers();
    ResetScreenState();
    ResetScreenOverlayState();
    ResetPaletteState();
    std::memset(&ParkState.weatherState, 0, sizeof ParkState.weatherState);
    ParkState.gameTickCounter = 0;
    GameConfig.displaySetting = 0xFF;   // none chosen
}
