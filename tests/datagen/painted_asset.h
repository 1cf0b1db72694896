// Puts a generated image into a test's image set, in the encoding the generator chose.
#pragma once

#include "asset_art.h"
#include "support/image_set.h"

inline void AddPaintedAsset(ImageSet& set, const AssetCatalogue& catalogue, int number) {
    PaintedImage image = PaintAsset(catalogue, number);
    set.Add(ImageSetEntry{.number = number, .width = image.width, .height = image.height, .xOffset = image.xOffset,
                          .yOffset = image.yOffset, .flags = image.flags, .pixels = image.pixels,
                          .covered = image.covered},
            image.encoding == PaintedRowRuns ? ImageSetRowRuns : ImageSetPlain);
}
