// Image sets of the generator's own art for the tests that draw through the game.
#pragma once

#include "asset_art.h"
#include "support/image_set.h"

// Adds the generated image of `number` in the encoding its painter chose.
inline void AddGeneratedImage(ImageSet& set, const AssetCatalogue& catalogue, int number) {
    const PaintedImage image = PaintAsset(catalogue, number);
    set.Add(ImageSetEntry{.number = number, .width = image.width, .height = image.height, .xOffset = image.xOffset,
                          .yOffset = image.yOffset, .flags = image.flags, .pixels = image.pixels,
                          .covered = image.covered},
            image.encoding == PaintedRowRuns ? ImageSetRowRuns : ImageSetPlain);
}
