// The generated art of chosen images as an image data set, for tests that render through the
// game's paint session with it.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "asset_tables.h"
#include "draw/glyph_font.h"
#include "draw/text_draw_colours.h"
#include "painted_asset.h"

struct GeneratedImages {
    std::vector<std::uint8_t> index;
    std::vector<std::uint8_t> data;   // InstallImageTable reads both in place: keep them alive
};

// Every colour map and the generated art of each of `numbers`.
inline GeneratedImages BuildGeneratedImages(const AssetCatalogue& catalogue, const std::set<int>& numbers) {
    ImageSet set;
    set.AddColourMaps();
    for (int number : numbers) AddPaintedAsset(set, catalogue, number);
    return {set.IndexBytes(), set.DataBytes()};
}

// The land's tops, faces and overlays, the medium font and the text colour table: what a view
// of bare land with labels draws.
inline std::set<int> LandAndLabelImageNumbers() {
    std::set<int> numbers;
    for (int number = 32'957; number < 34'643; ++number) numbers.insert(number);
    for (int glyph = 0; glyph < GlyphsPerFont; ++glyph) {
        numbers.insert(static_cast<int>(GlyphFirstImage) + TextFontMedium + glyph);
    }
    numbers.insert(TextColourTableImage);
    return numbers;
}
