// The test park.
#include "test_park.h"

#include <algorithm>
#include <cstdlib>

#include "core/park_state.h"
#include "world/land.h"
#include "world/map_store.h"
#include "world/sprite_table.h"

namespace {

MapElement& SurfaceAt(int tileX, int tileY) { return *GetSurfaceElement(tileX * TileSize, tileY * TileSize); }

void SetLand(int tileX, int tileY, int baseSteps, int slope) {
    MapElement& surface = SurfaceAt(tileX, tileY);
    surface.baseHeight = static_cast<std::uint8_t>(baseSteps * LandStepUnits);
    surface.clearanceHeight = surface.baseHeight;
    SetSurfaceSlope(surface, slope);
}

// Lays out a corner heightmap (steps) over a block of tiles: each tile's base is its lowest
// corner, the others raised; two steps up only as the steep slopes allow.
template <typename Height>
void Heightmap(int x0, int y0, int x1, int y1, Height height) {
    for (int ty = y0; ty <= y1; ++ty) {
        for (int tx = x0; tx <= x1; ++tx) {
            // Corners in slope-bit order: 0 (x+1, y+1), 1 (x+1, y), 2 (x, y), 3 (x, y+1).
            int h[4] = {height(tx + 1, ty + 1), height(tx + 1, ty), height(tx, ty), height(tx, ty + 1)};
            int base = *std::min_element(h, h + 4);
            int top = *std::max_element(h, h + 4);
            int slope = 0;
            int raised = 0;
            for (int c = 0; c < 4; ++c) {
                if (h[c] > base) {
                    slope |= 1 << c;
                    ++raised;
                }
            }
            if (top - base >= 2) {
                int low = 0;
                while (h[low] != base) {
                    ++low;
                }
                bool steep = raised == 3 && top - base == 2 && h[(low + 2) & 3] == top;
                if (steep) {
                    slope |= SlopeSteep;
                } else {
                    base = top - 1;   // not a shape the land can take: lift it
                    slope = 0;
                    for (int c = 0; c < 4; ++c) {
                        slope |= h[c] > base ? 1 << c : 0;
                    }
                }
            }
            if (slope == SlopeCornersMask) {
                ++base;
                slope = 0;
            }
            SetLand(tx, ty, base, slope);
        }
    }
}

}  // namespace

TestParkCentre BuildTestPark() {
    ResetParkStateBlock();
    InitMapElements();
    ResetSprites();
    // Ground at three steps (the land never goes below one), grass of every length in bands.
    for (int ty = 1; ty < MapSizeTiles - 1; ++ty) {
        for (int tx = 1; tx < MapSizeTiles - 1; ++tx) {
            SetLand(tx, ty, 3, 0);
            SetGrassLength(SurfaceAt(tx, ty), 1 + (tx / 3 + ty / 5) % 6);
        }
    }
    // A smooth hill (every gentle slope) and a sharp one (steep slopes on its diagonals).
    Heightmap(10, 10, 22, 22, [](int cx, int cy) { return 3 + std::max(0, 6 - std::max(std::abs(cx - 16), std::abs(cy - 16))); });
    Heightmap(26, 10, 38, 22, [](int cx, int cy) { return 3 + std::max(0, 6 - (std::abs(cx - 32) + std::abs(cy - 16))); });
    // Every slope code, one tile each, on a plateau a step up.
    constexpr int Slopes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 23, 27, 29, 30};
    for (int i = 0; i < static_cast<int>(std::size(Slopes)); ++i) {
        for (int ty = 25; ty <= 29; ++ty) {
            SetLand(10 + i, ty, 4, 0);
        }
        SetLand(10 + i, 27, 4, Slopes[i]);
    }
    // A lake in a hollow, its shore sloping down.
    Heightmap(42, 10, 54, 22, [](int cx, int cy) { return std::max(1, 3 - std::max(0, 5 - std::max(std::abs(cx - 48), std::abs(cy - 16)))); });
    for (int ty = 11; ty <= 21; ++ty) {
        for (int tx = 43; tx <= 53; ++tx) {
            SetWaterLevel(SurfaceAt(tx, ty), 3);
        }
    }
    // The terrain styles in strips, each on a block with cliffs in one edge style.
    for (int style = 0; style < TerrainStyleCount; ++style) {
        for (int ty = 33; ty <= 38; ++ty) {
            for (int tx = 10 + style * 5; tx <= 13 + style * 5; ++tx) {
                SetLand(tx, ty, 3 + (ty >= 35 ? 2 : 0) + (style % 2), 0);
                SetTerrainStyle(SurfaceAt(tx, ty), style);
                SetEdgeStyle(SurfaceAt(tx, ty), style);
            }
        }
    }
    // An owned area with park fences around it.
    for (int ty = 42; ty <= 50; ++ty) {
        for (int tx = 10; tx <= 24; ++tx) {
            SurfaceAt(tx, ty).data[3] = tx >= 12 && tx <= 22 && ty >= 44 && ty <= 48 ? OwnershipLandOwned : OwnershipLandForSale;
        }
    }
    Heightmap(14, 44, 20, 48, [](int cx, int) { return 3 + (cx >= 17 ? 1 : 0) + (cx >= 19 ? 1 : 0); });
    for (int ty = 42; ty <= 50; ++ty) {
        for (int tx = 10; tx <= 24; ++tx) {
            UpdateParkFences(tx * TileSize, ty * TileSize);
        }
    }
    return TestParkCentre{.x = 32 * TileSize, .y = 30 * TileSize, .z = 48};
}
