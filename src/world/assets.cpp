// The world's rows of the asset catalogue.
#include "world/assets.h"

#include "world/land.h"
#include "world/land_tool.h"

// Describes the land tool pictures as runs of images, each with a first image, a count and the
// kind of art. The table is static, so the returned span stays valid after the call. Sizes include
// image 0, hence LandToolSizeLargest + 1.
std::span<const AssetRow> WorldAssetRows() {
    static const AssetRow Rows[] = {
        {.first = static_cast<std::int32_t>(LandToolSizeImageFirst), .count = LandToolSizeLargest + 1,
         .art = AssetArtLandTool, .param = LandToolArtSizes, .depicts = "land tool sizes as grids, 0 smoothing"},
        {.first = static_cast<std::int32_t>(TerrainStyleSwatchFirst), .count = TerrainStyleCount,
         .art = AssetArtLandTool, .param = LandToolArtTerrainSwatches, .depicts = "terrain style buttons"},
        {.first = static_cast<std::int32_t>(EdgeStyleSwatchFirst), .count = EdgeStyleCount, .art = AssetArtLandTool,
         .param = LandToolArtEdgeSwatches, .depicts = "edge style buttons"},
    };
    return Rows;
}
