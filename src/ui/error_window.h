// The error window's place in the window system: its class, its band (above normal windows, on a
// translucent background), its size, its room and its once-a-second event. Opening and painting
// it belong to the widgets.
#pragma once

#include <cstdint>

#include "ui/window.h"

inline constexpr std::uint16_t ErrorWindowFlags = WindowFlagStickToFront | WindowFlagTranslucent;
inline constexpr int ErrorWindowWidth = 240;
inline constexpr int ErrorWindowHeight = 42;
inline constexpr std::uint16_t ErrorWindowLifeSeconds = 7;

struct ErrorWindowRoom {
    std::uint16_t seconds = 0;   // once-a-second events seen
};

// The error window's event routine: every once-a-second event counts, and at the seventh the
// window closes itself.
WindowEventResult ErrorWindowEvent(WindowRecord& window, const WindowEventArgs& args);
