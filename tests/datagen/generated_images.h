// The generated art of chosen images as an image data set, for tests that render through the
// game's paint session with it.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "asset_art.h"
#include "asset_tables.h"
#include "support/image_set.h"

struct GeneratedImages {
    std::vector<std::uint8_t> index;
    std::vector<std::uint8_t> data;   // InstallImageTable reads both in place: keep them alive
};

// Every colour map and the generated art of each of `numbers`.
inline GeneratedImages BuildGeneratedImages(const AssetCatalogue& catalogue, const std::set<int>& numbers) {
    ImageSet set;
    set.AddColourMaps();
    for (int number : numbers) {
        PaintedImage image = PaintAsset(catalogue, number);
        set.Add(ImageSetEntry{.number = number, .width = image.width, .height = image.height,
                              .xOffset = image.xOffset, .yOffset = image.yOffset, .flags = image.flags,
                              .pixels = image.pixels, .covered = image.covered},
                image.encoding == PaintedRowRuns ? ImageSetRowRuns : ImageSetPlain);
    }
    return {set.IndexBytes(), set.DataBytes()};
}
