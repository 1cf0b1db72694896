/*
 * Checks the store that keeps the map elements of all tiles in one array, each tile's run
 * contiguous and found through a pointer per tile. Inserting copies a run with its new element to
 * the end of the used part and frees the old slots, so holes build up. Defragmentation moves runs
 * down one tile at a time, and compaction packs the whole store. The tests follow slot numbers
 * through these steps, then bring the store to exact fill levels to see when space is won back and
 * when an insertion is refused without changing anything. Element pointers go stale once their run
 * moves, so the tests look runs up again through the tile pointers.
 */
#include <gtest/gtest.h>

#include <utility>

#include <cstring>
#include <functional>
#include <memory>

#include "core/command_error.h"
#include "world/map_store.h"
#include "world/map_test_support.h"
#include "world/world_texts.h"

namespace {

class MapStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        InitMapElements();
        CommandErrorReason = TextIdNone;
    }
};

int SlotOf(const MapElement* element) { return static_cast<int>(element - MapElements); }
int NextFreeSlot() { return SlotOf(MapElementsNextFree); }

// Writes a compacted store directly: each tile a surface at 4 and `extraOf(tile)` scenery
// elements above it, tagged with the tile and their place.
void BuildCompactedStore(const std::function<int(int)>& extraOf) {
    int slot = 0;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        int extra = extraOf(tile);
        ASSERT_LE(slot + 1 + extra, MapElementSlots);
        MapElements[slot++] = MakeElement(MapElementTypeSurface, 4, 4, 0, 0);
        for (int i = 0; i < extra; ++i) {
            // The bases climb from 6, above the surface at 4, which keeps the run in order.
            MapElements[slot++] = MakeElement(MapElementTypeSmallScenery, 6 + i, 7 + i, 0x0F, tile << 8 | i);
        }
        // The last slot written ends the run, and that is the surface itself when a tile has no
        // extras.
        MapElements[slot - 1].flags |= MapElementFlagLast;
    }
    std::memset(MapElements + slot, 0, sizeof(MapElement) * (MapElementSlots - slot));
    // The tile pointers and the end of the used part still describe the previous store until the
    // index is rebuilt.
    ASSERT_TRUE(RebuildTileIndex());
    ASSERT_EQ(NextFreeSlot(), slot);
}

// The whole map's contents tile by tile, to compare before and after a reshuffle.
std::vector<std::vector<MapElement>> Snapshot() {
    std::vector<std::vector<MapElement>> tiles;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        tiles.push_back(TileRun(tile));
    }
    return tiles;
}

void ExpectSameMap(const std::vector<std::vector<MapElement>>& expected) {
    for (int tile = 0; tile < MapTileCount; ++tile) {
        std::vector<MapElement> run = TileRun(tile);
        ASSERT_EQ(run.size(), expected[tile].size()) << "tile " << tile;
        for (std::size_t i = 0; i < run.size(); ++i) {
            ASSERT_TRUE(SameElement(run[i], expected[tile][i])) << "tile " << tile << " element " << i;
        }
    }
}

TEST_F(MapStoreTest, NewMapIsOneFlatSurfacePerTileInIndexOrder) {
    // Samples both ends of the index and the step from 127 to 128, where the second row begins.
    for (int tile : {0, 1, 127, 128, 8000, MapTileCount - 1}) {
        SCOPED_TRACE(tile);
        const MapElement& surface = *MapTilePointers[tile];
        EXPECT_EQ(SlotOf(&surface), tile);
        EXPECT_EQ(surface.typeAndDirection, 0);
        EXPECT_EQ(surface.flags, 0x80);
        EXPECT_EQ(surface.baseHeight, 4);
        EXPECT_EQ(surface.clearanceHeight, 0);
        EXPECT_EQ(surface.data[2], 1);
    }
    EXPECT_EQ(NextFreeSlot(), MapTileCount);
    // The index is y * 128 + x, and a position inside the tile finds the same run: x 4095 is tile
    // 127, so the index is 5 * 128 + 127 = 767.
    EXPECT_EQ(GetTileElements(127 * 32 + 31, 5 * 32), MapTilePointers[5 * 128 + 127]);
    EXPECT_EQ(GetTileElements(4096, 0), nullptr);
    EXPECT_EQ(GetTileElements(0, -1), nullptr);
    EXPECT_TRUE(CheckMapElementRuns(MapElements));
}

TEST_F(MapStoreTest, InsertionRelocatesTheRunInBaseOrder) {
    // Tile (3, 2): insert into the surface-only run, then an equal base, then one below the land.
    int tile = 2 * 128 + 3;
    MapElement* path = PlaceElement(3, 2, MakeElement(MapElementTypePath, 8, 12, 0x0F, 1));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(SlotOf(MapTilePointers[tile]), MapTileCount) << "the run moved to the end";
    EXPECT_TRUE(IsFreeSlot(MapElements[tile])) << "its old slot is freed";
    EXPECT_FALSE(IsLastElement(MapTilePointers[tile][0])) << "the surface gave up the last flag";
    EXPECT_TRUE(IsLastElement(*path));
    EXPECT_EQ(NextFreeSlot(), MapTileCount + 2);

    // This moves the run again, so the path pointer from the first insertion now refers to a freed
    // slot and isn't used any more.
    MapElement* sameBase = PlaceElement(3, 2, MakeElement(MapElementTypeSmallScenery, 8, 9, 0x01, 2));
    MapElement* below = PlaceElement(3, 2, MakeElement(MapElementTypeTrack, 2, 4, 0x0F, 3));
    ASSERT_NE(sameBase, nullptr);
    ASSERT_NE(below, nullptr);
    std::vector<MapElement> run = TileRun(tile);
    ASSERT_EQ(run.size(), 4u);
    EXPECT_EQ(GetElementType(run[0]), MapElementTypeTrack);
    EXPECT_EQ(GetElementType(run[1]), MapElementTypeSurface);
    EXPECT_EQ(GetElementType(run[2]), MapElementTypePath);
    EXPECT_EQ(GetElementType(run[3]), MapElementTypeSmallScenery) << "equal base goes behind";
    // The three insertions wrote runs of 2, 3 and 4 elements one after another. The first two
    // copies were freed when the run moved on, which leaves 5 free slots below the current run.
    EXPECT_EQ(NextFreeSlot(), MapTileCount + 2 + 3 + 4);
    EXPECT_EQ(SlotOf(MapTilePointers[tile]), MapTileCount + 5);
    for (int slot = MapTileCount; slot < MapTileCount + 5; ++slot) {
        EXPECT_TRUE(IsFreeSlot(MapElements[slot])) << slot;
    }
}

TEST_F(MapStoreTest, InsertedElementStartsCleanWithTheCallersFlags) {
    // Base 20 is above the surface at 4, so the element ends its run and carries 0x80 for that
    // reason, not because the caller passed it.
    MapElement* placed = InsertMapElement(5 * 32, 6 * 32, 20, 0x9F);   // a stray last bit is ignored
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->flags, 0x9F) << "last of its run";
    // Base 10 goes below the element at 20, so 0x83 loses its top bit and becomes 0x03.
    placed = InsertMapElement(5 * 32, 6 * 32, 10, 0x83);
    EXPECT_EQ(placed->flags, 0x03) << "not last: the bit is cleared";
    EXPECT_EQ(placed->baseHeight, 10);
    EXPECT_EQ(placed->clearanceHeight, 10);
    EXPECT_EQ(placed->data[0] | placed->data[1] | placed->data[2] | placed->data[3], 0);
}

TEST_F(MapStoreTest, RemovalShiftsWithinTheRunAndMovesTheLastFlag) {
    int tile = 40 * 128 + 40;
    PlaceElement(40, 40, MakeElement(MapElementTypePath, 8, 12, 0x0F, 1));
    PlaceElement(40, 40, MakeElement(MapElementTypeSmallScenery, 12, 14, 0x0F, 2));
    PlaceElement(40, 40, MakeElement(MapElementTypeBanner, 16, 18, 0x0F, 3));
    MapElement* start = MapTilePointers[tile];
    // The run lies at the very end of the used part, which is the condition for a removal to lower
    // the end.
    ASSERT_EQ(NextFreeSlot(), SlotOf(start) + 4);

    // Index 3 is the banner, the highest of the four.
    RemoveMapElement(start + 3);   // the last: the flag moves to the scenery before it
    EXPECT_TRUE(IsLastElement(start[2]));
    EXPECT_TRUE(IsFreeSlot(start[3]));
    EXPECT_EQ(NextFreeSlot(), SlotOf(start) + 3) << "the slot below the end is given back";

    // The scenery moves from index 2 to 1 with its last flag, and index 2 becomes free and is
    // given back.
    RemoveMapElement(start + 1);   // the path: the scenery moves down and becomes last
    EXPECT_EQ(MapTilePointers[tile], start);
    std::vector<MapElement> run = TileRun(tile);
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(GetElementType(run[1]), MapElementTypeSmallScenery);
    EXPECT_TRUE(IsLastElement(start[1]));
    EXPECT_TRUE(IsFreeSlot(start[2]));
    EXPECT_EQ(NextFreeSlot(), SlotOf(start) + 2);

    // Removal in a run that is not at the end leaves the end alone.
    PlaceElement(1, 1, MakeElement(MapElementTypePath, 8, 12, 0x0F, 4));
    int end = NextFreeSlot();
    RemoveMapElement(MapTilePointers[tile] + 1);
    EXPECT_EQ(NextFreeSlot(), end);
    EXPECT_EQ(TileRun(tile).size(), 1u);
}

TEST_F(MapStoreTest, DefragmentationClosesGapsTileByTileAfterTheCursor) {
    PlaceElement(10, 0, MakeElement(MapElementTypePath, 8, 12, 0x0F, 1));   // frees slot 10
    // A step works on the tile after the cursor, so 10 makes tile 11, directly behind the hole,
    // the first to move.
    MapDefragCursor = 10;
    DefragmentMapStep();
    EXPECT_EQ(MapDefragCursor, 11u);
    EXPECT_EQ(SlotOf(MapTilePointers[11]), 10) << "tile 11 moved down into the hole";
    EXPECT_TRUE(IsFreeSlot(MapElements[11]));
    EXPECT_EQ(SlotOf(MapTilePointers[12]), 12) << "one tile per step";

    // A whole turn of the cursor carries the hole to the end, where it is given back.
    for (int step = 0; step < MapTileCount; ++step) {
        DefragmentMapStep();
    }
    EXPECT_EQ(NextFreeSlot(), MapTileCount + 1);
    EXPECT_TRUE(CheckMapElementRuns(MapElements));
    EXPECT_EQ(TileRun(10).size(), 2u);
    for (int tile = 0; tile < MapTileCount; ++tile) {
        ASSERT_LT(SlotOf(MapTilePointers[tile]), MapTileCount + 1);
    }
    // From 11, one step per tile makes exactly one full round and comes back to 11.
    EXPECT_EQ(MapDefragCursor, 11u) << "wraps within the tile range";
}

TEST_F(MapStoreTest, CompactionPacksRunsInTileOrderAndZeroesTheRest) {
    PlaceElement(0, 0, MakeElement(MapElementTypePath, 8, 12, 0x0F, 1));
    PlaceElement(127, 127, MakeElement(MapElementTypeWall, 4, 8, 0x0F, 2));
    PlaceElement(0, 0, MakeElement(MapElementTypeBanner, 10, 12, 0x0F, 3));
    auto before = Snapshot();
    CompactMapElements();
    ExpectSameMap(before);
    // Tile 0 holds 3 elements, so tile 1 starts at 3. The last tile starts 2 slots after its
    // number, at 16,385, and with its 2 elements the used part ends at 16,387.
    EXPECT_EQ(SlotOf(MapTilePointers[0]), 0);
    EXPECT_EQ(SlotOf(MapTilePointers[1]), 3);
    EXPECT_EQ(SlotOf(MapTilePointers[MapTileCount - 1]), MapTileCount + 1);
    EXPECT_EQ(NextFreeSlot(), MapTileCount + 3);
    for (int slot = NextFreeSlot(); slot < MapElementSlots; ++slot) {
        ASSERT_EQ(MapElements[slot].typeAndDirection | MapElements[slot].flags, 0) << slot;
    }
    // The compacted store is what a save holds: the index rebuilt from it finds every run.
    ASSERT_TRUE(RebuildTileIndex());
    ExpectSameMap(before);
}

TEST_F(MapStoreTest, FullStoreDefragmentsThenCompactsThenRefuses) {
    // Runs packed to 10 slots short of the end: no room, and nothing to win back.
    int used = 0;
    BuildCompactedStore([&](int tile) {
        int extra = tile < 16'374 ? 2 : 1;   // 16,374 x 3 + 10 x 2 = 49,142
        used += 1 + extra;
        return extra;
    });
    // The store has 49,152 slots in all, so this leaves 10 free.
    ASSERT_EQ(used, MapElementSlots - 10);
    auto before = std::make_unique<MapElement[]>(MapElementSlots);
    // A byte copy of the whole array catches moved or rewritten slots that a comparison of runs
    // would miss.
    std::memcpy(before.get(), MapElements, sizeof MapElements);

    EXPECT_FALSE(CheckMapElementSpace());
    EXPECT_EQ(CommandErrorReason, TextLandscapeDataAreaFull);
    EXPECT_EQ(std::memcmp(before.get(), MapElements, sizeof MapElements), 0) << "nothing of the map changed";
    EXPECT_EQ(InsertMapElement(64, 64, 10, 0), nullptr);
    EXPECT_EQ(std::memcmp(before.get(), MapElements, sizeof MapElements), 0);

    // Holes early in the store, beyond the reach of 1,000 defragmentation steps from tile 0,
    // are won back by the compaction.
    for (int tile = 2000; tile < 2500; ++tile) {
        RemoveMapElement(MapTilePointers[tile] + 1);
    }
    auto expected = Snapshot();
    ASSERT_EQ(NextFreeSlot(), MapElementSlots - 10) << "the holes lie below the end";
    CommandErrorReason = TextIdNone;
    EXPECT_TRUE(CheckMapElementSpace());
    EXPECT_EQ(CommandErrorReason, TextIdNone);
    // The 10 slots that were free plus the 500 holes give 510, so no hole is left in the store.
    EXPECT_EQ(NextFreeSlot(), MapElementSlots - 510);
    ExpectSameMap(expected);
    EXPECT_TRUE(CheckMapElementRuns(MapElements));
}

TEST_F(MapStoreTest, DefragmentationAloneSufficesWhenTheHolesLieAheadOfTheCursor) {
    BuildCompactedStore([](int tile) { return tile < 16'374 ? 2 : 1; });
    // Stops before the last ten tiles, which have one extra element and so no index 2 to remove.
    for (int tile = MapTileCount - 30; tile < MapTileCount - 10; ++tile) {
        RemoveMapElement(MapTilePointers[tile] + 2);
    }
    auto expected = Snapshot();
    // One before the first tile with a hole, because a step handles the tile after the cursor.
    MapDefragCursor = MapTileCount - 31;
    EXPECT_TRUE(CheckMapElementSpace());
    ExpectSameMap(expected);
    // The 20 holes join the 10 slots already free.
    EXPECT_EQ(NextFreeSlot(), MapElementSlots - 30);
    EXPECT_TRUE(IsFreeSlot(*MapElementsNextFree)) << "freed by the steps, not zeroed by a compaction";
}

TEST_F(MapStoreTest, LongRunNeverWritesPastTheStore) {
    // 20 slots free at the end, enough for the usual check, but tile 500 has a run of 30.
    BuildCompactedStore([](int tile) { return tile == 500 ? 29 : tile < 16'337 ? 2 : 1; });
    ASSERT_EQ(MapElementSlots - NextFreeSlot(), 20);
    EXPECT_TRUE(CheckMapElementSpace()) << "room for an ordinary new run";
    auto before = std::make_unique<MapElement[]>(MapElementSlots);
    std::memcpy(before.get(), MapElements, sizeof MapElements);
    // The old run stays in place while the new one is written, so this needs 30 + 1 = 31 slots at
    // the end, more than the 20 free. The refusal has to come before the first slot is written.
    EXPECT_EQ(InsertMapElement(500 % 128 * 32, 500 / 128 * 32, 200, 0), nullptr);
    EXPECT_EQ(CommandErrorReason, TextLandscapeDataAreaFull);
    EXPECT_EQ(std::memcmp(before.get(), MapElements, sizeof MapElements), 0);

    // With a few holes to win back, the same insertion goes through.
    for (int tile = 3000; tile < 3012; ++tile) {
        RemoveMapElement(MapTilePointers[tile] + 1);
    }
    MapElement* placed = PlaceElement(500 % 128, 500 / 128, MakeElement(MapElementTypeBanner, 200, 202, 0x0F, 9));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(TileRun(500).size(), 31u);
    EXPECT_LE(MapElementsNextFree, MapElements + MapElementSlots);
}

TEST_F(MapStoreTest, AQueryPassThatCountsEveryTileKeepsTheApplyPassFromRunningOut) {
    // Tiles 500 and 501 hold runs of 10; 38 slots are free at the end and nothing can be won back.
    BuildCompactedStore([](int tile) { return tile == 500 || tile == 501 ? 9 : tile < 16'332 ? 2 : 1; });
    ASSERT_EQ(MapElementSlots - NextFreeSlot(), 38);
    // An insertion costs the tile's whole run plus the new element: 10 + 1 = 11.
    const int first = MapElementSlotsForInsert(500 % 128 * 32, 500 / 128 * 32);
    const int second = MapElementSlotsForInsert(501 % 128 * 32, 501 / 128 * 32);
    EXPECT_EQ(first, 11);
    EXPECT_EQ(MapElementSlotsForInsert(128 * 32, 0), 0) << "off the map";
    ASSERT_TRUE(CheckMapElementSpaceForInserts(first + second));
    // The apply pass: the second insertion still finds its run's room and the margin.
    EXPECT_NE(PlaceElement(500 % 128, 500 / 128, MakeElement(MapElementTypeBanner, 200, 202, 0x0F, 1)), nullptr);
    EXPECT_NE(PlaceElement(501 % 128, 501 / 128, MakeElement(MapElementTypeBanner, 200, 202, 0x0F, 2)), nullptr);
    EXPECT_EQ(TileRun(501).size(), 11u);

    // With 24 free, each insertion alone passes the usual check, but the second would fail halfway:
    // the query pass that counts both refuses before anything changes.
    BuildCompactedStore([](int tile) { return tile == 500 || tile == 501 ? 9 : tile < 16'346 ? 2 : 1; });
    ASSERT_EQ(MapElementSlots - NextFreeSlot(), 24);
    // One insertion of 11 passes with 24 free, while the 22 of both together don't, although 22 is
    // less than 24: the check keeps a margin beyond the slots asked for.
    EXPECT_TRUE(CheckMapElementSpace(first));
    CommandErrorReason = TextIdNone;
    EXPECT_FALSE(CheckMapElementSpaceForInserts(first + second));
    EXPECT_EQ(CommandErrorReason, TextLandscapeDataAreaFull);
}

TEST_F(MapStoreTest, AnInsertionOffTheMapIsRefusedInEveryBuild) {
    auto before = Snapshot();
    // Covers one tile beyond each of the four edges, where 128 * 32 = 4096 is the first position
    // outside, and a point far away.
    for (auto [x, y] : {std::pair{-32, 0}, {0, -32}, {128 * 32, 0}, {0, 128 * 32}, {1 << 20, 1 << 20}}) {
        EXPECT_EQ(InsertMapElement(x, y, 10, 0), nullptr) << x << "," << y;
    }
    // A base height is stored in one byte, so 256 would wrap round to 0 if it were accepted.
    EXPECT_EQ(InsertMapElement(64, 64, 256, 0), nullptr) << "a base above the highest";
    ExpectSameMap(before);
}

TEST_F(MapStoreTest, DamagedStoresAreRefused) {
    struct Case {
        const char* what;
        std::function<void()> damage;
        // The two functions look at different things: the index rebuild needs enough run ends,
        // while the run check also looks at what the runs contain. Damage that keeps the number of
        // ends intact therefore passes the first and fails the second.
        bool indexRebuilds;
    };
    const Case cases[] = {
        {"the last run has no end", [] {
             std::memset(MapElements, 0, sizeof MapElements);   // no last flag anywhere
         }, false},
        {"too few runs", [] {
             // From slot 16,382 on, nothing carries a last flag, so the store has two run ends too
             // few for its tiles.
             for (int slot = MapTileCount - 2; slot < MapElementSlots; ++slot) {
                 MapElements[slot] = MakeElement(MapElementTypePath, 4, 4, 0, 0);
             }
         }, false},
        {"a run without surface", [] { MapElements[7].typeAndDirection = MapElementTypePath << 2; }, true},
        {"a run with two surfaces", [] {
             MapElements[7].flags = 0;   // tiles 7 and 8 run together, the last tile ends in zeroes
             // Joining tiles 7 and 8 took away a run end; this flagged element adds one, so the
             // count of runs is right again.
             MapElements[MapTileCount] = MakeElement(MapElementTypePath, 4, 4, MapElementFlagLast, 0);
         }, true},
        {"a free slot inside a run", [] {
             // The last tile's surface moves one slot on with its flag, and its old slot becomes a
             // free marker that now heads the run.
             MapElements[MapTileCount] = MapElements[MapTileCount - 1];
             MapElements[MapTileCount - 1].typeAndDirection = MapElementFreeMarker;
             MapElements[MapTileCount - 1].flags = 0;
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages the global store, so each starts from a new map.
        InitMapElements();
        c.damage();
        EXPECT_FALSE(CheckMapElementRuns(MapElements));
        EXPECT_EQ(RebuildTileIndex(), c.indexRebuilds);
        // Holds even after a failed rebuild: the end pointer must not be left outside the array.
        EXPECT_LE(MapElementsNextFree, MapElements + MapElementSlots);
    }
}

}  // namespace
