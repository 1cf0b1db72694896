// The saved-game and scenario loaders against arbitrary input. The first byte picks how the rest
// becomes a file: as it stands, as coded data given the trailer it needs, or as patches laid over
// a playable park (so that the checks behind the trailer and the decoder are reached). Nothing may
// crash, a refused file must leave the park as it was, and a park that loads must survive a few
// ticks and a save.
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/chunk_coder.h"
#include "core/chunk_constants.h"
#include "core/data_files.h"
#include "draw/frame_abandon.h"
#include "core/game_tick.h"
#include "core/park_state.h"
#include "core/saved_game.h"
#include "park/park_install.h"
#include "rides/rides_install.h"
#include "platform/files.h"
#include "platform/headless/headless_host.h"
#include "platform/host.h"
#include "support/playable_park.h"
#include "ui/ui_install.h"
#include "world/map_store.h"
#include "world/world_install.h"

namespace {

enum FuzzMode : std::uint8_t {
    FuzzModeRawFile,      // the bytes are the file
    FuzzModeCodedData,    // the bytes are the coded data; the trailer is made to fit
    FuzzModePatches,      // (offset, length, bytes) patches over the playable park
    FuzzModeCount,
};
// Bits above the mode.
constexpr std::uint8_t FuzzScenarioLoader = 1 << 2;   // LoadScenarioFile instead of LoadGameFile
constexpr std::uint8_t FuzzOtherTrailer = 1 << 3;     // the trailer of the other kind
// A park that loads is saved again when the high nibble is 1: one input in 16, as saving costs
// as much as the rest together.
constexpr std::uint8_t FuzzSaveAfterLoad = 0x10;

alignas(64) ParkStateBlock Playable;
alignas(64) ParkStateBlock Patched;
alignas(64) ParkStateBlock Before;
char Folder[] = "/tmp/vellorama-fuzz-XXXXXX";
char ParkPath[sizeof Folder + 16];
char ResavePath[sizeof Folder + 16];

void RemoveFiles() {
    unlink(ParkPath);
    unlink(ResavePath);
    rmdir(Folder);
}

void Fail(const char* what) {
    std::fprintf(stderr, "saved_game_fuzz: %s\n", what);
    std::abort();
}

std::uint32_t TrailerConstant(bool scenario) {
    return scenario ? ChunkTrailerScenario.current : ChunkTrailerGame.current;
}

void WriteRaw(const std::uint8_t* data, std::size_t size, bool withTrailer, std::uint32_t constant) {
    FileHandle handle = CreateFileForWrite(ParkPath);
    if (handle == NoFileHandle) Fail("cannot write the input file");
    if (size > 0) WriteFileBytes(handle, data, static_cast<std::int32_t>(size));
    if (withTrailer) {
        std::uint32_t checksum = 0;
        for (std::size_t i = 0; i < size; ++i) checksum = AddChunkChecksumByte(checksum, data[i]);
        const std::uint32_t trailer = checksum + constant;
        WriteFileBytes(handle, &trailer, sizeof trailer);
    }
    CloseFileHandle(handle);
}

// The block is coded in independent segments, each ending on a packet boundary, so that a few
// patches re-code only the segments they touch; the playable park's segments are coded once.
constexpr std::size_t SegmentSize = 8192;
constexpr std::size_t SegmentCount = (sizeof(ParkStateBlock) + SegmentSize - 1) / SegmentSize;
std::vector<std::uint8_t> PlayableSegments[SegmentCount];
std::vector<std::uint8_t> FileBytes;

// Runs of three or more equal bytes as run packets, the rest as literal packets.
void EncodeSegment(const std::uint8_t* in, std::size_t length, std::vector<std::uint8_t>& out) {
    std::size_t i = 0;
    while (i < length) {
        std::size_t run = 1;
        while (i + run < length && run < 129 && in[i + run] == in[i]) ++run;
        if (run >= 3) {
            out.push_back(static_cast<std::uint8_t>(257 - run));
            out.push_back(in[i]);
            i += run;
            continue;
        }
        std::size_t literal = 0;
        while (i + literal < length && literal < 128 &&
               !(i + literal + 2 < length && in[i + literal] == in[i + literal + 1] &&
                 in[i + literal] == in[i + literal + 2])) {
            ++literal;
        }
        out.push_back(static_cast<std::uint8_t>(literal - 1));
        out.insert(out.end(), in + i, in + i + literal);
        i += literal;
    }
}

std::size_t SegmentLength(std::size_t segment) {
    return std::min(SegmentSize, sizeof(ParkStateBlock) - segment * SegmentSize);
}

void CodePlayableSegments() {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&Playable);
    for (std::size_t segment = 0; segment < SegmentCount; ++segment) {
        EncodeSegment(bytes + segment * SegmentSize, SegmentLength(segment), PlayableSegments[segment]);
    }
}

void WritePatchedPark(const std::uint8_t* data, std::size_t size, bool scenarioTrailer) {
    std::memcpy(&Patched, &Playable, sizeof Patched);
    auto* bytes = reinterpret_cast<std::uint8_t*>(&Patched);
    std::bitset<SegmentCount> touched;
    while (size > 4) {
        const std::size_t offset = (data[0] | data[1] << 8 | data[2] << 16) % sizeof Patched;
        const std::size_t length = std::min<std::size_t>({data[3] % 16u + 1, size - 4, sizeof Patched - offset});
        std::memcpy(bytes + offset, data + 4, length);
        touched[offset / SegmentSize] = true;
        touched[(offset + length - 1) / SegmentSize] = true;
        data += 4 + length;
        size -= 4 + length;
    }
    FileBytes.clear();
    for (std::size_t segment = 0; segment < SegmentCount; ++segment) {
        if (touched[segment]) {
            EncodeSegment(bytes + segment * SegmentSize, SegmentLength(segment), FileBytes);
        } else {
            FileBytes.insert(FileBytes.end(), PlayableSegments[segment].begin(), PlayableSegments[segment].end());
        }
    }
    WriteRaw(FileBytes.data(), FileBytes.size(), true, TrailerConstant(scenarioTrailer));
}

// A park that loaded runs on: the world's ticks over it, then perhaps a save of it.
void RunLoadedPark(bool save) {
    for (int tick = 0; tick < 2; ++tick) RunGameTick();
    std::strcpy(FileNameBuffer, ResavePath);
    if (save && ParkState.scenarioNumber < ScenarioNumberUnlisted && !SaveGameFile()) {
        Fail("a loaded park did not save");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Host = &HeadlessHost;
    HeadlessReset();
    InstallWorld();
    InstallUi();
    InstallPark();
    InstallRides();
    if (!mkdtemp(Folder)) Fail("mkdtemp failed");
    std::snprintf(ParkPath, sizeof ParkPath, "%s/park.SV4", Folder);
    std::snprintf(ResavePath, sizeof ResavePath, "%s/again.SV4", Folder);
    std::atexit(RemoveFiles);
    SetGameRoots(Folder, "");
    BuildPlayablePark();
    CompactMapElements();
    std::memcpy(&Playable, &ParkState, sizeof Playable);
    CodePlayableSegments();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t control = data[0];
    const bool scenarioLoader = (control & FuzzScenarioLoader) != 0;
    const bool scenarioTrailer = scenarioLoader != ((control & FuzzOtherTrailer) != 0);
    switch ((control & 3) % FuzzModeCount) {
    case FuzzModeRawFile:
        WriteRaw(data + 1, size - 1, false, 0);
        break;
    case FuzzModeCodedData:
        WriteRaw(data + 1, size - 1, true, TrailerConstant(scenarioTrailer));
        break;
    default:
        WritePatchedPark(data + 1, size - 1, scenarioTrailer);
        break;
    }

    std::memcpy(&Before, &ParkState, sizeof Before);
    std::strcpy(FileNameBuffer, ParkPath);
    LoadErrorPending = 0;
    bool loaded = false;
    bool untouchedExpected = false;
    try {
        if (scenarioLoader) {
            loaded = LoadScenarioFile();
            // A scenario that decoded and passed the stored checks may still fail the map tests.
        } else {
            LoadGameFile();
            untouchedExpected = true;   // it returned: refused before the park changed
        }
    } catch (const FrameAbandon& abandon) {
        loaded = abandon.reason == FrameAbandonReasonLoadFinished;
    }
    if (untouchedExpected && std::memcmp(&Before, &ParkState, sizeof Before) != 0) {
        Fail("a refused saved game changed the park");
    }
    if (!scenarioLoader && !loaded && LoadErrorPending != 1) Fail("a refusal was not reported");
    if (loaded) RunLoadedPark((control & 0xF0) == FuzzSaveAfterLoad);
    return 0;
}
