/*
 * Checks which rides' music is streamed, from which file, how loud and from what position. A tick
 * has a fixed order: ResetRideMusicSources empties the list, AddRideMusicSource runs once per
 * ride, and UpdateRideMusic gives the loudest sources a stream channel. Each add returns the new
 * play position, which the caller hands in again on the next tick. The list is rebuilt every time
 * while the channels carry over, so a ride that is still heard keeps its channel.
 */
#include "core/data_files.h"
#include "sound_test_support.h"

namespace {

constexpr int X = 3000, Y = 3000, Z = 32;

class RideMusicTest : public SoundLogicTest {
protected:
    void SetUp() override {
        SoundLogicTest::SetUp();
        // The streamed tracks of these tests: files 4, 5 and 6 are tracks 0, 1 and 2, and file 23
        // is track 15.
        for (int file : {4, 5, 6, 23}) WriteStreamFile(file, 100'000);
    }

    // The main view with (X, Y, Z) at its centre, and the map point that shows `dx` screen
    // pixels right of it (along the view's x only).
    static void CentreView() { ViewMapPointAt(X, Y, Z, 320, 240, 0); }
    // For 480 pixels this gives 240, so Add moves the point by +240 on x and -240 on y, which
    // leaves its height on the screen unchanged.
    static int RightOf(int dx) { return dx / 2; }   // +d on x and -d on y moves the view x by 2d

    static RideMusicPlay Add(std::uint8_t ride, std::uint8_t track, int dx, std::uint32_t position = 0) {
        return AddRideMusicSource(ride, track, X + RightOf(dx), Y - RightOf(dx), Z, position, 0);
    }

    // From first principles: the loudness of a screen x on the centre row at zoom 0.
    static std::int32_t MusicVolume(int screenX) {
        // Anywhere on the screen the pan stays within 2,048 and the loudness is full. For x 800
        // the pan is (81,920 - 32,768) / 16 = 3,072, the loudness (1,024 - 256) / 4 = 192 and the
        // volume -(63 x 63 / 16) - 700 = -948. The limit of 6,143 brings the loudness to 0 and no
        // lower.
        const int pan = ((screenX * 65'536) / 640 - 32'768) >> 4;
        const int distance = std::min(std::abs(pan), 6143);
        const int loudness = distance <= 2048 ? 255 : std::min(255, (1024 - (distance - 2048) / 4) / 4);
        return -((255 - loudness) * (255 - loudness) / 16) - 700;
    }

    static std::string FileOf(int channel) { return HeadlessStreamSound(channel).file; }
};

// Guards the helper that places the rides in the other tests: if this fails, their distances are
// wrong too.
TEST_F(RideMusicTest, TheProjectionMovesAlongTheViewsX) {
    CentreView();
    const ViewPoint centre = ProjectToView(X, Y, Z, 0);
    const ViewPoint right = ProjectToView(X + RightOf(480), Y - RightOf(480), Z, 0);
    EXPECT_EQ(right.y, centre.y);
    EXPECT_EQ(std::abs(right.x - centre.x), 480);
}

TEST_F(RideMusicTest, TheTwoLoudestOfThreeStream) {
    OpenSound();
    CentreView();
    // Whichever way the projection turns, these sit 0, 480 and 680 pixels from the centre.
    ResetRideMusicSources();
    // Added with the quietest first, so the choice has to go by volume and not by order: 680
    // pixels gives -1,978, 0 gives -700 and 480 gives -948.
    EXPECT_FALSE(Add(7, 2, 680).ended);
    EXPECT_FALSE(Add(3, 0, 0).ended);
    EXPECT_FALSE(Add(5, 1, 480).ended);
    ASSERT_EQ(RideMusicSourceCount, 3);
    EXPECT_EQ(RideMusicSources[1].volume, -700) << "in the middle of the screen";
    UpdateRideMusic();
    // UpdateRideMusic shortens the list itself. Ride 7 drops out, and rides 3 and 5 stay in the
    // order they were added.
    ASSERT_EQ(RideMusicSourceCount, 2);
    // The last free channel takes each source in list order.
    EXPECT_EQ(RideMusicChannels[1].ride, 3);
    EXPECT_EQ(RideMusicChannels[0].ride, 5);
    EXPECT_NE(FileOf(1).find("ZPS4.DAT"), std::string::npos) << FileOf(1);
    EXPECT_NE(FileOf(0).find("ZPS5.DAT"), std::string::npos) << FileOf(0);
    EXPECT_EQ(HeadlessStreamSound(1).volume, -700);
    const std::int32_t side = HeadlessStreamSound(0).volume;
    EXPECT_TRUE(side == MusicVolume(320 + 480) || side == MusicVolume(320 - 480)) << side;
    EXPECT_FALSE(HeadlessStreamSound(0).looping) << "tracks 0-12 play once";

    // Next tick only the quieter two are heard: the channel of the one gone is stopped, the new
    // one takes it.
    ResetRideMusicSources();
    Add(7, 2, 680);
    Add(5, 1, 480);
    UpdateRideMusic();
    EXPECT_EQ(RideMusicChannels[0].ride, 5);
    EXPECT_EQ(RideMusicChannels[1].ride, 7);
    EXPECT_NE(FileOf(1).find("ZPS6.DAT"), std::string::npos);
}

TEST_F(RideMusicTest, OnlyTheLouderOfTwoTracksFromTheSourceFolderPlays) {
    TempFolder source;
    for (int file : {4, 5}) {
        // Files 4 and 5 now exist in both folders, so the path checked at the end is what shows
        // which copy was opened.
        WriteStreamFile(file, 100'000, source.path());
        DataFileRootFlags[file] = DataFileRootSource;
    }
    SetGameRoots(folder.path().c_str(), source.path().c_str());
    OpenSound();
    CentreView();
    ResetRideMusicSources();
    Add(1, 0, 480);
    Add(2, 1, 0);
    UpdateRideMusic();
    // Two channels are free, yet of the tracks from the source folder only one may stream. The
    // centred ride wins although it was added second.
    EXPECT_EQ(RideMusicSourceCount, 1);
    EXPECT_EQ(RideMusicChannels[1].ride, 2);
    EXPECT_EQ(RideMusicChannels[0].ride, RideMusicChannelFree);
    EXPECT_EQ(FileOf(1).rfind(source.path(), 0), 0u) << FileOf(1);
}

TEST_F(RideMusicTest, ThePlayPositionIsTrackedInAndOutOfEarshot) {
    OpenSound();
    CentreView();
    ResetRideMusicSources();
    // Map point (200, 200) is far outside the view. The track still moves on by 1,378 bytes per
    // tick, so the music does not stand still while nobody hears it.
    RideMusicPlay far = AddRideMusicSource(1, 0, 200, 200, Z, 5000, 0);
    EXPECT_FALSE(far.ended);
    EXPECT_EQ(far.position, 5000u + 1378u);
    EXPECT_EQ(RideMusicSourceCount, 0) << "out of earshot";
    RideMusicPlay near = Add(2, 0, 0, 50'000);
    EXPECT_EQ(near.position, 50'000u + 1378u) << "audible, not yet playing";
    UpdateRideMusic();
    ResetRideMusicSources();
    near = Add(2, 0, 0, near.position);
    // The stream was opened at 51,378 - 10,000 = 41,378, rounded down to 41,376, a multiple of 16.
    // Once a stream plays, its own position replaces the one handed in, so the result steps back
    // instead of going on to 52,756.
    EXPECT_EQ(near.position, (51'378u - 10'000u) & ~15u) << "the stream's position, opened a little before";

    const std::uint32_t length = MusicTrackTable[0].length;
    EXPECT_EQ(length, 8u * 44'100u);
    // One step from the end: adding 1,378 lands exactly on the length, which already counts as
    // ended and returns position 0.
    RideMusicPlay end = AddRideMusicSource(3, 0, 200, 200, Z, length - 1378, 0);
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.position, 0u);
    EXPECT_TRUE(AddRideMusicSource(3, MusicTrackCount, X, Y, Z, 0, 0).ended) << "no such track";
}

TEST_F(RideMusicTest, AStreamThatHasEndedEndsTheTrack) {
    OpenSound();
    CentreView();
    // Replaces the file from SetUp before UpdateRideMusic opens it. Position 2,000 is far below
    // the length in the track table, so the end reported below can only come from the stream.
    WriteStreamFile(4, 100);   // a very short file
    ResetRideMusicSources();
    Add(2, 0, 0);
    UpdateRideMusic();
    // One second of stereo at 22,050 frames, more than the short file holds.
    std::vector<std::int16_t> out(22'050 * 2);
    HeadlessRunAudio(out);
    HeadlessAdvanceClock(100);
    ResetRideMusicSources();
    EXPECT_TRUE(Add(2, 0, 0, 2000).ended);
}

TEST_F(RideMusicTest, TracksOfOneTrackStylesLoop) {
    OpenSound();
    CentreView();
    ResetRideMusicSources();
    // Track 15 is data file 23, whose name on disk is ZPS18.DAT, so a file number need not match
    // the number in the name.
    Add(2, 15, 0);
    UpdateRideMusic();
    EXPECT_NE(FileOf(1).find("ZPS18.DAT"), std::string::npos) << FileOf(1);
    EXPECT_TRUE(HeadlessStreamSound(1).looping);
}

TEST_F(RideMusicTest, AFailedOpenTurnsRideMusicOffWithoutWritingTheSettings) {
    std::filesystem::remove(folder.File("Data/ZPS4.DAT"));
    OpenSound();
    // Opening the sound wrote the settings. They are deleted here so that a file found later would
    // prove that the failed open had saved them again.
    std::filesystem::remove(folder.File("Data/GAME.CFG"));
    CentreView();
    ResetRideMusicSources();
    Add(2, 0, 0);
    UpdateRideMusic();
    EXPECT_EQ(GameConfig.rideMusicOn, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.File("Data/GAME.CFG")));
    ResetRideMusicSources();
    // The file of track 1 exists, so only the cleared rideMusicOn keeps this ride silent.
    Add(3, 1, 0);
    UpdateRideMusic();
    EXPECT_EQ(RideMusicChannels[1].ride, RideMusicChannelFree) << "off for the rest of the run";
}

TEST_F(RideMusicTest, NoRideMusicOnTheTitleScreenPausedOrWithTheMusicOff) {
    OpenSound();
    CentreView();
    // Way 0 is the title screen, way 1 a pause and way 2 the music switched off. The other two
    // conditions are reset in each round, so one cause acts at a time.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        ScreenModeFlags = way == 0 ? ScreenModeFlagTitle : 0;
        GameConfig.rideMusicOn = way == 2 ? 0 : 1;
        if (way == 1) PauseSounds();
        ResetRideMusicSources();
        Add(2, 0, 0);
        UpdateRideMusic();
        EXPECT_EQ(RideMusicChannels[1].ride, RideMusicChannelFree);
        if (way == 1) ResumeSounds();
    }
    GameConfig.rideMusicOn = 1;
    ResetRideMusicSources();
    Add(2, 0, 0);
    UpdateRideMusic();
    EXPECT_EQ(RideMusicChannels[1].ride, 2);
    // No UpdateRideMusic follows, so the pause itself must free the channel and close the stream.
    PauseSounds();
    EXPECT_EQ(RideMusicChannels[1].ride, RideMusicChannelFree) << "the pause stops ride music";
    EXPECT_FALSE(HeadlessStreamSound(1).present);
}

}  // namespace
