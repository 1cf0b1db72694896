// The generated art of chosen images as an image data set, for tests that render through the
// game's paint session with it.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "asset_tables.h"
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
