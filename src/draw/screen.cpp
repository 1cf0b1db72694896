// The screen drawing area in step with the display, its redraw-block geometry, and the scroll of
// a screen rectangle.
#include "draw/screen.h"

#include <algorithm>
#include <cstring>

#include "draw/config_block.h"
#include "draw/fatal_error.h"
#include "draw/palette.h"
#include "draw/screen_overlays.h"
#include "platform/display.h"
#include "platform/shell.h"

// Keeps the game's view of the back buffer in step with the display and scrolls rectangles within
// it. SyncScreenWithDisplay runs first in a frame: it handles a pending display change, points
// ScreenDrawingArea at the current buffer, and on a new size or readiness recomputes the visible
// size and redraw grid before calling the window hooks. LastSeen and ScreenReady decide whether
// that second half runs. ScrollDisplayRect works on the area left by the last sync.
DrawingArea ScreenDrawingArea;
std::uint8_t ScreenReady;
std::uint16_t ScreenWidth;
std::uint16_t ScreenHeight;
std::uint8_t RedrawBlockWidthShift = 6;
std::uint16_t RedrawBlocksPerRow;
std::uint16_t RedrawBlockRows;

namespace {

// Hooks are called without a null test, so an entry added to ScreenHookTable needs a do-nothing
// function here too.
constexpr ScreenHookTable NoScreenHooks = {
    .cancelTextInput = [] {},
    .selectSoundDevice = [] {},
    .invalidateScreen = [] {},
    .invalidateScreenRect = [](std::int32_t, std::int32_t, std::int32_t, std::int32_t) {},
    .layOutMainWindows = [] {},
    .repositionOffscreenWindows = [] {},
    .forEachVisibleViewportPart = [](void (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t)) {},
    .saveSettings = [] {},
};

// The narrowest blocks over the largest back buffer still fit the grid.
static_assert(((MaxBackBufferWidth + 31) >> 5) * ((MaxBackBufferHeight + 7) >> RedrawBlockHeightShift) <=
              RedrawGridCapacity);

// The sizes the last change saw, to notice the next one.
struct SeenScreen {
    std::int32_t bufferWidth = 0;
    std::int32_t bufferHeight = 0;
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;

    // Compares every member, so a size added to SeenScreen takes part in change detection by
    // itself.
    bool operator==(const SeenScreen&) const = default;
};

SeenScreen LastSeen;

// A setting past the list, such as 255, does not count as full screen here.
bool FullScreenSetting(std::uint8_t setting) {
    return setting >= DisplaySetting640x480 && setting < DisplaySettingCount;
}

void ChooseDisplayAgain() {
    ScreenHooks.cancelTextInput();
    StopAllSoundsRoutine();
    // The setting is passed by value, so the request survives while SelectVideoMode rewrites
    // GameConfig.displaySetting with each mode it tries. The palette is uploaded afterwards, to
    // the display that was chosen.
    SelectVideoMode(GameConfig.displaySetting);
    UploadGamePalette();
    ScreenHooks.selectSoundDevice();
    ScreenHooks.invalidateScreen();
    DisplayChanged = 0;
    ForgetQueuedPixels();   // the pixels they were taken from are gone
}

void SetRedrawGeometry(std::int32_t bufferWidth, std::int32_t bufferHeight) {
    // A width of 640 gives 10 blocks of 64. A width of 800 leaves 32 over, so it takes 25 blocks
    // of 32; 810 rounds up to 26, the last one partly outside the buffer.
    RedrawBlockWidthShift = bufferWidth % 64 == 0 ? 6 : 5;
    const std::int32_t blockWidth = 1 << RedrawBlockWidthShift;
    RedrawBlocksPerRow = static_cast<std::uint16_t>((bufferWidth + blockWidth - 1) >> RedrawBlockWidthShift);
    RedrawBlockRows = static_cast<std::uint16_t>((bufferHeight + 7) >> RedrawBlockHeightShift);
}

}  // namespace

ScreenHookTable ScreenHooks = NoScreenHooks;

void SyncScreenWithDisplay() {
    // Returning here leaves DisplayChanged set, so a change that arrives meanwhile is handled by
    // the first call that gets past this test.
    if (WindowMinimized || (!AppActive && FullScreenSetting(GameConfig.displaySetting))) {
        ScreenReady = 0;
        return;
    }
    if (DisplayChanged) ChooseDisplayAgain();
    const FrameBufferRecord& buffer = FrameBufferDescriptor;
    // Refreshed on every call, ahead of the early return below, since the pixel pointer may differ
    // while the sizes stay equal. lineSkip is the gap from the end of one row to the start of the
    // next.
    ScreenDrawingArea = DrawingArea{.bits = buffer.pixels,
                                    .x = 0,
                                    .y = 0,
                                    .width = static_cast<std::int16_t>(buffer.width),
                                    .height = static_cast<std::int16_t>(buffer.height),
                                    .lineSkip = static_cast<std::int16_t>(buffer.pitch - buffer.width),
                                    .zoom = 0};
    const SeenScreen seen{.bufferWidth = buffer.width,
                          .bufferHeight = buffer.height,
                          .clientWidth = ClientWidth,
                          .clientHeight = ClientHeight};
    // Readiness counts as a change too: a window restored from the task bar lays out afresh.
    const std::uint8_t ready = ClientWidth > 0 && buffer.pixels != nullptr;
    if (seen == LastSeen && ready == ScreenReady) return;
    LastSeen = seen;
    ScreenReady = ready;
    // A client area larger than the buffer is cut to it: 1,000 over a buffer of 800 gives 800.
    // Drawing clipped to ScreenWidth and ScreenHeight thus stays inside the buffer.
    ScreenWidth = static_cast<std::uint16_t>(std::clamp<std::int32_t>(ClientWidth, 0, buffer.width));
    ScreenHeight = static_cast<std::uint16_t>(std::clamp<std::int32_t>(ClientHeight, 0, buffer.height));
    // The grid geometry and screen size must be set before the hooks, which mark that grid's
    // blocks and fit the windows to the new screen.
    SetRedrawGeometry(buffer.width, buffer.height);
    ScreenHooks.invalidateScreen();
    ScreenHooks.layOutMainWindows();
    ScreenHooks.repositionOffscreenWindows();
}

void MarkDisplayRectDirty(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom) {
    ErrorTrapperActivity = ErrorLocationDisplay;
    MarkDirtyRect(left, top, right, bottom);
    ErrorTrapperActivity = ErrorLocationGame;
}

void ScrollDisplayRect(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::int16_t dx,
                       std::int16_t dy) {
    // The corners are inclusive, hence the minus 1. The whole rectangle is marked even if nothing
    // moves, which also covers the strip the caller redraws.
    MarkDisplayRectDirty(x, y, static_cast<std::int16_t>(x + width - 1), static_cast<std::int16_t>(y + height - 1));
    const DrawingArea& screen = ScreenDrawingArea;
    if ((dx == 0 && dy == 0) || screen.bits == nullptr) return;
    const int left = std::max<int>(x, 0);
    const int top = std::max<int>(y, 0);
    const int right = std::min<int>(x + width, screen.width);
    const int bottom = std::min<int>(y + height, screen.height);
    // The destinations whose sources lie inside the rectangle too.
    const int firstX = std::max(left, left + dx);
    const int endX = std::min(right, right + dx);
    const int firstY = std::max(top, top + dy);
    const int endY = std::min(bottom, bottom + dy);
    if (firstX >= endX || firstY >= endY) return;
    const int pitch = screen.width + screen.lineSkip;
    const auto rowBytes = static_cast<std::size_t>(endX - firstX);
    auto moveRow = [&](int row) {
        std::uint8_t* to = screen.bits + row * pitch + firstX;
        // With dy 0 the source and destination share a row and can overlap, which memmove allows
        // and memcpy does not.
        std::memmove(to, to - dy * pitch - dx, rowBytes);
    };
    // Rows are taken in the order that reads each source row before it is overwritten.
    if (dy < 0 || (dy == 0 && dx < 0)) {
        for (int row = firstY; row < endY; ++row) moveRow(row);
    } else {
        for (int row = endY - 1; row >= firstY; --row) moveRow(row);
    }
}

void ResetScreenState() {
    ScreenDrawingArea = DrawingArea{};
    ScreenReady = 0;
    ScreenWidth = 0;
    ScreenHeight = 0;
    RedrawBlockWidthShift = 6;
    RedrawBlocksPerRow = 0;
    RedrawBlockRows = 0;
    // Zero sizes make the next sync with a real buffer count as a change. Queued rain pixels are
    // not touched here; ResetScreenOverlayState drops those.
    LastSeen = SeenScreen{};
    std::fill(std::begin(CursorHandles), std::end(CursorHandles), 0);
    ScreenHooks = NoScreenHooks;
}
