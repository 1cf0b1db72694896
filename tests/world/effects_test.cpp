// Effects through the game's effect step: lifetimes, the money text, debris, balloons, the
// untrusted fields of a loaded park.
#include <gtest/gtest.h>

#include <set>

#include "core/game_command.h"
#include "effect_test_support.h"

namespace {

// On a tile corner (2048 / 32 = 64), so X + 31 in the balloon test is still the same tile.
constexpr int X = 2048;
constexpr int Y = 2048;

using EffectTest = EffectWorldTest;

}  // namespace

// The counts include the tick that frees the effect, since TicksToLive looks at the list after
// each tick.
TEST_F(EffectTest, EachKindLivesItsTicks) {
    struct Case {
        const char* what;
        void (*create)();
        int ticks;
    };
    // The money text's 110 is 55 steps of two ticks. A crash particle lives 140 ticks plus the low
    // bits of its random value: 0x7F adds 127, giving 267. The value is set directly before the
    // creation because another draw in between would use it up.
    const Case cases[] = {
        {"puff", [] { CreateRisingParticle(X, Y, 100); }, 52},
        {"money text", [] { CreateMoneyEffect(X, Y, 40, 150); }, 110},
        {"explosion cloud", [] { CreateExplosionCloud(X, Y, 40); }, 36},
        {"crash splash", [] { CreateCrashSplash(X, Y, 40); }, 85},
        {"explosion flare", [] { CreateExplosionFlare(X, Y, 40); }, 124},
        {"popping balloon", [] { CreateBalloon(X, Y, 40, 3, true); }, 5},
        {"shortest crash particle", [] { SetNextRandom(0x00000000); CreateCrashParticle(X, Y, 200, 0); }, 140},
        {"longest crash particle", [] { SetNextRandom(0x0000007F); CreateCrashParticle(X, Y, 200, 0); }, 267},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSprites();
        c.create();
        ASSERT_EQ(EffectCount(), 1);
        EXPECT_EQ(TicksToLive(), c.ticks);
    }
}

TEST_F(EffectTest, KindsArePlacedWithTheirBoxAndHeight) {
    CreateExplosionCloud(X, Y, 40);
    // at(0) throws if nothing was created, so the test fails here instead of reading past the end
    // of the vector.
    const SpriteRecord& cloud = SpriteTable[Effects(MiscSpriteExplosionCloud).at(0)];
    EXPECT_EQ(cloud.z, 44);
    EXPECT_EQ(cloud.drawHalfWidth, 44);
    EXPECT_EQ(cloud.drawHeightAbove, 32);
    EXPECT_EQ(cloud.drawHeightBelow, 34);
    CreateCrashSplash(X, Y, 40);
    EXPECT_EQ(SpriteTable[Effects(MiscSpriteCrashSplash).at(0)].z, 43);
}

TEST_F(EffectTest, TheDispatcherShowsACommandsCostAsFloatingText) {
    // The command routines reach the effect through the dispatcher's hook, which the world fills.
    GameCommandHooks.createMoneyEffect(X, Y, 50, -150);
    GameCommandHooks.createMoneyEffect(X + 64, Y, 50, 0);
    const std::vector<std::uint16_t> texts = Effects(MiscSpriteMoneyText);
    ASSERT_EQ(texts.size(), 2u);
    // The order of the list is not assumed: the sign of one amount tells which record is the loss.
    const bool lossFirst = MiscSprite(texts[0]).moneyAmount < 0;
    const MiscSpriteRecord& loss = MiscSprite(texts[lossFirst ? 0 : 1]);
    const MiscSpriteRecord& zero = MiscSprite(texts[lossFirst ? 1 : 0]);
    EXPECT_EQ(loss.moneyAmount, -150);
    EXPECT_EQ(MoneyEffectText(loss.moneyAmount), 1520);
    // The choice of text, 1520 against 1519, carries the sign, so the amount itself is shown
    // positive.
    EXPECT_EQ(MoneyEffectShownAmount(loss.moneyAmount), 150u);
    EXPECT_EQ(MoneyEffectText(zero.moneyAmount), 1519);
}

TEST_F(EffectTest, TheMoneyTextStepsLeftEverySecondTickAndEndsAfter55Steps) {
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(rotation);
        ResetSprites();
        ViewRotation = static_cast<std::uint8_t>(rotation);
        CreateMoneyEffect(X, Y, 50, 20);
        const std::uint16_t index = Effects(MiscSpriteMoneyText).at(0);
        Tick();
        EXPECT_EQ(SpriteTable[index].x, X);
        Tick();
        EXPECT_EQ(SpriteTable[index].x, X + MoneyEffectMoveTable[rotation].x);
        EXPECT_EQ(SpriteTable[index].y, Y + MoneyEffectMoveTable[rotation].y);
        EXPECT_EQ(SpriteTable[index].z, 50);
        EXPECT_EQ(MiscSprite(index).wobbleCounter, 2);
        // Makes 109 ticks in all, or 54 whole steps with the text still alive; the 110th tick
        // completes step 55 and frees it.
        Tick(107);
        EXPECT_EQ(EffectCount(), 1);
        EXPECT_EQ(MiscSprite(index).effectFrame, 54);
        Tick();
        EXPECT_EQ(EffectCount(), 0);
    }
}

TEST_F(EffectTest, APuffIsMadeOnlyAboveTheLand) {
    CreateRisingParticle(X, Y, 16);   // the flat map's land is at 16
    EXPECT_EQ(EffectCount(), 0);
    CreateRisingParticle(X, Y, 17);
    EXPECT_EQ(EffectCount(), 1);
}

TEST_F(EffectTest, ACrashParticleBouncesOnLandAndSplashesIntoWater) {
    SetNextRandom(0);   // straight up at one unit a tick
    CreateCrashParticle(X, Y, 20, 0x0B03);
    const std::uint16_t index = Effects(MiscSpriteCrashParticle).at(0);
    // Both colours come packed in one value: 0x0B03 has 3 in the low byte and 0x0B, or 11, in the
    // high byte.
    EXPECT_EQ(MiscSprite(index).effectColour1, 3);
    EXPECT_EQ(MiscSprite(index).effectColour2, 11);
    bool bounced = false;
    for (int tick = 0; tick < 100 && !bounced; ++tick) {
        // Taken before the tick, so a bounce shows as a fall turning into a rise within one
        // update. The limit of 100 ticks stays inside the particle's shortest life of 140, so the
        // index still refers to it.
        const std::int32_t falling = MiscSprite(index).velocityZ;
        Tick();
        if (falling < 0 && MiscSprite(index).velocityZ > 0) {
            bounced = true;
            EXPECT_EQ(SpriteTable[index].z, 16) << "put back on the land";
        }
    }
    EXPECT_TRUE(bounced);
    EXPECT_TRUE(PlayedSounds.empty());

    ResetSprites();
    Flood(X / TileSize, Y / TileSize, 2);   // water at 32 over land at 16
    SetNextRandom(0);
    CreateCrashParticle(X, Y, 40, 0);
    for (int tick = 0; tick < 100 && Effects(MiscSpriteCrashParticle).size() == 1; ++tick) Tick();
    EXPECT_TRUE(Effects(MiscSpriteCrashParticle).empty());
    ASSERT_EQ(Effects(MiscSpriteCrashSplash).size(), 1u);
    // The splash sits 3 above the height it is created at, here the water surface, while the sound
    // comes from the surface itself.
    EXPECT_EQ(SpriteTable[Effects(MiscSpriteCrashSplash)[0]].z, 32 + 3);
    ASSERT_EQ(PlayedSounds.size(), 1u);
    EXPECT_EQ(PlayedSounds[0].sound, SoundCrashSplash);
    EXPECT_EQ(PlayedSounds[0].z, 32);
}

TEST_F(EffectTest, ACrashParticlesFrameLoopsThroughItsTwelveImages) {
    SetNextRandom(0x000000FF);   // frame 0xFF * 12, the highest start
    CreateCrashParticle(X, Y, 300, 0);
    const std::uint16_t index = Effects(MiscSpriteCrashParticle).at(0);
    // One tick short of the shortest life, so each read finds a live record.
    for (int tick = 0; tick < 139; ++tick) {
        Tick();
        // The highest start, 0xFF * 12 = 0xBF4, lies only 12 below 0xC00 (256 * 12), so a frame
        // that advanced without wrapping would soon run past it.
        ASSERT_LT(MiscSprite(index).effectFrame, 0xC00) << tick;
    }
}

TEST_F(EffectTest, ABalloonPopsAtAHeightSetByWhereItFloats) {
    struct Case {
        int x;
        int popZ;
    };
    // Both balloons start at 900, below either popping height. Moving 31 units along x lowers that
    // height by 31, from 943 to 912.
    for (const Case c : {Case{X + 31, 912}, Case{X, 943}}) {
        SCOPED_TRACE(c.popZ);
        ResetSprites();
        PlayedSounds.clear();
        CreateBalloon(c.x, Y, 900, 5, false);
        const std::uint16_t index = Effects(MiscSpriteBalloon).at(0);
        // effectTimer stays 0 while the balloon floats, so leaving 0 marks the tick it pops.
        for (int tick = 0; tick < 300 && MiscSprite(index).effectTimer == 0; ++tick) Tick();
        EXPECT_EQ(MiscSprite(index).effectTimer, 1);
        EXPECT_EQ(SpriteTable[index].z, c.popZ);
        ASSERT_EQ(PlayedSounds.size(), 1u);
        EXPECT_EQ(PlayedSounds[0].sound, SoundBalloonPop);
        // Once popped, it lasts as long as a balloon created already popping.
        EXPECT_EQ(TicksToLive(), 5);
    }
}

TEST_F(EffectTest, EffectsFromADamagedParkAreFreedAtTheirFirstUpdate) {
    struct Case {
        const char* what;
        void (*damage)(MiscSpriteRecord&);
    };
    const Case cases[] = {
        {"unknown kind", [](MiscSpriteRecord& s) { s.header.subKind = MiscSpriteTypeCount; }},
        {"unknown particle set", [](MiscSpriteRecord& s) { s.header.subKind = MiscSpriteCrashParticle; s.particleVariant = 5; }},
        {"unknown bird state", [](MiscSpriteRecord& s) { s.header.subKind = MiscSpriteWaterBird; s.birdState = 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSprites();
        CreateExplosionCloud(X, Y, 40);
        // Taken while the record still has a known kind, because Effects finds records by kind and
        // the damage may change it.
        const std::uint16_t index = Effects(MiscSpriteExplosionCloud).at(0);
        SpriteTable[index].subKind = MiscSpriteExplosionCloud;
        c.damage(MiscSprite(index));
        // Tick advances this counter, so setting it gives each case the same starting point.
        DateTickCounter = 0;
        Tick();
        EXPECT_EQ(EffectCount(), 0);
    }
}

TEST_F(EffectTest, AnUpdateThatFreesItsRecordDoesNotStopTheOthers) {
    CreateBalloon(X, Y, 40, 1, true);
    for (int i = 0; i < 3; ++i) CreateExplosionCloud(X + 32 * i, Y, 40);
    Tick(5);   // the balloon is freed in the middle of the walk
    EXPECT_EQ(Effects(MiscSpriteExplosionCloud).size(), 3u);
    // Each cloud gains 0x80 a tick, so all three must stand at 640. A walk cut short when the
    // balloon is freed on the fifth tick would leave the clouds after it at 512.
    for (std::uint16_t index : Effects(MiscSpriteExplosionCloud)) EXPECT_EQ(MiscSprite(index).effectFrame, 5 * 0x80);
}
