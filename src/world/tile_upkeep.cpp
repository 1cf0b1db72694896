// Grass growth, scenery ageing and the fountains' launch, a few tiles a tick.
#include "world/tile_upkeep.h"

#include "core/random.h"
#include "world/effects.h"
#include "world/invalidation.h"
#include "world/land.h"
#include "world/map_store.h"

namespace {

constexpr std::uint8_t GrassCut = 1;   // byte 6: length 1, counter and phase cleared
constexpr int LongestGrass = 6;
constexpr int JumpingFountainAddition = 5;

// Built over: an element after the surface, other than a wall, reaching into the land's top.
bool IsBuiltOver(const MapElement* surface) {
    // The surface may be the last element of its run, so this must be asked before the loop reads
    // the element after it.
    if (IsLastElement(*surface)) return false;
    const int top = surface->baseHeight + ((GetSurfaceSlope(*surface) & SlopeSteep) ? 8 : 4);
    for (const MapElement* element = surface + 1;; ++element) {
        // The two height ranges must meet. Over a surface at 20 without the steep slope, top is
        // 24: an element from 24 to 28 counts, one starting at 26 does not.
        if (GetElementType(*element) != MapElementTypeWall && element->clearanceHeight > surface->baseHeight &&
            element->baseHeight <= top) {
            return true;
        }
        if (IsLastElement(*element)) return false;
    }
}

void UpkeepGrass(MapElement& surface, int x, int y) {
    if (GetTerrainStyle(surface) != 0) return;
    if (GetWaterLevel(surface) * 4 > surface.baseHeight) {
        surface.data[2] = GrassCut;
        WorldInvalidation.tile(x, y);
        return;
    }
    if (!(surface.data[3] & OwnershipLandOwned) || IsBuiltOver(&surface)) {
        // Grass already at length 1 needs neither a write nor a redraw; its counter and phase then
        // stay as they are.
        if (GetGrassLength(surface) != 1) {
            surface.data[2] = GrassCut;
            WorldInvalidation.tile(x, y);
        }
        return;
    }
    // The counter sits in the byte's high bits. The sum is kept in an int because the cast below
    // drops the carry that tells when it has run over.
    const int grown = surface.data[2] + (1 << SurfaceGrassCounterShift);
    surface.data[2] = static_cast<std::uint8_t>(grown);
    if (grown <= 0xFF) return;
    // Growth takes two overflows. The first sets the phase and refills bits 4 to 6 at random, so
    // that the wait for the second varies; the second clears the phase and adds one to the length,
    // up to LongestGrass.
    surface.data[2] ^= SurfaceGrassPhase;
    if (surface.data[2] & SurfaceGrassPhase) {
        surface.data[2] = static_cast<std::uint8_t>((surface.data[2] & 0x8F) | (GetRandom() & 0x70));
        return;
    }
    if (GetGrassLength(surface) != LongestGrass) SetGrassLength(surface, GetGrassLength(surface) + 1);
    WorldInvalidation.tileHeights(x, y, surface.baseHeight * 4, surface.baseHeight * 4 + 16);
}

void UpkeepOneTile(int x, int y) {
    MapElement* element = GetTileElements(x, y);
    // A separate pointer looks for the surface, so the loop below still starts at the tile's first
    // element.
    for (MapElement* surface = element;; ++surface) {
        if (GetElementType(*surface) == MapElementTypeSurface) {
            UpkeepGrass(*surface, x, y);
            break;
        }
        if (IsLastElement(*surface)) break;
    }
    for (;; ++element) {
        const MapElementType type = GetElementType(*element);
        // The age stops at 255 instead of wrapping to 0.
        if (type == MapElementTypeSmallScenery && element->data[1] != 0xFF) {
            ++element->data[1];   // its age
        } else if (type == MapElementTypePath && (element->data[1] & 0x0F) == JumpingFountainAddition) {
            StartFountainJets(x, y, *element);
        }
        if (IsLastElement(*element)) return;
    }
}

}  // namespace

UpkeepTile UpkeepTileAt(int cursor) {
    UpkeepTile tile{0, 0};
    for (int i = 0; i < 7; ++i) {
        // Cursor bit 0 lands in bit 6 of x, cursor bit 1 in bit 6 of y: cursors 1, 2, 3 and 4 give
        // the tiles (64, 0), (0, 64), (64, 64) and (32, 0).
        tile.x |= ((cursor >> (12 - 2 * i)) & 1) << i;
        tile.y |= ((cursor >> (13 - 2 * i)) & 1) << i;
    }
    return tile;
}

void UpdateTilesPerTick() {
    for (int i = 0; i < TilesUpkeptPerTick; ++i) {
        const UpkeepTile tile = UpkeepTileAt(TileUpkeepCursor);
        TileUpkeepCursor = static_cast<std::uint16_t>((TileUpkeepCursor + 1) % MapTileCount);
        UpkeepOneTile(tile.x * TileSize, tile.y * TileSize);
    }
}
