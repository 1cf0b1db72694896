// Screen-to-map conversions: a pick of the allowed kinds, then the point refined on the land.
#include "render/viewport_to_map.h"

#include <algorithm>
#include <cstdlib>

#include "render/paint_render.h"
#include "world/entrance_element.h"
#include "world/map_store.h"
#include "world/view_rotation.h"

namespace {

// Turns screen and view points into map points. A view point alone does not fix a world point,
// since the height is unknown, so the code guesses a height, projects, reads the land height at
// the result and repeats. The screen conversions that follow the land go through RefineOnPick,
// which first asks the painter what lies under the point and then holds the result on that tile.
// The tile conversions work out a side or quarter from the refined point and round it to the
// tile's corner last. A failure travels as MapPointNone in x.
constexpr int RefineRounds = 4;
constexpr int ViewRefineRounds = 6;
constexpr int QuarterCentreReach = 7;
constexpr std::uint8_t PathSlopedBit = 0x04;     // path byte 4
constexpr std::uint8_t WaterLevelMask = 0x1F;    // surface byte 5
constexpr int WaterLevelUnits = 16;
constexpr int SlopedPathRise = 8;

// Relies on TileSize being a power of two. With 32-unit tiles 75 becomes 64, and -5 becomes -32,
// so negative values round down too.
int TileCorner(int v) { return v & ~(TileSize - 1); }

// The height a picked element fixes, or -1 when the land is followed.
int FixedHeightOf(const PaintPick& pick) {
    const MapElement* element = pick.object.element;
    if (element == nullptr) {
        return -1;
    }
    if (pick.kind == InteractionKindPath) {
        // A base height of 14 gives 56, or 64 when the path slopes.
        return element->baseHeight * 4 + (element->data[0] & PathSlopedBit ? SlopedPathRise : 0);
    }
    if (pick.kind == InteractionKindWater) {
        // The mask drops the upper three bits, which are not part of the level: 0xE4 gives level 4
        // and height 64.
        return (element->data[1] & WaterLevelMask) * WaterLevelUnits;
    }
    return -1;
}

// The two diagonals cut the tile into four triangles, one per edge. With 32-unit tiles, (20, 5)
// has fx >= fy and a sum of 25, so edge 3; (5, 20) gives edge 0. The exact middle (16, 16) falls
// to edge 2.
int EdgeOf(int x, int y) {
    int fx = x & (TileSize - 1);
    int fy = y & (TileSize - 1);
    if (fx >= fy) {
        return fx + fy < TileSize ? 3 : 2;
    }
    return fx + fy < TileSize ? 0 : 1;
}

// Picks the allowed kinds under the point and refines the view point onto the picked tile: the
// land's height (or the fixed height of a path or water), RefineRounds times.
ScreenMapPoint RefineOnPick(int screenX, int screenY, std::uint16_t ignoreMask) {
    PaintPick pick = GetMapElementAtScreen(screenX, screenY, ignoreMask);
    if (pick.kind == InteractionKindNone) {
        return {};
    }
    const Viewport& viewport = ViewportTable[pick.viewport];
    ViewPoint view = ScreenToView(viewport, screenX, screenY);
    int tileX = pick.mapX;
    int tileY = pick.mapY;
    int fixed = FixedHeightOf(pick);
    // A wrong height guess can project onto a neighbouring tile. The clamp keeps every round on
    // the picked tile, up to its last unit.
    auto clamp = [&](MapPoint point) {
        return MapPoint{std::clamp(point.x, tileX, tileX + TileSize - 1), std::clamp(point.y, tileY, tileY + TileSize - 1)};
    };
    // The height at the tile's middle is the first guess when the land is followed.
    int z = fixed >= 0 ? fixed : LandHeightRoutine(tileX + TileSize / 2, tileY + TileSize / 2);
    MapPoint point{};
    for (int round = 0; round < RefineRounds; ++round) {
        point = clamp(ViewToMapAtHeight(view.x, view.y, z, ViewRotation));
        // A fixed height is not replaced by the land's, which may differ under a path or water.
        if (fixed < 0) {
            z = LandHeightRoutine(point.x, point.y);
        }
    }
    // The last round may have changed z, so the point is projected once more to match the height
    // returned with it.
    point = clamp(ViewToMapAtHeight(view.x, view.y, z, ViewRotation));
    return ScreenMapPoint{
        .x = static_cast<std::int16_t>(point.x),
        .y = static_cast<std::int16_t>(point.y),
        .z = static_cast<std::int16_t>(z),
        .element = pick.object.element,
        .viewport = pick.viewport,
    };
}

// The side must be worked out by the caller beforehand, since the rounding here loses the position
// within the tile. The z stays that of the refined point, not of the corner.
ScreenMapPoint TileWithSide(ScreenMapPoint point, int side) {
    point.side = static_cast<std::uint8_t>(side);
    point.x = static_cast<std::int16_t>(TileCorner(point.x));
    point.y = static_cast<std::int16_t>(TileCorner(point.y));
    return point;
}

ScreenMapPoint TileQuarter(int screenX, int screenY, bool centre) {
    ScreenMapPoint point = ScreenToMapOnLand(screenX, screenY);
    if (point.x == MapPointNone) {
        return point;
    }
    int tileX = TileCorner(point.x);
    int tileY = TileCorner(point.y);
    int fx = point.x - tileX;
    int fy = point.y - tileY;
    int quarter = 0;
    // The larger of the two distances counts, so the centre is a square from 9 to 23 on both axes.
    // The point (20, 10) is 4 and 6 away and gives 4; without the centre it gives quarter 1.
    if (centre && std::max(std::abs(tileX + 16 - point.x), std::abs(tileY + 16 - point.y)) <= QuarterCentreReach) {
        quarter = 4;
    } else if (fx > 16) {
        quarter = fy >= 16 ? 0 : 1;
    } else {
        quarter = fy < 16 ? 2 : 3;
    }
    return TileWithSide(point, quarter);
}

// The pick takes a mask of kinds to ignore, so all bits start set and those of the allowed kinds
// are cleared.
constexpr std::uint16_t AllowOnly(std::initializer_list<InteractionKind> kinds) {
    std::uint16_t mask = 0xFFFF;
    for (InteractionKind kind : kinds) {
        mask = static_cast<std::uint16_t>(mask & ~PickIgnoreBit(kind));
    }
    return mask;
}

}  // namespace

// Makes no viewport or map check, so the point may lie off the map; RotateView uses this when its
// pick fails. The z is the height read at the returned point, while element and viewport keep
// their defaults.
ScreenMapPoint ViewToMapOnLand(int viewX, int viewY) {
    int z = 0;
    MapPoint point{};
    for (int round = 0; round < ViewRefineRounds; ++round) {
        point = ViewToMapAtHeight(viewX, viewY, z, ViewRotation);
        z = LandHeightRoutine(point.x, point.y);
    }
    return {.x = static_cast<std::int16_t>(point.x), .y = static_cast<std::int16_t>(point.y),
            .z = static_cast<std::int16_t>(z)};
}

ScreenMapPoint ScreenToMapOnLand(int screenX, int screenY) {
    return RefineOnPick(screenX, screenY, AllowOnly({InteractionKindLand}));
}

ScreenMapPoint ScreenToMapAtHeight(int screenX, int screenY, int z) {
    int viewport = ViewportWindows.viewportAtScreen(screenX, screenY);
    // The slot number comes from a hook, so its range is tested before it indexes the table.
    if (viewport < 0 || viewport >= MaxViewports || !ViewportContains(ViewportTable[viewport], screenX, screenY)) {
        return {};
    }
    ViewPoint view = ScreenToView(ViewportTable[viewport], screenX, screenY);
    MapPoint point = ViewToMapAtHeight(view.x, view.y, z, ViewRotation);
    if (!IsOnMap(point.x, point.y)) {
        return {};
    }
    return {.x = static_cast<std::int16_t>(point.x), .y = static_cast<std::int16_t>(point.y),
            .z = static_cast<std::int16_t>(z), .viewport = viewport};
}

ScreenMapPoint ScreenToTileQuarter(int screenX, int screenY) { return TileQuarter(screenX, screenY, true); }
ScreenMapPoint ScreenToTileQuarterNoCentre(int screenX, int screenY) { return TileQuarter(screenX, screenY, false); }

ScreenMapPoint ScreenToTileEdge(int screenX, int screenY) {
    ScreenMapPoint point = ScreenToMapOnLand(screenX, screenY);
    // A failed conversion is passed on as it is, so no edge is worked out from MapPointNone.
    return point.x == MapPointNone ? point : TileWithSide(point, EdgeOf(point.x, point.y));
}

ScreenMapPoint ScreenToMapOnLandOrPath(int screenX, int screenY) {
    ScreenMapPoint point = RefineOnPick(screenX, screenY, AllowOnly({InteractionKindLand, InteractionKindPath}));
    return point.x == MapPointNone ? point : TileWithSide(point, EdgeOf(point.x, point.y));
}

ScreenMapPoint ScreenToMapOnLandOrWater(int screenX, int screenY) {
    ScreenMapPoint point = RefineOnPick(screenX, screenY, AllowOnly({InteractionKindLand, InteractionKindWater}));
    return point.x == MapPointNone ? point : TileWithSide(point, EdgeOf(point.x, point.y));
}

ScreenMapPoint ScreenToMapWithDirection(int screenX, int screenY) {
    // Rides are allowed in this first pick just to find entrances. Any other hit falls through to
    // a second pick that ignores rides, so the land or path behind a ride can still be found.
    PaintPick pick = GetMapElementAtScreen(screenX, screenY,
                                           AllowOnly({InteractionKindLand, InteractionKindRide, InteractionKindPath}));
    const MapElement* element = pick.object.element;
    if (pick.kind == InteractionKindRide && element != nullptr && GetElementType(*element) == MapElementTypeEntrance) {
        std::uint8_t sides = EntrancePathSides(*element) & 0x0F;
        // Without a path side the search for the lowest bit would not end.
        if (sides != 0) {
            int lowest = 0;
            while (!(sides & (1u << lowest))) {
                ++lowest;
            }
            return ScreenMapPoint{
                .x = static_cast<std::int16_t>(pick.mapX),
                .y = static_cast<std::int16_t>(pick.mapY),
                .side = static_cast<std::uint8_t>((lowest + GetElementDirection(*element)) & 3),
                .element = pick.object.element,
                .viewport = pick.viewport,
            };
        }
    }
    return ScreenToMapOnLandOrPath(screenX, screenY);
}
