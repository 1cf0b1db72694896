// The headless backend: a real host with no display and no sound device, deterministic from its
// inputs. Everything runs on the caller's thread.
#include "platform/headless/headless_host.h"

#include "platform/headless/headless_sound.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace {

// Backs the host interface with plain memory: the functions in the HeadlessHost table read and
// write one shared State, and the Headless... functions let a run set that state up and inspect
// it. Time moves forward only in HeadlessAdvanceClock, which SleepFor also calls; it runs the
// periodic timer and pulls captured sound as it goes. Input goes through a queue sorted by due
// time, from HeadlessPushEventAt to NextMessage. Pictures go from Present into an indexed screen
// that HeadlessFrame exposes. OpenWindow must come before Present, and OpenAudio before the mixer
// yields anything but silence.
constexpr HostDisplayMode DefaultModes[] = {
    {.width = 640, .height = 480, .bitsPerPixel = 8},
    {.width = 800, .height = 600, .bitsPerPixel = 8},
    {.width = 1024, .height = 768, .bitsPerPixel = 8},
};
constexpr std::size_t MaxDisplayModes = 16;

// Entries past the defaults stay zeroed; modeCount, not the array's size, tells how many are
// valid.
constexpr std::array<HostDisplayMode, MaxDisplayModes> DefaultModeTable() {
    std::array<HostDisplayMode, MaxDisplayModes> table{};
    std::copy(std::begin(DefaultModes), std::end(DefaultModes), table.begin());
    return table;
}
// 256 shifted left by 20 is 268,435,456 bytes, or 256 MiB.
constexpr std::uint64_t DefaultPhysicalMemory = 256ull << 20;
// Minutes since midnight: 720, so the local time starts at 12:00.
constexpr std::uint32_t DefaultLocalMinutes = 12 * 60;

struct PendingMessage {
    std::uint32_t dueMs = 0;
    WindowMessage message;
};

// HeadlessReset assigns a fresh object over this one, so each field's initialiser is also its
// reset value.
struct HeadlessState {
    std::uint32_t nowMs = 0;
    std::deque<PendingMessage> pending;   // ordered by due time, then by push; taken from the front

    HeadlessDevices devices;
    std::vector<std::uint8_t> screen;
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
    std::array<std::uint32_t, 256> palette{};
    std::uint32_t presentCount = 0;

    HostDisplayMode desktop{.width = 1024, .height = 768, .bitsPerPixel = 32};
    std::array<HostDisplayMode, MaxDisplayModes> modes = DefaultModeTable();
    std::size_t modeCount = std::size(DefaultModes);
    std::uint64_t physicalMemory = DefaultPhysicalMemory;
    // Local time is kept as a base in minutes plus the clock reading at which that base held;
    // LocalTime adds the minutes passed since.
    std::uint32_t localMinutesAtBase = DefaultLocalMinutes;
    std::uint32_t localBaseMs = 0;
    bool startFails = false;
    // Points at string literals, so nothing owns or frees it. A later success does not clear it.
    const char* lastError = "";

    HostTimerRoutine timerRoutine = nullptr;
    // An absolute clock time, meaningful only while timerRoutine is set.
    std::uint32_t timerNextMs = 0;
    HostAudioMixer mixer = nullptr;

    bool capturing = false;
    std::uint32_t captureStartMs = 0;
    // Counts frames, not samples: one stereo frame adds two entries to `captured`.
    std::uint64_t capturedFrames = 0;
    std::vector<std::int16_t> captured;

    // An empty optional stands for Cancel, which is distinct from an empty queue only in that it
    // uses up a turn.
    std::deque<std::optional<std::string>> dialogAnswers;
};

HeadlessState State;

// Fixed storage: a message box can be shown from the crash handler.
std::array<HeadlessMessageBox, HeadlessMessageBoxCapacity> MessageBoxes;
// Goes on counting past the array's capacity, so it can exceed the number of boxes kept. It lies
// outside State, and HeadlessReset clears it separately.
std::size_t MessageBoxCount;

// Cuts text that is too long and always terminates it. The capacity must be at least 1, since
// `capacity - 1` would wrap at 0.
void CopyText(char* out, std::size_t capacity, const char* text) {
    std::size_t length = std::min(std::strlen(text), capacity - 1);
    std::memcpy(out, text, length);
    out[length] = '\0';
}

void WriteToStderr(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        // write may accept only part of the text, so the loop goes on from where it stopped; an
        // error or a zero result ends it.
        ssize_t written = ::write(STDERR_FILENO, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

bool Start() {
    if (State.startFails) {
        State.lastError = "the headless host was told to refuse to start";
        return false;
    }
    return true;
}

void Stop() {}
const char* LastError() { return State.lastError; }

std::uint32_t Milliseconds() { return State.nowMs; }
void SleepFor(std::uint32_t ms) { HeadlessAdvanceClock(ms); }

void LocalTime(std::uint16_t& hour, std::uint16_t& minute) {
    // With a base of 720 and 90,000 ms passed, one whole minute is added, giving 721, or 12:01.
    // The remainder by 1,440 carries the time past midnight.
    std::uint32_t minutes = (State.localMinutesAtBase + (State.nowMs - State.localBaseMs) / 60000) % (24 * 60);
    hour = static_cast<std::uint16_t>(minutes / 60);
    minute = static_cast<std::uint16_t>(minutes % 60);
}

std::uint64_t TotalPhysicalMemory() { return State.physicalMemory; }

bool NextMessage(WindowMessage& message) {
    // The queue is sorted by due time, so if the front is not yet due, nothing behind it is
    // either.
    if (State.pending.empty() || State.pending.front().dueMs > State.nowMs) return false;
    message = State.pending.front().message;
    State.pending.pop_front();
    // The cursor follows a move when the message is taken, not when it is pushed. In relative mode
    // it stays where it was.
    if (message.kind == WindowMessageMouseMove && !State.devices.relativeMouse) {
        State.devices.cursorX = message.x;   // the window sits at the screen's origin
        State.devices.cursorY = message.y;
    }
    return true;
}

HostDisplayMode DesktopMode() { return State.desktop; }

std::int32_t ListDisplayModes(std::span<HostDisplayMode> modes) {
    // Fills as much of the caller's span as there are modes for and returns the number copied,
    // which may be less than modeCount.
    std::size_t count = std::min(modes.size(), State.modeCount);
    std::copy_n(State.modes.begin(), count, modes.begin());
    return static_cast<std::int32_t>(count);
}

bool OpenWindow(const HostWindowRequest& request) {
    if (request.width <= 0 || request.height <= 0) {
        State.lastError = "window size must be positive";
        return false;
    }
    State.devices.windowOpen = true;
    State.devices.window = request;
    State.devices.window.title = "";   // the caller's text need not outlive the call
    State.screenWidth = request.width;
    State.screenHeight = request.height;
    // Also clears the picture of an earlier window to index 0. Both factors are widened first so
    // that the product is not computed in 32 bits.
    State.screen.assign(static_cast<std::size_t>(request.width) * static_cast<std::size_t>(request.height), 0);
    return true;
}

// The screen and its size are left alone, and Present ignores calls from here on, so the last
// frame stays readable.
void CloseWindow() {
    State.devices.windowOpen = false;
    State.devices.mouseCaptured = false;
}

void SetPalette(std::span<const std::uint32_t, 256> entries) {
    std::copy(entries.begin(), entries.end(), State.palette.begin());
}

void Present(const HostFrameUpdate& update) {
    if (!State.devices.windowOpen || !update.pixels) return;
    // Rectangles are clipped to the smaller of the update and the screen: on a 640-wide screen,
    // one from -5 to 700 copies columns 0 to 639.
    std::int32_t width = std::min(update.width, State.screenWidth);
    std::int32_t height = std::min(update.height, State.screenHeight);
    for (const WindowRect& rect : update.rects) {
        std::int32_t left = std::max(rect.left, 0);
        std::int32_t right = std::min(rect.right, width);
        for (std::int32_t y = std::max(rect.top, 0); y < std::min(rect.bottom, height) && left < right; ++y) {
            // Source rows are `pitch` bytes apart and screen rows screenWidth apart. For y = 2,
            // left = 10, a pitch of 648 and a 640-wide screen, the offsets are 1,306 and 1,290.
            const std::uint8_t* from = update.pixels + static_cast<std::ptrdiff_t>(y) * update.pitch + left;
            std::copy(from, from + (right - left),
                      State.screen.begin() + static_cast<std::ptrdiff_t>(y) * State.screenWidth + left);
        }
    }
    // Counts every accepted call, even one whose rectangles were all empty after clipping.
    ++State.presentCount;
}

bool GetCursorScreenPos(std::int32_t& x, std::int32_t& y) {
    x = State.devices.cursorX;
    y = State.devices.cursorY;
    return true;
}

void SetCursorScreenPos(std::int32_t x, std::int32_t y) {
    State.devices.cursorX = x;
    State.devices.cursorY = y;
}

void SetMouseCapture(bool on) { State.devices.mouseCaptured = on; }

bool SetRelativeMouse(bool on) {
    State.devices.relativeMouse = on;
    return true;
}

std::int32_t CreateCursor(const HostCursorImage& image) {
    if (!image.pixels || image.width <= 0 || image.height <= 0) return -1;
    // The counter doubles as the next handle: 0, then 1, and so on. The image itself is not kept.
    return State.devices.cursorsCreated++;
}

void SetCursor(std::int32_t handle) { State.devices.cursor = handle; }

void MessageBox(const char* caption, const char* text, HostMessageBoxIcon icon) {
    if (MessageBoxCount < MessageBoxes.size()) {
        HeadlessMessageBox& box = MessageBoxes[MessageBoxCount];
        CopyText(box.caption, sizeof box.caption, caption);
        CopyText(box.text, sizeof box.text, text);
        box.icon = icon;
    }
    ++MessageBoxCount;
    WriteToStderr(caption);
    WriteToStderr(": ");
    WriteToStderr(text);
    WriteToStderr("\n");
}

std::int32_t RunFileDialog(const HostFileDialogRequest&, char* path, std::size_t capacity) {
    if (State.dialogAnswers.empty()) return 0;
    // The answer leaves the queue before it is checked, so a Cancel or a path that does not fit
    // still uses up its turn.
    std::optional<std::string> answer = std::move(State.dialogAnswers.front());
    State.dialogAnswers.pop_front();
    // The path needs room for its terminating zero: 259 characters fit a capacity of 260, but 260
    // do not.
    if (!answer || capacity == 0 || answer->size() >= capacity) return 0;
    CopyText(path, capacity, answer->c_str());
    return 1;
}

void SuspendFullScreen(bool suspended) {
    if (!State.devices.windowOpen || !State.devices.window.fullScreen) return;
    // Only the change from shown to suspended counts; repeated calls with true add nothing.
    if (suspended && !State.devices.fullScreenSuspended) ++State.devices.fullScreenSuspensions;
    State.devices.fullScreenSuspended = suspended;
}

bool OpenProgressWindow(const char* title) {
    State.devices.progressOpen = true;
    State.devices.progressPosition = 0;
    State.devices.progressMaximum = 0;
    State.devices.progressHighest = 0;
    ++State.devices.progressOpenings;
    CopyText(State.devices.progressTitle, sizeof State.devices.progressTitle, title);
    return true;
}

void SetProgress(std::int32_t position, std::int32_t maximum) {
    State.devices.progressPosition = position;
    State.devices.progressMaximum = maximum;
    State.devices.progressHighest = std::max(State.devices.progressHighest, position);
}

void CloseProgressWindow() { State.devices.progressOpen = false; }

std::int32_t AudioDeviceCount() { return 1; }

bool AudioDeviceName(std::int32_t index, char* name, std::size_t capacity) {
    if (index != 0 || capacity == 0) return false;
    CopyText(name, capacity, "Headless sound sink");
    return true;
}

bool OpenAudio(std::int32_t device, const HostAudioFormat& format, HostAudioMixer mixer) {
    // Samples are handed to the mixer as 16-bit values, so no other width is accepted.
    if (device != 0 || !mixer || format.channels < 1 || format.channels > 2 || format.bits != 16) {
        State.lastError = "no such sound device or format";
        return false;
    }
    State.mixer = mixer;
    State.devices.audioOpen = true;
    State.devices.audioFormat = format;
    return true;
}

// audioFormat is kept, so a running capture still knows its rate and channel count and goes on
// with silence.
void CloseAudio() {
    State.mixer = nullptr;
    State.devices.audioOpen = false;
}

// No lock is needed: the mixer runs only inside HeadlessRunAudio and CaptureUpToNow, on the
// caller's thread.
void LockAudio() {}
void UnlockAudio() {}

bool StartTimer(std::uint32_t intervalMs, HostTimerRoutine routine) {
    // One timer at a time: a running one must be stopped first. An interval of 0 would never move
    // the due time on, and the loop in HeadlessAdvanceClock would not end.
    if (State.timerRoutine || intervalMs == 0 || !routine) return false;
    State.timerRoutine = routine;
    State.timerNextMs = State.nowMs + intervalMs;
    State.devices.timerRunning = true;
    State.devices.timerIntervalMs = intervalMs;
    return true;
}

void StopTimer() {
    State.timerRoutine = nullptr;
    State.devices.timerRunning = false;
}

}  // namespace

constexpr HostBackend HeadlessHost = {
    .name = "headless",
    .start = Start,
    .stop = Stop,
    .lastError = LastError,
    .milliseconds = Milliseconds,
    .sleepMilliseconds = SleepFor,
    .localTime = LocalTime,
    .totalPhysicalMemory = TotalPhysicalMemory,
    .nextMessage = NextMessage,
    .desktopMode = DesktopMode,
    .listDisplayModes = ListDisplayModes,
    .openWindow = OpenWindow,
    .closeWindow = CloseWindow,
    .setPalette = SetPalette,
    .present = Present,
    .getCursorScreenPos = GetCursorScreenPos,
    .setCursorScreenPos = SetCursorScreenPos,
    .setMouseCapture = SetMouseCapture,
    .setRelativeMouse = SetRelativeMouse,
    .createCursor = CreateCursor,
    .setCursor = SetCursor,
    .messageBox = MessageBox,
    .runFileDialog = RunFileDialog,
    .suspendFullScreen = SuspendFullScreen,
    .openProgressWindow = OpenProgressWindow,
    .setProgress = SetProgress,
    .closeProgressWindow = CloseProgressWindow,
    .audioDeviceCount = AudioDeviceCount,
    .audioDeviceName = AudioDeviceName,
    .openAudio = OpenAudio,
    .closeAudio = CloseAudio,
    .lockAudio = LockAudio,
    .unlockAudio = UnlockAudio,
    .startTimer = StartTimer,
    .stopTimer = StopTimer,
};
static_assert(IsCompleteHost(HeadlessHost));

void HeadlessReset() {
    State = HeadlessState{};
    MessageBoxCount = 0;
}

namespace {

std::int32_t CaptureChannels() { return State.devices.audioFormat.channels; }
std::int32_t CaptureRate() { return State.devices.audioFormat.rate; }

// Pulls the output for the time up to the clock, so the sink plays as the clock runs.
void CaptureUpToNow() {
    if (!State.capturing) return;
    // The total is worked out from the start of the capture, so rounding does not build up: at
    // 22,050 Hz, 1 ms gives 22 frames, but 1,000 steps of 1 ms give exactly 22,050. The product
    // needs 64 bits.
    const std::uint64_t due = std::uint64_t{State.nowMs - State.captureStartMs} *
                              static_cast<std::uint64_t>(CaptureRate()) / 1000;
    if (due <= State.capturedFrames) return;
    const std::size_t samples = static_cast<std::size_t>(due - State.capturedFrames) *
                                static_cast<std::size_t>(CaptureChannels());
    const std::size_t at = State.captured.size();
    // The new part is zeroed before the mixer sees it, so it stays silent when no device is open.
    State.captured.resize(at + samples, 0);
    if (State.mixer) State.mixer(std::span(State.captured).subspan(at));
    State.capturedFrames = due;
}

}  // namespace

void HeadlessAdvanceClock(std::uint32_t ms) {
    std::uint32_t target = State.nowMs + ms;
    // The routine may stop the timer; each turn sees the clock at its own due time.
    while (State.timerRoutine && static_cast<std::int32_t>(target - State.timerNextMs) >= 0) {
        State.nowMs = State.timerNextMs;
        // Moved on before the routine runs, so that a routine which stops and restarts the timer
        // keeps the due time StartTimer set. With an interval of 10 from clock 0, advancing by 25
        // runs it at 10 and 20 and leaves 30 here.
        State.timerNextMs += State.devices.timerIntervalMs;
        // Sound up to this tick is mixed before the routine can change what is playing.
        CaptureUpToNow();
        State.timerRoutine();
    }
    State.nowMs = target;
    CaptureUpToNow();
}

// Either value drops the earlier capture and starts the count again from the present clock.
void HeadlessCaptureAudio(bool on) {
    State.capturing = on;
    State.captureStartMs = State.nowMs;
    State.capturedFrames = 0;
    State.captured.clear();
}

// A view of the live vector: a later advance while capturing may reallocate it, so read or copy it
// first.
std::span<const std::int16_t> HeadlessCapturedAudio() { return State.captured; }
std::int32_t HeadlessCaptureChannels() { return CaptureChannels(); }
std::int32_t HeadlessCaptureRate() { return CaptureRate(); }

void HeadlessPushEvent(const WindowMessage& message) { HeadlessPushEventAt(State.nowMs, message); }

void HeadlessPushEventAt(std::uint32_t dueMs, const WindowMessage& message) {
    // upper_bound finds the place after all equal times: pushing 10 into 5, 10, 10, 20 puts it
    // just before the 20.
    auto place = std::upper_bound(State.pending.begin(), State.pending.end(), dueMs,
                                  [](std::uint32_t due, const PendingMessage& p) { return due < p.dueMs; });
    State.pending.insert(place, PendingMessage{.dueMs = dueMs, .message = message});
}

std::size_t HeadlessPendingEvents() { return State.pending.size(); }

HeadlessFrameView HeadlessFrame() {
    // The pixels and palette are views into State, not copies: a later Present shows through, and
    // opening a window may invalidate the pixel view.
    return HeadlessFrameView{
        .width = State.screenWidth,
        .height = State.screenHeight,
        .pixels = State.screen,
        .palette = State.palette,
        .presentCount = State.presentCount,
    };
}

const HeadlessDevices& HeadlessDeviceState() { return State.devices; }

std::size_t HeadlessMessageBoxCount() { return MessageBoxCount; }

const HeadlessMessageBox& HeadlessMessageBoxAt(std::size_t index) {
    // An index past the array gives the last slot instead of reading beyond it.
    return MessageBoxes[std::min(index, MessageBoxes.size() - 1)];
}

void HeadlessSetDesktopMode(const HostDisplayMode& mode) { State.desktop = mode; }

void HeadlessSetDisplayModes(std::span<const HostDisplayMode> modes) {
    State.modeCount = std::min(modes.size(), MaxDisplayModes);
    std::copy_n(modes.begin(), State.modeCount, State.modes.begin());
}

void HeadlessSetPhysicalMemory(std::uint64_t bytes) { State.physicalMemory = bytes; }

void HeadlessSetLocalTime(std::uint16_t hour, std::uint16_t minute) {
    // Out-of-range values wrap without a carry: 25:61 becomes 1:01, or 61 minutes.
    State.localMinutesAtBase = (hour % 24u) * 60u + minute % 60u;
    State.localBaseMs = State.nowMs;
}

void HeadlessSetStartFails(bool fails) { State.startFails = fails; }

void HeadlessQueueFileDialogAnswer(const char* path) {
    State.dialogAnswers.push_back(path ? std::optional<std::string>(path) : std::nullopt);
}

// Leaves the clock and the capture buffer untouched, but advances the same mixer a capture pulls
// from.
bool HeadlessRunAudio(std::span<std::int16_t> samples) {
    if (!State.mixer) {
        std::fill(samples.begin(), samples.end(), std::int16_t{0});
        return false;
    }
    State.mixer(samples);
    return true;
}
