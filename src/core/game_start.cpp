// Start-up and the title-screen reset.
#include "core/game_start.h"

#include "core/core_install.h"
#include "core/data_files.h"
#include "core/date.h"
#include "core/frame.h"
#include "draw/frame_abandon.h"
#include "core/game_command_pause.h"
#include "core/game_steps.h"
#include "core/game_tick.h"
#include "core/intro.h"
#include "core/pending_steps.h"
#include "core/platform_call.h"
#include "platform/prompt_dialog.h"
#include "core/settings_file.h"
#include "core/weather.h"
#include "draw/draw_rect.h"
#include "draw/screen.h"
#include "core/user_strings.h"
#include "platform/input_devices.h"
#include "platform/shell.h"

// Takes the program from launch to a title screen, and back to one later. Start-up prepares paths,
// settings and scenarios before graphics and sound, then resets the world, and leaves the intro
// ready to start. ResetGameState does the shared work: start-up calls it after a first reset of
// its own, and ReturnToTitle calls it before dropping the current frame.
std::uint8_t ScreenModeFlags;

namespace {

constexpr std::uint8_t ClearedScreenColour = 10;

enum MainWindowReset : bool { MainWindowsLater = false, MainWindowsAmongTheResets = true };

// The park, map and people as a new game has them; the start-up creates the main windows in the
// middle of it, once the park exists.
void ResetParkAndWorld(MainWindowReset mainWindows) {
    RunGameStep(GameStepClearParkName);
    ClearUserStrings();
    RunGameStep(GameStepResetSprites);
    RunGameStep(GameStepResetRides);
    RunGameStep(GameStepResetGuestCounters);
    RunGameStep(GameStepResetStaffPatrolAreas);
    RunGameStep(GameStepInitMapElements);
    RunGameStep(GameStepResetParkState);
    // Only start-up takes this branch; ResetGameState creates the windows itself, after its window
    // system reset.
    if (mainWindows == MainWindowsAmongTheResets) RunGameStep(GameStepCreateMainWindows);
    ResetGameDate();
    SetClimate(0);
    RunGameStep(GameStepResetSceneryWindowState);
    RunGameStep(GameStepResetRideWindowState);
    RunGameStep(GameStepResetGuestListState);
    RunGameStep(GameStepResetStaffListState);
}

// The prompt dialog is created once at start, so the first real prompt opens at once.
void PrimePromptDialog() {
    char text[1] = {};
    // The dialog is handed the addresses of these locals, so it is cancelled before they go out of
    // scope.
    std::uint32_t done = 0;
    std::uint32_t result = 0;
    CallPlatform(ErrorLocationFiles, [&] {
        OpenPromptDialog("", "", text, sizeof text, &done, &result);
        CancelPromptDialog();
    });
}

}  // namespace

void RunGameStartUp() {
    FirstFrameDone = 1;
    CommandLineFile = CommandLine;
    InitGamePaths();
    RunGameStep(GameStepSetDefaultShortcutKeys);
    LoadConfigFile();
    ScanScenarioFolder();
    SaveScenarioList();
    InstallCore();
    StartGraphics();
    RunGameStep(GameStepSelectSoundDevice);
    RunGameStep(GameStepResetWindowSystem);
    RunGameStep(GameStepClearNews);
    UpdateLocalClock();
    ResetParkAndWorld(MainWindowsAmongTheResets);
    ResetGameState();
    ClearDrawingArea(&ScreenDrawingArea, ClearedScreenColour);
    PrimePromptDialog();
    // Read after the slow work, so the start-up's own duration lies before this time stamp.
    LastFrameTime = CallPlatform(ErrorLocationFiles, [] { return GetMilliseconds(); });
    IntroState = IntroStateStart;
}

void ResetGameState() {
    // The test matters because the command toggles: run with bit 0 clear, it would pause the game.
    // Using the command also fires the pauseChanged hook.
    if (GamePausedFlags & 1) GameCmdTogglePause(GameCommandArgs{}, GameCommandFlagApply);
    ScreenModeFlags |= ScreenModeFlagTitle;
    ResetParkAndWorld(MainWindowsLater);
    RunGameStep(GameStepRebuildTileIndex);
    RunGameStep(GameStepRebuildSpriteTileIndex);
    RunGameStep(GameStepResetWindowSystem);
    RunGameStep(GameStepClearNews);
    RunGameStep(GameStepCreateMainWindows);
    RestartTitleSequence();
    RunGameStep(GameStepInvalidateScreen);
    TicksSinceSave = 0;
}

void ReturnToTitle() {
    CallPlatform(ErrorLocationDisplay, [] { EndExclusiveMouse(); });
    ResetGameState();
    // Has to stay last, since control does not come back here.
    AbandonFrame(FrameAbandonReasonReturnToTitle);
}

void ResetGameStartState() { ScreenModeFlags = 0; }
