// The tooltip window: measured, placed and painted from its text formatted at opening.
#include "ui/tooltip.h"

#include <algorithm>
#include <cstring>

#include "draw/draw_rect.h"
#include "draw/glyph_font.h"
#include "draw/screen.h"
#include "draw/text_draw_format.h"
#include "draw/text_measure.h"
#include "ui/widget_draw.h"
#include "ui/window_update.h"

// Shows one tooltip at a time, built in a single pass by OpenTooltip: ask the owning window,
// format the text, estimate the box, place it and create the window. PaintTooltip later draws from
// TooltipText, so the arguments used for formatting may change while the tooltip is up. The class,
// number and widget recorded here name the widget the tooltip belongs to, not the tooltip window.
std::uint8_t TooltipWindowClass = 0xFF;
std::uint16_t TooltipWindowNumber;
std::int16_t TooltipWidgetIndex = -1;
std::uint16_t TooltipTimeout;
std::int16_t TooltipCursorX;
std::int16_t TooltipCursorY;
std::uint8_t TooltipText[TooltipTextCapacity];

namespace {

constexpr int TooltipMaxWidth = 200;
constexpr int TooltipWrapWidth = 197;
constexpr std::uint8_t TooltipBorderColour = 0;
constexpr std::uint8_t TooltipFaceColour = 92;
constexpr std::uint8_t TextNewLine = 5;

// One shared array serves the tooltip window, and OpenTooltip writes the box size into it.
Widget TooltipWidgets[] = {
    {WidgetTypeImageButton, 1, 0, 0, 0, 0, WidgetContentBoxOnly, WidgetTooltipNone},
    {},
};

// Each tick sets the shared WindowTimer back to 0, as opening does.
WindowEventResult TooltipEvent(WindowRecord&, const WindowEventArgs& args) {
    if (args.event == WindowEventTick) WindowTimer = 0;
    return {};
}

void PaintTooltip(WindowRecord& window, WindowPaintMode mode, const DrawingArea* area, int) {
    if (mode != WindowPaintDraw) return;
    const int right = window.x + window.width - 1;
    const int bottom = window.y + window.height - 1;
    FillRectangle(window.x, static_cast<std::int16_t>(right), window.y, static_cast<std::int16_t>(bottom),
                  TooltipBorderColour, area);
    // The face is inset by one pixel on each side, leaving the first fill visible as a border.
    FillRectangle(static_cast<std::int16_t>(window.x + 1), static_cast<std::int16_t>(right - 1),
                  static_cast<std::int16_t>(window.y + 1), static_cast<std::int16_t>(bottom - 1), TooltipFaceColour, area);
    DrawFormattedTextWrappedCentred(TooltipText, 0, window.x + window.width / 2, window.y + window.height / 2 - 5, area,
                                    TooltipWrapWidth);
}

}  // namespace

void OpenTooltip(WindowRecord* window, int widgetIndex, int x, int y) {
    if (!window || widgetIndex < 0 || !window->widgets) return;
    // The prepare pass runs before the widget is read, so a tooltip id that the window sets there
    // is the one used.
    if (window->paintHandler) window->paintHandler(*window, WindowPaintPrepare, nullptr, 0);
    const Widget& widget = window->widgets[widgetIndex];
    if (widget.tooltip == WidgetTooltipNone) return;
    // Recorded before the window is asked, so they remain set even when it answers -1 and no
    // tooltip appears.
    TooltipWindowClass = window->windowClass;
    TooltipWindowNumber = window->number;
    TooltipWidgetIndex = static_cast<std::int16_t>(widgetIndex);
    WindowEventArgs args;
    args.event = WindowEventTooltip;
    args.widgetIndex = static_cast<std::int16_t>(widgetIndex);
    // The window may also fill TextFormatArgs while handling this event; FormatText reads them
    // just below.
    if (SendWindowEvent(*window, args).value == -1) return;
    const TextId text = widget.tooltip;   // read before anything can move the record

    FormatText(text, TextFormatArgs, TooltipText, sizeof TooltipText);
    CurrentFont = TextFontMedium;
    const int textWidth = GetTextWidth(TooltipText);
    int width = textWidth + 4;
    int height = 14;
    // A text 150 wide gives a box of 154 by 14. One 400 wide exceeds the limit and gets 400 / 171
    // + 1 = 3 lines, so 200 by 34. Dividing by less than the wrap width leaves room for lines that
    // break early.
    if (width > TooltipMaxWidth) {
        const int lines = textWidth / 171 + 1;
        width = TooltipMaxWidth;
        height = lines * 10 + 4;
    }
    // Steps by whole text elements, so an argument byte that happens to be 5 isn't taken for a
    // line break. Each break adds a line and narrows the box: 154 by 14 becomes 102 by 24.
    for (std::size_t at = 0, step; (step = TextElementLength(TooltipText, at)) != 0; at += step) {
        if (TooltipText[at] == TextNewLine) {
            height += 10;
            width = (width + 50) / 2;
        }
    }

    // Normally 26 below the pointer. With a screen height of 480 and y at 430, 456 is past 448, so
    // the box moves to 396, above the pointer.
    int top = std::max(y + 26, 22);
    if (top > ScreenHeight - 32) {
        top = y - 60 + 26;
        if (top > ScreenHeight - 32) top = ScreenHeight - 32;
    }
    // The inner max keeps the upper bound from going below 0, which std::clamp requires.
    const int left = std::clamp(x - width / 2, 0, std::max(0, ScreenWidth - width));

    // The old tooltip must go before the widget array it shares is resized.
    CloseWindowsOfClass(WindowClassTooltip);
    TooltipWidgets[0].right = static_cast<std::int16_t>(width - 1);
    TooltipWidgets[0].bottom = static_cast<std::int16_t>(height - 1);
    WindowRecord* tooltip = CreateWindowAt(left, top, width, height, WindowClassTooltip, WindowFlagStickToFront,
                                           TooltipEvent, PaintTooltip);
    if (!tooltip) return;
    tooltip->widgets = TooltipWidgets;
    tooltip->classVariables[0] = text;
    WindowTimer = 0;
}

void CloseTooltip() {
    CloseWindowsOfClass(WindowClassTooltip);
    TooltipWindowClass = 0xFF;
    TooltipWindowNumber = 0;
    TooltipWidgetIndex = -1;
    TooltipTimeout = 0;
}

// Clears the state without closing any window, and unlike CloseTooltip also forgets the cursor
// position.
void ResetTooltip() {
    TooltipWindowClass = 0xFF;
    TooltipWindowNumber = 0;
    TooltipWidgetIndex = -1;
    TooltipTimeout = 0;
    TooltipCursorX = 0;
    TooltipCursorY = 0;
}
