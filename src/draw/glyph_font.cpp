// The glyph advances, read once from the font images.
#include "draw/glyph_font.h"

#include <algorithm>

#include "draw/sign_cache.h"

// Holds the current font and the advance table, which is filled in one pass over the glyph images;
// the column font and text image cache are then set up.
std::uint16_t CurrentFont = TextFontMedium;
std::uint8_t GlyphWidths[TextFontCount * GlyphsPerFont];

namespace {

constexpr bool IsCodeCharacter(int character) { return character >= 123 && character <= 158; }

}  // namespace

void BuildGlyphWidthTable() {
    for (const TextFontRow& font : TextFontRows) {
        for (int index = 0; index < GlyphsPerFont; ++index) {
            const int character = GlyphFirstCharacter + index;
            int advance = 0;
            if (!IsCodeCharacter(character)) {
                const ImageRecord& glyph = ImageTable[GlyphFirstImage + font.offset + index];
                // A negative width counts as 0 before the extra is added: a small-print glyph 5
                // wide advances 5 + 1 = 6.
                advance = std::max<int>(glyph.width, 0) + font.extraAdvance;
            }
            GlyphWidths[font.offset + index] = static_cast<std::uint8_t>(std::min(advance, 255));
        }
    }
    BuildColumnFont();
    ResetTextImageCache();
}

void ResetTextFont() { CurrentFont = TextFontMedium; }
