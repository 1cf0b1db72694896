// The small progress window the game shows while it scans its files; it may appear before the
// main window does.
#pragma once

#include <cstdint>

// Opens the window with the title, the range 0 to 255 and the position 0. `smooth` asks for a
// continuous bar rather than blocks (a host may draw only one kind). 1 when open, else 0.
std::int32_t CreateProgressBarWindow(const char* title, std::int32_t smooth);
// The range 0 to `maximum` (at least 1); the position is kept, and shown clamped into the range.
void SetProgressBarRange(std::int32_t maximum);
void SetProgressBarPosition(std::int32_t position);
// Closes it; nothing when none is open.
void DestroyProgressBarWindow();

// 1 while the window is open.
std::int32_t IsProgressBarWindowOpen();

void ResetProgressWindow();
