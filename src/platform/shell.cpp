// The application shell: start-up order, the main loop, shut-down order, and the shell's globals.
#include "platform/shell.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/display.h"
#include "platform/error_trapper.h"
#include "platform/host.h"
#include "platform/input_devices.h"
#include "platform/input_queues.h"
#include "platform/sound.h"
#include "platform/window_proc.h"

// Runs the program from start to exit code and holds the state shared along the way. RunShell
// guards RunShellSteps, which resets the state, starts the host and devices, loops and then shuts
// down. Each turn of the loop handles the waiting messages, runs GameFrameRoutine and updates the
// screen if the display is ready. Quitting goes through QuitRequested or InterruptSignal, which
// PumpMessages checks, so a running frame is finished first.
char ErrorCaption[ErrorTextCapacity];
char ErrorText[ErrorTextCapacity];
std::uint32_t ErrorPending;
std::uint32_t ErrorHasLocation;
std::uint32_t ErrorDiagnosticWords[8];
std::uint32_t ErrorTrapperActivity;
std::uint32_t QuitRequested;
LocalClockRecord LocalClock;

const char* CommandLine = "";
std::uint32_t CloseRequested;
std::uint32_t AppActive = 1;
std::uint32_t WindowMinimized;
std::int32_t ClientWidth;
std::int32_t ClientHeight;
std::uint32_t DisplayChanged;
ScreenFormatRecord ScreenFormat;
std::uint32_t MouseButtonEventSeen;
SystemInfoRecord SystemInfo;
std::int32_t CurrentCursor = HostArrowCursor;

namespace {

// Defaults that keep both routine pointers below callable until others are set.
void NoFrame() {}
bool PassMessage(const WindowMessage&) { return false; }

void ReadSystemFacts() {
    std::uint64_t memory = Host->totalPhysicalMemory();
    // Clamped because the field has 32 bits: a plain cast would turn 8 GiB into 0, while this
    // gives 4294967295.
    SystemInfo.totalPhysicalMemory = static_cast<std::uint32_t>(std::min<std::uint64_t>(memory, 0xFFFFFFFFu));
    HostDisplayMode desktop = Host->desktopMode();
    ScreenFormat = {.width = desktop.width, .height = desktop.height, .bitsPerPixel = desktop.bitsPerPixel};
}

void RunMainLoop() {
    while (PumpMessages()) {
        GameFrameRoutine();
        // Frames run even while no display is ready; only the screen update is left out.
        if (DisplayReady) UpdateScreen();
    }
    CloseDisplay();
}

ShellExitCode RunShellSteps(const char* commandLine) {
    ResetShellState();
    ResetInputQueues();
    ResetInputDevices();
    ResetDisplayState();
    ResetSoundState();
    // Must follow ResetShellState, which empties it. Only the pointer is kept, so the caller's
    // text must outlive its use.
    CommandLine = commandLine ? commandLine : "";

    // Nothing else has been started at this point, so a failure returns without the shut-down
    // steps.
    if (!Host->start()) {
        std::fprintf(stderr, "Vellorama cannot start on the %s host: %s\n", Host->name, Host->lastError());
        return ShellExitNoHost;
    }
    ReadSystemFacts();
    InitDisplayDrivers();
    InitDirectInput();
    InitSoundDevices();
    SaveMidiState();

    RunMainLoop();

    RestoreMidiState();
    StopAllStreams();   // no refill may run while the sound buffers go
    ReleaseSoundSystem();
    ReleaseDirectInput();
    ReleaseDisplayLibrary();
    // The box comes after the devices are released but before the host stops.
    if (ErrorPending) ShowErrorTrapperBox();
    Host->stop();
    // An interrupt outranks a pending error. The code follows the shell convention of 128 plus the
    // signal, so SIGINT, 2, gives 130.
    if (InterruptSignal != 0) return static_cast<ShellExitCode>(128 + InterruptSignal);
    return ErrorPending ? ShellExitFatalError : ShellExitNormal;
}

}  // namespace

void (*GameFrameRoutine)() = NoFrame;
bool (*WindowMessageFilter)(const WindowMessage& message) = PassMessage;

// Takes effect at the next PumpMessages; the current frame still completes.
void RequestQuit() { QuitRequested = 1; }

std::uint32_t GetMilliseconds() { return Host->milliseconds(); }

void SleepMilliseconds(std::uint32_t ms) { Host->sleepMilliseconds(ms); }

void ReadLocalClock() { Host->localTime(LocalClock.hour, LocalClock.minute); }

// Any flag other than 0 yields null without allocating.
void* AllocateMemory(std::size_t size, std::uint32_t flag) { return flag == 0 ? std::malloc(size) : nullptr; }

void FreeMemory(void* block) { std::free(block); }

ShellExitCode RunShell(const char* commandLine) {
    try {
        return RunShellSteps(commandLine);
    } catch (...) {
        // The one place that catches everything: a crash is reported, never carried on from.
        ReportException(ExceptionUnspecified);
        return ShellExitCrash;
    }
}

// Returns false when the loop should end. A quit message returns at once, leaving later messages
// unread and the input devices unpolled.
bool PumpMessages() {
    WindowMessage message;
    while (Host->nextMessage(message)) {
        if (message.kind == WindowMessageQuit) {
            QuitRequested = 1;
            return false;
        }
        DispatchWindowMessage(message);
    }
    // Polled after the messages and before the frame, once per turn.
    PollDirectInputDevices();
    if (InterruptSignal != 0) QuitRequested = 1;
    return QuitRequested == 0;
}

// GameFrameRoutine and WindowMessageFilter are not reset, so routines set before RunShell stay in
// force.
void ResetShellState() {
    std::strcpy(ErrorCaption, "KVT Error Trapper");
    ErrorText[0] = '\0';
    ErrorPending = 0;
    ErrorHasLocation = 0;
    std::memset(ErrorDiagnosticWords, 0, sizeof ErrorDiagnosticWords);
    ErrorTrapperActivity = ErrorLocationGame;
    QuitRequested = 0;
    InterruptSignal = 0;
    LocalClock = {};
    CommandLine = "";
    CloseRequested = 0;
    AppActive = 1;
    WindowMinimized = 0;
    ClientWidth = 0;
    ClientHeight = 0;
    DisplayChanged = 0;
    ScreenFormat = {};
    MouseButtonEventSeen = 0;
    SystemInfo = {};
    CurrentCursor = HostArrowCursor;
}
