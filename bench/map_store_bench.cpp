// Insertion and removal on a full map of mixed runs, and the full compaction.
#include <benchmark/benchmark.h>

#include <random>

#include "core/park_state.h"
#include "world/map_store.h"

namespace {

// Every tile of the 128 x 128 map holds its surface and 0 to `maxExtra` elements above it
// (paths, scenery, walls, track), packed as a loaded park would be.
void FillMixedMap(int maxExtra, std::mt19937& random) {
    ResetParkStateBlock();
    int slot = 0;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        int extra = static_cast<int>(random() % (maxExtra + 1));
        MapElements[slot++] = MapElement{.typeAndDirection = 0, .flags = 0, .baseHeight = 8, .clearanceHeight = 8,
                                         .data = {0, 0, 1, 0}};
        for (int i = 0; i < extra; ++i) {
            auto type = static_cast<std::uint8_t>(1 + random() % 6);
            MapElements[slot++] = MapElement{.typeAndDirection = static_cast<std::uint8_t>(type << 2),
                                             .flags = 0x0F,
                                             .baseHeight = static_cast<std::uint8_t>(8 + 4 * i),
                                             .clearanceHeight = static_cast<std::uint8_t>(12 + 4 * i),
                                             .data = {}};
        }
        MapElements[slot - 1].flags |= MapElementFlagLast;
    }
    RebuildTileIndex();
}

int RunLengthOf(int tile) {
    int length = 1;
    while (!IsLastElement(MapTilePointers[tile][length - 1])) {
        ++length;
    }
    return length;
}

// One iteration: a command's room check and insertion on a random tile, then the removal of a
// random element other than the surface from that tile. The room checks run the defragmentation
// and compaction whenever the end of the store is reached.
void InsertAndRemove(benchmark::State& state) {
    std::mt19937 random(11);
    FillMixedMap(static_cast<int>(state.range(0)), random);
    state.counters["used slots"] = static_cast<double>(MapElementsNextFree - MapElements);
    for (auto _ : state) {
        int tile = static_cast<int>(random() % MapTileCount);
        int x = tile % MapSizeTiles * TileSize;
        int y = tile / MapSizeTiles * TileSize;
        CheckMapElementSpace();
        MapElement* placed = InsertMapElement(x, y, static_cast<int>(8 + random() % 32), 0x0F);
        placed->typeAndDirection = MapElementTypeSmallScenery << 2;
        int length = RunLengthOf(tile);
        MapElement* victim = MapTilePointers[tile] + random() % length;
        if (GetElementType(*victim) == MapElementTypeSurface) {
            victim = placed;
        }
        RemoveMapElement(victim);
        benchmark::DoNotOptimize(MapElementsNextFree);
    }
    state.SetItemsProcessed(2 * state.iterations());   // an insertion and a removal each
}
BENCHMARK(InsertAndRemove)->Arg(2)->Arg(3)->ArgName("maxExtra");   // about 33,000 and 41,000 slots used

void Compact(benchmark::State& state) {
    std::mt19937 random(13);
    FillMixedMap(3, random);
    for (auto _ : state) {
        CompactMapElements();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Compact);

}  // namespace
