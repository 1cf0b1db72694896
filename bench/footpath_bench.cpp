// The footpath commands through the dispatcher: a 100 x 100 grid of paths placed, each joined to
// its neighbours with its corners filled, then removed again.
#include <benchmark/benchmark.h>

#include "core/game_command.h"
#include "core/park_state.h"
#include "world/footpath_commands.h"
#include "world/footpath_hooks.h"
#include "world/land.h"
#include "world/map_store.h"
#include "world/sprite_table.h"

namespace {

// Rebuilds a wholly owned map with the clock paused, then times one command per square in row
// order, with the whole grid placed before the first removal. One argument block serves each kind
// of command, and just x and y change between calls. The command table and hooks are set up once,
// before the loop, and refused commands are tallied rather than ending the run.
constexpr int GridFirst = 10;
constexpr int GridSize = 100;

// The order matters: the tiles are reached through MapTilePointers after InitMapElements has run,
// and the cash is set after the reset of the park block that holds it.
void StartOwnedMap() {
    ResetParkStateBlock();
    InitMapElements();
    ResetSprites();
    for (int tile = 0; tile < MapTileCount; ++tile) MapTilePointers[tile]->data[3] = OwnershipLandOwned;
    ParkState.parkCash = 1'000'000'000;
}

void PlaceThenRemoveGrid(benchmark::State& state) {
    ResetGameCommands();
    ResetFootpathHooks();
    InstallFootpathCommands();
    int type = static_cast<int>(state.range(0));
    GameCommandArgs place;
    place.values[PlaceFootpathArgHeight] = 4;
    place.values[PlaceFootpathArgType] = type;
    GameCommandArgs remove;
    remove.values[RemoveFootpathArgHeight] = 4;
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartOwnedMap();
        state.ResumeTiming();
        for (int y = GridFirst; y < GridFirst + GridSize; ++y) {
            for (int x = GridFirst; x < GridFirst + GridSize; ++x) {
                place.values[PlaceFootpathArgX] = x * TileSize;
                place.values[PlaceFootpathArgY] = y * TileSize;
                // The comparison adds 1 for a failed command, so the total runs over all
                // iterations.
                failed += DoGameCommand(GameCommandPlaceFootpath, GameCommandFlagApply, place) == GameCommandFailure;
            }
        }
        for (int y = GridFirst; y < GridFirst + GridSize; ++y) {
            for (int x = GridFirst; x < GridFirst + GridSize; ++x) {
                remove.values[RemoveFootpathArgX] = x * TileSize;
                remove.values[RemoveFootpathArgY] = y * TileSize;
                failed += DoGameCommand(GameCommandRemoveFootpath, GameCommandFlagApply, remove) == GameCommandFailure;
            }
        }
    }
    state.counters["failed"] = failed;   // 0: every command did its work
    // 10,000 placements and 10,000 removals make 20,000 items an iteration.
    state.SetItemsProcessed(state.iterations() * 2 * GridSize * GridSize);   // commands
}
BENCHMARK(PlaceThenRemoveGrid)->Arg(1)->Arg(0)->ArgName("pathType")->Unit(benchmark::kMillisecond);

}  // namespace
