// The per-frame and per-tick window updates and the window system reset.
#include "ui/window_update.h"

#include "core/frame.h"
#include "core/pending_steps.h"
#include "draw/screen.h"
#include "draw/screen_overlays.h"
#include "render/viewport.h"
#include "ui/window.h"
#include "ui/window_redraw.h"
#include "ui/window_viewport.h"
#include "world/map_selection.h"

// Runs the recurring work of the window system: one path per drawn frame, one per game tick, and a
// reset. The frame path paints the marked blocks before it moves the views, because a scroll
// shifts pixels already on the screen and would carry stale ones along. Its window loops work from
// a copy of the serials and look each window up again, so a window that closes in its own update
// is skipped.
std::uint16_t OneSecondTimer = 0;
std::uint16_t WindowTimer = WindowTimerReset;

namespace {

// The serials of the open windows, bottom first, so that a loop survives records moving.
int TakeSerials(std::uint32_t (&serials)[MaxWindows]) {
    for (int slot = 0; slot < WindowCount; ++slot) serials[slot] = WindowTable[slot].serial;
    return WindowCount;
}

void UpdateAllViewports() {
    std::uint32_t serials[MaxWindows];
    const int count = TakeSerials(serials);
    for (int i = 0; i < count; ++i) {
        WindowRecord* window = FindWindowBySerial(serials[i]);
        if (window && window->viewport) UpdateWindowViewport(*window);
    }
}

void CountDownFlashes() {
    std::uint32_t serials[MaxWindows];
    const int count = TakeSerials(serials);
    for (int i = count - 1; i >= 0; --i) {
        WindowRecord* window = FindWindowBySerial(serials[i]);
        if (!window || WindowFlashCount(*window) == 0) continue;
        // The count is a bit field inside flags, so one unit at its shift lowers it by one; the
        // zero test above prevents a borrow from the other bits.
        window->flags = static_cast<std::uint16_t>(window->flags - (1u << WindowFlashShift));
        if (WindowFlashCount(*window) == 0) InvalidateWindow(window);
    }
}

}  // namespace

void UpdateWindowsAndDraw() {
    if (!ScreenReady) return;
    DrawDirtyBlocks();
    UpdateAllViewports();
    // With 990 ms stored, a 25 ms frame gives 1,015, which sends the event and restarts from 0.
    const std::uint32_t elapsed = OneSecondTimer + static_cast<std::uint32_t>(FrameTimeMs);
    OneSecondTimer = static_cast<std::uint16_t>(elapsed);
    if (elapsed >= OneSecondMs) {
        OneSecondTimer = 0;   // the excess is dropped
        SendEventToAllWindows(WindowEventPeriodic);
    }
    CountDownFlashes();
}

void UpdateWindowsFrame() {
    // The wider sum lets the limit work: 65,530 + 25 is stored as 65,535 instead of wrapping to
    // 19.
    const std::uint32_t advanced = static_cast<std::uint32_t>(WindowTimer) + FrameTimeMs;
    WindowTimer = static_cast<std::uint16_t>(advanced < WindowTimerReset ? advanced : WindowTimerReset);
    SendEventToAllWindows(WindowEventTick);
    PollTextInput();
}

void ResetWindowSecondTimer() { OneSecondTimer = 0; }

void ResetWindowSystem() {
    ClearWindowTable();
    for (Viewport& viewport : ViewportTable) viewport = Viewport{};
    RebuildViewportList();
    WindowTimer = WindowTimerReset;
    MapSelectionFlags = 0;
    PickedUpImage = NoPickedUpImage;
    SeeThroughWaterCount = 0;
}
