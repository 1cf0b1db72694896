// The pause: the player's pause bit, its command, and the check every map command makes.
#pragma once

#include <cstdint>

#include "core/game_command.h"

// Bit 0: paused by the player. No tick runs while any bit is set.
extern std::uint8_t GamePausedFlags;

inline constexpr TextId TextConstructionNotAllowedWhilePaused = 91;  // "Construction not allowed while game is paused!"

// Command 2: in its apply pass toggles the player's pause bit. Costs 0, never fails, runs while
// paused.
Money GameCmdTogglePause(const GameCommandArgs& args, std::uint16_t flags);

// False, with "Construction not allowed while game is paused!" as the reason, when the game is
// paused and `flags` are not quiet: routines that change the map call it first.
bool CheckCommandNotPaused(std::uint16_t flags);
