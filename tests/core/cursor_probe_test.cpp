/*
 * Builds a small surface whose bytes hold their own offsets, then asks ReadCursorProbeWord for the
 * word near several cursor positions, so each expected value shows where the bytes came from.
 * Positions whose four bytes would leave the surface, or whose sums would wrap, must be refused.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "core/cursor_probe.h"

TEST(CursorProbe, ReadsTheWordBelowRightOfTheCursorOnlyInsideTheSurface) {
    constexpr std::int32_t Pitch = 16, Rows = 8;
    std::vector<std::uint8_t> pixels(Pitch * Rows);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i);
    struct Case {
        const char* what;
        std::int32_t x;
        std::int32_t y;
        bool read;
        std::uint32_t word;   // four bytes from offset (y + 4) x 16 + x + 2, little-endian
    };
    // For the cursor at 0, 0 the offset is 4 x 16 + 2 = 66 = 0x42, so the bytes 42 to 45 read as
    // 0x45444342. At x = 11 the word would need columns 13 to 16, and column 16 belongs to the
    // next row.
    const Case cases[] = {
        {"top left", 0, 0, true, 0x45444342},
        {"first column", -2, -4, true, 0x03020100},
        {"one column left of the surface", -3, 0, false, 0},
        {"last four bytes of a row", 10, 0, true, 0x4F4E4D4C},
        {"one byte past the row", 11, 0, false, 0},
        {"last row", 0, 3, true, 0x75747372},
        {"below the surface", 0, 4, false, 0},
        {"above the surface", 0, -5, false, 0},
        {"far right, where x + 2 wraps", INT32_MAX, 0, false, 0},
        {"far down, where y + 4 wraps", 0, INT32_MAX, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Refused cases also expect 0, so a refusal must not leave pixel bytes in the word.
        std::uint32_t word = 0;
        EXPECT_EQ(ReadCursorProbeWord(pixels.data(), Pitch, Rows, c.x, c.y, word), c.read);
        EXPECT_EQ(word, c.word);
    }
    std::uint32_t word = 0;
    EXPECT_FALSE(ReadCursorProbeWord(nullptr, Pitch, Rows, 0, 0, word)) << "no surface";
}
