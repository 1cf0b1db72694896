// The game's frame routine: the one entry the platform's main loop calls, once per pass. It is
// also the recovery point: an abandoned frame (draw/frame_abandon.h) ends here.
#pragma once

#include <cstdint>

#include "core/park_state.h"

// Frames and game ticks run since the program started (not saved; the headless runner reports
// them).
extern std::uint32_t FramesRun;
extern std::uint32_t TicksRun;

extern std::uint8_t FirstFrameDone;      // 0 until the start-up has run
extern std::uint32_t LastFrameTime;      // the millisecond clock at the previous frame's start
extern std::uint16_t FrameTimeMs;        // the last frame's length, at most 500; 31 in the tutorial
extern std::uint32_t GameMilliseconds;   // the frame times summed while not paused
inline auto& FrameCounter = ParkState.frameCounter;   // +1 a frame that ran ticks or stood paused

inline constexpr std::uint32_t MaxFrameTimeMs = 500;
inline constexpr std::uint16_t TutorialFrameTimeMs = 31;
inline constexpr std::uint32_t MinimumFrameMs = 25;

// Bit 1: the player asked to close the window; the input code turns it into the quit command.
extern std::uint16_t WindowCloseRequest;
inline constexpr std::uint16_t WindowCloseRequested = 1 << 1;

// Bits 0 and 2 are asked for during a frame (by the guest and staff lists), bits 1 and 3 are what
// the map window shows in the next, bit 15 blinks.
extern std::uint16_t MapBlipFlags;
enum MapBlipFlag : std::uint16_t {
    MapBlipGuestsRequested = 1 << 0,
    MapBlipGuestsShown = 1 << 1,
    MapBlipStaffRequested = 1 << 2,
    MapBlipStaffShown = 1 << 3,
    MapBlipPhase = 1 << 15,
};

// One frame: the start-up on the first call, then the time, the screen, the input, the intro or
// the game ticks, the redraw, the mouse input and the pacing to at least 25 ms (sleeping). A
// fatal error returns at once; a load, a scenario start or a return to the title skips the rest
// of the frame but still ends it with error-location code 4.
void RunGameFrame();

// Every global of the frame, the tick, the start-up, the intro and the cursor probe back to the
// start state (tests).
void ResetFrameState();
