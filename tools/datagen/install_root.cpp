// The install root the generator writes. Files are written beside their place and renamed over
// it, so a root is never left holding half a file.
#include "install_root.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "asset_tables.h"
#include "core/chunk_coder.h"
#include "core/data_file_sizes.h"
#include "core/data_files.h"
#include "core/park_state.h"
#include "image_files.h"
#include "sound_art.h"

namespace {

namespace fs = std::filesystem;

// The scenario list block: its size, and where its parts lie.
constexpr std::size_t ScenarioListBytes = 14'876;
// The old list is written as a plain prefix of the new one. It ends 12 bytes earlier, at 14,860 +
// 4, so of the four lock words only the first is kept.
constexpr std::size_t OldScenarioListBytes = 14'864;
constexpr std::size_t ScenarioSlots = 128;
// The 128 values of 4 bytes each end at 10,752, well before the lock bits.
constexpr std::size_t ScenarioBestValuesAt = 10'240;
constexpr std::size_t ScenarioLockBitsAt = 14'860;
constexpr std::uint32_t ScenarioNoBestValue = 0x80000000u;
// Four words of 32 bits match the 128 slots. The clear bits are 0 to 4 of the first word and 8 to
// 12 of the second.
constexpr std::uint32_t ScenarioDefaultLockBits[4] = {0xFFFFFFE0u, 0xFFFFE0FFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
constexpr std::uint16_t BonusScenarioSlot = 21;

// The tutorial recording: frames that hold the pointer still and press nothing.
constexpr int TutorialFrames = 40;
constexpr std::uint16_t TutorialPointer[2] = {320, 240};

// Game paths use backslashes, so root "out" and "Data\X" give "out/Data/X". The whole string is
// converted, the root's part included. The game path must not be null, and table entries can be.
std::string HostPath(const std::string& root, const char* gamePath) {
    std::string path = root + "/" + gamePath;
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    const std::string temporary = path + ".new";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool ok = file && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    // The close comes before the old value of `ok` in the condition, so an opened file is closed
    // even after a short write. A failing close counts as a failed write, since buffered bytes may
    // only reach the disk then.
    ok = file && std::fclose(file) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// A memory image written as a chunk stream of the given kind by the game's own coder.
bool WriteChunkStreamFile(const std::string& path, const std::vector<std::uint8_t>& image, ChunkKind kind,
                          std::string& error) {
    // The coder takes its target from globals, so the handle and the kind must be set before
    // BeginChunkWrite, and two streams cannot be written at once.
    const std::string temporary = path + ".new";
    ChunkFileHandle = CreateFileForWrite(temporary.c_str());
    if (ChunkFileHandle == NoFileHandle) {
        error = "cannot create " + temporary;
        return false;
    }
    ChunkFileKind = kind;
    BeginChunkWrite();
    WriteChunkBytes(image.data(), image.size());
    EndChunkWrite();
    WriteChecksumGame();
    // The file is closed before the rename, and the global handle is reset whether or not the
    // close worked.
    const bool closed = CloseFileHandle(ChunkFileHandle) != 0;
    ChunkFileHandle = NoFileHandle;
    // The coder calls are not checked one by one; a failure among them is picked up here from
    // ChunkWriteError, before the old file is replaced.
    if (!closed || ChunkWriteError != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Copies the value in the host's byte order. The caller must make sure that four bytes from `at`
// lie inside the block; nothing is checked here.
void PutU32At(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// No scenarios are installed yet: every slot empty, no results, the default slots open.
std::vector<std::uint8_t> EmptyScenarioList() {
    std::vector<std::uint8_t> block(ScenarioListBytes, 0);
    // The zero fill does not do for the best values: each slot needs the marker for no result.
    for (std::size_t slot = 0; slot < ScenarioSlots; ++slot) {
        PutU32At(block, ScenarioBestValuesAt + 4 * slot, ScenarioNoBestValue);
    }
    for (std::size_t word = 0; word < 4; ++word) {
        PutU32At(block, ScenarioLockBitsAt + 4 * word, ScenarioDefaultLockBits[word]);
    }
    return block;
}

// An empty park in the bonus scenario's slot.
std::vector<std::uint8_t> BonusScenarioImage() {
    std::vector<std::uint8_t> block(sizeof(ParkStateBlock), 0);
    std::memcpy(block.data() + offsetof(ParkStateBlock, scenarioNumber), &BonusScenarioSlot, sizeof BonusScenarioSlot);
    // Every ride record gets its type set to RideTypeNone explicitly. The position is the array's
    // offset, plus the record's, plus the field's within the record, and one byte is stored there.
    for (int ride = 0; ride < MaxRides; ++ride) {
        block[offsetof(ParkStateBlock, rideRecords) + ride * sizeof(RideRecord) + offsetof(RideRecord, rideType)] = RideTypeNone;
    }
    return block;
}

// Each frame is three 16-bit words, pointer x, pointer y and a zero, stored low byte first: 320
// becomes 0x40, 0x01. The 40 frames make 240 bytes.
std::vector<std::uint8_t> TutorialRecording() {
    std::vector<std::uint8_t> bytes;
    for (int frame = 0; frame < TutorialFrames; ++frame) {
        for (std::uint16_t word : {TutorialPointer[0], TutorialPointer[1], std::uint16_t{0}}) {
            bytes.push_back(static_cast<std::uint8_t>(word));
            bytes.push_back(static_cast<std::uint8_t>(word >> 8));
        }
    }
    return bytes;
}

// Picks the files that the last loop of GenerateInstallRoot fills by number. The null test must
// come first, as strstr needs a real string. The sample bank and the scenario list are left out
// because they are written separately, and the loop would replace them.
bool IsStreamFile(int fileNumber) {
    const char* path = DataFilePathTable[fileNumber];
    return path && std::strstr(path, "ZPS") && fileNumber != DataFileSampleBank && fileNumber != DataFileScenarioList;
}

// The paths are all ".", so nothing about the machine or the chosen root gets into the text and
// repeated runs give the same bytes.
std::string SetupFileText() {
    return "; Makes this folder the install root of Vellorama. Written by the data generator.\n"
           "Title=Vellorama\n"
           "InstallLevel=1\n"
           "Path=.\n"
           "SetupPath=.\n";
}

}  // namespace

// Art and samples are built in memory before the first data file is written, so a failure there
// leaves existing data files as they were. A later failure leaves the files already renamed in
// place.
bool GenerateInstallRoot(const std::string& root, std::string& error) {
    std::error_code code;
    for (const char* folder : {"Data", "Scenarios", "Saved Games", "Tracks"}) {
        // Creates missing parents too, so this also makes the root. A folder that already exists
        // is not an error.
        fs::create_directories(root + "/" + folder, code);
        if (code) {
            error = "cannot create " + root + "/" + folder;
            return false;
        }
    }
    AssetCatalogue catalogue;
    ImageFiles images;
    if (!BuildGameAssetCatalogue(catalogue, error) || !BuildImageFiles(catalogue, images, error)) {
        return false;
    }
    std::vector<std::uint8_t> bank = BuildSampleBank();
    if (bank.empty()) {
        error = "the samples do not fit the sample bank's size";
        return false;
    }
    const std::string setupText = SetupFileText();
    const std::vector<std::uint8_t> scenarioList = EmptyScenarioList();
    // The chain stops at the first failure, so `error` keeps the reason for that file, and the
    // arguments of later calls are not even built.
    bool ok = WriteFileAtomically(HostPath(root, DataFilePathTable[DataFileImages]), images.data, error) &&
              WriteFileAtomically(HostPath(root, DataFilePathTable[DataFileImageIndex]), images.index, error) &&
              WriteFileAtomically(HostPath(root, DataFilePathTable[DataFileSampleBank]), bank, error) &&
              WriteFileAtomically(HostPath(root, DataFilePathTable[DataFileTutorial]), TutorialRecording(), error) &&
              WriteFileAtomically(HostPath(root, DataFilePathTable[DataFileKanji]), {}, error) &&
              WriteChunkStreamFile(HostPath(root, DataFilePathTable[DataFileBonusScenario]), BonusScenarioImage(),
                                   ChunkFileKindScenario, error) &&
              WriteChunkStreamFile(HostPath(root, DataFilePathTable[DataFileScenarioList]), scenarioList,
                                   ChunkFileKindGame, error) &&
              WriteChunkStreamFile(HostPath(root, DataFilePathTable[DataFileOldScenarioList]),
                                   std::vector<std::uint8_t>(scenarioList.begin(),
                                                             scenarioList.begin() + OldScenarioListBytes),
                                   ChunkFileKindGame, error) &&
              WriteFileAtomically(root + "/" + SetupFileName,
                                  std::vector<std::uint8_t>(setupText.begin(), setupText.end()), error);
    for (int fileNumber = 0; ok && fileNumber < DataFileCount; ++fileNumber) {
        if (IsStreamFile(fileNumber)) {
            ok = WriteFileAtomically(HostPath(root, DataFilePathTable[fileNumber]),
                                     BuildStreamFile(fileNumber, StreamDataFileBytes(fileNumber)), error);
        }
    }
    return ok;
}
