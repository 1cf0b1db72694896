// The window system's share of the game's start: the frame, tick and load steps it owns and the
// tables the folders below it reach it through.
#pragma once

// Fills the ui rows of the game step table, the viewports' window hooks, the screen's hooks, the
// weather's and the world's redraw routines and the dispatcher's view-centre hook; once, at start.
void InstallUi();
