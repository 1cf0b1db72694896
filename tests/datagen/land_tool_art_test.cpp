// The land tool window's pictures: registered at their numbers, the style buttons drawn as the
// land and its faces are.
#include <gtest/gtest.h>

#include <string>

#include "asset_art.h"
#include "asset_tables.h"
#include "render/surface_painter.h"
#include "world/assets.h"
#include "world/land.h"
#include "world/land_tool.h"

namespace {

// Paints the land tool's button pictures from the asset catalogue and checks that they are
// registered as land tool art, are not blank, and match the land they stand for. CoveredPixels
// measures how much of a picture is drawn; the style buttons are compared pixel by pixel with the
// flat land or full face image of the same style.
int CoveredPixels(const PaintedImage& image) {
    int count = 0;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        // Row runs carry their own covered mask, so a pixel of value 0 can still count there; in
        // other encodings 0 means nothing drawn.
        const bool covered = image.encoding == PaintedRowRuns ? image.covered[i] != 0 : image.pixels[i] != 0;
        count += covered ? 1 : 0;
    }
    return count;
}

TEST(LandToolArt, EveryButtonHasItsPicture) {
    AssetCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(BuildGameAssetCatalogue(catalogue, error)) << error;
    // A number leads to its slot, the slot to a catalogue row, and the row names the art.
    auto artOf = [&](std::uint32_t number) { return catalogue.rows[catalogue.slots[number].row].art; };
    for (int size = 0; size <= LandToolSizeLargest; ++size) {
        ASSERT_EQ(artOf(LandToolSizeImageFirst + size), AssetArtLandTool);
        EXPECT_GT(CoveredPixels(PaintAsset(catalogue, LandToolSizeImageFirst + size)), 100) << size;
    }
    // A finer grid shows more lines.
    EXPECT_NE(PaintAsset(catalogue, LandToolSizeImageFirst + 2).pixels,
              PaintAsset(catalogue, LandToolSizeImageFirst + 5).pixels);
    for (int style = 0; style < TerrainStyleCount; ++style) {
        ASSERT_EQ(artOf(TerrainStyleSwatchFirst + style), AssetArtLandTool);
        const PaintedImage swatch = PaintAsset(catalogue, TerrainStyleSwatchFirst + style);
        const PaintedImage flatLand = PaintAsset(catalogue, SurfaceStyleImages[style].plain);
        // Only the pixel bytes are compared, not the sizes or offsets.
        EXPECT_EQ(swatch.pixels, flatLand.pixels) << "terrain style " << style;
    }
    for (int style = 0; style < EdgeStyleCount; ++style) {
        ASSERT_EQ(artOf(EdgeStyleSwatchFirst + style), AssetArtLandTool);
        const PaintedImage swatch = PaintAsset(catalogue, EdgeStyleSwatchFirst + style);
        const PaintedImage face = PaintAsset(catalogue, EdgeStyleImages[style].faces + FacePieceFull);
        EXPECT_EQ(swatch.pixels, face.pixels) << "edge style " << style;
        EXPECT_GT(CoveredPixels(swatch), 50);
    }
}

}  // namespace
