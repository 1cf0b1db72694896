// The tooltip window: a widget's tooltip text in a small box below the pointer. Input decides
// when it opens and closes.
#pragma once

#include <cstdint>

#include "ui/window.h"

extern std::uint8_t TooltipWindowClass;   // 0xFF none
extern std::uint16_t TooltipWindowNumber;
extern std::int16_t TooltipWidgetIndex;
extern std::uint16_t TooltipTimeout;      // ms, run by input
extern std::int16_t TooltipCursorX;
extern std::int16_t TooltipCursorY;

inline constexpr int TooltipTextCapacity = 512;
extern std::uint8_t TooltipText[TooltipTextCapacity];   // formatted when it opened

// Opens the widget's tooltip for the pointer at screen (x, y); nothing for no window, no widget
// or no tooltip text, and nothing when the window's tooltip event answers -1.
void OpenTooltip(WindowRecord* window, int widgetIndex, int x, int y);
void CloseTooltip();
void ResetTooltip();
