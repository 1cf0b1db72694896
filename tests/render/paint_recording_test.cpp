#include <gtest/gtest.h>

#include <vector>

#include "core/park_state.h"
#include "draw/image_store.h"
#include "render/paint_recording.h"
#include "render/support_painter.h"
#include "render/surface_painter.h"
#include "render/viewport.h"
#include "world/land.h"
#include "world/map_selection.h"
#include "world/map_store.h"
#include "world/view_rotation.h"

namespace {

constexpr int TileX = 40 * TileSize;
constexpr int TileY = 40 * TileSize;

class PaintRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        UnloadSpriteData();   // no images at all: recording must not need them
        ResetParkStateBlock();
        InitMapElements();
        ResetMapSelection();
        for (int y = TileY - TileSize; y <= TileY + TileSize; y += TileSize) {
            for (int x = TileX - TileSize; x <= TileX + TileSize; x += TileSize) {
                MapElement& surface = *GetSurfaceElement(x, y);
                surface.baseHeight = surface.clearanceHeight = 8;
            }
        }
        ViewRotation = 0;
    }
    void TearDown() override {
        ResetMapSelection();
        ViewRotation = 0;
    }
    static std::vector<PaintRecordedImage> Record(int rotation, std::uint16_t flags = 0, void (*after)() = nullptr) {
        std::span<const PaintRecordedImage> records = RecordTilePaint(TileX, TileY, rotation, flags, after);
        return {records.begin(), records.end()};
    }
    static const PaintRecordedImage* Find(const std::vector<PaintRecordedImage>& records, ImageId number) {
        for (const PaintRecordedImage& record : records) {
            if ((record.image & ImageIdNumberMask) == number) {
                return &record;
            }
        }
        return nullptr;
    }
};

// The arrow's box starts 3 above the point its image is drawn at; in the painter's frame that is
// the same in every rotation, while the image follows the view direction.
TEST_F(PaintRecordingTest, BoxesAreTakenInThePainterFrameFromTheImagesPoint) {
    MapSelectionFlags = MapSelectionFlagArrow;
    ConstructionArrow = {.x = TileX, .y = TileY, .z = 64, .direction = 1};
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(rotation);
        ViewRotation = 3;
        std::vector<PaintRecordedImage> records = Record(rotation);
        EXPECT_EQ(ViewRotation, 3) << "the caller's rotation is put back";
        EXPECT_FALSE(PaintRecording);
        ASSERT_GE(records.size(), 2u);
        const PaintRecordedImage& arrow = records[0];
        EXPECT_EQ(arrow.image, ConstructionArrowImages + ((rotation + 1) & 3));
        EXPECT_EQ(arrow.boxX, 0);
        EXPECT_EQ(arrow.boxY, 0);
        EXPECT_EQ(arrow.boxZ, 3);
        EXPECT_EQ(arrow.lengthX, 32);
        EXPECT_EQ(arrow.lengthY, 32);
        EXPECT_EQ(arrow.lengthZ, -1);
        EXPECT_EQ(records[1].lengthX, 32) << "then the land";
        EXPECT_EQ(records[1].boxZ, 0);
    }
    // A fence's box starts where its image does but a unit higher.
    GetSurfaceElement(TileX, TileY)->data[3] |= ParkFenceTowardHighY;
    std::vector<PaintRecordedImage> records = Record(0);
    const PaintRecordedImage* fence = Find(records, ParkFenceAlongXFlat);
    ASSERT_NE(fence, nullptr);
    EXPECT_EQ(fence->boxX, 0);
    EXPECT_EQ(fence->boxY, 0);
    EXPECT_EQ(fence->boxZ, 1);
    EXPECT_EQ(fence->lengthX, ParkFenceLength);
}

TEST_F(PaintRecordingTest, AttachedImagesCarryTheirEntrysBox) {
    GetSurfaceElement(TileX, TileY)->data[3] = OwnershipLandOwned;
    std::vector<PaintRecordedImage> records = Record(0, ViewportFlagLandOwnership);
    const PaintRecordedImage* owned = Find(records, LandOwnedImages);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->parent, records[0].image);
    EXPECT_EQ(owned->lengthX, 32);
    EXPECT_EQ(owned->lengthZ, -1);
}

// Supports are recorded standing on the land painted before them: on flat land at z 32, a
// stack up to 80 is a two-step piece and a one-step piece.
TEST_F(PaintRecordingTest, TheAfterRoutineRunsOnThePaintedLand) {
    std::vector<PaintRecordedImage> records = Record(0, 0, [] { PaintTileSupports(0, 0, 80, 0); });
    const PaintRecordedImage* stack = Find(records, TileSupportTypes[0].twoStep);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->lengthZ, 28);
    EXPECT_NE(Find(records, TileSupportTypes[0].oneStep), nullptr);
    // Outside recording, the same images are refused: the table holds none of them.
    EXPECT_EQ(PaintAddImage(TileSupportTypes[0].twoStep, 0, 0, 32, 32, 28, 32), nullptr);
}

}  // namespace
