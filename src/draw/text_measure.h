// Walking, measuring, wrapping and cutting formatted texts. A formatted text ends at a zero byte
// that is not an argument of a control byte; arguments may themselves be zero, so texts are
// always walked element by element within the bytes the caller has, never with strlen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "draw/image_store.h"

// Control bytes that the drawer and the measurer act on.
enum TextControlByte : std::uint8_t {
    TextControlMoveX = 1,        // x = start x + argument
    TextControlColourMap = 2,    // colours from colour map n
    TextControlNewLine = 5,
    TextControlHalfLine = 6,
    TextControlOutlineOn = 11,
    TextControlOutlineOff = 12,
    TextControlMoveXY = 17,      // x, y = start + arguments
    TextControlInlineImage = 23, // a 4-byte ImageId drawn at the current point
};

// The bytes of the element at `position`: 1 for a glyph or code, 1 + its arguments for a control
// byte. 0 where the text ends: a zero byte, the end of `text`, or arguments that would pass it.
std::size_t TextElementLength(std::span<const std::uint8_t> text, std::size_t position);

// The position of the text's terminating zero (text.size() when it has none).
std::size_t TextLength(std::span<const std::uint8_t> text);

// The ImageId argument of the inline image control byte at `position` (its length checked).
ImageId InlineImageOf(std::span<const std::uint8_t> text, std::size_t position);

// The width of an image as text advances over it; 0 for numbers outside the table.
int InlineImageWidth(ImageId id);

// The text's width in pixels, starting in CurrentFont (which is left alone): the advances of its
// glyphs in the font in force at each point and the widths of its inline images, less the one
// pixel of spacing after the last glyph. New lines do not reset it.
int GetTextWidth(std::span<const std::uint8_t> text);

struct TextWrap {
    int lineBreaks = 0;                 // lines - 1
    std::uint16_t font = 0;             // the font in force at the text's end
};

// Breaks the text in `buffer` into lines no wider than `width`, starting in CurrentFont (left
// alone): each new line byte and, where a line grows too wide, its last space become zero bytes;
// a line without a space is split before the glyph that overflows by inserting a zero (the rest
// moves up one byte). A line always keeps its first glyph. Nothing is written past the buffer:
// when there is no room to insert, the text is cut there.
TextWrap WrapText(std::span<std::uint8_t> buffer, int width);

// When the text is wider than `width`, cuts it after the last glyph that leaves room for "..."
// in the font in force there, writes "..." and a zero there (within the buffer) and returns
// `width`; otherwise leaves it alone and returns its width. Control byte 1 sets the running
// width to its argument. Starts in CurrentFont, which is left alone.
int ClipTextWithEllipsis(std::span<std::uint8_t> buffer, int width);
