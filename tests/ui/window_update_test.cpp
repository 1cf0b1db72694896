/*
 * Drives the per-frame window update by setting FrameTimeMs and running frames by hand. Handlers
 * add "number:event" entries to a shared list, from which the tests read how often and in which
 * order events arrive. Also covered are the one-second timer, the flash of new windows, the
 * saturating window timer, drawing held back while the screen is not ready, and the full reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_test_support.h"

namespace {

class WindowUpdateTest : public WindowTest {};

std::vector<std::string> Events;

WindowEventResult Record(WindowRecord& window, const WindowEventArgs& args) {
    Events.push_back(std::to_string(window.number) + ":" + std::to_string(args.event));
    return {};
}

// Compares only the part after the colon, so window 5 receiving event 6 does not count as event 5.
int Count(int event) {
    int count = 0;
    for (const std::string& entry : Events) count += entry.substr(entry.find(':') + 1) == std::to_string(event);
    return count;
}

}  // namespace

TEST_F(WindowUpdateTest, TheOnceASecondEventDropsTheExcess) {
    Events.clear();
    Open(0, 40, 50, 50, 0, 1, WindowClassAbout, Record);
    Open(100, 40, 50, 50, 0, 2, WindowClassAbout, Record);
    struct Frame {
        std::uint16_t ms;
        int eventsSoFar;
    };
    // Four frames of 300 make 1200: the event fires and the extra 200 are dropped. If they were
    // kept, the 999 after it would fire too early; instead it takes one more millisecond to reach
    // 1000.
    const Frame frames[] = {{300, 0}, {300, 0}, {300, 0}, {300, 1}, {999, 1}, {1, 2}, {500, 2}, {499, 2}, {1, 3}};
    for (const Frame& frame : frames) {
        FrameTimeMs = frame.ms;
        UpdateWindowsAndDraw();
        // Both windows get each event, hence twice the number.
        EXPECT_EQ(Count(WindowEventPeriodic), 2 * frame.eventsSoFar) << frame.ms;
    }
    EXPECT_EQ(OneSecondTimer, 0);
    const auto firstPeriodic = std::find(Events.begin(), Events.end(), "2:5");
    ASSERT_NE(firstPeriodic, Events.end());
    EXPECT_EQ(*(firstPeriodic + 1), "1:5") << "top first";
    FrameTimeMs = 700;
    UpdateWindowsAndDraw();
    ResetWindowSecondTimer();
    FrameTimeMs = 400;
    UpdateWindowsAndDraw();
    // 700 + 400 would have passed 1000 and raised the count to 8.
    EXPECT_EQ(Count(WindowEventPeriodic), 6) << "the timer was reset";
}

TEST_F(WindowUpdateTest, ANewWindowFlashesForThreeFramesThenIsRepaintedWithout) {
    WindowRecord* window = Open(100, 100, 50, 50, 0, 1);
    WindowRecord* pinned = Open(300, 100, 50, 50, WindowFlagStickToFront, 2);
    EXPECT_EQ(WindowFlashCount(*pinned), 0) << "pinned windows do not flash";
    const std::uint32_t serial = window->serial;
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        UpdateWindowsAndDraw();
        // The window is looked up by serial each frame, so the test does not rely on its record
        // staying in the same slot.
        window = FindWindowBySerial(serial);
        EXPECT_EQ(WindowFlashCount(*window), std::max(0, 3 - frame));
        // Drawing clears the grid, so a mark still present after the call was set after that
        // frame's drawing. The fourth frame then paints and clears it.
        EXPECT_EQ(BlockMarked(100, 100), frame == 3) << "invalidated when the count reaches 0";
    }
}

TEST_F(WindowUpdateTest, TheTickEventAndTheWindowTimer) {
    Events.clear();
    Open(0, 40, 50, 50, 0, 1, WindowClassAbout, Record);
    Open(100, 40, 50, 50, WindowFlagStickToFront, 2, WindowClassAbout, Record);
    EXPECT_EQ(WindowTimer, WindowTimerReset) << "reset";
    FrameTimeMs = 31;
    UpdateWindowsFrame();
    EXPECT_EQ(WindowTimer, WindowTimerReset) << "saturates at its reset value instead of wrapping";
    WindowTimer = 0;
    UpdateWindowsFrame();
    EXPECT_EQ(WindowTimer, 31);
    // 65520 + 31 = 65551 does not fit in 16 bits; wrapping would leave 15.
    WindowTimer = 0xFFF0;
    UpdateWindowsFrame();
    EXPECT_EQ(WindowTimer, 0xFFFF);
    // Each of the three frames sends event 6 once per window, the pinned window 2 first because it
    // is on top.
    EXPECT_EQ(Events, (std::vector<std::string>{"2:6", "1:6", "2:6", "1:6", "2:6", "1:6"}));
}

TEST_F(WindowUpdateTest, NothingIsDrawnWhileTheScreenIsNotReady) {
    Open(0, 0, 640, 480, 0, 1);
    ScreenReady = 0;
    UpdateWindowsAndDraw();
    EXPECT_EQ(Pixel(10, 10), 0);
    // The marks have to survive the skipped frame, otherwise the later one would have nothing to
    // paint.
    EXPECT_TRUE(BlockMarked(10, 10));
    ScreenReady = 1;
    UpdateWindowsAndDraw();
    EXPECT_EQ(Pixel(10, 10), 101);
}

TEST_F(WindowUpdateTest, TheResetLeavesNoWindowNoViewportAndNoSelection) {
    OpenMainView();
    Open(0, 40, 50, 50, 0, 1);
    // The timer and the selection get values other than their reset ones, so that the checks below
    // can fail.
    WindowTimer = 5;
    MapSelectionFlags = MapSelectionFlagArea;
    ResetWindowSystem();
    EXPECT_EQ(WindowCount, 0);
    EXPECT_EQ(ActiveViewportList[0], ViewportNone);
    EXPECT_EQ(ViewportTable[0].width, 0);
    EXPECT_EQ(WindowTimer, WindowTimerReset);
    EXPECT_EQ(MapSelectionFlags, 0);
}
