/*
 * Tests saving and loading of parks: the round trip, upgrades of older saves, refusal of damaged
 * files, failed writes, scenario files, path building and the file dialogs. Both SaveGameFile and
 * LoadGameFile take their path from FileNameBuffer and work on the global ParkState, so a typical
 * test builds a park, sets the path, acts and compares whole blocks. LoadSavedGame turns the three
 * ways out of a load into one result. Files that the normal save would never produce are written
 * straight through the chunk coder and then altered.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/chunk_coder.h"
#include "core/chunk_constants.h"
#include "core/data_files.h"
#include "draw/frame_abandon.h"
#include "core/game_command.h"
#include "core/game_start.h"
#include "core/game_steps.h"
#include "core/game_tick.h"
#include "core/pending_steps.h"
#include "core/saved_game.h"
#include "core/saved_game_checks.h"
#include "core/saved_game_dialogs.h"
#include "frame_test_support.h"
#include "support/named_texts.h"
#include "support/playable_park.h"
#include "support/temp_folder.h"
#include "world/map_store.h"
#include "world/sprite_table.h"
#include "park/park_install.h"
#include "world/world_install.h"

// POSIX leaves this declaration to the program. The child process test copies the list to add its
// own variables.
extern char** environ;

namespace {

// The rows SetUpLoadedGame may run, recorded by name as they run.
std::vector<std::string> LoadLog;

// A step is a plain function without arguments and cannot be told its own name. Making the step a
// template argument gives each one a separate function that knows its row.
template <GameStep Step>
void RecordLoadStep() {
    LoadLog.emplace_back(GameStepRows[Step].name);
}

template <GameStep... Steps>
void InstallLoadRecorders() {
    (InstallGameStep(Steps, RecordLoadStep<Steps>), ...);
}

// Installs recorders in place of the real steps, so a load with them shows which steps were chosen
// and in what order, but does none of their work. The explicit template arguments select the
// overload above, so this does not call itself.
void InstallLoadRecorders() {
    InstallLoadRecorders<GameStepFixupRidesOnLoad, GameStepFixupRiverRapidsColours, GameStepUpgradeOldSaveDefaults,
                         GameStepUpgradeOldSavePersons, GameStepResetBanners, GameStepFixupRideOnLoad,
                         GameStepFixParkEntrancePath, GameStepMergeScenarioResearchOnLoad,
                         GameStepClearBumperCarFlags, GameStepFixupGhostTrainCounts, GameStepPauseSounds,
                         GameStepResumeSounds>();
}

enum LoadResult { LoadRefused, LoadFinished, LoadToTitle };

// A load that takes over the game does not return: it leaves by throwing FrameAbandon, and the
// reason tells a finished load from a fall back to the title. A plain false means that the file
// was refused and the running game goes on.
LoadResult LoadSavedGame() {
    try {
        return LoadGameFile() ? LoadFinished : LoadRefused;   // a true return would be a fault
    } catch (const FrameAbandon& abandon) {
        return abandon.reason == FrameAbandonReasonLoadFinished ? LoadFinished : LoadToTitle;
    }
}

// Copies raw bytes instead of assigning members, so padding is copied too and the comparison in
// ParkEquals cannot fail on it.
std::unique_ptr<ParkStateBlock> CopyOfPark() {
    auto copy = std::make_unique<ParkStateBlock>();
    std::memcpy(copy.get(), &ParkState, sizeof ParkState);
    return copy;
}

bool ParkEquals(const ParkStateBlock& block) { return std::memcmp(&ParkState, &block, sizeof block) == 0; }

// A block as a chunk stream of `kind`, written by the coder itself (not through SaveGameFile,
// which would tidy the block first).
void WriteBlockFile(const std::string& path, const ParkStateBlock& block, ChunkKind kind) {
    ChunkFileHandle = CreateFileForWrite(path.c_str());
    ASSERT_NE(ChunkFileHandle, NoFileHandle);
    ChunkFileKind = kind;
    BeginChunkWrite();
    WriteChunkBytes(&block, sizeof block);
    EndChunkWrite();
    WriteChecksumGame();
    ASSERT_NE(CloseFileHandle(ChunkFileHandle), 0);
    // Keeps the closed handle from being taken for an open one later.
    ChunkFileHandle = NoFileHandle;
}

// Replaces the last four bytes by the trailer that the coded bytes before them need.
void RewriteTrailer(std::vector<std::uint8_t>& file, std::uint32_t constant) {
    // A file shorter than four bytes loses what it has, since stepping back further than the start
    // would be invalid.
    file.erase(file.end() - std::min<std::ptrdiff_t>(4, std::ssize(file)), file.end());
    std::uint32_t checksum = 0;
    for (std::uint8_t byte : file) checksum = AddChunkChecksumByte(checksum, byte);
    // The constant added to the checksum is what marks the kind of file. The same coded bytes with
    // another constant thus read as another kind, which lets a test change the kind alone.
    const std::uint32_t trailer = checksum + constant;
    // Lowest byte first: a trailer of 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(trailer >> (8 * i)));
}

// A map of flat surfaces at height `height`, `builtTiles` of them with a tree, written into the
// block's store in tile order.
void FillMap(ParkStateBlock& block, int height, int raisedTiles, int builtTiles) {
    std::memset(block.mapElements, 0, sizeof block.mapElements);
    int slot = 0;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        const int x = tile % MapSizeTiles;
        const int y = tile / MapSizeTiles;
        // Tile (4, 4) is 0, (5, 4) is 1 and (4, 5) is 120. Outside the square the number can
        // repeat, as (124, 4) also gives 120, which is why both conditions below ask for `tested`
        // first.
        const int inner = (y - 4) * 120 + (x - 4);   // order within the tested square
        const bool tested = x >= 4 && x <= 123 && y >= 4 && y <= 123;
        // Number 0 stays at the base height, so with 99 the tiles 1 to 99 are raised and the first
        // tile remains at the level they differ from.
        const bool raised = tested && inner > 0 && inner <= raisedTiles;
        const bool built = tested && inner < builtTiles;
        const auto base = static_cast<std::uint8_t>(raised ? height + 2 : height);
        // The elements of a tile lie one after another and the flag marks the last. A built tile's
        // surface must go without it, or the tree after it would be read as the next tile.
        block.mapElements[slot++] = MapElement{.typeAndDirection = MapElementTypeSurface << 2,
                                               .flags = static_cast<std::uint8_t>(built ? 0 : MapElementFlagLast),
                                               .baseHeight = base, .clearanceHeight = base, .data = {}};
        if (built) {
            block.mapElements[slot++] = MapElement{.typeAndDirection = MapElementTypeSmallScenery << 2,
                                                   .flags = MapElementFlagLast, .baseHeight = base,
                                                   .clearanceHeight = static_cast<std::uint8_t>(base + 8),
                                                   .data = {}};
        }
    }
}

class SavedGameTest : public ::testing::Test {
protected:
    // The checks are emptied before InstallWorld fills them, and the park is built last, on top of
    // the installed world and the reset state. The folder for saved games has to exist, because a
    // save into a missing folder fails.
    void SetUp() override {
        ResetGameForFrameTest();
        ResetParkChecks();
        InstallWorld();
        ResetSavedGameState();
        ResetSavedGameDialogs();
        ResetGameTickState();
        ResetGameStartState();
        std::memset(ScenarioLockBits, 0, sizeof ScenarioLockBits);
        SetGameRoots(root.path().c_str(), "");
        std::filesystem::create_directory(root.File("Saved Games"));
        LoadLog.clear();
        BuildPlayablePark();
    }
    void TearDown() override {
        // Files come first, so that a test that stopped halfway does not leave one open for the
        // next.
        CloseAllFiles();
        ResetParkChecks();
        ResetDataFileState();
        ResetGameForFrameTest();
    }

    std::string SavePath(const char* name) const { return root.File("Saved Games/") + name; }
    // Sets the argument of the next save or load. The path and its closing zero must fit the
    // buffer.
    static void UseFile(const std::string& path) { std::strcpy(FileNameBuffer, path.c_str()); }

    // Saves the park in memory to `name` and leaves that path in FileNameBuffer.
    void SaveAs(const char* name) {
        UseFile(SavePath(name));
        // Stops only this helper on failure. The calling test carries on and fails at its next
        // check.
        ASSERT_TRUE(SaveGameFile());
    }

    TempFolder root;
};

}  // namespace

TEST(NamedTexts, SavedGameIdsHoldTheirTexts) {
    const NamedText texts[] = {
        {"TextUnableToLoadSavedGame", TextUnableToLoadSavedGame, "Unable to load saved game..."},
        {"TextFileContainsInvalidData", TextFileContainsInvalidData, "File contains invalid data"},
        {"TextNoAccessToScenario", TextNoAccessToScenario, "You do not yet have access to this scenario"},
        {"TextSaveGameTitle", TextSaveGameTitle, "Save Game"},
        {"TextLoadGameTitle", TextLoadGameTitle, "Load Game"},
        {"TextSavedGameFilterName", TextSavedGameFilterName, "Vellorama Saved Game"},
        {"TextGameSaveFailed", TextGameSaveFailed, "Game Save Failed!"},
    };
    ExpectNamedTexts(texts);
}

TEST_F(SavedGameTest, SaveLoadSaveGivesTheSameFileAndTheSamePark) {
    // Copies the two elements of tile (54, 11) by value, since the save compacts the store and may
    // move what the pointer leads to. The index is 11 * 128 + 54, row first.
    const std::vector<MapElement> hillTileBefore(MapTilePointers[11 * 128 + 54], MapTilePointers[11 * 128 + 54] + 2);
    SaveAs("first.SV4");
    EXPECT_EQ(SavedByVersion, 110'021u);
    EXPECT_FALSE(std::filesystem::exists(SavePath("first.SV4.tmp")));
    // Taken after the save, not before, because the save tidies the block in memory and the file
    // holds the tidied form.
    auto saved = CopyOfPark();
    ParkState.parkCash = -1;   // the load must bring back the saved park, not keep this one

    ASSERT_EQ(LoadSavedGame(), LoadFinished);
    EXPECT_TRUE(ParkEquals(*saved)) << "the loaded block is the saved one, byte for byte";
    EXPECT_EQ(ParkState.parkCash, 123'456);
    EXPECT_EQ(ScreenModeFlags & ScreenModeFlagTitle, 0) << "the loaded game takes over from the title";
    EXPECT_EQ(LoadErrorPending, 0);
    // The rebuilt index finds the same tile contents as before the save compacted the store.
    const MapElement* hill = MapTilePointers[11 * 128 + 54];
    EXPECT_EQ(hill[0].baseHeight, hillTileBefore[0].baseHeight);
    EXPECT_EQ(hill[1].typeAndDirection, hillTileBefore[1].typeAndDirection);
    EXPECT_TRUE(IsLastElement(hill[1]));
    EXPECT_TRUE(CheckSpriteLists(ParkState));

    UseFile(SavePath("second.SV4"));
    ASSERT_TRUE(SaveGameFile());
    // Equal files show that saving a loaded park adds no further change, so repeated saves do not
    // drift.
    EXPECT_EQ(ReadWholeFile(SavePath("first.SV4")), ReadWholeFile(SavePath("second.SV4")));
}

TEST_F(SavedGameTest, UpgradeStepsRunOnceEachAndASecondLoadRunsNone) {
    InstallLoadRecorders();
    const std::vector<std::string> fixups = {"ClearBumperCarFlags", "FixupGhostTrainCounts"};
    struct Case {
        const char* what;
        // A set bit means that the upgrade has been applied and its step must not run. 0x1F has
        // bits 0 to 4 set and so skips the first five of the eight steps, and 0x7FF differs from
        // the current 0x27FF in bit 13 alone.
        std::uint32_t flagsInFile;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"a park from before any upgrade", 0,
         {"FixupRidesOnLoad", "FixupRiverRapidsColours", "UpgradeOldSaveDefaults", "UpgradeOldSavePersons",
          "ResetBanners", "FixupRideOnLoad", "FixParkEntrancePath", "MergeScenarioResearchOnLoad"}},
        {"bits 0 to 4 applied already", 0x1F, {"FixupRideOnLoad", "FixParkEntrancePath", "MergeScenarioResearchOnLoad"}},
        {"only the research merge missing", 0x27FF & ~(1u << 10), {"MergeScenarioResearchOnLoad"}},
        {"only the map limits missing", 0x7FF, {}},
        {"a current park", 0x27FF, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildPlayablePark({.upgradeFlags = c.flagsInFile});
        // An impossible size shows whether the load wrote the limits: it becomes 128 if the
        // upgrade ran and stays 0 if it did not.
        ParkState.mapSizeTiles = 0;
        SaveAs("old.SV4");
        LoadLog.clear();
        ASSERT_EQ(LoadSavedGame(), LoadFinished);
        std::vector<std::string> expected = c.steps;
        expected.insert(expected.end(), fixups.begin(), fixups.end());
        EXPECT_EQ(LoadLog, expected);
        // The recorders did nothing, yet the bits are set: the flags follow from the steps having
        // been called, not from their effect.
        EXPECT_EQ(UpgradeFlags, UpgradeFlagsAll);
        // True for the rows with 0, 0x1F and 0x7FF, which lack the bit, and false for the two
        // built from 0x27FF.
        const bool limitsSet = (c.flagsInFile & (1u << UpgradeBitMapLimits)) == 0;
        EXPECT_EQ(ParkState.mapSizeTiles, limitsSet ? 128 : 0);
        if (limitsSet) {
            EXPECT_EQ(ParkState.mapBorderLimit, 4'064);
            EXPECT_EQ(ParkState.mapViewScrollLimit, 4'350);
            EXPECT_EQ(ParkState.mapEdgeLimit, 4'095);
        }

        // This file carries the complete flags, so it shows that they were saved with the park.
        SaveAs("again.SV4");
        LoadLog.clear();
        ASSERT_EQ(LoadSavedGame(), LoadFinished);
        EXPECT_EQ(LoadLog, fixups) << "the second load runs only the fix-ups of every load";
    }
}

TEST_F(SavedGameTest, RefusedFilesLeaveTheParkOrGoToTheTitle) {
    // The results differ in when the load gives up. Untouched is a refusal before the park in
    // memory is replaced, Title is one after which the old game cannot go on, and Loads is
    // success.
    enum Expect { Untouched, Title, Loads };
    // The defaults describe the commonest row, a damaged file refused for invalid data, so a row
    // names only what differs. A null function leaves that stage unchanged. The named initialisers
    // must keep the order of the members.
    struct Case {
        const char* what;
        void (*breakBlock)(ParkStateBlock& block) = nullptr;
        void (*breakFile)(std::vector<std::uint8_t>& file) = nullptr;
        std::uint32_t lockBits = 0;
        Expect expect = Untouched;
        TextId reason = TextFileContainsInvalidData;
    };
    // Where a limit is tested, rows stand on both sides of it, such as 1,000 and 1,001 animations,
    // cursors 16,383 and 16,384, or 199 and 200 built tiles. A change to a limit in the loader
    // must move both rows.
    const Case cases[] = {
        {.what = "a good file", .expect = Loads, .reason = 0},
        {.what = "a bad trailer", .breakFile = [](auto& file) { file.back() ^= 1; }},
        {.what = "an empty file", .breakFile = [](auto& file) { file.clear(); }},
        {.what = "a scenario's trailer",
         .breakFile = [](auto& file) { RewriteTrailer(file, ChunkTrailerScenario.current); }},
        {.what = "the earlier game trailer", .breakFile = [](auto& file) { RewriteTrailer(file, ChunkTrailerGame.earlier); },
         .expect = Loads, .reason = 0},
        {.what = "coded data cut short",
         .breakFile = [](auto& file) {
             // Cuts the 300 coded bytes just ahead of the trailer. The new trailer then matches
             // what is left, so the refusal comes from the missing data and not from the checksum.
             file.erase(file.end() - 304, file.end() - 4);
             RewriteTrailer(file, ChunkTrailerGame.current);
         }},
        {.what = "coded data beyond the block",
         .breakFile = [](auto& file) {
             // The extra bytes go ahead of the trailer, which is then worked out afresh, so the
             // checksum agrees and only the length is wrong.
             file.insert(file.end() - 4, {0x00, 0x55});
             RewriteTrailer(file, ChunkTrailerGame.current);
         }},
        {.what = "a tile run that never ends",
         .breakBlock = [](auto& block) { for (MapElement& element : block.mapElements) element.flags &= 0x7F; }},
        {.what = "an element of an unknown type",
         .breakBlock = [](auto& block) {
             // The type sits above the two direction bits, hence the shift. Returning after the
             // first match leaves a single bad element in an otherwise good map, which shows that
             // the check looks at every element.
             for (MapElement& element : block.mapElements) {
                 if ((element.typeAndDirection >> 2) == MapElementTypeSmallScenery) {
                     element.typeAndDirection = 12 << 2;
                     return;
                 }
             }
         }},
        {.what = "a tile with two surfaces",
         .breakBlock = [](auto& block) {
             for (MapElement& element : block.mapElements) {
                 if ((element.typeAndDirection >> 2) == MapElementTypeSmallScenery) {
                     // The tree follows the surface of its tile, so turning it into a surface
                     // gives that tile two.
                     element.typeAndDirection = MapElementTypeSurface << 2;
                     return;
                 }
             }
         }},
        {.what = "a sprite list that loops",
         .breakBlock = [](auto& block) {
             const std::uint16_t head = block.spriteListHeads[SpriteListSlot(SpriteListGeneral)];
             // The first sprite names itself as the next one, so a walk along the list without a
             // bound would never end.
             block.spriteTable[head].nextInList = head;
         }},
        {.what = "a sprite count one too many", .breakBlock = [](auto& block) { ++block.spriteListCounts[0]; }},
        {.what = "a sprite head outside the table", .breakBlock = [](auto& block) { block.spriteListHeads[1] = 5000; }},
        {.what = "1,001 map animations", .breakBlock = [](auto& block) { block.mapAnimationCount = 1'001; }},
        {.what = "1,000 map animations", .breakBlock = [](auto& block) { block.mapAnimationCount = 1'000; },
         .expect = Loads, .reason = 0},
        {.what = "a user string without its zero",
         .breakBlock = [](auto& block) { std::memset(block.userStrings[1023], 'A', 32); }},
        {.what = "a scenario name without its zero",
         .breakBlock = [](auto& block) { std::memset(block.scenarioName, 'A', sizeof block.scenarioName); }},
        {.what = "a winner's name without its zero",
         .breakBlock = [](auto& block) { std::memset(block.completedByName, 'A', sizeof block.completedByName); }},
        {.what = "a climate outside the table", .breakBlock = [](auto& block) { block.weatherState.climate = 3; }},
        {.what = "a negative loan", .breakBlock = [](auto& block) { block.parkLoan = -1; }},
        {.what = "a saved view zoomed past the furthest zoom", .breakBlock = [](auto& block) { block.savedView.zoom = 3; }},
        {.what = "a saved view in a fifth rotation", .breakBlock = [](auto& block) { block.savedView.rotation = 4; }},
        {.what = "the furthest zoom in the last rotation",
         .breakBlock = [](auto& block) { block.savedView = {.x = 100, .y = 100, .zoom = 2, .rotation = 3}; },
         .expect = Loads, .reason = 0},
        {.what = "an animation of an unknown kind",
         .breakBlock = [](auto& block) {
             block.mapAnimationCount = 1;
             // MapAnimationKindCount is one past the last valid kind, the smallest value that must
             // be refused. The count of 1 makes the loader look at this entry.
             block.mapAnimations[0] = {.baseHeight = 2, .kind = MapAnimationKindCount, .x = 64, .y = 64};
         }},
        {.what = "an unknown kind past the count, never read",
         .breakBlock = [](auto& block) {
             // The same bad entry as in the row above, but with a count of 0. Stale entries past
             // the count must not make a good save unreadable.
             block.mapAnimationCount = 0;
             block.mapAnimations[0] = {.baseHeight = 2, .kind = MapAnimationKindCount, .x = 64, .y = 64};
         },
         .expect = Loads, .reason = 0},
        {.what = "a tile-upkeep cursor off the map", .breakBlock = [](auto& block) { block.tileUpkeepCursor = 16'384; }},
        {.what = "the last tile-upkeep cursor", .breakBlock = [](auto& block) { block.tileUpkeepCursor = 16'383; },
         .expect = Loads, .reason = 0},
        {.what = "a locked scenario slot", .lockBits = 1u << 3, .expect = Title, .reason = TextNoAccessToScenario},
        {.what = "slot 35, whose lock is never tested",
         .breakBlock = [](auto& block) { block.scenarioNumber = 35; }, .lockBits = 0xFFFF'FFFF, .expect = Loads,
         .reason = 0},
        {.what = "a flat, empty map", .breakBlock = [](auto& block) { FillMap(block, 4, 0, 0); }, .expect = Title},
        {.what = "hills with nothing on them", .breakBlock = [](auto& block) { FillMap(block, 4, 500, 0); },
         .expect = Title},
        {.what = "things on a flat map", .breakBlock = [](auto& block) { FillMap(block, 4, 0, 500); }, .expect = Title},
        {.what = "99 raised tiles", .breakBlock = [](auto& block) { FillMap(block, 4, 99, 500); }, .expect = Title},
        {.what = "100 raised and 199 built", .breakBlock = [](auto& block) { FillMap(block, 4, 100, 199); },
         .expect = Title},
        {.what = "100 raised and 200 built", .breakBlock = [](auto& block) { FillMap(block, 4, 100, 200); },
         .expect = Loads, .reason = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildPlayablePark();
        // The block bypasses SaveGameFile, so the tidying that a real save does has to be done
        // here.
        CompactMapElements();
        auto block = CopyOfPark();
        if (c.breakBlock) c.breakBlock(*block);
        WriteBlockFile(SavePath("park.SV4"), *block, ChunkFileKindGame);
        if (c.breakFile) {
            // Damage to the file comes after the coder has finished, since the coder would
            // otherwise write a fitting trailer for whatever it was given.
            std::vector<std::uint8_t> file = ReadWholeFile(SavePath("park.SV4"));
            c.breakFile(file);
            WriteWholeFile(SavePath("park.SV4"), file);
        }
        // The park in memory must differ from the one in the file. Its cash of 77 against the
        // file's 123,456 tells which of them is present after the load.
        BuildPlayablePark({.scenarioName = "The park in memory"});
        ParkState.parkCash = 77;
        auto before = CopyOfPark();
        // Fills each word with the same bits, so a row does not need to know which word holds the
        // lock of its slot.
        for (std::uint32_t& bits : ScenarioLockBits) bits = c.lockBits;
        // Starting outside the title makes the flag meaningful: finding it set afterwards means
        // that the load put it there.
        ScreenModeFlags = 0;   // a game is running
        ResetGameTickState();
        UseFile(SavePath("park.SV4"));

        const LoadResult result = LoadSavedGame();
        switch (c.expect) {
        case Untouched:
            EXPECT_EQ(result, LoadRefused);
            EXPECT_TRUE(ParkEquals(*before)) << "a refused file changes nothing";
            EXPECT_EQ(ScreenModeFlags, 0) << "the game goes on";
            break;
        case Title:
            EXPECT_EQ(result, LoadToTitle);
            EXPECT_NE(ScreenModeFlags & ScreenModeFlagTitle, 0);
            EXPECT_TRUE(IsLastElement(*MapTilePointers[11 * 128 + 54])) << "the title's new map, not the file's";
            break;
        case Loads:
            EXPECT_EQ(result, LoadFinished);
            EXPECT_EQ(ParkState.parkCash, 123'456);
            break;
        }
        EXPECT_EQ(LoadErrorPending, c.expect == Loads ? 0 : 1);
        if (c.expect != Loads) {
            EXPECT_EQ(LoadErrorReason, c.reason);
        }
    }
}

TEST_F(SavedGameTest, AMissingFileIsRefusedAndReportedAfterTheNextTick) {
    // Static, because a lambda without captures can use it only then.
    static std::vector<std::pair<TextId, TextId>> shown;
    shown.clear();
    GameCommandHooks.showErrorWindow = [](TextId title, TextId reason) { shown.emplace_back(title, reason); };
    auto before = CopyOfPark();
    UseFile(SavePath("nowhere.SV4"));

    EXPECT_EQ(LoadSavedGame(), LoadRefused);
    EXPECT_TRUE(ParkEquals(*before));
    EXPECT_TRUE(shown.empty()) << "nothing is shown before the tick";
    // The load merely notes the error. One tick's worth of time is enough for the tick to pick it
    // up and open the window.
    RunGameTicks(MillisecondsPerTick);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], std::make_pair(TextUnableToLoadSavedGame, TextFileContainsInvalidData));
}

TEST_F(SavedGameTest, GuestCountBelowZeroBecomesZero) {
    // Read as a signed 16-bit number this is -2. An unsigned reading would give a park with 65,534
    // guests.
    GuestsInPark = 0xFFFE;
    SaveAs("guests.SV4");
    ASSERT_EQ(LoadSavedGame(), LoadFinished);
    EXPECT_EQ(GuestsInPark, 0);
}

TEST_F(SavedGameTest, FailedSavesLeaveTheOldFileAndNoTemporaryFile) {
    SaveAs("keep.SV4");
    const std::vector<std::uint8_t> old = ReadWholeFile(SavePath("keep.SV4"));
    ParkState.parkCash = 999;   // a different park, so a written file would differ

    // Writes beyond 4 KB fail as on a full disk.
    struct sigaction ignore = {};
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error, as it would on a full disk.
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous = {};
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. Lowering the hard one could not be undone by an ordinary
    // process. The coded park has to be larger than 4,096 bytes for the save to fail.
    const rlimit small = {.rlim_cur = 4096, .rlim_max = limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = SaveGameFile();
    // Restored before any check runs, because the limit covers the whole process and would also
    // cut off test output that is sent to a file.
    setrlimit(RLIMIT_FSIZE, &limit);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_FALSE(saved);
    // The old file survives because the new one is written beside it under a .tmp name and takes
    // its place only once complete.
    EXPECT_EQ(ReadWholeFile(SavePath("keep.SV4")), old);
    EXPECT_FALSE(std::filesystem::exists(SavePath("keep.SV4.tmp")));

    // A folder where the file should be: the rename fails.
    std::filesystem::create_directory(SavePath("folder.SV4"));
    UseFile(SavePath("folder.SV4"));
    EXPECT_FALSE(SaveGameFile());
    EXPECT_FALSE(std::filesystem::exists(SavePath("folder.SV4.tmp")));

    // Here the temporary file itself cannot be created, so the save fails at its first step.
    UseFile(root.File("no such folder/park.SV4"));
    EXPECT_FALSE(SaveGameFile());
}

TEST_F(SavedGameTest, AParkOutsideTheListIsNotSaved) {
    TicksSinceSave = 500;
    for (std::uint16_t number : {128, 129, 0xFFFF}) {
        ScenarioNumber = number;
        // Taken after the number is set, since the number is part of the park and would otherwise
        // count as a difference.
        auto before = CopyOfPark();
        UseFile(SavePath("unlisted.SV4"));
        EXPECT_FALSE(SaveGameFile()) << number;
        EXPECT_TRUE(ParkEquals(*before)) << number;
        EXPECT_FALSE(std::filesystem::exists(SavePath("unlisted.SV4")));
    }
    // The counter goes back to 0 only after a save that worked, as the last line shows with 127,
    // the highest number accepted.
    EXPECT_EQ(TicksSinceSave, 500);
    ScenarioNumber = 127;
    EXPECT_TRUE(SaveGameFile());
    EXPECT_EQ(TicksSinceSave, 0);
}

TEST_F(SavedGameTest, ScenarioFilesLoadWithoutTakingOverTheGame) {
    static std::uint8_t loadingSeen;
    loadingSeen = 0;
    // Looks at the flag from inside the load, the only time it is set. Afterwards it is 0 again,
    // so a check after the call could not see it.
    InstallGameStep(GameStepMergeScenarioResearchOnLoad, [] { loadingSeen = LoadingScenario; });
    // Flags of 0 make the load run the research merge, which carries the probe above. With a
    // current park the step would be skipped and loadingSeen would stay 0.
    BuildPlayablePark({.upgradeFlags = 0});
    CompactMapElements();
    auto block = CopyOfPark();
    WriteBlockFile(SavePath("park.SC4"), *block, ChunkFileKindScenario);
    BuildPlayablePark({.scenarioName = "other"});
    ScreenModeFlags = ScreenModeFlagTitle;
    UseFile(SavePath("park.SC4"));

    // Unlike a saved game, a scenario load returns to its caller, so no FrameAbandon needs
    // catching here.
    EXPECT_TRUE(LoadScenarioFile());
    EXPECT_EQ(loadingSeen, 1) << "the set-up knows a scenario is being loaded";
    EXPECT_EQ(LoadingScenario, 0);
    EXPECT_STREQ(ScenarioName, "Crumbly Woods");
    EXPECT_EQ(UpgradeFlags, UpgradeFlagsAll);
    EXPECT_NE(ScreenModeFlags & ScreenModeFlagTitle, 0);
    EXPECT_EQ(LoadErrorPending, 0);

    // A saved game is not a scenario, and the park stays as it is.
    SaveAs("park.SV4");
    auto before = CopyOfPark();
    // The block is the one that loaded a moment ago. Only the kind in the trailer differs, so that
    // alone causes the refusal.
    WriteBlockFile(SavePath("game-as.SC4"), *block, ChunkFileKindGame);
    UseFile(SavePath("game-as.SC4"));
    EXPECT_FALSE(LoadScenarioFile());
    EXPECT_TRUE(ParkEquals(*before));
}

TEST_F(SavedGameTest, SavedGamePathIsTheFolderAndAPlainName) {
    const std::string folder = SavedGamesFolder;
    struct Case {
        const char* scenarioName;
        std::string expected;
    };
    // Separators, control characters and the characters reserved in file names are dropped, and
    // other bytes such as 0xE9 are kept. Without its separators "..\..\Data" becomes "....Data",
    // one plain name inside the folder. A name that is empty or made of dots yields the folder
    // alone, without an extension.
    const Case cases[] = {
        {"Forest Frontiers", folder + "Forest Frontiers.SV4"},
        {"", folder},
        {"..", folder},
        {"...", folder},
        {"..\\..\\Data\\GAME.CFG", folder + "....DataGAME.CFG.SV4"},
        {"/etc/passwd", folder + "etcpasswd.SV4"},
        {"C:Park*?<>|\"", folder + "CPark.SV4"},
        {"\x01Tea\tCups\x7f", folder + "TeaCups.SV4"},
        {"Caf\xe9 Land", folder + "Caf\xe9 Land.SV4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenarioName);
        std::memset(ScenarioName, 0, sizeof ScenarioName);
        std::strcpy(ScenarioName, c.scenarioName);
        BuildSavedGamePath();
        EXPECT_EQ(CurrentParkFilePath, c.expected);
    }
    // A name that fills its 62 bytes without a zero is read to its end and no further.
    std::memset(ScenarioName, 'x', sizeof ScenarioName);
    BuildSavedGamePath();
    EXPECT_EQ(CurrentParkFilePath, folder + std::string(62, 'x') + ".SV4");
}

TEST(SavedGameDialogs, ForcingTheExtension) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // Only a dot after the last separator starts an extension, and both kinds of slash count. In
    // "\My.Games\park" the dot belongs to the folder, so the extension is added instead of
    // replacing ".Games\park". A trailing dot counts as an empty extension.
    const Case cases[] = {
        {"\\Saved Games\\park", "\\Saved Games\\park.SV4"},
        {"\\Saved Games\\park.sv4", "\\Saved Games\\park.SV4"},
        {"\\Saved Games\\park.old.txt", "\\Saved Games\\park.old.SV4"},
        {"\\My.Games\\park", "\\My.Games\\park.SV4"},
        {"/home/me/my.games/park", "/home/me/my.games/park.SV4"},
        {"park.", "park.SV4"},
    };
    for (const Case& c : cases) {
        char path[64] = {};
        std::strcpy(path, c.path);
        ForceSavedGameExtension(path, sizeof path);
        EXPECT_STREQ(path, c.expected) << c.path;
    }
    // Eight letters and the zero fill the array, while the longer name would need 13 bytes.
    char full[9] = "abcdefgh";   // no room for ".SV4": left as it is
    ForceSavedGameExtension(full, sizeof full);
    EXPECT_STREQ(full, "abcdefgh");
}

TEST_F(SavedGameTest, DialogsAskThePlatformAndKeepTheChoice) {
    // Strings, not pointers, because the path buffer is overwritten with the answer right after
    // the call is recorded.
    struct Asked {
        std::int32_t mode = 0;
        std::string title, path, pattern, filter;
    };
    static std::vector<Asked> asked;
    static const char* answer;
    asked.clear();
    // Needed for the PauseSounds and ResumeSounds entries checked at the end.
    InstallLoadRecorders();
    RunParkFileDialog = [](std::int32_t mode, const char* title, char* path, std::size_t capacity, const char* pattern,
                           const char* filter) -> std::int32_t {
        asked.push_back({mode, title, path, pattern, filter});
        // A null answer plays the part of a cancelled dialog, and 0 is what the caller takes as
        // cancelled.
        if (!answer) return 0;
        std::snprintf(path, capacity, "%s", answer);
        return 1;
    };
    std::strcpy(CurrentParkFilePath, "\\Saved Games\\Crumbly Woods.SV4");
    std::strcpy(FileNameBuffer, "before");

    answer = nullptr;
    EXPECT_FALSE(ShowLoadGameDialog());
    EXPECT_STREQ(FileNameBuffer, "before") << "a cancelled dialog leaves the path";
    answer = "/saves/chosen.SV4";
    EXPECT_TRUE(ShowLoadGameDialog());
    EXPECT_STREQ(FileNameBuffer, "/saves/chosen.SV4");
    answer = "/saves/new.SV4";
    EXPECT_TRUE(ShowSaveGameDialog());
    EXPECT_STREQ(FileNameBuffer, "/saves/new.SV4");
    answer = "/saves/My Park";
    EXPECT_TRUE(ShowSaveGameDialog());
    EXPECT_STREQ(FileNameBuffer, "/saves/My Park.SV4") << "a name without an extension is a saved game's";
    // The dot in the folder name is no extension, and loading must not add one: the chosen file
    // may really be called that.
    answer = "/saves.old/My Park";
    EXPECT_TRUE(ShowLoadGameDialog());
    EXPECT_STREQ(FileNameBuffer, "/saves.old/My Park") << "a file to load is taken as chosen";

    ASSERT_EQ(asked.size(), 5u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(asked[i].mode, ParkFileDialogOpen);
        EXPECT_EQ(asked[i].title, "Load Game");
        // Loading opens in the folder, while saving, checked below, proposes the full path of the
        // current park.
        EXPECT_EQ(asked[i].path, SavedGamesFolder);
        EXPECT_EQ(asked[i].pattern, "*.SV4");
        EXPECT_EQ(asked[i].filter, "Vellorama Saved Game");
    }
    EXPECT_EQ(asked[2].mode, ParkFileDialogSave);
    EXPECT_EQ(asked[2].title, "Save Game");
    EXPECT_EQ(asked[2].path, "\\Saved Games\\Crumbly Woods.SV4");
    std::vector<std::string> paused;
    // Five pairs for five dialogs, the cancelled one included, so sound cannot stay paused after a
    // cancel.
    for (int i = 0; i < 5; ++i) paused.insert(paused.end(), {"PauseSounds", "ResumeSounds"});
    EXPECT_EQ(LoadLog, paused);
}

TEST_F(SavedGameTest, TheCheckNamesTheFirstEmptyRow) {
    // Undoes the filling done by InstallWorld in SetUp, so the search stops at the first row of
    // the table.
    ResetParkChecks();
    ASSERT_NE(FindUnfilledParkCheck(), nullptr);
    EXPECT_STREQ(FindUnfilledParkCheck()->name, "CheckStoredMapElements");
}

// The child half of the test below (disabled so that only the child runs it): loads the file it
// is given in a process of its own and writes the park it got.
TEST_F(SavedGameTest, DISABLED_ChildLoadsTheFileItIsGiven) {
    // The paths come through the environment, since the test runner owns the command line. If
    // either is missing, as when disabled tests are run by hand, there is nothing to load.
    const char* in = std::getenv("VELLORAMA_TEST_LOAD_FROM");
    const char* out = std::getenv("VELLORAMA_TEST_LOAD_INTO");
    if (!in || !out) GTEST_SKIP() << "run by SavedGameTest.AParkSavedWhileRunningLoadsBackInANewProcess";
    UseFile(in);
    ASSERT_EQ(LoadSavedGame(), LoadFinished);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&ParkState);
    // Raw bytes of the block, with no coding, so the parent can compare them directly with its own
    // copy.
    WriteWholeFile(out, std::vector<std::uint8_t>(bytes, bytes + sizeof ParkState));
}

// The new process has none of this one's pointers or tables in memory, so anything the file fails
// to carry or the load fails to rebuild shows up as a difference.
TEST_F(SavedGameTest, AParkSavedWhileRunningLoadsBackInANewProcess) {
    // A minute of game time moves the date, the weather, the random state and the store.
    StartGameForFrameTest();
    // Repeated after the start-up, so the world's functions and the test park are in place for the
    // frames that follow.
    InstallWorld();
    BuildPlayablePark();
    // 500 frames of four ticks ask for 2,000 ticks. The check below accepts anything over 1,000,
    // so it does not depend on exact pacing.
    for (int frame = 0; frame < 500; ++frame) RunFrameAfter(4 * MillisecondsPerTick);
    ASSERT_GT(ParkState.gameTickCounter, 1'000u);
    SaveAs("running.SV4");
    const auto saved = CopyOfPark();

    std::string from = "VELLORAMA_TEST_LOAD_FROM=" + SavePath("running.SV4");
    std::string into = "VELLORAMA_TEST_LOAD_INTO=" + root.File("loaded.bin");
    std::string filter = "--gtest_filter=SavedGameTest.DISABLED_ChildLoadsTheFileItIsGiven";
    std::string alsoDisabled = "--gtest_also_run_disabled_tests";
    // On Linux this link leads to the running test program, so the child is the same build
    // whatever folder the test was started from.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // posix_spawn wants writable char pointers, so the strings are named variables that live until
    // the call. The list must end with a null pointer.
    std::vector<char*> argv = {self.data(), filter.data(), alsoDisabled.data(), nullptr};
    std::vector<char*> env;
    for (char** entry = environ; *entry; ++entry) env.push_back(*entry);
    env.push_back(from.data());
    env.push_back(into.data());
    env.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), env.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that skipped its test would also exit with 0, so the comparison of the bytes below
    // is what proves the load.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const std::vector<std::uint8_t> loaded = ReadWholeFile(root.File("loaded.bin"));
    ASSERT_EQ(loaded.size(), sizeof(ParkStateBlock));
    EXPECT_EQ(std::memcmp(loaded.data(), saved.get(), loaded.size()), 0);
}

TEST_F(SavedGameTest, LoadedNewsTextsEndWithinTheirBytesAndTheQueuesLastSlotStaysEmpty) {
    ParkState.newsQueue[0].type = 5;
    // Fills the text to its last byte, leaving no room for a closing zero.
    std::memset(ParkState.newsQueue[0].text, 'a', sizeof ParkState.newsQueue[0].text);
    ParkState.newsQueue[NewsQueueSlots - 1].type = 5;
    ParkState.oldNewsItems[OldNewsItemSlots - 1].type = 1;
    std::memset(ParkState.oldNewsItems[OldNewsItemSlots - 1].text, 'b', NewsTextBytes);
    SaveAs("news.SV4");
    ASSERT_EQ(LoadSavedGame(), LoadFinished);
    // The byte before the last is still 'a', so the load shortens the text by a single character
    // and does not clear it.
    EXPECT_EQ(ParkState.newsQueue[0].text[NewsTextBytes - 2], 'a');
    EXPECT_EQ(ParkState.newsQueue[0].text[NewsTextBytes - 1], 0);
    // The slot was given type 5 above and comes back as 0, so a walk along the queue finds an
    // empty slot at its end. The last slot of the old items has only its text closed.
    EXPECT_EQ(ParkState.newsQueue[NewsQueueSlots - 1].type, 0);
    EXPECT_EQ(ParkState.oldNewsItems[OldNewsItemSlots - 1].text[NewsTextBytes - 1], 0);
}
