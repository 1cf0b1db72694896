// The game core's rows of the asset catalogue.
#include "core/assets.h"

namespace {

// Sizes follow where the intro draws each piece on a 640 x 480 screen.
constexpr AssetRow Rows[] = {
    {.first = 57'515, .width = 168, .height = 124, .depicts = "intro screen 1: company logo, top"},
    {.first = 57'516, .width = 138, .height = 120, .depicts = "intro screen 1: company logo, middle left"},
    {.first = 57'517, .width = 138, .height = 120, .depicts = "intro screen 1: company logo, middle right"},
    {.first = 57'518, .width = 140, .height = 100, .depicts = "intro screen 1: company logo, bottom left"},
    {.first = 57'519, .width = 140, .height = 100, .depicts = "intro screen 1: company logo, bottom right"},
    {.first = 57'520, .art = AssetArtPalette, .param = AssetPaletteGame, .depicts = "intro screen 1 palette"},
    {.first = 57'521, .count = 3, .width = 216, .height = 116, .depicts = "intro screen 2: publisher logo, in three"},
    {.first = 57'524, .art = AssetArtPalette, .param = AssetPaletteGame, .depicts = "intro screen 2 palette"},
    {.first = 57'525, .width = 246, .height = 116, .depicts = "intro screen 3: author credit, left"},
    {.first = 57'526, .width = 246, .height = 116, .depicts = "intro screen 3: author credit, right"},
    {.first = 57'527, .art = AssetArtPalette, .param = AssetPaletteGame, .depicts = "intro screen 3 palette"},
    {.first = 57'528, .count = 6, .width = 220, .height = 240,
     .depicts = "intro title screen, six tiles: three columns, two rows"},
    {.first = 57'534, .art = AssetArtPalette, .param = AssetPaletteGame, .depicts = "intro title screen palette"},
};

}  // namespace

std::span<const AssetRow> CoreAssetRows() { return Rows; }
