// The intro: the logo screens shown once before the title screen, one step per frame, and the
// images and samples it uses (the data generator reads the tables below to draw them).
#pragma once

#include <cstdint>
#include <iterator>

#include "platform/sound_bank.h"

enum IntroStateValue : std::uint8_t {
    IntroStateOff = 0,
    IntroStateStart = 1,
    IntroStateFirstLogo = 2,
    IntroStateSecondLogo = 3,
    IntroStateThirdLogo = 4,
    IntroStateTitleFadeIn = 5,
    IntroStateTitleHold = 6,
    IntroStateTitleFadeOut = 7,
    IntroStateClosing = 254,
    IntroStateRestorePalette = 255,
};

extern std::uint8_t IntroState;          // an IntroStateValue; 0 once the intro is over
extern std::int32_t IntroCounter;        // position or fade level of the current step
extern std::uint8_t IntroSoundPlaying;   // IntroSoundChannel holds a playing buffer
extern SampleChannel IntroSoundChannel;

// One intro step (called by the frame while IntroState is not 0): asks for a full copy of the
// screen, runs the step of IntroState, then the mouse input (SetCommandPlayer).
void RunIntroSequence();

// A key or a left click during the intro: it closes within the next two steps. Does nothing when
// no intro runs or it is closing already.
void SkipIntro();

// The intro back to not running, its sound forgotten (tests).
void ResetIntroState();

// The frames an intro takes from IntroStateStart to IntroStateOff when nothing skips it.
inline constexpr int IntroFrameCount = 703;

// What each intro image shows, for the data generator. Pictures are drawn at their place on a
// 640 x 480 screen (the intro centres that screen); palette images hold `width` colours from
// entry 10 (3 bytes each, blue, green, red) and are never drawn, only uploaded.
enum IntroImageKind : std::uint8_t {
    IntroImageKindPicture,
    IntroImageKindPalette,
    IntroImageKindCount,
};

struct IntroImageRow {
    std::uint32_t number = 0;
    IntroImageKind kind = IntroImageKindPicture;
    std::int16_t width = 0;
    std::int16_t height = 0;
    const char* depicts = "";
};

inline constexpr std::uint32_t FirstIntroImage = 57'515;

inline constexpr IntroImageRow IntroImages[] = {
    {57'515, IntroImageKindPicture, 168, 134, "first logo, top: a circus-tent roof with a pennant"},
    {57'516, IntroImageKindPicture, 138, 125, "first logo, middle left: the tent's left wall and door"},
    {57'517, IntroImageKindPicture, 138, 125, "first logo, middle right: the tent's right wall"},
    {57'518, IntroImageKindPicture, 140, 125, "first logo, bottom left: the studio's name, first half"},
    {57'519, IntroImageKindPicture, 140, 125, "first logo, bottom right: the studio's name, second half"},
    {57'520, IntroImageKindPalette, 236, 1, "palette of the first logo (warm reds and golds on black)"},
    {57'521, IntroImageKindPicture, 220, 116, "second logo, left third: a banner with the publisher's name"},
    {57'522, IntroImageKindPicture, 220, 116, "second logo, middle third of the banner"},
    {57'523, IntroImageKindPicture, 200, 116, "second logo, right third of the banner"},
    {57'524, IntroImageKindPalette, 236, 1, "palette of the second logo (blues and silver)"},
    {57'525, IntroImageKindPicture, 250, 116, "third screen, left: the word \"presents\" in script"},
    {57'526, IntroImageKindPicture, 250, 116, "third screen, right: a looping coaster track flourish"},
    {57'527, IntroImageKindPalette, 236, 1, "palette of the third screen (greens and white)"},
    {57'528, IntroImageKindPicture, 220, 240, "title picture, top left: sky and the park's flags"},
    {57'529, IntroImageKindPicture, 220, 240, "title picture, top middle: the \"Vellorama\" lettering"},
    {57'530, IntroImageKindPicture, 200, 240, "title picture, top right: a coaster's lift hill"},
    {57'531, IntroImageKindPicture, 220, 240, "title picture, bottom left: a carousel and visitors"},
    {57'532, IntroImageKindPicture, 220, 240, "title picture, bottom middle: the park entrance gate"},
    {57'533, IntroImageKindPicture, 200, 240, "title picture, bottom right: a lake with a swan boat"},
    {57'534, IntroImageKindPalette, 236, 1, "palette of the title picture (daylight colours)"},
};
static_assert(std::size(IntroImages) == 20);

constexpr bool IntroImagesInOrder() {
    for (std::size_t index = 0; index < std::size(IntroImages); ++index) {
        if (IntroImages[index].number != FirstIntroImage + index) return false;
    }
    return true;
}
static_assert(IntroImagesInOrder(), "one row per image, 57,515 to 57,534");

// The sample-bank numbers the intro plays, for the data generator.
struct IntroSampleRow {
    std::int32_t sample = 0;
    const char* sound = "";
};

inline constexpr IntroSampleRow IntroSamples[] = {
    {0, "a low looping drone under the first two logos"},
    {1, "a looping fairground hum, played slowed to 15,000 Hz under the third screen"},
    {10, "a bright one-shot chord as the title picture appears"},
};
