// The error window: opened, painted, and closed after seven seconds.
#include "ui/error_window.h"

#include <cstring>

#include "draw/screen.h"
#include "draw/text_draw_format.h"
#include "ui/widget_draw.h"
#include "ui/window_redraw.h"

std::uint8_t ErrorWindowTitleText[ErrorWindowTextCapacity];
std::uint8_t ErrorWindowReasonText[ErrorWindowTextCapacity];

namespace {

constexpr int ErrorTextWidth = ErrorWindowWidth - 4;

constexpr Widget ErrorWindowWidgets[] = {
    {WidgetTypeImageButton, ErrorWindowColour | WidgetColourTranslucent, 0, ErrorWindowWidth - 1, 0,
     ErrorWindowHeight - 1, WidgetContentBoxOnly, WidgetTooltipNone},
    {},
};

}  // namespace

void ShowErrorWindow(TextId title, TextId reason) {
    // The arguments are read now: code-132 handles do not outlive the frame.
    std::uint8_t args[TextFormatArgsSize];
    std::memcpy(args, TextFormatArgs, sizeof args);
    TextArgStream stream{args};
    FormatText(title, stream, ErrorWindowTitleText, sizeof ErrorWindowTitleText);
    ErrorWindowReasonText[0] = 0;
    if (reason != TextIdNone) FormatText(reason, stream, ErrorWindowReasonText, sizeof ErrorWindowReasonText);

    CloseWindowsOfClass(WindowClassError);
    const int x = (ScreenWidth - ErrorWindowWidth) / 2;
    const int y = (ScreenHeight - ErrorWindowHeight) / 2;
    WindowRecord* window = CreateWindowAt(x, y, ErrorWindowWidth, ErrorWindowHeight, WindowClassError, ErrorWindowFlags,
                                          ErrorWindowEvent, PaintErrorWindow);
    if (!window) return;
    window->widgets = ErrorWindowWidgets;
    ErrorWindowRoom& room = WindowClassRoom<ErrorWindowRoom>(*window);
    room = ErrorWindowRoom{.seconds = 0, .title = title, .reason = reason};
    InvalidateWindow(window);
}

WindowEventResult ErrorWindowEvent(WindowRecord& window, const WindowEventArgs& args) {
    if (args.event != WindowEventPeriodic) return {};
    ErrorWindowRoom& room = WindowClassRoom<ErrorWindowRoom>(window);
    if (++room.seconds >= ErrorWindowLifeSeconds) CloseWindow(&window);
    return {};
}

void PaintErrorWindow(WindowRecord& window, WindowPaintMode mode, const DrawingArea* area, int) {
    if (mode != WindowPaintDraw) return;
    DrawWindowWidgets(window, area);
    const ErrorWindowRoom& room = WindowClassRoom<ErrorWindowRoom>(window);
    const bool hasReason = room.reason != TextIdNone;
    const int centre = window.x + ErrorWindowWidth / 2;
    DrawFormattedTextWrappedCentred(ErrorWindowTitleText, ErrorWindowTextColour, centre, window.y + (hasReason ? 6 : 16),
                                    area, ErrorTextWidth);
    if (hasReason) {
        DrawFormattedTextWrappedCentred(ErrorWindowReasonText, ErrorWindowTextColour, centre, window.y + 26, area,
                                        ErrorTextWidth);
    }
}
