// The game tick and the frame's tick loop.
#include "core/game_tick.h"

#include "core/date.h"
#include "core/frame.h"
#include "core/game_command.h"
#include "core/game_command_pause.h"
#include "core/game_steps.h"
#include "core/pending_steps.h"
#include "core/weather.h"
#include "platform/shell.h"

// Advances the simulation in whole ticks. RunGameTicks turns a frame's milliseconds into a tick
// count, and after each tick reports a refused load and lets input end the loop early. RunGameTick
// raises the counters, then runs the updates in a fixed order that ends with the title script.
std::uint16_t TicksSinceSave;
std::uint8_t LoadErrorPending;
TextId LoadErrorReason;

namespace {

void ReportPendingLoadError() {
    if (!LoadErrorPending) return;
    // Cleared before the hook runs, so an error raised during the hook is not lost.
    LoadErrorPending = 0;
    GameCommandHooks.showErrorWindow(TextUnableToLoadSavedGame, LoadErrorReason);
}

// Input keeps its response: a click, a held mouse action or a scroll takes the rest of the frame.
bool InputWantsTheFrame() {
    if (MouseButtonEventSeen) {
        MouseButtonEventSeen = 0;
        return true;
    }
    // While the mouse is interacting the second query is not asked, so its scroll mark stays set.
    return AskGameQuery(GameQueryMouseInteraction) || AskGameQuery(GameQueryTakeViewScrolled);
}

}  // namespace

void RunGameTick() {
    ++DateTickCounter;
    ++GameTickCounter;
    // Wrapping to 0 would look like a fresh save.
    if (TicksSinceSave != UINT16_MAX) ++TicksSinceSave;
    ++TicksRun;
    RunGameStep(GameStepDefragmentMapStep);
    AdvanceGameDate();
    UpdateWeather();
    RunGameStep(GameStepUpdateTilesPerTick);
    RunGameStep(GameStepUpdateAllGuests);
    RunGameStep(GameStepUpdateAllVehicles);
    RunGameStep(GameStepUpdateMiscSprites);
    RunGameStep(GameStepUpdateRides);
    RunGameStep(GameStepUpdatePark);
    RunGameStep(GameStepUpdateResearch);
    RunGameStep(GameStepUpdateRideRatings);
    RunGameStep(GameStepUpdateRideMeasurements);
    RunGameStep(GameStepUpdateMapAnimations);
    RunGameStep(GameStepUpdateVehicleSounds);
    RunGameStep(GameStepUpdateCrowdSound);
    RunGameStep(GameStepUpdateWeatherSounds);
    RunGameStep(GameStepUpdateTitleMusic);
    RunGameStep(GameStepUpdateNews);
    RunGameStep(GameStepUpdateWindowsFrame);
    RunTitleSequence();
}

void RunGameTicks(std::uint16_t frameTimeMs) {
    if (GamePausedFlags != 0) return;
    // 10 ms gives 1 tick, 100 ms gives 3, and 200 ms gives 6, cut to 4.
    const int ticks = TicksForFrameTime(frameTimeMs);
    for (int tick = 0; tick < ticks; ++tick) {
        RunGameTick();
        ReportPendingLoadError();
        if (InputWantsTheFrame()) return;
    }
}

void ResetGameTickState() {
    TicksSinceSave = 0;
    LoadErrorPending = 0;
    LoadErrorReason = 0;
}
