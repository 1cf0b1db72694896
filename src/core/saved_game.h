// Saved games (.SV4) and scenarios (.SC4): the park state block as one chunk stream with its
// trailer. Loads decode into a scratch block and are checked before they replace the park;
// saves write a temporary file and rename it over the old one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/data_files.h"
#include "core/park_state.h"
#include "draw/text_format.h"

inline auto& SavedByVersion = ParkState.savedByVersion;
inline auto& SavedView = ParkState.savedView;
inline auto& ScenarioNumber = ParkState.scenarioNumber;
inline auto& ScenarioName = ParkState.scenarioName;
inline auto& UpgradeFlags = ParkState.upgradeFlags;
inline auto& GuestsInPark = ParkState.guestsInPark;

inline constexpr std::uint32_t SavedByVersionCurrent = 110'021;
inline constexpr std::uint16_t ScenarioNumberUnlisted = 128;   // this and above: not in the list

// Room for a folder, a scenario name and an extension.
inline constexpr std::size_t ParkFilePathCapacity = GamePathCapacity + sizeof ParkStateBlock::scenarioName + 8;

extern char FileNameBuffer[ParkFilePathCapacity];        // the file being loaded or saved
extern char CurrentParkFilePath[ParkFilePathCapacity];   // what the save dialog proposes
extern std::uint8_t LoadingScenario;                     // 1 while a scenario file is set up

inline constexpr TextId TextFileContainsInvalidData = 93;     // "File contains invalid data"
inline constexpr TextId TextNoAccessToScenario = 94;          // "You do not yet have access to this scenario"
inline constexpr TextId TextSaveGameTitle = 95;               // "Save Game"
inline constexpr TextId TextLoadGameTitle = 973;              // "Load Game"
inline constexpr TextId TextSavedGameFilterName = 1181;       // "Vellorama Saved Game"
inline constexpr TextId TextGameSaveFailed = 1182;            // "Game Save Failed!"

// The upgrade steps by their bit in UpgradeFlags; bits 11, 12 and 14 to 31 are not used.
enum UpgradeBit : std::uint8_t {
    UpgradeBitFixupRides = 0,
    UpgradeBitRiverRapidsColours = 1,
    UpgradeBitOldSaveDefaults = 2,
    UpgradeBitOldSavePersons = 3,
    UpgradeBitResetBanners = 4,
    UpgradeBitFixupRide = 7,
    UpgradeBitParkEntrancePath = 8,
    UpgradeBitScenarioResearch = 10,
    UpgradeBitMapLimits = 13,
};
inline constexpr std::uint32_t UpgradeFlagsAll = 0x27FF;   // bits 0 to 10 and 13

// Writes the park to the path in FileNameBuffer: construction windows closed, the store
// compacted, free sprites cleared, version and view stored, then a temporary file beside the
// target, renamed over it only once the whole stream and its close succeeded. False (the caller
// shows TextGameSaveFailed) for ScenarioNumber 128 or more or any failed file step; the old file
// is then as it was and no temporary file is left.
bool SaveGameFile();

// Loads the saved game in FileNameBuffer. A file that cannot be opened, has a bad trailer, does
// not decode to exactly one block or fails CheckStoredPark is refused with the park untouched:
// false. A locked scenario slot or a failed loaded-park test returns to the title screen (does
// not return). Success takes over the game and abandons the frame (does not return). Every
// refusal is reported after the next tick through LoadErrorPending and LoadErrorReason.
bool LoadGameFile();

// Loads the scenario in FileNameBuffer into the park and sets it up; nothing of the view or the
// windows. False when refused: the park is untouched unless the loaded-park tests failed, and
// the caller decides what to do then.
bool LoadScenarioFile();

// The upgrade steps whose bits are clear in UpgradeFlags, in bit order, each bit set before its
// step runs; then the fix-ups that run after every load.
void SetUpLoadedGame();

// FindImpossibleRideTypes finds none (its row of the check table) and the map tests
// (ParkMapLooksPlayable) pass.
bool CheckLoadedParkSanity();

// CurrentParkFilePath = SavedGamesFolder + ScenarioName + ".SV4", the name first reduced to a
// plain file name (no folders, no control or wildcard characters); just the folder when
// nothing of the name is left.
void BuildSavedGamePath();

// Reduces `name` (at most `length` bytes, a zero ending it sooner) to a plain file name in
// `out`: separators, drive colons, wildcards, quotes and control bytes left out, and a name of
// dots only dropped. Returns the length written (out holds at least length + 1 bytes).
std::size_t ReduceToPlainFileName(const char* name, std::size_t length, char* out);

// Whether the loaded park's scenario slot is locked in the scenario list (only slots 0 to 31 and
// 40 to 60 are tested).
bool IsLoadedScenarioLocked();

// Globals of this file and the scratch block back to their start state (tests).
void ResetSavedGameState();
