// The image data file and its index, painted from the asset catalogue.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "draw/asset_catalogue.h"

struct ImageFiles {
    std::vector<std::uint8_t> index;   // ZPG1I.DAT: one ImageFileRecord per image number
    std::vector<std::uint8_t> data;    // ZPG1.DAT
};

// Paints and encodes every image number. False, with the reason in `error`, when an image cannot
// be held in its encoding or the data file would pass 4 GB.
bool BuildImageFiles(const AssetCatalogue& catalogue, ImageFiles& files, std::string& error);
