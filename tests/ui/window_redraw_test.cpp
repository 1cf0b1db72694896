/*
 * Checks the repainting of invalidated screen blocks against a slow model that works out each
 * pixel from the window table. One test applies random window changes and compares the whole
 * screen after each; the others pin down which blocks a rectangle marks, that painting stays
 * inside marked blocks, which viewport areas count as visible and how a drawing area is clipped.
 * The window table, looks and block grid are globals shared with the code under test, and a change
 * has to be invalidated before DrawDirtyBlocks to show up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "window_test_support.h"

namespace {

class WindowRedrawTest : public WindowTest {};

struct ScreenSize {
    int width, height;
};

}  // namespace

TEST_F(WindowRedrawTest, RepaintsMatchThePerPixelModelAfterRandomChanges) {
    // The sizes give both block widths: 640 is a multiple of 64 and gets 10 columns of 64 pixels,
    // 600 gets (600 + 31) >> 5 = 19 columns of 32.
    for (ScreenSize size : {ScreenSize{640, 480}, ScreenSize{600, 400}}) {
        SCOPED_TRACE(size.width);
        OpenScreen(size.width, size.height);
        OpenMainView();
        // The seed depends only on the width, so a failing round comes up again when the same
        // build is run again.
        std::mt19937 random(static_cast<unsigned>(size.width));
        auto pick = [&](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
        std::uint16_t next = 1;
        auto openRandom = [&] {
            const std::uint16_t flags = pick(0, 2) == 0 ? WindowFlagTranslucent : pick(0, 4) == 0 ? WindowFlagStickToFront : 0;
            Open(pick(-60, size.width - 20), pick(-20, size.height - 20), pick(20, 300), pick(10, 200), flags, next++);
        };
        for (int i = 0; i < 7; ++i) openRandom();
        InvalidateScreen();
        TestOpaquePixels = 0;
        DrawDirtyBlocks();
        ASSERT_EQ(FirstDifference(ReferenceScreen()), "");
        // The main view lies under the whole screen, so each pixel has exactly one top-most opaque
        // window; a larger count means that something hidden was painted too.
        EXPECT_EQ(TestOpaquePixels, static_cast<long>(size.width) * size.height) << "no opaque window drawn under another";

        for (int round = 0; round < 80; ++round) {
            SCOPED_TRACE(round);
            // Slot 0 holds the main view, which must stay in place as the opaque background, so
            // the pick starts at 1.
            WindowRecord& window = WindowTable[pick(1, WindowCount - 1)];
            switch (pick(0, 5)) {
            case 0: MoveWindowBy(window, pick(-50, 50), pick(-40, 40)); break;
            case 1: BringWindowToFront(&window); break;
            case 2:
                TestLooks[window.number % 64].colour = static_cast<std::uint8_t>(pick(1, 250));
                TestLooks[window.number % 64].mix = static_cast<std::uint8_t>(pick(1, 250));
                // The model reads the new look at once, so without this the old pixels on the
                // screen would count as a difference.
                InvalidateWindow(&window);
                break;
            // The right edge may fall left of the left one, so empty and inside-out rectangles
            // turn up here as well.
            case 3: InvalidateScreenRect(pick(-100, size.width), pick(-100, size.height), pick(-50, size.width + 80), pick(-50, size.height + 80)); break;
            case 4:
                // At least three windows remain, which keeps the range of the pick above from
                // becoming empty.
                if (WindowCount > 3) CloseWindow(&window);
                break;
            default:
                if (WindowCount < MaxWindows) openRandom();
                break;
            }
            DrawDirtyBlocks();
            ASSERT_EQ(FirstDifference(ReferenceScreen()), "");
        }
    }
}

TEST_F(WindowRedrawTest, InvalidationMarksTheTouchedBlocksClippedToTheScreen) {
    struct Case {
        const char* what;
        int left, top, right, bottom;
        int firstColumn, lastColumn, firstRow, lastRow;   // -1: nothing marked
    };
    // Right and bottom are exclusive and blocks are 64 x 8 here: right 128 ends in column 127 >> 6
    // = 1, right 129 reaches column 128 >> 6 = 2.
    const Case cases[] = {
        {"one pixel", 70, 9, 71, 10, 1, 1, 1, 1},
        {"block edges exactly", 64, 8, 128, 16, 1, 1, 1, 1},
        {"one past the edges", 63, 7, 129, 17, 0, 2, 0, 2},
        {"negative parts clipped", -100, -100, 10, 10, 0, 0, 0, 1},
        {"past the screen clipped", 600, 470, 5000, 5000, 9, 9, 58, 59},
        {"empty", 100, 100, 100, 200, -1, -1, -1, -1},
        {"inside out", 200, 100, 100, 200, -1, -1, -1, -1},
        {"wholly off the screen", 700, 0, 800, 10, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearRedrawGrid();
        InvalidateScreenRect(c.left, c.top, c.right, c.bottom);
        for (int row = 0; row < RedrawBlockRows; ++row) {
            for (int column = 0; column < RedrawBlocksPerRow; ++column) {
                const bool expected = c.firstColumn >= 0 && column >= c.firstColumn && column <= c.lastColumn &&
                                      row >= c.firstRow && row <= c.lastRow;
                ASSERT_EQ(RedrawBlockGrid[row * RedrawBlocksPerRow + column] == RedrawBlockMarked, expected)
                    << column << ", " << row;
            }
        }
    }
}

TEST_F(WindowRedrawTest, OnlyMarkedBlocksArePaintedAndTheGridIsCleared) {
    Open(0, 0, 640, 480, 0, 1);
    InvalidateScreen();
    DrawDirtyBlocks();
    TestLooks[1].colour = 42;   // not invalidated: stays as it was
    InvalidateScreenRect(64, 8, 128, 16);
    DrawDirtyBlocks();
    EXPECT_EQ(Pixel(64, 8), 42);
    EXPECT_EQ(Pixel(127, 15), 42);
    EXPECT_EQ(Pixel(63, 8), 101);
    EXPECT_EQ(Pixel(64, 16), 101);
    EXPECT_EQ(std::count(std::begin(RedrawBlockGrid), std::end(RedrawBlockGrid), RedrawBlockMarked), 0);
}

TEST_F(WindowRedrawTest, VisibleViewportPartsLeaveOutEveryWindowAbove) {
    OpenMainView();
    Open(100, 100, 200, 100, WindowFlagTranslucent, 1);
    WindowRecord* framed = Open(400, 300, 200, 150, 0, 2);
    CreateViewport(*framed, 410, 310, 180, 130, 0, ViewportFocus{.x = 500, .y = 500});
    Open(500, 400, 100, 100, 0, 3);
    // Static, so that the lambda below can reach it without a capture.
    static std::vector<std::uint8_t> covered;
    covered.assign(static_cast<std::size_t>(640 * 480), 0);
    ForEachVisibleViewportPart([](std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
        for (int y = top; y < bottom; ++y) {
            // Counting instead of setting a flag also catches parts that overlap, which would
            // leave a 2.
            for (int x = left; x < right; ++x) ++covered[static_cast<std::size_t>(y * 640 + x)];
        }
    });
    for (int y = 0; y < 480; y += 3) {
        for (int x = 0; x < 640; x += 3) {
            auto in = [&](int l, int t, int w, int h) { return x >= l && x < l + w && y >= t && y < t + h; };
            // The main view shows outside all three windows, the translucent one included; the
            // framed viewport shows except under window 3, and the frame's own border belongs to
            // neither.
            const bool expected = (!in(100, 100, 200, 100) && !in(400, 300, 200, 150) && !in(500, 400, 100, 100)) ||
                                  (in(410, 310, 180, 130) && !in(500, 400, 100, 100));
            ASSERT_EQ(covered[static_cast<std::size_t>(y * 640 + x)], expected ? 1 : 0) << x << ", " << y;
        }
    }
}

TEST_F(WindowRedrawTest, ClipDrawContextMovesTheOriginToTheRectangle) {
    std::vector<std::uint8_t> bits(100 * 50, 0);
    const DrawingArea area{.bits = bits.data(), .x = 10, .y = 20, .width = 100, .height = 50, .lineSkip = 0};
    DrawingArea clipped;
    // The area spans x 10 to 110 and y 20 to 70, the rectangle x 0 to 40 and y 30 to 130. They
    // share 30 x 40 pixels starting 10 rows down, and each row then skips 100 - 30 = 70 bytes.
    ASSERT_TRUE(ClipDrawContext(area, 0, 30, 40, 100, clipped));
    EXPECT_EQ(clipped.x, 10);
    EXPECT_EQ(clipped.y, 0);
    EXPECT_EQ(clipped.width, 30);
    EXPECT_EQ(clipped.height, 40);
    EXPECT_EQ(clipped.lineSkip, 70);
    EXPECT_EQ(clipped.bits, bits.data() + 10 * 100);
    EXPECT_FALSE(ClipDrawContext(area, 200, 30, 40, 100, clipped));
    EXPECT_FALSE(ClipDrawContext(area, 0, 0, 10, 20, clipped)) << "touching is not overlapping";
}
