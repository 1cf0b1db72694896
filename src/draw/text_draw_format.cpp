// The format-and-draw entry points: format into FormatBuffer, then measure, cut, wrap and draw.
#include "draw/text_draw_format.h"

#include "draw/draw_rect.h"

#include <algorithm>
#include <span>

#include "draw/glyph_font.h"
#include "draw/text_draw.h"
#include "draw/text_draw_colours.h"
#include "draw/text_measure.h"

// Expands a numbered text into one shared buffer, then measures, cuts or wraps it in place and
// passes the bytes to the text drawer. The single-line forms differ mainly in how they work out
// the left edge from the measured width, while the wrapped forms share DrawWrappedLines. Since
// every call overwrites FormatBuffer and sets CurrentFont, neither survives from one call to the
// next, and a caller must not keep a pointer to the text.
std::uint8_t FormatBuffer[FormatBufferSize];

namespace {

constexpr int UnderlineDrop = 10;

std::span<std::uint8_t> FormatWithFont(TextId id, const std::uint8_t* args, std::uint16_t font) {
    FormatText(id, args, FormatBuffer, FormatBufferSize);
    CurrentFont = font;
    // The span covers the whole buffer, not just the text; the zero that FormatText writes marks
    // the end. It is writable because clipping and wrapping edit it.
    return FormatBuffer;
}

std::span<std::uint8_t> Format(TextId id, const std::uint8_t* args) {
    return FormatWithFont(id, args, TextFontMedium);
}

void Underline(int left, int width, int y, const DrawingArea* area) {
    // The colours are read from TextColourMap, so this has to run after the text is drawn. With
    // left 100, width 40 and y 50, the line covers x 100 to 139 on row 60, and the shadow x 101 to
    // 140 on row 61.
    const auto row = static_cast<std::int16_t>(y + UnderlineDrop);
    FillRectangle(static_cast<std::int16_t>(left), static_cast<std::int16_t>(left + width - 1), row, row,
                  TextColourMap[1], area);
    if (TextColourMap[2] != 0) {
        const auto shadow = static_cast<std::int16_t>(row + 1);
        FillRectangle(static_cast<std::int16_t>(left + 1), static_cast<std::int16_t>(left + width), shadow, shadow,
                      TextColourMap[2], area);
    }
}

// Draws the zero-separated lines that WrapText left in `text`; `budget` null for no limit.
int DrawWrappedLines(std::span<std::uint8_t> text, std::uint8_t colour, int x, int y, const DrawingArea* area,
                     int width, bool centred, int* budget) {
    const TextWrap wrap = WrapText(text, width);
    const int lineHeight = FontRowOf(wrap.font).lineHeight;
    // The colour is set once here and each line is drawn with TextColourKeep, so a colour code in
    // one line stays in force for the lines after it.
    SetTextColours(colour);
    TextOutlineOn = true;
    if (centred) {
        // lineBreaks is one less than the number of lines: three lines of height 10 move the start
        // up by 10, which puts the middle line at y.
        y -= wrap.lineBreaks * lineHeight / 2;
    }
    std::size_t position = 0;
    // The position test ends the loop at the end of the span even if more breaks were counted.
    for (int line = 0; line <= wrap.lineBreaks && position < text.size(); ++line) {
        const std::span<const std::uint8_t> piece = text.subspan(position);
        // Each piece reaches to the end of the buffer, but measuring and drawing stop at its first
        // zero, so only one line is handled.
        const int left = centred ? x - GetTextWidth(piece) / 2 : x;
        if (budget) {
            *budget = DrawTextStringLimited(piece, left, y, TextColourKeep, area, *budget);
        } else {
            DrawTextString(piece, left, y, TextColourKeep, area);
        }
        y += lineHeight;
        // The extra 1 steps over the zero that ends this line.
        position += TextLength(piece) + 1;
    }
    return y;
}

}  // namespace

void DrawTextLeft(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y, const DrawingArea* area) {
    DrawTextString(Format(id, args), x, y, colour, area);
}

void DrawTextLeftFont0(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                       const DrawingArea* area) {
    DrawTextString(FormatWithFont(id, args, TextFontMediumZero), x, y, colour, area);
}

void DrawTextLeftClipped(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                         const DrawingArea* area, int width) {
    const std::span<std::uint8_t> text = Format(id, args);
    // Shortens the text inside FormatBuffer, so the draw below needs no width of its own.
    ClipTextWithEllipsis(text, width);
    DrawTextString(text, x, y, colour, area);
}

void DrawTextCentredClipped(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                            const DrawingArea* area, int width) {
    const std::span<std::uint8_t> text = Format(id, args);
    const int cutWidth = ClipTextWithEllipsis(text, width);
    // Uses the width after the cut. A width of 40 starts at x - 19, one pixel further right than
    // DrawTextCentred would place it.
    DrawTextString(text, x - (cutWidth - 1) / 2, y, colour, area);
}

void DrawTextRight(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y, const DrawingArea* area) {
    const std::span<std::uint8_t> text = Format(id, args);
    DrawTextString(text, x - GetTextWidth(text), y, colour, area);
}

int DrawTextCentred(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y, const DrawingArea* area) {
    const std::span<std::uint8_t> text = Format(id, args);
    // Measured before drawing, because a text can leave CurrentFont changed.
    const int width = GetTextWidth(text);
    DrawTextString(text, x - width / 2, y, colour, area);
    return width;
}

void DrawTextLeftUnderlined(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                            const DrawingArea* area) {
    const std::span<std::uint8_t> text = Format(id, args);
    const int width = GetTextWidth(text);
    DrawTextString(text, x, y, colour, area);
    Underline(x, width, y, area);
}

void DrawTextRightUnderlined(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                             const DrawingArea* area) {
    const std::span<std::uint8_t> text = Format(id, args);
    const int width = GetTextWidth(text);
    DrawTextString(text, x - width, y, colour, area);
    Underline(x - width, width, y, area);
}

void DrawTextCentredUnderlined(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                               const DrawingArea* area) {
    // The returned width gives the same left edge for the underline without formatting or
    // measuring again.
    const int width = DrawTextCentred(id, args, colour, x, y, area);
    Underline(x - width / 2, width, y, area);
}

int DrawTextWrapped(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                    const DrawingArea* area, int width) {
    return DrawWrappedLines(Format(id, args), colour, x, y, area, width, false, nullptr);
}

int DrawTextWrappedAfterPrefix(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                               const DrawingArea* area, int width) {
    const std::span<std::uint8_t> text = Format(id, args);
    // The minimum keeps a text shorter than two bytes from being entered past its zero, where
    // bytes of an earlier text may remain.
    const std::size_t prefix = std::min<std::size_t>(2, TextLength(text));
    return DrawWrappedLines(text.subspan(prefix), colour, x, y, area, width, false, nullptr);
}

void DrawTextWrappedCentred(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                            const DrawingArea* area, int width) {
    DrawWrappedLines(Format(id, args), colour, x, y, area, width, true, nullptr);
}

void DrawFormattedTextWrappedCentred(std::span<const std::uint8_t> text, std::uint8_t colour, int x, int y,
                                     const DrawingArea* area, int width) {
    // At most 511 bytes are copied, which leaves room for the zero.
    const std::size_t length = std::min(TextLength(text), static_cast<std::size_t>(FormatBufferSize - 1));
    std::copy_n(text.begin(), length, FormatBuffer);
    FormatBuffer[length] = 0;
    // This path does not go through Format, so the default font has to be set here.
    CurrentFont = TextFontMedium;
    DrawWrappedLines(FormatBuffer, colour, x, y, area, width, true, nullptr);
}

int DrawTextWrappedCentredLimited(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                                  const DrawingArea* area, int width, int budget) {
    // A negative budget counts as 0. DrawWrappedLines then updates the local copy line by line,
    // and what remains is returned.
    budget = std::max(budget, 0);
    DrawWrappedLines(Format(id, args), colour, x, y, area, width, true, &budget);
    return budget;
}
