// The small error window: a title and an optional reason, centred on the screen above normal
// windows on a translucent background, gone after seven seconds or at the next click.
#pragma once

#include <cstdint>

#include "draw/text_format.h"
#include "ui/window.h"

inline constexpr std::uint16_t ErrorWindowFlags = WindowFlagStickToFront | WindowFlagTranslucent;
inline constexpr int ErrorWindowWidth = 240;
inline constexpr int ErrorWindowHeight = 42;
inline constexpr std::uint16_t ErrorWindowLifeSeconds = 7;
inline constexpr std::uint8_t ErrorWindowColour = 22;
inline constexpr std::uint8_t ErrorWindowTextColour = 238;

struct ErrorWindowRoom {
    std::uint16_t seconds = 0;   // once-a-second events seen
    TextId title = TextIdNone;
    TextId reason = TextIdNone;
};

// Opens the error window for the texts with the caller's TextFormatArgs (formatted now), in place
// of any open one.
void ShowErrorWindow(TextId title, TextId reason);

// The error window's event routine: every once-a-second event counts, and at the seventh the
// window closes itself.
WindowEventResult ErrorWindowEvent(WindowRecord& window, const WindowEventArgs& args);
void PaintErrorWindow(WindowRecord& window, WindowPaintMode mode, const DrawingArea* area, int scrollIndex);

// The texts the open error window shows (tests read them).
inline constexpr int ErrorWindowTextCapacity = 256;
extern std::uint8_t ErrorWindowTitleText[ErrorWindowTextCapacity];
extern std::uint8_t ErrorWindowReasonText[ErrorWindowTextCapacity];
