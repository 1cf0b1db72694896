// The tool: a window claiming the mouse in the park view until it lets go.
#pragma once

#include <cstdint>

#include "ui/window.h"

extern bool ToolActive;
extern std::uint8_t ToolWindowClass;
extern std::uint16_t ToolWindowNumber;
extern std::int16_t ToolWidgetIndex;
extern std::uint8_t ToolCursor;
// The tool builds or removes things (set by its window right after SetTool): the removal hints show.
extern bool ToolIsBuilding;

// A second call for the tool's own window and widget cancels it and returns false; otherwise any
// tool is cancelled and this one becomes active with the cursor.
bool SetTool(const WindowRecord& window, int widgetIndex, std::uint8_t cursor);
// Ends the active tool: the map selection cleared, the widget redrawn, event 11 to its window.
void CancelTool();
// Every frame after the mouse events: event 7 with the pointer to the tool's window, or the tool
// cancelled when that window has gone.
void UpdateTool(int x, int y);
// The tool's window and widget are these.
bool IsToolOf(const WindowRecord& window, int widgetIndex);
// No tool, no state (window-system reset).
void ResetTool();
