// The frame routine.
// TODO: start-up, timing, input, the game ticks, redraw and pacing are still to come; until then a
// frame only counts itself.
#include "core/frame.h"

std::uint32_t FramesRun;
std::uint32_t TicksRun;

void RunGameFrame() { ++FramesRun; }
