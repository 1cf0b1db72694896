// The string drawer: control bytes, colour codes and clipping around the glyph blitter.
#include "draw/text_draw.h"

#include <algorithm>
#include <climits>

#include "draw/glyph_font.h"
#include "draw/text_draw_colours.h"
#include "draw/text_measure.h"

namespace {

// How far the start point may lie outside the area before nothing of the text can show.
constexpr int TextRejectWidth = 1280;
constexpr int TextRejectHeight = 480;
// Labels have their glyphs moved up and down: they count as visible from this far above the
// area and below it.
constexpr int LabelReachAbove = 20;
constexpr int LabelReachBelow = 60;

struct TextRun {
    int budget = INT_MAX;
    std::span<const std::int8_t> offsets = {};
    int extraAbove = 0;   // rows above the area's top that still count as inside it
    int extraBelow = 0;   // rows below its bottom
};

int DrawText(std::span<const std::uint8_t> text, int x, int y, std::uint8_t colour, const DrawingArea* area,
             TextRun run) {
    const int left = area->x;
    const int right = area->x + area->width;
    const int top = area->y - run.extraAbove;
    const int bottom = area->y + area->height + run.extraBelow;
    if (colour != TextColourKeep &&
        (x >= right || x + TextRejectWidth <= left || y >= bottom || y + TextRejectHeight <= area->y)) {
        return run.budget;
    }
    SetTextColours(colour);
    const int startX = x;
    const int startY = y;
    // Checked at the start and at each change of colours; a new line (or a move to a point)
    // draws again and leaves the rest to the blitter. Every glyph lies within GlyphRows rows
    // from y down.
    auto lineShows = [&] { return y + GlyphRows > top && y < bottom; };
    bool lineVisible = lineShows();
    std::size_t glyphIndex = 0;
    std::size_t position = 0;
    while (const std::size_t length = TextElementLength(text, position)) {
        const std::uint8_t byte = text[position];
        if (byte >= GlyphFirstCharacter) {
            if (!IsGlyphCharacter(byte)) {
                ApplyTextColourCode(byte);
                lineVisible = lineShows();
            } else {
                if (run.budget == 0) {
                    break;
                }
                --run.budget;
                if (lineVisible && x < right && x + GlyphReachRight >= left) {
                    const int offset = glyphIndex < run.offsets.size() ? run.offsets[glyphIndex] : 0;
                    SelectTextColourMap();
                    DrawSpriteImage(GlyphImageOf(CurrentFont, byte), static_cast<std::int16_t>(x),
                                    static_cast<std::int16_t>(y + offset), area);
                }
                x += GlyphAdvance(CurrentFont, byte);
                ++glyphIndex;
            }
            position += length;
            continue;
        }
        switch (byte) {
        case TextControlMoveX:
            x = startX + text[position + 1];
            break;
        case TextControlColourMap:
            ApplyTextColourMapColour(text[position + 1]);
            lineVisible = lineShows();
            break;
        case TextControlNewLine:
        case TextControlHalfLine: {
            const TextFontRow& font = FontRowOf(CurrentFont);
            x = startX;
            y += byte == TextControlNewLine ? font.lineHeight : font.halfLine;
            lineVisible = true;
            break;
        }
        case TextControlOutlineOn:
        case TextControlOutlineOff:
            SetTextOutline(byte == TextControlOutlineOn);
            lineVisible = lineShows();
            break;
        case TextControlMoveXY:
            x = startX + text[position + 1];
            y = startY + text[position + 2];
            lineVisible = true;   // a line of its own, like a new line
            break;
        case TextControlInlineImage: {
            if (run.budget == 0) {
                return 0;
            }
            --run.budget;
            const ImageId image = InlineImageOf(text, position);
            const int width = InlineImageWidth(image);
            if (lineVisible && x < right && x + width >= left) {
                DrawImage(image, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), area);
            }
            x += width;
            break;
        }
        default:
            if (const int font = FontSelectedBy(byte); font >= 0) {
                CurrentFont = static_cast<std::uint16_t>(font);
            }
            break;
        }
        position += length;
    }
    return run.budget;
}

}  // namespace

void DrawTextString(std::span<const std::uint8_t> text, int x, int y, std::uint8_t colour, const DrawingArea* area) {
    DrawText(text, x, y, colour, area, TextRun{});
}

int DrawTextStringLimited(std::span<const std::uint8_t> text, int x, int y, std::uint8_t colour,
                          const DrawingArea* area, int budget) {
    return DrawText(text, x, y, colour, area, TextRun{.budget = std::max(budget, 0)});
}

void DrawLabelTextString(std::span<const std::uint8_t> text, int x, int y, std::uint8_t colour,
                         const DrawingArea* area, std::span<const std::int8_t> offsets) {
    DrawText(text, x, y, colour, area, TextRun{.offsets = offsets, .extraAbove = LabelReachAbove, .extraBelow = LabelReachBelow});
}
