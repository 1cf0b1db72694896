// The game core's rows of the asset catalogue: the intro's pictures and palettes, as the intro
// describes them.
#include "core/assets.h"

#include <array>

#include "core/intro.h"

namespace {

// Turns the intro's image table into catalogue rows at compile time, one per image and in the same
// order. Palette rows get an art kind and a parameter but no size; picture rows get a size and
// keep the default art kind.
constexpr std::array<AssetRow, std::size(IntroImages)> MakeIntroRows() {
    std::array<AssetRow, std::size(IntroImages)> rows{};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const IntroImageRow& image = IntroImages[index];
        if (image.kind == IntroImageKindPalette) {
            rows[index] = {.first = static_cast<std::int32_t>(image.number), .art = AssetArtPalette,
                           .param = AssetPaletteGame, .depicts = image.depicts};
        } else {
            rows[index] = {.first = static_cast<std::int32_t>(image.number),
                           .width = static_cast<std::int16_t>(image.width),
                           .height = static_cast<std::int16_t>(image.height), .depicts = image.depicts};
        }
    }
    return rows;
}

constexpr auto Rows = MakeIntroRows();

}  // namespace

// The span points at a constant with static lifetime, so callers may keep it.
std::span<const AssetRow> CoreAssetRows() { return Rows; }
