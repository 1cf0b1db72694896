// The stand-ins of the steps still to come; each does nothing and reports failure where it could.
#include "core/pending_steps.h"

#include "draw/fatal_error.h"
#include "core/frame.h"
#include "core/game_start.h"
#include "core/intro.h"
#include "core/platform_call.h"
#include "platform/input_queues.h"

void ProcessInputUntilWindowsExist() {
    if (WindowCloseRequest & WindowCloseRequested) {
        WindowCloseRequest &= static_cast<std::uint16_t>(~WindowCloseRequested);
        QuitProgram();
    }
    // Nobody else reads the queues yet: a key while the title screen is up, or a left click during
    // the intro, skips the intro, and everything else is dropped so the queues never fill.
    CallPlatform(ErrorLocationDisplay, [] {
        KeyQueueEntry key;
        while (PopKeyPress(key)) {
            if (ScreenModeFlags & ScreenModeFlagTitle) SkipIntro();
        }
        MouseQueueEntry click;
        while (PopMouseEvent(click)) {
            if (click.kind == MouseEventLeftDown && IntroState != IntroStateOff) SkipIntro();
        }
    });
}

void ScanScenarioFolder() {}
void SaveScenarioList() {}
std::uint32_t ScenarioLockBits[4];
void RestartTitleSequence() {}
void RunTitleSequence() {}
void HandleCommandLineFile() {}
const char* CommandLineFile = "";
std::uint8_t TutorialMode;
void PollTextInput() {}
