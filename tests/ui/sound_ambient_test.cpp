/*
 * Checks the background sounds: rain, thunder, the crowd and the title music. Each test sets game
 * state such as the weather level, the screen mode or the people in view, calls an update function
 * once per simulated tick, and reads back from the headless device what is present, at which
 * volume and pan. A pause releases the rain but leaves the title music playing. Random values are
 * pinned where thunder depends on them, so the tick on which something happens is exact.
 */
#include "core/data_files.h"
#include "sound_test_support.h"

namespace {

class AmbientSoundsTest : public SoundLogicTest {
protected:
    // Looks the buffer up afresh on every call, so an expectation sees the rain as the latest
    // update left it, even after a release or a restart.
    static HeadlessSound Rain() { return HeadlessSampleSound(WeatherSounds.rain); }
    static HeadlessSound Thunder(int voice) { return HeadlessSampleSound(WeatherSounds.thunder[voice].buffer); }
};

TEST_F(AmbientSoundsTest, RainFadesInOver33TicksAndOutTheSameWay) {
    OpenSound();
    ParkState.weatherState.effectLevel = 1;
    UpdateWeatherSounds();
    ASSERT_TRUE(Rain().present);
    EXPECT_EQ(Rain().sample, SoundIdRain);
    EXPECT_TRUE(Rain().looping);
    EXPECT_EQ(Rain().volume, -4000);
    // The first update starts the loop at -4,000 and each later one adds 80. Tick 32 gives -1,440,
    // and tick 33 would give -1,360, so it is capped at -1,400.
    for (int tick = 1; tick <= 33; ++tick) {
        UpdateWeatherSounds();
        EXPECT_EQ(Rain().volume, std::min(-4000 + 80 * tick, -1400)) << tick;
    }
    ParkState.weatherState.effectLevel = 0;
    // Tick 32 reaches -3,960 and the rain is still held. The next step would give -4,040, below
    // the starting level, so that update releases the buffer and leaves the silent mark in
    // rainVolume.
    for (int tick = 1; tick <= 32; ++tick) {
        UpdateWeatherSounds();
        ASSERT_TRUE(Rain().present) << tick;
        EXPECT_EQ(Rain().volume, -1400 - 80 * tick);
    }
    UpdateWeatherSounds();
    EXPECT_FALSE(Rain().present) << "released when it would reach -4,000";
    EXPECT_EQ(WeatherSounds.rainVolume, SoundSilentMark);
}

TEST_F(AmbientSoundsTest, NoWeatherIsHeardOnTheTitleScreenOrPaused) {
    OpenSound();
    // The level stays at 2 throughout, so only the screen mode and the pause decide whether rain
    // is heard. PauseSounds releases it at once, without waiting for an update.
    ParkState.weatherState.effectLevel = 2;
    ScreenModeFlags = ScreenModeFlagTitle;
    UpdateWeatherSounds();
    EXPECT_FALSE(Rain().present);
    ScreenModeFlags = 0;
    UpdateWeatherSounds();
    EXPECT_TRUE(Rain().present);
    PauseSounds();
    EXPECT_FALSE(Rain().present) << "the first pause releases the rain";
    UpdateWeatherSounds();
    EXPECT_FALSE(Rain().present);
    ResumeSounds();
    UpdateWeatherSounds();
    EXPECT_TRUE(Rain().present) << "the ticks start it again";
}

TEST_F(AmbientSoundsTest, AStormSchedulesThunderWithALightningFlash) {
    OpenSound();
    ParkState.weatherState.effectLevel = 2;
    // 437 changes nothing and 436, the low bits of the next value, starts the thunder. The two
    // values pin the limit from both sides.
    PinRandom(437);   // just above the chance
    UpdateWeatherSounds();
    EXPECT_EQ(WeatherSounds.thunderCountdown, 0);
    EXPECT_EQ(PaletteFlashState, PaletteFlashNone);
    // Low bits 436: thunder in 43 + 21 ticks, lightning for 9.
    PinRandom((9u << 24) | (21u << 16) | 436u, 8193u);
    UpdateWeatherSounds();
    // Bits 16 and up hold 21, which gives 43 + 21 = 64, and the top byte holds the 9. Both
    // countdowns still show their full length here; the next update is the first to lower them.
    EXPECT_EQ(WeatherSounds.thunderCountdown, 64);
    EXPECT_EQ(WeatherSounds.lightningCountdown, 9);
    EXPECT_EQ(PaletteFlashState, PaletteFlashRequested);
    // Cleared by hand, since a request left standing would hide whether the next update made a new
    // one.
    PaletteFlashState = PaletteFlashNone;   // the frame showed it
    UpdateWeatherSounds();                  // the pinned 8,193: no second flash
    EXPECT_EQ(PaletteFlashState, PaletteFlashNone);
    EXPECT_EQ(WeatherSounds.lightningCountdown, 8);
    EXPECT_EQ(WeatherSounds.thunderCountdown, 63);
    // With 8,193 just shown to give no flash, 8,192 pins the highest value that flashes again
    // during the lightning.
    PinRandom(8192u);
    UpdateWeatherSounds();
    EXPECT_EQ(PaletteFlashState, PaletteFlashRequested) << "a flash while the lightning runs";
}

TEST_F(AmbientSoundsTest, ThunderClapsOnOneSideOrInStereo) {
    OpenSound();
    ParkState.weatherState.effectLevel = 2;
    // Bit 16 set, 17 set: a stereo clap of sample 29 at -8 x 100, left half first.
    WeatherSounds.thunderCountdown = 1;
    // The countdown of 1 runs out in this update. The two halves start one tick apart: voice 0
    // goes fully left and waits in ThunderClapFirstHalf, then the next update starts voice 1 fully
    // right and moves both to ThunderPlaying.
    PinRandom((100u << 18) | (3u << 16));
    UpdateWeatherSounds();
    EXPECT_EQ(Thunder(0).sample, SoundIdThunder1);
    EXPECT_EQ(Thunder(0).volume, -800);
    EXPECT_EQ(Thunder(0).pan, -10000);
    EXPECT_EQ(WeatherSounds.thunder[0].state, ThunderClapFirstHalf);
    EXPECT_FALSE(Thunder(1).present);
    UpdateWeatherSounds();
    EXPECT_EQ(Thunder(1).sample, SoundIdThunder1);
    EXPECT_EQ(Thunder(1).volume, -800);
    EXPECT_EQ(Thunder(1).pan, 10000);
    EXPECT_EQ(WeatherSounds.thunder[0].state, ThunderPlaying);
    EXPECT_EQ(WeatherSounds.thunder[1].state, ThunderPlaying);
    // Two values per stereo frame, and 64 more so that the mixing runs past the end of the sample
    // and both voices count as finished.
    std::vector<std::int16_t> out(TestSampleFrames * 2 + 64);
    HeadlessRunAudio(out);
    WeatherSounds.thunderCountdown = 5;   // no new clap this tick
    UpdateWeatherSounds();
    EXPECT_EQ(WeatherSounds.thunder[0].state, ThunderIdle) << "finished voices are released";
    EXPECT_FALSE(Thunder(1).present);

    // Bit 16 clear, 17 set: sample 29 on the first voice at full volume, panned by bits 18-25.
    WeatherSounds.thunderCountdown = 1;
    // 128 is the centre. Here 200 gives 16 x 72 = 1,152, to the right; the 10 used further down
    // gives 16 x -118 = -1,888, to the left.
    PinRandom((200u << 18) | (2u << 16));
    UpdateWeatherSounds();
    EXPECT_EQ(Thunder(0).sample, SoundIdThunder1);
    EXPECT_EQ(Thunder(0).volume, 0);
    EXPECT_EQ(Thunder(0).pan, 16 * (200 - 128));
    // Both clear: sample 30 on the second voice.
    WeatherSounds.thunderCountdown = 1;
    PinRandom(10u << 18);
    UpdateWeatherSounds();
    EXPECT_EQ(Thunder(1).sample, SoundIdThunder2);
    EXPECT_EQ(Thunder(1).pan, 16 * (10 - 128));
}

TEST_F(AmbientSoundsTest, TheCrowdGrowsWithTheGuestsInView) {
    struct Case {
        int walking;
        int queuing;
        int staff;
        int zoom;
        std::int32_t volume;   // SoundSilentMark: silent
    };
    // Six guests are the fewest that can be heard. Staff weigh nothing, so five guests with three
    // staff stay silent, and a queuing guest counts half: 4 + 4 / 2 = 6. The volume stops rising
    // at 126 guests, so 200 are no louder.
    const Case cases[] = {
        {5, 0, 3, 0, SoundSilentMark},
        {6, 0, 0, 0, -3314},
        {4, 4, 0, 0, -3314},
        {7, 0, 0, 0, CrowdVolume(1, 0)},
        {126, 0, 0, 0, -150},
        {200, 0, 0, 0, -150},
        {126, 0, 0, 1, -((207'360'000 - (207'360'000 >> 1)) / 65'536) - 150},
    };
    // In the zoom 1 row the loudness term is halved: 103,680,000 / 65,536 is 1,582 in whole
    // numbers, so the volume is -1,732 instead of -150.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.walking << " walking, " << c.queuing << " queuing, zoom " << c.zoom);
        // SetUp and TearDown are called by hand so that the sprites, weights and stream of one
        // case do not reach the next.
        SetUp();
        OpenSound();
        ViewMapPointAt(3000, 3000, 32, 320, 240, c.zoom);
        // This person stands far outside the view and must not count. Otherwise the first case
        // would rise from five guests to six and be heard.
        const std::uint16_t outside = AddSprite(SpriteKindPerson, SpriteListPersons, 200, 200, 32);
        (void)outside;
        for (int person = 0; person < c.walking + c.queuing + c.staff; ++person) {
            // Rows of sixteen keep even 200 people, 13 rows, within a small patch at the centre of
            // the view.
            const std::uint16_t index =
                AddSprite(SpriteKindPerson, SpriteListPersons, 3000 + person % 16, 3000 + person / 16, 32);
            // Walking guests come first and keep the weight they have by default; the queuing
            // guests and then the staff get theirs here.
            if (person >= c.walking) TestCrowdWeights[index] = person < c.walking + c.queuing ? CrowdWeightQueuing : CrowdWeightNone;
        }
        UpdateCrowdSound();
        const HeadlessSound crowd = HeadlessStreamSound(StreamChannelCrowd);
        EXPECT_EQ(CrowdSoundVolume, c.volume);
        EXPECT_EQ(crowd.present, c.volume != SoundSilentMark);
        if (crowd.present) {
            EXPECT_EQ(crowd.volume, c.volume);
            EXPECT_EQ(crowd.pan, 0);
            EXPECT_TRUE(crowd.looping);
            EXPECT_NE(std::string(crowd.file).find("ZPS2.DAT"), std::string::npos) << crowd.file;
        }
        TearDown();
    }
    // The first argument is the number of guests above six, so 0 is the quietest audible crowd and
    // 1 stands for seven guests.
    EXPECT_EQ(CrowdVolume(0, 0), -3314);
}

TEST_F(AmbientSoundsTest, TheCrowdStopsWhenTheGuestsLeaveTheView) {
    OpenSound();
    Viewport& view = ViewMapPointAt(3000, 3000, 32, 320, 240, 0);
    for (int person = 0; person < 10; ++person) AddSprite(SpriteKindPerson, SpriteListPersons, 3000 + person, 3000, 32);
    UpdateCrowdSound();
    EXPECT_TRUE(HeadlessStreamSound(StreamChannelCrowd).playing);
    // Only the view moves. The guests stay on the map, so the silence must come from what is in
    // view.
    view.viewX = static_cast<std::int16_t>(view.viewX + 2000);
    UpdateCrowdSound();
    EXPECT_FALSE(HeadlessStreamSound(StreamChannelCrowd).present);
    EXPECT_EQ(CrowdSoundVolume, SoundSilentMark);
}

TEST_F(AmbientSoundsTest, TheTitleMusicPlaysOnlyOnTheTitleScreen) {
    OpenSound();
    UpdateTitleMusic();
    EXPECT_FALSE(HeadlessStreamSound(StreamChannelTitle).present);
    ScreenModeFlags = ScreenModeFlagTitle;
    UpdateTitleMusic();
    HeadlessSound title = HeadlessStreamSound(StreamChannelTitle);
    ASSERT_TRUE(title.present);
    EXPECT_NE(std::string(title.file).find("ZPS17.DAT"), std::string::npos) << title.file;
    EXPECT_EQ(title.volume, 0);
    EXPECT_EQ(title.pan, 0);
    EXPECT_TRUE(title.looping);
    EXPECT_TRUE(title.playing);
    PauseSounds();
    UpdateTitleMusic();
    EXPECT_TRUE(HeadlessStreamSound(StreamChannelTitle).playing) << "a pause keeps the title music";
    ResumeSounds();
    // Leaving the title screen clears TitleMusicStarted as well as stopping the stream. The
    // cleared flag lets the return to the title screen open the file again.
    ScreenModeFlags = 0;   // a game starts
    UpdateTitleMusic();
    EXPECT_FALSE(HeadlessStreamSound(StreamChannelTitle).present);
    EXPECT_EQ(TitleMusicStarted, 0);
    ScreenModeFlags = ScreenModeFlagTitle;
    UpdateTitleMusic();
    EXPECT_TRUE(HeadlessStreamSound(StreamChannelTitle).present) << "back on the title screen";
    ToggleSound();
    EXPECT_FALSE(HeadlessStreamSound(StreamChannelTitle).present) << "sound off";
    UpdateTitleMusic();
    EXPECT_FALSE(HeadlessStreamSound(StreamChannelTitle).present);
}

TEST_F(AmbientSoundsTest, ATitleMusicThatCannotBeOpenedIsNotTriedAgain) {
    std::filesystem::remove(folder.File("Data/ZPS17.DAT"));
    OpenSound();
    ScreenModeFlags = ScreenModeFlagTitle;
    UpdateTitleMusic();
    EXPECT_FALSE(HeadlessStreamSound(StreamChannelTitle).present);
    // The flag records the attempt, not its success. While it is set the file is not opened again,
    // so writing the file afterwards changes nothing as long as the title screen stays up.
    EXPECT_EQ(TitleMusicStarted, 1);
    WriteStreamFile(DataFileTitleMusic, 44'100);
    UpdateTitleMusic();
    EXPECT_FALSE(HeadlessStreamSound(StreamChannelTitle).present) << "no retry every tick";
}

}  // namespace
