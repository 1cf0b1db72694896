/*
 * Draws a table of lines on a small canvas and compares the pixels set with those expected. Each
 * case gets a fresh LineCanvas, DrawLine writes through its area, and Drawn turns the buffer back
 * into screen coordinates while watching for writes where none belong. Expected pixels are listed
 * by hand or built with Row and Column. Together the cases fix which end of a line is left out and
 * how lines are clipped.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "draw/draw_line.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr int AreaX = 10;
constexpr int AreaY = 10;
constexpr int AreaSize = 10;
constexpr int Guard = 4;
// The guard value, the line colour and the zero background must all differ, or Drawn could not
// tell a stray write from a proper one.
constexpr std::uint8_t GuardByte = 0xEE;
constexpr std::uint8_t LineColour = 9;

// A 10 x 10 area at (10, 10) with guard bytes after every row; the pixels set, in area terms.
struct LineCanvas {
    // Must stay declared before area, whose initialiser takes its address. A copied canvas would
    // still have its area pointing into the first one's bytes.
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>((AreaSize + Guard) * AreaSize, 0);
    DrawingArea area{.bits = bytes.data(), .x = AreaX, .y = AreaY, .width = AreaSize, .height = AreaSize,
                     .lineSkip = Guard};

    LineCanvas() {
        for (int y = 0; y < AreaSize; ++y) {
            for (int g = 0; g < Guard; ++g) bytes[static_cast<std::size_t>(y * (AreaSize + Guard) + AreaSize + g)] = GuardByte;
        }
    }
    // Each row is 14 bytes, 10 pixels and 4 guards, so byte 31 is row 2, column 3, or screen pixel
    // (13, 12). A changed guard, or a pixel neither blank nor in the line colour, sets strayWrite.
    Pixels Drawn(bool& strayWrite) const {
        Pixels drawn;
        strayWrite = false;
        for (int y = 0; y < AreaSize; ++y) {
            for (int x = 0; x < AreaSize + Guard; ++x) {
                const std::uint8_t value = bytes[static_cast<std::size_t>(y * (AreaSize + Guard) + x)];
                if (x >= AreaSize) strayWrite |= value != GuardByte;
                else if (value == LineColour) drawn.insert({AreaX + x, AreaY + y});
                else strayWrite |= value != 0;
            }
        }
        return drawn;
    }
};

Pixels Row(int y, int firstX, int lastX) {
    Pixels pixels;
    for (int x = firstX; x <= lastX; ++x) pixels.insert({x, y});
    return pixels;
}

// Takes its ends in either order, both inclusive, so an upward line can be written the way it is
// drawn.
Pixels Column(int x, int firstY, int lastY) {
    Pixels pixels;
    for (int y = std::min(firstY, lastY); y <= std::max(firstY, lastY); ++y) pixels.insert({x, y});
    return pixels;
}

}  // namespace

TEST(DrawLine, CoversItsLongerExtentFromTheRightEndAndClipsToTheArea) {
    struct Case {
        const char* what;
        int x1, y1, x2, y2;
        Pixels pixels;   // screen coordinates; the area is 10..19 x 10..19
    };
    // A line sets as many pixels as its longer extent. From (10, 10) to (16, 12) that is 6, in
    // runs of 2, 3 and 1. Mostly horizontal lines leave out their right end in either direction,
    // while mostly vertical ones leave out the end they run to.
    const Case cases[] = {
        {"rightwards: start in, end out", 10, 10, 20, 10, Row(10, 10, 19)},
        {"leftwards: end in, start out", 20, 10, 10, 10, Row(10, 10, 19)},
        {"downwards: start in, end out", 10, 10, 10, 20, Column(10, 10, 19)},
        {"upwards: start in, end out", 10, 19, 10, 12, Column(10, 19, 13)},
        {"zero length", 13, 13, 13, 13, {}},
        {"diagonal", 10, 10, 14, 14, {{10, 10}, {11, 11}, {12, 12}, {13, 13}}},
        {"shallow, in runs", 10, 10, 16, 12, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 11}, {15, 12}}},
        {"shallow leftwards keeps its end", 16, 12, 10, 10, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 11}, {15, 12}}},
        {"steep", 10, 10, 12, 16, {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {11, 14}, {12, 15}}},
        {"steep upwards", 12, 16, 10, 10, {{12, 16}, {12, 15}, {11, 14}, {11, 13}, {11, 12}, {10, 11}}},
        {"clipped on the left", 5, 12, 15, 12, Row(12, 10, 14)},
        {"clipped on the right", 15, 13, 25, 13, Row(13, 15, 19)},
        {"clipped at the top", 12, 5, 12, 15, Column(12, 10, 14)},
        {"clipped at the bottom", 13, 15, 13, 25, Column(13, 15, 19)},
        {"clipped at both sides", 0, 15, 30, 15, Row(15, 10, 19)},
        {"both ends left", 0, 0, 9, 30, {}},
        {"both ends below", 0, 20, 30, 25, {}},
        {"passing outside a corner", 0, 12, 12, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineCanvas canvas;
        DrawLine(static_cast<std::int16_t>(c.x1), static_cast<std::int16_t>(c.y1), static_cast<std::int16_t>(c.x2),
                 static_cast<std::int16_t>(c.y2), LineColour, &canvas.area);
        bool strayWrite = false;
        EXPECT_EQ(canvas.Drawn(strayWrite), c.pixels);
        EXPECT_FALSE(strayWrite);
    }
}
