// The error window's life: seven once-a-second events.
#include "ui/error_window.h"

WindowEventResult ErrorWindowEvent(WindowRecord& window, const WindowEventArgs& args) {
    if (args.event != WindowEventPeriodic) return {};
    ErrorWindowRoom& room = WindowClassRoom<ErrorWindowRoom>(window);
    if (++room.seconds >= ErrorWindowLifeSeconds) CloseWindow(&window);
    return {};
}
