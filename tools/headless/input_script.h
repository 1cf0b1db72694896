// The headless runner's input script: timed mouse and key events as window messages.
//
// One event per line; '#' starts a comment; blank lines are skipped. A line is
//     WHEN COMMAND ARGUMENTS
// where WHEN is "at MS" (delivered at the first pump once the virtual clock reached MS) or
// "frame N" (delivered at the pump before frame N; frames count from 1). Commands:
//     move X Y                 the cursor to client position X, Y
//     press BUTTON X Y         BUTTON is left or right; release BUTTON X Y; click BUTTON X Y
//     nudge DX DY              relative motion only (what the exclusive mouse reads)
//     wheel N                  wheel movement (exclusive mouse only)
//     keydown KEY, keyup KEY, key KEY (down and up)
//                              KEY is a key name (A, F10, SHIFT, RETURN, LEFT, ...) or a
//                              virtual-key number (65, 0x41); with ALT held, and for F10, the
//                              system-key messages are sent, as Windows does
//     char CODE                a character message (a number)
//     type TEXT                the rest of the line: letters, digits and spaces as key down,
//                              character and key up; other characters as a character message
//     size W H [minimized|maximized]
//     activate 0|1             the application goes to the background or comes back
//     close                    the window's close box
//     quit                     the quit message: the main loop ends
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window_message.h"

enum ScriptTiming : std::uint8_t {
    ScriptTimingAtMilliseconds,
    ScriptTimingBeforeFrame,
};

struct ScriptEvent {
    ScriptTiming timing = ScriptTimingBeforeFrame;
    std::uint32_t when = 0;
    WindowMessage message;
};

// Parses the whole script; false with "line N: reason" in `error` at the first bad line.
bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);
