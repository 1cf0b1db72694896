/*
 * Steps the intro through its states frame by frame, 25 milliseconds at a time, and checks how
 * long it lasts, how it is skipped and what it draws. The tests set IntroState to its start value
 * and let RunFrameAfter move it on until it reaches IntroStateOff, when normal game frames resume.
 * The frame counts are worked out by hand and reused as offsets to reach a particular step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "core/intro.h"
#include "frame_test_support.h"
#include "platform/display.h"
#include "support/data_set.h"
#include "support/image_set.h"

namespace {

class IntroTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartGameForFrameTest();
        // Set after the start-up, so the next frame runs the first intro step whatever state the
        // start-up left.
        IntroState = IntroStateStart;
    }
    void TearDown() override {
        UnloadSpriteData();
        ResetGameForFrameTest();
    }
};

// Frames until the intro is over, at most `limit`.
int FramesUntilIntroEnds(int limit) {
    int frames = 0;
    // The limit turns an intro that never ends into a failed count instead of a hang. A return
    // value equal to the limit can mean that it was still running.
    while (IntroState != IntroStateOff && frames < limit) {
        RunFrameAfter(25);
        ++frames;
    }
    return frames;
}

}  // namespace

TEST_F(IntroTest, RunsItsStepsInPlaceOfTheTicksThenHandsOver) {
    InstallStepRecorders();
    // One frame to start, then each step until its end counts (from first principles):
    // first logo -580 to 480 by 5: 212; second and third from -116 to 480 and to 680: 120 and 160;
    // the fade in by 1,024 past 65,280: 64; the hold: 80; the fade out from 65,280 by 1,024: 64;
    // and the two closing steps.
    constexpr int Expected = 1 + 212 + 120 + 160 + 64 + 80 + 64 + 1 + 1;
    static_assert(IntroFrameCount == Expected);
    std::set<int> statesSeen;
    int frames = 0;
    while (IntroState != IntroStateOff && frames < 2 * Expected) {
        // Recorded before the frame runs, so the start state is in the set and IntroStateOff is
        // not. The nine states match the nine terms of the sum.
        statesSeen.insert(IntroState);
        RunFrameAfter(25);
        ++frames;
        if (IntroState != IntroStateOff) {
            EXPECT_EQ(FullRedrawRequested, 1u) << "the intro copies the whole screen";
        }
    }
    EXPECT_EQ(frames, Expected);
    EXPECT_EQ(statesSeen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 254, 255}));
    EXPECT_EQ(FullRedrawRequested, 0u);
    EXPECT_EQ(ParkState.gameTickCounter, 0u) << "no tick during the intro";
    EXPECT_EQ(ParkState.frameCounter, 0);
    EXPECT_EQ(CountLogged("ProcessInput"), Expected) << "every step takes the mouse input";
    EXPECT_EQ(CountLogged("UpdateWindowsAndDraw"), 0);
    EXPECT_EQ(CountLogged("InvalidateScreen"), 1) << "the last step invalidates the screen";

    RunFrameAfter(25);
    EXPECT_EQ(ParkState.gameTickCounter, 1u) << "the next frame runs the game";
}

TEST_F(IntroTest, SkipClosesItWithinTwoFrames) {
    struct Case {
        const char* what;
        // Offsets are sums of the step lengths. For example 1 + 212 + 120 + 30 = 363 frames lands
        // thirty frames into the third screen.
        int framesBeforeSkip;
    };
    const Case cases[] = {
        {"before the first step", 0},
        {"during the first logo", 10},
        {"during the third screen", 1 + 212 + 120 + 30},
        {"while the title picture fades in", 1 + 212 + 120 + 160 + 5},
        {"while it fades out", 1 + 212 + 120 + 160 + 64 + 80 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartGameForFrameTest();
        IntroState = IntroStateStart;
        for (int frame = 0; frame < c.framesBeforeSkip; ++frame) RunFrameAfter(25);
        SkipIntro();
        // Two frames are the two closing steps, whichever step the skip interrupted. The limit of
        // 10 leaves room to see a longer ending.
        EXPECT_EQ(FramesUntilIntroEnds(10), 2);
        EXPECT_EQ(IntroSoundPlaying, 0);
    }
}

TEST_F(IntroTest, SkipDoesNothingWhenNoIntroRunsOrItIsClosing) {
    // In the last two of these states the closing has begun, and a skip that set the state again
    // would repeat work already done.
    for (std::uint8_t state : {IntroStateOff, IntroStateClosing, IntroStateRestorePalette}) {
        IntroState = state;
        SkipIntro();
        EXPECT_EQ(IntroState, state);
    }
}

TEST_F(IntroTest, TitlePictureIsDrawnAsSixTilesOnTheCentredScreen) {
    ImageSet images = MinimalImageSet();
    for (const IntroImageRow& row : IntroImages) {
        if (row.kind != IntroImageKindPicture) continue;
        // Every picture becomes a single pixel in a colour of its own, so the pixel at a tile's
        // corner tells which image was drawn there. The offset must stay at or below 155, because
        // the colour is narrowed to a byte.
        const auto colour = static_cast<std::uint8_t>(100 + (row.number - FirstIntroImage));
        images.Add({.number = static_cast<int>(row.number), .width = 1, .height = 1, .pixels = {colour}}, ImageSetPlain);
    }
    ASSERT_TRUE(InstallImageTable(images.IndexBytes(), images.DataBytes()));
    constexpr int Width = 800;
    // A screen wider than 640 is needed to test the centring: here Left is 800 / 2 - 320 = 80,
    // while at 640 it would be 0 and a missing offset would go unseen.
    ASSERT_EQ(SwitchDisplayMode(DisplayModeFullScreen800x600), 1);
    auto pixel = [](int x, int y) { return FrameBufferDescriptor.pixels[y * FrameBufferDescriptor.pitch + x]; };

    // Up to the frame whose step ends the third screen.
    for (int frame = 0; frame < 1 + 212 + 120 + 160; ++frame) RunFrameAfter(25);
    EXPECT_EQ(IntroState, IntroStateTitleFadeIn);

    constexpr int Left = Width / 2 - 320;
    struct Tile {
        int x;
        int y;
        std::uint32_t image;
    };
    constexpr Tile Tiles[] = {
        {Left, 0, 57'528},   {Left + 220, 0, 57'529},   {Left + 440, 0, 57'530},
        {Left, 240, 57'531}, {Left + 220, 240, 57'532}, {Left + 440, 240, 57'533},
    };
    for (const Tile& tile : Tiles) {
        EXPECT_EQ(pixel(tile.x, tile.y), 100 + (tile.image - FirstIntroImage))
            << "image " << tile.image;
    }
}

TEST_F(IntroTest, ImageTableDescribesEveryImage) {
    int palettes = 0;
    for (const IntroImageRow& row : IntroImages) {
        SCOPED_TRACE(row.number);
        EXPECT_GT(row.width, 0);
        EXPECT_GT(row.height, 0);
        EXPECT_STRNE(row.depicts, "");
        EXPECT_LT(row.number, static_cast<std::uint32_t>(ImageCount));
        if (row.kind == IntroImageKindPalette) {
            ++palettes;
            // 245 - 10 + 1 = 236, one column for each entry.
            EXPECT_EQ(row.width, 236) << "a palette holds the game's entries 10 to 245";
        }
    }
    EXPECT_EQ(palettes, 4);
}
