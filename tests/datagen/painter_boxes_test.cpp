// The boxes the generator learns by running the painters in recording mode.
#include <gtest/gtest.h>

#include <string>

#include "asset_art.h"
#include "asset_tables.h"
#include "core/park_state.h"
#include "painter_boxes.h"
#include "render/paint_session.h"
#include "render/support_painter.h"
#include "render/surface_painter.h"
#include "world/land.h"
#include "world/map_store.h"

namespace {

// Every image the land and support painters enter over the samples is registered, so none of
// them can show as a self-labelling placeholder; and the samples leave the park as it was.
TEST(PainterBoxes, EveryRecordedImageIsRegisteredAndTheParkIsKept) {
    ResetParkStateBlock();
    InitMapElements();
    GetSurfaceElement(20 * TileSize, 30 * TileSize)->baseHeight = 44;
    const auto& boxes = PainterBoxes();
    EXPECT_EQ(GetSurfaceElement(20 * TileSize, 30 * TileSize)->baseHeight, 44);
    EXPECT_EQ(GetSurfaceElement(64 * TileSize, 64 * TileSize)->baseHeight, 4) << "the sample tile is the caller's again";
    AssetCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(BuildGameAssetCatalogue(catalogue, error)) << error;
    for (const TileSupportTypeRow& type : TileSupportTypes) {
        for (int number : {type.twoStep, type.oneStep, type.flatTop}) {
            EXPECT_TRUE(boxes.contains(number)) << number << " is never recorded";
        }
    }
    for (const auto& [number, box] : boxes) {
        EXPECT_GE(catalogue.slots[static_cast<std::size_t>(number)].row, 0) << number << " is entered but not registered";
    }
    for (int number = ConstructionArrowImages; number < ConstructionArrowImages + ConstructionArrowImageCount; ++number) {
        EXPECT_NE(FindPainterBox(number), nullptr) << number;
    }
}

// The art of a crossbeam lies along the box its painter gives it, whatever kind shares the image.
TEST(PainterBoxes, CrossbeamsAndTheVoidTakeTheirPaintersBoxes) {
    struct Case {
        int kind;
        int lengthX;
        int lengthY;
    };
    constexpr Case cases[] = {{0, 18, 3}, {1, 3, 18}, {4, 32, 3}, {5, 3, 32}};
    for (int type = 0; type < SegmentSupportTypeCount; ++type) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "type " << type << " kind " << c.kind);
            const PainterBox* box = FindPainterBox(SegmentSupportTypes[static_cast<std::size_t>(type)].crossbeams[c.kind]);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->lengthX, c.lengthX);
            EXPECT_EQ(box->lengthY, c.lengthY);
        }
    }
    const PainterBox* voidBox = FindPainterBox(VoidBorderImage);
    ASSERT_NE(voidBox, nullptr);
    EXPECT_EQ(voidBox->lengthX, 32);
    EXPECT_EQ(voidBox->lengthY, 32);
    AssetCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(BuildGameAssetCatalogue(catalogue, error)) << error;
    PaintedImage border = PaintAsset(catalogue, VoidBorderImage);
    PaintedImage flatLand = PaintAsset(catalogue, SurfaceStyleImages[0].plain);
    EXPECT_EQ(border.width, flatLand.width) << "the tile's diamond, not a label";
    EXPECT_EQ(border.height, flatLand.height);
    EXPECT_EQ(border.xOffset, flatLand.xOffset);
    EXPECT_EQ(border.yOffset, flatLand.yOffset);
    EXPECT_EQ(border.covered, flatLand.covered);
}

}  // namespace
