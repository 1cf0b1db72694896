/*
 * Takes screenshots on the headless platform and decodes the PCX files with a separate reader, so
 * the writer is not checked against its own code. A typical test opens a screen, sets pixels
 * straight in the drawing area, calls SaveScreenshot and compares the decoded file with what is
 * still in memory. The fixture points ScreenshotFolder at a temporary folder, so numbering starts
 * at SCR1.PCX unless a test has put files there first. Screen, overlays and palette are global
 * state, which is why SetUp resets them before each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/park_state.h"
#include "draw/screen.h"
#include "draw/screen_overlays.h"
#include "draw/screenshot.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/platform_reset.h"
#include "platform/shell.h"
#include "screen_test_support.h"
#include "support/temp_folder.h"

namespace {

// A small PCX reader of our own: the header fields the game writes, the decoded rows and the
// palette after the marker byte.
struct PcxPicture {
    std::vector<std::uint8_t> header;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> palette;   // red, green, blue per entry
    // Set last of all, so a picture returned early may hold only some rows and no palette; check
    // it before using the pixels.
    bool ok = false;
};

// Low byte first: 0x7D, 0x02 give 637. Nothing checks the range here, so ReadPcx tests the file
// size before its first call.
int U16(const std::vector<std::uint8_t>& bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; }

PcxPicture ReadPcx(const std::vector<std::uint8_t>& file) {
    PcxPicture picture;
    // The header, the marker and 768 palette bytes are the least a file can hold. With fewer, the
    // unsigned file.size() - 769 below could wrap.
    if (file.size() < 128 + 769) return picture;
    picture.header.assign(file.begin(), file.begin() + 128);
    // The header stores the last column and row rather than counts: 636 means 637 columns.
    picture.width = U16(file, 8) + 1;
    picture.height = U16(file, 10) + 1;
    const int bytesPerLine = U16(file, 66);
    std::size_t at = 128;
    const std::size_t dataEnd = file.size() - 769;
    for (int row = 0; row < picture.height; ++row) {
        int filled = 0;
        while (filled < bytesPerLine) {
            if (at >= dataEnd) return picture;
            int count = 1;
            std::uint8_t byte = file[at++];
            // Two set top bits mark a count in the low six bits: 0xCB repeats the next byte 11
            // times, and 63 is the longest run. Lower bytes are pixels themselves.
            if ((byte & 0xC0) == 0xC0) {
                count = byte & 0x3F;
                if (at >= dataEnd || count == 0 || filled + count > bytesPerLine) return picture;   // runs stay in a row
                byte = file[at++];
            }
            picture.pixels.insert(picture.pixels.end(), static_cast<std::size_t>(count), byte);
            filled += count;
        }
    }
    // The rows must use up exactly the bytes before the marker, so leftover data fails the file
    // just as missing data does.
    if (at != dataEnd || file[dataEnd] != 12) return picture;
    picture.palette.assign(file.begin() + static_cast<std::ptrdiff_t>(dataEnd) + 1, file.end());
    picture.ok = true;
    return picture;
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetScreenForTest();
        folderPath = folder.path() + "/";
        ScreenshotFolder = folderPath.c_str();
    }
    void TearDown() override {
        ScreenshotFolder = "";
        ResetScreenState();
        CloseAllFiles();
    }

    // ClientWidth is changed after the mode switch and before the sync, so that the screen is
    // sized from it; 0 keeps the mode's own width. A failed ASSERT leaves only this helper, and
    // the test body goes on.
    void OpenScreen(DisplayModeNumber mode, std::int32_t clientWidth = 0) {
        ASSERT_EQ(SwitchDisplayMode(mode), 1);
        if (clientWidth) ClientWidth = clientWidth;
        SyncScreenWithDisplay();
        ASSERT_EQ(ScreenReady, 1);
    }
    // Rows lie width + lineSkip bytes apart. The reference is into the live screen, and the
    // coordinates are not checked.
    static std::uint8_t& Pixel(int x, int y) {
        return ScreenDrawingArea.bits[y * (ScreenDrawingArea.width + ScreenDrawingArea.lineSkip) + x];
    }
    void Touch(const std::string& name) { WriteWholeFile(folder.File(name), {1}); }

    TempFolder folder;
    std::string folderPath;
};

}  // namespace

TEST_F(ScreenshotTest, TheFileReadsBackAsTheScreenAndItsPalette) {
    OpenScreen(DisplayModeWindowed, 637);   // an odd width: runs still end with their row
    ASSERT_EQ(ScreenWidth, 637);
    for (int y = 0; y < ScreenHeight; ++y) {
        // Values run from 20 to 59 in steps three pixels wide, so short runs are common and no
        // byte looks like a count.
        for (int x = 0; x < ScreenWidth; ++x) Pixel(x, y) = static_cast<std::uint8_t>((x / 3 + y) % 40 + 20);
    }
    for (int x = 0; x < 200; ++x) Pixel(x, 0) = 5;            // a run longer than 63
    for (int x = 0; x < ScreenWidth; ++x) Pixel(x, 1) = 9;    // a whole row, into the next row's start
    // Row 1 ends in a run of 7 (637 = 10 * 63 + 7). A writer that ignored row ends would count 8
    // here, which ReadPcx rejects.
    Pixel(0, 2) = 9;
    Pixel(10, 3) = 0xC0;                                      // lone bytes that look like counts
    Pixel(11, 3) = 0xFF;
    Pixel(12, 3) = 0xC0;
    Pixel(13, 3) = 0xC0;
    Pixel(ScreenWidth - 1, 4) = 0xD7;
    // Entry 100 becomes red 155, green 1, blue 100, so swapped channels show. The first and last
    // ten entries stay as the platform set them.
    for (int entry = 10; entry < 246; ++entry) {
        PaletteEntries[entry] = {.blue = static_cast<std::uint8_t>(entry), .green = 1, .red = static_cast<std::uint8_t>(255 - entry)};
    }

    const ScreenshotResult result = SaveScreenshot();
    ASSERT_TRUE(result.saved);
    EXPECT_EQ(result.number, 1);
    const std::vector<std::uint8_t> file = ReadWholeFile(folder.File("SCR1.PCX"));
    const PcxPicture picture = ReadPcx(file);
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.header[0], 10);
    EXPECT_EQ(picture.header[1], 5);
    EXPECT_EQ(picture.header[2], 1);
    EXPECT_EQ(picture.header[3], 8);
    // ReadPcx takes the size from the last column and row alone, which is right only if both
    // starts are 0.
    EXPECT_EQ(U16(picture.header, 4) + U16(picture.header, 6), 0);
    EXPECT_EQ(U16(picture.header, 12), 64);
    EXPECT_EQ(U16(picture.header, 14), 64);
    EXPECT_EQ(picture.header[65], 1);
    // The odd length is not rounded up; the comparison below relies on this when it steps by
    // ScreenWidth.
    EXPECT_EQ(U16(picture.header, 66), 637);
    EXPECT_EQ(picture.width, ScreenWidth);
    EXPECT_EQ(picture.height, ScreenHeight);
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            if (picture.pixels[static_cast<std::size_t>(y * ScreenWidth + x)] != Pixel(x, y)) {
                FAIL() << "pixel " << x << ", " << y;
            }
        }
    }
    // Row 0 starts with 63 fives, then 63, 63 and 11; row 3's lone 0xC0 at column 10 is a run of one.
    EXPECT_EQ(file[128], 0xFF);
    EXPECT_EQ(file[129], 5);
    EXPECT_EQ(file[130], 0xFF);
    EXPECT_EQ(file[132], 0xFF);
    EXPECT_EQ(file[134], 0xC0 + 11);
    ASSERT_EQ(picture.palette.size(), 768u);
    EXPECT_EQ(picture.palette[3 * 100], 155) << "red first";
    EXPECT_EQ(picture.palette[3 * 100 + 1], 1);
    EXPECT_EQ(picture.palette[3 * 100 + 2], 100);
    EXPECT_EQ(picture.palette[0], PaletteEntries[0].red) << "the platform's entries are written too";
}

TEST_F(ScreenshotTest, LoneHighBytesAreAlwaysCountedRuns) {
    OpenScreen(DisplayModeFullScreen640x480);
    for (int y = 0; y < ScreenHeight; ++y) {
        // Columns alternate between 0xC0 and 0xFF, so no two neighbours match and no run can be
        // longer than one.
        for (int x = 0; x < ScreenWidth; ++x) Pixel(x, y) = static_cast<std::uint8_t>(0xC0 + (x % 2) * 0x3F);
    }
    ASSERT_TRUE(SaveScreenshot().saved);
    const std::vector<std::uint8_t> file = ReadWholeFile(folder.File("SCR1.PCX"));
    EXPECT_EQ(file.size(), 128u + 2u * 640 * 480 + 769) << "every pixel a count byte and the byte";
    EXPECT_EQ(file[128], 0xC1);
    EXPECT_EQ(file[129], 0xC0);
    EXPECT_EQ(file[130], 0xC1);
    EXPECT_EQ(file[131], 0xFF);
    EXPECT_TRUE(ReadPcx(file).ok);
}

TEST_F(ScreenshotTest, TheNameIsTheFirstNumberWithoutAFile) {
    OpenScreen(DisplayModeFullScreen640x480);
    Touch("SCR2.PCX");
    EXPECT_EQ(SaveScreenshot().number, 1) << "a gap is filled first";
    EXPECT_EQ(SaveScreenshot().number, 3) << "SCR1 and SCR2 present";
    EXPECT_FALSE(ReadWholeFile(folder.File("SCR3.PCX")).empty());
}

TEST_F(ScreenshotTest, TheNameSearchGivesUpWhenEveryNumberIsTaken) {
    OpenScreen(DisplayModeFullScreen640x480);
    // The limit itself is a usable number, so it has to be taken too before the search can fail.
    for (int number = 1; number <= MaxScreenshotNumber; ++number) Touch("SCR" + std::to_string(number) + ".PCX");
    const ScreenshotResult result = SaveScreenshot();
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.number, 0);
}

TEST_F(ScreenshotTest, AFolderThatCannotTakeTheFileFails) {
    OpenScreen(DisplayModeFullScreen640x480);
    const std::string missing = folder.File("no such folder") + "/";
    ScreenshotFolder = missing.c_str();
    EXPECT_FALSE(SaveScreenshot().saved);
}

TEST_F(ScreenshotTest, TheShotShowsTheOverlaysAndTheScreenIsRestoredAfterwards) {
    OpenScreen(DisplayModeFullScreen640x480);
    const std::vector<std::uint8_t> before(ScreenDrawingArea.bits, ScreenDrawingArea.bits + 640 * 480);
    // Stands in for the viewports by reporting the whole screen as one visible part, which gives
    // the rain somewhere to fall.
    ScreenHooks.forEachVisibleViewportPart = [](void (*draw)(std::int32_t, std::int32_t, std::int32_t, std::int32_t)) {
        draw(0, 0, ScreenWidth, ScreenHeight);
    };
    DrawScreenOverlays(2, 0);   // the frame's rain, taken off again before the shot
    RemoveScreenOverlays();
    ASSERT_TRUE(SaveScreenshot().saved);
    const PcxPicture picture = ReadPcx(ReadWholeFile(folder.File("SCR1.PCX")));
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.pixels[0], 12) << "the rain is in the shot";
    EXPECT_EQ(std::vector<std::uint8_t>(ScreenDrawingArea.bits, ScreenDrawingArea.bits + 640 * 480), before);
    // No overlay pixels may be left waiting to be put back, or a later removal would write old
    // values over a newer frame.
    EXPECT_EQ(QueuedPixelCount, 0);
}
