// Saved games and scenarios: saving, loading, the upgrade steps and the load refusals.
#include "core/saved_game.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/chunk_coder.h"
#include "draw/frame_abandon.h"
#include "core/game_start.h"
#include "core/game_steps.h"
#include "core/game_tick.h"
#include "core/pending_steps.h"
#include "core/platform_call.h"
#include "core/saved_game_checks.h"
#include "platform/files.h"

char FileNameBuffer[ParkFilePathCapacity];
char CurrentParkFilePath[ParkFilePathCapacity];
std::uint8_t LoadingScenario;

namespace {

// A file is decoded here and checked whole before a byte of the park changes.
alignas(64) ParkStateBlock LoadScratch;

constexpr char SavedGameExtension[] = ".SV4";
constexpr char TemporaryExtension[] = ".tmp";

template <GameStep Step>
void RunStep() {
    RunGameStep(Step);
}

void SetMapLimits() {
    ParkState.mapBorderLimit = 4'064;
    ParkState.mapViewScrollLimit = 4'350;
    ParkState.mapSizeTiles = MapSizeTiles;
    ParkState.mapEdgeLimit = 4'095;
}

struct UpgradeStepRow {
    std::uint8_t bit = 0;
    void (*run)() = nullptr;   // null: the bit is only set
};

// In the order they run.
constexpr UpgradeStepRow UpgradeSteps[] = {
    {.bit = UpgradeBitFixupRides, .run = RunStep<GameStepFixupRidesOnLoad>},
    {.bit = UpgradeBitRiverRapidsColours, .run = RunStep<GameStepFixupRiverRapidsColours>},
    {.bit = UpgradeBitOldSaveDefaults, .run = RunStep<GameStepUpgradeOldSaveDefaults>},
    {.bit = UpgradeBitOldSavePersons, .run = RunStep<GameStepUpgradeOldSavePersons>},
    {.bit = UpgradeBitResetBanners, .run = RunStep<GameStepResetBanners>},
    {.bit = 5},
    {.bit = 6},
    {.bit = UpgradeBitFixupRide, .run = RunStep<GameStepFixupRideOnLoad>},
    {.bit = UpgradeBitParkEntrancePath, .run = RunStep<GameStepFixParkEntrancePath>},
    {.bit = 9},
    {.bit = UpgradeBitScenarioResearch, .run = RunStep<GameStepMergeScenarioResearchOnLoad>},
    {.bit = UpgradeBitMapLimits, .run = SetMapLimits},
};

constexpr bool UpgradeStepsCoverTheFlags() {
    std::uint32_t bits = 0;
    for (const UpgradeStepRow& row : UpgradeSteps) {
        if (bits & (1u << row.bit)) return false;
        bits |= 1u << row.bit;
    }
    return bits == UpgradeFlagsAll;
}
static_assert(UpgradeStepsCoverTheFlags());

// Copies `text` after the `used` bytes already in `out`, cutting what does not fit.
std::size_t AppendText(char* out, std::size_t capacity, std::size_t used, const char* text, std::size_t length) {
    std::size_t take = std::min(length, capacity - 1 - used);
    std::memcpy(out + used, text, take);
    out[used + take] = '\0';
    return used + take;
}

// Opens, verifies and decodes the file in FileNameBuffer into the scratch block, then checks it.
// The park is not touched.
bool ReadParkFile(ChunkKind kind) {
    bool decoded = CallPlatform(ErrorLocationFiles, [kind] {
        FileHandle handle = OpenFileForRead(FileNameBuffer);
        if (handle == NoFileHandle) return false;
        ChunkFileHandle = handle;
        ChunkFileKind = kind;
        bool read = VerifyChecksumGame();
        if (read) {
            BeginChunkRead();
            read = ReadChunkBytes(&LoadScratch, sizeof LoadScratch) && ChunkReadAtEnd();
        }
        CloseFileHandle(handle);
        ChunkFileHandle = NoFileHandle;
        ChunkFileKind = ChunkFileKindGame;   // the kind every other stream is written in
        return read;
    });
    return decoded && CheckStoredPark(LoadScratch);
}

// The checked scratch block becomes the park, with the indexes that are not saved.
void TakeScratchAsPark() {
    std::memcpy(&ParkState, &LoadScratch, sizeof ParkState);
    // A news text from a file is ended within its bytes, and the queue's last slot stays empty.
    for (NewsItem& item : ParkState.newsQueue) item.text[NewsTextBytes - 1] = 0;
    for (NewsItem& item : ParkState.oldNewsItems) item.text[NewsTextBytes - 1] = 0;
    ParkState.newsQueue[NewsQueueSlots - 1].type = 0;
    // CheckStoredPark accepted the runs, so the tile index cannot fail here.
    RunGameStep(GameStepRebuildTileIndex);
    RunGameStep(GameStepRebuildSpriteTileIndex);
}

bool RefuseLoad(TextId reason) {
    LoadErrorPending = 1;
    LoadErrorReason = reason;
    return false;
}

[[noreturn]] void RefuseLoadToTitle(TextId reason) {
    RefuseLoad(reason);
    ReturnToTitle();
}

// The loaded saved game becomes the game: windows, view and timers as the file left them.
void TakeOverGame() {
    ScreenModeFlags &= static_cast<std::uint8_t>(~ScreenModeFlagTitle);
    RunGameStep(GameStepResetWindowSystem);
    RunGameStep(GameStepCreateMainWindows);
    RunGameStep(GameStepApplySavedView);
    RunGameStep(GameStepRepositionAllSprites);
    RunGameStep(GameStepResetSceneryWindowState);
    RunGameStep(GameStepResetWindowSecondTimer);
    RunGameStep(GameStepInvalidateScreen);
    TicksSinceSave = 0;
}

// The park as one chunk stream into a temporary file beside FileNameBuffer, renamed over it
// only when every byte and the close succeeded; otherwise the temporary file is deleted.
bool WriteParkFile() {
    char temporaryPath[ParkFilePathCapacity + sizeof TemporaryExtension];
    std::size_t used = AppendText(temporaryPath, sizeof temporaryPath, 0, FileNameBuffer,
                                  strnlen(FileNameBuffer, sizeof FileNameBuffer));
    AppendText(temporaryPath, sizeof temporaryPath, used, TemporaryExtension, std::size(TemporaryExtension) - 1);
    return CallPlatform(ErrorLocationFiles, [&temporaryPath] {
        FileHandle handle = CreateFileForWrite(temporaryPath);
        if (handle == NoFileHandle) return false;
        ChunkFileHandle = handle;
        ChunkFileKind = ChunkFileKindGame;
        BeginChunkWrite();
        WriteChunkBytes(&ParkState, sizeof ParkState);
        EndChunkWrite();
        WriteChecksumGame();
        bool flushed = FlushFileToDisk(handle) != 0;
        bool closed = CloseFileHandle(handle) != 0;
        ChunkFileHandle = NoFileHandle;
        if (!flushed || !closed || ChunkWriteError || RenameFileReplacing(temporaryPath, FileNameBuffer) != 0) {
            DeleteFileByName(temporaryPath);
            return false;
        }
        return true;
    });
}

}  // namespace

bool SaveGameFile() {
    if (ScenarioNumber >= ScenarioNumberUnlisted) return false;
    RunGameStep(GameStepCloseConstructionWindows);
    RunGameStep(GameStepCompactMapElements);
    RunGameStep(GameStepRebuildSpriteTileIndex);
    RunGameStep(GameStepClearFreeSprites);
    SavedByVersion = SavedByVersionCurrent;
    SavedView = SavedViewRecord{};   // zeros unless there is a main view
    RunGameStep(GameStepStoreSavedView);
    if (!WriteParkFile()) return false;
    RunGameStep(GameStepInvalidateScreen);
    TicksSinceSave = 0;
    return true;
}

bool LoadGameFile() {
    RunGameStep(GameStepCloseConstructionWindows);
    if (!ReadParkFile(ChunkFileKindGame)) return RefuseLoad(TextFileContainsInvalidData);
    TakeScratchAsPark();
    if (static_cast<std::int16_t>(GuestsInPark) < 0) GuestsInPark = 0;
    SetUpLoadedGame();
    if (IsLoadedScenarioLocked()) RefuseLoadToTitle(TextNoAccessToScenario);
    RunGameStep(GameStepUpdateParkSize);
    if (!CheckLoadedPark(ParkCheckResearchList) || !CheckLoadedParkSanity()) {
        RefuseLoadToTitle(TextFileContainsInvalidData);
    }
    TakeOverGame();
    AbandonFrame(FrameAbandonReasonLoadFinished);
}

bool LoadScenarioFile() {
    if (!ReadParkFile(ChunkFileKindScenario)) return false;
    TakeScratchAsPark();
    LoadingScenario = 1;
    SetUpLoadedGame();
    LoadingScenario = 0;
    if (!CheckLoadedParkSanity()) return false;
    RunGameStep(GameStepResetWindowSecondTimer);
    return true;
}

void SetUpLoadedGame() {
    for (const UpgradeStepRow& row : UpgradeSteps) {
        const std::uint32_t bit = 1u << row.bit;
        if (UpgradeFlags & bit) continue;
        UpgradeFlags |= bit;
        if (row.run) row.run();
    }
    RunGameStep(GameStepClearBumperCarFlags);
    RunGameStep(GameStepFixupGhostTrainCounts);
}

bool CheckLoadedParkSanity() {
    return CheckLoadedPark(ParkCheckPossibleRideTypes) && ParkMapLooksPlayable(ParkState);
}

bool IsLoadedScenarioLocked() {
    const int slot = ScenarioNumber;
    if (slot > 60 || (slot > 31 && slot < 40)) return false;
    return (ScenarioLockBits[slot / 32] >> (slot % 32) & 1) != 0;
}

std::size_t ReduceToPlainFileName(const char* name, std::size_t length, char* out) {
    constexpr char Unusable[] = "\\/:*?\"<>|";
    std::size_t written = 0;
    bool dotsOnly = true;
    for (std::size_t i = 0; i < length && name[i] != '\0'; ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 32 || byte == 127 || std::strchr(Unusable, name[i])) continue;
        dotsOnly = dotsOnly && name[i] == '.';
        out[written++] = name[i];
    }
    if (dotsOnly) written = 0;   // "." and ".." name folders
    out[written] = '\0';
    return written;
}

void BuildSavedGamePath() {
    char name[sizeof ScenarioName + 1];
    std::size_t nameLength = ReduceToPlainFileName(ScenarioName, sizeof ScenarioName, name);
    std::size_t used = AppendText(CurrentParkFilePath, sizeof CurrentParkFilePath, 0, SavedGamesFolder,
                                  strnlen(SavedGamesFolder, sizeof SavedGamesFolder));
    if (nameLength == 0) return;
    used = AppendText(CurrentParkFilePath, sizeof CurrentParkFilePath, used, name, nameLength);
    AppendText(CurrentParkFilePath, sizeof CurrentParkFilePath, used, SavedGameExtension,
               std::size(SavedGameExtension) - 1);
}

void ResetSavedGameState() {
    std::memset(FileNameBuffer, 0, sizeof FileNameBuffer);
    std::memset(CurrentParkFilePath, 0, sizeof CurrentParkFilePath);
    LoadingScenario = 0;
    std::memset(&LoadScratch, 0, sizeof LoadScratch);
}
