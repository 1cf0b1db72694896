// A long random run of insertions, removals, defragmentation and compaction, checked against a
// plain per-tile model and against the store's own invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "core/command_error.h"
#include "world/map_store.h"
#include "world/map_test_support.h"
#include "world/world_texts.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer slows memory access considerably, so such builds make fewer operations.
constexpr int ModelOperations = 300'000;
#else
constexpr int ModelOperations = 1'000'000;
#endif
constexpr int FullCheckInterval = 25'000;
constexpr int HotTiles = 6;                 // tiles that grow long runs
constexpr std::size_t LongestRun = 48;      // beyond what the game builds on one tile

using TileModel = std::vector<MapElement>;  // last flags cleared

// A failed ASSERT returns from this function but not from its caller, so the caller has to look at
// HasFatalFailure to stop.
void ExpectTileMatches(int tile, const TileModel& model) {
    std::vector<MapElement> run = TileRun(tile);
    ASSERT_EQ(run.size(), model.size()) << "tile " << tile;
    for (std::size_t i = 0; i < run.size(); ++i) {
        ASSERT_TRUE(SameElement(run[i], model[i])) << "tile " << tile << " element " << i;
    }
}

// Every run inside the used part, contiguous, ordered, flagged last only at its end, one surface;
// runs disjoint; every other slot below the end marked free; contents as in the model.
void ExpectStoreInvariants(const std::vector<TileModel>& model) {
    const int used = static_cast<int>(MapElementsNextFree - MapElements);
    // Each tile holds at least its surface, so the used part can't be smaller than the number of
    // tiles.
    ASSERT_GE(used, MapTileCount);
    ASSERT_LE(used, MapElementSlots);
    std::vector<std::uint8_t> owned(MapElementSlots, 0);
    for (int tile = 0; tile < MapTileCount; ++tile) {
        const MapElement* start = MapTilePointers[tile];
        ASSERT_GE(start, MapElements);
        int surfaces = 0;
        // The loop has no bound of its own: it leaves at the last flag, or through the assertion
        // below when a run without an end reaches the used part's limit.
        for (int i = 0;; ++i) {
            int slot = static_cast<int>(start - MapElements) + i;
            ASSERT_LT(slot, used) << "tile " << tile << " runs past the used part";
            const MapElement& element = MapElements[slot];
            ASSERT_FALSE(IsFreeSlot(element)) << "tile " << tile;
            // The count is read before it is raised, so a second visit to a slot finds 1 and
            // fails.
            ASSERT_EQ(owned[slot]++, 0) << "slot " << slot << " in two runs";
            surfaces += GetElementType(element) == MapElementTypeSurface;
            if (i > 0) {
                ASSERT_LE(MapElements[slot - 1].baseHeight, element.baseHeight) << "tile " << tile;
            }
            if (IsLastElement(element)) {
                break;
            }
        }
        ASSERT_EQ(surfaces, 1) << "tile " << tile;
        ExpectTileMatches(tile, model[tile]);
    }
    for (int slot = 0; slot < used; ++slot) {
        if (!owned[slot]) {
            ASSERT_TRUE(IsFreeSlot(MapElements[slot])) << "slot " << slot << " neither in a run nor free";
        }
    }
}

TEST(MapStoreModel, LongRandomRunKeepsEveryTileAndTheInvariants) {
    ResetParkStateBlock();
    InitMapElements();
    // The fixed seed makes the generator yield the same numbers on each run, so a failing
    // operation can be reached again.
    std::mt19937 random(20240611);
    std::vector<TileModel> model(MapTileCount);
    for (int tile = 0; tile < MapTileCount; ++tile) {
        // Land at varied heights, so that some elements go below the surface.
        MapTilePointers[tile]->baseHeight = static_cast<std::uint8_t>(2 + 2 * (random() % 10));
        MapElement surface = *MapTilePointers[tile];
        // The last flag depends on an element's place in its run, which changes with insertions
        // and removals, so the model stores elements without it.
        surface.flags &= static_cast<std::uint8_t>(~MapElementFlagLast);
        model[tile].push_back(surface);
    }

    int elements = MapTileCount;
    bool filling = true;       // fill until the store refuses, then drain to half of it
    std::uint32_t nextTag = 1;
    int refusals = 0;
    int compactions = 0;
    for (int operation = 0; operation < ModelOperations; ++operation) {
        // One operation in eight goes to tiles 0, 2,731, 5,462 and so on up to 13,655, which makes
        // their runs far longer than an even spread would.
        int tile = random() % 8 == 0 ? static_cast<int>(random() % HotTiles) * 2'731
                                     : static_cast<int>(random() % MapTileCount);
        int roll = static_cast<int>(random() % 1'000);
        // While filling, 56% of the rolls insert, 35% remove, 8.9% defragment and 0.1% compact.
        // While draining, insertions fall to 20% and removals rise to 71%. A tile already at
        // LongestRun turns an insertion roll into a removal.
        int insertShare = filling ? 560 : 200;
        if (roll < insertShare && model[tile].size() < LongestRun) {
            // Types run from 1 to 7, leaving out the surface type 0, so each tile keeps the single
            // surface that the invariants demand.
            int type = 1 + static_cast<int>(random() % 7);
            int base = static_cast<int>(random() % 40);
            MapElement element = MakeElement(static_cast<MapElementType>(type), base, base + 1 + random() % 8,
                                             static_cast<std::uint8_t>(random() % 32), nextTag++);
            // Cleared first, so that a refusal has to set the reason itself and can't pass on an
            // old one.
            CommandErrorReason = TextIdNone;
            MapElement* placed = nullptr;
            if (CheckMapElementSpace()) {
                placed = PlaceElement(tile % MapSizeTiles, tile / MapSizeTiles, element);
            }
            if (placed == nullptr) {
                ASSERT_EQ(CommandErrorReason, TextLandscapeDataAreaFull);
                ++refusals;
                filling = false;
            } else {
                TileModel& run = model[tile];
                // upper_bound puts the new element behind those of equal base, as the store does:
                // 8 inserted into bases 4, 8, 8, 12 goes to index 3.
                auto at = std::upper_bound(run.begin(), run.end(), element.baseHeight,
                                           [](int height, const MapElement& e) { return height < e.baseHeight; });
                run.insert(at, element);
                ++elements;
            }
        } else if (roll < 910) {
            TileModel& run = model[tile];
            if (run.size() > 1) {
                int surface = static_cast<int>(std::find_if(run.begin(), run.end(), [](const MapElement& e) {
                    return GetElementType(e) == MapElementTypeSurface;
                }) - run.begin());
                // Draws from one fewer than the run holds, then skips the surface. With the
                // surface at index 1 of 4, the draws 0, 1 and 2 become 0, 2 and 3.
                int victim = static_cast<int>(random() % (run.size() - 1));
                victim += victim >= surface;
                // The address is formed from the tile pointer at this moment, since insertions,
                // defragmentation and compaction may have moved the run.
                RemoveMapElement(MapTilePointers[tile] + victim);
                run.erase(run.begin() + victim);
                --elements;
                // Filling starts again only below half of the slots, so the run swings between a
                // full store and a roomy one instead of hovering at the limit.
                if (elements < MapElementSlots / 2) {
                    filling = true;
                }
            }
        } else if (roll < 999) {
            DefragmentMapStep();
        } else {
            CompactMapElements();
            ++compactions;
        }
        // Comparing the one chosen tile is cheap enough for each operation; damage to other tiles
        // comes to light in the full check.
        ExpectTileMatches(tile, model[tile]);
        if (operation % FullCheckInterval == 0 || operation == ModelOperations - 1) {
            ExpectStoreInvariants(model);
        }
        if (HasFatalFailure()) {
            FAIL() << "after operation " << operation;
        }
    }
    // Guards the test itself: without a refusal and a compaction, those paths would have gone
    // unexercised.
    EXPECT_GT(refusals, 0) << "the run reached a full store";
    EXPECT_GT(compactions, 0);
    // Compaction puts the runs in tile order, which the index rebuild needs, as it assigns them to
    // tiles by their order in the store.
    CompactMapElements();
    EXPECT_TRUE(CheckMapElementRuns(MapElements));
    EXPECT_TRUE(RebuildTileIndex());
    ExpectStoreInvariants(model);
}

}  // namespace
