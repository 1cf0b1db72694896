// Litter dropped on paths, capped, swept and cleared.
#include <gtest/gtest.h>

#include "core/game_tick.h"
#include "effect_test_support.h"

namespace {

constexpr int TileX = 40;
constexpr int TileY = 40;
constexpr int CentreX = TileX * TileSize + 16;
constexpr int CentreY = TileY * TileSize + 16;

// Gives each test an owned tile with a path at base 4, which is z 16. A piece of litter needs
// both, so a test that expects a refusal takes one condition away and keeps the others.
class LitterTest : public EffectWorldTest {
protected:
    void SetUp() override {
        EffectWorldTest::SetUp();
        Own(TileX, TileY);
        PlacePath(TileX, TileY, 4);
    }
    // Dropped facing larger x (quarter 2): it lands 4 units ahead.
    static void Drop(int type = LitterEmptyCan) { DropLitterAhead(CentreX - 4, CentreY, 16, 16, type); }
};

}  // namespace

TEST_F(LitterTest, APieceLandsAheadOnThePathWithItsTick) {
    // The tick is set before the drop because the piece is stamped with the counter's value at
    // that moment.
    GameTickCounter = 1234;
    Drop(LitterRubbish);
    ASSERT_EQ(LitterCount(), 1);
    // With a single piece on the map, the head of the litter list is the one just dropped.
    const std::uint16_t index = SpriteListHeads[SpriteListSlot(SpriteListLitter)];
    const SpriteRecord& piece = SpriteTable[index];
    EXPECT_EQ(piece.spriteKind, SpriteKindLitter);
    EXPECT_EQ(piece.subKind, LitterRubbish);
    EXPECT_EQ(piece.x, CentreX);
    EXPECT_EQ(piece.y, CentreY);
    EXPECT_EQ(piece.direction, 16);
    EXPECT_EQ(Litter(index).litterCreatedTick, 1234u);
}

TEST_F(LitterTest, NothingIsDroppedOffAPathOrOffTheParksLand) {
    struct Case {
        const char* what;
        int x, y, z;
    };
    // The first case lands at x 1328 - 4 = 1324, which is tile 41 and has no path. The other two
    // land at 1292, still on tile 40, so their height alone decides: 15 is one unit under the path
    // at 16.
    const Case cases[] = {
        {"beside the path", CentreX + 32, CentreY, 16},
        {"above the path", CentreX, CentreY, 48},
        {"below the path", CentreX, CentreY, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Owning the start tile rules out ownership as the reason for the refusal.
        Own((c.x) / TileSize, c.y / TileSize);
        DropLitterAhead(c.x, c.y, c.z, 0, LitterEmptyCan);   // quarter 0: 4 units toward smaller x
        EXPECT_EQ(LitterCount(), 0);
    }
    PlacePath(TileX + 2, TileY, 4);   // a path on land the park does not own
    // Lands at 1364 - 4 = 1360, the centre of tile 42, where the path is right and only the
    // ownership is lacking.
    DropLitterAhead(CentreX + 64 + 4, CentreY, 16, 0, LitterEmptyCan);
    EXPECT_EQ(LitterCount(), 0);
}

TEST_F(LitterTest, APathInATunnelTakesNoLitter) {
    Own(TileX + 1, TileY);
    MapElement* surface = Surface(TileX + 1, TileY);
    // Land at 12 * 4 = z 48 covers the path at z 16. The tile is owned and the piece would land on
    // its centre, so the cover is the one thing that can stop it.
    surface->baseHeight = 12;   // the land stands over the path
    surface->clearanceHeight = 12;
    PlacePath(TileX + 1, TileY, 4);
    DropLitterAhead(CentreX + 32 - 4, CentreY, 16, 16, LitterEmptyCan);
    EXPECT_EQ(LitterCount(), 0);
}

TEST_F(LitterTest, AtTheCapTheNewestPieceMakesRoom) {
    for (int i = 0; i < LitterCap; ++i) {
        // After the first ten, each piece has a tick of its own, so the newest can be recognised
        // by 100 + LitterCap - 1 once the list is full.
        GameTickCounter = static_cast<std::uint32_t>(i < 10 ? 7 : 100 + i);   // ten share the oldest tick
        Drop();
    }
    ASSERT_EQ(LitterCount(), LitterCap);
    GameTickCounter = 5000;
    Drop();
    EXPECT_EQ(LitterCount(), LitterCap);
    int oldest = 0;
    bool newestGone = true;
    bool added = false;
    // The walk ends at the first index outside the sprite table, so the link of the last piece has
    // to be MaxSprites or more.
    for (std::uint16_t i = SpriteListHeads[SpriteListSlot(SpriteListLitter)]; i < MaxSprites; i = SpriteTable[i].nextInList) {
        const std::uint32_t tick = Litter(i).litterCreatedTick;
        oldest += tick == 7;
        newestGone = newestGone && tick != 100 + LitterCap - 1;
        added = added || tick == 5000;
    }
    EXPECT_EQ(oldest, 10) << "old litter is never removed by the cap";
    EXPECT_TRUE(newestGone);
    EXPECT_TRUE(added);
}

TEST_F(LitterTest, BuildingClearsTheTileAndSweepingClearsWhatIsNear) {
    Drop();
    DropLitterAhead(CentreX + 4, CentreY + 10, 48, 0, LitterEmptyCan);   // nothing: no path at 48
    ASSERT_EQ(LitterCount(), 1);
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing and use namespace
        // constants.
        void (*remove)();
        bool removed;
    };
    // The piece lies at z 16. Building reaches down 32, so 48 clears it and 49 doesn't. Sweeping
    // measures each axis by itself: 8 off in both x and y still counts as near, although the
    // straight distance is over 11, while 9 in x alone is too far. In height, 16 away is near and
    // 17 is not.
    const Case cases[] = {
        {"building 32 above", [] { RemoveLitterOnTile(CentreX, CentreY, 48); }, true},
        {"building 33 above", [] { RemoveLitterOnTile(CentreX, CentreY, 49); }, false},
        {"building on the next tile", [] { RemoveLitterOnTile(CentreX + 32, CentreY, 16); }, false},
        {"sweeping 8 away", [] { SweepLitterNear(CentreX + 8, CentreY - 8, 32); }, true},
        {"sweeping 9 away", [] { SweepLitterNear(CentreX + 9, CentreY, 16); }, false},
        {"sweeping 17 below", [] { SweepLitterNear(CentreX, CentreY, -1); }, false},
        {"off the map", [] { RemoveLitterOnTile(-1, CentreY, 16); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases leave their piece lying, so the sprites are reset to give the next case
        // exactly one.
        ResetSprites();
        Drop();
        c.remove();
        EXPECT_EQ(LitterCount(), c.removed ? 0 : 1);
    }
}
