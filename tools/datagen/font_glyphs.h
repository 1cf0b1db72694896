// The hand-drawn glyphs of the game's fonts, and the images the four fonts are made from them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

inline constexpr int GlyphFirstCharacter = 32;
inline constexpr int GlyphsPerFont = 224;
inline constexpr int FontFirstImage = 36'692;
inline constexpr int FontOffsets[] = {0, 224, 448, 672};

enum GlyphPixel : std::uint8_t {
    GlyphPixelEmpty = 0,
    GlyphPixelBody = 1,
    GlyphPixelOutline = 2,   // drawn only while the text's outline is on
};

struct GlyphImage {
    std::int16_t width = 0;      // the advance in fonts 0 and 224; one less in 448 and 672
    std::int16_t height = 0;
    std::int16_t yOffset = 0;    // from the text's top
    std::vector<std::uint8_t> pixels = {};
};

// The glyph of a character 32..255 in the font of that glyph offset (0, 224, 448 or 672).
// Characters 123..158 are format and colour codes: an empty image of width 0.
GlyphImage MakeGlyphImage(int font, int character);

// Small print for the generator's own labels: the small font's shapes, one byte per pixel.
int SmallTextWidth(std::string_view text);
// Writes `colour` where the text's glyphs have body pixels; clipped to the buffer.
void DrawSmallText(std::string_view text, int x, int y, std::uint8_t colour, std::vector<std::uint8_t>& pixels,
                   int width, int height);
inline constexpr int SmallTextHeight = 7;   // from the top of a line to below its lowest pixel
