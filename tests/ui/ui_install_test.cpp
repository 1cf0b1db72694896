/*
 * Checks that InstallUi connects the window system to code that reaches it only through numbered
 * game steps and hook tables. Each test opens windows, calls a step or a hook and looks at the
 * effect: a tick event, marked redraw blocks, or the main view's position. Marks and events pile
 * up in shared state, so they are cleared before the call under test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/game_command.h"
#include "core/game_steps.h"
#include "core/saved_game.h"
#include "core/weather.h"
#include "ui/ui_install.h"
#include "world/invalidation.h"
#include "core/records/sprite.h"
#include "window_test_support.h"

namespace {

class UiInstallTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        InstallUi();
    }
    // The steps, commands and hooks are global and would outlast the test. The screen routine gets
    // an empty function, so it can still be called afterwards.
    void TearDown() override {
        ResetGameSteps();
        ResetGameCommands();
        ResetWorldInvalidation();
        InvalidateScreenRoutine = [] {};
        WindowTest::TearDown();
    }
};

std::vector<int> TickEvents;

// Records the window's number, so the test sees which window was ticked and how often.
WindowEventResult CountTicks(WindowRecord& window, const WindowEventArgs& args) {
    if (args.event == WindowEventTick) TickEvents.push_back(window.number);
    return {};
}

}  // namespace

TEST_F(UiInstallTest, TheFrameAndTheTickReachTheWindowSystem) {
    TickEvents.clear();
    WindowRecord* main = OpenMainView();
    Open(100, 100, 50, 50, 0, 1, WindowClassAbout, CountTicks);
    RunGameStep(GameStepUpdateWindowsAndDraw);
    EXPECT_EQ(FirstDifference(ReferenceScreen()), "") << "the frame repaints what opening the windows marked";
    RunGameStep(GameStepUpdateWindowsFrame);
    EXPECT_EQ(TickEvents, std::vector<int>{1});
    ClearRedrawGrid();
    RunGameStep(GameStepInvalidateScreen);
    EXPECT_TRUE(BlockMarked(0, 0) && BlockMarked(639, 479));

    // The load path: the saved view goes to the main view and back.
    SavedView = SavedViewRecord{.x = 100, .y = 900, .zoom = 1, .rotation = 0};
    // The saved point is the centre of the view. At zoom 1 the view is 1,280 units wide, so its
    // left edge lies 640 before x 100, at -540.
    RunGameStep(GameStepApplySavedView);
    EXPECT_EQ(main->viewport->zoom, 1);
    EXPECT_EQ(main->viewport->viewX, 100 - 640);
    // Emptied first, so the values found afterwards can only have been worked out from the view.
    SavedView = SavedViewRecord{};
    RunGameStep(GameStepStoreSavedView);
    EXPECT_EQ(SavedView.x, 100);
    EXPECT_EQ(SavedView.y, 900);
    EXPECT_EQ(SavedView.zoom, 1);
    OneSecondTimer = 500;
    RunGameStep(GameStepResetWindowSecondTimer);
    EXPECT_EQ(OneSecondTimer, 0);
    RunGameStep(GameStepResetWindowSystem);
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(UiInstallTest, TheFoldersBelowReachTheWindowSystemThroughTheirTables) {
    OpenMainView();
    Open(100, 100, 100, 100, 0, 1);
    EXPECT_EQ(ViewportWindows.viewportAtScreen(10, 10), 0);
    EXPECT_EQ(ViewportWindows.viewportAtScreen(150, 150), -1) << "a window without a view lies over it";

    // Clearing the grid before each hook ties the marks that follow to that one call.
    ClearRedrawGrid();
    InvalidateScreenRoutine();
    EXPECT_TRUE(BlockMarked(320, 240));

    ClearRedrawGrid();
    WorldInvalidation.tile(2032, 2032);   // the tile at the view's centre
    EXPECT_TRUE(BlockMarked(320, 240));
    EXPECT_FALSE(BlockMarked(0, 470));

    ClearRedrawGrid();
    // The box is in view coordinates, around (2, 2049), and shows at the middle of the screen.
    SpriteRecord sprite{};
    sprite.screenLeft = 0;
    sprite.screenRight = 4;
    sprite.screenTop = 2048;
    sprite.screenBottom = 2050;
    WorldInvalidation.sprite(sprite);
    EXPECT_TRUE(BlockMarked(320, 240));

    ClearRedrawGrid();
    ScreenHooks.invalidateScreenRect(0, 470, 10, 480);
    EXPECT_TRUE(BlockMarked(0, 470));

    GameCommandPoint point;
    ASSERT_TRUE(GameCommandHooks.findViewCentreLand(point));
    EXPECT_EQ(point.x, 2048);
}
