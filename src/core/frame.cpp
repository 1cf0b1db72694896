// The frame routine: read top to bottom, it is the game's schedule.
#include "core/frame.h"

#include <algorithm>

#include "draw/config_block.h"
#include "core/cursor_probe.h"
#include "draw/frame_abandon.h"
#include "core/game_command.h"
#include "core/game_command_pause.h"
#include "core/game_start.h"
#include "core/game_steps.h"
#include "core/game_tick.h"
#include "core/intro.h"
#include "core/park_state.h"
#include "core/pending_steps.h"
#include "core/platform_call.h"
#include "draw/palette.h"
#include "draw/screen.h"
#include "draw/screen_overlays.h"
#include "draw/text_arg_strings.h"
#include "platform/display.h"
#include "platform/shell.h"

// Runs one pass of the game: timing, display, input, then either the intro or the park's ticks and
// drawing, and last a sleep up to the minimum frame length. RunFrameSteps holds the order, and
// RunGameFrame wraps it to catch the exception that abandons a frame part way. MeasureFrameTime
// must come before the ticks, which consume FrameTimeMs, and before the wait, which counts from
// LastFrameTime.
std::uint32_t FramesRun;
std::uint32_t TicksRun;
std::uint8_t FirstFrameDone;
std::uint32_t LastFrameTime;
std::uint16_t FrameTimeMs;
std::uint32_t GameMilliseconds;
std::uint16_t WindowCloseRequest;
std::uint16_t MapBlipFlags;

namespace {

std::uint32_t ReadClock() {
    return CallPlatform(ErrorLocationFiles, [] { return GetMilliseconds(); });
}

void MeasureFrameTime() {
    const std::uint32_t now = ReadClock();
    // Clamped before it is cut to 16 bits, so a stall of a minute never counts as a short frame.
    FrameTimeMs = static_cast<std::uint16_t>(std::min(now - LastFrameTime, MaxFrameTimeMs));
    LastFrameTime = now;
    // Summed before the tutorial puts its fixed 31 ms in FrameTimeMs, so GameMilliseconds follows
    // the measured, clamped time there too.
    if (GamePausedFlags == 0) GameMilliseconds += FrameTimeMs;
    if (TutorialMode) FrameTimeMs = TutorialFrameTimeMs;
}

void PassOnCloseRequest() {
    if (!CloseRequested) return;
    CloseRequested = 0;
    WindowCloseRequest |= WindowCloseRequested;
}

// What the lists asked for this frame is what the map shows next frame.
void AdvanceMapBlips() {
    const std::uint16_t old = MapBlipFlags;
    // A guest request alone, 0x0001, becomes 0x8002; with no new request the frame after gives
    // 0x0000.
    std::uint16_t next = static_cast<std::uint16_t>(old ^ MapBlipPhase);
    next &= static_cast<std::uint16_t>(~(MapBlipGuestsRequested | MapBlipGuestsShown | MapBlipStaffRequested | MapBlipStaffShown));
    if (old & MapBlipGuestsRequested) next |= MapBlipGuestsShown;
    if (old & MapBlipStaffRequested) next |= MapBlipStaffShown;
    MapBlipFlags = next;
}

// Sleeps, never spins, until the frame has lasted its minimum.
void WaitForFrameEnd() {
    for (;;) {
        const std::uint32_t elapsed = ReadClock() - LastFrameTime;
        if (elapsed >= MinimumFrameMs) return;
        // The loop reads the clock again because a sleep may end early. At 10 ms into the frame it
        // asks for 15.
        CallPlatform(ErrorLocationFiles, [&] { SleepMilliseconds(MinimumFrameMs - elapsed); });
    }
}

void EndFrame() { ErrorTrapperActivity = ErrorLocationAfterFrame; }

void RunParkFrame() {
    RunGameTicks(FrameTimeMs);
    AskGameQuery(GameQueryTakeViewScrolled);   // a scroll counts for one frame only
    AdvanceMapBlips();
    RunGameStep(GameStepUpdateWindowsAndDraw);
    ++FrameCounter;
    // Runs the input hook for the local player, after the window update and drawing step.
    SetCommandPlayer(1);
    UpdatePaletteEffects(GameMilliseconds, ParkState.weatherState.gloomLevel);
    DrawScreenOverlays(ParkState.weatherState.rainLevel, ParkState.gameTickCounter);
}

void RunFrameSteps() {
    ErrorTrapperActivity = ErrorLocationGame;
    FullRedrawRequested = 0;
    ResetTextArgStrings();
    if (!FirstFrameDone) RunGameStartUp();
    MeasureFrameTime();
    // An abandoned frame can leave a command by exception without giving back its depth. Left
    // above 0, later commands would count as nested and skip the cash check and the booking.
    GameCommandDepth = 0;
    SyncScreenWithDisplay();
    // When the probe returns false, the input, ticks and window drawing are skipped, but the frame
    // is still paced and ended.
    if (RunCursorProbe()) {
        RemoveScreenOverlays();
        HandleCommandLineFile();
        PassOnCloseRequest();
        RunGameStep(GameStepProcessKeyboardShortcuts);
        RunGameStep(GameStepUpdateSoundVolumes);
        if (IntroState != IntroStateOff) {
            RunIntroSequence();
        } else {
            RunParkFrame();
        }
        RefreshDrawnCursor();
    }
    WaitForFrameEnd();
    EndFrame();
}

}  // namespace

void RunGameFrame() {
    ++FramesRun;
    try {
        RunFrameSteps();
    } catch (const FrameAbandon& abandon) {
        // A fatal error keeps the location code it stopped at. The wait is skipped for every
        // abandoned frame.
        if (abandon.reason != FrameAbandonReasonFatalError) EndFrame();
    }
}

void ResetFrameState() {
    FirstFrameDone = 0;
    LastFrameTime = 0;
    FrameTimeMs = 0;
    GameMilliseconds = 0;
    WindowCloseRequest = 0;
    MapBlipFlags = 0;
    ResetGameTickState();
    ResetGameStartState();
    ResetIntroState();
    ResetCursorProbeState();
}
