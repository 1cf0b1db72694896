/*
 * Checks where the formatted text entry points place their text, by comparing whole canvases. The
 * call under test draws on one canvas, then the same glyphs are drawn on a second with
 * DrawTextString at coordinates worked out by hand, and the pixels must be equal. DrawTextString
 * is thus the reference, and an error in the glyphs themselves would not show here. Font and
 * colours are global and survive a call, so the order of the two drawings matters. The last test
 * gives up exact pictures and only looks for pixels outside the drawing area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "draw/glyph_font.h"
#include "draw/text_arg_strings.h"
#include "draw/text_draw.h"
#include "draw/text_draw_colours.h"
#include "draw/text_draw_format.h"
#include "draw/text_measure.h"
#include "draw/text_table.h"
#include "text_draw_fixture.h"

namespace {

// Colour 3 of the test set draws with 112 to 115 and colour 5 with 120 to 123, so text pixels in
// the comparisons cannot pass for background.
constexpr std::uint8_t Background = 0xEE;
constexpr TextId TextPlainString = 1297;   // "{132}"

class TextDrawFormatTest : public TextDrawTest {
public:
    // The argument block for TextPlainString showing `text`.
    const std::uint8_t* Args(const std::string& text) {
        // The member keeps the characters alive while the handle made from them is in use. The
        // next call replaces both string and block, so only one block can be used at a time.
        held_ = text;
        const std::uint32_t handle = TextArgString(held_.c_str());
        std::memset(args_, 0, sizeof args_);
        std::memcpy(args_, &handle, sizeof handle);
        return args_;
    }

    // What DrawTextString draws for `text` at (x, y), from the start state and font 224.
    TestCanvas Expected(const std::string& text, int x, int y, std::uint8_t colour, int width = 120, int height = 40) {
        // Resets the colours and sets the font, because the call under test may have changed
        // either. Call it after that drawing, not before, or it would hide a dependence on the
        // earlier state.
        TestCanvas canvas(width, height, Background);
        const DrawingArea area = canvas.Whole();
        ResetTextColours();
        CurrentFont = TextFontMedium;
        DrawTextString(TextOf(text), x, y, colour, &area);
        return canvas;
    }

private:
    std::string held_;
    std::uint8_t args_[TextFormatArgsSize] = {};
};

TEST_F(TextDrawFormatTest, PlacesTheTextAsEachEntryPointSays) {
    using Draw = void (*)(TextDrawFormatTest&, const DrawingArea*);
    struct Case {
        const char* what;
        Draw draw;
        std::string shown;
        int x;
    };
    // "abc" is 3 * 6 - 1 = 17 wide, so ending at 100 it starts at 83. The centred columns fit x -
    // (width - 1) / 2 rounded down: 50 - 8 = 42 for width 17 and 50 - 14 = 36 for width 30. The
    // cut text is only 26 wide, yet it is centred as if it filled all 30.
    const Case cases[] = {
        {"left", [](TextDrawFormatTest& t, const DrawingArea* a) { DrawTextLeft(TextPlainString, t.Args("abc"), 3, 10, 2, a); },
         "abc", 10},
        {"right: its width of 17 ends at x",
         [](TextDrawFormatTest& t, const DrawingArea* a) { DrawTextRight(TextPlainString, t.Args("abc"), 3, 100, 2, a); },
         "abc", 83},
        {"centred: x less half its width",
         [](TextDrawFormatTest& t, const DrawingArea* a) { EXPECT_EQ(DrawTextCentred(TextPlainString, t.Args("abc"), 3, 50, 2, a), 17); },
         "abc", 42},
        {"left clipped",
         [](TextDrawFormatTest& t, const DrawingArea* a) { DrawTextLeftClipped(TextPlainString, t.Args("abcdefgh"), 3, 10, 2, a, 30); },
         "abc...", 10},
        {"centred clipped: the cut width 30 centred",
         [](TextDrawFormatTest& t, const DrawingArea* a) { DrawTextCentredClipped(TextPlainString, t.Args("abcdefgh"), 3, 50, 2, a, 30); },
         "abc...", 36},
        {"centred clipped that fits: its own width 17 centred",
         [](TextDrawFormatTest& t, const DrawingArea* a) { DrawTextCentredClipped(TextPlainString, t.Args("abc"), 3, 50, 2, a, 30); },
         "abc", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestCanvas canvas(120, 40, Background);
        const DrawingArea area = canvas.Whole();
        CurrentFont = TextFontLarge;   // every entry point sets its own font
        c.draw(*this, &area);
        EXPECT_EQ(canvas.pixels, Expected(c.shown, c.x, 2, 3).pixels);
    }
}

TEST_F(TextDrawFormatTest, Font0EntryPointDrawsInFont0) {
    TestCanvas canvas(120, 40, Background);
    const DrawingArea area = canvas.Whole();
    DrawTextLeftFont0(TextPlainString, Args("abc"), 3, 10, 2, &area);
    // The literal is split because a hex escape takes every hex digit after it and would swallow
    // "abc". The code 0x0A overrides the medium font that Expected sets.
    EXPECT_EQ(canvas.pixels, Expected("\x0a" "abc", 10, 2, 3).pixels);
}

TEST_F(TextDrawFormatTest, UnderlinesRunUnderTheTextAndTheOutlineOnePixelOff) {
    using Draw = void (*)(TextDrawFormatTest&, std::uint8_t, const DrawingArea*);
    struct Case {
        const char* what;
        Draw draw;
        int left;
    };
    const Case cases[] = {
        {"left", [](TextDrawFormatTest& t, std::uint8_t colour, const DrawingArea* a) {
             DrawTextLeftUnderlined(TextPlainString, t.Args("abc"), colour, 10, 2, a); }, 10},
        {"right", [](TextDrawFormatTest& t, std::uint8_t colour, const DrawingArea* a) {
             DrawTextRightUnderlined(TextPlainString, t.Args("abc"), colour, 100, 2, a); }, 83},
        {"centred", [](TextDrawFormatTest& t, std::uint8_t colour, const DrawingArea* a) {
             DrawTextCentredUnderlined(TextPlainString, t.Args("abc"), colour, 50, 2, a); }, 42},
    };
    for (const Case& c : cases) {
        for (bool outline : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (outline ? " with outline" : ""));
            const std::uint8_t colour = outline ? 3 | TextColourOutlineBit : 3;
            TestCanvas canvas(120, 40, Background);
            const DrawingArea area = canvas.Whole();
            c.draw(*this, colour, &area);
            TestCanvas expected = Expected("abc", c.left, 2, colour);
            // The line lies 10 rows below y and is as wide as the text: 17 columns in entry 0 of
            // the colour, which is 112 for colour 3.
            for (int x = c.left; x < c.left + 17; ++x) expected.at(x, 12) = TestTextColour(3, 0);
            if (outline) {
                // The outline has the same length but is shifted one column right and one row
                // down, in entry 1 (113).
                for (int x = c.left + 1; x < c.left + 18; ++x) expected.at(x, 13) = TestTextColour(3, 1);
            }
            EXPECT_EQ(canvas.pixels, expected.pixels);
        }
    }
}

TEST_F(TextDrawFormatTest, WrappedLinesGoDownOneLineHeightEach) {
    TestCanvas canvas(120, 60, Background);
    const DrawingArea area = canvas.Whole();
    // Each word is exactly 17 wide, so each gets its own line. The result is the y below the last
    // line: 3 + 3 * 10 = 33.
    EXPECT_EQ(DrawTextWrapped(TextPlainString, Args("abc def ghi"), 3, 5, 3, &area, 17), 33);
    TestCanvas expected = Expected("abc\x05" "def\x05" "ghi", 5, 3, 3, 120, 60);
    EXPECT_EQ(canvas.pixels, expected.pixels);

}

TEST_F(TextDrawFormatTest, WrappedTextsDrawTheirColourCodesWithTheOutline) {
    TestCanvas canvas(120, 60, Background);
    const DrawingArea area = canvas.Whole();
    DrawTextWrapped(TextPlainString, Args("abc \x93" "def"), 3, 5, 3, &area, 17);
    TestCanvas expected = Expected("abc", 5, 3, 3, 120, 60);
    const DrawingArea expectedArea = expected.Whole();
    // The call passes plain colour 3, so both colour 5 and the outline must come from the code
    // 0x93. "def" is on the second line, at 3 + 10.
    DrawTextString(TextOf("def"), 5, 13, 5 | TextColourOutlineBit, &expectedArea);
    EXPECT_EQ(canvas.pixels, expected.pixels);
}

TEST_F(TextDrawFormatTest, AfterPrefixLeavesOutTheFirstTwoBytes) {
    TestCanvas canvas(120, 60, Background);
    const DrawingArea area = canvas.Whole();
    // Had the two bytes stayed, 0x93 would have changed the colour and X would have been drawn.
    // Two lines from 3 end at 23.
    EXPECT_EQ(DrawTextWrappedAfterPrefix(TextPlainString, Args("\x93Xabc def"), 3, 5, 3, &area, 17), 23);
    EXPECT_EQ(canvas.pixels, Expected("abc\x05" "def", 5, 3, 3, 120, 60).pixels);
}

TEST_F(TextDrawFormatTest, WrappedCentredCentresEachLineAndTheBlock) {
    // "abcd" is 23 wide, "ef" 11; two lines of 10 start 5 above y.
    TestCanvas canvas(120, 60, Background);
    const DrawingArea area = canvas.Whole();
    DrawTextWrappedCentred(TextPlainString, Args("abcd ef"), 3, 50, 20, &area, 23);
    // Column 39 is 50 - (23 - 1) / 2, and row 15 is 20 less half of the one extra line height.
    TestCanvas expected = Expected("abcd", 39, 15, 3, 120, 60);
    const DrawingArea expectedArea = expected.Whole();
    // TextColourKeep carries on with the colours "abcd" was drawn in, as the second line of one
    // text does. Its column is 50 - (11 - 1) / 2 = 45.
    DrawTextString(TextOf("ef"), 45, 25, TextColourKeep, &expectedArea);
    EXPECT_EQ(canvas.pixels, expected.pixels);
}

TEST_F(TextDrawFormatTest, WrappedCentredLimitedCarriesTheBudgetAcrossLines) {
    TestCanvas canvas(120, 60, Background);
    const DrawingArea area = canvas.Whole();
    // "abcd" uses four of the five glyphs and "e" the last, which leaves 0.
    EXPECT_EQ(DrawTextWrappedCentredLimited(TextPlainString, Args("abcd ef"), 3, 50, 20, &area, 23, 5), 0);
    TestCanvas expected = Expected("abcd", 39, 15, 3, 120, 60);
    const DrawingArea expectedArea = expected.Whole();
    // "e" stays at 45, where the full line "ef" is centred; centred by itself it would start at
    // 48. Text that is revealed step by step therefore does not shift.
    DrawTextString(TextOf("e"), 45, 25, TextColourKeep, &expectedArea);
    EXPECT_EQ(canvas.pixels, expected.pixels);

    TestCanvas again(120, 60, Background);
    const DrawingArea againArea = again.Whole();
    // Six glyphs are drawn from a budget of ten. The space at the break costs nothing, or 3 would
    // be left.
    EXPECT_EQ(DrawTextWrappedCentredLimited(TextPlainString, Args("abcd ef"), 3, 50, 20, &againArea, 23, 10), 4);
}

// Every numbered text, with arguments that name further texts and strings, wrapped narrow in
// every font, stays inside its area.
TEST_F(TextDrawFormatTest, EveryNumberedTextDrawsInsideItsAreaInEveryFont) {
    std::uint8_t args[TextFormatArgsSize] = {};
    const std::uint32_t handle = TextArgString("Name \x93with colour");
    std::memcpy(args, &handle, 4);
    args[4] = 2;   // a nested text id
    // The border turns a stray write of up to 40 pixels into a visible change on the canvas
    // instead of a write outside its memory.
    constexpr int Margin = 40;
    TestCanvas canvas(160 + 2 * Margin, 120 + 2 * Margin, Background);
    const DrawingArea area = canvas.Area(Margin, Margin, 160, 120, 0, 0);
    for (int id = 0; id < TextCount; ++id) {
        DrawTextWrapped(static_cast<TextId>(id), args, static_cast<std::uint8_t>(id % 32), 4, 2, &area, 150);
        DrawTextLeftClipped(static_cast<TextId>(id), args, TextColourWindowBit | 3, 4, 100, &area, 80);
        for (const TextFontRow& font : TextFontRows) {
            std::uint8_t text[FormatBufferSize];
            FormatText(static_cast<TextId>(id), args, text, sizeof text);
            // WrapText starts measuring in CurrentFont, so the font has to be set before it and
            // again before the clipping below.
            CurrentFont = font.offset;
            const TextWrap wrap = WrapText(text, 150);
            std::span<const std::uint8_t> line(text);
            for (int y = 2, lines = 0; lines <= wrap.lineBreaks; ++lines, y += FontRowOf(wrap.font).lineHeight) {
                DrawTextString(line, 4, y, static_cast<std::uint8_t>(id % 32) | TextColourOutlineBit, &area);
                // Steps over the line and its zero. The min keeps the offset inside the buffer
                // when the last line reaches its end.
                line = line.subspan(std::min(line.size(), TextLength(line) + 1));
            }
            // Wrapping has put zeros into the buffer, so the text is formatted afresh before it is
            // clipped.
            FormatText(static_cast<TextId>(id), args, text, sizeof text);
            CurrentFont = font.offset;
            ClipTextWithEllipsis(text, 60);
            // Starts 10 pixels from the right and bottom edges, so text up to 60 wide has to be
            // cut by the area on both sides.
            DrawTextString(text, 150, 110, TextColourKeep, &area);
        }
    }
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const bool inside = x >= Margin && x < Margin + 160 && y >= Margin && y < Margin + 120;
            if (!inside && canvas.at(x, y) != Background) {
                ADD_FAILURE() << "pixel outside the area at " << x << "," << y;
                // Stops at the first stray pixel, which keeps one fault from producing thousands
                // of failures.
                return;
            }
        }
    }
}

}  // namespace
