// The application shell: the program's start, main loop and end, the globals that the game reads
// and writes, and its small services (clock, quit, memory).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/window_message.h"

inline constexpr int ErrorTextCapacity = 1024;
inline constexpr char WindowTitle[] = "Vellorama";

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

// Set by RequestQuit (and by a quit message); the main loop ends at its next message pump.
extern std::uint32_t QuitRequested;

struct LocalClockRecord {
    std::uint16_t minute;
    std::uint16_t hour;
};
extern LocalClockRecord LocalClock;

struct ScreenFormatRecord {
    std::int32_t width;
    std::int32_t height;
    std::int32_t bitsPerPixel;
};

struct SystemInfoRecord {
    std::uint32_t totalPhysicalMemory;   // bytes, at most 0xFFFFFFFF
};

extern const char* CommandLine;          // the one argument (a file name), or ""
extern std::uint32_t CloseRequested;     // the player asked to close the window; the game clears it
extern std::uint32_t AppActive;          // 1 while the application is in the foreground
extern std::uint32_t WindowMinimized;
extern std::int32_t ClientWidth;         // from the last size message
extern std::int32_t ClientHeight;
extern std::uint32_t DisplayChanged;     // the desktop's format changed; the game clears it
extern ScreenFormatRecord ScreenFormat;  // the desktop's width, height and depth
extern std::uint32_t MouseButtonEventSeen;   // any button message; the frame routine clears it
extern SystemInfoRecord SystemInfo;
extern std::int32_t CurrentCursor;       // host cursor handle shown in the client area

// Asks the main loop to end after the current pass.
void RequestQuit();

// The millisecond clock that paces frames (never the simulation); the host's, so headless runs
// see the virtual clock.
std::uint32_t GetMilliseconds();
// Waits; headless, this advances the virtual clock.
void SleepMilliseconds(std::uint32_t ms);

// Stores the local wall-clock hour and minute in LocalClock.
void ReadLocalClock();

// An ordinary heap block when the flag is 0, none otherwise; FreeMemory takes none too.
void* AllocateMemory(std::size_t size, std::uint32_t flag);
void FreeMemory(void* block);

// The game's frame routine, installed by the start-up code; a no-op until then, never null.
// Filled with FillHook, slot HookSlotGameFrameRoutine (platform/hook_slots.h).
extern void (*GameFrameRoutine)();

// Takes a message before the window procedure sees it (the text prompt); false passes it on.
extern bool (*WindowMessageFilter)(const WindowMessage& message);

enum ShellExitCode : int {
    ShellExitNormal = 0,
    ShellExitFatalError = 1,   // the game ended on a fatal error, shown in the error box
    ShellExitCrash = 2,        // an exception or a fault signal, named in the error box
    ShellExitNoHost = 3,       // the host backend could not start
    // 128 + the signal: SIGINT or SIGTERM ended the main loop (see InterruptSignal)
};

// The whole program on the chosen Host: start-up, the main loop until quit, shut-down and the
// error box. Returns the process's exit code. A crash inside ends it with ShellExitCrash.
ShellExitCode RunShell(const char* commandLine);

// One pump: every waiting message through the window procedure, then the device states.
// False when the loop must end (a quit message, or RequestQuit).
bool PumpMessages();

// Restores the shell's globals to their start state (start-up and tests).
void ResetShellState();
