/*
 * Checks the first frames of the game from a cold start: finding the data files through a setup
 * file, loading images, opening the screen, probing the cursor and entering the title.
 * RunGameFrame does the whole start-up on its first call, so the tests prepare the environment,
 * call it and then read the globals it leaves behind. Step recorders write the names of the steps
 * into StepLog, which is compared with lists built by ParkResets and TitleReset. That shared
 * global state is why the fixture resets the game both before and after each test.
 */
#include <gtest/gtest.h>

#include "core/saved_game.h"
#include "platform/headless/headless_host.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/cursor_probe.h"
#include "core/data_files.h"
#include "core/game_start.h"
#include "core/game_tick.h"
#include "core/intro.h"
#include "draw/screen.h"
#include "platform/display.h"
#include "frame_test_support.h"
#include "support/data_set.h"
#include "support/image_set.h"
#include "support/temp_folder.h"

namespace {

class GameStartTest : public ::testing::Test {
protected:
    // A test starts from a known state even if an earlier test file in the same process left the
    // globals changed.
    void SetUp() override { ResetGameForFrameTest(); }
    void TearDown() override {
        unsetenv("VELLORAMA_SETUP");
        UnloadSpriteData();
        ResetDataFileState();
        ResetGameForFrameTest();
    }

    // Must come before the first RunGameFrame, since the start-up reads the variable there. setenv
    // copies the string, so the temporary path may go away afterwards.
    void UseInstallRoot() { setenv("VELLORAMA_SETUP", WriteInstallRoot(root.path(), MinimalImageSet()).c_str(), 1); }

    TempFolder root;
};

// The resets of a new game in their order, with the main windows where the start-up has them.
std::vector<std::string> ParkResets(bool withMainWindows) {
    std::vector<std::string> steps = {"ClearParkName", "ResetSprites", "ResetRides", "ResetGuestCounters",
                                      "ResetStaffPatrolAreas", "InitMapElements", "ResetParkState"};
    // The first start creates the windows in the middle of the resets. A return to the title
    // leaves them out here, and TitleReset adds them later, after the window system has been
    // reset.
    if (withMainWindows) steps.emplace_back("CreateMainWindows");
    steps.insert(steps.end(), {"ResetSceneryWindowState", "ResetRideWindowState", "ResetGuestListState",
                               "ResetStaffListState"});
    return steps;
}

std::vector<std::string> TitleReset() {
    std::vector<std::string> steps = ParkResets(false);
    steps.insert(steps.end(), {"RebuildTileIndex", "RebuildSpriteTileIndex", "ResetWindowSystem", "ClearNews",
                               "CreateMainWindows", "InvalidateScreen"});
    return steps;
}

}  // namespace

TEST_F(GameStartTest, FirstFrameStartsTheGameAndBeginsTheCursorProbe) {
    // Without a setup file the start ends with a fatal error before any of the steps recorded
    // below.
    UseInstallRoot();
    InstallStepRecorders();
    GamePausedFlags = 1;   // a pause left over is lifted by the title reset

    RunGameFrame();

    // The graphics start syncs the new screen, which invalidates all of it.
    std::vector<std::string> expected = {"SetDefaultShortcutKeys", "InvalidateScreen", "SelectSoundDevice",
                                         "ResetWindowSystem", "ClearNews"};
    // The resets run twice: once for the start itself, with the windows among them, and once more
    // for the title. CreateMainWindows is therefore expected twice in the log, at two different
    // places.
    for (const std::string& step : ParkResets(true)) expected.push_back(step);
    for (const std::string& step : TitleReset()) expected.push_back(step);
    EXPECT_EQ(StepLog, expected);

    EXPECT_EQ(FirstFrameDone, 1);
    EXPECT_NE(ImageTable[RemapImageTable[0]].data, nullptr) << "the images are loaded";
    EXPECT_EQ(ScreenModeFlags & ScreenModeFlagTitle, ScreenModeFlagTitle);
    EXPECT_EQ(GamePausedFlags, 0);
    EXPECT_EQ(IntroState, IntroStateStart);
    EXPECT_EQ(GameConfig.cursorProbeState, CursorProbeFirst);
    EXPECT_EQ(ErrorPending, 0u);
    EXPECT_EQ(ErrorTrapperActivity, ErrorLocationAfterFrame);
    EXPECT_EQ(GetMilliseconds(), 25u) << "the first frame is paced as well";

    const HeadlessDevices& devices = HeadlessDeviceState();
    EXPECT_EQ(devices.progressOpenings, 1u) << "the progress window shows while the images load";
    EXPECT_STREQ(devices.progressTitle, "Initialising...");
    EXPECT_EQ(devices.progressMaximum, 256);
    // One below the maximum of 256, so a progress window that waited for the maximum before
    // closing would stay open.
    EXPECT_EQ(devices.progressHighest, 255);
    EXPECT_FALSE(devices.progressOpen);
    EXPECT_STREQ(CurrentParkFilePath, SavedGamesFolder) << "the save dialog opens in the saved games";
    EXPECT_NE(SavedGamesFolder[0], '\0');
}

TEST_F(GameStartTest, CursorProbeTakesEightyFramesAndIsKept) {
    UseInstallRoot();
    RunGameFrame();
    ASSERT_EQ(GameConfig.cursorProbeState, CursorProbeFirst);
    // The first frame has already set the first probe state, so 79 more frames lead to
    // CursorProbeFirst + 79. The call after the loop is the one that finds the probe complete and
    // stores the answer.
    for (int frame = 1; frame < 80; ++frame) {
        RunGameFrame();
        ASSERT_EQ(GameConfig.cursorProbeState, CursorProbeFirst + frame);
        ASSERT_EQ(IntroState, IntroStateStart) << "a probing frame does nothing else";
    }
    RunGameFrame();
    EXPECT_EQ(GameConfig.cursorProbeState, CursorProbeNotInFrame) << "nothing was read back from the screen";
    EXPECT_EQ(IntroState, IntroStateFirstLogo) << "the frame that ends the probe goes on";
    std::vector<std::uint8_t> saved = ReadWholeFile(root.File("Data/GAME.CFG"));
    ASSERT_EQ(saved.size(), sizeof(ConfigBlock));
    // The file is compared in size with ConfigBlock, so a field's offset in the struct is also its
    // offset in the file.
    EXPECT_EQ(saved[offsetof(ConfigBlock, cursorProbeState)], CursorProbeNotInFrame);

    // The next start reads the answer and never probes again.
    UnloadSpriteData();
    // Clears the state in memory but leaves the variable and the folder, so the answer can come
    // back only from GAME.CFG.
    ResetGameForFrameTest();
    RunGameFrame();
    EXPECT_EQ(GameConfig.cursorProbeState, CursorProbeNotInFrame);
    EXPECT_EQ(IntroState, IntroStateFirstLogo) << "the intro starts in the first frame";
}

TEST_F(GameStartTest, AStoredProbeStateOutOfRangeStartsTheProbeAfresh) {
    // Exactly eighty values lie between 15 and 96, as many as the probe has states, so these two
    // test the edges of the range. A fresh start in each round keeps one value from affecting the
    // next.
    for (std::uint8_t stored : {3, 15, 96, 255}) {
        StartGameForFrameTest();
        GameConfig.cursorProbeState = stored;
        RunGameFrame();
        EXPECT_EQ(GameConfig.cursorProbeState, CursorProbeFirst) << int{stored};
    }
}

TEST_F(GameStartTest, MissingDataFilesEndTheRunInTheFirstFrame) {
    WriteDataFiles(root.path(), {DataFileTutorial});
    const std::string setup = root.File("vellorama-setup.ini");
    const std::string text = "Path=" + root.path() + "\n";
    // The setup file is written by hand and names the bare temporary folder, because
    // UseInstallRoot would supply a complete installation.
    WriteWholeFile(setup, std::vector<std::uint8_t>(text.begin(), text.end()));
    setenv("VELLORAMA_SETUP", setup.c_str(), 1);
    InstallStepRecorders();

    RunGameFrame();

    EXPECT_EQ(ErrorPending, 1u);
    EXPECT_EQ(QuitRequested, 1u);
    EXPECT_STREQ(ErrorText, "Missing or inaccessible data file");
    EXPECT_NE(ErrorTrapperActivity, ErrorLocationAfterFrame);
    EXPECT_TRUE(StepLog.empty()) << "nothing after the paths ran";
    EXPECT_EQ(IntroState, IntroStateOff);
    EXPECT_EQ(GetMilliseconds(), 0u) << "a fatal error does not wait";
}

TEST_F(GameStartTest, NoVideoModeAtAllEndsTheStart) {
    UseInstallRoot();
    HeadlessSetDisplayModes({});
    // Both ways to a screen have to be closed: the empty list rules out full screen and the small
    // desktop rules out a window.
    HeadlessSetDesktopMode({.width = 300, .height = 200, .bitsPerPixel = 32});   // no room for a window

    RunGameFrame();

    EXPECT_EQ(ErrorPending, 1u);
    EXPECT_STREQ(ErrorCaption, "Game Initialization Failed");
    EXPECT_STREQ(ErrorText, "Unable to initialize graphics system");
    EXPECT_EQ(IntroState, IntroStateOff);
}

TEST_F(GameStartTest, TheStartOpensTheDefaultModeAndKeepsIt) {
    UseInstallRoot();
    RunGameFrame();
    EXPECT_EQ(GameConfig.displaySetting, 1) << "640x480 when none was chosen, and kept";
    EXPECT_EQ(DisplayMode, DisplayModeFullScreen640x480);
    EXPECT_EQ(ScreenReady, 1);
    EXPECT_EQ(ScreenWidth, 640);
    std::vector<std::uint8_t> saved = ReadWholeFile(root.File("Data/GAME.CFG"));
    ASSERT_EQ(saved.size(), sizeof(ConfigBlock));
    // Reads the setting from the file as well, since the value in memory alone would not show that
    // it was written.
    EXPECT_EQ(saved[offsetof(ConfigBlock, displaySetting)], 1);
}

TEST_F(GameStartTest, ResetGameStateLiftsThePauseAndReturnsToTheTitle) {
    // The lambda has no captures, so it can reach the list only because it is static. Being static
    // it also outlives the test, and it must be emptied in case the test is repeated.
    static std::vector<bool> pauseChanges;
    pauseChanges.clear();
    GameCommandHooks.pauseChanged = [](bool paused) { pauseChanges.push_back(paused); };
    InstallStepRecorders();
    // Bit 0 is the player's pause and bit 1 another reason to pause. The reset takes 3 to 2, so
    // the game is still held by the second bit.
    GamePausedFlags = 1 | 2;
    TicksSinceSave = 900;
    ScreenModeFlags = 0;

    ResetGameState();

    EXPECT_EQ(GamePausedFlags, 2) << "only the player's own pause is lifted";
    // The braces make a list with one element, so exactly one change, to not paused, must have
    // been reported.
    EXPECT_EQ(pauseChanges, std::vector<bool>{false});
    EXPECT_EQ(ScreenModeFlags, ScreenModeFlagTitle);
    EXPECT_EQ(TicksSinceSave, 0);
    EXPECT_EQ(StepLog, TitleReset());
}
