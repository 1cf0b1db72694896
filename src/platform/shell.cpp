// The application shell's globals.
#include "platform/shell.h"

#include <chrono>
#include <cstring>
#include <ctime>

char ErrorCaption[ErrorTextCapacity];
char ErrorText[ErrorTextCapacity];
std::uint32_t ErrorPending;
std::uint32_t ErrorHasLocation;
std::uint32_t ErrorDiagnosticWords[8];
std::uint32_t ErrorTrapperActivity;
std::uint32_t QuitRequested;
LocalClockRecord LocalClock;

void RequestQuit() { QuitRequested = 1; }

// TODO: both clocks move onto the host backend, so that headless runs use a virtual clock.
std::uint32_t GetMilliseconds() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void ReadLocalClock() {
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    LocalClock.minute = static_cast<std::uint16_t>(local.tm_min);
    LocalClock.hour = static_cast<std::uint16_t>(local.tm_hour);
}

void ResetShellState() {
    std::strcpy(ErrorCaption, "KVT Error Trapper");
    ErrorText[0] = '\0';
    ErrorPending = 0;
    ErrorHasLocation = 0;
    std::memset(ErrorDiagnosticWords, 0, sizeof ErrorDiagnosticWords);
    ErrorTrapperActivity = ErrorLocationGame;
    QuitRequested = 0;
}
