// The chunk coder on whole park blocks, beside a memcpy of the same block measured in the same
// run: coding alone, decoding with and without the checksum pass that every load runs, and the
// file work of a save (temporary file, flush to disk, rename) and of a load (check, decode, end).
// Counters: `of_memcpy` is the memcpy's time over the case's (the decode aims at 1/8 or more);
// `ms` the case's own milliseconds.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "bench_baseline.h"
#include "core/chunk_coder.h"
#include "core/park_state.h"

namespace {

enum BenchBlock : int { BlockNewPark, BlockGuestHeavy };
constexpr const char* BlockLabels[] = {"new park", "guest-heavy park"};

// A surface element on every tile with rolling heights and some paths and scenery on a tenth of
// the tiles.
void FillMap(std::mt19937& random, double builtShare) {
    auto* elements = reinterpret_cast<std::uint8_t*>(ParkState.mapElements);
    int slot = 0;
    for (int tile = 0; tile < 128 * 128 && slot < 60'000; ++tile) {
        int x = tile % 128;
        int y = tile / 128;
        bool built = static_cast<double>(random() % 1000) < builtShare * 1000;
        int extra = built ? 1 + static_cast<int>(random() % 3) : 0;
        for (int i = 0; i <= extra; ++i) {
            std::uint8_t* e = elements + 8 * slot++;
            e[0] = static_cast<std::uint8_t>(i == 0 ? 0 : 4 * (1 + random() % 3));
            e[1] = i == extra ? 0x80 : 0;
            e[2] = static_cast<std::uint8_t>(14 + ((x / 9 + y / 13) % 6) * 2);
            e[3] = static_cast<std::uint8_t>(e[2] + 4 * (i + 1));
            e[4] = static_cast<std::uint8_t>(random() % 16 == 0 ? random() % 32 : 0);
            e[5] = static_cast<std::uint8_t>(i == 0 ? 0x20 : random());
            e[6] = static_cast<std::uint8_t>(i == 0 ? 0 : random() % 64);
            e[7] = 0;
        }
    }
}

// Sprites: `persons` person records whose kind data are a guest's worth of varied fields (a few
// counters and flags, a thought list, an item list, positions), the rest zero.
void FillSprites(std::mt19937& random, int persons) {
    for (int sprite = 0; sprite < persons && sprite < MaxSprites; ++sprite) {
        std::uint8_t s[256] = {};
        s[0] = SpriteKindPerson;
        s[8] = SpriteListPersons;
        for (int byte = 10; byte < 36; ++byte) s[byte] = static_cast<std::uint8_t>(random());
        for (int byte = 36; byte < 256; ++byte) {
            int field = (byte - 36) / 8;
            bool used = field % 3 != 2;   // two fields in three in use
            s[byte] = static_cast<std::uint8_t>(used && random() % 3 != 0 ? random() % (byte < 120 ? 256 : 16) : 0);
        }
        std::memcpy(&ParkState.spriteTable[sprite], s, sizeof s);
    }
}

void FillBlock(int block) {
    ResetParkStateBlock();
    std::mt19937 random(7);
    FillMap(random, block == BlockGuestHeavy ? 0.35 : 0.12);
    FillSprites(random, block == BlockGuestHeavy ? 4'500 : 300);
}

std::string BenchFile(const char* suffix = "") {
    return "/tmp/vellorama-chunk-bench-" + std::to_string(getpid()) + suffix + ".bin";
}

bool WriteBlock(const std::string& path, bool flush) {
    ChunkFileHandle = CreateFileForWrite(path.c_str());
    ChunkFileKind = ChunkFileKindGame;
    BeginChunkWrite();
    WriteChunkBytes(&ParkState, sizeof ParkState);
    EndChunkWrite();
    WriteChecksumGame();
    bool flushed = !flush || FlushFileToDisk(ChunkFileHandle) != 0;
    return CloseFileHandle(ChunkFileHandle) != 0 && flushed && !ChunkWriteError;
}

bool ReadBlock(const std::string& path, ParkStateBlock& into, bool verify) {
    ChunkFileHandle = OpenFileForRead(path.c_str());
    ChunkFileKind = ChunkFileKindGame;
    bool good = (!verify || VerifyChecksumGame());
    if (good) {
        BeginChunkRead();
        good = ReadChunkBytes(&into, sizeof into) && ChunkReadAtEnd();
    }
    CloseFileHandle(ChunkFileHandle);
    return good;
}

double MemcpyOfBlock() { return MemcpyNanoseconds(sizeof ParkState); }

void Report(benchmark::State& state, RatioTimer& timer, double memcpy, int block) {
    timer.Report("x_memcpy", memcpy);
    state.counters["of_memcpy"] = 1.0 / state.counters["x_memcpy"];
    state.counters["ms"] = state.counters["x_memcpy"] * memcpy / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(sizeof ParkState));
    state.SetLabel(BlockLabels[block]);
}

void Memcpy(benchmark::State& state) {
    FillBlock(static_cast<int>(state.range(0)));
    auto copy = std::make_unique<ParkStateBlock>();
    for (auto _ : state) {
        std::memcpy(copy.get(), &ParkState, sizeof ParkState);
        benchmark::DoNotOptimize(copy.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(sizeof ParkState));
}

void Encode(benchmark::State& state) {
    int block = static_cast<int>(state.range(0));
    FillBlock(block);
    std::string path = BenchFile();
    double memcpy = MemcpyOfBlock();
    RatioTimer timer(state);
    for (auto _ : state) {
        if (!WriteBlock(path, false)) state.SkipWithError("write");
    }
    Report(state, timer, memcpy, block);
    struct stat info {};
    stat(path.c_str(), &info);
    state.counters["coded_bytes"] = static_cast<double>(info.st_size);
    unlink(path.c_str());
}

void Decode(benchmark::State& state, bool verify) {
    int block = static_cast<int>(state.range(0));
    FillBlock(block);
    std::string path = BenchFile();
    WriteBlock(path, false);
    auto copy = std::make_unique<ParkStateBlock>();
    double memcpy = MemcpyOfBlock();
    RatioTimer timer(state);
    for (auto _ : state) {
        if (!ReadBlock(path, *copy, verify)) state.SkipWithError("decode");
    }
    Report(state, timer, memcpy, block);
    unlink(path.c_str());
}

void DecodeOnly(benchmark::State& state) { Decode(state, false); }
void DecodeWithChecksum(benchmark::State& state) { Decode(state, true); }

// A save as the game writes one: a temporary file beside the save, flushed to the disk, closed
// and renamed over the old save.
void SaveFileWork(benchmark::State& state) {
    int block = static_cast<int>(state.range(0));
    FillBlock(block);
    std::string path = BenchFile();
    std::string temporary = BenchFile(".tmp");
    double memcpy = MemcpyOfBlock();
    RatioTimer timer(state);
    for (auto _ : state) {
        if (!WriteBlock(temporary, true) || RenameFileReplacing(temporary.c_str(), path.c_str()) != 0) {
            state.SkipWithError("save");
        }
    }
    Report(state, timer, memcpy, block);
    unlink(path.c_str());
}

}  // namespace

BENCHMARK(Memcpy)->Arg(BlockNewPark)->Arg(BlockGuestHeavy);
BENCHMARK(Encode)->Arg(BlockNewPark)->Arg(BlockGuestHeavy);
BENCHMARK(DecodeOnly)->Arg(BlockNewPark)->Arg(BlockGuestHeavy);
BENCHMARK(DecodeWithChecksum)->Arg(BlockNewPark)->Arg(BlockGuestHeavy);
BENCHMARK(SaveFileWork)->Arg(BlockNewPark)->Arg(BlockGuestHeavy)->UseRealTime();
