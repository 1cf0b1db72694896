// The checks a park from a file must pass: core's own over the stored block, and a table of the
// checks that the folders owning the records fill at start. Reads only; nothing here loads.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>

#include "core/park_state.h"

enum ParkCheckStage : std::uint8_t {
    ParkCheckStageStored,   // on the decoded block, before it replaces the park
    ParkCheckStageLoaded,   // on the park after the upgrade steps and fix-ups
};

enum ParkCheck : std::uint8_t {
    ParkCheckMapElements,          // every run inside the store, one surface each, known types
    ParkCheckSpriteLists,          // list links, counts and own indexes
    ParkCheckRides,                // ride records and the ride and sprite indexes they hold
    ParkCheckPersons,              // guests' and staff's ride, sprite and patrol indexes
    ParkCheckNews,                 // news items of known types
    ParkCheckResearchList,         // ValidateResearchList
    ParkCheckPossibleRideTypes,    // FindImpossibleRideTypes finds none
    ParkCheckCount,                // sizes the table; never stored
};

struct ParkCheckRow {
    const char* name = "";
    const char* folder = "";       // the folder whose Install fills the row
    ParkCheckStage stage = ParkCheckStageStored;
};

inline constexpr ParkCheckRow ParkCheckRows[] = {
    {"CheckStoredMapElements", "world", ParkCheckStageStored},
    {"CheckSpriteLists", "world", ParkCheckStageStored},
    {"CheckStoredRides", "rides", ParkCheckStageStored},
    {"CheckStoredPersons", "park", ParkCheckStageStored},
    {"CheckStoredNews", "park", ParkCheckStageStored},
    {"ValidateResearchList", "park", ParkCheckStageLoaded},
    {"FindNoImpossibleRideTypes", "park", ParkCheckStageLoaded},
};
static_assert(std::size(ParkCheckRows) == ParkCheckCount);

// Rows whose folder has not landed yet: they pass every park until it installs its check.
inline constexpr ParkCheck PendingParkChecks[] = {
    ParkCheckPersons,
};

// True: the block passes. Each routine reads the block only.
using ParkCheckRoutine = bool (*)(const ParkStateBlock& block);

// Every row passes until its folder installs its check; never null.
extern std::array<ParkCheckRoutine, ParkCheckCount> ParkCheckRoutines;

// Puts a folder's check in its row (null leaves the row as it is).
void InstallParkCheck(ParkCheck check, ParkCheckRoutine routine);
// A row neither installed nor pending, or one installed but still listed pending; null when none.
const ParkCheckRow* FindUnfilledParkCheck();
const ParkCheckRow* FindStalePendingParkCheck();
// Every row back to passing (tests).
void ResetParkChecks();

// The whole stored-stage test of a decoded block: core's own (the map animation count, the
// weather, the scenario and park names and the user strings ended by a zero) and every stored
// row. False: the file is refused with "File contains invalid data".
bool CheckStoredPark(const ParkStateBlock& block);

// One row's check on the park in memory (the loaded-stage rows).
inline bool CheckLoadedPark(ParkCheck check) { return ParkCheckRoutines[check](ParkState); }

// The map tests of CheckLoadedParkSanity: at least 100 of the tiles with x and y from 4 to 123
// have a surface height other than tile (4, 4)'s, and at least 200 have something on their
// surface. Reads the tile runs of a store whose runs CheckStoredPark accepted.
bool ParkMapLooksPlayable(const ParkStateBlock& block);
