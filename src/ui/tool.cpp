// The active tool and its events.
#include "ui/tool.h"

#include "ui/window_redraw.h"
#include "world/map_selection.h"

// Keeps track of the single tool in use, naming its owner by window class, number and widget
// instead of by pointer, so the window is looked up again for each event. SetTool ends the
// previous tool before it claims the state, UpdateTool passes on the pointer, and CancelTool is
// the way out that tells the owner.
bool ToolActive;
std::uint8_t ToolWindowClass;
std::uint16_t ToolWindowNumber;
std::int16_t ToolWidgetIndex = -1;
std::uint8_t ToolCursor;
bool ToolIsBuilding;

bool IsToolOf(const WindowRecord& window, int widgetIndex) {
    return ToolActive && ToolWindowClass == window.windowClass && ToolWindowNumber == window.number &&
           ToolWidgetIndex == widgetIndex;
}

bool SetTool(const WindowRecord& window, int widgetIndex, std::uint8_t cursor) {
    if (IsToolOf(window, widgetIndex)) {
        CancelTool();
        return false;
    }
    // The record may move while the old tool's window hears of its end.
    const std::uint8_t windowClass = window.windowClass;
    const std::uint16_t number = window.number;
    CancelTool();
    ToolActive = true;
    ToolWindowClass = windowClass;
    ToolWindowNumber = number;
    ToolWidgetIndex = static_cast<std::int16_t>(widgetIndex);
    ToolCursor = cursor;
    ToolIsBuilding = false;
    return true;
}

void CancelTool() {
    if (!ToolActive) return;
    // Cleared before the abort event, so a handler that calls CancelTool again returns at once.
    // The owner's class, number and widget stay, as the lookup and the event below need them.
    ToolActive = false;
    ToolIsBuilding = false;
    // Redrawing is requested while MapSelectionFlags still describes the selection; cleared first,
    // the old marks could stay on screen.
    InvalidateSelectionArea();
    InvalidateSelectionList();
    MapSelectionFlags = 0;
    const auto windowClass = static_cast<WindowClass>(ToolWindowClass);
    InvalidateWidget(windowClass, ToolWindowNumber, ToolWidgetIndex);
    if (WindowRecord* window = FindWindow(windowClass, ToolWindowNumber)) {
        WindowEventArgs args;
        args.event = WindowEventToolAbort;
        args.widgetIndex = ToolWidgetIndex;
        SendWindowEvent(*window, args);
    }
}

void UpdateTool(int x, int y) {
    if (!ToolActive) return;
    WindowRecord* window = FindWindow(static_cast<WindowClass>(ToolWindowClass), ToolWindowNumber);
    if (!window) {
        CancelTool();
        return;
    }
    WindowEventArgs args;
    args.event = WindowEventToolUpdate;
    args.widgetIndex = ToolWidgetIndex;
    args.x = static_cast<std::int16_t>(x);
    args.y = static_cast<std::int16_t>(y);
    SendWindowEvent(*window, args);
}

// Sends no event and redraws nothing, unlike CancelTool.
void ResetTool() {
    ToolActive = false;
    ToolWindowClass = 0;
    ToolWindowNumber = 0;
    ToolWidgetIndex = -1;
    ToolCursor = 0;
    ToolIsBuilding = false;
}
