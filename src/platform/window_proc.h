// The game's window procedure: every window message as a state update of the shell, the input
// queues and the devices. Backends only translate; the meaning of a message lives here.
#pragma once

#include <cstdint>

#include "platform/window_message.h"

inline constexpr std::int32_t MinimumTrackWidth = 320;
inline constexpr std::int32_t MinimumTrackHeight = 240;

struct WindowProcResult {
    std::int32_t value = 0;
    bool useDefault = false;             // the default handling runs as well
    std::int32_t minTrackWidth = 0;      // the minimum and maximum window sizes (min-max message)
    std::int32_t minTrackHeight = 0;
    std::int32_t maxTrackWidth = 0;
    std::int32_t maxTrackHeight = 0;
};

WindowProcResult MainWindowProc(const WindowMessage& message);

// What the system does with a message that the window procedure leaves to it: Alt+F4 becomes a
// close request; everything else is dropped.
void DefaultWindowProc(const WindowMessage& message);

// One message as the pump hands it on: the devices see it, the text prompt may take it, the
// exclusive mouse keeps the cursor messages from the game, the rest goes to the window procedure.
void DispatchWindowMessage(const WindowMessage& message);
