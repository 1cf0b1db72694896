// The game's frame routine: the one entry the platform's main loop calls, once per pass.
#pragma once

#include <cstdint>

// Frames and game ticks run since the program started (not saved; the headless runner reports
// them).
extern std::uint32_t FramesRun;
extern std::uint32_t TicksRun;

void RunGameFrame();
