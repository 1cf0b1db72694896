// The effect step of one tick with a crash's worth of debris in the air and the litter cap lying
// on the paths: 4,000 crash particles and 500 pieces of litter (which have no update, but share
// the table). The particles are topped up outside the timing as they end.
#include <benchmark/benchmark.h>

#include "core/park_state.h"
#include "world/effects.h"
#include "world/land.h"
#include "world/litter.h"
#include "world/map_store.h"

namespace {

constexpr int Particles = 4000;

// A park-sized patch of paths on owned land carrying the litter cap.
void LayLitter() {
    for (int i = 0; i < LitterCap; ++i) {
        const int tileX = 20 + i % 50;
        const int tileY = 20 + i / 50;
        MapElement* surface = GetSurfaceElement(tileX * TileSize, tileY * TileSize);
        surface->data[3] |= OwnershipLandOwned;
        if (surface[0].flags & MapElementFlagLast) {
            MapElement* path = InsertMapElement(tileX * TileSize, tileY * TileSize, 4, 0x0F);
            path->typeAndDirection = MapElementTypePath << 2;
            path->clearanceHeight = 12;
        }
        DropLitterAhead(tileX * TileSize + 20, tileY * TileSize + 16, 16, 0, i % LitterTypeCount);
    }
}

void TopUpParticles(int& made) {
    while (SpriteListCounts[SpriteListSlot(SpriteListMisc)] < Particles) {
        const int at = made++;
        CreateCrashParticle(1024 + at % 64 * 32, 1024 + at / 64 % 64 * 32, 64 + at % 100, 0x0302);
    }
}

void UpdateCrashDebrisOverLitter(benchmark::State& state) {
    ResetParkStateBlock();
    InitMapElements();
    ResetSprites();
    LayLitter();
    int made = 0;
    TopUpParticles(made);
    state.counters["litter"] = SpriteListCounts[SpriteListSlot(SpriteListLitter)];
    for (auto _ : state) {
        UpdateMiscSprites();
        state.PauseTiming();
        TopUpParticles(made);
        state.ResumeTiming();
    }
    state.counters["effects"] = SpriteListCounts[SpriteListSlot(SpriteListMisc)];
}
BENCHMARK(UpdateCrashDebrisOverLitter)->Unit(benchmark::kMicrosecond);

}  // namespace
