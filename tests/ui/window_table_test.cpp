/*
 * Exercises the window table, whose slot order is also the stacking order from back to front. The
 * tests cover where new windows are placed, which one is evicted when the table is full, raising,
 * moving windows back on screen, closing from inside event handlers, and operations by class or
 * widget. Opening, raising and closing can move records between slots, so the tests mostly look
 * windows up again by class and number instead of keeping pointers. Event handlers write to a
 * shared log that has to be cleared before each sequence under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/error_window.h"
#include "window_test_support.h"

namespace {

struct Rect {
    int x, y, w, h;
};

class WindowTableTest : public WindowTest {};

// Lists the table from the bottom window to the top one as "class:number", so one comparison
// checks both membership and stacking.
std::vector<std::string> Order() {
    std::vector<std::string> order;
    for (int slot = 0; slot < WindowCount; ++slot) {
        order.push_back(std::to_string(WindowTable[slot].windowClass) + ":" + std::to_string(WindowTable[slot].number));
    }
    return order;
}

}  // namespace

TEST_F(WindowTableTest, PlacementTriesCornersThenBesideWindowsThenLooselyThenCascades) {
    struct Case {
        const char* what;
        std::vector<Rect> open;   // opened at these places first (normal windows)
        int w, h;
        int x, y;
    };
    // On the 640 x 480 screen the right corners are at x = 640 - 200 = 440. Places beside a window
    // leave 2 pixels: 0 + 200 + 2 = 202 to the right, 32 + 100 + 2 = 134 below, 400 - 100 - 2 =
    // 298 to the left. The looser test accepts y = 30 + 400 + 2 = 432 although the window then
    // ends at 532, below the screen. The cascade moves 5 pixels right and down per step, and the
    // widest window gets x = 640 - 700 = -60.
    const Case cases[] = {
        {"empty screen: below the top toolbar", {}, 200, 100, 0, 32},
        {"then the bottom left above the bottom toolbar", {{0, 32, 200, 100}}, 200, 100, 0, 344},
        {"then the top right", {{0, 32, 200, 100}, {0, 344, 200, 100}}, 200, 100, 440, 32},
        {"then the bottom right", {{0, 32, 200, 100}, {0, 344, 200, 100}, {440, 32, 200, 100}}, 200, 100, 440, 344},
        {"corners taken: right of the first window",
         {{0, 32, 200, 100}, {0, 344, 200, 100}, {440, 32, 200, 100}, {440, 344, 200, 100}}, 200, 100, 202, 32},
        {"right of it blocked: below it, left-aligned",
         {{0, 32, 200, 100}, {0, 344, 200, 100}, {440, 32, 200, 100}, {440, 344, 200, 100}, {202, 32, 236, 100}},
         200, 100, 0, 134},
        {"no room right of it: left of it, top-aligned", {{400, 150, 240, 100}, {0, 32, 640, 100}, {0, 344, 640, 136}},
         100, 100, 298, 150},
        {"nothing fits strictly: below it in the looser test", {{0, 30, 640, 400}}, 200, 100, 0, 432},
        {"nothing fits at all: the cascade", {{0, 30, 640, 450}}, 200, 100, 0, 32},
        {"the cascade steps past a window on its corner", {{0, 30, 640, 450}, {0, 32, 100, 100}}, 200, 100, 5, 37},
        {"wider than the screen: ends left of 0", {}, 700, 100, -60, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenScreen(640, 480);
        // The main view covers everything, yet the expected places show that it does not count as
        // an obstacle.
        OpenMainView();
        // The order of the list matters, because the places beside windows are tried from the
        // first one opened.
        for (const Rect& r : c.open) ASSERT_NE(Open(r.x, r.y, r.w, r.h, 0, 1), nullptr);
        WindowRecord* window = CreateWindow(WindowClassAbout, 0, c.w, c.h, nullptr, PaintTestWindow);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->x, c.x);
        EXPECT_EQ(window->y, c.y);
    }
}

TEST_F(WindowTableTest, BandsAndEvictionKeepPinnedAndConstructionWindows) {
    OpenMainView();
    Open(0, 0, 640, 28, WindowFlagStickToFront, 1, WindowClassTopToolbar);
    Open(0, 20, 100, 50, WindowFlagNoAutoClose, 2, WindowClassRideConstruction);
    Open(0, 40, 50, 50, WindowFlagStickToFront, 3, WindowClassDropdown);
    Open(0, 60, 50, 20, WindowFlagStickToFront, 4, WindowClassTooltip);
    Open(0, 80, 50, 50, 0, 5, WindowClassRide);
    // The three pinned windows keep their opening order at the top, and windows 2 and 5 were
    // slipped in below them although they were opened later.
    EXPECT_EQ(Order(), (std::vector<std::string>{"0:0", "13:2", "11:5", "1:1", "6:3", "5:4"}))
        << "a normal window goes below the dropdown and the tooltip";
    // A second stick-to-back window goes above the first, below every normal one.
    Open(0, 0, 10, 10, WindowFlagStickToBack, 6, WindowClassTitleLogo);
    EXPECT_EQ(Order()[1], "39:6");
    // Fills the remaining slots with closable windows, so that the next Open has to evict one.
    for (std::uint16_t n = 10; WindowCount < MaxWindows; ++n) Open(0, 0, 10, 10, 0, n, WindowClassRide);
    EXPECT_EQ(Order()[3], "11:5");
    // Window 5 in slot 3 is the lowest window without a flag that protects it: slots 0 and 1 stick
    // to the back and slot 2 has WindowFlagNoAutoClose.
    Open(0, 0, 10, 10, 0, 99, WindowClassRide);
    EXPECT_EQ(WindowCount, MaxWindows);
    EXPECT_EQ(FindWindow(WindowClassRide, 5), nullptr) << "the bottom-most closable window made room";
    for (WindowClass kept : {WindowClassMainView, WindowClassTopToolbar, WindowClassRideConstruction, WindowClassDropdown,
                             WindowClassTooltip, WindowClassTitleLogo}) {
        EXPECT_NE(FindWindowOfClass(kept), nullptr) << int{kept};
    }
    EXPECT_NE(FindWindow(WindowClassRide, 99), nullptr);
    // Three pinned windows lie above the normal ones, so with 11 slots the newest normal window
    // ends up in slot 11 - 3 - 1 = 7.
    EXPECT_EQ(Order()[7], "11:99");
}

TEST_F(WindowTableTest, AFullTableOfWindowsThatCannotCloseRefusesANewOne) {
    for (std::uint16_t n = 0; n < MaxWindows; ++n) {
        // Odd numbers are pinned and even ones refuse automatic closing, so both kinds of
        // protection have to hold for the table to stay as it is.
        Open(0, 0, 10, 10, n % 2 ? WindowFlagStickToFront : WindowFlagNoAutoClose, n, WindowClassRideConstruction);
    }
    const std::vector<std::string> before = Order();
    const std::uint32_t changes = WindowTableChanges;
    EXPECT_EQ(Open(0, 0, 10, 10, 0, 50, WindowClassRide), nullptr);
    EXPECT_EQ(Order(), before);
    EXPECT_EQ(WindowTableChanges, changes);
}

TEST_F(WindowTableTest, RaisingStopsBelowTheFrontRunAndPullsAWindowBackOnScreen) {
    OpenMainView();
    Open(0, 0, 640, 28, WindowFlagStickToFront, 1, WindowClassTopToolbar);
    // The right edge is at -100 + 110 = 10, so only 10 pixels of this window are visible before it
    // is raised.
    Open(-100, 50, 110, 50, 0, 2);
    Open(300, 50, 50, 50, 0, 3);
    // Raising moves the record to another slot, so the checks use the returned pointer.
    WindowRecord* raised = BringWindowToFront(FindWindow(WindowClassAbout, 2));
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(Order(), (std::vector<std::string>{"0:0", "8:3", "8:2", "1:1"}));
    EXPECT_EQ(raised->x, 20) << "less than 20 pixels were left on the screen";
    EXPECT_EQ(BringWindowToFront(FindWindow(WindowClassTopToolbar, 1))->windowClass, WindowClassTopToolbar);
    EXPECT_EQ(Order().back(), "1:1");
    // Flash, and nothing for a window that does not exist.
    FindWindow(WindowClassAbout, 3)->flags &= static_cast<std::uint16_t>(~WindowFlagFlashMask);
    EXPECT_TRUE(BringWindowToFrontByClass(WindowClassAbout, 3));
    EXPECT_EQ(WindowFlashCount(*FindWindow(WindowClassAbout, 3)), 3);
    EXPECT_FALSE(BringWindowToFrontByClass(WindowClassAbout, 77));
}

TEST_F(WindowTableTest, OffscreenWindowsCascadeBackAndOverlappingOnesArePushedAside) {
    Open(600, 100, 100, 100, 0, 1);
    // 470 + 10 = 480 is no longer inside the screen height, so this window is moved to the cascade
    // place (8, 38).
    Open(100, 470, 100, 100, 0, 2);
    Open(10, 100, 100, 100, 0, 3);
    Open(100, 480, 100, 100, WindowFlagStickToFront, 4);
    RepositionOffscreenWindows();
    EXPECT_EQ(FindWindow(WindowClassAbout, 1)->x, 600) << "x + 10 is still inside";
    EXPECT_EQ(FindWindow(WindowClassAbout, 2)->x, 8);
    EXPECT_EQ(FindWindow(WindowClassAbout, 2)->y, 38);
    EXPECT_EQ(FindWindow(WindowClassAbout, 4)->y, 480) << "pinned windows are allowed 34 pixels more";

    // Starts again with an empty table, so the window numbers can be used a second time.
    OpenScreen(640, 480);
    Open(0, 40, 200, 100, 0, 1);
    Open(150, 60, 100, 100, 0, 2);
    Open(300, 60, 100, 100, 0, 3);
    PushOverlappingWindows(*FindWindow(WindowClassAbout, 1));
    // Window 1 ends at x = 200 and the pushed one starts 3 pixels further on. It then reaches 303
    // and overlaps window 3, which still stays at 300: a push does not set off another.
    EXPECT_EQ(FindWindow(WindowClassAbout, 2)->x, 203);
    EXPECT_EQ(FindWindow(WindowClassAbout, 3)->x, 300);
}

namespace {

std::vector<std::string> EventLog;

// Logs before closing, because after CloseWindow the reference may no longer stand for this
// window. The close event comes back into this same handler, which then only logs it.
WindowEventResult ClosesOnUpdate(WindowRecord& window, const WindowEventArgs& args) {
    EventLog.push_back(std::to_string(window.number) + ":" + std::to_string(args.event));
    if (args.event == WindowEventUpdate) CloseWindow(&window);
    return {};
}

// Calls CloseWindow for a window that is already closing; the log shows whether that sends a
// second close event or recurses.
WindowEventResult ClosesAgainInClose(WindowRecord& window, const WindowEventArgs& args) {
    EventLog.push_back(std::to_string(window.number) + ":" + std::to_string(args.event));
    if (args.event == WindowEventClose) {
        CloseWindow(&window);
        // A new window opened by the close event moves records about as well.
        CreateWindowAt(0, 0, 5, 5, WindowClassAbout, 0, nullptr, nullptr);
    }
    return {};
}

WindowEventResult Logs(WindowRecord& window, const WindowEventArgs& args) {
    EventLog.push_back(std::to_string(window.number) + ":" + std::to_string(args.event));
    return {};
}

}  // namespace

TEST_F(WindowTableTest, WindowsClosingThemselvesInTheirEvents) {
    EventLog.clear();
    OpenMainView();
    Open(0, 50, 100, 100, 0, 1, WindowClassAbout, Logs);
    Open(50, 50, 100, 100, 0, 2, WindowClassAbout, ClosesOnUpdate);
    Open(400, 50, 100, 100, 0, 3, WindowClassAbout, ClosesAgainInClose);
    // The lookup sends an update event to the window it finds. Window 2 closes itself on that, so
    // the search has to go on to window 1 in a table that has just changed.
    EXPECT_EQ(GetWindowAtPoint(60, 60)->number, 1) << "the window under it after the top one closed";
    // The numbers after the colon are the events: 2 is update and 0 is close. Window 3 does not
    // cover the point and gets none.
    EXPECT_EQ(EventLog, (std::vector<std::string>{"2:2", "2:0", "1:2"}));

    EventLog.clear();
    CloseWindowByClass(WindowClassAbout, 3);
    EXPECT_EQ(EventLog, (std::vector<std::string>{"3:0"})) << "one close event";
    EXPECT_EQ(FindWindow(WindowClassAbout, 3), nullptr);
    EXPECT_NE(FindWindow(WindowClassAbout, 1), nullptr);

    // A window with a viewport closing itself in the update of the frame.
    EventLog.clear();
    WindowRecord* viewWindow = Open(300, 200, 100, 100, 0, 4, WindowClassAbout, ClosesOnUpdate);
    CreateViewport(*viewWindow, 300, 200, 100, 100, 0, ViewportFocus{.x = 100, .y = 100});
    UpdateWindowsAndDraw();
    EXPECT_EQ(FindWindow(WindowClassAbout, 4), nullptr);
    // Slot 0 belongs to the main view's viewport, so the closed window held slot 1.
    EXPECT_EQ(ActiveViewportList[1], ViewportNone) << "its viewport slot is free again";
    // Passes by returning: a null window has to be accepted.
    CloseWindow(nullptr);
}

TEST_F(WindowTableTest, ClassWideOperationsReachEveryWindowOfTheClass) {
    for (std::uint16_t n = 1; n <= 3; ++n) Open(n * 100, 100, 50, 50, 0, n, WindowClassRide);
    Open(0, 300, 50, 50, 0, 7, WindowClassPark);
    // Opening the windows marked their blocks, so the grid is cleared to leave only the marks of
    // the call under test.
    ClearRedrawGrid();
    InvalidateWindowClass(WindowClassRide);
    EXPECT_TRUE(BlockMarked(100, 100) && BlockMarked(200, 100) && BlockMarked(300, 100));
    EXPECT_FALSE(BlockMarked(0, 300));
    ClearRedrawGrid();
    InvalidateWindowByClass(WindowClassRide, 2);
    EXPECT_TRUE(BlockMarked(200, 100));
    EXPECT_FALSE(BlockMarked(100, 100));
    EXPECT_EQ(FindWindowOfClass(WindowClassRide)->number, 1);
    // Closing a window shifts the records above it, so a plain walk over the slots could skip one
    // of the three.
    CloseWindowsOfClass(WindowClassRide);
    EXPECT_EQ(FindWindowOfClass(WindowClassRide), nullptr);
    EXPECT_EQ(WindowCount, 1);
}

TEST_F(WindowTableTest, OnlyTheWidgetIsInvalidatedAndAHiddenOneNotAtAll) {
    // Static, because the window still refers to the list when TearDown runs after the test body.
    static const Widget widgets[] = {
        {.type = WidgetTypeFrame, .left = 0, .right = 199, .top = 0, .bottom = 99},
        {.type = WidgetTypeTextButton, .left = 130, .right = 140, .top = 20, .bottom = 30},
        {.type = WidgetTypeTextButton, .left = WidgetHiddenLeft, .right = 10, .top = 0, .bottom = 10},
        {.type = WidgetTypeEnd},
    };
    WindowRecord* window = Open(0, 100, 200, 100, 0, 1);
    window->widgets = widgets;
    ClearRedrawGrid();
    InvalidateWidget(WindowClassAbout, 1, 1);
    // Widget places are relative to the window: y 20 to 30 becomes 120 to 130 on the screen, which
    // touches block rows 15 and 16, and x 130 lies in the column starting at 128.
    EXPECT_TRUE(BlockMarked(130, 120) && BlockMarked(128, 130));
    EXPECT_FALSE(BlockMarked(0, 120) || BlockMarked(130, 136));
    ClearRedrawGrid();
    InvalidateWidget(WindowClassAbout, 1, 2);
    // The list ends at the WidgetTypeEnd entry in position 3, so index 9 has to be stopped there
    // instead of reading beyond the array.
    InvalidateWidget(WindowClassAbout, 1, 9);   // past the end of the list
    EXPECT_FALSE(BlockMarked(0, 100));
}

TEST_F(WindowTableTest, TheErrorWindowLivesSevenSeconds) {
    WindowRecord* error = CreateWindowAt(200, 200, ErrorWindowWidth, ErrorWindowHeight, WindowClassError,
                                         ErrorWindowFlags, ErrorWindowEvent, nullptr);
    ASSERT_NE(error, nullptr);
    // Opened after the error window and still placed below it.
    Open(0, 0, 10, 10, 0, 1);
    EXPECT_EQ(WindowTable[WindowCount - 1].windowClass, WindowClassError) << "above normal windows";
    FrameTimeMs = 500;
    int frames = 0;
    // The limit of 100 frames makes a window that fails to close show up as a wrong count instead
    // of an endless loop.
    while (FindWindowOfClass(WindowClassError) && frames < 100) {
        UpdateWindowsAndDraw();
        ++frames;
    }
    EXPECT_EQ(frames, 14) << "seven once-a-second events of two frames each";
    EXPECT_NE(FindWindow(WindowClassAbout, 1), nullptr);
}
