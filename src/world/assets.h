// The world's rows of the asset catalogue: the land tool window's pictures.
#pragma once

#include <span>

#include "draw/asset_catalogue.h"

// AssetArtLandTool: what each row shows.
enum LandToolArt : std::uint8_t {
    LandToolArtSizes,             // image n: an n x n grid; image 0 a tile with a smoothed hill
    LandToolArtTerrainSwatches,   // image n: a flat tile of terrain style n
    LandToolArtEdgeSwatches,      // image n: a land face of edge style n
};

std::span<const AssetRow> WorldAssetRows();
