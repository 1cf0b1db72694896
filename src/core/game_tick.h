// The game tick: one step of the whole simulation in its fixed order, and the loop that runs one
// to four of them a frame. Nothing here reads the clock; the frame hands in its time.
#pragma once

#include <cstdint>

#include "core/park_state.h"
#include "draw/text_format.h"

inline auto& GameTickCounter = ParkState.gameTickCounter;   // +1 a tick

extern std::uint16_t TicksSinceSave;   // +1 a tick up to 65,535; 0 after a save, load or start
extern std::uint8_t LoadErrorPending;  // a refused load waits to be reported after the next tick
extern TextId LoadErrorReason;

inline constexpr TextId TextUnableToLoadSavedGame = 76;   // "Unable to load saved game..."

inline constexpr std::uint16_t MillisecondsPerTick = 31;
inline constexpr int MaxTicksPerFrame = 4;

// The ticks a frame of `frameTimeMs` asks for: one per 31 ms, at least one and at most four.
constexpr int TicksForFrameTime(std::uint16_t frameTimeMs) {
    const int ticks = frameTimeMs / MillisecondsPerTick;
    return ticks < 1 ? 1 : ticks > MaxTicksPerFrame ? MaxTicksPerFrame : ticks;
}

// One tick: the counters, then every subsystem's update in the game's order.
void RunGameTick();

// The frame's ticks: none while the game is paused; else TicksForFrameTime of them, each followed
// by the report of a refused load, and cut short after a mouse button event (whose flag is
// cleared), while the mouse is interacting, or after the main view scrolled.
void RunGameTicks(std::uint16_t frameTimeMs);

void ResetGameTickState();
