/*
 * Tests the display from marking changed blocks to the pixels and palette that reach the headless
 * screen. Drawing goes into the back buffer, MarkDirtyRect notes the 64 by 8 pixel blocks it
 * touches, and UpdateScreen copies those blocks and empties the grid. Opening a mode requests a
 * full redraw, so tests that count presents or compare pixels call UpdateScreen once first.
 * Display state is global and is reset for each test, and again for each case where a table opens
 * several modes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/display.h"
#include "platform/display_dirty_blocks.h"
#include "platform/window_proc.h"
#include "platform_reset.h"

namespace {

constexpr HostDisplayMode Mode(std::int32_t width, std::int32_t height, std::int32_t bits) {
    return {.width = width, .height = height, .bitsPerPixel = bits};
}

// Scans row by row, so the pairs come out ordered by row and then by column. The expected lists
// must use the same order, because comparing vectors depends on it.
std::vector<std::pair<int, int>> MarkedBlocks() {
    std::vector<std::pair<int, int>> blocks;
    for (int row = 0; row < DirtyBlockRows; ++row) {
        for (int column = 0; column < DirtyBlockColumns; ++column) {
            if (DirtyBlockGrid[row * DirtyBlockColumns + column]) blocks.emplace_back(column, row);
        }
    }
    return blocks;
}

// Steps by pitch, as the buffer's rows need not be as long as the visible client area. It needs an
// open display, since the pixel pointer is null otherwise.
std::uint8_t& BackPixel(int x, int y) { return FrameBufferDescriptor.pixels[y * FrameBufferDescriptor.pitch + x]; }

// Reads what was actually presented, not the back buffer. The frame's rows are exactly its width
// apart.
std::uint8_t ScreenPixel(int x, int y) {
    HeadlessFrameView frame = HeadlessFrame();
    return frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
}

// A small generator of its own, so that the cases do not hang on the game's random numbers.
struct Lcg {
    std::uint32_t state;
    int Next(int bound) {
        state = state * 1664525u + 1013904223u;
        // Drops the low eight bits, which repeat after short periods in a generator of this kind.
        // The 24 bits left fit an int, and bound must be above zero.
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(bound));
    }
};

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatformForTest();
        InitDisplayDrivers();
    }
};

}  // namespace

TEST_F(DisplayTest, MarkingTouchesEveryBlockOfTheRectangleAndNoMore) {
    struct Case {
        const char* what;
        std::int32_t clientWidth, clientHeight, backWidth, backHeight;
        std::int32_t x1, y1, x2, y2;
        std::vector<std::pair<int, int>> blocks;   // column, row
    };
    // Both corners belong to the rectangle. In the first case x runs from 10 to 100, which is
    // columns 0 and 1, and y from 5 to 20, which is rows 0 to 2: six blocks. In the clipped case
    // the last client pixel is 639, 479, so 600 / 64 and 639 / 64 both give column 9, while 470 /
    // 8 and 479 / 8 give rows 58 and 59.
    const Case cases[] = {
        {"corners in either order", 640, 480, 1024, 768, 100, 20, 10, 5,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}},
        {"a single pixel on a block's last column and row", 640, 480, 1024, 768, 63, 7, 63, 7, {{0, 0}}},
        {"the next pixel is the next block", 640, 480, 1024, 768, 64, 8, 64, 8, {{1, 1}}},
        {"wholly left", 640, 480, 1024, 768, -50, 10, -1, 20, {}},
        {"wholly right", 640, 480, 1024, 768, 640, 10, 700, 20, {}},
        {"wholly above", 640, 480, 1024, 768, 10, -9, 20, -1, {}},
        {"wholly below", 640, 480, 1024, 768, 10, 480, 20, 500, {}},
        {"clipped at the client's corner", 640, 480, 1024, 768, 600, 470, 900, 900, {{9, 58}, {9, 59}}},
        {"a width that is not a multiple of the block keeps its right-hand strip", 1000, 300, 1024, 768, 990, 0, 999,
         0, {{15, 0}}},
        {"a window larger than the back buffer marks nothing past it", 2000, 1500, 1280, 1024, 1270, 1020, 5000, 5000,
         {{19, 127}}},
        {"a window larger than the grid stays inside the grid", 4000, 3000, 4000, 3000, 1270, 1020, 5000, 5000,
         {{19, 127}}},
        {"no back buffer, nothing", 640, 480, 0, 0, 0, 0, 10, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearDirtyBlocks();
        // The sizes are written straight into the globals, so combinations that no real mode would
        // open can be tried as well.
        ClientWidth = c.clientWidth;
        ClientHeight = c.clientHeight;
        BackBufferWidth = c.backWidth;
        BackBufferHeight = c.backHeight;
        MarkDirtyRect(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(MarkedBlocks(), c.blocks);
        EXPECT_EQ(DirtyBlockCount, static_cast<std::int32_t>(c.blocks.size()));
        // Marking the same area again must leave the count alone, or it would no longer match the
        // number of set cells in the grid.
        MarkDirtyRect(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(DirtyBlockCount, static_cast<std::int32_t>(c.blocks.size())) << "a block is counted once";
    }
}

TEST_F(DisplayTest, AnUpdateCopiesEveryMarkedPixelAndLeavesUnmarkedBlocksAlone) {
    // The last column of blocks is then only 40 pixels wide and the last row 4 lines high, so a
    // copy of whole blocks would run past the edge.
    HeadlessSetDesktopMode(Mode(1000, 700, 32));   // neither side a multiple of a block
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    MainWindowProc({.kind = WindowMessageSize, .width = 1000, .height = 700});
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);   // reopened at that size
    ASSERT_EQ(HeadlessFrame().width, 1000);
    // Uses up the full redraw requested by opening; otherwise the first round would copy unmarked
    // blocks too.
    UpdateScreen();

    // The fixed seed makes a failing round come out the same on every run.
    Lcg random{12345};
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // A copy of its own, because the update below changes the frame it is compared with.
        std::vector<std::uint8_t> before(HeadlessFrame().pixels.begin(), HeadlessFrame().pixels.end());
        // Scribble everywhere, mark a few rectangles: only their blocks may reach the screen.
        auto colour = static_cast<std::uint8_t>(round + 1);
        // The colour runs from 1 to 40 and is new in each round, so a block copied by mistake
        // differs from what earlier rounds left there.
        for (int y = 0; y < 700; ++y) std::fill_n(&BackPixel(0, y), 1000, colour);
        // A second grid worked out pixel by pixel, so the expected result does not depend on the
        // code under test.
        std::vector<std::uint8_t> marked(static_cast<std::size_t>(DirtyBlockCells), 0);
        std::vector<std::array<int, 4>> rects;
        // Next(4) gives 0 to 3 and the loop includes zero, so each round marks one to four
        // rectangles.
        for (int count = random.Next(4); count >= 0; --count) {
            // The x values run from -50 to 1049 and the y values from -50 to 749, so corners fall
            // off every side of the 1000 by 700 client.
            int x1 = random.Next(1100) - 50, x2 = random.Next(1100) - 50;
            int y1 = random.Next(800) - 50, y2 = random.Next(800) - 50;
            MarkDirtyRect(x1, y1, x2, y2);
            rects.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
            // Corners are sorted and then clipped to the client. A rectangle wholly outside, say y
            // from -50 to -1, gives a loop from 0 to -1 that never runs.
            for (int y = std::max(0, rects.back()[1]); y <= std::min(699, rects.back()[3]); ++y) {
                for (int x = std::max(0, rects.back()[0]); x <= std::min(999, rects.back()[2]); ++x) {
                    marked[static_cast<std::size_t>((y / 8) * DirtyBlockColumns + x / 64)] = 1;
                }
            }
        }
        UpdateScreen();
        EXPECT_TRUE(MarkedBlocks().empty());
        EXPECT_EQ(DirtyBlockCount, 0);
        int wrong = 0;
        for (int y = 0; y < 700; ++y) {
            for (int x = 0; x < 1000; ++x) {
                bool inMarkedBlock = marked[static_cast<std::size_t>((y / 8) * DirtyBlockColumns + x / 64)] != 0;
                // The whole block is expected to be copied, including pixels outside the rectangle
                // that marked it.
                std::uint8_t expected = inMarkedBlock ? colour : before[static_cast<std::size_t>(y * 1000 + x)];
                // All wrong pixels are counted but only the first four are reported, so one bad
                // block does not flood the output.
                if (ScreenPixel(x, y) != expected && ++wrong < 5) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " in a marked block: " << inMarkedBlock;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(DisplayTest, AFullRedrawCopiesEverythingOnceAndEmptiesTheGrid) {
    ASSERT_EQ(SwitchDisplayMode(DisplayModeFullScreen800x600), 1);
    EXPECT_EQ(FullRedrawRequested, 1u);
    // Each row gets its own number modulo 251, which fits in a byte and does not repeat in step
    // with the 8-line blocks, so shifted rows would show.
    for (int y = 0; y < 600; ++y) std::fill_n(&BackPixel(0, y), 800, static_cast<std::uint8_t>(y % 251));
    // A marked block is waiting along with the full redraw; the two together must still give a
    // single present.
    MarkDirtyRect(0, 0, 10, 10);
    std::uint32_t presents = HeadlessFrame().presentCount;
    UpdateScreen();
    EXPECT_EQ(HeadlessFrame().presentCount, presents + 1);
    EXPECT_EQ(FullRedrawRequested, 0u);
    EXPECT_TRUE(MarkedBlocks().empty());
    // Samples the rightmost column, far from the marked corner, so only a copy of the whole frame
    // can pass.
    for (int y = 0; y < 600; y += 7) EXPECT_EQ(ScreenPixel(799, y), y % 251);
    UpdateScreen();
    EXPECT_EQ(HeadlessFrame().presentCount, presents + 1) << "nothing changed, nothing presented";
}

TEST_F(DisplayTest, ModesOpenOnlyWhatTheScreenOffers) {
    constexpr HostDisplayMode DefaultList[] = {Mode(640, 480, 8), Mode(800, 600, 8), Mode(1024, 768, 8)};
    // Offers 1024 x 768 at 16 bits only, to show that size alone is not enough for a match.
    constexpr HostDisplayMode NoLargeMode[] = {Mode(640, 480, 8), Mode(800, 600, 8), Mode(1024, 768, 16)};
    constexpr HostDisplayMode WithSixteenBits[] = {Mode(640, 480, 16)};
    struct Case {
        const char* what;
        HostDisplayMode desktop;
        std::vector<HostDisplayMode> listed;
        std::uint32_t mode;
        bool opens;
        // The defaults let the rows for refused modes stop after opens, since their sizes are
        // never compared.
        bool fullScreen = false;
        std::int32_t clientWidth = 0, clientHeight = 0, backWidth = 0, backHeight = 0;
    };
    // In a window the back buffer takes the desktop's size, capped at 1280 x 1024, while the
    // client starts at 640 x 480. In full screen both have the size of the mode.
    const Case cases[] = {
        {"a window on a true-colour desktop", Mode(1024, 768, 32), {std::begin(DefaultList), std::end(DefaultList)},
         DisplayModeWindowed, true, false, 640, 480, 1024, 768},
        {"the back buffer never exceeds 1280 x 1024", Mode(1920, 1200, 32), {}, DisplayModeWindowed, true, false, 640,
         480, 1280, 1024},
        {"a desktop too small for the smallest window", Mode(300, 200, 32), {}, DisplayModeWindowed, false},
        {"the direct window needs an 8-bit desktop", Mode(1024, 768, 16), {}, DisplayModeWindowedDirect, false},
        {"the direct window on an 8-bit desktop", Mode(800, 600, 8), {}, DisplayModeWindowedDirect, true, false, 640,
         480, 800, 600},
        {"640 x 480 full screen", Mode(1024, 768, 32), {std::begin(DefaultList), std::end(DefaultList)},
         DisplayModeFullScreen640x480, true, true, 640, 480, 640, 480},
        {"1024 x 768 full screen", Mode(1920, 1080, 32), {std::begin(DefaultList), std::end(DefaultList)},
         DisplayModeFullScreen1024x768, true, true, 1024, 768, 1024, 768},
        {"1024 x 768 listed only at another depth", Mode(1024, 768, 32),
         {std::begin(NoLargeMode), std::end(NoLargeMode)}, DisplayModeFullScreen1024x768, false},
        {"1152 x 864 not listed", Mode(1280, 1024, 32), {std::begin(DefaultList), std::end(DefaultList)},
         DisplayModeFullScreen1152x864, false},
        {"16 bits not listed", Mode(1024, 768, 32), {std::begin(DefaultList), std::end(DefaultList)},
         DisplayModeFullScreen640x480x16, false},
        {"16 bits listed", Mode(1024, 768, 32), {std::begin(WithSixteenBits), std::end(WithSixteenBits)},
         DisplayModeFullScreen640x480x16, true, true, 640, 480, 640, 480},
        {"no mode 0", Mode(1024, 768, 32), {}, DisplayModeNone, false},
        {"no mode 9", Mode(1024, 768, 32), {}, DisplayModeCount, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp ran once for the whole test, so each case clears the state that the previous mode
        // left behind.
        ResetPlatformForTest();
        HeadlessSetDesktopMode(c.desktop);
        HeadlessSetDisplayModes(c.listed);
        InitDisplayDrivers();
        ASSERT_EQ(SwitchDisplayMode(c.mode), c.opens ? 1 : 0);
        const HeadlessDevices& devices = HeadlessDeviceState();
        EXPECT_EQ(devices.windowOpen, c.opens);
        // A refused mode must leave no half-open state: mode 0, not ready and no pixel pointer for
        // drawing code to follow.
        if (!c.opens) {
            EXPECT_EQ(DisplayMode, 0u);
            EXPECT_EQ(DisplayReady, 0u);
            EXPECT_EQ(FrameBufferDescriptor.pixels, nullptr);
            continue;
        }
        EXPECT_EQ(DisplayMode, c.mode);
        EXPECT_EQ(DisplayReady, 1u);
        EXPECT_EQ(FullRedrawRequested, 1u);
        EXPECT_EQ(devices.window.fullScreen, c.fullScreen);
        EXPECT_EQ(ClientWidth, c.clientWidth);
        EXPECT_EQ(ClientHeight, c.clientHeight);
        EXPECT_EQ(BackBufferWidth, c.backWidth);
        EXPECT_EQ(BackBufferHeight, c.backHeight);
        EXPECT_NE(FrameBufferDescriptor.pixels, nullptr);
        EXPECT_EQ(FrameBufferDescriptor.width, c.backWidth);
        EXPECT_EQ(FrameBufferDescriptor.height, c.backHeight);
        // The pitch equals the width in bytes, so the back buffer holds one byte per pixel even in
        // the 16-bit mode.
        EXPECT_EQ(FrameBufferDescriptor.pitch, c.backWidth);
        if (!c.fullScreen) {
            EXPECT_EQ(devices.window.minWidth, 320);
            EXPECT_EQ(devices.window.minHeight, 240);
            // The window may not grow past the back buffer, so the client area always has pixels
            // behind it.
            EXPECT_EQ(devices.window.maxWidth, c.backWidth);
            EXPECT_EQ(devices.window.maxHeight, c.backHeight);
        }
    }
}

TEST_F(DisplayTest, AFailedModeLeavesNothingOpenAndTheNextOneOpens) {
    constexpr HostDisplayMode Listed[] = {Mode(640, 480, 8), Mode(800, 600, 8)};
    HeadlessSetDisplayModes(Listed);
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    EXPECT_EQ(SwitchDisplayMode(DisplayModeFullScreen1024x768), 0);
    EXPECT_FALSE(HeadlessDeviceState().windowOpen) << "the old display is closed first";
    UpdateScreen();   // no display: nothing to copy, nothing to crash on
    MarkDirtyRect(0, 0, 100, 100);
    EXPECT_TRUE(MarkedBlocks().empty());
    // The earlier failure must not stick: a listed mode opens straight afterwards.
    ASSERT_EQ(SwitchDisplayMode(DisplayModeFullScreen800x600), 1);
    EXPECT_TRUE(HeadlessDeviceState().window.fullScreen);
    EXPECT_EQ(ClientWidth, 800);
}

TEST_F(DisplayTest, TheWindowReopensAtTheSizeItLastHad) {
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    MainWindowProc({.kind = WindowMessageSize, .width = 900, .height = 650});
    // The full-screen mode sets a client size of 640 x 480, which must not replace the remembered
    // window size of 900 x 650.
    ASSERT_EQ(SwitchDisplayMode(DisplayModeFullScreen640x480), 1);
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    EXPECT_EQ(HeadlessDeviceState().window.width, 900);
    EXPECT_EQ(HeadlessDeviceState().window.height, 650);
    EXPECT_EQ(ClientWidth, 900);
    // Minimizing reports a size of 0 x 0; if that were kept, the window would have no size to
    // reopen at.
    MainWindowProc({.kind = WindowMessageSize, .width = 0, .height = 0, .sizeType = WindowSizeMinimized});
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    EXPECT_EQ(HeadlessDeviceState().window.width, 900) << "a minimized window's size is not kept";
}

TEST_F(DisplayTest, TheDriverKeepsOnlyThePaletteEntriesTheGameOwns) {
    struct Case {
        const char* what;
        HostDisplayMode desktop;
        std::uint32_t mode;
        // Both ends are included. A range of 10 to 245 leaves the first ten and last ten entries
        // to the system.
        int ownedFirst, ownedLast;
    };
    const Case cases[] = {
        {"a window on a screen without a palette: all of it", Mode(1024, 768, 32), DisplayModeWindowed, 0, 255},
        {"a window on an 8-bit screen: not the static colours", Mode(1024, 768, 8), DisplayModeWindowed, 10, 245},
        {"full screen: not the static colours", Mode(1024, 768, 32), DisplayModeFullScreen640x480, 10, 245},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetPlatformForTest();
        HeadlessSetDesktopMode(c.desktop);
        ASSERT_EQ(SwitchDisplayMode(c.mode), 1);
        // Clears the pending full redraw first, so that the present counted below can only come
        // from the palette.
        UpdateScreen();
        std::array<PaletteEntry, 256> grey{};
        // The three values differ so that swapped channels would show: red 0x10, green 0x20 and
        // blue 0x30 must appear as 0x102030.
        grey.fill({.blue = 0x30, .green = 0x20, .red = 0x10});
        std::uint32_t presents = HeadlessFrame().presentCount;
        SetDisplayPaletteEntries(grey, 0, 256);
        UpdateScreen();
        EXPECT_EQ(HeadlessFrame().presentCount, presents + 1) << "a new palette shows with nothing else changed";
        std::span<const std::uint32_t, 256> shown = HeadlessFrame().palette;
        // The entries tested lie on both sides of each limit: 9 and 10 at the lower end, 245 and
        // 246 at the upper.
        EXPECT_EQ(shown[0], c.ownedFirst == 0 ? 0x102030u : 0u) << "entry 0 is black when the system keeps it";
        EXPECT_EQ(shown[9], c.ownedFirst == 0 ? 0x102030u : 0xA6CAF0u);
        EXPECT_EQ(shown[10], 0x102030u);
        EXPECT_EQ(shown[245], 0x102030u);
        EXPECT_EQ(shown[246], c.ownedLast == 255 ? 0x102030u : 0xFFFBF0u);
        EXPECT_EQ(shown[255], c.ownedLast == 255 ? 0x102030u : 0xFFFFFFu);
    }
}

TEST_F(DisplayTest, PaletteHandOverTakesOnlyTheEntriesNamed) {
    ASSERT_EQ(SwitchDisplayMode(DisplayModeFullScreen640x480), 1);
    std::array<PaletteEntry, 256> entries{};
    // Only blue is set, and it is the lowest byte of a shown colour, so entry 100 reads back
    // simply as 100.
    for (int entry = 0; entry < 256; ++entry) entries[entry] = {.blue = static_cast<std::uint8_t>(entry)};
    // The third argument is a count, not a last index: this hands over entries 100 and 101, and 99
    // and 102 must stay black.
    SetDisplayPaletteEntries(entries, 100, 2);
    SetDisplayPaletteEntries(entries, 250, 100);   // runs off the end: only the owned part, nothing past it
    // A count of zero hands over nothing, even with a start below the table.
    SetDisplayPaletteEntries(entries, -5, 0);
    std::span<const std::uint32_t, 256> shown = HeadlessFrame().palette;
    EXPECT_EQ(shown[99], 0u);
    EXPECT_EQ(shown[100], 100u);
    EXPECT_EQ(shown[101], 101u);
    EXPECT_EQ(shown[102], 0u);
    EXPECT_EQ(shown[250], 0x00FF00u) << "a static colour stays";
}

TEST_F(DisplayTest, APaintMessageCopiesItsRectangleAtOnce) {
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    UpdateScreen();
    for (int y = 0; y < 480; ++y) std::fill_n(&BackPixel(0, y), 640, std::uint8_t{7});
    // Right and bottom lie just outside the rectangle, so it covers x 64 to 127 and y 8 to 15,
    // exactly one block. UpdateScreen is not called afterwards, so the message itself has to do
    // the copying.
    DispatchWindowMessage({.kind = WindowMessagePaint,
                           .hasUpdateRect = true,
                           .updateRect = {.left = 64, .top = 8, .right = 128, .bottom = 16}});
    EXPECT_EQ(ScreenPixel(64, 8), 7);
    EXPECT_EQ(ScreenPixel(127, 15), 7);
    EXPECT_EQ(ScreenPixel(128, 15), 0);
    EXPECT_EQ(ScreenPixel(64, 16), 0);
    // Without an update rectangle the whole client area is copied, down to its last pixel.
    DispatchWindowMessage({.kind = WindowMessagePaint});
    EXPECT_EQ(ScreenPixel(639, 479), 7);
}

TEST_F(DisplayTest, TheSlowUpdateCopiesStripByStripInFullScreenOnly) {
    struct Case {
        std::uint32_t mode;
        std::uint32_t slow;
        std::uint32_t presents;
    };
    // The last rectangle covers column 4 and rows 37 to 40, which touch and form one strip. With
    // the single blocks in rows 0 and 2 of column 0 that makes three strips, so three presents in
    // the slow full-screen case and one in the others.
    const Case cases[] = {
        {DisplayModeFullScreen640x480, 0, 1},
        {DisplayModeFullScreen640x480, 1, 3},
        {DisplayModeWindowed, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " slow " << c.slow);
        ResetPlatformForTest();
        ASSERT_EQ(SwitchDisplayMode(c.mode), 1);
        UpdateScreen();
        // Set for each case after the first full update, so only the marked blocks below are
        // copied under this setting.
        PlatformSlowUpdate = c.slow;
        MarkDirtyRect(0, 0, 0, 0);
        MarkDirtyRect(0, 16, 0, 16);   // the same column, not adjacent: two strips
        MarkDirtyRect(300, 300, 310, 320);
        std::uint32_t before = HeadlessFrame().presentCount;
        UpdateScreen();
        EXPECT_EQ(HeadlessFrame().presentCount - before, c.presents);
    }
}

TEST_F(DisplayTest, ClosingStopsTheCopiesAndThePrimarySurfaceIsNeverReadable) {
    ASSERT_EQ(SwitchDisplayMode(DisplayModeFullScreen640x480), 1);
    std::uint8_t* pixels = nullptr;
    std::int32_t pitch = -1;
    // The call must report failure and leave the pointer null, so callers need to check the result
    // before reading.
    EXPECT_EQ(LockPrimarySurface(pixels, pitch), 0);
    EXPECT_EQ(pixels, nullptr);
    CloseDisplay();
    EXPECT_FALSE(HeadlessDeviceState().windowOpen);
    EXPECT_EQ(DisplayReady, 0u);
    EXPECT_EQ(DisplayMode, 0u);
    std::uint32_t presents = HeadlessFrame().presentCount;
    // Asks for a redraw by hand, so that the update has a reason to copy and only the closed
    // display can hold it back.
    FullRedrawRequested = 1;
    UpdateScreen();
    RealizeDisplayPalette();
    EXPECT_EQ(HeadlessFrame().presentCount, presents);
}
