// The four fonts: glyph images, their advances and line heights, and the font in force.
#pragma once

#include <cstdint>

#include "draw/image_store.h"

// A font is named by its glyph offset: the glyph of character c is image
// GlyphFirstImage + font + (c - GlyphFirstCharacter).
enum TextFont : std::uint16_t {
    TextFontMediumZero = 0,   // medium print, selected by control byte 10
    TextFontMedium = 224,     // medium print, the default of every draw entry point (byte 9)
    TextFontSmall = 448,      // small print (byte 7); also the scrolling-sign font
    TextFontLarge = 672,      // large print (byte 8)
};

inline constexpr int TextFontCount = 4;
inline constexpr int GlyphsPerFont = 224;
inline constexpr int GlyphFirstCharacter = 32;
inline constexpr std::uint32_t GlyphFirstImage = 36'692;

// The font in force while a text is drawn or measured; draws leave it as the text left it.
extern std::uint16_t CurrentFont;

// Every glyph of every font lies within this many rows from the point it is drawn at down, none
// above it; the text drawer skips a line by this alone, so the font art must keep to it.
inline constexpr int GlyphRows = 19;
// No glyph pixel lies further right of the drawing point than this.
inline constexpr int GlyphReachRight = 26;

// Each glyph's advance, GlyphsPerFont per font in offset order; 0 for the codes 123..158.
extern std::uint8_t GlyphWidths[TextFontCount * GlyphsPerFont];

struct TextFontRow {
    std::uint16_t offset = 0;
    std::uint8_t selectByte = 0;    // the control byte that switches to the font
    std::uint8_t lineHeight = 0;    // control byte 5
    std::uint8_t halfLine = 0;      // control byte 6
    std::uint8_t extraAdvance = 0;  // added to the image width to give the advance
};

inline constexpr TextFontRow TextFontRows[TextFontCount] = {
    {.offset = TextFontMediumZero, .selectByte = 10, .lineHeight = 10, .halfLine = 5, .extraAdvance = 0},
    {.offset = TextFontMedium, .selectByte = 9, .lineHeight = 10, .halfLine = 5, .extraAdvance = 0},
    {.offset = TextFontSmall, .selectByte = 7, .lineHeight = 6, .halfLine = 3, .extraAdvance = 1},
    {.offset = TextFontLarge, .selectByte = 8, .lineHeight = 18, .halfLine = 9, .extraAdvance = 1},
};

// The row of a font offset; an offset that names no font is taken as the default font.
constexpr const TextFontRow& FontRowOf(std::uint16_t font) {
    for (const TextFontRow& row : TextFontRows) {
        if (row.offset == font) {
            return row;
        }
    }
    return TextFontRows[1];
}

// The font a control byte selects, or -1 when the byte selects none.
constexpr int FontSelectedBy(std::uint8_t byte) {
    for (const TextFontRow& row : TextFontRows) {
        if (row.selectByte == byte) {
            return row.offset;
        }
    }
    return -1;
}

// True for the bytes that are glyphs rather than control bytes or colour codes.
constexpr bool IsGlyphCharacter(std::uint8_t character) {
    return character >= GlyphFirstCharacter && !(character >= 142 && character <= 155);
}

// The advance of `character` (32..255) in `font`; 0 for characters below 32.
inline int GlyphAdvance(std::uint16_t font, std::uint8_t character) {
    if (character < GlyphFirstCharacter) {
        return 0;
    }
    return GlyphWidths[FontRowOf(font).offset + (character - GlyphFirstCharacter)];
}

// The glyph image of `character` (32..255) in `font`.
inline ImageId GlyphImageOf(std::uint16_t font, std::uint8_t character) {
    return GlyphFirstImage + FontRowOf(font).offset + static_cast<std::uint32_t>(character - GlyphFirstCharacter);
}

// Start-up, after the image store is loaded (StartGraphics calls it): fills GlyphWidths from the
// glyph images, builds the sign font's column bits and points the sign images at the sign cache,
// which empties it. Nothing else reads the fonts' images for their sizes.
void BuildGlyphWidthTable();

// Restores CurrentFont to the default font (start-up and tests).
void ResetTextFont();
