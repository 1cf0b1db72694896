// The intro's steps: three scrolling logo screens, then the title picture faded in and out.
#include "core/intro.h"

#include <span>

#include "core/game_command.h"
#include "core/game_steps.h"
#include "core/platform_call.h"
#include "draw/draw_rect.h"
#include "draw/image_draw.h"
#include "draw/palette.h"
#include "draw/screen.h"
#include "platform/display.h"
#include "platform/sound.h"

// Plays the intro as a state machine that runs one step per call of RunIntroSequence. IntroState
// selects a row of IntroSteps, and that row's routine draws or fades, then sets the next state
// when it is done. IntroCounter changes meaning on the way: a scroll position for the logo
// screens, a fade level for the title picture, a frame count while it is held. All samples share
// one channel, and IntroSoundPlaying records whether it holds a buffer to release.
std::uint8_t IntroState;
std::int32_t IntroCounter;
std::uint8_t IntroSoundPlaying;
SampleChannel IntroSoundChannel;

namespace {

constexpr std::uint8_t IntroBackground = 10;
constexpr std::uint8_t TitlePictureBackground = 99;
constexpr std::uint32_t FirstLogoPalette = 57'520;
constexpr std::uint32_t SecondLogoPalette = 57'524;
constexpr std::uint32_t ThirdScreenPalette = 57'527;
constexpr std::uint32_t TitlePicturePalette = 57'534;
constexpr std::int32_t ScrollStep = 5;
// Fade counters hold 256 times the palette level, so this step is 4 levels out of 255.
constexpr std::int32_t FadeStep = 1'024;
constexpr std::int32_t FadeFull = 65'280;   // 255 x 256
constexpr std::int32_t TitleHoldFrames = 80;

enum SampleBufferKind : std::int32_t { SampleBufferPlain = 0, SampleBufferControls = 1 };
enum SamplePlayMode : std::int32_t { SamplePlayOnce = 0, SamplePlayLooping = 1 };

struct IntroPlacement {
    std::uint32_t image = 0;
    std::int16_t x = 0;   // from the centred screen's left edge
    std::int16_t y = 0;   // from the scroll position, or the screen's top for the title picture
};

constexpr IntroPlacement FirstLogo[] = {
    {57'515, 236, 38}, {57'516, 181, 172}, {57'517, 319, 172}, {57'518, 178, 297}, {57'519, 318, 297},
};
constexpr IntroPlacement SecondLogo[] = {{57'521, 0, 0}, {57'522, 220, 0}, {57'523, 440, 0}};
constexpr IntroPlacement ThirdScreen[] = {{57'525, 70, 0}, {57'526, 320, 0}};
constexpr IntroPlacement TitlePicture[] = {
    {57'528, 0, 0},   {57'529, 220, 0},   {57'530, 440, 0},
    {57'531, 0, 240}, {57'532, 220, 240}, {57'533, 440, 240},
};

// The left edge of a 640-pixel screen centred on the real one.
std::int32_t IntroLeft() { return ScreenWidth / 2 - 320; }

void ClearScreen(std::uint8_t colour) { ClearDrawingArea(&ScreenDrawingArea, colour); }

void DrawPlacements(std::span<const IntroPlacement> placements, std::int32_t top) {
    // On a screen 1,024 wide this is 192, so an image with x 236 lands at 428.
    const std::int32_t left = IntroLeft();
    for (const IntroPlacement& placement : placements) {
        DrawImage(MakeImageId(placement.image), static_cast<std::int16_t>(left + placement.x),
                  static_cast<std::int16_t>(top + placement.y), &ScreenDrawingArea);
    }
}

void UploadPalette(std::uint32_t image, std::int32_t level) {
    UploadScaledPalette(image, static_cast<std::uint8_t>(level));
}

void StopIntroSample() {
    // Without this test a second stop would release the same buffer twice.
    if (!IntroSoundPlaying) return;
    CallPlatform(ErrorLocationSound, [] { ReleaseSampleBuffer(IntroSoundChannel); });
    IntroSoundPlaying = 0;
}

void StartIntroSample(std::int32_t sample, SampleBufferKind kind, SamplePlayMode mode, std::int32_t volume,
                      std::int32_t frequency) {
    // With no sound device the intro simply runs on in silence.
    if (!SoundDeviceOpen) return;
    CallPlatform(ErrorLocationSound, [&] {
        if (!CreateSampleBuffer(sample, IntroSoundChannel, kind, 1)) return;
        if (PlaySampleBuffer(IntroSoundChannel, mode, volume, 0, frequency)) {
            // Set only once the buffer both exists and plays, so StopIntroSample never releases a
            // failed one.
            IntroSoundPlaying = 1;
        } else {
            ReleaseSampleBuffer(IntroSoundChannel);   // a buffer that cannot play is not kept
        }
    });
}

void NextScreen(std::uint32_t palette, std::uint8_t state) {
    ClearScreen(IntroBackground);
    UploadPalette(palette, 255);
    // From -116 in steps of 5, a screen ending at 480 takes 120 frames and stops at 484.
    IntroCounter = -116;
    IntroState = state;
}

void ShowTitlePicture() {
    ClearScreen(TitlePictureBackground);
    DrawPlacements(TitlePicture, 0);
    // The picture is drawn once at level 0; the fade steps that follow change only the palette.
    UploadPalette(TitlePicturePalette, 0);
    // The channel is about to be reused, so its old buffer has to go first.
    StopIntroSample();
    StartIntroSample(10, SampleBufferPlain, SamplePlayOnce, 0, 0);
    IntroCounter = 0;
    IntroState = IntroStateTitleFadeIn;
}

// A screen whose images scroll down five lines a frame until the counter reaches `end`.
struct ScrollingScreen {
    std::span<const IntroPlacement> placements;
    std::int32_t end = 0;
    void (*finish)() = nullptr;
    std::int32_t cueAt = INT32_MIN;   // the counter at which `cue` runs, if ever
    void (*cue)() = nullptr;
};

void Scroll(const ScrollingScreen& screen) {
    IntroCounter += ScrollStep;
    ClearScreen(IntroBackground);
    DrawPlacements(screen.placements, IntroCounter);
    // An exact match makes the cue run once, but the counter must land on it: 75 steps of 5 from
    // -116 give 259. Another start or step size could skip it.
    if (IntroCounter == screen.cueAt) screen.cue();
    if (IntroCounter >= screen.end) screen.finish();
}

void StartIntro() {
    ClearScreen(IntroBackground);
    UploadPalette(FirstLogoPalette, 255);
    // Reaches the end value 480 exactly, after 212 frames.
    IntroCounter = -580;
    StartIntroSample(0, SampleBufferPlain, SamplePlayLooping, 0, 0);
    IntroState = IntroStateFirstLogo;
}

void ScrollFirstLogo() {
    Scroll({.placements = FirstLogo, .end = 480, .finish = [] { NextScreen(SecondLogoPalette, IntroStateSecondLogo); }});
}

void ScrollSecondLogo() {
    Scroll({.placements = SecondLogo, .end = 480, .finish = [] { NextScreen(ThirdScreenPalette, IntroStateThirdLogo); }});
}

void ScrollThirdScreen() {
    Scroll({.placements = ThirdScreen,
            .end = 680,
            .finish = ShowTitlePicture,
            .cueAt = 259,
            .cue = [] {
                StopIntroSample();
                StartIntroSample(1, SampleBufferControls, SamplePlayLooping, -800, 15'000);
            }});
}

void FadeInTitle() {
    IntroCounter += FadeStep;
    // The 63rd step shows level 252. The 64th makes the counter 65,536, whose level of 256 would
    // wrap to 0 as a byte, so full level is uploaded directly instead.
    if (IntroCounter > FadeFull) {
        UploadPalette(TitlePicturePalette, 255);
        IntroCounter = 0;
        IntroState = IntroStateTitleHold;
    } else {
        UploadPalette(TitlePicturePalette, IntroCounter / 256);
    }
}

void HoldTitle() {
    if (++IntroCounter == TitleHoldFrames) {
        IntroCounter = FadeFull;
        IntroState = IntroStateTitleFadeOut;
    }
}

void FadeOutTitle() {
    // Testing before subtracting keeps the counter from going negative: 63 steps bring 65,280 down
    // to 768, level 3, and the next call uploads 0.
    if (IntroCounter < FadeStep) {
        UploadPalette(TitlePicturePalette, 0);
        IntroState = IntroStateClosing;
    } else {
        IntroCounter -= FadeStep;
        UploadPalette(TitlePicturePalette, IntroCounter / 256);
    }
}

void CloseIntro() {
    ClearScreen(IntroBackground);
    UploadPalette(FirstLogoPalette, 0);
    // SkipIntro can lead here from any earlier screen, so a sample may still be playing.
    StopIntroSample();
    IntroCounter = 0;
    IntroState = IntroStateRestorePalette;
}

void RestoreGamePalette() {
    IntroState = IntroStateOff;
    UploadGamePalette();
    // Withdraws the request RunIntroSequence made earlier in this same call; the step below
    // invalidates the screen instead.
    FullRedrawRequested = 0;
    RunGameStep(GameStepInvalidateScreen);
}

struct IntroStepRow {
    std::uint8_t state = IntroStateOff;
    void (*run)() = nullptr;
};

// Rows are found by their state value, so their order here does not matter.
constexpr IntroStepRow IntroSteps[] = {
    {IntroStateStart, StartIntro},
    {IntroStateFirstLogo, ScrollFirstLogo},
    {IntroStateSecondLogo, ScrollSecondLogo},
    {IntroStateThirdLogo, ScrollThirdScreen},
    {IntroStateTitleFadeIn, FadeInTitle},
    {IntroStateTitleHold, HoldTitle},
    {IntroStateTitleFadeOut, FadeOutTitle},
    {IntroStateClosing, CloseIntro},
    {IntroStateRestorePalette, RestoreGamePalette},
};

}  // namespace

void RunIntroSequence() {
    FullRedrawRequested = 1;
    bool known = false;
    for (const IntroStepRow& row : IntroSteps) {
        if (row.state == IntroState) {
            row.run();
            known = true;
            // The routine may have changed IntroState; going on could match a later row and run
            // two steps in one call.
            break;
        }
    }
    // IntroStateOff has no row either, so a call with the intro off would start the closing steps.
    if (!known) IntroState = IntroStateClosing;   // no such step: close the intro properly
    SetCommandPlayer(1);
}

void SkipIntro() {
    // Relies on the states being numbered in playing order. The two closing states are left alone,
    // so a skip cannot restart them.
    if (IntroState >= IntroStateStart && IntroState <= IntroStateTitleFadeOut) IntroState = IntroStateClosing;
}

void ResetIntroState() {
    IntroState = IntroStateOff;
    IntroCounter = 0;
    IntroSoundPlaying = 0;
    IntroSoundChannel = SampleChannel{};
}
