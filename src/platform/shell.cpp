// The application shell's globals.
#include "platform/shell.h"

#include <cstring>

char ErrorCaption[ErrorTextCapacity];
char ErrorText[ErrorTextCapacity];
std::uint32_t ErrorPending;
std::uint32_t ErrorHasLocation;
std::uint32_t ErrorDiagnosticWords[8];
std::uint32_t ErrorTrapperActivity;
std::uint32_t QuitRequested;

void RequestQuit() { QuitRequested = 1; }

void ResetShellState() {
    std::strcpy(ErrorCaption, "KVT Error Trapper");
    ErrorText[0] = '\0';
    ErrorPending = 0;
    ErrorHasLocation = 0;
    std::memset(ErrorDiagnosticWords, 0, sizeof ErrorDiagnosticWords);
    ErrorTrapperActivity = ErrorLocationGame;
    QuitRequested = 0;
}
