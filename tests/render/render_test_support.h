// A small image set and test painters for the paint session's tests: land diamonds, cubes of a
// few heights and a sprite, all in shapes that can be worked out by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/park_state.h"
#include "draw/image_draw.h"
#include "render/paint_render.h"
#include "render/viewport.h"
#include "support/image_set.h"
#include "world/map_selection.h"
#include "world/map_store.h"
#include "world/map_test_support.h"
#include "render/sprite_paint.h"
#include "world/sprite_table.h"
#include "world/view_rotation.h"

inline constexpr int TestLandImage = 1000;       // 64 x 32 diamond, reference point at its top vertex
inline constexpr int TestWaterImage = 1001;      // the same diamond in the water colour
inline constexpr int TestCubeImageFirst = 1002;  // cubes 16, 32, 48 and 64 high, one tile wide
inline constexpr int TestCubeHeights[] = {16, 32, 48, 64};
inline constexpr int TestSpriteImage = 1010;     // 8 x 16, reference point at its bottom centre
inline constexpr int TestPixelImageFirst = 1020; // 1 x 1 pixels of colour 100 + n

inline constexpr std::uint8_t TestLandColour = 60;
inline constexpr std::uint8_t TestWaterColour = 90;
inline constexpr std::uint8_t TestCubeTop = 120;
inline constexpr std::uint8_t TestCubeLeft = 180;
inline constexpr std::uint8_t TestCubeRight = 240;
inline constexpr std::uint8_t TestVoidColour = 30;
inline constexpr std::uint8_t TestSpriteColour = 210;

// Whether pixel (column, row) of a tile-wide cube of height h is covered, and by which face:
// 0 none, 1 top, 2 left side, 3 right side. The top face's top vertex is at column 32, row 0.
inline int CubeFace(int column, int row, int h) {
    // Centres of pixels: the diamond's edges pass through pixel corners.
    int dx2 = 2 * column + 1 - 64;        // twice the distance from the centre line
    int adx2 = std::abs(dx2);
    if (adx2 > 64) {
        return 0;
    }
    int y4 = 4 * row + 2;                 // four times the pixel centre's row
    int topEdge4 = adx2;                  // |dx| / 2 in quarter rows
    int faceBottom4 = 128 - adx2;
    if (y4 < topEdge4) {
        return 0;
    }
    if (y4 <= faceBottom4) {
        return 1;
    }
    if (y4 <= faceBottom4 + 4 * h) {
        return dx2 < 0 ? 2 : 3;
    }
    return 0;
}

inline ImageSetEntry CubeEntry(int number, int h, std::uint8_t top, std::uint8_t left, std::uint8_t right) {
    ImageSetEntry entry{.number = number, .width = 64, .height = static_cast<std::int16_t>(32 + h), .xOffset = -32,
                        .yOffset = static_cast<std::int16_t>(-h), .flags = ImageFlagTransparent};
    entry.pixels.resize(static_cast<std::size_t>(64 * (32 + h)));
    const std::uint8_t colours[] = {0, top, left, right};
    for (int row = 0; row < 32 + h; ++row) {
        for (int column = 0; column < 64; ++column) {
            entry.pixels[static_cast<std::size_t>(row * 64 + column)] = colours[CubeFace(column, row, h)];
        }
    }
    return entry;
}

// Installs the test images (and every colour map) into ImageTable.
inline void InstallTestImages() {
    static std::vector<std::uint8_t> index;
    static std::vector<std::uint8_t> data;
    if (data.empty()) {
        ImageSet set;
        set.AddColourMaps();
        set.Add(CubeEntry(TestLandImage, 0, TestLandColour, 0, 0), ImageSetRowRuns);
        set.Add(CubeEntry(TestWaterImage, 0, TestWaterColour, 0, 0), ImageSetRowRuns);
        for (int i = 0; i < 4; ++i) {
            set.Add(CubeEntry(TestCubeImageFirst + i, TestCubeHeights[i], TestCubeTop, TestCubeLeft, TestCubeRight),
                    ImageSetRowRuns);
        }
        set.Add(CubeEntry(36'032, 0, TestVoidColour, 0, 0), ImageSetRowRuns);
        ImageSetEntry sprite{.number = TestSpriteImage, .width = 8, .height = 16, .xOffset = -4, .yOffset = -16,
                             .flags = ImageFlagTransparent};
        sprite.pixels.assign(8 * 16, TestSpriteColour);
        set.Add(sprite, ImageSetPlain);
        for (int n = 0; n < 8; ++n) {
            set.Add(ImageSetEntry{.number = TestPixelImageFirst + n, .width = 1, .height = 1,
                                  .flags = ImageFlagTransparent, .pixels = {static_cast<std::uint8_t>(100 + n)}},
                    ImageSetPlain);
        }
        index = set.IndexBytes();
        data = set.DataBytes();
    }
    ASSERT_TRUE(InstallImageTable(index, data));
}

// Test painters: the surface as a land diamond (and water above it), small scenery and entrances
// as cubes as high as their clearance allows.
inline void PaintTestSurface(int, int z, const MapElement& element) {
    PaintInteractionKind = InteractionKindLand;
    PaintAddImage(TestLandImage, 0, 0, 32, 32, -1, static_cast<std::int16_t>(z));
    int water = (element.data[1] & 0x1F) * 16;
    if (water > z) {
        PaintInteractionKind = InteractionKindWater;
        PaintAddImage(TestWaterImage, 0, 0, 32, 32, -1, static_cast<std::int16_t>(water));
    }
}

inline ImageId TestCubeFor(const MapElement& element) {
    int height = (element.clearanceHeight - element.baseHeight) * 4;
    int i = 0;
    while (i < 3 && TestCubeHeights[i] < height) {
        ++i;
    }
    return static_cast<ImageId>(TestCubeImageFirst + i);
}

inline void PaintTestCube(std::uint8_t kind, int z, const MapElement& element) {
    PaintInteractionKind = kind;
    int height = TestCubeHeights[TestCubeFor(element) - TestCubeImageFirst];
    PaintAddImage(TestCubeFor(element), 0, 0, 32, 32, static_cast<std::int8_t>(height - 1), static_cast<std::int16_t>(z));
}

inline void PaintTestScenery(int, int z, const MapElement& element) { PaintTestCube(InteractionKindScenery, z, element); }
inline void PaintTestEntrance(int, int z, const MapElement& element) { PaintTestCube(InteractionKindRide, z, element); }
inline void PaintTestPath(int, int z, const MapElement&) {
    PaintInteractionKind = InteractionKindPath;
    PaintAddImage(TestWaterImage, 0, 0, 32, 32, 0, static_cast<std::int16_t>(z));
}

inline void PaintTestSprite(std::uint16_t, int z, int) {
    PaintAddImage(TestSpriteImage, 0, 0, 1, 1, 16, static_cast<std::int16_t>(z));
}

// A fresh flat map (land at z 16), no sprites, no viewports, rotation 0, the test painters in.
class PaintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        InstallTestImages();
        ResetImageDrawState();
        ResetParkStateBlock();
        InitMapElements();
        ResetSprites();
        ResetMapSelection();
        ResetViewports();
        for (int type = 0; type < MapElementTypeCount; ++type) {
            savedPainters[type] = MapElementPainters[type];
        }
        savedSpritePainter = SpritePaintHandlers[SpriteKindPerson];
        MapElementPainters[MapElementTypeSurface] = PaintTestSurface;
        MapElementPainters[MapElementTypeSmallScenery] = PaintTestScenery;
        MapElementPainters[MapElementTypeEntrance] = PaintTestEntrance;
        MapElementPainters[MapElementTypePath] = PaintTestPath;
        SpritePaintHandlers[SpriteKindPerson] = PaintTestSprite;
    }
    void TearDown() override {
        for (int type = 0; type < MapElementTypeCount; ++type) {
            MapElementPainters[type] = savedPainters[type];
        }
        SpritePaintHandlers[SpriteKindPerson] = savedSpritePainter;
        ResetViewports();
        UnloadSpriteData();
    }

    // A person sprite standing at the world point.
    static std::uint16_t PlacePerson(int x, int y, int z) {
        std::uint16_t index = CreateSprite(false);
        SpriteRecord& sprite = SpriteTable[index];
        sprite.spriteKind = SpriteKindPerson;
        sprite.drawHalfWidth = 8;
        sprite.drawHeightAbove = 20;
        sprite.drawHeightBelow = 4;
        MoveSprite(index, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(z));
        return index;
    }

    MapElementPainter savedPainters[MapElementTypeCount] = {};
    SpritePainter savedSpritePainter = nullptr;
};
