// Land heights, ownership tests, park fences and land statistics. No drawing here.
#include "world/land.h"

#include <algorithm>
#include <cstdlib>

#include "core/command_error.h"
#include "world/invalidation.h"
#include "world/map_selection.h"
#include "world/map_store.h"

namespace {

// Answers questions about the ground from the surface element in each tile's run of map elements.
// Nearly everything goes through GetSurfaceElement, whose null result is handled as land that is
// absent or not owned. The exact height at a point is the element's base plus a rise worked out
// from its slope code. The ownership checks leave their reason in CommandErrorReason when they
// fail, and the fence update is the one routine here that writes to the map.
constexpr std::uint8_t EntranceKindPark = 2;   // entrance element byte 4
constexpr int StatisticsFirstTile = 4;
constexpr int StatisticsLastTile = 123;
constexpr int FewestTilesOffBaseHeight = 100;
constexpr int FewestBuiltTiles = 200;

int Half(int value) { return value >> 1; }   // toward minus infinity

// Height above the base in world z at offsets (xi, yi) 0..31 within the tile.
int SlopeRise(int slope, int xi, int yi) {
    if ((slope & SlopeSteep) != 0) {
        switch (slope & SlopeCornersMask) {
        // Steep slopes climb two land steps along a diagonal. Here the low corner (0, 31) gives 1
        // and the opposite corner (31, 0) gives Half(62) + 1 = 32.
        case 7: return Half(xi + 31 - yi) + 1;
        case 11: return Half(xi + yi) + 1;
        case 13: return Half(31 - xi + yi) + 1;
        case 14: return Half(62 - xi - yi) + 1;
        default: break;   // the steep bit means nothing with other corners
        }
    }
    switch (slope & SlopeCornersMask) {
    case 1: return Half(std::max(0, xi + yi - 31));
    case 2: return Half(std::max(0, xi - yi));
    case 3: return Half(xi) + 1;
    case 4: return Half(std::max(0, 31 - xi - yi));
    // Two opposite corners are up and the ground falls from each to a valley along the diagonal
    // between them: (0, 0) and (31, 31) both give 15, and points with xi + yi = 31 give 0.
    case 5: return xi + yi > 32 ? Half(std::max(0, xi + yi - 31)) : Half(std::max(0, 31 - xi - yi));
    case 6: return Half(31 - yi);
    // Three corners up: flat at 16 except on the side of the low corner. There the halved value is
    // negative, so rounding matters: (0, 31) gives 16 + Half(-31) = 0, where plain division would
    // leave 1.
    case 7: return 16 + Half(std::min(0, xi - yi));
    case 8: return Half(std::max(0, yi - xi));
    case 9: return Half(yi) + 1;
    case 10: return Half(std::abs(xi - yi));
    case 11: return 16 + Half(std::min(0, xi + yi - 31));
    case 12: return Half(31 - xi);
    case 13: return 16 + Half(std::min(0, yi - xi));
    case 14: return 16 + Half(std::min(0, 31 - xi - yi));
    default: return 0;   // 0, and 15 which the land commands never leave
    }
}

// Reads the first element unchecked, so the pointer must not be null. UpdateParkFences calls it
// only after finding a surface on the same tile.
bool HasParkEntrance(const MapElement* element) {
    for (;; ++element) {
        if (GetElementType(*element) == MapElementTypeEntrance && element->data[0] == EntranceKindPark) {
            return true;
        }
        if (IsLastElement(*element)) {
            return false;
        }
    }
}

bool IsOwnedTile(int worldX, int worldY) {
    const MapElement* surface = GetSurfaceElement(worldX, worldY);
    return surface != nullptr && (surface->data[3] & OwnershipLandOwned) != 0;
}

// Visits 120 x 120 = 14400 tiles, leaving out the map's rim. Tiles without a surface are not
// counted.
template <typename Count>
int CountInnerTiles(Count count) {
    int tiles = 0;
    for (int tileY = StatisticsFirstTile; tileY <= StatisticsLastTile; ++tileY) {
        for (int tileX = StatisticsFirstTile; tileX <= StatisticsLastTile; ++tileX) {
            const MapElement* surface = GetSurfaceElement(tileX * TileSize, tileY * TileSize);
            if (surface != nullptr && count(*surface)) {
                ++tiles;
            }
        }
    }
    return tiles;
}

}  // namespace

int SurfaceTopHeight(const MapElement& surface) {
    std::uint8_t slope = GetSurfaceSlope(surface);
    int top = surface.baseHeight;
    if ((slope & SlopeCornersMask) != 0) {
        top += LandStepUnits;
    }
    if ((slope & SlopeSteep) != 0) {
        top += LandStepUnits;
    }
    return top;
}

MapElement* GetSurfaceElement(int worldX, int worldY) {
    MapElement* element = GetTileElements(worldX, worldY);
    if (element == nullptr) {
        return nullptr;
    }
    // The type is tested before the end mark, because the surface may itself be the last element
    // of the run.
    for (;; ++element) {
        if (GetElementType(*element) == MapElementTypeSurface) {
            return element;
        }
        if (IsLastElement(*element)) {
            return nullptr;
        }
    }
}

LandHeight GetLandHeight(int worldX, int worldY) {
    const MapElement* surface = GetSurfaceElement(worldX, worldY);
    if (surface == nullptr) {
        return LandHeight{};
    }
    // The mask keeps the offset within the tile. With base 14 and slope 3, the offset xi = 31
    // gives 14 * 4 + 16 = 72, one land step above the base.
    int rise = SlopeRise(GetSurfaceSlope(*surface), worldX & (TileSize - 1), worldY & (TileSize - 1));
    return LandHeight{.landZ = surface->baseHeight * 4 + rise, .waterZ = GetWaterLevel(*surface) * WaterLevelUnits};
}

bool CheckLandOwned(int worldX, int worldY) {
    if (IsOwnedTile(worldX, worldY)) {
        return true;
    }
    CommandErrorReason = TextLandNotOwnedByPark;
    return false;
}

bool CheckLandOwnedOrRights(int worldX, int worldY, int worldZ) {
    const MapElement* surface = GetSurfaceElement(worldX, worldY);
    if (surface != nullptr) {
        std::uint8_t ownership = surface->data[3];
        if ((ownership & OwnershipLandOwned) != 0) {
            return true;
        }
        // Construction rights leave out the band from the base to one step above it. On a base of
        // 14, world z 72 is height 18 and refused, while 76 is height 19 and allowed.
        int height = worldZ >> 2;
        if ((ownership & OwnershipRightsOwned) != 0 &&
            (height < surface->baseHeight || height > surface->baseHeight + LandStepUnits)) {
            return true;
        }
    }
    CommandErrorReason = TextLandNotOwnedByPark;
    return false;
}

// The result depends on the four neighbours' ownership, but only this tile is rewritten. After a
// tile changes owner, its neighbours need their own call as well.
void UpdateParkFences(int worldX, int worldY) {
    MapElement* surface = GetSurfaceElement(worldX, worldY);
    if (surface == nullptr) {
        return;
    }
    std::uint8_t before = surface->data[3];
    // Starts with no fences and keeps the ownership bits, so an owned tile or one with the
    // entrance loses any old fence.
    std::uint8_t after = before & static_cast<std::uint8_t>(~ParkFenceMask);
    if ((before & OwnershipLandOwned) == 0 && !HasParkEntrance(GetTileElements(worldX, worldY))) {
        struct Neighbour {
            int dx;
            int dy;
            std::uint8_t fence;
        };
        constexpr Neighbour Neighbours[] = {
            {-TileSize, 0, ParkFenceTowardLowX},
            {0, -TileSize, ParkFenceTowardLowY},
            {TileSize, 0, ParkFenceTowardHighX},
            {0, TileSize, ParkFenceTowardHighY},
        };
        for (const Neighbour& neighbour : Neighbours) {
            // A neighbour off the map counts as not owned and adds no fence.
            if (IsOwnedTile(worldX + neighbour.dx, worldY + neighbour.dy)) {
                after |= neighbour.fence;
            }
        }
    }
    // Writes and redraws only on a real change, so repeated calls cost no redraw.
    if (after != before) {
        surface->data[3] = after;
        WorldInvalidation.tile(worldX & -TileSize, worldY & -TileSize);
    }
}

bool CountTilesOffBaseHeight() {
    const MapElement* reference = GetSurfaceElement(StatisticsFirstTile * TileSize, StatisticsFirstTile * TileSize);
    int base = reference != nullptr ? reference->baseHeight : -1;
    return CountInnerTiles([base](const MapElement& surface) { return surface.baseHeight != base; }) >=
           FewestTilesOffBaseHeight;
}

bool CountBuiltTiles() {
    return CountInnerTiles([](const MapElement& surface) { return !IsLastElement(surface); }) >= FewestBuiltTiles;
}
