// A full, built-up map and painters that add entries as the real ones will: a land surface (and
// its edge) per tile, paths, scenery, and some track with supports chained to it, as the window
// system's benchmark paints it.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/park_state.h"
#include "draw/image_codec.h"
#include "draw/image_draw.h"
#include "draw/image_store.h"
#include "render/paint_session.h"
#include "render/viewport.h"
#include "world/map_store.h"
#include "world/sprite_table.h"

inline constexpr int LandImage = 1000;
inline constexpr int EdgeImage = 1001;
inline constexpr int PathImage = 1002;
inline constexpr int CubeImageFirst = 1003;   // 16, 32, 48 and 64 high
inline constexpr int SupportImage = 1008;
inline constexpr int TrackImage = 1009;

inline std::vector<std::vector<std::uint8_t>> BuiltUpParkImages;
// An isometric block one tile wide and h high, as row runs: the kind of shape every painter's
// image has.
inline void InstallBlock(int number, int h, std::uint8_t colour) {
    int width = 64;
    int height = 32 + h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height));
    std::vector<std::uint8_t> covered(pixels.size());
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            int adx2 = std::abs(2 * column + 1 - 64);
            int y4 = 4 * row + 2;
            bool in = y4 >= adx2 && y4 <= 128 - adx2 + 4 * h;
            covered[static_cast<std::size_t>(row * width + column)] = in;
            pixels[static_cast<std::size_t>(row * width + column)] = in ? static_cast<std::uint8_t>(colour + row % 8) : 0;
        }
    }
    std::vector<std::uint8_t> data;
    EncodeRowRunImage(pixels, covered, width, height, data);
    BuiltUpParkImages.push_back(data);
    ImageTable[number] = ImageRecord{.data = BuiltUpParkImages.back().data(), .dataBytes = static_cast<std::uint32_t>(data.size()),
                                     .width = static_cast<std::int16_t>(width), .height = static_cast<std::int16_t>(height),
                                     .xOffset = -32, .yOffset = static_cast<std::int16_t>(-h), .flags = ImageFlagRowRuns,
                                     .smallerImage = 0};
}

inline void PaintSurface(int, int z, const MapElement&) {
    PaintInteractionKind = InteractionKindLand;
    PaintAddImage(LandImage, 0, 0, 32, 32, -1, static_cast<std::int16_t>(z));
    PaintAttachImage(EdgeImage, 0, 0);   // the land painter's edges and grid hang on the surface
    PaintTileSupportHeight = static_cast<std::uint16_t>(z);
}

inline void PaintPath(int, int z, const MapElement&) {
    PaintInteractionKind = InteractionKindPath;
    PaintAddImage(PathImage, 0, 0, 32, 32, 0, static_cast<std::int16_t>(z));
}

inline void PaintScenery(int, int z, const MapElement& element) {
    PaintInteractionKind = InteractionKindScenery;
    int height = (element.clearanceHeight - element.baseHeight) * 4;
    int cube = std::min(3, std::max(0, height / 16 - 1));
    PaintAddImage(CubeImageFirst + cube, 2, 2, 28, 28, static_cast<std::int8_t>(height - 1), static_cast<std::int16_t>(z));
}

inline void PaintTrack(int, int z, const MapElement&) {
    PaintInteractionKind = InteractionKindRide;
    PaintBoxOffset = {.x = 0, .y = 6, .z = static_cast<std::int16_t>(z)};
    PaintAddImageWithBox(TrackImage, 0, 0, 32, 20, 3, static_cast<std::int16_t>(z));
    // Supports down to the land, one chained entry per 16 units of height.
    for (int s = PaintTileSupportHeight; s < z; s += 16) {
        PaintBoxOffset = {.x = 10, .y = 10, .z = static_cast<std::int16_t>(s)};
        PaintAddImageChained(SupportImage, 0, 0, 12, 12, 15, static_cast<std::int16_t>(s));
    }
}

// A full park: land at varied heights; about a quarter of the tiles with a path, a third with a
// piece of scenery (some with two), one in ten with raised track.
inline void BuildMap() {
    ResetParkStateBlock();
    InitMapElements();
    ResetSprites();
    std::mt19937 random(99);
    for (int ty = 1; ty < MapSizeTiles - 1; ++ty) {
        for (int tx = 1; tx < MapSizeTiles - 1; ++tx) {
            MapElement* surface = MapTilePointers[ty * MapSizeTiles + tx];
            surface->baseHeight = static_cast<std::uint8_t>(4 + 4 * ((tx / 8 + ty / 8) % 3));
            surface->clearanceHeight = surface->baseHeight;
        }
    }
    for (int ty = 1; ty < MapSizeTiles - 1; ++ty) {
        for (int tx = 1; tx < MapSizeTiles - 1; ++tx) {
            int base = MapTilePointers[ty * MapSizeTiles + tx]->baseHeight;
            auto place = [&](MapElementType type, int b, int clearance) {
                CheckMapElementSpace();
                MapElement* element = InsertMapElement(tx * 32, ty * 32, b, 0x0F);
                if (element != nullptr) {
                    element->typeAndDirection = static_cast<std::uint8_t>(type << 2);
                    element->clearanceHeight = static_cast<std::uint8_t>(clearance);
                }
            };
            int roll = static_cast<int>(random() % 100);
            if (roll < 25) {
                place(MapElementTypePath, base, base + 4);
            } else if (roll < 60) {
                place(MapElementTypeSmallScenery, base, base + 4 + 4 * static_cast<int>(random() % 4));
                if (roll < 35) {
                    place(MapElementTypeSmallScenery, base + 8, base + 16);
                }
            } else if (roll < 70) {
                place(MapElementTypeTrack, base + 8 + 4 * static_cast<int>(random() % 4), base + 24);
            }
        }
    }
}

// The images, the painters and the map, once per program.
inline void SetUpBuiltUpPark() {
    if (!BuiltUpParkImages.empty()) {
        return;
    }
    BuiltUpParkImages.reserve(16);
    InstallBlock(LandImage, 0, 20);
    InstallBlock(EdgeImage, 0, 40);
    InstallBlock(PathImage, 0, 60);
    for (int i = 0; i < 4; ++i) {
        InstallBlock(CubeImageFirst + i, 16 * (i + 1), static_cast<std::uint8_t>(80 + 16 * i));
    }
    InstallBlock(SupportImage, 16, 150);
    InstallBlock(TrackImage, 4, 170);
    MapElementPainters[MapElementTypeSurface] = PaintSurface;
    MapElementPainters[MapElementTypePath] = PaintPath;
    MapElementPainters[MapElementTypeSmallScenery] = PaintScenery;
    MapElementPainters[MapElementTypeTrack] = PaintTrack;
    BuildMap();
    ResetViewports();
}
