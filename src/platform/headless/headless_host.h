// The headless backend's controls for tests and scripted runs: a virtual clock, an injectable
// message queue, the in-memory screen, recorded message boxes, scripted dialog answers and a
// sound sink advanced by hand. Nothing here touches a display or a sound device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/host.h"

// Back to the start state: clock 0, nothing queued or recorded, no window, default machine.
void HeadlessReset();

// Advances the virtual clock, running the periodic timer once for every interval passed.
// SleepMilliseconds does the same.
void HeadlessAdvanceClock(std::uint32_t ms);

// Queues a message for the next pump, or for the first pump at or after `dueMs` on the virtual
// clock. Messages due at the same time keep their order.
void HeadlessPushEvent(const WindowMessage& message);
void HeadlessPushEventAt(std::uint32_t dueMs, const WindowMessage& message);
std::size_t HeadlessPendingEvents();

// What was last presented: the screen's pixels (width x height, pitch = width) and the palette
// last set. Kept after the window closes, so a run can write its final frame.
struct HeadlessFrameView {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::span<const std::uint8_t> pixels;
    std::span<const std::uint32_t, 256> palette;
    std::uint32_t presentCount = 0;
};
HeadlessFrameView HeadlessFrame();

// The host-side state of the window and devices, as the platform left it.
struct HeadlessDevices {
    bool windowOpen = false;
    HostWindowRequest window;
    bool fullScreenSuspended = false;
    std::uint32_t fullScreenSuspensions = 0;   // times it left full screen since the reset
    bool mouseCaptured = false;
    bool relativeMouse = false;
    std::int32_t cursorX = 0;
    std::int32_t cursorY = 0;
    std::int32_t cursor = HostArrowCursor;
    std::int32_t cursorsCreated = 0;
    bool audioOpen = false;
    HostAudioFormat audioFormat;
    bool timerRunning = false;
    std::uint32_t timerIntervalMs = 0;
    bool progressOpen = false;
    std::int32_t progressPosition = 0;
    std::int32_t progressMaximum = 0;
    std::int32_t progressHighest = 0;     // the furthest position shown since it opened
    std::uint32_t progressOpenings = 0;   // windows opened since the reset
    char progressTitle[64] = {};
};
const HeadlessDevices& HeadlessDeviceState();

// Message boxes shown so far (each is also printed to stderr). The first
// HeadlessMessageBoxCapacity are kept; the count goes on.
inline constexpr std::size_t HeadlessMessageBoxCapacity = 16;
inline constexpr std::size_t HeadlessMessageBoxTextCapacity = 2048;
struct HeadlessMessageBox {
    char caption[256] = {};
    char text[HeadlessMessageBoxTextCapacity] = {};
    HostMessageBoxIcon icon = HostMessageBoxIconNone;
};
std::size_t HeadlessMessageBoxCount();
const HeadlessMessageBox& HeadlessMessageBoxAt(std::size_t index);   // index < the kept count

// The machine the headless host pretends to be.
void HeadlessSetDesktopMode(const HostDisplayMode& mode);
void HeadlessSetDisplayModes(std::span<const HostDisplayMode> modes);   // at most 16
void HeadlessSetPhysicalMemory(std::uint64_t bytes);
void HeadlessSetLocalTime(std::uint16_t hour, std::uint16_t minute);    // then it runs with the clock
void HeadlessSetStartFails(bool fails);

// The answer of the next file dialog: a host path, or null for Cancel. With none queued, the
// dialog is cancelled.
void HeadlessQueueFileDialogAnswer(const char* path);

// Pulls samples.size() interleaved samples from the open audio device's mixer into `samples`;
// silence and false when no device is open.
bool HeadlessRunAudio(std::span<std::int16_t> samples);
