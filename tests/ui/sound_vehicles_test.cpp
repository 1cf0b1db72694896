/*
 * Drives UpdateVehicleSounds against the headless sink and checks which cars are heard, which
 * slots they hold and how each voice sounds. A test places cars, whose sounds reach the code
 * through the fixture's car hook, puts the main view near them and then updates. One update
 * collects the audible cars in HeardVehicles, and these claim slots in SoundEffectChannels whose
 * buffers the tests read back. A slot keeps its fade from one update to the next, so expected
 * volumes depend on how many updates have run. Sound has to be opened before voices can be
 * inspected.
 */
#include "core/data_files.h"
#include "sound_test_support.h"

namespace {

class VehicleSoundsTest : public SoundLogicTest {
protected:
    // A train's first car on land of height 4 (z 64 is above it, 0 below), with its sounds.
    static std::uint16_t AddCar(int x, int y, int z, CarSound sound) {
        // The sprite alone is silent: the entry in TestCars is what the hook reports. Erasing it
        // later makes the car inaudible while its sprite stays on the map.
        const std::uint16_t car = AddSprite(SpriteKindVehicle, SpriteListTrains, x, y, z);
        TestCars[car] = sound;
        return car;
    }

    // The main view placed so that the car's screen box centre shows at the screen point.
    static void ViewCarAt(std::uint16_t car, int screenX, int screenY, int zoom) {
        // The shift turns screen pixels into view units. At zoom 1, screen x 320 stands for 640
        // view units, so the view starts 640 to the left of the box's centre.
        const SpriteRecord& sprite = SpriteTable[car];
        SetMainView((sprite.screenLeft + sprite.screenRight) / 2 - (screenX << zoom),
                    (sprite.screenTop + sprite.screenBottom) / 2 - (screenY << zoom), zoom);
    }

    // Voice 0 carries the running sound and voice 1 the second sound of the same car.
    static HeadlessSound Voice(int slot, int voice) {
        return HeadlessSampleSound(SoundEffectChannels[slot].voices[voice].buffer);
    }
};

constexpr CarSound Running{.runningSound = 1, .runningVolume = 255, .velocity = 0x40000, .frequencyShift = 3};

TEST(VehicleSoundFrequency, ScalesTheSpeedOntoTheMixersRange) {
    struct Case {
        std::int32_t velocity;
        bool doubled;
        std::int8_t shift;
        std::int32_t frequency;
    };
    // The base is 11,025 and the shift adds 16 per step, so -128 gives 13,781 - 2,048 = 11,733.
    // The size of INT32_MIN does not fit a signed 32-bit value, so that row also guards the
    // negation and the doubling against overflow.
    const Case cases[] = {
        {0, false, 0, 11'025},
        {0x40000, false, 0, 13'781},           // 8,192 x 5,512 / 16,384 = 2,756
        {-0x40000, false, 3, 13'829},          // the speed's size, then 16 per shift step
        {0x40000, true, 0, 16'537},            // doubled: 16,384 -> 5,512
        {0x40000, false, -128, 11'733},
        {INT32_MIN, true, 127, 100'000},       // 2^32 / 32 would need 45 MHz: the mixer's top
        {INT32_MAX, false, 0, 100'000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VehicleSoundFrequency(c.velocity, c.doubled, c.shift), c.frequency) << c.velocity << " " << c.doubled;
    }
}

TEST_F(VehicleSoundsTest, AHeardCarFadesInAboveGroundAndLoops) {
    OpenSound();
    CarSound sound = Running;
    sound.secondSound = 3;
    sound.secondVolume = 243;
    const std::uint16_t car = AddCar(3000, 3000, 64, sound);
    ViewCarAt(car, 320, 240, 0);
    UpdateVehicleSounds();
    ASSERT_EQ(HeardVehicleCount, 1);
    EXPECT_EQ(SoundEffectChannels[0].sprite, car);
    EXPECT_EQ(SoundEffectChannels[0].fade, 44) << "claimed at 48, then 4 towards 0";
    HeadlessSound running = Voice(0, 0);
    EXPECT_EQ(running.sample, 1);
    EXPECT_TRUE(running.looping);
    // The fade is taken off the loudness before scaling: 255 x 211 / 8 = 6,725, which gives
    // -1,466.
    EXPECT_EQ(running.volume, 255 * (255 - 44) / 8 - 8191);
    EXPECT_EQ(running.pan, 0);
    EXPECT_EQ(running.frequency, 13'829);
    HeadlessSound second = Voice(0, 1);
    EXPECT_EQ(second.sample, 3);
    EXPECT_FALSE(second.looping);
    EXPECT_EQ(second.volume, 243 * (255 - 44) / 8 - 8191);
    EXPECT_EQ(second.frequency, 0) << "the second sound plays at its own rate";
    // Eleven more steps of 4 bring the fade from 44 to exactly 0, where the volume reaches 8,128 -
    // 8,191 = -63.
    for (int tick = 0; tick < 11; ++tick) UpdateVehicleSounds();
    EXPECT_EQ(SoundEffectChannels[0].fade, 0);
    EXPECT_EQ(Voice(0, 0).volume, 255 * 255 / 8 - 8191);

    // The car stays heard through its second sound, so only the voice of the missing sound may go.
    TestCars[car].runningSound = SoundIdNone;
    UpdateVehicleSounds();
    EXPECT_FALSE(Voice(0, 0).present) << "a voice whose sound is gone is released";
    EXPECT_TRUE(Voice(0, 1).present);
}

TEST_F(VehicleSoundsTest, LoudnessFallsOffPastTheScreenAndWithTheZoomAndUnderground) {
    struct Case {
        const char* name;
        int z;
        int screenX;
        int zoom;
        int loudness;   // before the first tick's fade of 44 (48 underground)
    };
    const Case cases[] = {
        {"centre", 64, 320, 0, 255},
        {"100 pixels right of the screen: pan 2,688", 64, 740, 0, (3072 - 2688) / 4},
        {"zoom 1", 64, 320, 1, 255 - 35},
        {"zoom 2", 64, 320, 2, 255 - 70},
        {"underground the fade stays", 0, 320, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs fresh state: a slot left from the previous row would go on fading instead
        // of being claimed at 48, and its car would still be on the map. The fixture's own SetUp
        // has already run once, so it has to bear being repeated.
        SetUp();
        OpenSound();
        const std::uint16_t car = AddCar(3000, 3000, c.z, Running);
        ViewCarAt(car, c.screenX, 240, c.zoom);
        UpdateVehicleSounds();
        ASSERT_EQ(HeardVehicleCount, 1);
        const int fade = c.z == 0 ? 48 : 44;
        EXPECT_EQ(SoundEffectChannels[0].fade, fade);
        // At 740 pixels the loudness is 96, less the fade of 44 leaves 52, and 255 x 52 / 8 -
        // 8,191 = -6,534.
        EXPECT_EQ(Voice(0, 0).volume, 255 * std::max(0, c.loudness - fade) / 8 - 8191);
        TearDown();
    }
}

TEST_F(VehicleSoundsTest, LongTrainsAreHeardFirstAndEachQualityHasItsSlots) {
    ApplyMemoryClass(0);   // minimum quality: two vehicle sounds
    OpenSound();
    const std::uint16_t single = AddCar(3000, 3000, 64, Running);
    CarSound train = Running;
    train.trainCarCount = 4;
    const std::uint16_t first = AddCar(3032, 3000, 64, train);
    const std::uint16_t second = AddCar(3000, 3032, 64, train);
    ViewCarAt(single, 320, 240, 0);
    UpdateVehicleSounds();
    ASSERT_EQ(HeardVehicleCount, 3);
    EXPECT_NE(HeardVehicles[0].sprite, single);
    EXPECT_NE(HeardVehicles[1].sprite, single);
    EXPECT_EQ(HeardVehicles[2].sprite, single) << "single cars after the trains";
    // The two trains tie in length, so the test accepts them in either slot.
    EXPECT_TRUE(SoundEffectChannels[0].sprite == first || SoundEffectChannels[0].sprite == second);
    EXPECT_TRUE(SoundEffectChannels[1].sprite == first || SoundEffectChannels[1].sprite == second);
    EXPECT_EQ(SoundEffectChannels[2].sprite, 0xFFFF) << "no third slot at minimum quality";

    TestCars.erase(first);
    UpdateVehicleSounds();
    EXPECT_EQ(HeardVehicleCount, 2);
    int held = 0;
    for (const VehicleChannel& channel : SoundEffectChannels) {
        EXPECT_NE(channel.sprite, first) << "the slot of a car no longer heard is freed";
        // Counts the slots in use wherever they lie, as the single car may land in either one.
        held += channel.sprite != 0xFFFF;
    }
    EXPECT_EQ(held, 2) << "the single car takes the freed slot";
}

TEST_F(VehicleSoundsTest, AtMostSixCarsAreHeardAndOnlyThoseNearTheView) {
    OpenSound();
    std::uint16_t cars[8];
    for (int car = 0; car < 8; ++car) cars[car] = AddCar(3000 + 32 * car, 3000, 64, Running);
    // This car stands as close to the view as the others, so distance cannot be what keeps it off
    // the list.
    const std::uint16_t silent = AddCar(2968, 3000, 64, CarSound{});
    ViewCarAt(cars[0], 320, 240, 0);
    UpdateVehicleSounds();
    EXPECT_EQ(HeardVehicleCount, 6);
    for (int heard = 0; heard < HeardVehicleCount; ++heard) EXPECT_NE(HeardVehicles[heard].sprite, silent);

    // A quarter of the view's width beyond its edge is still heard; farther is not.
    SetUp();
    OpenSound();
    const std::uint16_t car = AddCar(3000, 3000, 64, Running);
    const SpriteRecord& sprite = SpriteTable[car];
    // The view starts one unit past the car's right edge, so only the margin of 640 / 4 = 160
    // reaches it. Moving the view 160 further leaves the grown rectangle just short of the car.
    SetMainView(sprite.screenRight + 1, sprite.screenTop, 0);
    UpdateVehicleSounds();
    EXPECT_EQ(HeardVehicleCount, 1) << "overlapping the grown rectangle";
    SetMainView(sprite.screenRight + 1 + 160, sprite.screenTop, 0);
    UpdateVehicleSounds();
    EXPECT_EQ(HeardVehicleCount, 0);
    EXPECT_EQ(SoundEffectChannels[0].sprite, 0xFFFF);
}

TEST_F(VehicleSoundsTest, NothingIsHeardPausedOrWithABadSoundId) {
    OpenSound();
    CarSound bad = Running;
    bad.runningSound = 200;   // from a damaged park
    const std::uint16_t car = AddCar(3000, 3000, 64, bad);
    ViewCarAt(car, 320, 240, 0);
    UpdateVehicleSounds();
    EXPECT_EQ(HeardVehicleCount, 0);
    TestCars[car] = Running;
    // The car now has a valid sound, so the pause alone keeps it from claiming a slot. After
    // resuming, one update is enough to start its voice.
    PauseSounds();
    UpdateVehicleSounds();
    EXPECT_EQ(SoundEffectChannels[0].sprite, 0xFFFF);
    ResumeSounds();
    UpdateVehicleSounds();
    EXPECT_TRUE(Voice(0, 0).present);
}

}  // namespace
