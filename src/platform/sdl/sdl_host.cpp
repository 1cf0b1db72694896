// The SDL backend: the host record and the entries that need no window of their own (life,
// clocks, events, the mouse and its cursors, message boxes). The only files that include SDL are
// in this folder.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/physical_memory.h"
#include "platform/sdl/sdl_host_internal.h"

namespace {

// The full-screen sizes the game knows; the host offers those that fit the desktop (640 x 480
// always), since a logical size scales to any screen.
constexpr HostDisplayMode FullScreenSizes[] = {
    {.width = 640, .height = 480, .bitsPerPixel = 8},   {.width = 800, .height = 600, .bitsPerPixel = 8},
    {.width = 1024, .height = 768, .bitsPerPixel = 8},  {.width = 1152, .height = 864, .bitsPerPixel = 8},
    {.width = 1280, .height = 1024, .bitsPerPixel = 8},
};
// Cursor handles are indexes below this; once the table is full, CreateCursor returns -1.
constexpr std::size_t MaxCursors = 64;
constexpr std::size_t ErrorCapacity = 512;

// LastError hands out this buffer itself, so its text changes with the next SdlNoteError.
char LastErrorText[ErrorCapacity];

// One SDL event can make several messages while NextMessage returns one at a time. Those from
// PendingAt up to PendingCount are still to be handed out; equal numbers mean none is left.
std::array<WindowMessage, MaxMessagesPerSdlEvent> PendingMessages;
std::size_t PendingCount;
std::size_t PendingAt;

std::array<SDL_Cursor*, MaxCursors> Cursors;
std::size_t CursorCount;
// Null when SDL could not create it; SetCursor then leaves the cursor as it is.
SDL_Cursor* ArrowCursor;

void WriteToStderr(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        // A write may take only part of the text, so the loop goes on from there. On failure it
        // gives up, having no other place to report to.
        ssize_t written = ::write(STDERR_FILENO, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

// SDL's stand-ins for a missing screen: a game on one of them would run where nobody sees it.
bool IsInvisibleVideoDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// The hints come before SDL_Init, which already reads some of them. Video is required, sound is
// not, so sound is started separately and its failure only noted.
bool Start() {
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");   // the close box asks the game; quitting is its call
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");   // interrupts are the shell's, even while a box is up
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SdlNoteError("the video system cannot start");
        return false;
    }
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // SDL can fall back to such a driver by itself, and that counts as a failure. When
    // SDL_VIDEODRIVER is set and not empty, the driver was asked for and is accepted.
    if (IsInvisibleVideoDriver(SDL_GetCurrentVideoDriver()) && !(asked && *asked)) {
        // Video did start at this point, so it is shut down before the failure is returned.
        SDL_Quit();
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // A variable that is set but empty names no display.
        if ((x11 && *x11) || (wayland && *wayland)) {
            SdlNoteError("the display named by DISPLAY or WAYLAND_DISPLAY cannot be opened", false);
        } else {
            SdlNoteError("there is no display (neither DISPLAY nor WAYLAND_DISPLAY names one); "
                         "VELLORAMA_PLATFORM=headless runs the game without one", false);
        }
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SdlNoteError("no sound");   // the game runs silent: no devices are listed
    }
    ArrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    // Messages left over from before an earlier Stop are forgotten.
    PendingCount = PendingAt = 0;
    return true;
}

void Stop() {
    // The timer and the sound call their routines on other threads, so they end before the windows
    // go. SDL_Quit comes last, because everything above it still needs SDL.
    SdlStopTimer();
    SdlCloseAudio();
    SdlCloseProgressWindow();
    SdlCloseWindow();
    for (std::size_t index = 0; index < CursorCount; ++index) SDL_FreeCursor(Cursors[index]);
    // Old handles now fail the range check in SetCursor and cannot reach a freed cursor.
    CursorCount = 0;
    if (ArrowCursor) SDL_FreeCursor(ArrowCursor);
    ArrowCursor = nullptr;
    SDL_Quit();
}

const char* LastError() { return LastErrorText; }

// Wraps to 0 after 2^32 ms, about 49.7 days; unsigned differences stay right across the wrap.
std::uint32_t Milliseconds() { return SDL_GetTicks(); }

void SleepFor(std::uint32_t ms) { SDL_Delay(ms); }

void LocalTime(std::uint16_t& hour, std::uint16_t& minute) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    hour = static_cast<std::uint16_t>(local.tm_hour);
    minute = static_cast<std::uint16_t>(local.tm_min);
}

std::uint64_t TotalPhysicalMemory() { return GetTotalPhysicalMemory(); }

bool NextMessage(WindowMessage& message) {
    // Loops because many events translate to no message at all. False is returned only when the
    // pending messages and SDL's queue are both used up.
    while (PendingAt == PendingCount) {
        SDL_Event event;
        if (!SDL_PollEvent(&event)) return false;
        // Noted before the paint message made from the same event is handed out, so the loss is
        // known when the game answers it.
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) SdlNotePictureLost();
        PendingCount = TranslateSdlEvent(event, SdlWindowContext(), PendingMessages);
        PendingAt = 0;
    }
    message = PendingMessages[PendingAt++];
    return true;
}

HostDisplayMode DesktopMode() {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {};
    return {.width = mode.w,
            .height = mode.h,
            .bitsPerPixel = static_cast<std::int32_t>(SDL_BYTESPERPIXEL(mode.format) * 8)};
}

std::int32_t ListDisplayModes(std::span<HostDisplayMode> modes) {
    HostDisplayMode desktop = DesktopMode();
    std::size_t count = 0;
    for (const HostDisplayMode& size : FullScreenSizes) {
        bool fits = size.width <= desktop.width && size.height <= desktop.height;
        // The first size passes even if the desktop is smaller, so the list is not empty unless
        // `modes` is. A desktop of 1366 x 768 gets 640 x 480, 800 x 600 and 1024 x 768; 1152 x 864
        // is too high.
        if ((fits || size.width == FullScreenSizes[0].width) && count < modes.size()) modes[count++] = size;
    }
    return static_cast<std::int32_t>(count);
}

bool GetCursorScreenPos(std::int32_t& x, std::int32_t& y) {
    int screenX = 0;
    int screenY = 0;
    // The position is on the desktop, not in the window. SDL's call reports no failure, hence the
    // constant result.
    SDL_GetGlobalMouseState(&screenX, &screenY);
    x = screenX;
    y = screenY;
    return true;
}

void SetCursorScreenPos(std::int32_t x, std::int32_t y) { SDL_WarpMouseGlobal(x, y); }

void SetMouseCapture(bool on) { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }

// Unlike the capture above, this tells the caller whether it worked.
bool SetRelativeMouse(bool on) { return SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) == 0; }

std::int32_t CreateCursor(const HostCursorImage& image) {
    // A full table is refused before anything is created, so nothing has to be undone.
    if (!image.pixels || image.width <= 0 || image.height <= 0 || CursorCount == Cursors.size()) return -1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return -1;
    constexpr std::uint32_t Colours[] = {0x00000000u, 0xFF000000u, 0xFFFFFFFFu};   // clear, black, white
    for (std::int32_t y = 0; y < image.height; ++y) {
        // The surface's lines are `pitch` bytes apart, while the image's lines follow each other
        // directly.
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (std::int32_t x = 0; x < image.width; ++x) {
            std::uint8_t pixel = image.pixels[y * image.width + x];
            // Pixel values above 2 become clear instead of reading past the table.
            line[x] = Colours[pixel < std::size(Colours) ? pixel : 0];
        }
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotX, image.hotY);
    // Freed before the result is checked, so a failed cursor leaves no surface behind.
    SDL_FreeSurface(surface);
    if (!cursor) return -1;
    Cursors[CursorCount] = cursor;
    // The handle is the slot just filled; the first cursor gets 0.
    return static_cast<std::int32_t>(CursorCount++);
}

void SetCursor(std::int32_t handle) {
    if (handle == HostArrowCursor) {
        if (ArrowCursor) SDL_SetCursor(ArrowCursor);
    } else if (handle >= 0 && static_cast<std::size_t>(handle) < CursorCount) {
        SDL_SetCursor(Cursors[static_cast<std::size_t>(handle)]);
    }
}

// The text goes to stderr first, so that it is kept even when no box can be shown.
void MessageBox(const char* caption, const char* text, HostMessageBoxIcon icon) {
    WriteToStderr(caption);
    WriteToStderr(": ");
    WriteToStderr(text);
    WriteToStderr("\n");
    Uint32 flags = icon == HostMessageBoxIconError ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    char captionUtf8[256];
    char textUtf8[4096];
    // SDL expects UTF-8, while stderr above got the game's bytes as they are. Text too long for
    // these buffers is cut at a whole character.
    GameTextToUtf8(caption, captionUtf8, sizeof captionUtf8);
    GameTextToUtf8(text, textUtf8, sizeof textUtf8);
    SDL_ShowSimpleMessageBox(flags, captionUtf8, textUtf8, SdlMainWindow());
}

}  // namespace

// With any capacity above 0 the output ends in a zero, and only whole characters are written.
void GameTextToUtf8(const char* text, char* out, std::size_t capacity) {
    if (capacity == 0) return;
    std::size_t used = 0;
    for (const auto* at = reinterpret_cast<const unsigned char*>(text); *at; ++at) {
        unsigned char byte = *at;
        if (byte == '\n' || (byte >= 32 && byte <= 122)) {
            // One byte is kept for the terminating zero: a capacity of 4 holds three plain
            // characters.
            if (used + 1 >= capacity) break;
            out[used++] = static_cast<char>(byte);
        } else if (byte >= 160) {   // the accented letters and signs are those of Latin-1
            if (used + 2 >= capacity) break;
            // 0xE9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29. TranslateText does the reverse for
            // typed text.
            out[used++] = static_cast<char>(0xC0 | (byte >> 6));
            out[used++] = static_cast<char>(0x80 | (byte & 0x3F));
        } else if (byte < 32) {
            // A control byte carries its arguments along; neither is text.
            std::size_t skip = byte <= 4 ? 1 : byte <= 16 ? 0 : byte <= 22 ? 2 : 4;
            // The byte 20 followed by 65, 66 and 67 skips two arguments and leaves only the 67. If
            // the text ends among the arguments, the skip stops before the terminating zero, so
            // that the outer loop still finds it.
            for (; skip > 0 && at[1]; --skip) ++at;
        }
        // 123 to 159: format and colour codes, nothing a box can show
    }
    out[used] = '\0';
}

namespace {

// The choosers are built above the host.
std::int32_t RunFileDialog(const HostFileDialogRequest&, char*, std::size_t) { return -1; }

// Entries from the backend's other files, forwarded from here: the completeness check reads only
// addresses of functions that this file defines.
bool OpenWindowEntry(const HostWindowRequest& request) { return SdlOpenWindow(request); }
void SetPaletteEntry(std::span<const std::uint32_t, 256> entries) { SdlSetPalette(entries); }
void PresentEntry(const HostFrameUpdate& update) { SdlPresent(update); }
void SuspendFullScreenEntry(bool suspended) { SdlSuspendFullScreen(suspended); }
bool OpenProgressWindowEntry(const char* title) { return SdlOpenProgressWindow(title); }
void SetProgressEntry(std::int32_t position, std::int32_t maximum) { SdlSetProgress(position, maximum); }
bool AudioDeviceNameEntry(std::int32_t index, char* name, std::size_t capacity) {
    return SdlAudioDeviceName(index, name, capacity);
}
bool OpenAudioEntry(std::int32_t device, const HostAudioFormat& format, HostAudioMixer mixer) {
    return SdlOpenAudio(device, format, mixer);
}
void CloseWindowEntry() { SdlCloseWindow(); }
void CloseProgressWindowEntry() { SdlCloseProgressWindow(); }
std::int32_t AudioDeviceCountEntry() { return SdlAudioDeviceCount(); }
void CloseAudioEntry() { SdlCloseAudio(); }
void LockAudioEntry() { SdlLockAudio(); }
void UnlockAudioEntry() { SdlUnlockAudio(); }
void StopTimerEntry() { SdlStopTimer(); }
bool StartTimerEntry(std::uint32_t intervalMs, HostTimerRoutine routine) { return SdlStartTimer(intervalMs, routine); }

}  // namespace

// Longer messages are cut to the buffer. `withSdlText` is false where SDL's last error has nothing
// to do with the failure, as with a sound format refused before SDL was asked.
void SdlNoteError(const char* what, bool withSdlText) {
    if (withSdlText) std::snprintf(LastErrorText, sizeof LastErrorText, "%s: %s", what, SDL_GetError());
    else std::snprintf(LastErrorText, sizeof LastErrorText, "%s", what);
}

// A constant, so that the assertion below can examine it while compiling.
constexpr HostBackend SdlHost = {
    .name = "SDL",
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
    .openWindow = OpenWindowEntry,
    .closeWindow = CloseWindowEntry,
    .setPalette = SetPaletteEntry,
    .present = PresentEntry,
    .getCursorScreenPos = GetCursorScreenPos,
    .setCursorScreenPos = SetCursorScreenPos,
    .setMouseCapture = SetMouseCapture,
    .setRelativeMouse = SetRelativeMouse,
    .createCursor = CreateCursor,
    .setCursor = SetCursor,
    .messageBox = MessageBox,
    .runFileDialog = RunFileDialog,
    .suspendFullScreen = SuspendFullScreenEntry,
    .openProgressWindow = OpenProgressWindowEntry,
    .setProgress = SetProgressEntry,
    .closeProgressWindow = CloseProgressWindowEntry,
    .audioDeviceCount = AudioDeviceCountEntry,
    .audioDeviceName = AudioDeviceNameEntry,
    .openAudio = OpenAudioEntry,
    .closeAudio = CloseAudioEntry,
    .lockAudio = LockAudioEntry,
    .unlockAudio = UnlockAudioEntry,
    .startTimer = StartTimerEntry,
    .stopTimer = StopTimerEntry,
};
// A record that does not pass IsCompleteHost stops the build, not the running game.
static_assert(IsCompleteHost(SdlHost));
