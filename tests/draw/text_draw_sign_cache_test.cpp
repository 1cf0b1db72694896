/*
 * Checks the cache that renders scrolling sign texts into small images, by looking at raw slot
 * pixels, slot choice and use stamps. A typical test asks GetTextImage for a text, scroll, path,
 * argument block and zoom, turns the returned image id back into its slot, and compares the pixels
 * with glyph columns worked out from the test font. The slots and the use counter are globals
 * shared by the lookups, so expected slot numbers and counts hold only for the exact order of
 * calls within a test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "draw/sign_cache.h"
#include "draw/sign_cache_paths.h"
#include "draw/text_arg_strings.h"
#include "text_draw_fixture.h"

namespace {

constexpr TextId TextPlainString = 1297;   // "{132}"
constexpr std::uint8_t Pen = 108;          // text colour 2 (code 144), entry 0

class SignCacheTest : public TextDrawTest {
protected:
    // The sign key arguments for TextPlainString showing `text` (kept alive for the test).
    std::array<std::uint8_t, TextImageArgBytes> Args(const char* text) {
        // The handle fills the first four bytes, where code 132 reads it, and the rest stay zero.
        // The block is part of the cache key, so tests that expect a hit reuse one block.
        const std::uint32_t handle = TextArgString(text);
        std::array<std::uint8_t, TextImageArgBytes> args{};
        std::memcpy(args.data(), &handle, sizeof handle);
        return args;
    }
    // Slot images have consecutive ids, so the difference is the slot index. The image must come
    // from a slot, not from a zoomed-out request.
    static const TextImageSlot& SlotOf(ImageId image) { return TextImageCache[image - TextImageFirst]; }
};

// The pixel of text column `t`, row r, for a text that repeats "AB" in the small test font.
bool ABPixel(int t, int r) {
    // Each glyph is three pixels wide plus a blank column, so "AB" repeats every 8 columns. Column
    // 26 gives 26 % 8 = 2, column 2 of 'A'; column 29 gives 5, which is column 1 of 'B'.
    const int glyph = t % 8 < 4 ? 'A' : 'B';
    const int column = t % 4;
    return column < 3 && r < 5 && TestGlyphPixel(448, glyph, column, r) == 1;
}

TEST_F(SignCacheTest, ColumnFontHoldsTheBodyPixelsOfTheSmallGlyphs) {
    for (int character : {int{'A'}, int{'B'}, int{' '}, 200}) {
        SCOPED_TRACE(character);
        const int width = TestGlyph(448, character).width;
        for (int column = 0; column < ColumnFontColumns; ++column) {
            int bits = 0;
            for (int row = 0; row < 5 && column < width; ++row) {
                // Row r becomes bit r, so body pixels in rows 0 and 2 give 1 + 4 = 5. Outline
                // pixels do not count, and columns past the glyph's width must be 0.
                if (TestGlyphPixel(448, character, column, row) == 1) bits |= 1 << row;
            }
            EXPECT_EQ(ColumnFont[character - 32][column], bits) << "column " << column;
        }
    }
}

TEST_F(SignCacheTest, EveryPathFollowsABoardInsideTheImage) {
    for (int path = 0; path < TextImagePathCount; ++path) {
        SCOPED_TRACE(path);
        const TextImagePath& entries = TextImagePaths[static_cast<std::size_t>(path)];
        int columns = 0;
        int expectedColumn = -1;   // a skipped entry stands for the next column along
        int lastDrawnColumn = -1;
        int lastRow = -1;
        std::size_t index = 0;
        // The size is tested first, so a path without an end mark stops at the end of the array
        // and fails the check after the loop.
        for (; index < entries.size() && entries[index] != TextImagePathEnd; ++index) {
            ++columns;
            if (entries[index] >= TextImagePathSkip) {
                ++expectedColumn;
                continue;
            }
            // An entry is the offset of the column's top pixel: 264 is row 4, column 8.
            const int row = entries[index] / TextImageWidth;
            const int column = entries[index] % TextImageWidth;
            EXPECT_LE(row + ColumnFontRows, TextImageHeight);
            if (lastDrawnColumn >= 0) {
                EXPECT_EQ(column, expectedColumn + 1);
                // Neighbouring columns may differ by (1 + 1) / 2 = 1 row. Across four hidden
                // columns the distance is 5, so 3 rows are allowed, as on path 3 from row 13 up to
                // row 10.
                EXPECT_LE(std::abs(row - lastRow), (column - lastDrawnColumn + 1) / 2);
            }
            expectedColumn = column;
            lastDrawnColumn = column;
            lastRow = row;
        }
        EXPECT_LT(index, entries.size()) << "no end mark";
        EXPECT_GE(columns, 16);
    }
    // Worked by hand: a falling 32-column board from column 8 drops 15 rows, so it starts at
    // row (32 - 8 - 15) / 2 = 4 and steps down one row every two columns.
    EXPECT_EQ(TextImagePaths[0][0], 4 * 64 + 8);
    EXPECT_EQ(TextImagePaths[0][1], 4 * 64 + 9);
    EXPECT_EQ(TextImagePaths[0][2], 5 * 64 + 10);
    EXPECT_EQ(TextImagePaths[2][0], 12 * 64 + 4);
    // The park entrance's rising board starts 23 rows down and hides columns 30-33 behind the post.
    EXPECT_EQ(TextImagePaths[3][0], 23 * 64 + 8);
    EXPECT_EQ(TextImagePaths[3][22], TextImagePathSkip);
    // Entry 26 is column 8 + 26 = 34, where the board has risen 26 / 2 = 13 rows.
    EXPECT_EQ(TextImagePaths[3][26], (23 - 13) * 64 + 34);
}

TEST_F(SignCacheTest, RendersTheTextAlongThePathScrolledAndRepeated) {
    // 21 is more than the 8 columns of "AB", so that scroll has to wrap round within the text.
    for (std::uint16_t scroll : {0, 3, 21}) {
        SCOPED_TRACE(scroll);
        // The literal is split because "\x90AB" would be read as one long hex escape. Path 6 is
        // level, with its top at row 12 across the full width of the image.
        const ImageId image = GetTextImage(TextPlainString, scroll, 6, Args("\x90" "AB"), 0);
        const TextImageSlot& slot = SlotOf(image);
        for (int column = 0; column < TextImageWidth; ++column) {
            for (int row = 0; row < TextImageHeight; ++row) {
                const bool set = row >= 12 && row < 20 && ABPixel(column + scroll, row - 12);
                ASSERT_EQ(slot.pixels[row * TextImageWidth + column], set ? Pen : 0) << column << "," << row;
            }
        }
    }
}

TEST_F(SignCacheTest, ColumnsBehindAPostAreLeftOut) {
    const TextImageSlot& slot = SlotOf(GetTextImage(TextPlainString, 0, 3, Args("\x90" "AB"), 0));
    for (int row = 0; row < TextImageHeight; ++row) {
        for (int column = 30; column < 34; ++column) EXPECT_EQ(slot.pixels[row * 64 + column], 0);
        // image column 34 shows text column 26, on the board's row 23 - 26 / 2
        const bool set = row >= 10 && row < 18 && ABPixel(26, row - 10);
        // Hidden columns still use up text: column 34 shows text column 26, part of 'A'. If the
        // text paused behind the post, it would show column 22, part of 'B'.
        EXPECT_EQ(slot.pixels[row * 64 + 34], set ? Pen : 0) << row;
    }
}

TEST_F(SignCacheTest, SameKeyHitsAndADifferentScrollTakesAnotherSlot) {
    const auto args = Args("\x90" "AB");
    const ImageId first = GetTextImage(TextPlainString, 5, 6, args, 0);
    EXPECT_EQ(first, TextImageFirst + 15);   // all slots unused: the last one found
    TextImageCache[first - TextImageFirst].pixels[0] = 99;   // a hit must not render again
    EXPECT_EQ(GetTextImage(TextPlainString, 5, 6, args, 0), first);
    EXPECT_EQ(TextImageCache[first - TextImageFirst].pixels[0], 99);
    // The first lookup stamped the slot 1 and the hit stamps it 2.
    EXPECT_EQ(TextImageCache[first - TextImageFirst].lastUse, 2u);
    const ImageId other = GetTextImage(TextPlainString, 6, 6, args, 0);
    EXPECT_NE(other, first);
    EXPECT_NE(GetTextImage(TextPlainString, 5, 7, args, 0), first);
    // Hits and misses both advance the counter.
    EXPECT_EQ(TextImageUseCounter, 4u);
}

TEST_F(SignCacheTest, SeventeenthSignReusesTheLeastRecentlyUsedSlot) {
    const auto args = Args("\x90" "AB");
    ImageId images[TextImageSlotCount];
    for (int sign = 0; sign < TextImageSlotCount; ++sign) {
        images[sign] = GetTextImage(TextPlainString, static_cast<std::uint16_t>(sign), 6, args, 0);
    }
    for (int sign = 1; sign < TextImageSlotCount; ++sign) EXPECT_NE(images[sign], images[sign - 1]);
    // This hit renews the stamp of sign 0. Without it the next new sign would push out sign 0
    // instead of sign 1.
    EXPECT_EQ(GetTextImage(TextPlainString, 0, 6, args, 0), images[0]);   // sign 0 is used again
    EXPECT_EQ(GetTextImage(TextPlainString, 100, 6, args, 0), images[1]);  // sign 1 is now the oldest
    EXPECT_EQ(SlotOf(images[1]).scrollOffset, 100);
    EXPECT_EQ(GetTextImage(TextPlainString, 0, 6, args, 0), images[0]);
}

TEST_F(SignCacheTest, TextsWithoutGlyphsEndTheRendering) {
    for (const char* text : {"", "\x93", "\x93\x94"}) {
        SCOPED_TRACE(text);
        // Repeating a text that adds no columns would never fill the image or use up the scroll,
        // so rendering has to give up. With 500 there are still columns to skip when the text runs
        // out.
        for (std::uint16_t scroll : {0, 500}) {
            const TextImageSlot& slot = SlotOf(GetTextImage(TextPlainString, scroll, 6, Args(text), 0));
            for (std::uint8_t pixel : slot.pixels) ASSERT_EQ(pixel, 0);
        }
    }
    const TextImageSlot& empty = SlotOf(GetTextImage(0, 0, 6, Args(""), 0));   // text 0 is empty
    EXPECT_EQ(empty.textId, 0);
}

TEST_F(SignCacheTest, ZoomedOutViewsGetTheDistantSignImage) {
    EXPECT_EQ(GetTextImage(TextPlainString, 0, 6, Args("AB"), 1), TextImageZoomedOut);
    EXPECT_EQ(GetTextImage(TextPlainString, 0, 6, Args("AB"), 2), TextImageZoomedOut);
    // The zoom is decided before the cache is touched, so no lookup is counted.
    EXPECT_EQ(TextImageUseCounter, 0u);
}

TEST_F(SignCacheTest, ThePenColourCarriesOverToTheNextRendering) {
    GetTextImage(TextPlainString, 0, 6, Args("\x90" "AB"), 0);
    // This text sets no colour of its own and is a new key, so it is rendered afresh with the pen
    // the first text left behind.
    const TextImageSlot& slot = SlotOf(GetTextImage(TextPlainString, 0, 6, Args("AB"), 0));
    int set = 0;
    for (std::uint8_t pixel : slot.pixels) {
        if (pixel != 0) {
            EXPECT_EQ(pixel, Pen);
            ++set;
        }
    }
    // Keeps a blank image from passing the loop above unnoticed.
    EXPECT_GT(set, 0);
}

TEST_F(SignCacheTest, PathsOutsideTheTableGiveAnEmptyImage) {
    // The first two values lie just outside either end of the table.
    for (int path : {-1, TextImagePathCount, 1000}) {
        const TextImageSlot& slot = SlotOf(GetTextImage(TextPlainString, 0, path, Args("\x90" "AB"), 0));
        for (std::uint8_t pixel : slot.pixels) ASSERT_EQ(pixel, 0);
    }
}

TEST_F(SignCacheTest, SlotImagesShowTheSlotsPixels) {
    const ImageId image = GetTextImage(TextPlainString, 0, 6, Args("\x90" "AB"), 0);
    // On a canvas of zeros, the slot's empty pixels match whether DrawImage copies or skips them.
    TestCanvas canvas(TextImageWidth, TextImageHeight, 0);
    const DrawingArea area = canvas.Whole();
    DrawImage(image, 0, 0, &area);
    EXPECT_EQ(0, std::memcmp(canvas.pixels.data(), SlotOf(image).pixels, TextImagePixels));
}

}  // namespace
