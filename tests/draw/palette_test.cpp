/*
 * Checks how palettes stored as images reach the display, and how the water-like entries 230 to
 * 242 change with time, gloom and lightning. SetUp installs an image table of synthetic palettes,
 * whose colours reveal the image and index they came from, and then opens a full-screen mode. The
 * tests call the upload functions or UpdatePaletteEffects and read the result twice: in
 * PaletteEntries, and in the palette the headless host received. Entries 0 to 9 and 246 to 255
 * belong to the platform and must survive uploads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/park_state.h"
#include "draw/image_store.h"
#include "draw/palette.h"
#include "platform/display.h"
#include "platform/headless/headless_host.h"
#include "platform/platform_reset.h"
#include "platform/shell.h"
#include "screen_test_support.h"
#include "support/image_set.h"

namespace {

struct Colour {
    int blue, green, red;
    bool operator==(const Colour&) const = default;
};

// The test palette: entry e is (e, 255 - e, e / 2) as blue, green, red.
Colour GameColour(int entry) { return {entry, 255 - entry, entry / 2}; }
// Colour j of cycle image `image`: told apart by image and colour.
Colour CycleColour(int image, int colour) { return {image - 1200, 10 * colour, 200 + colour}; }

// Three bytes per colour in the order blue, green, red. The callback gets the image number as well
// as the index, so one function can serve several images.
std::vector<std::uint8_t> PaletteData(int colours, Colour (*colour)(int image, int index), int image) {
    std::vector<std::uint8_t> data;
    for (int index = 0; index < colours; ++index) {
        const Colour c = colour(image, index);
        data.insert(data.end(), {static_cast<std::uint8_t>(c.blue), static_cast<std::uint8_t>(c.green),
                                 static_cast<std::uint8_t>(c.red)});
    }
    return data;
}

// A palette travels as a plain image: width is the number of colours, xOffset the first entry it
// fills. Height 3 makes width x height equal the byte count, for example 15 x 3 = 45 for 15
// colours, so the table's size check accepts it.
void AddPalette(ImageSet& images, int number, int colours, int firstEntry, Colour (*colour)(int, int)) {
    images.AddRaw(number, ImageFileRecord{.dataOffset = 0, .width = static_cast<std::int16_t>(colours), .height = 3,
                                          .xOffset = static_cast<std::int16_t>(firstEntry), .yOffset = 0, .flags = 0,
                                          .smallerImage = 0},
                  PaletteData(colours, colour, number));
}

// Reads the program's own table; Shown reads what was sent on. A change that is stored but not
// sent shows up as a difference between the two.
Colour Entry(int entry) {
    const PaletteEntry& e = PaletteEntries[entry];
    return {e.blue, e.green, e.red};
}

// What the display shows, from the palette handed to the host.
Colour Shown(int entry) {
    // The host's word holds blue in the low byte, then green, then red: 0x00RRGGBB.
    const std::uint32_t word = HeadlessFrame().palette[static_cast<std::size_t>(entry)];
    return {static_cast<int>(word & 0xFF), static_cast<int>(word >> 8 & 0xFF), static_cast<int>(word >> 16 & 0xFF)};
}

constexpr int IntroStylePalette = 57'520;   // 236 colours from entry 10
constexpr int ShortPalette = 57'524;        // claims 20 colours, holds 3

class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, the images next and the mode last, so the palette image is
        // already in the table when the display opens.
        ResetScreenForTest();
        images.AddColourMaps();
        AddPalette(images, PaletteImage, 256, 0, [](int, int entry) { return GameColour(entry); });
        // Three groups of three images: 1227 to 1229 and 1230 to 1232 with 15 colours, 1233 to
        // 1235 with 3. Within a group the image is chosen by weather level.
        for (int image = 1227; image <= 1235; ++image) AddPalette(images, image, image >= 1233 ? 3 : 15, 0, CycleColour);
        // The colours run backwards, so colour 0 is (255, 0, 127), which cannot be confused with
        // the game palette's entry 10, (10, 245, 5).
        AddPalette(images, IntroStylePalette, 236, 10, [](int, int index) { return GameColour(255 - index); });
        // 20 x 1 = 20 bytes satisfies the table's size check, yet 20 colours need 60. The shortage
        // is therefore left for the palette code to notice.
        images.AddRaw(ShortPalette, ImageFileRecord{.dataOffset = 0, .width = 20, .height = 1, .xOffset = 10,
                                                    .yOffset = 0, .flags = 0, .smallerImage = 0},
                      std::vector<std::uint8_t>(20, 1));
        ASSERT_TRUE(InstallImageTable(images.IndexBytes(), images.DataBytes()));
        ASSERT_EQ(SwitchDisplayMode(DisplayModeFullScreen640x480), 1);
        // Taken after the mode switch and before any test uploads a palette, as the reference for
        // the entries next to the game's range.
        platformLow = Entry(9);
        platformHigh = Entry(246);
    }
    void TearDown() override { UnloadSpriteData(); }

    ImageSet images;   // the image table points into it
    Colour platformLow, platformHigh;
};

}  // namespace

TEST_F(PaletteTest, UploadsTakeTheGamesEntriesOnlyAndScaleRoundingDown) {
    UploadGamePalette();
    // 10 and 245 are the two ends of the game's range, 100 an ordinary entry, and 229 the last one
    // before the cycling entries.
    for (int entry : {10, 100, 229, 245}) {
        EXPECT_EQ(Entry(entry), GameColour(entry)) << entry;
        EXPECT_EQ(Shown(entry), GameColour(entry)) << entry;
    }
    EXPECT_EQ(Entry(9), platformLow) << "the platform's first ten stay";
    EXPECT_EQ(Entry(246), platformHigh) << "and its last ten";

    UploadScaledPalette(PaletteImage, 128);
    EXPECT_EQ(Entry(101), (Colour{50, 77, 25}));   // 101/2, 154/2, 50/2
    // 255 is not full strength: the divisor is 256, so even the highest scale darkens slightly.
    // Green 10 becomes 9.96 and is cut to 9.
    UploadScaledPalette(PaletteImage, 255);
    EXPECT_EQ(Entry(245), (Colour{244, 9, 121})) << "245 x 255 / 256 = 244.04";
    UploadScaledPalette(PaletteImage, 0);
    EXPECT_EQ(Entry(200), (Colour{0, 0, 0}));

    UploadScaledPalette(IntroStylePalette, 255);
    EXPECT_EQ(Entry(10), (Colour{254, 0, 126})) << "colour 0 of a palette from entry 10 lands on entry 10";

    // Puts a known colour back into entry 10, which the previous upload changed. ShortPalette also
    // starts at entry 10, so even a partial write would be seen there.
    UploadGamePalette();
    UploadScaledPalette(ShortPalette, 255);
    UploadScaledPalette(ImageCount + 5, 255);
    EXPECT_EQ(Entry(10), GameColour(10)) << "a palette whose data are short, or no image at all, changes nothing";
}

TEST_F(PaletteTest, CyclesStepBackwardsThroughTheirColoursAtChosenTimes) {
    // Gives entry 243 a known colour for the check that the cycles stop short of it.
    UploadGamePalette();
    struct Case {
        std::uint32_t time;
        int cycle1[5];   // colour of each entry 230..234 (and 235..239)
        int cycle3[3];   // 240..242
    };
    // q = ((2^32 - t) / 2) mod 512, p = q x 15 / 512; q3 = -960 t mod 65,536, p3 = q3 x 3 / 65,536.
    const Case cases[] = {
        {0, {0, 3, 6, 9, 12}, {0, 1, 2}},
        {1, {14, 2, 5, 8, 11}, {2, 0, 1}},          // q = 511, q3 = 64,576
        {30, {14, 2, 5, 8, 11}, {1, 2, 0}},         // q = 497 (p 14), q3 = 36,736
        {100, {13, 1, 4, 7, 10}, {1, 2, 0}},        // q = 462, q3 = 35,072
        {1'024, {0, 3, 6, 9, 12}, {0, 1, 2}},       // q = 0, q3 = 0: a whole cycle later
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // The colours depend on the time passed in, not on how many updates came before, so the
        // cases can jump from 100 to 1,024.
        UpdatePaletteEffects(c.time, ParkState.weatherState.gloomLevel);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Entry(230 + i), CycleColour(1227, c.cycle1[i])) << 230 + i;
            EXPECT_EQ(Entry(235 + i), CycleColour(1230, c.cycle1[i])) << 235 + i;
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Entry(240 + i), CycleColour(1233, c.cycle3[i])) << 240 + i;
            EXPECT_EQ(Shown(240 + i), CycleColour(1233, c.cycle3[i])) << "sent at once";
        }
        EXPECT_EQ(Entry(243), GameColour(243)) << "the cycles end at 242";
    }
}

TEST_F(PaletteTest, GloomPicksTheCycleImagesOfItsWeatherLevel) {
    struct Case {
        std::uint8_t gloom;
        int level;
    };
    // 9 lies beyond the known levels and falls back to level 0 instead of picking an image past
    // the group.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{9, 0}}) {
        SCOPED_TRACE(c.gloom);
        EXPECT_EQ(PaletteWeatherLevel(c.gloom), c.level);
        ParkState.weatherState.gloomLevel = c.gloom;
        // At time 0 each cycle starts with its colour 0, so the blue part alone tells which image
        // was used: 27, 28 or 29 for the first group.
        UpdatePaletteEffects(0, ParkState.weatherState.gloomLevel);
        EXPECT_EQ(Entry(230), CycleColour(1227 + c.level, 0));
        EXPECT_EQ(Entry(235), CycleColour(1230 + c.level, 0));
        EXPECT_EQ(Entry(240), CycleColour(1233 + c.level, 0));
    }
}

TEST_F(PaletteTest, ALightningFlashShowsOneFrameBrightenedThenTheCyclesGoOn) {
    UploadGamePalette();
    // The flash is a three-step state: requested, shown, none. Each update moves it one step, so
    // the bright palette lasts exactly one update.
    PaletteFlashState = PaletteFlashRequested;
    UpdatePaletteEffects(100, ParkState.weatherState.gloomLevel);
    EXPECT_EQ(PaletteFlashState, PaletteFlashShown);
    EXPECT_EQ(Shown(100), (Colour{178, 205, 153})) << "255 - (255 - c) / 2 for 100, 155, 50";
    EXPECT_EQ(Shown(230), (Colour{243, 140, 185})) << "the game palette's 230, 25, 115 brightened:"
                                                   " no cycling in the flash frame";

    // The same time again, so the difference from the previous frame comes from the flash state
    // alone.
    UpdatePaletteEffects(100, ParkState.weatherState.gloomLevel);
    EXPECT_EQ(PaletteFlashState, PaletteFlashNone);
    EXPECT_EQ(Shown(100), GameColour(100)) << "the normal palette again";
    // Time 100 gives p = 13, as in the cycle test: the flash delays the cycles without shifting
    // them.
    EXPECT_EQ(Shown(230), CycleColour(1227, 13)) << "and the cycles with it";
}

TEST_F(PaletteTest, AWindowOnADeepScreenIsCopiedWholeAfterEachChange) {
    UpdatePaletteEffects(0, ParkState.weatherState.gloomLevel);
    EXPECT_EQ(FullRedrawRequested, 1u) << "a new mode always starts with a full copy";
    // Cleared by hand, because a request left from the mode change would hide whether the next
    // update makes one.
    FullRedrawRequested = 0;
    UpdatePaletteEffects(0, ParkState.weatherState.gloomLevel);
    EXPECT_EQ(FullRedrawRequested, 0u) << "full screen: the palette shows by itself";

    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    FullRedrawRequested = 0;
    // Set after the switch, which fills in the format itself. At 32 bits the window's pixels hold
    // finished colours, so a palette change appears only once the frame is copied again.
    ScreenFormat.bitsPerPixel = 32;
    UpdatePaletteEffects(0, ParkState.weatherState.gloomLevel);
    EXPECT_EQ(FullRedrawRequested, 1u);
}
