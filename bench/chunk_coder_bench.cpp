// Encoding and decoding a realistic park block through the chunk coder, next to memcpy.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/chunk_coder.h"
#include "core/park_state.h"

namespace {

// A new-game-like block: a surface element on every tile with rolling heights and some paths
// and scenery, a few thousand sprites with varied fields, the rest zero.
void FillRealisticBlock() {
    ResetParkStateBlock();
    std::mt19937 random(7);
    auto* elements = reinterpret_cast<std::uint8_t*>(ParkState.mapElements);
    int slot = 0;
    for (int tile = 0; tile < 128 * 128 && slot < 49'000; ++tile) {
        int x = tile % 128;
        int y = tile / 128;
        int extra = (random() % 8 == 0) ? 1 + static_cast<int>(random() % 2) : 0;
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
    for (int sprite = 0; sprite < 3000; ++sprite) {
        std::uint8_t s[96];
        for (int byte = 0; byte < 96; ++byte) {
            s[byte] = static_cast<std::uint8_t>(byte < 32 ? random() : (random() % 4 == 0 ? random() : 0));
        }
        std::memcpy(&ParkState.spriteTable[sprite], s, sizeof s);
    }
}

std::string BenchFile() { return "/tmp/vellorama-chunk-bench-" + std::to_string(getpid()) + ".bin"; }

void WriteBlock(const std::string& path) {
    ChunkFileHandle = CreateFileForWrite(path.c_str());
    ChunkFileKind = ChunkFileKindGame;
    BeginChunkWrite();
    WriteChunkBytes(&ParkState, sizeof ParkState);
    EndChunkWrite();
    WriteChecksumGame();
    CloseFileHandle(ChunkFileHandle);
}

void Memcpy(benchmark::State& state) {
    FillRealisticBlock();
    auto copy = std::make_unique<ParkStateBlock>();
    for (auto _ : state) {
        std::memcpy(copy.get(), &ParkState, sizeof ParkState);
        benchmark::DoNotOptimize(copy.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * sizeof ParkState);
}

void Encode(benchmark::State& state) {
    FillRealisticBlock();
    std::string path = BenchFile();
    for (auto _ : state) {
        WriteBlock(path);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * sizeof ParkState);
    unlink(path.c_str());
}

void Decode(benchmark::State& state, bool verify) {
    FillRealisticBlock();
    std::string path = BenchFile();
    WriteBlock(path);
    auto copy = std::make_unique<ParkStateBlock>();
    for (auto _ : state) {
        ChunkFileHandle = OpenFileForRead(path.c_str());
        if (verify && !VerifyChecksumGame()) {
            state.SkipWithError("checksum");
        }
        BeginChunkRead();
        if (!ReadChunkBytes(copy.get(), sizeof *copy)) {
            state.SkipWithError("decode");
        }
        CloseFileHandle(ChunkFileHandle);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * sizeof ParkState);
    struct stat info {};
    stat(path.c_str(), &info);
    state.counters["coded_bytes"] = static_cast<double>(info.st_size);
    unlink(path.c_str());
}

void DecodeOnly(benchmark::State& state) { Decode(state, false); }
void VerifyAndDecode(benchmark::State& state) { Decode(state, true); }

}  // namespace

BENCHMARK(Memcpy);
BENCHMARK(Encode);
BENCHMARK(DecodeOnly);
BENCHMARK(VerifyAndDecode);
