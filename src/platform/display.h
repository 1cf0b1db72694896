// The display as the shell and the game see it: the mode, the back buffer's readiness, the
// redraw flags and the operations the shell calls. The drivers behind them live beside this.
#pragma once

#include <cstdint>

#include "platform/window_message.h"

extern std::uint32_t DisplayMode;            // 0: none
extern std::uint32_t DisplayReady;           // the back buffer is published; the loop presents
extern std::uint32_t FullRedrawRequested;    // copy the whole back buffer at the next update
extern std::uint32_t PlatformSlowUpdate;     // set by the game: the unbatched full-screen path
extern std::int32_t BackBufferWidth;         // 0 without a back buffer
extern std::int32_t BackBufferHeight;

// Start-up: finds the display devices and their modes.
void InitDisplayDrivers();
// Once per main-loop pass while DisplayReady: copies what changed to the screen.
void UpdateScreen();
// Marks every block the rectangle touches (corners in any order), clipped to the client area.
void MarkDirtyRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// A paint message: the update rectangle, or null for all of it.
void RepaintUpdateRegion(const WindowRect* rect);
// The palette messages: hands the whole palette to the driver again.
void RealizeDisplayPalette();
// Closes the driver and its window; the loop's end and the crash report.
void CloseDisplay();
// Shut-down: releases what InitDisplayDrivers took.
void ReleaseDisplayLibrary();

void ResetDisplayState();
