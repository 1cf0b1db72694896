/*
 * Checks how the sound system opens, chooses a device, pauses, switches off and shuts down. The
 * tests use a data folder of their own and a headless device, and compare the settings file, the
 * device state and the channel tables. Pausing and toggling release the sounds; the regular update
 * calls bring them back once neither holds them. Two tests enter through the game's hooks, for
 * quitting and for the pause command, and must reset those hooks because they are global.
 */
#include "core/data_files.h"
#include "core/game_command.h"
#include "core/game_command_pause.h"
#include "core/game_steps.h"
#include "platform/hook_slots.h"
#include "draw/fatal_error.h"
#include "sound_test_support.h"
#include "ui/sound_install.h"

namespace {

class SoundSystemTest : public SoundLogicTest {};

TEST_F(SoundSystemTest, OpeningRemembersTheDeviceAndKeepsTheListedSoundsLoaded) {
    OpenSound();
    EXPECT_TRUE(HeadlessDeviceState().audioOpen);
    EXPECT_EQ(HeadlessDeviceState().audioFormat.channels, 2);
    EXPECT_EQ(HeadlessDeviceState().audioFormat.rate, 22'050);
    EXPECT_TRUE(HeadlessDeviceState().timerRunning);
    EXPECT_EQ(GameConfig.soundDeviceChosen, 1);
    // The choice has to be on disk as soon as the device is open. The size is asserted first
    // because the next check indexes the bytes by a field offset within ConfigBlock.
    std::vector<std::uint8_t> settings = ReadWholeFile(folder.File("Data/GAME.CFG"));
    ASSERT_EQ(settings.size(), sizeof(ConfigBlock));
    EXPECT_EQ(settings[offsetof(ConfigBlock, soundDeviceChosen)], 1) << "written at once";
    // A kept sound is shared by every later buffer of it.
    PlaySoundAt(4, SoundPlace{100, 0, 0, 0});
    PlaySoundAt(4, SoundPlace{100, 0, 0, 0});
    // Equal data pointers, not merely equal contents, show that both channels play from one loaded
    // copy.
    EXPECT_EQ(SoundBufferData(SoundVolumeChannels[0].buffer.buffer).data(),
              SoundBufferData(SoundVolumeChannels[1].buffer.buffer).data());
}

TEST_F(SoundSystemTest, WithoutTheSampleBankTheGameStaysSilent) {
    std::filesystem::remove(folder.File("Data/ZPS1.DAT"));
    OpenSoundSystem(0);
    EXPECT_EQ(SoundDevice, -1);
    EXPECT_FALSE(HeadlessDeviceState().audioOpen) << "the device is closed again";
    // SoundDevice is now -1, and each of these calls has to return without starting anything.
    PlaySoundAt(4, SoundPlace{100, 0, 0, 0});
    UpdateVehicleSounds();
    UpdateCrowdSound();
    UpdateWeatherSounds();
    UpdateTitleMusic();
    EXPECT_EQ(SoundVolumeChannels[0].sound, SoundIdNone);
}

TEST_F(SoundSystemTest, SelectingFindsTheChosenDeviceAndMarksPlaceholderTracks) {
    std::vector<std::uint8_t> placeholder = {'x', 'x', 'x', 'x', 0, 0};
    // The check goes by the file's contents: this short file exists and sets its track's length to
    // 0, while a file that does not exist leaves the length from MusicTrackRows in place.
    WriteWholeFile(folder.File("Data/ZPS5.DAT"), placeholder);
    GameConfig.soundDeviceChosen = 1;
    // soundDeviceChosen says that a choice was made, but this GUID matches no device in the list,
    // so selection has to fall back to index 0.
    std::memset(GameConfig.soundDeviceGuid, 0x77, sizeof GameConfig.soundDeviceGuid);   // no such device
    SelectSoundDevice();
    EXPECT_EQ(SoundDevice, 0) << "the first device when the chosen one is not there";
    EXPECT_EQ(MusicTrackTable[1].length, 0u) << "track 1 plays file 5, a placeholder";
    EXPECT_EQ(MusicTrackTable[0].length, MusicTrackRows[0].length) << "a missing file is no placeholder";
    EXPECT_EQ(MusicTrackTable[TitleMusicTrack].length, MusicTrackEndless);
}

TEST_F(SoundSystemTest, TheTrackTableFollowsTheStreamedFilesInOrder) {
    // The index is the track number and the value its data file number. The numbers have gaps:
    // track 13 is file 17, track 14 is file 21 and track 15 is file 23. A row inserted in the
    // middle would shift every later track.
    const int files[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 23, 24, 25, 26, 27,
                         30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 48, 49};
    for (int track = 0; track < MusicTrackCount; ++track) {
        const MusicTrack& row = MusicTrackRows[static_cast<std::size_t>(track)];
        EXPECT_EQ(row.dataFile, files[track]) << track;
        EXPECT_EQ(row.bytesPerTick, 1378);
        // Tracks 0 to 12 and track 14 play once; 13 and those from 15 on loop.
        EXPECT_EQ(row.loops, track == 13 || track >= 15) << track;
        if (track != TitleMusicTrack) {
            // A track's length leaves out 44 bytes of its file. The title track is skipped, as its
            // table entry holds the endless mark instead.
            EXPECT_EQ(row.length, StreamDataFileBytes(files[track]) - 44) << track;
        }
    }
}

TEST_F(SoundSystemTest, PausesNestAndTheTicksRestartTheSounds) {
    OpenSound();
    ViewMapPointAt(3000, 3000, 32, 320, 240, 0);
    for (int person = 0; person < 10; ++person) AddSprite(SpriteKindPerson, SpriteListPersons, 3000 + person, 3000, 32);
    ParkState.weatherState.effectLevel = 1;
    UpdateCrowdSound();
    UpdateWeatherSounds();
    // Two pauses need two resumes: after the first the count is still 1 and the updates start
    // nothing. A third resume must not take the count to -1, or the next pause would only bring it
    // back to 0 and the sounds would play on.
    PauseSounds();
    PauseSounds();
    EXPECT_FALSE(HeadlessStreamSound(StreamChannelCrowd).present);
    EXPECT_FALSE(HeadlessSampleSound(WeatherSounds.rain).present);
    ResumeSounds();
    UpdateCrowdSound();
    UpdateWeatherSounds();
    EXPECT_FALSE(HeadlessStreamSound(StreamChannelCrowd).present) << "still paused once";
    ResumeSounds();
    ResumeSounds();   // one too many changes nothing
    EXPECT_EQ(SoundPauseCount, 0);
    UpdateCrowdSound();
    UpdateWeatherSounds();
    EXPECT_TRUE(HeadlessStreamSound(StreamChannelCrowd).playing);
    EXPECT_TRUE(HeadlessSampleSound(WeatherSounds.rain).playing);
}

TEST_F(SoundSystemTest, TheToggleReleasesEverythingAndStopAllClosesTheDevice) {
    OpenSound();
    ViewMapPointAt(3000, 3000, 32, 320, 240, 0);
    for (int person = 0; person < 10; ++person) AddSprite(SpriteKindPerson, SpriteListPersons, 3000 + person, 3000, 32);
    const std::uint16_t car = AddSprite(SpriteKindVehicle, SpriteListTrains, 3000, 3000, 64);
    TestCars[car] = CarSound{.runningSound = 1, .runningVolume = 255};
    ParkState.weatherState.effectLevel = 1;
    // The title music is started first, and the mode is then cleared without another title update.
    // Its stream is thus still open when the toggle comes, beside the vehicle, crowd and rain
    // sounds.
    ScreenModeFlags = ScreenModeFlagTitle;
    UpdateTitleMusic();
    ScreenModeFlags = 0;
    UpdateVehicleSounds();
    UpdateCrowdSound();
    UpdateWeatherSounds();
    ASSERT_TRUE(HeadlessSampleSound(SoundEffectChannels[0].voices[0].buffer).present);
    ToggleSound();
    EXPECT_FALSE(HeadlessSampleSound(SoundEffectChannels[0].voices[0].buffer).present);
    EXPECT_FALSE(HeadlessSampleSound(WeatherSounds.rain).present);
    for (int channel = 0; channel < MaxStreamChannels; ++channel) EXPECT_FALSE(HeadlessStreamSound(channel).present);
    // The car, the guests and the rain level are all still in place, so only the switch can keep
    // them silent.
    UpdateVehicleSounds();
    UpdateCrowdSound();
    UpdateWeatherSounds();
    EXPECT_FALSE(HeadlessStreamSound(StreamChannelCrowd).present) << "off stays off";
    ToggleSound();
    UpdateVehicleSounds();
    UpdateCrowdSound();
    EXPECT_TRUE(HeadlessStreamSound(StreamChannelCrowd).present);

    // The quit path reaches the sound logic through its hook.
    InstallSound();
    // Called through the hook that InstallSound filled, so the wiring is tested along with the
    // shutdown. Stopping also resets the car's effect channel, whose sprite goes back to 0xFFFF.
    StopAllSoundsRoutine();
    EXPECT_EQ(SoundDevice, -1);
    EXPECT_FALSE(HeadlessDeviceState().audioOpen);
    EXPECT_FALSE(HeadlessDeviceState().timerRunning);
    EXPECT_EQ(SoundStateBits, 0);
    EXPECT_EQ(SoundEffectChannels[0].sprite, 0xFFFF);
    // The hooks outlive the fixture. Left filled, they would let a later test run into the sound
    // logic installed here.
    StopAllSoundsRoutine = [] {};
    ResetGameSteps();
    ForgetFilledHookSlots();
}

TEST_F(SoundSystemTest, TheGamesPauseCommandPausesTheSounds) {
    InstallSound();
    OpenSound();
    ParkState.weatherState.effectLevel = 1;
    UpdateWeatherSounds();
    // Starts from a running game, so the first command pauses and the second resumes. The test
    // does not call PauseSounds itself: the count of 1 shows that the command reached it through
    // its hook.
    GamePausedFlags = 0;
    GameCmdTogglePause(GameCommandArgs{}, GameCommandFlagApply);
    EXPECT_EQ(SoundPauseCount, 1);
    EXPECT_FALSE(HeadlessSampleSound(WeatherSounds.rain).present);
    GameCmdTogglePause(GameCommandArgs{}, GameCommandFlagApply);
    EXPECT_EQ(SoundPauseCount, 0);
    UpdateWeatherSounds();
    EXPECT_TRUE(HeadlessSampleSound(WeatherSounds.rain).present);
    GamePausedFlags = 0;
    GameCommandHooks.pauseChanged = [](bool) {};
    StopAllSoundsRoutine = [] {};
    ResetGameSteps();
    ForgetFilledHookSlots();
}

}  // namespace
