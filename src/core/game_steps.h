// The steps of the frame, the game tick and the start-up that live in folders above core: one
// table of routines that each folder fills from its Install routine at start. No step runs here.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>

// In the order the rows are met: start-up and resets, then every frame, then every tick.
enum GameStep : std::uint8_t {
    GameStepSetDefaultShortcutKeys,
    GameStepSelectSoundDevice,
    GameStepResetWindowSystem,
    GameStepCreateMainWindows,
    GameStepInvalidateScreen,
    GameStepClearNews,
    GameStepClearParkName,
    GameStepResetSprites,
    GameStepResetRides,
    GameStepResetGuestCounters,
    GameStepResetStaffPatrolAreas,
    GameStepInitMapElements,
    GameStepResetParkState,
    GameStepResetSceneryWindowState,
    GameStepResetRideWindowState,
    GameStepResetGuestListState,
    GameStepResetStaffListState,
    GameStepRebuildTileIndex,
    GameStepRebuildSpriteTileIndex,
    GameStepProcessKeyboardShortcuts,
    GameStepUpdateSoundVolumes,
    GameStepUpdateWindowsAndDraw,
    GameStepDefragmentMapStep,
    GameStepUpdateTilesPerTick,
    GameStepUpdateAllGuests,
    GameStepUpdateAllVehicles,
    GameStepUpdateMiscSprites,
    GameStepUpdateRides,
    GameStepUpdatePark,
    GameStepUpdateResearch,
    GameStepUpdateRideRatings,
    GameStepUpdateRideMeasurements,
    GameStepUpdateMapAnimations,
    GameStepUpdateVehicleSounds,
    GameStepUpdateCrowdSound,
    GameStepUpdateWeatherSounds,
    GameStepUpdateTitleMusic,
    GameStepUpdateNews,
    GameStepUpdateWindowsFrame,
    // Saving and loading a park, then the one-time upgrades of older parks and the fix-ups that
    // every load runs.
    GameStepCloseConstructionWindows,
    GameStepCompactMapElements,
    GameStepClearFreeSprites,
    GameStepRepositionAllSprites,
    GameStepStoreSavedView,
    GameStepApplySavedView,
    GameStepResetWindowSecondTimer,
    GameStepPauseSounds,
    GameStepResumeSounds,
    GameStepUpdateParkSize,
    GameStepFixupRidesOnLoad,
    GameStepFixupRiverRapidsColours,
    GameStepUpgradeOldSaveDefaults,
    GameStepUpgradeOldSavePersons,
    GameStepResetBanners,
    GameStepFixupRideOnLoad,
    GameStepFixParkEntrancePath,
    GameStepMergeScenarioResearchOnLoad,
    GameStepClearBumperCarFlags,
    GameStepFixupGhostTrainCounts,
    // Starting a scenario.
    GameStepShuffleResearchList,
    GameStepCount,   // sizes the table; never stored
};

// What the tick loop asks the input code between ticks.
enum GameQuery : std::uint8_t {
    GameQueryMouseInteraction,   // the input state is neither reset nor normal
    GameQueryTakeViewScrolled,   // the main view scrolled this frame; the mark is cleared
    GameQueryCount,              // sizes the table; never stored
};

struct GameStepRow {
    const char* name = "";
    const char* folder = "";   // the folder whose Install fills the row
};

inline constexpr GameStepRow GameStepRows[] = {
    {"SetDefaultShortcutKeys", "ui"},
    {"SelectSoundDevice", "ui"},
    {"ResetWindowSystem", "ui"},
    {"CreateMainWindows", "ui"},
    {"InvalidateScreen", "ui"},
    {"ClearNews", "park"},
    {"ClearParkName", "park"},
    {"ResetSprites", "world"},
    {"ResetRides", "rides"},
    {"ResetGuestCounters", "park"},
    {"ResetStaffPatrolAreas", "park"},
    {"InitMapElements", "world"},
    {"ResetParkState", "park"},
    {"ResetSceneryWindowState", "ui"},
    {"ResetRideWindowState", "rides"},
    {"ResetGuestListState", "park"},
    {"ResetStaffListState", "park"},
    {"RebuildTileIndex", "world"},
    {"RebuildSpriteTileIndex", "world"},
    {"ProcessKeyboardShortcuts", "ui"},
    {"UpdateSoundVolumes", "ui"},
    {"UpdateWindowsAndDraw", "ui"},
    {"DefragmentMapStep", "world"},
    {"UpdateTilesPerTick", "world"},
    {"UpdateAllGuests", "park"},
    {"UpdateAllVehicles", "rides"},
    {"UpdateMiscSprites", "world"},
    {"UpdateRides", "rides"},
    {"UpdatePark", "park"},
    {"UpdateResearch", "park"},
    {"UpdateRideRatings", "rides"},
    {"UpdateRideMeasurements", "rides"},
    {"UpdateMapAnimations", "world"},
    {"UpdateVehicleSounds", "ui"},
    {"UpdateCrowdSound", "ui"},
    {"UpdateWeatherSounds", "ui"},
    {"UpdateTitleMusic", "ui"},
    {"UpdateNews", "park"},
    {"UpdateWindowsFrame", "ui"},
    {"CloseConstructionWindows", "rides"},
    {"CompactMapElements", "world"},
    {"ClearFreeSprites", "world"},
    {"RepositionAllSprites", "world"},
    {"StoreSavedView", "ui"},
    {"ApplySavedView", "ui"},
    {"ResetWindowSecondTimer", "ui"},
    {"PauseSounds", "ui"},
    {"ResumeSounds", "ui"},
    {"UpdateParkSize", "park"},
    {"FixupRidesOnLoad", "rides"},
    {"FixupRiverRapidsColours", "rides"},
    {"UpgradeOldSaveDefaults", "park"},
    {"UpgradeOldSavePersons", "park"},
    {"ResetBanners", "world"},
    {"FixupRideOnLoad", "rides"},
    {"FixParkEntrancePath", "world"},
    {"MergeScenarioResearchOnLoad", "park"},
    {"ClearBumperCarFlags", "rides"},
    {"FixupGhostTrainCounts", "rides"},
    {"ShuffleResearchList", "park"},
};
static_assert(std::size(GameStepRows) == GameStepCount);

inline constexpr GameStepRow GameQueryRows[] = {
    {"InputInteractionInProgress", "ui"},
    {"TakeViewScrolled", "ui"},
};
static_assert(std::size(GameQueryRows) == GameQueryCount);

using GameStepRoutine = void (*)();
using GameQueryRoutine = bool (*)();

// A no-op (false for the queries) until the row's folder installs its routine; never null.
extern std::array<GameStepRoutine, GameStepCount> GameStepRoutines;
extern std::array<GameQueryRoutine, GameQueryCount> GameQueryRoutines;

inline void RunGameStep(GameStep step) { GameStepRoutines[step](); }
inline bool AskGameQuery(GameQuery query) { return GameQueryRoutines[query](); }

// Puts a folder's routine in its row (a null routine leaves the row as it is).
void InstallGameStep(GameStep step, GameStepRoutine routine);
void InstallGameQuery(GameQuery query, GameQueryRoutine routine);

// The start-up check, after every folder has installed: a row that holds no routine and is not
// listed as pending (core/pending_steps.h), or null when there is none.
const GameStepRow* FindUnfilledGameStep();
// A row that holds a routine but is still listed as pending (the list is stale), or null.
const GameStepRow* FindStalePendingGameStep();

// Every row back to its no-op (tests).
void ResetGameSteps();
