// Abandoning the current frame: the one exception type the game throws, caught only by the
// frame routine.
#pragma once

#include <cstdint>

enum FrameAbandonReason : std::uint8_t {
    FrameAbandonReasonFatalError,       // return from the frame at once
    FrameAbandonReasonLoadFinished,     // skip the rest of the frame, but run its last step
    FrameAbandonReasonScenarioStarted,
    FrameAbandonReasonReturnToTitle,
    FrameAbandonReasonCount,
};

struct FrameAbandon {
    FrameAbandonReason reason;
};

[[noreturn]] inline void AbandonFrame(FrameAbandonReason reason) { throw FrameAbandon{reason}; }
