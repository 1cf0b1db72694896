// The frame tests' common ground: a clean game on the headless host, and recording routines in
// every row of the game step table.
#pragma once

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "draw/config_block.h"
#include "core/date.h"
#include "core/frame.h"
#include "core/game_command.h"
#include "core/game_command_pause.h"
#include "core/game_steps.h"
#include "core/park_state.h"
#include "core/pending_steps.h"
#include "draw/palette.h"
#include "draw/screen.h"
#include "draw/screen_overlays.h"
#include "core/settings_file.h"
#include "draw/image_store.h"
#include "platform/platform_reset.h"

// The names of the rows and hooks as they ran, oldest first.
inline std::vector<std::string> StepLog;

template <std::size_t Step>
void RecordStep() {
    StepLog.emplace_back(GameStepRows[Step].name);
}

template <std::size_t... Steps>
void InstallRecorders(std::index_sequence<Steps...>) {
    (InstallGameStep(static_cast<GameStep>(Steps), RecordStep<Steps>), ...);
}

// Every row records its name; the mouse input records "ProcessInput".
inline void InstallStepRecorders() {
    InstallRecorders(std::make_index_sequence<GameStepCount>{});
    GameCommandHooks.processInput = [] { StepLog.emplace_back("ProcessInput"); };
}

// The headless platform, an empty park and game, every row a no-op.
inline void ResetGameForFrameTest() {
    ResetPlatformForTest();
    std::memset(&ParkState, 0, sizeof ParkState);
    ResetFrameState();
    ResetGameSteps();
    ResetGameCommands();
    ResetDateHooks();
    ResetGameConfig();
    GamePausedFlags = 0;
    TutorialMode = 0;
    ResetScreenState();
    ResetScreenOverlayState();
    ResetPaletteState();
    StepLog.clear();
}

// As after the start-up, with the cursor probe settled and the intro over.
inline void StartGameForFrameTest() {
    ResetGameForFrameTest();
    FirstFrameDone = 1;
    GameConfig.cursorProbeState = 1;
    LastFrameTime = GetMilliseconds();
}

// Runs one frame that begins `elapsedMs` after the previous one began.
inline void RunFrameAfter(std::uint32_t elapsedMs) {
    LastFrameTime = GetMilliseconds() - elapsedMs;
    RunGameFrame();
}

inline int CountLogged(const char* name) {
    int count = 0;
    for (const std::string& entry : StepLog) count += entry == name;
    return count;
}
