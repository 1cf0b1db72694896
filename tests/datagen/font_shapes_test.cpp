/*
 * Checks the drawn letter shapes twice: as hand-written text rows, and as the glyph images made
 * from them for each font. The first test guards the raw tables against ragged rows, stray
 * characters and duplicates. The others ask MakeGlyphImage for finished glyphs and look at their
 * ink, outline and placement, including how an accented capital shares its baseline with the plain
 * letter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "font_glyphs.h"
#include "font_shapes.h"

namespace {

// Rows of one width, of pixels and gaps only.
void ExpectWellFormed(const char* rows, const std::string& what) {
    // Counts up to the first '/' or to the end of the text, so a shape of one row needs no
    // separator. For "#.#/.#." the width is 3 and the loop sees two rows.
    std::size_t width = std::strcspn(rows, "/");
    EXPECT_GT(width, 0u) << what;
    for (const char* row = rows; *row;) {
        const std::size_t length = std::strcspn(row, "/");
        EXPECT_EQ(length, width) << what << ": every row as wide as the first";
        EXPECT_EQ(std::strspn(row, "#."), length) << what << ": only '#' and '.'";
        row += length;
        // Skips a single separator, so an empty row between two of them is seen with length 0 and
        // fails the width check.
        if (*row == '/') ++row;
    }
}

}  // namespace

TEST(FontShapes, EveryHandDrawnShapeIsWellFormedAndDrawnOnce) {
    for (const FontShapeSet* set : {&MediumShapeSet, &SmallShapeSet}) {
        // One set per size, since medium and small print may each draw the same character; a
        // repeat within one size makes insert report false.
        std::set<int> seen;
        for (const HandGlyph& glyph : set->glyphs) {
            ExpectWellFormed(glyph.rows, "character " + std::to_string(glyph.character));
            EXPECT_TRUE(seen.insert(glyph.character).second) << "character " << int{glyph.character} << " twice";
            EXPECT_FALSE(glyph.character >= 123 && glyph.character <= 158) << "codes have no shape";
        }
        ASSERT_EQ(set->marks.size(), std::size_t{AccentCount});
        for (const AccentMark& mark : set->marks) ExpectWellFormed(mark.rows, "accent mark");
        ExpectWellFormed(set->dotlessI.rows, "dotless i");
    }
    std::set<int> composed;
    for (const ComposedGlyph& glyph : ComposedGlyphs) {
        EXPECT_TRUE(composed.insert(glyph.character).second) << int{glyph.character};
    }
}

TEST(FontShapes, EveryCharacterTheTextsCanHoldHasAShape) {
    // A font is named by the offset of its first glyph: characters 32 to 255 make 224 glyphs, so
    // the four fonts start at multiples of 224.
    for (int font : {0, 224, 448, 672}) {
        for (int character = 32; character <= 255; ++character) {
            if (character >= 123 && character <= 158) continue;
            const GlyphImage glyph = MakeGlyphImage(font, character);
            bool inked = false;
            // Only body pixels count as ink, so a glyph with nothing but outline would fail.
            for (std::uint8_t pixel : glyph.pixels) inked = inked || pixel == GlyphPixelBody;
            // The space and the no-break space must have no ink, while all other characters tested
            // must have some.
            const bool blank = character == 32 || character == 160;
            EXPECT_EQ(inked, !blank) << "font " << font << " character " << character;
        }
    }
}

TEST(FontShapes, TheOutlineFallsToTheLowerRightOfTheBody) {
    // '.' is one body pixel on the baseline; in medium print its outline is the pixel below right.
    const GlyphImage dot = MakeGlyphImage(224, '.');
    ASSERT_EQ(dot.width, 2);
    ASSERT_EQ(dot.height, 2);
    EXPECT_EQ(dot.yOffset, 7) << "the baseline row, one below the capitals' top row at 1";
    // Pixels run row by row: body and empty above, empty and outline below.
    const std::vector<std::uint8_t> expected = {GlyphPixelBody, GlyphPixelEmpty, GlyphPixelEmpty, GlyphPixelOutline};
    EXPECT_EQ(dot.pixels, expected);
    const GlyphImage small = MakeGlyphImage(448, '.');
    EXPECT_EQ(small.pixels, std::vector<std::uint8_t>{GlyphPixelBody}) << "small print has no outline";
}

TEST(FontShapes, AccentedCapitalsStandOnTheBaselineWithTheirMarksInsideTheGlyphsTopRow) {
    // Marks over capitals would rise above the drawing point; the letter under them gets shorter.
    struct Case {
        int character;
        int base;
    };
    constexpr Case cases[] = {{192, 'A'}, {197, 'A'}, {201, 'E'}, {209, 'N'}, {159, 'Y'}, {214, 'O'}};
    for (int font : {0, 224, 448, 672}) {
        for (const Case& c : cases) {
            const GlyphImage accented = MakeGlyphImage(font, c.character);
            const GlyphImage letter = MakeGlyphImage(font, c.base);
            SCOPED_TRACE(testing::Message() << "font " << font << " character " << c.character);
            EXPECT_EQ(accented.yOffset, 0) << "the mark reaches the top row and no further";
            // Offset plus height is the row just below the glyph, so equal sums mean equal
            // baselines even though the heights may differ.
            EXPECT_EQ(accented.yOffset + accented.height, letter.yOffset + letter.height) << "the same baseline";
            EXPECT_EQ(accented.width, letter.width);
            // The lowest rows, the letter's feet, are the plain letter's.
            const std::size_t feet = static_cast<std::size_t>(2 * letter.width);
            // Compared from the end of both pixel lists, because the accented glyph can have
            // another number of rows: for a letter 5 wide, the last 10 pixels are the two lowest
            // rows.
            EXPECT_TRUE(std::equal(letter.pixels.end() - static_cast<std::ptrdiff_t>(feet), letter.pixels.end(),
                                   accented.pixels.end() - static_cast<std::ptrdiff_t>(feet)));
        }
    }
}
