// The display's operations: mode switching, the published back buffer, the palette and the
// screen update through the open driver. No host calls of its own but through the drivers.
#include "platform/display.h"

#include <algorithm>
#include <iterator>

#include "platform/display_dirty_blocks.h"
#include "platform/display_drivers_internal.h"
#include "platform/shell.h"

// Connects the drawing code with whichever display driver is open. SwitchDisplayMode closes the
// old display, opens the driver of the chosen row, copies its operations into DisplayDriverTable
// and locks the new back buffer once to publish it in FrameBufferDescriptor. Changed areas are
// then marked as dirty blocks, and UpdateScreen copies either those or the whole picture and
// clears the marks. CloseDisplay undoes all this and has to call the driver before the driver is
// forgotten.
std::uint32_t DisplayMode;
// Set by a successful LockBackBuffer and kept after the unlock. It drops to 0 when a lock fails or
// the buffer is freed, and UpdateScreen does nothing while it is 0.
std::uint32_t DisplayReady;
std::uint32_t FullRedrawRequested;
std::uint32_t PlatformSlowUpdate;
FrameBufferRecord FrameBufferDescriptor;
std::int32_t BackBufferWidth;
std::int32_t BackBufferHeight;
PaletteEntry PaletteEntries[256];

namespace {

// Indexed by mode number, so the rows must keep the order of the mode constants. The assertion
// below checks only how many there are.
constexpr DisplayModeRow DisplayModeRows[] = {
    {},                                               // DisplayModeNone
    {.driver = &DibGfx, .bitsPerPixel = 8},           // DisplayModeWindowed
    {.driver = &FullScreenGfx, .bitsPerPixel = 8},    // DisplayModeWindowedDirect
    {.driver = &FullScreenGfx, .width = 640, .height = 480, .bitsPerPixel = 8, .fullScreen = true},
    {.driver = &FullScreenGfx, .width = 800, .height = 600, .bitsPerPixel = 8, .fullScreen = true},
    {.driver = &FullScreenGfx, .width = 1024, .height = 768, .bitsPerPixel = 8, .fullScreen = true},
    {.driver = &FullScreenGfx, .width = 1152, .height = 864, .bitsPerPixel = 8, .fullScreen = true},
    {.driver = &FullScreenGfx, .width = 1280, .height = 1024, .bitsPerPixel = 8, .fullScreen = true},
    {.driver = &FullScreenGfx, .width = 640, .height = 480, .bitsPerPixel = 16, .fullScreen = true},
};
static_assert(std::size(DisplayModeRows) == DisplayModeCount);

// Lets UnlockBackBuffer be called without a lock held: the driver sees an unlock only after a
// successful lock.
bool BackBufferLocked;

bool IsFullScreenMode(std::uint32_t mode) { return mode < DisplayModeCount && DisplayModeRows[mode].fullScreen; }

// Withdraws the published descriptor along with the memory, so that no caller finds pixels of a
// freed buffer there.
void FreeBackBuffer() {
    DisplayDriverTable.freeBackBuffer();
    BackBufferWidth = 0;
    BackBufferHeight = 0;
    FrameBufferDescriptor = {};
    DisplayReady = 0;
    BackBufferLocked = false;
}

}  // namespace

// Returns 1 on success and 0 on failure. The old display is closed first, so after a failure, or
// for an unknown mode, no display is open.
std::int32_t SwitchDisplayMode(std::uint32_t mode) {
    CloseDisplay();
    DisplayMode = DisplayModeNone;
    if (mode == DisplayModeNone || mode >= DisplayModeCount) return 0;
    const DisplayModeRow& row = DisplayModeRows[mode];
    std::int32_t width = 0;
    std::int32_t height = 0;
    if (!row.driver->open(row, width, height)) return 0;
    // Copied only once the driver has opened.
    DisplayDriverTable = row.driver->operations;
    width = std::min(width, MaxBackBufferWidth);
    height = std::min(height, MaxBackBufferHeight);
    BackBufferWidth = width;   // the window's maximum tracking size from now on
    BackBufferHeight = height;
    // The lock fills FrameBufferDescriptor and sets DisplayReady, without which UpdateScreen would
    // return at once. If either step fails, CloseDisplay also takes back the sizes set above.
    if (!DisplayDriverTable.createBackBuffer(width, height) || !LockBackBuffer()) {
        CloseDisplay();
        return 0;
    }
    UnlockBackBuffer();
    ClearDirtyBlocks();
    // The dirty marks were just cleared, so the first update must copy everything.
    FullRedrawRequested = 1;
    DisplayMode = mode;
    return 1;
}

void MarkDirtyRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    // Clipped to the smaller of window and buffer, the same limits UpdateScreen uses: an 800-wide
    // client area over a 640-wide buffer gives 640.
    MarkDirtyBlocks(x1, y1, x2, y2, std::min(ClientWidth, BackBufferWidth), std::min(ClientHeight, BackBufferHeight));
}

// Both corners are inclusive, hence the minus 1.
void MarkWholeScreenDirty() { MarkDirtyRect(0, 0, ClientWidth - 1, ClientHeight - 1); }

void SetDisplayPaletteEntries(std::span<const PaletteEntry, 256> entries, std::int32_t first, std::int32_t count) {
    first = std::clamp(first, 0, 256);
    // Keeps the range within the 256 entries: first 250 with count 20 is cut to 6, and first 256
    // leaves nothing to set.
    count = std::clamp(count, 0, 256 - first);
    if (count > 0) DisplayDriverTable.setPaletteEntries(entries, first, count);
}

// Reports failure on every call and clears whichever outputs were passed. Either pointer may be
// null.
std::int32_t LockPrimarySurface(std::uint8_t** pixels, std::int32_t* pitch) {
    if (pixels) *pixels = nullptr;
    if (pitch) *pitch = 0;
    return 0;
}

void UnlockPrimarySurface() {}

void InitDisplayDrivers() {
    ForgetDisplayDriver();
    ClearDirtyBlocks();
}

void UpdateScreen() {
    // Returning here leaves the redraw request and dirty marks in place for the next update.
    if (!DisplayReady) return;
    if (FullRedrawRequested) {
        DisplayDriverTable.blitWholeScreen();
    } else {
        std::int32_t width = std::min(ClientWidth, BackBufferWidth);
        std::int32_t height = std::min(ClientHeight, BackBufferHeight);
        // The host takes a whole pass's strips in one present, so the full-screen direct path and
        // the batch are the same here; only the slow update copies strip by strip.
        if (IsFullScreenMode(DisplayMode) && PlatformSlowUpdate) {
            TakeDirtyStrips(width, height, DisplayDriverTable.blitRectToScreen);
        } else {
            DisplayDriverTable.beginBatch();
            TakeDirtyStrips(width, height, DisplayDriverTable.blitRectInBatch);
            DisplayDriverTable.endBatch();
        }
    }
    // Both paths end here, with the request and the marks dropped only after the copying that used
    // them.
    FullRedrawRequested = 0;
    ClearDirtyBlocks();
    FlushPendingPalette();
}

// A null rectangle asks for the whole picture. An empty one marks nothing, but the update still
// runs and copies what was marked earlier.
void RepaintUpdateRegion(const WindowRect* rect) {
    if (!rect) {
        FullRedrawRequested = 1;
    } else if (rect->left < rect->right && rect->top < rect->bottom) {
        // The right and bottom edges are exclusive here and inclusive in MarkDirtyRect: 10 to 20
        // marks 10 to 19.
        MarkDirtyRect(rect->left, rect->top, rect->right - 1, rect->bottom - 1);
    }
    if (DisplayReady && BackBufferWidth > 0) UpdateScreen();
}

void RealizeDisplayPalette() { DisplayDriverTable.setWholePalette(); }

void CloseDisplay() {
    // Also runs at the start of each mode switch, so the table's routines must be callable with no
    // display open. Forgetting the driver comes after both calls that go through the table.
    DisplayDriverTable.shutDown();
    FreeBackBuffer();
    ForgetDisplayDriver();
    DisplayMode = DisplayModeNone;
}

void ReleaseDisplayLibrary() { ForgetDisplayDriver(); }

bool LockBackBuffer() {
    DisplaySurfaceInfo info;
    if (!DisplayDriverTable.lockSurface(BackBufferSurface, info)) {
        // A failed lock withdraws the earlier descriptor too, so stale pixels are not drawn into.
        FrameBufferDescriptor = {};
        DisplayReady = 0;
        BackBufferLocked = false;
        return false;
    }
    FrameBufferDescriptor = {.pixels = info.pixels,
                             .width = static_cast<std::uint16_t>(info.width),
                             .height = static_cast<std::uint16_t>(info.height),
                             .pitch = info.pitch};
    DisplayReady = 1;
    BackBufferLocked = true;
    return true;
}

void UnlockBackBuffer() {
    if (BackBufferLocked) DisplayDriverTable.unlockSurface(BackBufferSurface);
    BackBufferLocked = false;
}

void ResetDisplayState() {
    ResetDisplayDrivers();
    ClearDirtyBlocks();
    DisplayMode = DisplayModeNone;
    DisplayReady = 0;
    FullRedrawRequested = 0;
    PlatformSlowUpdate = 0;
    FrameBufferDescriptor = {};
    BackBufferWidth = 0;
    BackBufferHeight = 0;
    BackBufferLocked = false;
    std::fill(std::begin(PaletteEntries), std::end(PaletteEntries), PaletteEntry{});
    // Puts the static colours back at both ends of the palette. It has to follow the fill, which
    // blanks all 256 entries.
    for (std::int32_t index = 0; index < 2 * StaticColoursEachEnd; ++index) {
        PaletteEntries[StaticColourEntry(index)] = StaticColours[index];
    }
}
