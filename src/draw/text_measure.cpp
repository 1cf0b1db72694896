// Measuring, wrapping and cutting formatted texts.
#include "draw/text_measure.h"

#include <algorithm>
#include <cstring>

#include "draw/glyph_font.h"
#include "draw/text_table.h"

// The step that the walks in this file share: each adds the returned length to its position and
// stops at 0. A nonzero result also promises that the element's arguments lie inside `text`, which
// InlineImageOf and the read of a move's argument rely on.
std::size_t TextElementLength(std::span<const std::uint8_t> text, std::size_t position) {
    if (position >= text.size() || text[position] == 0) {
        return 0;
    }
    const std::uint8_t byte = text[position];
    const std::size_t length = 1 + static_cast<std::size_t>(byte < 32 ? ControlArgumentBytes(byte) : 0);
    // Compared with the bytes that remain, which cannot underflow because position < size. An
    // inline image needs 5 bytes, so with 4 left it counts as the end of the text.
    return length <= text.size() - position ? length : 0;
}

std::size_t TextLength(std::span<const std::uint8_t> text) {
    std::size_t position = 0;
    while (const std::size_t length = TextElementLength(text, position)) {
        position += length;
    }
    return position;
}

ImageId InlineImageOf(std::span<const std::uint8_t> text, std::size_t position) {
    ImageId id = 0;
    // The id can stand at any address inside the text, so it is copied out rather than read
    // through an ImageId pointer, which would need alignment.
    std::memcpy(&id, text.data() + position + 1, sizeof id);
    return id;
}

int InlineImageWidth(ImageId id) {
    const std::uint32_t number = id & ImageIdNumberMask;
    // The masked number is compared unsigned before it indexes the table, and a negative stored
    // width counts as 0 so that an image cannot move the running width backwards.
    return number < static_cast<std::uint32_t>(ImageCount) ? std::max<int>(ImageTable[number].width, 0) : 0;
}

namespace {

// The advance of the element at `position`, switching `font` at a font byte.
int ElementAdvance(std::span<const std::uint8_t> text, std::size_t position, std::uint16_t& font) {
    const std::uint8_t byte = text[position];
    if (byte >= GlyphFirstCharacter) {
        return GlyphAdvance(font, byte);
    }
    if (byte == TextControlInlineImage) {
        return InlineImageWidth(InlineImageOf(text, position));
    }
    // A negative result means that the byte selects no font. Moves, new lines and colour bytes
    // also end up here with no advance; callers that care about them handle them on their own.
    if (const int selected = FontSelectedBy(byte); selected >= 0) {
        font = static_cast<std::uint16_t>(selected);
    }
    return 0;
}

// Only these elements can push a line over its width; the others are stepped over without a fit
// test.
bool IsPlacedElement(std::uint8_t byte) { return byte >= GlyphFirstCharacter || byte == TextControlInlineImage; }

constexpr std::size_t NoSpace = static_cast<std::size_t>(-1);

}  // namespace

int GetTextWidth(std::span<const std::uint8_t> text) {
    std::uint16_t font = CurrentFont;
    int sum = 0;
    std::size_t position = 0;
    while (const std::size_t length = TextElementLength(text, position)) {
        sum += ElementAdvance(text, position, font);
        position += length;
    }
    // Each advance includes a pixel of spacing, and the last one is not visible: three glyphs of
    // advance 6 measure 17, and an empty text 0.
    return sum > 0 ? sum - 1 : 0;
}

TextWrap WrapText(std::span<std::uint8_t> buffer, int width) {
    TextWrap wrap{.lineBreaks = 0, .font = CurrentFont};
    // Measured before any break is made, since TextLength would stop at the first zero put in. It
    // is kept current by hand when a byte is inserted.
    std::size_t textLength = TextLength(buffer);
    std::size_t position = 0;
    int sum = 0;
    bool lineHasGlyph = false;
    std::size_t lastSpace = NoSpace;
    std::uint16_t fontAtSpace = wrap.font;
    auto startLine = [&](std::size_t at) {
        position = at;
        sum = 0;
        lineHasGlyph = false;
        lastSpace = NoSpace;
    };
    while (const std::size_t length = TextElementLength(buffer, position)) {
        const std::uint8_t byte = buffer[position];
        if (byte == TextControlNewLine) {
            buffer[position] = 0;
            ++wrap.lineBreaks;
            startLine(position + 1);
            continue;
        }
        if (byte == ' ') {
            lastSpace = position;
            // The font is remembered with the space because a later overflow takes the walk back
            // there, possibly across font bytes.
            fontAtSpace = wrap.font;
        }
        sum += ElementAdvance(buffer, position, wrap.font);
        if (!IsPlacedElement(byte)) {
            position += length;
            continue;
        }
        // With width 10 and advances of 6, the first glyph fits (5) and the second does not (11).
        // Accepting a line's first glyph whatever its width is what makes the loop advance;
        // otherwise a zero would be inserted before the same glyph again and again.
        if (sum - 1 <= width || !lineHasGlyph) {
            lineHasGlyph = true;
            position += length;
            continue;
        }
        if (lastSpace != NoSpace) {
            buffer[lastSpace] = 0;
            ++wrap.lineBreaks;
            // The bytes after the space are walked again, so the font must go back too; font bytes
            // between the space and the overflow are then applied a second time.
            wrap.font = fontAtSpace;
            startLine(lastSpace + 1);
            continue;
        }
        // The text and its zero take textLength + 1 bytes and the insertion one more. A text of 8
        // bytes can still be split in a buffer of 10, one of 9 cannot.
        if (textLength + 2 > buffer.size()) {
            buffer[position] = 0;   // no room for one more byte: the rest is lost
            break;
        }
        // The count includes the terminating zero, so the shifted text stays terminated.
        std::memmove(&buffer[position + 1], &buffer[position], textLength - position + 1);
        buffer[position] = 0;
        ++textLength;
        ++wrap.lineBreaks;
        startLine(position + 1);   // the glyph that overflowed starts the line
    }
    return wrap;
}

int ClipTextWithEllipsis(std::span<std::uint8_t> buffer, int width) {
    std::uint16_t font = CurrentFont;
    // Reads `font` by reference, so the dots are measured in the font in force at the moment of
    // the call.
    auto dotsWidth = [&] { return 3 * GlyphAdvance(font, '.'); };
    int sum = 0;
    std::size_t keep = 0;
    std::size_t position = 0;
    while (const std::size_t length = TextElementLength(buffer, position)) {
        const std::uint8_t byte = buffer[position];
        if (byte == TextControlMoveX) {
            sum = buffer[position + 1];
        } else {
            sum += ElementAdvance(buffer, position, font);
        }
        if (sum - 1 > width) {
            // When little of the buffer is left, fewer dots are written so that the zero still
            // fits; with room 1 only the zero is.
            const std::size_t room = buffer.size() - keep;   // at least 1: keep <= position
            const std::size_t dots = std::min<std::size_t>(3, room - 1);
            std::memset(&buffer[keep], '.', dots);
            buffer[keep + dots] = 0;
            return width;
        }
        position += length;
        // With width 20, glyphs of 6 and dots of 3, keep stops after two glyphs (12 + 9 - 1 = 20).
        // The third still fits without dots (17), the fourth does not (23), and the cut falls
        // after the second. If no glyph leaves room, keep stays 0 and the dots start the text.
        if (sum + dotsWidth() - 1 <= width) {
            keep = position;
        }
    }
    return sum > 0 ? sum - 1 : 0;
}
