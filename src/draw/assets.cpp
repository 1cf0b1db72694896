// The drawing engine's rows of the asset catalogue.
#include "draw/assets.h"

#include <iterator>

#include "draw/image_store.h"

namespace {

// Describes the images that the drawing engine refers to by number, as constant rows for
// BuildAssetCatalogue. Each row names its own first number, so the ranges must not overlap one
// another or those of another table, or the build fails. A row without a count stands for one
// image.
constexpr int FontFirstImage = 36'692;
// One glyph for each character 32..255. A font's param is its index times 224, so 'A' (65) in font
// 224 is image 36,692 + 224 + 33 = 36,949.
constexpr int GlyphsPerFont = 224;

// For colour maps, param is the colour number of the first image and the following images count up
// from it: 37,785 with 37 images covers 50 to 86. Image order does not follow colour order, as map
// 41 sits at 36,014 between maps 31-35 and 36-40. Together the rows cover 0 to 86 without a gap,
// so changing a count or param must keep that.
constexpr AssetRow Rows[] = {
    {.first = PaletteImage, .art = AssetArtPalette, .param = AssetPaletteGame, .depicts = "the game palette"},
    {.first = 1227, .count = 3, .art = AssetArtPalette, .param = AssetPaletteCycle1,
     .depicts = "water colour cycle, clear, dull and stormy weather"},
    {.first = 1230, .count = 3, .art = AssetArtPalette, .param = AssetPaletteCycle2,
     .depicts = "sparkle colour cycle, clear, dull and stormy weather"},
    {.first = 1233, .count = 3, .art = AssetArtPalette, .param = AssetPaletteCycle3,
     .depicts = "flashing lights cycle, clear, dull and stormy weather"},
    {.first = 1236, .count = 16, .art = AssetArtBlank, .width = 64, .height = 32,
     .depicts = "scrolling sign text slots (filled by the game)"},
    {.first = 1252, .art = AssetArtBlank, .width = 64, .height = 32, .depicts = "a sign's text seen zoomed out"},
    {.first = FontFirstImage + 0 * GlyphsPerFont, .count = GlyphsPerFont, .art = AssetArtGlyph, .param = 0,
     .depicts = "font 0: medium print"},
    {.first = FontFirstImage + 1 * GlyphsPerFont, .count = GlyphsPerFont, .art = AssetArtGlyph, .param = 224,
     .depicts = "font 224: medium print, the default"},
    {.first = FontFirstImage + 2 * GlyphsPerFont, .count = GlyphsPerFont, .art = AssetArtGlyph, .param = 448,
     .depicts = "font 448: small print"},
    {.first = FontFirstImage + 3 * GlyphsPerFont, .count = GlyphsPerFont, .art = AssetArtGlyph, .param = 672,
     .depicts = "font 672: large print"},
    {.first = 37'745, .art = AssetArtTextColours, .depicts = "text colour table"},
    {.first = 37'746, .count = 31, .art = AssetArtColourMap, .param = 0,
     .depicts = "colour maps 0-29 (object colours) and 30 (water blend table)"},
    {.first = 36'009, .count = 5, .art = AssetArtColourMap, .param = 31, .depicts = "colour maps 31-35 (selection)"},
    {.first = 36'015, .count = 5, .art = AssetArtColourMap, .param = 36, .depicts = "colour maps 36-40 (selection)"},
    {.first = 36'014, .art = AssetArtColourMap, .param = 41, .depicts = "colour map 41 (selected tiles)"},
    {.first = 37'777, .art = AssetArtColourMap, .param = 42, .depicts = "colour map 42 (highlight)"},
    {.first = 37'781, .count = 4, .art = AssetArtColourMap, .param = 43, .depicts = "colour maps 43-46 (glass, gloom)"},
    {.first = 37'778, .count = 3, .art = AssetArtColourMap, .param = 47, .depicts = "colour maps 47-49 (tints)"},
    {.first = 37'785, .count = 37, .art = AssetArtColourMap, .param = 50,
     .depicts = "colour maps 50-56 (tints) and 57-86 (glass in the object colours)"},
};

}  // namespace

// The span refers to a static array and stays valid for the whole run.
std::span<const AssetRow> DrawAssetRows() { return Rows; }
