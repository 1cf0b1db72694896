// Fountain jets and water birds through the game's effect step.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/game_tick.h"
#include "effect_test_support.h"

namespace {

constexpr int TileX = 64;
constexpr int TileY = 64;
// A tile is 32 units wide, so this corner lies at 2048. A jet made at CornerX + 32 stands on the
// tile's high x edge, and with direction 0 it comes down at CornerX, where the tile at TileX - 1
// begins.
constexpr int CornerX = TileX * TileSize;
constexpr int CornerY = TileY * TileSize;
// Counted in map height units. Sprites use four z units for each, so a jet on this path has z 16.
constexpr int PathBase = 4;

class FountainTest : public EffectWorldTest {
protected:
    // Ticks until no jet is left; the jump counts of every jet seen on the way.
    std::set<int> RunJets(int limit = 2000) {
        // Counts are read before each tick, so the jets present at the call are included. Reaching
        // the limit is not reported here; the callers notice a broken chain only by the counts in
        // the set.
        std::set<int> counts;
        for (int tick = 0; tick < limit; ++tick) {
            const std::vector<std::uint16_t> jets = Effects(MiscSpriteFountainJet);
            if (jets.empty()) break;
            for (std::uint16_t index : jets) counts.insert(MiscSprite(index).jumpCount);
            Tick();
        }
        return counts;
    }
};

using WaterBirdTest = EffectWorldTest;

}  // namespace

TEST_F(FountainTest, PatternZeroLaunchesFromTheFirstFourStartsAndEachJumpsOnce) {
    MapElement* path = PlacePath(TileX, TileY, PathBase, 5);
    PlacePath(TileX - 1, TileY, PathBase, 5);   // a neighbour to jump to, never used by single jets
    DateTickCounter = 0;                          // pattern 0
    StartFountainJets(CornerX, CornerY, *path);
    std::vector<std::uint16_t> jets = Effects(MiscSpriteFountainJet);
    ASSERT_EQ(jets.size(), 4u);
    std::set<int> starts;
    for (std::uint16_t index : jets) {
        const MiscSpriteRecord& jet = MiscSprite(index);
        // Each jet is matched to a start by position and direction together. A jet that fits none
        // of the four adds nothing, and two jets on one start add it once, so either mistake
        // leaves the set short in the check below.
        for (int s = 0; s < 4; ++s) {
            if (jet.header.x == CornerX + FountainStartOffsets[s].x && jet.header.y == CornerY + FountainStartOffsets[s].y &&
                jet.jet.jetDirection == FountainStartDirections[s]) {
                starts.insert(s);
                EXPECT_EQ(jet.jet.jetFlags, FountainPatternFlags[0] | FountainStartSideFlags[s]);
            }
        }
        EXPECT_EQ(jet.header.z, PathBase * 4);
        // A full turn of a sprite is 32 steps, so each quarter turn of the jet is 8.
        EXPECT_EQ(jet.header.direction, jet.jet.jetDirection * 8);
    }
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2, 3}));
    int ticks = 0;
    // The cap of 100 keeps a jet that never ends from hanging the test. The expected 26 is 16
    // times 1.6, or 25.6, rounded up to whole ticks.
    while (!Effects(MiscSpriteFountainJet).empty() && ticks < 100) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 26) << "16 frames of 1.6 ticks, nothing after";
}

TEST_F(FountainTest, ABounceChainBetweenTwoFountainsMakesEightJets) {
    PlacePath(TileX, TileY, PathBase, 5);
    PlacePath(TileX - 1, TileY, PathBase, 5);
    // The first jet has count 0, so a chain that ends with count 7 consists of eight jets.
    CreateFountainJet(CornerX + 32, CornerY, PathBase * 4, 0, JetFlagBounce, 0);
    EXPECT_EQ(RunJets(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}))
        << "each landing counts one more before handing on; the eighth stops";
}

TEST_F(FountainTest, SplitJetsStopAtTheThirdGeneration) {
    PlacePath(TileX, TileY, PathBase, 5);
    PlacePath(TileX - 1, TileY, PathBase, 5);
    // Starting at count 2 leaves room for one more generation, 3. The second run starts at 3
    // already, so its landing must bring no new jet.
    CreateFountainJet(CornerX + 32, CornerY, PathBase * 4, 0, JetFlagSplit, 2);
    EXPECT_EQ(RunJets(), (std::set<int>{2, 3}));
    ResetSprites();
    CreateFountainJet(CornerX + 32, CornerY, PathBase * 4, 0, JetFlagSplit, 3);
    EXPECT_EQ(RunJets(), (std::set<int>{3}));
}

TEST_F(FountainTest, ARandomPickWrapsPastTheLastCandidate) {
    // Only the jet's own tile is a candidate where it lands: numbers 2 and 4.
    PlacePath(TileX, TileY, PathBase, 5);
    struct Case {
        std::uint32_t random;
        int heading;
    };
    // 0xFFFA picks the first candidate with heading 1, and 0xFFFB, just one higher, the second
    // with heading 2. 0xFFFF lies past both and must come round to the first again.
    for (const Case c : {Case{0x0000FFFF, 1}, Case{0x0000FFFB, 2}, Case{0x0000FFFA, 1}}) {
        SCOPED_TRACE(c.random);
        ResetSprites();
        CreateFountainJet(CornerX + 32, CornerY, PathBase * 4, 0, 0, 0);
        MiscSpriteRecord& jet = MiscSprite(Effects(MiscSpriteFountainJet).at(0));
        // Set right before the call, so that the first draw ContinueFountainJet makes is this
        // value.
        SetNextRandom(c.random);
        ContinueFountainJet(jet);
        const std::vector<std::uint16_t> jets = Effects(MiscSpriteFountainJet);
        ASSERT_EQ(jets.size(), 2u);
        // The landing is called directly rather than by a tick, so the old jet is still in the
        // list beside its successor. The list order is not relied on; the new jet is the one with
        // the other sprite index.
        const MiscSpriteRecord& next = MiscSprite(jets[0] == jet.header.spriteIndex ? jets[1] : jets[0]);
        EXPECT_EQ(next.jet.jetDirection, c.heading);
        EXPECT_EQ(next.header.x, CornerX);
        EXPECT_EQ(next.jet.jetFlags & JetFlagOddSide, 0);
    }
    ResetSprites();
    CreateFountainJet(CornerX + 32, CornerY, PathBase * 4, 0, 0, 0);
    SetNextRandom(0x00001FFF);   // below the chance of going on
    ContinueFountainJet(MiscSprite(Effects(MiscSpriteFountainJet).at(0)));
    EXPECT_EQ(Effects(MiscSpriteFountainJet).size(), 1u);
}

TEST_F(WaterBirdTest, ABirdOverDryLandFliesOnAndLeavesTheMap) {
    SetNextRandom(0x00000000);   // from edge 0, right at it: (4095, target y), heading 0
    CreateWaterBird(CornerX, CornerY);
    const std::uint16_t index = Effects(MiscSpriteWaterBird).at(0);
    EXPECT_EQ(SpriteTable[index].x, 4095);
    EXPECT_EQ(SpriteTable[index].z, WaterBirdStartZ);
    bool leaving = false;
    for (int tick = 0; tick < 20'000 && EffectCount() == 1; ++tick) {
        Tick();
        // The tick may just have freed the bird, so the count is checked again before its record
        // is read.
        if (EffectCount() == 1) leaving = leaving || MiscSprite(index).birdState == 4;
    }
    EXPECT_TRUE(leaving);
    EXPECT_EQ(EffectCount(), 0);
}

TEST_F(WaterBirdTest, ALeavingBirdIsFreedWhenItsNextStepLeavesTheMap) {
    struct Case {
        int x;
        bool freed;
    };
    // A step of two units takes 4093 to 4095, still on the map, and 4094 to 4096, just beyond it.
    for (const Case c : {Case{4093, false}, Case{4094, true}}) {
        SCOPED_TRACE(c.x);
        ResetSprites();
        CreateWaterBird(CornerX, CornerY);
        const std::uint16_t index = Effects(MiscSpriteWaterBird).at(0);
        MiscSprite(index).birdState = 4;
        SpriteTable[index].direction = 16;   // toward larger x
        MoveSprite(index, static_cast<std::int16_t>(c.x), CornerY, 400);
        DateTickCounter = 0;
        Tick();
        EXPECT_EQ(EffectCount() == 0, c.freed);
    }
}

TEST_F(WaterBirdTest, ALakeOfTheParkDrawsAFlockThatSwimsOnIt) {
    for (int x = TileX - 3; x <= TileX + 3; ++x) {
        for (int y = TileY - 3; y <= TileY + 3; ++y) Flood(x, y, 2);
    }
    // Both halves of the random value are the same, so it does not matter which one gives x and
    // which y.
    SetNextRandom((32u << 16) | 32u);   // tile (64, 64)
    EXPECT_FALSE(TryCreateWaterBirds()) << "not the park's";
    Own(TileX, TileY);
    SetNextRandom((32u << 16) | 32u);
    ASSERT_TRUE(TryCreateWaterBirds());
    const std::vector<std::uint16_t> birds = Effects(MiscSpriteWaterBird);
    EXPECT_GE(birds.size(), 2u);
    EXPECT_LE(birds.size(), 5u);
    bool swimming = false;
    for (int tick = 0; tick < 8000 && !swimming; ++tick) {
        Tick();
        for (std::uint16_t index : Effects(MiscSpriteWaterBird)) {
            if (MiscSprite(index).birdState == 1) {
                swimming = true;
                // Water level 2 is height 8, and at four z units for each height unit that is z
                // 32.
                EXPECT_EQ(SpriteTable[index].z, 32) << "on the water";
            }
        }
    }
    EXPECT_TRUE(swimming);

    // A smaller lake is no place for a flock.
    ResetSprites();
    // Drying these four columns leaves x 64 to 66 wet, 21 of the 49 tiles. The chosen tile is
    // still water and still owned, so only the size of the lake can turn the flock away.
    for (int y = TileY - 3; y <= TileY + 3; ++y) {
        for (int x : {TileX - 3, TileX - 2, TileX - 1, TileX + 3}) Flood(x, y, 0);
    }
    SetNextRandom((32u << 16) | 32u);
    EXPECT_FALSE(TryCreateWaterBirds());
}

TEST_F(WaterBirdTest, TheGameTickBringsBirdsToTheParksLakeInTheFirstTwoMonths) {
    for (int x = 28; x < 100; ++x) {
        for (int y = 28; y < 100; ++y) {
            Flood(x, y, 2);
            Own(x, y);
        }
    }
    int mostBirds = 0;
    int ticks = 0;
    // The loop should end because the month moves on to 2. The tick cap only guards against a
    // calendar that stands still, which the last check would report. The peak is recorded because
    // birds can come and go between ticks.
    while ((MonthsElapsed & 7) < 2 && ticks < 100'000) {
        RunGameTick();
        ++ticks;
        mostBirds = std::max(mostBirds, static_cast<int>(Effects(MiscSpriteWaterBird).size()));
    }
    EXPECT_GE(mostBirds, 2);
    EXPECT_LT(ticks, 100'000);
}
