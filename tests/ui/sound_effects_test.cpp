/*
 * Checks the one-shot effects: where they are heard, how loud, how far to the side, and how many
 * may overlap. PlaySoundAt takes a sound id and a place, either a map point or a screen x, and
 * fills a slot in SoundVolumeChannels if the sound can be heard. UpdateSoundVolumes frees the
 * slots whose sample has run out, so a test that needs slot 0 again first runs the audio and then
 * that update. The last test lets world effects trigger the sounds themselves.
 */
#include "core/data_files.h"
#include "sound_test_support.h"
#include "ui/sound_install.h"
#include "world/effects.h"
#include "world/land.h"

namespace {

class SoundEffectsTest : public SoundLogicTest {};

// One call of PlaySoundAt and the result expected in slot 0. When place.onMap is 0, place.x is a
// screen x. The volume and pan are compared only if heard is true, so silent rows leave them at 0.
struct PlaceCase {
    const char* name;
    std::uint16_t sound;
    SoundPlace place;
    int zoom;
    bool heard;
    std::int32_t volume;
    std::int32_t pan;
};

// The map point (3000, 3000) on land of height 4 (its top at z 16); the main view shows it at
// screen x 160, a quarter across: pan (16,384 - 32,768) / 16.
constexpr int X = 3000, Y = 3000;
// The margin is 5 units: with the land's top at z 16, z 11 still counts as above ground and z 10
// does not. A screen x of 480 gives (49,152 - 32,768) / 16 = 1,024, the mirror image of 160.
const PlaceCase PlaceCases[] = {
    {"in view, above ground", 4, {X, Y, 32, 1}, 0, true, 0, -1024},
    {"base volume", 13, {X, Y, 32, 1}, 0, true, -400, -1024},
    {"zoom 1", 4, {X, Y, 32, 1}, 1, true, -1024, -1024},
    {"zoom 2 with a base volume", 23, {X, Y, 32, 1}, 2, true, -3748, -1024},
    {"underground at zoom 0 is 10 dB quieter", 4, {X, Y, 0, 1}, 0, true, -1023, -1024},
    {"just below the land's margin", 4, {X, Y, 10, 1}, 0, true, -1023, -1024},
    {"at the land's margin is above ground", 4, {X, Y, 11, 1}, 0, true, 0, -1024},
    {"underground at zoom 1 is silent", 4, {X, Y, 0, 1}, 1, false, 0, 0},
    {"off the map counts as above ground", 4, {-500, -500, 0, 1}, 0, true, 0, -1024},
    {"a screen x", 4, {480, 0, 0, 0}, 0, true, 0, 1024},
    {"the screen's centre", 4, {SoundPlaceCentre, 0, 0, 0}, 0, true, 0, 0},
    {"a sound id beyond the table", SoundIdCount, {480, 0, 0, 0}, 0, false, 0, 0},
};

TEST_F(SoundEffectsTest, PlacesEachSoundByTheMainView) {
    for (const PlaceCase& c : PlaceCases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each row means that its sound lands in slot 0, whatever the row
        // before played.
        SetUp();
        OpenSound();
        if (c.place.onMap) {
            ViewMapPointAt(c.place.x, c.place.y, c.place.z, 160, 200, c.zoom);
        } else {
            // A screen x does not depend on where the view looks, so these rows only need a main
            // view at the right zoom.
            SetMainView(0, 0, c.zoom);
        }
        PlaySoundAt(c.sound, c.place);
        const HeadlessSound sound = EffectSound(0);
        ASSERT_EQ(sound.present, c.heard);
        if (c.heard) {
            EXPECT_EQ(SoundVolumeChannels[0].sound, c.sound);
            EXPECT_EQ(sound.sample, c.sound);
            EXPECT_EQ(sound.volume, c.volume);
            EXPECT_EQ(sound.pan, c.pan);
            EXPECT_EQ(sound.frequency, 0) << "the sample's own rate";
            EXPECT_TRUE(sound.playing);
            EXPECT_FALSE(sound.looping);
        }
        TearDown();
    }
}

TEST_F(SoundEffectsTest, NothingPlaysOutsideTheMainViewOrWithoutOne) {
    OpenSound();
    PlaySoundAt(4, SoundPlace{X, Y, 32, 1});
    EXPECT_FALSE(EffectSound(0).present) << "no main view";
    Viewport& view = ViewMapPointAt(X, Y, 32, 160, 200, 0);
    view.flags = 0;
    PlaySoundAt(4, SoundPlace{X, Y, 32, 1});
    EXPECT_FALSE(EffectSound(0).present) << "a viewport that is not the main view's does not hear";
    view.flags = ViewportFlagMainView;
    // Puts a second window above the first, looking 4,000 units to the side. Without the main view
    // flag its viewport is passed over and the first window's view hears the sound; once flagged,
    // it is the one that counts.
    ViewportTable[1] = ViewportTable[0];
    ViewportTable[1].viewX = static_cast<std::int16_t>(ViewportTable[1].viewX + 4000);
    ViewportTable[1].flags = 0;
    WindowTable[1] = WindowTable[0];
    WindowTable[1].viewport = &ViewportTable[1];
    WindowTable[1].windowClass = WindowClassRide;
    WindowCount = 2;
    PlaySoundAt(4, SoundPlace{X, Y, 32, 1});
    EXPECT_TRUE(EffectSound(0).present) << "heard through the main view under a window that is not one";
    // Without this step the sound heard before would still hold slot 0, and the next check for
    // silence would fail.
    auto finish = [] {   // the effects play out and give their slots back
        std::vector<std::int16_t> out(TestSampleFrames * 2 + 64);
        HeadlessRunAudio(out);
        UpdateSoundVolumes();
    };
    finish();
    ViewportTable[1].flags = ViewportFlagMainView;
    PlaySoundAt(4, SoundPlace{X, Y, 32, 1});
    EXPECT_FALSE(EffectSound(0).present) << "the top window's flagged viewport hears, and the point is outside it";
    // Screen x -1 and 0 lie on either side of the view's left edge, and the edge itself belongs to
    // the view.
    ViewMapPointAt(X, Y, 32, -1, 200, 0);
    PlaySoundAt(4, SoundPlace{X, Y, 32, 1});
    EXPECT_FALSE(EffectSound(0).present) << "just left of the view";
    finish();
    ViewMapPointAt(X, Y, 32, 0, 200, 0);
    PlaySoundAt(4, SoundPlace{X, Y, 32, 1});
    EXPECT_TRUE(EffectSound(0).present) << "on its left edge";
}

TEST_F(SoundEffectsTest, MonoPlaysEverythingCentred) {
    GameConfig.stereoSound = 0;
    OpenSound();
    // In stereo both would be panned: x 10 gives (1,024 - 32,768) / 16 = -1,984 and x 600 gives
    // (61,440 - 32,768) / 16 = 1,792. The zeros show that mono drops the pan for map points and
    // screen positions alike.
    ViewMapPointAt(X, Y, 32, 10, 200, 0);
    PlaySoundAt(4, SoundPlace{X, Y, 32, 1});
    PlaySoundAt(5, SoundPlace{600, 0, 0, 0});
    EXPECT_EQ(EffectSound(0).pan, 0);
    EXPECT_EQ(EffectSound(1).pan, 0);
    EXPECT_EQ(EffectSound(1).sample, 5);
}

TEST_F(SoundEffectsTest, EachQualityOverlapsItsNumberOfEffectsAndFinishedOnesGiveTheirSlotBack) {
    // Each pair is a memory class and the number of effects it lets overlap. Eight plays exceed
    // even the highest limit of 6, so the surplus must get no slot.
    for (auto [memoryClass, limit] : {std::pair{0, 3}, {1, 5}, {2, 6}}) {
        SCOPED_TRACE(limit);
        SetUp();
        ApplyMemoryClass(memoryClass);
        OpenSound();
        for (int play = 0; play < 8; ++play) PlaySoundAt(4, SoundPlace{100, 0, 0, 0});
        int used = 0;
        for (const EffectChannel& channel : SoundVolumeChannels) used += channel.sound != SoundIdNone;
        EXPECT_EQ(used, limit);
        // No audio has been mixed yet, so this update must free nothing. It is the end of the
        // sample that releases a slot, not the update alone.
        UpdateSoundVolumes();
        EXPECT_NE(SoundVolumeChannels[0].sound, SoundIdNone) << "still playing";
        std::vector<std::int16_t> out(TestSampleFrames * 2 + 64);
        HeadlessRunAudio(out);
        UpdateSoundVolumes();
        for (const EffectChannel& channel : SoundVolumeChannels) {
            EXPECT_EQ(channel.sound, SoundIdNone);
            EXPECT_FALSE(HeadlessSampleSound(channel.buffer).present) << "released";
        }
        TearDown();
    }
}

TEST_F(SoundEffectsTest, NothingPlaysWithTheSoundOffOrWithoutADevice) {
    // This call comes before OpenSound on purpose. The last play, after the second toggle, shows
    // that the silence came from the switch and not from the setup.
    PlaySoundAt(4, SoundPlace{100, 0, 0, 0});
    EXPECT_EQ(SoundVolumeChannels[0].sound, SoundIdNone) << "no device";
    OpenSound();
    ToggleSound();
    PlaySoundAt(4, SoundPlace{100, 0, 0, 0});
    EXPECT_EQ(SoundVolumeChannels[0].sound, SoundIdNone) << "sound off";
    ToggleSound();
    PlaySoundAt(4, SoundPlace{100, 0, 0, 0});
    EXPECT_EQ(SoundVolumeChannels[0].sound, 4);
}

}  // namespace

TEST_F(SoundEffectsTest, TheEffectsAreHeardWhereTheyHappen) {
    // A piece of crash debris falling into a lake, and a balloon popping at its height.
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; X and Y are
        // constants.
        void (*start)();
        int viewZ;
        std::uint16_t sound;
    };
    const Case cases[] = {
        {"debris splashing into water", [] {
             // The water is raised above the land here so that the debris, starting at z 40, has a
             // lake to fall into.
             SetWaterLevel(*GetSurfaceElement(X, Y), 2);
             ParkState.randomState[0] = 0;   // the next random value 0: straight up, slowly
             CreateCrashParticle(X, Y, 40, 0);
         }, 32, 17},
        {"a balloon popping", [] { CreateBalloon(X, Y, 942, 3, false); }, 943, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The test never calls PlaySoundAt. The sound has to come from the effect's own code, so
        // the sound logic is installed as well as opened.
        InstallSound();
        OpenSound();
        ViewMapPointAt(X, Y, c.viewZ, 160, 200, 0);
        c.start();
        // Debris needs time to fall, so the sprites are updated until slot 0 fills. The limit of
        // 100 ticks makes a silent effect fail the assertion below instead of looping for ever.
        for (int tick = 0; tick < 100 && !EffectSound(0).present; ++tick) UpdateMiscSprites();
        ASSERT_TRUE(EffectSound(0).present);
        EXPECT_EQ(EffectSound(0).sample, c.sound);
        TearDown();
    }
}
