// The surface and support painters' tests: every image number the land and supports use as a
// one-pixel image, and a tile's paint context set up as the session sets it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/park_state.h"
#include "render/paint_render.h"
#include "render/paint_session_internal.h"
#include "render/viewport.h"
#include "support/image_set.h"
#include "world/land.h"
#include "world/map_selection.h"
#include "world/map_store.h"
#include "world/view_rotation.h"

// Builds the image set once per process and installs it on each call, since the fixture's TearDown
// unloads the sprite data. ASSERT_TRUE returns from this function only: the rest of SetUp still
// runs, but gtest then skips the test body.
inline void InstallOnePixelImages() {
    static std::vector<std::uint8_t> index;
    static std::vector<std::uint8_t> data;
    if (data.empty()) {
        ImageSet set;
        set.AddColourMaps();
        for (int number = 32'000; number < ImageCount; ++number) {
            // Numbers listed in RemapImageTable get no one-pixel image, so the loop leaves them to
            // the colour maps added above.
            if (std::find(std::begin(RemapImageTable), std::end(RemapImageTable), number) != std::end(RemapImageTable)) {
                continue;
            }
            set.Add(ImageSetEntry{.number = number, .width = 1, .height = 1, .flags = ImageFlagTransparent, .pixels = {1}},
                    ImageSetPlain);
        }
        index = set.IndexBytes();
        data = set.DataBytes();
    }
    ASSERT_TRUE(InstallImageTable(index, data));
}

// A plain copy of one paint entry, with its chain of attached images flattened so that a test can
// compare it after the session's entries have changed.
struct SeenEntry {
    ImageId image = 0;
    int boxX = 0;
    int boxY = 0;
    int boxZ = 0;
    int boxZMax = 0;
    int farX = 0;
    int farY = 0;
    int kind = 0;
    // Runs parallel to attachedY: the same index in both belongs to the same attached image, in
    // chain order.
    std::vector<ImageId> attached = {};
    std::vector<int> attachedY = {};
};

// The entries made since the tile started, in the order the painters made them.
inline std::vector<SeenEntry> SeenEntries() {
    std::vector<SeenEntry> seen;
    for (int i = 0; i < PaintEntryCount; ++i) {
        const PaintEntry& entry = PaintEntries[i];
        // boxZMax is read as a signed 16-bit value, so a stored 0xFFFF comes out as -1.
        SeenEntry copy{.image = entry.image, .boxX = entry.boxX, .boxY = entry.boxY, .boxZ = entry.boxZ,
                       .boxZMax = static_cast<std::int16_t>(entry.boxZMax), .farX = entry.boxFarX,
                       .farY = entry.boxFarY, .kind = entry.kind};
        for (const PaintAttachedImage* a = entry.attached; a != nullptr; a = a->next) {
            copy.attached.push_back(a->image);
            copy.attachedY.push_back(a->offsetY);
        }
        seen.push_back(copy);
    }
    return seen;
}

// Gives the entries' own images only; attached ones have to be looked up through SeenEntries.
inline std::vector<ImageId> SeenImages() {
    std::vector<ImageId> images;
    for (const SeenEntry& entry : SeenEntries()) {
        images.push_back(entry.image);
    }
    return images;
}

// Gives each test a fresh map and the one-pixel images. A test shapes its tiles first, then calls
// StartTile, then PaintSurfaceOf or another painter, and finally reads the result with SeenEntries
// or SeenImages.
class LandPaintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        InstallOnePixelImages();
        ResetParkStateBlock();
        InitMapElements();
        ResetMapSelection();
        ViewRotation = 0;
    }
    // Rotation, selection and images are globals that would otherwise carry over into the next
    // test in the same process.
    void TearDown() override {
        ViewRotation = 0;
        ResetMapSelection();
        UnloadSpriteData();
    }

    // Takes tile numbers, not map coordinates, and dereferences the lookup unchecked, so the tile
    // must have a surface element.
    static MapElement& Surface(int tileX, int tileY) { return *GetSurfaceElement(tileX * TileSize, tileY * TileSize); }
    // The base is stored in eight bits, so it must stay within 0 to 255. PaintSurfaceOf multiplies
    // it by 4: base 8 is painted at height 32.
    static void Shape(int tileX, int tileY, int base, int slope = 0) {
        MapElement& surface = Surface(tileX, tileY);
        surface.baseHeight = static_cast<std::uint8_t>(base);
        surface.clearanceHeight = static_cast<std::uint8_t>(base);
        SetSurfaceSlope(surface, slope);
    }
    // Every tile of the square of side 2r + 1 about the tile at `base`.
    static void Plateau(int tileX, int tileY, int radius, int base) {
        for (int y = tileY - radius; y <= tileY + radius; ++y) {
            for (int x = tileX - radius; x <= tileX + radius; ++x) {
                Shape(x, y, base);
            }
        }
    }

    // The context as the session leaves it before the tile's first painter.
    static void StartTile(int tileX, int tileY, int rotation, std::uint16_t viewFlags = 0, int zoom = 0) {
        ViewRotation = static_cast<std::uint8_t>(rotation);
        CurrentDrawArea = DrawingArea{.x = -8000, .y = -8000, .width = 16000, .height = 16000,
                                      .zoom = static_cast<std::uint16_t>(zoom)};
        PaintViewportFlags = viewFlags;
        ResetPaintSession();
        // The origin is the tile corner picked by the rotation, which must be 0 to 3 as it indexes
        // both tables. Rotation 2 on a tile at (320, 640) gives the origin (352, 672).
        constexpr int CornerX[4] = {0, 32, 32, 0};
        constexpr int CornerY[4] = {0, 0, 32, 32};
        PaintTileX = static_cast<std::int16_t>(tileX * TileSize);
        PaintTileY = static_cast<std::int16_t>(tileY * TileSize);
        PaintOriginX = static_cast<std::int16_t>(PaintTileX + CornerX[rotation]);
        PaintOriginY = static_cast<std::int16_t>(PaintTileY + CornerY[rotation]);
        PaintMapPosition = {.x = PaintTileX, .y = PaintTileY};
        // From here on the state that painters leave behind for later ones is cleared, so supports
        // and tunnels of a tile painted earlier can't affect this one.
        std::fill(std::begin(PaintSegmentSupportHeights), std::end(PaintSegmentSupportHeights), PaintSupportSegment{});
        PaintTileSupportHeight = PaintHeightNone;
        PaintTileSupportSlope = 0;
        PaintTileSupportFlags = 0;
        PaintTileWaterHeight = PaintHeightNone;
        TunnelCountA = TunnelCountB = 0;
        TunnelListA[0] = TunnelListB[0] = PaintTunnel{};
        PaintVerticalTunnel = PaintTunnel{};
        PaintSupportParentEntry = nullptr;
        PaintTileFlags = 0;
        PaintInteractionKind = InteractionKindNone;
    }
    // Call StartTile for the same tile first: this sets only the current object, while position,
    // rotation and support state come from there. The surface painter is reached through the
    // element type table.
    static void PaintSurfaceOf(int tileX, int tileY) {
        MapElement& surface = Surface(tileX, tileY);
        PaintCurrentObject = PaintObject{.element = &surface};
        MapElementPainters[MapElementTypeSurface](0, surface.baseHeight * 4, surface);
    }
};
