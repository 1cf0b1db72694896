// The host interface: the few services the platform layer takes from the machine, behind one
// record of routines with two backends (SDL and headless). Only src/platform/ calls it; the game
// calls the platform's own functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/window_message.h"

struct HostWindowRequest {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool fullScreen = false;    // full screen at this logical size; otherwise a window of it
    const char* title = "";
    std::int32_t minWidth = 0;  // a window's sizing limits (0: none); full screen ignores them
    std::int32_t minHeight = 0;
    std::int32_t maxWidth = 0;
    std::int32_t maxHeight = 0;
};

struct HostDisplayMode {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bitsPerPixel = 0;
};

// An 8-bit frame and the rectangles of it that changed since the last present.
struct HostFrameUpdate {
    const std::uint8_t* pixels = nullptr;
    std::int32_t pitch = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::span<const WindowRect> rects;   // clipped to the frame by the caller
};

// A cursor image: one byte per pixel, 0 transparent, 1 black, 2 white.
struct HostCursorImage {
    const std::uint8_t* pixels = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t hotX = 0;
    std::int32_t hotY = 0;
};
inline constexpr std::int32_t HostArrowCursor = -1;   // the system's arrow, never created

enum HostMessageBoxIcon : std::uint8_t {
    HostMessageBoxIconNone,
    HostMessageBoxIconError,
    HostMessageBoxIconCount,
};

struct HostAudioFormat {
    std::int32_t channels = 2;
    std::int32_t rate = 22050;
    std::int32_t bits = 16;
};
// Fills interleaved samples; runs on the audio thread.
using HostAudioMixer = void (*)(std::span<std::int16_t> samples) noexcept;
// Runs on the timer's thread (headless: inside the clock advance, on the caller's thread).
using HostTimerRoutine = void (*)() noexcept;

enum HostFileDialogMode : std::uint8_t {
    HostFileDialogOpen = 1,
    HostFileDialogSave = 2,
};

struct HostFileDialogRequest {
    HostFileDialogMode mode = HostFileDialogOpen;
    const char* title = "";
    const char* folder = "";        // host path of the folder to start in
    const char* fileName = "";      // proposed name (save)
    const char* pattern = "";       // "*.SV4"
    const char* filterName = "";
};

// Every entry is filled (a backend that needs nothing there has a no-op); IsCompleteHost checks.
// Results: true/1 success, false/0 failure, -1 where said.
struct HostBackend {
    const char* name = "";

    // Life: start before anything else is asked; false: the program cannot run on this host.
    bool (*start)() = nullptr;
    void (*stop)() = nullptr;
    const char* (*lastError)() = nullptr;   // the host library's text for the last failure

    // Clocks. Milliseconds pace frames only, never the simulation.
    std::uint32_t (*milliseconds)() = nullptr;
    void (*sleepMilliseconds)(std::uint32_t ms) = nullptr;
    void (*localTime)(std::uint16_t& hour, std::uint16_t& minute) = nullptr;
    std::uint64_t (*totalPhysicalMemory)() = nullptr;   // bytes

    // Events, already translated into window messages; false when none is waiting.
    bool (*nextMessage)(WindowMessage& message) = nullptr;

    // Display. The desktop's format and the full-screen modes the screen offers.
    HostDisplayMode (*desktopMode)() = nullptr;
    std::int32_t (*listDisplayModes)(std::span<HostDisplayMode> modes) = nullptr;   // count stored
    // Opens the one window (closing any other). The caller then sends the shell the size message
    // itself, as window creation does on Windows.
    bool (*openWindow)(const HostWindowRequest& request) = nullptr;
    void (*closeWindow)() = nullptr;
    // Palette entries in blue, green, red, 0 order; a change converts the whole frame again.
    void (*setPalette)(std::span<const std::uint32_t, 256> entries) = nullptr;
    void (*present)(const HostFrameUpdate& update) = nullptr;

    // Mouse and cursor. Screen coordinates for the cursor position.
    bool (*getCursorScreenPos)(std::int32_t& x, std::int32_t& y) = nullptr;
    void (*setCursorScreenPos)(std::int32_t x, std::int32_t y) = nullptr;
    void (*setMouseCapture)(bool on) = nullptr;
    // Relative mode for the exclusive mouse: the cursor stays put and hidden, motion still comes
    // as deltaX and deltaY of mouse-move messages. False when it cannot be had.
    bool (*setRelativeMouse)(bool on) = nullptr;
    std::int32_t (*createCursor)(const HostCursorImage& image) = nullptr;   // handle or -1
    void (*setCursor)(std::int32_t handle) = nullptr;                       // HostArrowCursor too

    // Dialogs. The message box may also be called from the crash handler: no allocation there.
    void (*messageBox)(const char* caption, const char* text, HostMessageBoxIcon icon) = nullptr;
    // 1 chosen (the host path in `path`), 0 cancelled, -1 no dialog on this host.
    std::int32_t (*runFileDialog)(const HostFileDialogRequest& request, char* path, std::size_t capacity) = nullptr;
    // True: a full-screen window leaves full screen (so that another program's dialog shows over
    // it); false: it goes back. Nothing for a window that was not opened full screen.
    void (*suspendFullScreen)(bool suspended) = nullptr;
    bool (*openProgressWindow)(const char* title) = nullptr;
    void (*setProgress)(std::int32_t position, std::int32_t maximum) = nullptr;
    void (*closeProgressWindow)() = nullptr;

    // Sound: one output device that pulls mixed samples, and one periodic timer.
    std::int32_t (*audioDeviceCount)() = nullptr;
    bool (*audioDeviceName)(std::int32_t index, char* name, std::size_t capacity) = nullptr;
    bool (*openAudio)(std::int32_t device, const HostAudioFormat& format, HostAudioMixer mixer) = nullptr;
    void (*closeAudio)() = nullptr;
    void (*lockAudio)() = nullptr;     // keeps the mixer out while held
    void (*unlockAudio)() = nullptr;
    bool (*startTimer)(std::uint32_t intervalMs, HostTimerRoutine routine) = nullptr;
    void (*stopTimer)() = nullptr;     // returns once no call of the routine runs
};

extern const HostBackend HeadlessHost;   // platform/headless/
extern const HostBackend SdlHost;        // platform/sdl/, in builds that have SDL
extern const HostBackend* Host;          // set once, before the shell starts; never null

// True when every entry of the backend is filled.
constexpr bool IsCompleteHost(const HostBackend& host) {
    return host.name && host.start && host.stop && host.lastError && host.milliseconds &&
           host.sleepMilliseconds && host.localTime && host.totalPhysicalMemory && host.nextMessage &&
           host.desktopMode && host.listDisplayModes && host.openWindow && host.closeWindow &&
           host.setPalette && host.present && host.getCursorScreenPos && host.setCursorScreenPos &&
           host.setMouseCapture && host.setRelativeMouse && host.createCursor && host.setCursor &&
           host.messageBox && host.runFileDialog && host.suspendFullScreen && host.openProgressWindow && host.setProgress &&
           host.closeProgressWindow && host.audioDeviceCount && host.audioDeviceName && host.openAudio &&
           host.closeAudio && host.lockAudio && host.unlockAudio && host.startTimer && host.stopTimer;
}
