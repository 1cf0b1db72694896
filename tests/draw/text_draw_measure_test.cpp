/*
 * Checks the measuring side of the text engine: glyph advances, text widths, wrapping and cutting
 * with dots. Expected numbers come from the glyph sizes of the test font, and a text's width is
 * the sum of its advances less one, since the gap after the last glyph does not count. WrapText
 * and ClipTextWithEllipsis change the buffer they are given, so tests work on copies and read the
 * result back as zero-separated lines. Measuring starts in CurrentFont and must leave it as it
 * was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/glyph_font.h"
#include "draw/text_measure.h"
#include "text_draw_fixture.h"

namespace {

using TextMeasureTest = TextDrawTest;

// The zero-separated pieces of a wrapped buffer, as many as the wrap says there are lines.
std::vector<std::string> Lines(const std::vector<std::uint8_t>& buffer, int count) {
    std::vector<std::string> lines;
    std::size_t position = 0;
    for (int line = 0; line < count; ++line) {
        std::span<const std::uint8_t> rest(buffer.data() + position, buffer.size() - position);
        const std::size_t length = TextLength(rest);
        lines.emplace_back(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(length));
        // Steps over the piece and its zero. The count has to match the buffer, because nothing
        // here stops the position from passing its end.
        position += length + 1;
    }
    return lines;
}

TEST_F(TextMeasureTest, GlyphWidthsAreImageWidthsWithTheSpacingOfTheirFont) {
    struct Case { std::uint16_t font; std::uint8_t character; int advance; };
    // The small and large fonts add one pixel to the image width (3 + 1 and 9 + 1); the other two
    // add none, so 'A' advances 5 and 6 there.
    const Case cases[] = {
        {TextFontMediumZero, 'A', 5}, {TextFontMedium, 'A', 6}, {TextFontMedium, 'i', 2},
        {TextFontSmall, 'A', 4},      {TextFontSmall, ' ', 2},  {TextFontLarge, 'A', 10},
        {TextFontLarge, '.', 4},      {TextFontMedium, 255, 6},
        // format and colour codes are width 0 even where an image exists
        {TextFontMedium, 123, 0},     {TextFontMedium, 150, 0}, {TextFontLarge, 150, 0}, {TextFontSmall, 158, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.font) + " " + std::to_string(c.character));
        EXPECT_EQ(GlyphAdvance(c.font, c.character), c.advance);
    }
}

TEST_F(TextMeasureTest, WidthsOfTexts) {
    struct Case { const char* what; std::string text; int width; };
    // "abc def" is 18 + 3 + 18 - 1 = 38, and an empty text gives 0, not -1. In the control code
    // case 0x41 and the two 0x05 bytes are arguments, so they count neither as a letter nor as new
    // lines.
    const Case cases[] = {
        {"empty", "", 0},
        {"one glyph of advance 6", "A", 5},
        {"two words", "abc def", 38},
        {"a new line does not reset the sum", "ab\x05" "cd", 23},
        {"font switches count in their font", "a\x07" "b\x08" "c", 6 + 4 + 10 - 1},
        {"colour codes and control arguments add nothing", "\x93" "a\x02\x41\x11\x05\x05" "b\x0b", 11},
        {"inline image adds its width, its zero bytes do not end the text",
         "a" + InlineImageText(TestInlineImage) + "b", 6 + TestInlineImageWidth + 6 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetTextWidth(TextOf(c.text)), c.width);
        EXPECT_EQ(CurrentFont, TextFontMedium);   // measuring leaves the font alone
    }
}

TEST_F(TextMeasureTest, ControlArgumentsAreNeverReadPastTheText) {
    // Exactly sized buffers without a zero: the sanitizer build catches any read past them.
    const std::vector<std::vector<std::uint8_t>> texts = {
        {'a', 'b', 17, 5},             // position with only one of its two arguments
        {'a', 23, 100, 0, 0},          // inline image cut short
        {'a', 'b', 1},                 // x position without its argument
    };
    for (const auto& text : texts) {
        // Only the whole glyphs before the cut sequence count: 2 * 6 - 1 = 11 for "ab" and 6 - 1 =
        // 5 for "a".
        EXPECT_EQ(GetTextWidth(text), text[1] == 'b' ? 11 : 5);
        std::vector<std::uint8_t> copy = text;
        // The results are not compared. Widths 3 and 4 are narrower than the texts, so both
        // functions have to go through their cutting paths at the buffer's end.
        WrapText(copy, 3);
        copy = text;
        ClipTextWithEllipsis(copy, 4);
    }
}

TEST_F(TextMeasureTest, WrapsAtSpacesInsideWordsAndAtNewLines) {
    struct Case {
        const char* what;
        std::string text;
        std::uint16_t font;
        int width;
        std::vector<std::string> lines;
        std::uint16_t endFont;
    };
    // In the last-space case "ab cd ef" would be 41 wide against 40, so the break falls back to
    // the space after "cd". In the large font "ab c" would be 34 against 30. In the small font
    // "ab" is exactly 7 and stays whole.
    const Case cases[] = {
        {"empty", "", TextFontMedium, 50, {""}, TextFontMedium},
        {"one glyph", "A", TextFontMedium, 50, {"A"}, TextFontMedium},
        {"fits exactly", "abc", TextFontMedium, 17, {"abc"}, TextFontMedium},
        {"two words at the space", "abc def", TextFontMedium, 17, {"abc", "def"}, TextFontMedium},
        {"the last space of the line", "ab cd ef gh", TextFontMedium, 40, {"ab cd", "ef gh"}, TextFontMedium},
        {"a word longer than the line", "abcdefghij", TextFontMedium, 17, {"abc", "def", "ghi", "j"}, TextFontMedium},
        {"a glyph wider than the line stays", "ab", TextFontMedium, 2, {"a", "b"}, TextFontMedium},
        {"forced new line", "ab\x05" "cd", TextFontMedium, 100, {"ab", "cd"}, TextFontMedium},
        {"font at the end sets the line height", "a\x07" "b", TextFontMedium, 100, {"a\x07" "b"}, TextFontSmall},
        {"the large font's widths", "\x08" "ab cd", TextFontMedium, 30, {"\x08" "ab", "cd"}, TextFontLarge},
        {"starts in the current font", "abc", TextFontSmall, 7, {"ab", "c"}, TextFontSmall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> buffer = TextOf(c.text);
        // The spare room lets zeros be inserted inside words, and the nonzero filler shows up in
        // the result if an ending zero is missing.
        buffer.resize(64, 0xAA);
        CurrentFont = c.font;
        const TextWrap wrap = WrapText(buffer, c.width);
        EXPECT_EQ(CurrentFont, c.font);
        EXPECT_EQ(wrap.lineBreaks + 1, static_cast<int>(c.lines.size()));
        EXPECT_EQ(wrap.font, c.endFont);
        EXPECT_EQ(Lines(buffer, wrap.lineBreaks + 1), c.lines);
    }
}

TEST_F(TextMeasureTest, WrappingNeverWritesPastTheBuffer) {
    // "abcdefg" and its zero fill 8 bytes: no room to insert, so the text is cut at the break.
    std::vector<std::uint8_t> full = TextOf("abcdefg");
    TextWrap wrap = WrapText(full, 17);
    // A cut is not counted as a break, so the caller draws one line and the rest of the text is
    // gone.
    EXPECT_EQ(wrap.lineBreaks, 0);
    EXPECT_EQ(Lines(full, 1), std::vector<std::string>{"abc"});

    // One spare byte: the first break is inserted, the second cuts.
    std::vector<std::uint8_t> spare = TextOf("abcdefg");
    spare.push_back(0xAA);
    // After the first insertion "abc", "defg" and their two zeros fill all nine bytes, so the
    // break before "g" has no room.
    wrap = WrapText(spare, 17);
    EXPECT_EQ(wrap.lineBreaks, 1);
    EXPECT_EQ(Lines(spare, 2), (std::vector<std::string>{"abc", "def"}));
}

TEST_F(TextMeasureTest, EllipsisCutsWhereTheDotsStillFit) {
    struct Case {
        const char* what;
        std::string text;
        int width;
        int result;
        std::string after;
        std::size_t bufferSize = 64;
    };
    // A cut text returns the width limit, not its own width: "abc..." is 26 wide but gives 30. A
    // fourth letter would need 32. In the x position cases 0x3C moves the running width to 60,
    // which forces the cut although the glyphs are few.
    const Case cases[] = {
        {"fits: unchanged", "abc", 17, 17, "abc"},
        {"empty", "", 10, 0, ""},
        // dots in font 224 are 3 x 3; "abc..." is 18 + 9 - 1 = 26 wide
        {"cut", "abcdefgh", 30, 30, "abc..."},
        // after the switch the dots are 3 x 2 and the glyphs 4: "ab{7}cd..." is 12 + 8 + 6 - 1 = 25
        {"font switch changes the dots", "ab\x07" "cdefghijkl", 25, 25, "ab\x07" "cd..."},
        {"a leading colour code is kept", "\x93" "abcdefgh", 10, 10, "\x93..."},
        {"x position sets the running width", "ab\x01\x3c" "c", 30, 30, "ab..."},
        {"no room for three dots in the buffer", "ab\x01\x3c" "c", 30, 30, "ab..", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> buffer = TextOf(c.text);
        // Shrinking to 5 bytes drops the text's own zero, so the function must write one itself:
        // "ab", two dots and the zero fill the buffer.
        if (c.bufferSize < buffer.size()) buffer.resize(c.bufferSize);
        else buffer.resize(c.bufferSize, 0xAA);
        EXPECT_EQ(ClipTextWithEllipsis(buffer, c.width), c.result);
        EXPECT_EQ(Lines(buffer, 1), std::vector<std::string>{c.after});
        EXPECT_EQ(CurrentFont, TextFontMedium);
    }
}

}  // namespace
