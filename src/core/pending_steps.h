// Every step of the frame, the tick and the start-up that is still empty, in one place: the
// table rows no folder fills yet, and no-op stand-ins (with the real names and contracts) for the
// routines and data of the folders at or below core, and of the ui routines the window system
// calls, that do not exist yet. Whoever builds one
// deletes its entry here and the frame then calls the real one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_steps.h"

// Table rows that stay no-ops until their folder installs them.
inline constexpr GameStep PendingGameSteps[] = {
    GameStepSetDefaultShortcutKeys,     // ui: the default shortcut keys into the settings
    GameStepCreateMainWindows,          // ui: main view and toolbars, or the title menu
    GameStepClearParkName,              // park: ParkNameId = 0
    GameStepResetGuestCounters,         // park: the guest list's counters
    GameStepResetStaffPatrolAreas,      // park: every patrol area cleared
    GameStepResetSceneryWindowState,    // ui: the scenery window's tab and selection
    GameStepResetGuestListState,        // park: the guest list's filter and page
    GameStepResetStaffListState,        // park: the staff list's selected type back to 0
    GameStepProcessKeyboardShortcuts,   // ui: the key queue (or the tutorial's keys)
    GameStepUpdateAllGuests,            // park: every guest and staff member
    GameStepUpdateAllVehicles,          // rides
    GameStepUpdateRides,                // rides: music sources, customers, income, breakdowns
    GameStepUpdatePark,                 // park: guest arrivals, rating
    GameStepUpdateRideRatings,          // rides: one step of the ratings calculation
    GameStepUpdateRideMeasurements,     // rides
    GameStepCloseConstructionWindows,   // rides: no provisional pieces left on the map
    GameStepUpdateParkSize,             // park: ParkSize from the owned tiles
    GameStepFixupRidesOnLoad,           // rides: upgrade bit 0
    GameStepFixupRiverRapidsColours,    // rides: upgrade bit 1
    GameStepUpgradeOldSaveDefaults,     // park: upgrade bit 2
    GameStepUpgradeOldSavePersons,      // park: upgrade bit 3
    GameStepResetBanners,               // world: upgrade bit 4, every banner record free
    GameStepFixupRideOnLoad,            // rides: upgrade bit 7
    GameStepFixParkEntrancePath,        // world: upgrade bit 8, park entrances' path style 4
    GameStepClearBumperCarFlags,        // rides: after every load
    GameStepFixupGhostTrainCounts,      // rides: after every load
};

inline constexpr GameQuery PendingGameQueries[] = {
    GameQueryMouseInteraction,   // ui: InputState is neither 0 nor 1
    GameQueryTakeViewScrolled,   // ui: bit 7 of InputFlags, cleared
};

// The input code's place until the window system exists: a close request of the window quits at
// once, since there is nothing to ask the player with; a key on the title screen or a left click
// skips the intro; every other key and mouse event is dropped.
void ProcessInputUntilWindowsExist();

// --- core: scenario list, title script, command line, tutorial ------------------------------

// Reads the scenario list, rescans the scenario folder when its files changed; writes the list.
void ScanScenarioFolder();
void SaveScenarioList();
// The list's 128 lock bits, bit n of word n / 32 set: slot n is locked. Pending: all clear, as no
// list has been read.
extern std::uint32_t ScenarioLockBits[4];
// The title script: restarted (running its first step at once) by the title reset, and stepped
// every tick while the title screen is up.
void RestartTitleSequence();
void RunTitleSequence();
// The file named on the command line, handled in the first frame that reaches this step; and the
// rescan the bonus scenario asks for.
void HandleCommandLineFile();
extern const char* CommandLineFile;   // remembered by the first frame
// 0 off, 1 playing back the tutorial recording.
extern std::uint8_t TutorialMode;

