/*
 * Checks that the drawing area, the redraw grid and the window layout follow the display, and that
 * modes are chosen with fallbacks. SyncScreenWithDisplay is the centre: it reads the display's
 * state, decides whether drawing is possible and calls the layout hooks when something changed.
 * SelectVideoMode opens the requested mode or a substitute, and ScrollDisplayRect moves pixels
 * within the synced buffer. The hooks are replaced by functions that append a word to HookLog, so
 * the tests can check which ones ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/config_block.h"
#include "draw/screen.h"
#include "draw/screen_overlays.h"
#include "platform/display.h"
#include "platform/platform_reset.h"
#include "platform/shell.h"
#include "screen_test_support.h"

namespace {

// Global because the hook lambdas capture nothing. It collects until cleared, so each step that
// checks it clears it first.
std::vector<std::string> HookLog;

constexpr HostDisplayMode Mode(std::int32_t width, std::int32_t height, std::int32_t bits) {
    return {.width = width, .height = height, .bitsPerPixel = bits};
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetScreenForTest();
        HookLog.clear();
        ScreenHooks.cancelTextInput = [] { HookLog.emplace_back("cancel text input"); };
        ScreenHooks.selectSoundDevice = [] { HookLog.emplace_back("sound device"); };
        ScreenHooks.invalidateScreen = [] { HookLog.emplace_back("invalidate"); };
        ScreenHooks.layOutMainWindows = [] { HookLog.emplace_back("lay out"); };
        ScreenHooks.repositionOffscreenWindows = [] { HookLog.emplace_back("reposition"); };
        ScreenHooks.saveSettings = [] { HookLog.emplace_back("save"); };
    }
    void TearDown() override { ResetScreenState(); }
};

}  // namespace

TEST_F(ScreenTest, TheScreenFollowsTheBackBufferAndTheGridCoversIt) {
    struct Case {
        const char* what;
        HostDisplayMode desktop;
        DisplayModeNumber mode;
        int screenWidth, screenHeight, shift, blocksPerRow, blockRows;
    };
    // Grid blocks are 64 or 32 pixels wide (shift 6 or 5) and 8 high, with counts rounded up. For
    // the 1000 x 701 buffer, 1000 / 32 = 31.25 gives 32 columns and 701 / 8 = 87.6 gives 88 rows.
    const Case cases[] = {
        {"640x480 full screen", Mode(1024, 768, 32), DisplayModeFullScreen640x480, 640, 480, 6, 10, 60},
        {"a window: its client area over a desktop-sized buffer", Mode(1024, 768, 32), DisplayModeWindowed, 640, 480,
         6, 16, 96},
        {"a buffer width that is no multiple of 64, nor its height of 8", Mode(1000, 701, 32), DisplayModeWindowed,
         640, 480, 5, 32, 88},
        {"the largest buffer at the narrow block", Mode(1270, 1020, 32), DisplayModeWindowed, 640, 480, 5, 40, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to precede the mode switch: in a window the buffer takes the desktop's size, while
        // the screen keeps the client area's 640 x 480.
        HeadlessSetDesktopMode(c.desktop);
        ASSERT_EQ(SwitchDisplayMode(c.mode), 1);
        SyncScreenWithDisplay();
        EXPECT_EQ(ScreenReady, 1);
        EXPECT_EQ(ScreenDrawingArea.bits, FrameBufferDescriptor.pixels);
        // lineSkip is what remains of a row after the visible width. In the second case it
        // includes the buffer columns beyond the window, 1024 - 640 = 384 or more.
        EXPECT_EQ(ScreenDrawingArea.width + ScreenDrawingArea.lineSkip, FrameBufferDescriptor.pitch);
        EXPECT_EQ(ScreenWidth, c.screenWidth);
        EXPECT_EQ(ScreenHeight, c.screenHeight);
        EXPECT_EQ(RedrawBlockWidthShift, c.shift);
        EXPECT_EQ(RedrawBlocksPerRow, c.blocksPerRow);
        EXPECT_EQ(RedrawBlockRows, c.blockRows);
        EXPECT_GE(RedrawBlocksPerRow << RedrawBlockWidthShift, FrameBufferDescriptor.width) << "no column left out";
        EXPECT_GE(RedrawBlockRows * 8, FrameBufferDescriptor.height) << "no row left out";
        // The last case comes to 40 x 128 = 5,120 blocks, the most among these cases.
        EXPECT_LE(RedrawBlocksPerRow * RedrawBlockRows, RedrawGridCapacity);
    }
}

TEST_F(ScreenTest, OnlyAChangeLaysTheWindowsOutAgain) {
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    SyncScreenWithDisplay();
    const std::vector<std::string> relayout = {"invalidate", "lay out", "reposition"};
    EXPECT_EQ(HookLog, relayout);
    HookLog.clear();
    SyncScreenWithDisplay();
    EXPECT_TRUE(HookLog.empty()) << "nothing changed";

    // Changed directly, as a resized window would leave it; the sync has to notice by comparing
    // with the size it used last.
    ClientWidth = 500;
    SyncScreenWithDisplay();
    EXPECT_EQ(ScreenWidth, 500);
    EXPECT_EQ(HookLog, relayout);

    HookLog.clear();
    // The log is read only after the second sync. Finding a single relayout there shows that the
    // minimized sync ran no hook and that the restore ran the three once, although the size is the
    // same as before.
    WindowMinimized = 1;
    SyncScreenWithDisplay();
    EXPECT_EQ(ScreenReady, 0);
    WindowMinimized = 0;
    SyncScreenWithDisplay();
    EXPECT_EQ(ScreenReady, 1);
    EXPECT_EQ(HookLog, relayout) << "restored from minimized: drawn afresh";

    HookLog.clear();
    ClientWidth = 0;
    SyncScreenWithDisplay();
    EXPECT_EQ(ScreenReady, 0) << "a client area of width 0";
}

TEST_F(ScreenTest, AnInactiveApplicationDrawsNothingOnlyInFullScreen) {
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    AppActive = 0;
    GameConfig.displaySetting = DisplaySettingWindow;
    SyncScreenWithDisplay();
    EXPECT_EQ(ScreenReady, 1);
    // The display itself stays windowed throughout. Only the configured setting changes, so it is
    // the setting, not DisplayMode, that makes an inactive application stop drawing.
    GameConfig.displaySetting = DisplaySetting800x600;
    SyncScreenWithDisplay();
    EXPECT_EQ(ScreenReady, 0);
}

TEST_F(ScreenTest, ADisplayChangeChoosesTheModeAgainAndForgetsTheQueuedPixels) {
    GameConfig.displaySetting = DisplaySetting800x600;
    AppActive = 1;
    DisplayChanged = 1;
    // Saved pixels belong to the buffer they were taken from. Written back after a mode change,
    // they would land in a different picture, so the queue must be emptied, not restored.
    QueuedPixelCount = 40;
    SyncScreenWithDisplay();
    EXPECT_EQ(DisplayMode, DisplayModeFullScreen800x600);
    EXPECT_EQ(DisplayChanged, 0u);
    EXPECT_EQ(QueuedPixelCount, 0);
    EXPECT_EQ(ScreenWidth, 800);
    // The first four entries come from choosing the mode again, "save" among them because
    // SelectVideoMode stores the setting it reached. The last three are the usual relayout for the
    // new size, hence the second "invalidate".
    EXPECT_EQ(HookLog, (std::vector<std::string>{"cancel text input", "save", "sound device", "invalidate",
                                                 "invalidate", "lay out", "reposition"}));
}

TEST_F(ScreenTest, VideoModesFallBackToSmallerSizesThenTheWindow) {
    struct Case {
        const char* what;
        std::vector<HostDisplayMode> listed;
        HostDisplayMode desktop;
        std::uint8_t request;
        bool opened;
        std::uint8_t reached;
        DisplayModeNumber mode;
        bool saved;
    };
    // Settings 1, 2 and 3 stand for these three sizes in order, and 0 for the window.
    const std::vector<HostDisplayMode> all = {Mode(640, 480, 8), Mode(800, 600, 8), Mode(1024, 768, 8)};
    const HostDisplayMode desktop = Mode(1024, 768, 32);
    const HostDisplayMode tiny = Mode(300, 200, 32);   // too small for a window
    // A failed size tries the next smaller one: with only 640x480 listed, request 3 goes through 2
    // to 1. After 1 comes the window, 0. A failed window leaves the setting at 1, unsaved, whether
    // or not 640x480 then opens. 0xFF is treated as a request for 1.
    const Case cases[] = {
        {"the size asked for", all, desktop, 3, true, 3, DisplayModeFullScreen1024x768, true},
        {"down to 640x480", {Mode(640, 480, 8)}, desktop, 3, true, 1, DisplayModeFullScreen640x480, true},
        {"then the window", {}, desktop, 2, true, 0, DisplayModeWindowed, true},
        {"nothing at all", {}, tiny, 3, false, 1, DisplayModeNone, false},
        {"the window asked for", all, desktop, 0, true, 0, DisplayModeWindowed, true},
        {"the window fails: 640x480, unsaved", all, tiny, 0, true, 1, DisplayModeFullScreen640x480, false},
        {"none chosen yet", all, desktop, 0xFF, true, 1, DisplayModeFullScreen640x480, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessSetDesktopMode(c.desktop);
        // The cases run on one fixture without a reset, so both host lists are replaced each time.
        // The mode of the previous case is still open when the next begins; "nothing at all" must
        // therefore end with DisplayModeNone, not the old window.
        HeadlessSetDisplayModes(c.listed);
        HookLog.clear();
        EXPECT_EQ(SelectVideoMode(c.request), c.opened);
        EXPECT_EQ(GameConfig.displaySetting, c.reached);
        EXPECT_EQ(DisplayMode, c.mode);
        EXPECT_EQ(HookLog, c.saved ? std::vector<std::string>{"save"} : std::vector<std::string>{});
    }
}

TEST_F(ScreenTest, ScrollingMovesThePixelsInsideTheRectangleOnly) {
    ASSERT_EQ(SwitchDisplayMode(DisplayModeFullScreen640x480), 1);
    SyncScreenWithDisplay();
    const int pitch = ScreenDrawingArea.width + ScreenDrawingArea.lineSkip;
    // The pitch is fixed at creation but the buffer address is read at each call. It is valid only
    // after the sync above.
    auto pixel = [pitch](int x, int y) -> std::uint8_t& { return ScreenDrawingArea.bits[y * pitch + x]; };
    auto fill = [&] {
        for (int y = 0; y < 40; ++y) {
            // Stored modulo 256. A shift by (2, -5) changes a value by 2 - 200 = -198, so a moved
            // pixel differs from the one it replaces.
            for (int x = 0; x < 40; ++x) pixel(x, y) = static_cast<std::uint8_t>(x + 40 * y);
        }
    };
    auto original = [](int x, int y) { return static_cast<std::uint8_t>(x + 40 * y); };
    struct Shift {
        int dx, dy;
    };
    // The rectangle (10, 10) to (29, 29); every direction, so that overlapping rows are read first.
    for (const Shift shift : {Shift{3, 0}, Shift{-3, 0}, Shift{0, 4}, Shift{0, -4}, Shift{2, -5}, Shift{-2, 5}}) {
        SCOPED_TRACE(std::to_string(shift.dx) + "," + std::to_string(shift.dy));
        // Refilled for each direction, because the previous scroll left the pattern displaced.
        fill();
        ScrollDisplayRect(10, 10, 20, 20, static_cast<std::int16_t>(shift.dx), static_cast<std::int16_t>(shift.dy));
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool inside = x >= 10 && x < 30 && y >= 10 && y < 30;
                const int fromX = x - shift.dx;
                const int fromY = y - shift.dy;
                const bool sourceInside = fromX >= 10 && fromX < 30 && fromY >= 10 && fromY < 30;
                // A pixel whose source lies outside the rectangle keeps its old value: for (3, 0),
                // columns 10 to 12 stay and columns 13 to 29 are moved. The ten-pixel border
                // around the rectangle is checked as well and must stay as filled.
                const std::uint8_t expected = inside && sourceInside ? original(fromX, fromY) : original(x, y);
                // FAIL leaves the test at the first wrong pixel, where an EXPECT could report up
                // to 1,600 of them per direction.
                if (pixel(x, y) != expected) FAIL() << "pixel " << x << ", " << y;
            }
        }
    }
}
