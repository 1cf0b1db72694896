// The two display drivers and their table of operations. Both hand the back buffer to the host's
// present; they differ in how they open (a window or full screen), in the palette entries the
// game may own, and in the copies the full-screen driver has no target for.
#include "platform/display_drivers_internal.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/display_dirty_blocks.h"
#include "platform/host.h"
#include "platform/screen_overlay.h"
#include "platform/shell.h"
#include "platform/window_proc.h"

namespace {

constexpr std::int32_t DefaultWindowWidth = 640;
constexpr std::int32_t DefaultWindowHeight = 480;
constexpr std::size_t MaxListedModes = 64;
// Every strip of a pass fits: at most one per two rows of each column.
constexpr std::size_t BatchCapacity = DirtyBlockColumns * (DirtyBlockRows / 2 + 1);

// The back buffer is memory of this layer, so its pointer outlives any window.
alignas(64) std::uint8_t BackBufferMemory[MaxBackBufferWidth * MaxBackBufferHeight];

struct DriverState {
    std::int32_t width = 0;         // back buffer
    std::int32_t height = 0;
    std::int32_t pitch = 0;
    std::int32_t ownedFirst = 0;    // the palette entries the game may set
    std::int32_t ownedLast = -1;
    bool windowed = false;
    bool palettePending = false;    // handed to the host, not yet presented
    std::array<std::uint32_t, 256> palette{};   // blue, green, red, 0 as one little-endian word
    std::array<WindowRect, BatchCapacity> batch{};
    std::array<WindowRect, BatchCapacity + 1> withOverlay{};   // a present's strips and the overlays
    std::size_t batchCount = 0;
    std::int32_t windowWidth = DefaultWindowWidth;   // remembered geometry
    std::int32_t windowHeight = DefaultWindowHeight;
};

DriverState Driver;

std::uint32_t PackEntry(const PaletteEntry& entry) {
    return static_cast<std::uint32_t>(entry.blue) | static_cast<std::uint32_t>(entry.green) << 8 |
           static_cast<std::uint32_t>(entry.red) << 16;
}

std::int32_t VisibleWidth() { return std::clamp(ClientWidth, 0, Driver.width); }
std::int32_t VisibleHeight() { return std::clamp(ClientHeight, 0, Driver.height); }

// Every present carries the open overlays (the text prompt, the file chooser): drawn over the
// back buffer just for it, and the game's pixels put back after.
void Present(std::span<const WindowRect> rects) {
    // They centre on what the window shows, which in a window is less than the back buffer.
    OverlayFrame frame{.pixels = BackBufferMemory, .pitch = Driver.pitch, .width = VisibleWidth(), .height = VisibleHeight()};
    WindowRect drawn = DrawScreenOverlays(frame);
    std::span<const WindowRect> presented = rects;
    if (!IsEmptyRect(drawn)) {
        std::size_t count = std::min(rects.size(), Driver.withOverlay.size() - 1);
        std::copy(rects.begin(), rects.begin() + static_cast<std::ptrdiff_t>(count), Driver.withOverlay.begin());
        Driver.withOverlay[count] = drawn;
        presented = std::span<const WindowRect>(Driver.withOverlay.data(), count + 1);
    }
    Host->present(HostFrameUpdate{.pixels = BackBufferMemory,
                                  .pitch = Driver.pitch,
                                  .width = Driver.width,
                                  .height = Driver.height,
                                  .rects = presented});
    RestoreUnderScreenOverlays(frame);
    Driver.palettePending = false;
}

// The host's clip is the caller's: a strip never reaches past the visible back buffer.
bool ClipToVisible(const WindowRect& rect, WindowRect& clipped) {
    clipped = {.left = std::max(rect.left, 0),
               .top = std::max(rect.top, 0),
               .right = std::min(rect.right, VisibleWidth()),
               .bottom = std::min(rect.bottom, VisibleHeight())};
    return clipped.left < clipped.right && clipped.top < clipped.bottom;
}

// The window procedure hears of the new window's size as it would from window creation.
void SendSize(std::int32_t width, std::int32_t height) {
    MainWindowProc(WindowMessage{.kind = WindowMessageSize, .width = width, .height = height});
}

void BuildPalette(std::int32_t ownedFirst, std::int32_t ownedLast) {
    Driver.ownedFirst = ownedFirst;
    Driver.ownedLast = ownedLast;
    for (std::int32_t entry = 0; entry < 256; ++entry) Driver.palette[entry] = PackEntry(PaletteEntries[entry]);
    for (std::int32_t index = 0; index < 2 * StaticColoursEachEnd; ++index) {
        std::int32_t entry = StaticColourEntry(index);
        if (entry < ownedFirst || entry > ownedLast) Driver.palette[entry] = PackEntry(StaticColours[index]);
    }
    Host->setPalette(Driver.palette);
    Driver.palettePending = true;
}

bool OpenWindow(std::int32_t width, std::int32_t height, bool fullScreen, std::int32_t maxWidth,
                std::int32_t maxHeight) {
    HostWindowRequest request{.width = width,
                              .height = height,
                              .fullScreen = fullScreen,
                              .title = WindowTitle,
                              .minWidth = fullScreen ? 0 : MinimumTrackWidth,
                              .minHeight = fullScreen ? 0 : MinimumTrackHeight,
                              .maxWidth = fullScreen ? 0 : maxWidth,
                              .maxHeight = fullScreen ? 0 : maxHeight};
    if (!Host->openWindow(request)) return false;
    Driver.windowed = !fullScreen;
    SendSize(width, height);
    return true;
}

// A window of the remembered size; its back buffer is the desktop's size, capped.
bool OpenWindowed(std::int32_t& width, std::int32_t& height) {
    HostDisplayMode desktop = Host->desktopMode();
    width = std::min(desktop.width, MaxBackBufferWidth);
    height = std::min(desktop.height, MaxBackBufferHeight);
    if (width < MinimumTrackWidth || height < MinimumTrackHeight) return false;
    std::int32_t windowWidth = std::clamp(Driver.windowWidth, MinimumTrackWidth, width);
    std::int32_t windowHeight = std::clamp(Driver.windowHeight, MinimumTrackHeight, height);
    return OpenWindow(windowWidth, windowHeight, false, width, height);
}

bool ScreenListsMode(const DisplayModeRow& mode) {
    std::array<HostDisplayMode, MaxListedModes> listed{};
    std::int32_t count = std::clamp(Host->listDisplayModes(listed), 0, static_cast<std::int32_t>(listed.size()));
    return std::any_of(listed.begin(), listed.begin() + count, [&](const HostDisplayMode& offered) {
        return offered.width == mode.width && offered.height == mode.height &&
               offered.bitsPerPixel == mode.bitsPerPixel;
    });
}

bool OpenDib(const DisplayModeRow&, std::int32_t& width, std::int32_t& height) {
    if (!OpenWindowed(width, height)) return false;
    // A screen without a palette of its own leaves every entry to the game.
    if (Host->desktopMode().bitsPerPixel > 8) BuildPalette(0, 255);
    else BuildPalette(StaticColoursEachEnd, 255 - StaticColoursEachEnd);
    return true;
}

bool OpenFullScreenDriver(const DisplayModeRow& mode, std::int32_t& width, std::int32_t& height) {
    if (!mode.fullScreen) {
        if (Host->desktopMode().bitsPerPixel != 8 || !OpenWindowed(width, height)) return false;
    } else {
        if (!ScreenListsMode(mode) || !OpenWindow(mode.width, mode.height, true, 0, 0)) return false;
        width = mode.width;
        height = mode.height;
    }
    BuildPalette(StaticColoursEachEnd, 255 - StaticColoursEachEnd);
    return true;
}

void ShutDown() {
    if (Driver.windowed && !WindowMinimized && ClientWidth >= MinimumTrackWidth && ClientHeight >= MinimumTrackHeight) {
        Driver.windowWidth = ClientWidth;
        Driver.windowHeight = ClientHeight;
    }
    Host->closeWindow();
    Driver.windowed = false;
    Driver.batchCount = 0;
    Driver.palettePending = false;
}

bool DescribeBackBuffer(std::int32_t surface, DisplaySurfaceInfo& info) {
    if (surface != BackBufferSurface || Driver.width == 0) return false;
    info = {.pixels = BackBufferMemory, .width = Driver.width, .height = Driver.height, .pitch = Driver.pitch};
    return true;
}

bool DescribeScreen(DisplaySurfaceInfo& info) {
    info = {.pixels = nullptr, .width = VisibleWidth(), .height = VisibleHeight(), .pitch = 0};
    return true;
}

void UnlockSurface(std::int32_t) {}

void SetWholePalette() {
    Host->setPalette(Driver.palette);
    Driver.palettePending = true;
}

void SetPaletteEntries(std::span<const PaletteEntry, 256> entries, std::int32_t first, std::int32_t count) {
    std::int32_t from = std::max(first, Driver.ownedFirst);
    std::int32_t to = std::min(first + count - 1, Driver.ownedLast);
    if (from > to) return;
    for (std::int32_t entry = from; entry <= to; ++entry) Driver.palette[entry] = PackEntry(entries[entry]);
    SetWholePalette();
}

bool CreateBackBuffer(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0 || width > MaxBackBufferWidth || height > MaxBackBufferHeight) return false;
    Driver.width = width;
    Driver.height = height;
    Driver.pitch = (width + 3) & ~3;   // lines of whole words, as a device-independent bitmap has
    std::memset(BackBufferMemory, 0, static_cast<std::size_t>(Driver.pitch) * static_cast<std::size_t>(height));
    return true;
}

void FreeBackBuffer() {
    Driver.width = 0;
    Driver.height = 0;
    Driver.pitch = 0;
}

bool BlitRectToScreen(const WindowRect& rect) {
    WindowRect clipped;
    if (!ClipToVisible(rect, clipped)) return false;
    Present(std::span<const WindowRect>(&clipped, 1));
    return true;
}

bool BlitWholeScreen() {
    return BlitRectToScreen({.left = 0, .top = 0, .right = VisibleWidth(), .bottom = VisibleHeight()});
}

void BeginBatch() { Driver.batchCount = 0; }

bool EndBatch() {
    // An open overlay is presented every pass, changed or not: its caret blinks.
    bool any = Driver.batchCount > 0 || AnyScreenOverlayOpen();
    if (any) Present(std::span<const WindowRect>(Driver.batch.data(), Driver.batchCount));
    Driver.batchCount = 0;
    return any;
}

bool BlitRectInBatch(const WindowRect& rect) {
    WindowRect clipped;
    if (!ClipToVisible(rect, clipped)) return false;
    if (Driver.batchCount == Driver.batch.size()) EndBatch();
    Driver.batch[Driver.batchCount++] = clipped;
    return true;
}

void Nothing() {}
std::int32_t NoTextDc() { return 0; }
void ReleaseNoTextDc(std::int32_t) {}
bool NoTarget(const WindowRect&) { return false; }

constexpr DisplayDriverOperations SharedOperations{
    .shutDown = ShutDown,
    .describeSurface = DescribeBackBuffer,
    .describeScreen = DescribeScreen,
    .lockSurface = DescribeBackBuffer,   // the back buffer is ordinary memory: always at hand
    .unlockSurface = UnlockSurface,
    .reservedHook = Nothing,
    .setWholePalette = SetWholePalette,
    .setPaletteEntries = SetPaletteEntries,
    .flipPages = Nothing,
    .waitForVerticalBlank = Nothing,
    .getTextDc = NoTextDc,
    .releaseTextDc = ReleaseNoTextDc,
    .copySmallAreaToScratch = NoTarget,
    .beginGdiSurfaceAccess = Nothing,
    .endGdiSurfaceAccess = Nothing,
    .createBackBuffer = CreateBackBuffer,
    .freeBackBuffer = FreeBackBuffer,
    .blitRectToScreen = BlitRectToScreen,
    .blitWithColourKey = NoTarget,
    .blitWholeScreen = BlitWholeScreen,
    .fastBlitWithColourKey = NoTarget,
    .beginBatch = BeginBatch,
    .endBatch = EndBatch,
    .blitRectToTarget = NoTarget,
    .blitRectToTargetWithColourKey = NoTarget,
    .blitRectInBatch = BlitRectInBatch,
    .fastBlitToTargetWithColourKey = NoTarget,
};

constexpr DisplayDriverOperations DibOperations() {
    DisplayDriverOperations operations = SharedOperations;
    operations.blitRectToTarget = BlitRectToScreen;   // the window is its only target
    return operations;
}

void NoShutDown() {}
bool NoSurface(std::int32_t, DisplaySurfaceInfo&) { return false; }
bool NoScreen(DisplaySurfaceInfo&) { return false; }
void NoPaletteEntries(std::span<const PaletteEntry, 256>, std::int32_t, std::int32_t) {}
bool NoBackBuffer(std::int32_t, std::int32_t) { return false; }
bool NoCopy() { return false; }

constexpr DisplayDriverOperations ClosedOperations{
    .shutDown = NoShutDown,
    .describeSurface = NoSurface,
    .describeScreen = NoScreen,
    .lockSurface = NoSurface,
    .unlockSurface = UnlockSurface,
    .reservedHook = Nothing,
    .setWholePalette = Nothing,
    .setPaletteEntries = NoPaletteEntries,
    .flipPages = Nothing,
    .waitForVerticalBlank = Nothing,
    .getTextDc = NoTextDc,
    .releaseTextDc = ReleaseNoTextDc,
    .copySmallAreaToScratch = NoTarget,
    .beginGdiSurfaceAccess = Nothing,
    .endGdiSurfaceAccess = Nothing,
    .createBackBuffer = NoBackBuffer,
    .freeBackBuffer = Nothing,
    .blitRectToScreen = NoTarget,
    .blitWithColourKey = NoTarget,
    .blitWholeScreen = NoCopy,
    .fastBlitWithColourKey = NoTarget,
    .beginBatch = Nothing,
    .endBatch = NoCopy,
    .blitRectToTarget = NoTarget,
    .blitRectToTargetWithColourKey = NoTarget,
    .blitRectInBatch = NoTarget,
    .fastBlitToTargetWithColourKey = NoTarget,
};

}  // namespace

constexpr DisplayDriver DibGfx{.name = "DibGfx", .open = OpenDib, .operations = DibOperations()};
constexpr DisplayDriver FullScreenGfx{.name = "FullScreenGfx", .open = OpenFullScreenDriver,
                                      .operations = SharedOperations};

DisplayDriverOperations DisplayDriverTable = ClosedOperations;

void FlushPendingPalette() {
    if (Driver.palettePending && Driver.width > 0) Present({});
}

void ForgetDisplayDriver() { DisplayDriverTable = ClosedOperations; }

void ResetDisplayDrivers() {
    Driver = DriverState{};
    DisplayDriverTable = ClosedOperations;
}
