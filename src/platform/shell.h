// The application shell's globals that the game reads and writes, and its small services.
#pragma once

#include <cstdint>

inline constexpr int ErrorTextCapacity = 1024;

// Error-location codes the game sets around each call into the platform.
enum ErrorLocation : std::uint32_t {
    ErrorLocationGame = 0,
    ErrorLocationSound = 1,
    ErrorLocationDisplay = 2,
    ErrorLocationFiles = 3,
    ErrorLocationAfterFrame = 4,
};

// The error box's fields; the game writes them only through FatalError.
extern char ErrorCaption[ErrorTextCapacity];
extern char ErrorText[ErrorTextCapacity];
extern std::uint32_t ErrorPending;
extern std::uint32_t ErrorHasLocation;
extern std::uint32_t ErrorDiagnosticWords[8];
extern std::uint32_t ErrorTrapperActivity;

// Set by RequestQuit; the main loop ends at its next message pump.
extern std::uint32_t QuitRequested;

struct LocalClockRecord {
    std::uint16_t minute;
    std::uint16_t hour;
};
extern LocalClockRecord LocalClock;

// Asks the main loop to end after the current pass.
void RequestQuit();

// The millisecond clock that paces frames (never the simulation).
std::uint32_t GetMilliseconds();

// Stores the local wall-clock hour and minute in LocalClock.
void ReadLocalClock();

// Restores the shell's globals to their start state (start-up and tests).
void ResetShellState();
