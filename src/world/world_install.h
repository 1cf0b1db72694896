// The world's share of the game's start: the frame, tick and reset steps it owns.
#pragma once

// Fills the world's rows of the game step table (core/game_steps.h); once, at start.
void InstallWorld();
