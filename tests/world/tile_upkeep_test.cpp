// The tile upkeep through the game tick: its walk over the map, the grass and the fountains.
#include <gtest/gtest.h>

#include <set>

#include "core/game_tick.h"
#include "effect_test_support.h"
#include "world/tile_upkeep.h"

namespace {

using TileUpkeepTest = EffectWorldTest;

// Visits of the tile until the upkeep reaches it `times` times.
void UpkeepTimes(int tileX, int tileY, int times) {
    // The cursor is read before the step because the step moves it on. A step counts when the
    // wanted tile is the one at the cursor.
    for (int visits = 0; visits < times;) {
        const UpkeepTile next = UpkeepTileAt(TileUpkeepCursor);
        if (next.x == tileX && next.y == tileY) ++visits;
        RunGameStep(GameStepUpdateTilesPerTick);
    }
}

}  // namespace

TEST_F(TileUpkeepTest, EveryTileComesRoundOnceIn16384StepsSpreadOverTheMap) {
    std::set<int> seen;
    // The tile depends on the cursor alone, so 16384 different results from 16384 cursors prove
    // that none is skipped or repeated.
    for (int cursor = 0; cursor < MapTileCount; ++cursor) {
        const UpkeepTile tile = UpkeepTileAt(cursor);
        seen.insert(tile.y * MapSizeTiles + tile.x);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(MapTileCount));
    // Neighbouring cursors land far apart: 1 and 2 each jump half of the 128-tile map, one along x
    // and the other along y.
    EXPECT_EQ(UpkeepTileAt(1).x, 64);
    EXPECT_EQ(UpkeepTileAt(2).y, 64);
    RunGameStep(GameStepUpdateTilesPerTick);
    EXPECT_EQ(TileUpkeepCursor, TilesUpkeptPerTick);
}

TEST_F(TileUpkeepTest, GrassGrowsOnOwnedOpenLandAndIsCutElsewhere) {
    struct Case {
        const char* what;
        void (*prepare)(int x, int y);
        // Picks the outcome: 2 expects the grass to grow, 1 expects it cut.
        int length;
    };
    const Case cases[] = {
        {"owned and open", [](int x, int y) { Own(x, y); }, 2},
        {"not owned", [](int, int) {}, 1},
        {"under water", [](int x, int y) { Own(x, y); Flood(x, y, 2); }, 1},
        {"under a path", [](int x, int y) { Own(x, y); PlacePath(x, y, 4); }, 1},
        {"under a wall only", [](int x, int y) {
             Own(x, y);
             PlaceElement(x, y, MakeElement(MapElementTypeWall, 4, 8));
         }, 2},
    };
    int tileX = 10;
    // Every case gets its own tile, x from 10 to 14, because the world is not reset in between.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare(tileX, 20);
        Surface(tileX, 20)->data[2] = 0x05;   // grass of length 5, its counter at 0
        UpkeepTimes(tileX, 20, 16 + 16);      // a phase and a counter's worth; at most 16 more after the phase
        if (c.length == 2) {
            EXPECT_EQ(GetGrassLength(*Surface(tileX, 20)), 6) << "grown by one";
        } else {
            // Compares the whole byte, so the counter bits must be back at 0 along with the length
            // of 1.
            EXPECT_EQ(Surface(tileX, 20)->data[2], 1) << "cut";
        }
        ++tileX;
    }
}

TEST_F(TileUpkeepTest, AParkWithFountainsShowsJetsWithinOneRoundOfTheUpkeep) {
    for (int x = 60; x < 64; ++x) {
        Own(x, 40);
        PlacePath(x, 40, 4, 5);
    }
    int firstJet = -1;
    // Runs full ticks, not the upkeep step alone, and stops at the first jet; -1 is left standing
    // if none appears.
    for (int tick = 0; tick < 1700 && firstJet < 0; ++tick) {
        RunGameTick();
        if (!Effects(MiscSpriteFountainJet).empty()) firstJet = tick;
    }
    EXPECT_GE(firstJet, 0) << "jets within 1,700 ticks";
}
