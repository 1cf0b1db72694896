// Fatal errors and the orderly quit.
#include "draw/fatal_error.h"

#include "draw/frame_abandon.h"
#include "platform/shell.h"

namespace {

// Both forms of FatalError fill the error fields, mark the error pending, quit and only then throw
// out of the frame, since nothing after AbandonFrame runs.
void NoSounds() {}

void FormatInto(char* field, TextId id) {
    FormatText(id, TextFormatArgs, reinterpret_cast<std::uint8_t*>(field), ErrorTextCapacity);
}

}  // namespace

// Starts on a real function, so QuitProgram can call it without a null test.
void (*StopAllSoundsRoutine)() = NoSounds;

void QuitProgram() {
    StopAllSoundsRoutine();
    RequestQuit();
}

void FatalError(TextId caption, TextId message) {
    FormatInto(ErrorCaption, caption);
    FormatInto(ErrorText, message);
    ErrorHasLocation = 0;
    ErrorPending = 1;
    QuitProgram();
    AbandonFrame(FrameAbandonReasonFatalError);
}

void FatalError(FatalCode code, TextId message) {
    ErrorDiagnosticWords[0] = code;
    ErrorHasLocation = 1;
    // Cleared first, so that without a message no earlier text remains.
    ErrorText[0] = '\0';
    if (message != TextIdNone) {
        FormatInto(ErrorText, message);
    }
    ErrorPending = 1;
    QuitProgram();
    AbandonFrame(FrameAbandonReasonFatalError);
}
