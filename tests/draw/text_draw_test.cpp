/*
 * Checks text drawing pixel by pixel against a slow second drawer built here from the test font's
 * plain rules. A typical test draws into a canvas filled with a background value, lets
 * ReferenceText paint the expected glyphs into a second canvas, and compares the two whole, so
 * stray pixels fail as well as missing ones. Colours and font carry over from one draw to the next
 * as shared state: some tests rely on this, and the clipping test has to reset the font before
 * each draw.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "draw/glyph_font.h"
#include "draw/text_draw.h"
#include "draw/text_draw_colours.h"
#include "draw/text_measure.h"
#include "text_draw_fixture.h"

namespace {

// A fill other than 0, so that a pixel wrongly drawn with colour 0 shows up.
constexpr std::uint8_t Background = 0xEE;

// ---- The reference: each glyph pixel placed by hand from the test font's rules. ----

struct ReferenceColours {
    // A colour of 0 leaves the canvas alone, which is how a text without an outline is described.
    std::array<std::uint8_t, 3> entry{};   // the colours of pixel values 0, 1 and 2
};

int ReferenceAdvance(int font, int character) {
    // Codes in this range take no room on the line, whichever font is in force.
    if (character >= 123 && character <= 158) return 0;
    // Fonts 448 and 672 add a blank column after each glyph. An 'A' moves on by 3 + 1 = 4 in font
    // 448, but by its bare width of 6 in font 224.
    return TestGlyph(font, character).width + (font >= 448 ? 1 : 0);
}

// Draws the text (glyphs, new lines and font bytes only) into a canvas whose pixel (0, 0) is
// view point (originX, originY); every pixel outside the canvas is dropped.
void ReferenceText(const std::string& text, int x, int y, int font, const ReferenceColours& colours,
                   TestCanvas& canvas, int originX = 0, int originY = 0) {
    // A new line returns to this column, however far the glyphs have moved x.
    const int startX = x;
    for (unsigned char c : text) {
        // The step down depends on the font in force when the new line is met, not on one chosen
        // after it.
        if (c == 5) { x = startX; y += font == 448 ? 6 : font == 672 ? 18 : 10; continue; }
        if (c == 7) { font = 448; continue; }
        if (c == 8) { font = 672; continue; }
        if (c == 9) { font = 224; continue; }
        if (c == 10) { font = 0; continue; }
        const TestGlyphSize size = TestGlyph(font, c);
        if (c >= 123 && c <= 158) continue;
        for (int row = 0; row < size.height; ++row) {
            for (int column = 0; column < size.width; ++column) {
                // The glyph's pixel value picks the colour, so body and outline can be coloured or
                // left out separately.
                const std::uint8_t value = colours.entry[TestGlyphPixel(font, c, column, row)];
                const int px = x + column - originX;
                const int py = y + size.yOffset + row - originY;
                // Glyphs may start left of or above the canvas, so negative points are dropped
                // here before they can index it.
                if (value != 0 && px >= 0 && px < canvas.width && py >= 0 && py < canvas.height) canvas.at(px, py) = value;
            }
        }
        x += ReferenceAdvance(font, c);
    }
}

// The pixels of one font-224 glyph 'A' drawn at (x, y) with the given colours of values 1 and 2.
void ExpectGlyphA(TestCanvas& canvas, int x, int y, std::uint8_t body, std::uint8_t outline, const char* what) {
    SCOPED_TRACE(what);
    // Passing 0 for both colours makes this a demand that the canvas is untouched.
    TestCanvas expected(canvas.width, canvas.height, Background);
    ReferenceText("A", x, y, 224, {{0, body, outline}}, expected);
    EXPECT_EQ(canvas.pixels, expected.pixels);
}

using TextDrawStringTest = TextDrawTest;

TEST_F(TextDrawStringTest, ColourBytesChooseTheTableColourOutlineAndWindowShades) {
    struct Case {
        const char* what;
        std::uint8_t colour;
        std::uint8_t body;
        std::uint8_t outline;   // 0: the outline is not drawn
    };
    // Table colours stop at 31 and window colours at 29; higher numbers take the last one. Table
    // colours need the outline bit to get an outline, while the window colour rows expect one
    // without it.
    const Case cases[] = {
        {"colour 3, outline off", 3, TestTextColour(3, 0), 0},
        {"colour 3, outline on", 3 | TextColourOutlineBit, TestTextColour(3, 0), TestTextColour(3, 1)},
        {"colour past the table is clamped", 0x9F, TestTextColour(31, 0), 0},
        // window colour n: shades 4 and 6, bytes 249 and 251 of colour map n
        {"window colour 5", TextColourWindowBit | 5, TestColourMap(5, 249), TestColourMap(5, 251)},
        {"window colour 31 is clamped to 29", TextColourWindowBit | 31, TestColourMap(29, 249), TestColourMap(29, 251)},
    };
    for (const Case& c : cases) {
        TestCanvas canvas(20, 12, Background);
        const DrawingArea area = canvas.Whole();
        DrawTextString(TextOf("A"), 2, 1, c.colour, &area);
        ExpectGlyphA(canvas, 2, 1, c.body, c.outline, c.what);
    }
}

TEST_F(TextDrawStringTest, KeepColourBytesUseThePreviousDrawsColours) {
    TestCanvas first(20, 12, Background);
    const DrawingArea firstArea = first.Whole();
    // 0x93 is 147, five past the first colour code 142. The text has no glyph, so all this draw
    // leaves behind is colour 5 with the outline on.
    DrawTextString(TextOf("\x93"), 0, 0, 3 | TextColourOutlineBit, &firstArea);   // ends in colour 5
    // The second round relies on the first keep draw leaving the colours as they were.
    for (std::uint8_t keep : {TextColourKeep, TextColourKeepToo}) {
        TestCanvas canvas(20, 12, Background);
        const DrawingArea area = canvas.Whole();
        DrawTextString(TextOf("A"), 2, 1, keep, &area);
        ExpectGlyphA(canvas, 2, 1, TestTextColour(5, 0), TestTextColour(5, 1), keep == TextColourKeep ? "FE" : "FF");
    }
}

TEST_F(TextDrawStringTest, CodesInsideTheTextChangeColoursUnlessAWindowColourIsInForce) {
    struct Case {
        const char* what;
        std::string text;
        std::uint8_t colour;
        std::uint8_t body;
        std::uint8_t outline;
    };
    // Byte 2 takes the next byte as a colour map number, and 0xC8 = 200 is clamped to 86. Bytes 11
    // and 12 switch the outline on and off. With a colour map, the outline becomes palette colour
    // 1 instead of an entry of the map. In the last three rows the window colour wins over the
    // codes. The literals are split before "A" because 'A' is a hex digit and would join the
    // escape.
    const Case cases[] = {
        {"colour code", "\x93" "A", 3, TestTextColour(5, 0), 0},
        {"colour code with the outline", "\x93" "A", 3 | TextColourOutlineBit, TestTextColour(5, 0), TestTextColour(5, 1)},
        {"outline on inside the text", "\x0b" "A", 3, TestTextColour(3, 0), TestTextColour(3, 1)},
        {"outline off inside the text", "\x0c" "A", 3 | TextColourOutlineBit, TestTextColour(3, 0), 0},
        {"colour map 4: entry 249", std::string("\x02\x04") + "A", 3, TestColourMap(4, 249), 0},
        {"colour map with the outline: palette colour 1", std::string("\x02\x04") + "A", 3 | TextColourOutlineBit,
         TestColourMap(4, 249), 1},
        {"colour map past the maps is clamped", std::string("\x02\xC8") + "A", 3, TestColourMap(86, 249), 0},
        {"window colour ignores colour codes", "\x93" "A", TextColourWindowBit | 5, TestColourMap(5, 249),
         TestColourMap(5, 251)},
        {"window colour ignores colour maps", std::string("\x02\x04") + "A", TextColourWindowBit | 5,
         TestColourMap(5, 249), TestColourMap(5, 251)},
        {"window colour keeps its outline", "\x0c" "A", TextColourWindowBit | 5, TestColourMap(5, 249),
         TestColourMap(5, 251)},
    };
    for (const Case& c : cases) {
        TestCanvas canvas(20, 12, Background);
        const DrawingArea area = canvas.Whole();
        DrawTextString(TextOf(c.text), 2, 1, c.colour, &area);
        ExpectGlyphA(canvas, 2, 1, c.body, c.outline, c.what);
    }
}

TEST_F(TextDrawStringTest, WindowShadesComeFromTheInstalledTable) {
    // Colour 2 gets 40 + 16 + 4 = 60 for the body and 40 + 16 + 6 = 62 for the outline, so the
    // shades must be asked for by colour and by shade number.
    WindowColourShade = [](int colour, int shade) { return static_cast<std::uint8_t>(40 + colour * 8 + shade); };
    TestCanvas canvas(20, 12, Background);
    const DrawingArea area = canvas.Whole();
    DrawTextString(TextOf("A"), 2, 1, TextColourWindowBit | 2, &area);
    ExpectGlyphA(canvas, 2, 1, 40 + 16 + 4, 40 + 16 + 6, "installed shades");
}

TEST_F(TextDrawStringTest, InlineImagesKeepTheirOwnColoursAndTheTextGoesOnInItsOwn) {
    struct Case {
        const char* what;
        ImageId image;
        std::uint8_t imagePixel;
    };
    // The second id carries its own remap, so its pixels go through colour map 2. Neither image
    // may take on the text's colour 3 or its outline.
    const Case cases[] = {
        {"plain image", MakeImageId(TestInlineImage), TestInlinePixel},
        {"image with its own colour map", MakeImageId(TestInlineImage, 2, 0, ImageIdRemap), TestColourMap(2, TestInlinePixel)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestCanvas canvas(30, 12, Background);
        const DrawingArea area = canvas.Whole();
        DrawTextString(TextOf(InlineImageText(c.image) + "A"), 2, 1, 3 | TextColourOutlineBit, &area);
        TestCanvas expected(30, 12, Background);
        for (int y = 0; y < 3; ++y) {
            // The image's top row lies on the text's own y, without the offset that glyphs have.
            for (int x = 0; x < TestInlineImageWidth; ++x) expected.at(2 + x, 1 + y) = c.imagePixel;
        }
        // The next glyph starts right after the image's width with no blank column, in the colours
        // set before the image.
        ReferenceText("A", 2 + TestInlineImageWidth, 1, 224, {{0, TestTextColour(3, 0), TestTextColour(3, 1)}}, expected);
        EXPECT_EQ(canvas.pixels, expected.pixels);
    }
}

TEST_F(TextDrawStringTest, PositionAndLineBytesMoveFromTheStartPoint) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::pair<int, int>> glyphPoints;   // where each 'A' starts
    };
    const Case cases[] = {
        {"new line", "A\x05" "A", {{3, 2}, {3, 12}}},
        {"half line", "A\x06" "A", {{3, 2}, {3, 7}}},
        {"x from the start", "A\x01\x14" "A", {{3, 2}, {23, 2}}},
        {"x and y from the start", "AA\x11\x05\x0f" "A", {{3, 2}, {9, 2}, {8, 17}}},
    };
    for (const Case& c : cases) {
        TestCanvas canvas(40, 40, Background);
        const DrawingArea area = canvas.Whole();
        DrawTextString(TextOf(c.text), 3, 2, 3, &area);
        TestCanvas expected(40, 40, Background);
        for (auto [x, y] : c.glyphPoints) ReferenceText("A", x, y, 224, {{0, TestTextColour(3, 0), 0}}, expected);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(canvas.pixels, expected.pixels);
    }
}

// A text with every font and several lines, drawn at many start points into areas that cut it
// at each edge, must show exactly the part of the whole picture that lies inside the area.
TEST_F(TextDrawStringTest, ClippingAtEveryEdgeShowsExactlyThePartInsideTheArea) {
    // The fonts in turn are 224, 448, 672 and 0. The second new line comes before the switch to
    // the large font, so it steps down by the small font's 6 rows and not by 18.
    const std::string text = "AbW i.\x05" "Cd\x07" "small\x05\x08" "Lg\x0a" "zero";
    const ReferenceColours colours{{0, TestTextColour(6, 0), TestTextColour(6, 1)}};
    struct Window { int left, top, width, height; };
    const Window windows[] = {
        {20, 15, 40, 30},   // smaller than the text every way
        {0, 0, 120, 80},    // the whole canvas
        {35, 0, 3, 80},     // a narrow column
        {0, 40, 120, 2},    // a short band
    };
    // Counts the matching pictures, so that a loop that never ran cannot pass.
    int compared = 0;
    for (const Window& window : windows) {
        // Steps of 1 down and 13 across, over four windows, give 131 * 18 * 4 = 9432 draws. The
        // start points run from wholly above to partly below and far to both sides.
        for (int startY = -60; startY <= 70; ++startY) {
            for (int startX = -130; startX <= 100; startX += 13) {
                // The area's view coordinates are offset so that clipping is measured in them.
                constexpr int ViewX = 500;
                constexpr int ViewY = -300;
                TestCanvas whole(120, 80, Background);
                // The reference is cut by the canvas only; the part inside the window is copied
                // out of it below.
                ReferenceText(text, startX, startY, 224, colours, whole);
                TestCanvas canvas(120, 80, Background);
                // The window's corner has the view point (ViewX + left, ViewY + top), so a text
                // drawn at ViewX + startX lands on canvas column startX, where the reference has
                // it.
                const DrawingArea area = canvas.Area(window.left, window.top, window.width, window.height,
                                                     ViewX + window.left, ViewY + window.top);
                // The text ends in font 0 and the drawer leaves it in force. Without this reset
                // the next draw would begin in font 0 while the reference begins in font 224.
                ResetTextFont();
                DrawTextString(TextOf(text), ViewX + startX, ViewY + startY, 6 | TextColourOutlineBit, &area);
                TestCanvas expected(120, 80, Background);
                for (int y = window.top; y < window.top + window.height; ++y) {
                    for (int x = window.left; x < window.left + window.width; ++x) expected.at(x, y) = whole.at(x, y);
                }
                // The first mismatch ends the test, as one fault in clipping could otherwise be
                // reported thousands of times.
                if (canvas.pixels != expected.pixels) {
                    ADD_FAILURE() << "window " << window.left << "," << window.top << " " << window.width << "x"
                                  << window.height << ", text at " << startX << "," << startY;
                    return;
                }
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

// A line is skipped on its start point alone: the fonts keep every glyph within GlyphRows rows
// from it down. '#' reaches one row past that at both ends, so a skipped line shows by the pixel
// the blitter would have drawn.
TEST_F(TextDrawStringTest, LinesOutsideTheAreaAreSkippedByTheirStartRow) {
    constexpr int Top = 20;
    constexpr int Bottom = 40;
    struct Case {
        const char* what;
        std::string text;
        int y;
        std::vector<std::pair<int, int>> drawn;   // where each '#' that is drawn starts
    };
    // The first four rows straddle both limits by one row. In the fifth, the first '#' is skipped,
    // and the new line moves 10 rows down to Top - GlyphRows, a row that would be skipped at the
    // start of a text but is drawn here. Two new lines from Top reach 20 + 20 = 40 = Bottom and
    // still draw, unless a colour code comes in between. Byte 17 with 2 and 0x26 moves to x 2 and
    // 38 rows below the start.
    const Case cases[] = {
        {"starting on the bottom edge: skipped", "#", Bottom, {}},
        {"one row higher: drawn", "#", Bottom - 1, {{0, Bottom - 1}}},
        {"its rows ending on the top edge: skipped", "#", Top - GlyphRows, {}},
        {"one row lower: drawn", "#", Top - GlyphRows + 1, {{0, Top - GlyphRows + 1}}},
        {"a new line draws again unchecked", "#\x05#", Top - GlyphRows - 10, {{0, Top - GlyphRows}}},
        {"below the area too", "#\x05\x05#", Top, {{0, Top}, {0, Bottom}}},
        {"a colour change checks the line again", "#\x05\x05\x93#", Top, {{0, Top}}},
        {"a move to a point draws again", "\x11\x02\x26#", Top - GlyphRows, {{2, Top - GlyphRows + 38}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestCanvas canvas(20, 60, Background);
        // View rows equal canvas rows here, so the rows in the table serve both the drawer and the
        // reference.
        const DrawingArea area = canvas.Area(0, Top, 20, Bottom - Top, 0, Top);
        DrawTextString(TextOf(c.text), 0, c.y, 3, &area);
        TestCanvas whole(20, 60, Background);
        for (auto [x, y] : c.drawn) ReferenceText("#", x, y, 224, {{0, TestTextColour(3, 0), 0}}, whole);
        TestCanvas expected(20, 60, Background);
        for (int y = Top; y < Bottom; ++y) {
            // Only the band from Top to Bottom - 1 is expected to change; the rest of the canvas
            // shows any drawing outside the area.
            for (int x = 0; x < 20; ++x) expected.at(x, y) = whole.at(x, y);
        }
        EXPECT_EQ(canvas.pixels, expected.pixels);
    }
}

TEST_F(TextDrawStringTest, TextsFarOutsideTheAreaAreNotDrawnButKeepColoursStillApply) {
    TestCanvas canvas(20, 12, Background);
    const DrawingArea area = canvas.Whole();
    DrawTextString(TextOf("A"), 20, 0, 7, &area);          // at the right edge: not drawn, colours untouched
    // The skipped draw ended before it could set colour 7, so the colours kept here are still 0
    // and this 'A' leaves no mark.
    DrawTextString(TextOf("A"), 2, 1, TextColourKeep, &area);
    ExpectGlyphA(canvas, 2, 1, 0, 0, "no colours were set");
}

TEST_F(TextDrawStringTest, LimitedDrawsAtMostTheBudgetCountingHiddenGlyphs) {
    const std::string image = InlineImageText(TestInlineImage);
    struct Case {
        const char* what;
        std::string text;
        int x;
        int budget;
        // What the call returns: the budget not used up.
        int left;
        std::string shown;   // the part of the text that must show
    };
    // Four glyphs out of a budget of 10 leave 6. An inline image costs one, like a glyph, while
    // colour, outline and new line codes cost nothing. From x = -12 the first two glyphs, 6 wide
    // each, lie wholly left of the area but still use the budget, so only the third is seen.
    const Case cases[] = {
        {"budget ends inside", "AAAA", 0, 2, 0, "AA"},
        {"budget larger than the text", "AAAA", 0, 10, 6, "AAAA"},
        {"an inline image counts", image + "AAA", 0, 2, 0, image + "A"},
        {"codes do not count", "\x93\x0b" "AA" "\x05" "AA", 0, 3, 0, "\x93\x0b" "AA" "\x05" "A"},
        {"zero budget draws nothing", "AAAA", 0, 0, 0, ""},
        {"glyphs left of the area count", "AAAA", -12, 3, 0, "AAA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestCanvas canvas(40, 24, Background);
        const DrawingArea area = canvas.Whole();
        EXPECT_EQ(DrawTextStringLimited(TextOf(c.text), c.x, 0, 3, &area, c.budget), c.left);
        TestCanvas expected(40, 24, Background);
        const DrawingArea expectedArea = expected.Whole();
        // The expected picture comes from the unlimited drawer given a shortened text, so a
        // difference points to the budget and not to the glyphs.
        DrawTextString(TextOf(c.shown), c.x, 0, 3, &expectedArea);
        EXPECT_EQ(canvas.pixels, expected.pixels);
    }
}

TEST_F(TextDrawStringTest, LabelsOffsetEachGlyphAndShowFromFurtherBelow) {
    // Entry n moves the nth glyph up or down without changing the rows of those after it.
    const std::int8_t offsets[] = {0, 3, -2};
    TestCanvas canvas(40, 30, Background);
    const DrawingArea area = canvas.Whole();
    DrawLabelTextString(TextOf("AAAA"), 1, 10, 3, &area, offsets);
    TestCanvas expected(40, 30, Background);
    const ReferenceColours colours{{0, TestTextColour(3, 0), 0}};
    // The glyphs stand 6 apart at x = 1, 7, 13 and 19, on rows 10, 10 + 3 and 10 - 2, then 10
    // again.
    ReferenceText("A", 1, 10, 224, colours, expected);
    ReferenceText("A", 7, 13, 224, colours, expected);
    ReferenceText("A", 13, 8, 224, colours, expected);
    ReferenceText("A", 19, 10, 224, colours, expected);   // past the table: no offset
    EXPECT_EQ(canvas.pixels, expected.pixels);

    // 40 pixels below the area an ordinary text is dropped; a label raised into it still shows.
    const std::int8_t raise[] = {-50};
    TestCanvas below(40, 30, Background);
    const DrawingArea belowArea = below.Whole();
    // This draw must leave the canvas blank, since the label below is drawn onto the same one.
    DrawTextString(TextOf("A"), 1, 70, 3, &belowArea);
    EXPECT_EQ(below.pixels, TestCanvas(40, 30, Background).pixels);
    // Row 70 - 50 = 20 is inside the 30-row area, so the label must not be dropped on its start
    // row as the ordinary text was.
    DrawLabelTextString(TextOf("A"), 1, 70, 3, &belowArea, raise);
    TestCanvas raised(40, 30, Background);
    ReferenceText("A", 1, 20, 224, colours, raised);
    EXPECT_EQ(below.pixels, raised.pixels);
}

TEST_F(TextDrawStringTest, DrawingLeavesTheFontTheTextSwitchedTo) {
    TestCanvas canvas(40, 12, Background);
    const DrawingArea area = canvas.Whole();
    // The font is not put back after the draw, so a caller that needs a certain font has to set it
    // again. The literal is split because 'b' is a hex digit.
    DrawTextString(TextOf("a\x08" "b"), 0, 0, 3, &area);
    EXPECT_EQ(CurrentFont, TextFontLarge);
}

}  // namespace
