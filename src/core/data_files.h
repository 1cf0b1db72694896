// The game's folders and its data files: where each is read from, found once at start-up.
#pragma once

#include <cstdint>

#include "draw/text_format.h"
#include "platform/setup_record.h"

// Data file numbers the game names; the others are the streamed music files.
enum DataFile : std::uint8_t {
    DataFileImages = 0,
    DataFileImageIndex = 1,
    DataFileSampleBank = 2,
    DataFileCrowdNoise = 3,
    DataFileSettings = 18,
    DataFileTutorial = 19,
    DataFileKanji = 20,
    DataFileTitleMusic = 21,
    DataFileBonusScenario = 22,
    DataFileOldScenarioList = 28,
    DataFileScenarioList = 29,
    DataFileCount = 50,
};

// Each data file's path below its root; null for the numbers that have no file.
extern const char* const DataFilePathTable[DataFileCount];

enum DataFileRoot : std::uint8_t {
    DataFileRootInstall = 0,
    DataFileRootSource = 1,
};
// Per data file, which root it is read from; set by the locator.
extern std::uint8_t DataFileRootFlags[DataFileCount];

// Any root fits with the longest suffix built onto it, so no folder text can overflow.
inline constexpr int GamePathCapacity = SetupTextCapacity + 32;

extern SetupRegistryRecord SetupRecord;
extern char InstallRoot[GamePathCapacity];
extern char SourceRoot[GamePathCapacity];
extern char InstallRootSlash[GamePathCapacity];     // InstallRoot + "\"
extern char SavedGamesFolder[GamePathCapacity];     // InstallRoot + "\Saved Games\"
extern char ScenarioPattern[GamePathCapacity];      // InstallRoot + "\Scenarios\*.SC4"
extern char TrackDesignPattern[GamePathCapacity];   // InstallRoot + "\Tracks\*.TD4"

inline constexpr TextId TextAnotherInstanceRunning = 77;   // "Another instance of Vellorama is already running"
inline constexpr TextId TextMissingDataFile = 78;    // "Missing or inaccessible data file"

// First frame, before anything reads a file: the roots from the setup record (the executable's
// folder for a missing record or root), the folders, the data files located and size-checked,
// and the memory class applied to GameConfig. Fatal when a data file is missing or of a wrong size.
void InitGamePaths();

// Sets both roots (each cut to fit) and builds the folders from the install root; an empty install
// root leaves the folders empty. Points the image store at GetDataFilePath.
void SetGameRoots(const char* installRoot, const char* sourceRoot);

// The data file's full path: its root, a "\" unless the root already ends in one, then its table
// path. The result lies in one shared buffer, valid until the next call; "" for a bad number.
const char* GetDataFilePath(int fileNumber);

// Finds where each data file is: under the install root, else under the source root. The
// settings file and the two scenario lists are left under the install root quietly when
// missing; any other file missing in both is fatal.
void LocateAllDataFiles();
void LocateDataFile(int fileNumber);

// Fatal unless every file of the sizes manifest has exactly its listed size.
void CheckDataFileSizes();

// 0 for 16 MB of physical memory or less, 1 for 32 MB or less, else 2.
int GetMemoryClass(std::uint64_t physicalBytes);
// Sets the sound quality and the two sound channel limits for the memory class.
void ApplyMemoryClass(int memoryClass);

// Clears the roots, folders, flags and setup record (start-up and tests).
void ResetDataFileState();
