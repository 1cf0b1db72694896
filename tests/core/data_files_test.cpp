/*
 * Checks how a data file number becomes a path under one of two roots, how start-up finds those
 * roots and each file's place, and how file sizes and machine memory are judged. The roots, the
 * per-file root flags, the error state and GameConfig are globals, so the fixture resets them
 * around each test. A path can only be asked for after SetGameRoots or InitGamePaths has set the
 * roots, and the locator then chooses the root through DataFileRootFlags. Fatal outcomes arrive as
 * a thrown FrameAbandon, which IsFatal turns into a plain answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "draw/config_block.h"
#include "core/data_file_sizes.h"
#include "core/data_files.h"
#include "draw/frame_abandon.h"
#include "core/settings_file.h"
#include "platform/shell.h"
#include "support/data_set.h"
#include "support/temp_folder.h"

namespace {

// True only when the step throws FrameAbandon with the fatal reason and has also set ErrorPending.
// A normal return gives false, and an exception of another type passes through and fails the test.
template <typename Step>
bool IsFatal(Step step) {
    try {
        step();
    } catch (const FrameAbandon& abandon) {
        return abandon.reason == FrameAbandonReasonFatalError && ErrorPending == 1;
    }
    return false;
}

class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        UsePrivateInstanceLockFolder();
        ResetShellState();
        ResetDataFileState();
        ResetGameConfig();
    }
    void TearDown() override {
        // The environment belongs to the whole process, so a setup path left here would steer the
        // next test that calls InitGamePaths.
        unsetenv("VELLORAMA_SETUP");
        ResetDataFileState();
        ResetGameConfig();
    }
};

}  // namespace

TEST_F(DataFilesTest, TableNamesEveryFileInItsPlace) {
    EXPECT_STREQ(DataFilePathTable[0], "Data\\ZPG1.DAT");
    EXPECT_STREQ(DataFilePathTable[16], "Data\\ZPS16.DAT");
    EXPECT_STREQ(DataFilePathTable[17], "Data\\ZPS3.DAT");
    EXPECT_STREQ(DataFilePathTable[18], "Data\\GAME.CFG");
    EXPECT_STREQ(DataFilePathTable[23], "Data\\ZPS18.DAT");
    EXPECT_STREQ(DataFilePathTable[27], "Data\\ZPS22.DAT");
    EXPECT_STREQ(DataFilePathTable[28], "Scenarios\\SC.IDX");
    EXPECT_STREQ(DataFilePathTable[30], "Data\\ZPS23.DAT");
    EXPECT_STREQ(DataFilePathTable[40], "Data\\ZPS33.DAT");
    // The table has a gap from 41 to 47 with null entries, yet 49 is in use again, so code that
    // walks it must check each entry for null.
    for (int number = 41; number <= 47; ++number) EXPECT_EQ(DataFilePathTable[number], nullptr);
    EXPECT_STREQ(DataFilePathTable[49], "Data\\ZPS35.DAT");
    for (const DataFileSizeRow& row : DataFileSizeManifest) {
        EXPECT_NE(DataFilePathTable[row.fileNumber], nullptr) << "every checked file exists in the table";
    }
}

TEST_F(DataFilesTest, PathsJoinRootAndTablePath) {
    struct Case {
        const char* what;
        const char* root;
        int number;
        const char* expected;
    };
    // A backslash is put between root and table path unless the root already ends in a slash of
    // either kind. The table's own backslashes are kept, even behind a host root. Numbers in the
    // gap or outside the table give an empty string, not null.
    constexpr Case cases[] = {
        {"empty root", "", 1, "\\Data\\ZPG1I.DAT"},
        {"root without separator", "C:\\Games\\Vellorama", 18, "C:\\Games\\Vellorama\\Data\\GAME.CFG"},
        {"root ending in a backslash", "C:\\Games\\", 28, "C:\\Games\\Scenarios\\SC.IDX"},
        {"host root ending in a slash", "/opt/vl/", 0, "/opt/vl/Data\\ZPG1.DAT"},
        {"number without a file", "/x", 44, ""},
        {"number past the table", "/x", 50, ""},
        {"negative number", "/x", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetGameRoots(c.root, "");
        EXPECT_STREQ(GetDataFilePath(c.number), c.expected);
    }
    SetGameRoots("/install", "/source");
    // The flag is held for each file, so file 2 can move to the source root while the cases above
    // resolved to the install root by default.
    DataFileRootFlags[2] = DataFileRootSource;
    EXPECT_STREQ(GetDataFilePath(2), "/source\\Data\\ZPS1.DAT");
}

TEST_F(DataFilesTest, FoldersAreBuiltFromTheInstallRootWithoutOverflow) {
    SetGameRoots("/games/vl", "/cd");
    EXPECT_STREQ(InstallRootSlash, "/games/vl\\");
    EXPECT_STREQ(SavedGamesFolder, "/games/vl\\Saved Games\\");
    EXPECT_STREQ(ScenarioPattern, "/games/vl\\Scenarios\\*.SC4");
    EXPECT_STREQ(TrackDesignPattern, "/games/vl\\Tracks\\*.TD4");
    // A root of 400 characters is cut to SetupTextCapacity - 1, leaving room for the terminator.
    // The pattern must still carry its whole suffix behind the cut root, so its buffer has to be
    // larger than the root's.
    std::string longRoot(400, 'a');
    SetGameRoots(longRoot.c_str(), longRoot.c_str());
    EXPECT_EQ(std::strlen(InstallRoot), static_cast<std::size_t>(SetupTextCapacity - 1));
    EXPECT_EQ(std::string(ScenarioPattern), std::string(SetupTextCapacity - 1, 'a') + "\\Scenarios\\*.SC4");
    SetGameRoots("", "");
    // An empty root leaves the folder empty too, unlike GetDataFilePath, which still joins a
    // backslash and the table path.
    EXPECT_STREQ(SavedGamesFolder, "");
}

TEST_F(DataFilesTest, LocatorPrefersInstallThenSourceThenFails) {
    TempFolder install;
    TempFolder source;
    std::filesystem::create_directories(install.path() + "/Data");
    std::filesystem::create_directories(source.path() + "/Data");
    SetGameRoots(install.path().c_str(), source.path().c_str());

    // One byte is enough here because the locator looks only for presence; sizes are the business
    // of CheckDataFileSizes.
    WriteWholeFile(install.File("Data/ZPS2.DAT"), {1});
    WriteWholeFile(source.File("Data/ZPS2.DAT"), {1});
    LocateDataFile(DataFileCrowdNoise);
    EXPECT_EQ(DataFileRootFlags[DataFileCrowdNoise], DataFileRootInstall) << "in both: the install root";

    // The file on disk is in lower case while the table says QB.DAT, so the search has to ignore
    // case. The path handed back keeps the table's spelling.
    WriteWholeFile(source.File("Data/qb.dat"), {1});
    LocateDataFile(DataFileBonusScenario);
    EXPECT_EQ(DataFileRootFlags[DataFileBonusScenario], DataFileRootSource) << "source only";
    EXPECT_EQ(std::string(GetDataFilePath(DataFileBonusScenario)), source.path() + "\\Data\\QB.DAT");

    for (int quiet : {DataFileSettings, DataFileOldScenarioList, DataFileScenarioList}) {
        // Starting from the source root proves that the locator itself puts the flag back to
        // install when such a file is missing.
        DataFileRootFlags[quiet] = DataFileRootSource;
        LocateDataFile(quiet);
        EXPECT_EQ(DataFileRootFlags[quiet], DataFileRootInstall) << "missing but quiet: " << quiet;
    }
    EXPECT_EQ(ErrorPending, 0u);

    // This comes last because a fatal error sets ErrorPending, which the check above needs to be
    // zero.
    EXPECT_TRUE(IsFatal([] { LocateDataFile(DataFileTutorial); })) << "in neither";
    EXPECT_STREQ(ErrorCaption, "Game Initialization Failed");
}

TEST_F(DataFilesTest, SizeCheckWantsTheManifestSizes) {
    TempFolder install;
    WriteDataFiles(install.path());
    SetGameRoots(install.path().c_str(), install.path().c_str());
    LocateAllDataFiles();
    CheckDataFileSizes();
    EXPECT_EQ(ErrorPending, 0u);

    // The check reads the sizes from disk on each call, so a resize shows up without locating the
    // files again.
    std::filesystem::resize_file(install.File("Data/ZPS22.DAT"), ManifestSize(27) + 1);
    CheckDataFileSizes();
    EXPECT_EQ(ErrorPending, 0u) << "a file that is not in the manifest may have any size";

    std::filesystem::resize_file(install.File("Data/ZPS18.DAT"), ManifestSize(23) - 1);
    EXPECT_TRUE(IsFatal([] { CheckDataFileSizes(); }));
}

TEST_F(DataFilesTest, MemoryClassSetsTheSoundLimits) {
    constexpr std::uint64_t Megabyte = 1024 * 1024;
    struct Case {
        std::uint64_t bytes;
        int memoryClass;
        std::uint8_t vehicles;
        std::uint8_t effects;
    };
    // The upper bound of a class is inclusive: exactly 16 MB is still class 0 and one byte more is
    // class 1, and the same holds at 32 MB. The last row is 2^33 bytes, which would become 0 in 32
    // bits and fall into the lowest class, so the size must stay 64 bits wide.
    constexpr Case cases[] = {
        {8 * Megabyte, 0, 2, 3},
        {16 * Megabyte, 0, 2, 3},
        {16 * Megabyte + 1, 1, 4, 5},
        {32 * Megabyte, 1, 4, 5},
        {32 * Megabyte + 1, 2, 6, 6},
        {8192 * Megabyte, 2, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(GetMemoryClass(c.bytes), c.memoryClass);
        ApplyMemoryClass(GetMemoryClass(c.bytes));
        EXPECT_EQ(GameConfig.soundQuality, c.memoryClass);
        EXPECT_EQ(GameConfig.vehicleSoundLimit, c.vehicles);
        EXPECT_EQ(GameConfig.effectSoundLimit, c.effects);
    }
}

TEST_F(DataFilesTest, StartUpTakesTheRootsFromTheSetupFile) {
    TempFolder install;
    TempFolder source;
    // The two listed files are left out of the install folder, so the tutorial has to be found in
    // the source folder while the settings file keeps the install root.
    WriteDataFiles(install.path(), {DataFileTutorial, DataFileSettings});
    WriteDataFiles(source.path());
    WriteWholeFile(install.File("vellorama-setup.ini"),
                   [&] {
                       std::string text = "Title=Vellorama\nPath=" + install.path() + "\nSetupPath=" + source.path() +
                                          "\nInstallLevel=2\n";
                       return std::vector<std::uint8_t>(text.begin(), text.end());
                   }());
    // InitGamePaths looks the variable up when it runs, so it has to be set first.
    setenv("VELLORAMA_SETUP", install.File("vellorama-setup.ini").c_str(), 1);
    InitGamePaths();
    EXPECT_EQ(ErrorPending, 0u);
    EXPECT_EQ(std::string(InstallRoot), install.path());
    EXPECT_EQ(std::string(SourceRoot), source.path());
    EXPECT_EQ(SetupRecord.installLevel, 2u);
    EXPECT_EQ(std::string(SavedGamesFolder), install.path() + "\\Saved Games\\");
    EXPECT_EQ(DataFileRootFlags[DataFileTutorial], DataFileRootSource);
    EXPECT_EQ(DataFileRootFlags[DataFileSettings], DataFileRootInstall);
    EXPECT_EQ(DataFileRootFlags[DataFileImages], DataFileRootInstall);
    // The memory class depends on the machine running the test, so only the highest limit, 6, can
    // be asserted.
    EXPECT_LE(GameConfig.vehicleSoundLimit, 6);
}

TEST_F(DataFilesTest, WithoutASetupFileTheRootsAreTheExecutablesFolder) {
    TempFolder empty;
    setenv("VELLORAMA_SETUP", empty.File("none.ini").c_str(), 1);
    // The roots are set before the files are searched for, so they can still be checked after the
    // fatal error has cut InitGamePaths short.
    EXPECT_TRUE(IsFatal([] { InitGamePaths(); })) << "no data files beside the test program";
    char folder[GamePathCapacity];
    ASSERT_TRUE(GetExecutableFolder(folder, sizeof folder));
    EXPECT_STREQ(InstallRoot, folder);
    EXPECT_STREQ(SourceRoot, folder);
    EXPECT_EQ(SetupRecord.installLevel, 0u);
}
