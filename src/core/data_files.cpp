// Start-up paths and the data-file locator.
#include "core/data_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "draw/config_block.h"
#include "core/data_file_sizes.h"
#include "core/saved_game.h"
#include "draw/fatal_error.h"
#include "draw/image_store.h"
#include "draw/screenshot.h"
#include "platform/file_problem.h"
#include "platform/files.h"
#include "platform/physical_memory.h"
#include "platform/hook_slots.h"
#include "platform/shell.h"
#include "platform/single_instance.h"

namespace {

// Turns file numbers into full paths under one of two roots and checks at start-up that the files
// are there and have the right size. InitGamePaths runs the sequence: roots first, then the
// single-instance check, then locating, which records a root per file, and then the size check,
// which relies on those records. GetDataFilePath builds each path in this one buffer, so a
// returned path lasts only until the next call.
char DataFilePathBuffer[GamePathCapacity];

bool EndsWithSeparator(const char* text) {
    std::size_t length = std::strlen(text);
    return length > 0 && (text[length - 1] == '\\' || text[length - 1] == '/');
}

// Joins up to three texts into `out`, cutting what does not fit.
void JoinTexts(char* out, std::size_t capacity, const char* first, const char* second, const char* third = "") {
    std::size_t used = 0;
    for (const char* part : {first, second, third}) {
        // One byte is held back for the terminator, so the capacity must be at least 1. With
        // capacity 10, a first text of 7 characters leaves room for 2 of the second and none of
        // the third.
        std::size_t length = std::min(std::strlen(part), capacity - 1 - used);
        std::memcpy(out + used, part, length);
        used += length;
    }
    out[used] = '\0';
}

// A root is cut to a setup text's length, so every folder built on it fits whole.
void CopyRoot(char* root, const char* value) { JoinTexts(root, SetupTextCapacity, value ? value : "", ""); }

// An empty install root gives an empty folder, not a path starting at the root of the drive.
void BuildFolder(char* folder, const char* suffix) {
    folder[0] = '\0';
    if (InstallRoot[0] != '\0') {
        JoinTexts(folder, GamePathCapacity, InstallRoot, suffix);
    }
}

// Opening the file is the whole test; nothing is read. The activity marker is set to files around
// the calls and then to game, not back to whatever it held before.
bool FileOpens(const char* path) {
    ErrorTrapperActivity = ErrorLocationFiles;
    FileHandle handle = OpenFileForRead(path);
    if (handle != NoFileHandle) {
        CloseFileHandle(handle);
    }
    ErrorTrapperActivity = ErrorLocationGame;
    return handle != NoFileHandle;
}

// The box keeps the game's one text; the log line beside it says which file and why.
[[noreturn]] void MissingDataFile(const char* path, const char* wrongSize = nullptr) {
    char problem[GamePathCapacity + 128];
    ErrorTrapperActivity = ErrorLocationFiles;
    DescribeFileProblem(path, problem, sizeof problem);
    ErrorTrapperActivity = ErrorLocationGame;
    // A null wrongSize means the file could not be opened, so the described problem stands alone;
    // otherwise the size mismatch is added to it.
    if (wrongSize) std::fprintf(stderr, "vellorama: %s, but %s\n", problem, wrongSize);
    else std::fprintf(stderr, "vellorama: %s\n", problem);
    FatalError(TextGameInitializationFailed, TextMissingDataFile);
}

}  // namespace

// The position is the file number, used by the size manifest and by DataFileRootFlags too, so
// entries must not be moved or removed. Unused numbers hold nullptr, which the lookup and the
// locator both test for.
const char* const DataFilePathTable[DataFileCount] = {
    "Data\\ZPG1.DAT",      // 0
    "Data\\ZPG1I.DAT",     // 1
    "Data\\ZPS1.DAT",      // 2
    "Data\\ZPS2.DAT",      // 3
    "Data\\ZPS4.DAT",      // 4
    "Data\\ZPS5.DAT",      // 5
    "Data\\ZPS6.DAT",      // 6
    "Data\\ZPS7.DAT",      // 7
    "Data\\ZPS8.DAT",      // 8
    "Data\\ZPS9.DAT",      // 9
    "Data\\ZPS10.DAT",     // 10
    "Data\\ZPS11.DAT",     // 11
    "Data\\ZPS12.DAT",     // 12
    "Data\\ZPS13.DAT",     // 13
    "Data\\ZPS14.DAT",     // 14
    "Data\\ZPS15.DAT",     // 15
    "Data\\ZPS16.DAT",     // 16
    "Data\\ZPS3.DAT",      // 17
    "Data\\GAME.CFG",      // 18
    "Data\\TUTL1.DAT",     // 19
    "Data\\KANJI.DAT",     // 20
    "Data\\ZPS17.DAT",     // 21
    "Data\\QB.DAT",        // 22
    "Data\\ZPS18.DAT",     // 23
    "Data\\ZPS19.DAT",     // 24
    "Data\\ZPS20.DAT",     // 25
    "Data\\ZPS21.DAT",     // 26
    "Data\\ZPS22.DAT",     // 27
    "Scenarios\\SC.IDX",   // 28
    "Data\\ZPS0.DAT",      // 29
    "Data\\ZPS23.DAT",     // 30
    "Data\\ZPS24.DAT",     // 31
    "Data\\ZPS25.DAT",     // 32
    "Data\\ZPS26.DAT",     // 33
    "Data\\ZPS27.DAT",     // 34
    "Data\\ZPS28.DAT",     // 35
    "Data\\ZPS29.DAT",     // 36
    "Data\\ZPS30.DAT",     // 37
    "Data\\ZPS31.DAT",     // 38
    "Data\\ZPS32.DAT",     // 39
    "Data\\ZPS33.DAT",     // 40
    nullptr,               // 41
    nullptr,               // 42
    nullptr,               // 43
    nullptr,               // 44
    nullptr,               // 45
    nullptr,               // 46
    nullptr,               // 47
    "Data\\ZPS34.DAT",     // 48
    "Data\\ZPS35.DAT",     // 49
};

// One flag per file number, written by LocateDataFile and read by GetDataFilePath.
std::uint8_t DataFileRootFlags[DataFileCount];
SetupRegistryRecord SetupRecord;
char InstallRoot[GamePathCapacity];
char SourceRoot[GamePathCapacity];
char InstallRootSlash[GamePathCapacity];
char SavedGamesFolder[GamePathCapacity];
char ScenarioPattern[GamePathCapacity];
char TrackDesignPattern[GamePathCapacity];

void SetGameRoots(const char* installRoot, const char* sourceRoot) {
    CopyRoot(InstallRoot, installRoot);
    CopyRoot(SourceRoot, sourceRoot);
    BuildFolder(InstallRootSlash, "\\");
    BuildFolder(SavedGamesFolder, "\\Saved Games\\");
    BuildFolder(ScenarioPattern, "\\Scenarios\\*.SC4");
    BuildFolder(TrackDesignPattern, "\\Tracks\\*.TD4");
    // The image store and screenshots sit below this folder.
    FillHook(HookSlotImageStoreFilePath, ImageStoreFilePath, &GetDataFilePath);
    ScreenshotFolder = InstallRootSlash;
}

void InitGamePaths() {
    // Cleared first so that no field of an earlier record survives a failed read.
    SetupRecord = SetupRegistryRecord{};
    ErrorTrapperActivity = ErrorLocationFiles;
    bool haveRecord = ReadSetupRegistry(&SetupRecord, "Vellorama Setup") != 0;
    char executableFolder[GamePathCapacity] = {};
    if (!GetExecutableFolder(executableFolder, sizeof executableFolder)) {
        executableFolder[0] = '\0';
    }
    ErrorTrapperActivity = ErrorLocationGame;
    if (!haveRecord) {
        SetupRecord.installLevel = 0;
    }
    // A missing record or an empty root means the game runs from where it was unpacked.
    const char* install = haveRecord && SetupRecord.path[0] ? SetupRecord.path : executableFolder;
    // The two roots fall back separately: a record with an install path but no setup path still
    // uses the executable's folder as the source.
    const char* source = haveRecord && SetupRecord.setupPath[0] ? SetupRecord.setupPath : executableFolder;
    SetGameRoots(install, source);
    BuildSavedGamePath();
    // Two games on one install would race on the settings file and the saves.
    if (CheckSingleInstance("Vellorama")) FatalError(TextGameInitializationFailed, TextAnotherInstanceRunning);
    // Locating must come before the size check, which opens each file under the root chosen here.
    LocateAllDataFiles();
    CheckDataFileSizes();
    ApplyMemoryClass(GetMemoryClass(GetTotalPhysicalMemory()));
}

// A number out of range or without a table entry gives an empty string, never a null pointer.
const char* GetDataFilePath(int fileNumber) {
    DataFilePathBuffer[0] = '\0';
    if (fileNumber < 0 || fileNumber >= DataFileCount || !DataFilePathTable[fileNumber]) {
        return DataFilePathBuffer;
    }
    const char* root = DataFileRootFlags[fileNumber] == DataFileRootSource ? SourceRoot : InstallRoot;
    const char* separator = EndsWithSeparator(root) ? "" : "\\";
    JoinTexts(DataFilePathBuffer, sizeof DataFilePathBuffer, root, separator, DataFilePathTable[fileNumber]);
    return DataFilePathBuffer;
}

void LocateDataFile(int fileNumber) {
    if (fileNumber < 0 || fileNumber >= DataFileCount || !DataFilePathTable[fileNumber]) {
        return;
    }
    // The flag is set before the path is asked for, because GetDataFilePath reads it to pick the
    // root.
    DataFileRootFlags[fileNumber] = DataFileRootInstall;
    if (FileOpens(GetDataFilePath(fileNumber))) {
        return;
    }
    // These three may be absent. They keep the install root, so their path never points at the
    // source root.
    if (fileNumber == DataFileSettings || fileNumber == DataFileOldScenarioList || fileNumber == DataFileScenarioList) {
        return;   // created when first saved, or judged by the scenario list's reader
    }
    // The second and last try. If it fails too, the flag stays on the source root, so the path
    // reported is the source one.
    DataFileRootFlags[fileNumber] = DataFileRootSource;
    if (!FileOpens(GetDataFilePath(fileNumber))) {
        MissingDataFile(GetDataFilePath(fileNumber));
    }
}

void LocateAllDataFiles() {
    for (int fileNumber = 0; fileNumber < DataFileCount; ++fileNumber) {
        LocateDataFile(fileNumber);
    }
}

void CheckDataFileSizes() {
    for (const DataFileSizeRow& row : DataFileSizeManifest) {
        ErrorTrapperActivity = ErrorLocationFiles;
        FileHandle handle = OpenFileForRead(GetDataFilePath(row.fileNumber));
        // The offset of the end is the size. A file that does not open counts as -1, which no
        // manifest size can equal because both sides are compared as signed 64-bit values.
        std::int64_t size = handle == NoFileHandle ? -1 : SeekFileFromEnd(handle, 0);
        CloseFileHandle(handle);
        ErrorTrapperActivity = ErrorLocationGame;
        // The match must be exact. An 8-second stream must have 44 + 8 * 22050 * 2 = 352844 bytes,
        // and one byte more or less ends the start-up.
        if (size != static_cast<std::int64_t>(row.sizeBytes)) {
            char wrongSize[96];
            std::snprintf(wrongSize, sizeof wrongSize, "the wrong size: %lld bytes where %lld belong",
                          static_cast<long long>(size), static_cast<long long>(row.sizeBytes));
            // A negative size passes null, so the log gives only the reason the file failed to
            // open.
            MissingDataFile(GetDataFilePath(row.fileNumber), size < 0 ? nullptr : wrongSize);
        }
    }
}

// Both limits are inclusive: exactly 16 MB is class 0, one byte more is class 1, exactly 32 MB is
// still class 1 and anything above is class 2.
int GetMemoryClass(std::uint64_t physicalBytes) {
    constexpr std::uint64_t Megabyte = 1024 * 1024;
    if (physicalBytes <= 16 * Megabyte) {
        return 0;
    }
    return physicalBytes <= 32 * Megabyte ? 1 : 2;
}

void ApplyMemoryClass(int memoryClass) {
    struct ClassRow {
        std::uint8_t vehicleSoundLimit = 0;
        std::uint8_t effectSoundLimit = 0;
    };
    constexpr ClassRow Rows[] = {
        {.vehicleSoundLimit = 2, .effectSoundLimit = 3},
        {.vehicleSoundLimit = 4, .effectSoundLimit = 5},
        {.vehicleSoundLimit = 6, .effectSoundLimit = 6},
    };
    // Clamped to the three rows, so -1 uses row 0 and 7 uses row 2. The clamped value is also what
    // is stored as the sound quality.
    int index = memoryClass < 0 ? 0 : memoryClass > 2 ? 2 : memoryClass;
    GameConfig.soundQuality = static_cast<std::uint8_t>(index);
    // Overwrites the limits held in GameConfig. A machine with 24 MB is class 1 and gets 4 vehicle
    // sounds and 5 effect sounds.
    GameConfig.vehicleSoundLimit = Rows[index].vehicleSoundLimit;
    GameConfig.effectSoundLimit = Rows[index].effectSoundLimit;
}

void ResetDataFileState() {
    SetupRecord = SetupRegistryRecord{};
    // Empty roots also empty the four folder and pattern texts, through BuildFolder.
    SetGameRoots("", "");
    std::memset(DataFileRootFlags, 0, sizeof DataFileRootFlags);
}
