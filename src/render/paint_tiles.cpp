// The tile walk under a column: which tiles can show, the void border, the per-tile context and
// the painters by element type; the sprites of each tile through the sprite paint table.
#include <algorithm>
#include <cstring>

#include "render/paint_render.h"
#include "render/paint_session_internal.h"
#include "render/surface_painter.h"
#include "world/map_selection.h"
#include "world/map_store.h"
#include "render/sprite_paint.h"
#include "world/view_rotation.h"

namespace {

constexpr int BorderLow = TileSize;                        // tiles below this are the void border
constexpr int BorderLimit = MapSizeWorld - TileSize;       // and from this one on
constexpr int VoidBandAbove = 36;
constexpr int VoidBandBelow = 16;
constexpr int GroundReachAbove = 52;
constexpr int ImageReachAbove = 32;
constexpr std::uint8_t WaterLevelMask = 0x1F;

struct RowWalk {
    int startX;                 // before rounding to a tile, from T and L
    int startY;
    int extraRows;              // rows = (height + extraRows) / 32
    int dx[4];                  // the four tiles of a row: elements, sprites, elements, sprites
    int dy[4];
    int stepX;                  // to the next row
    int stepY;
};

RowWalk RowWalkFor(int rotation, int t, int l) {
    switch (rotation & 3) {
    case 0: return {t - l, t + l, 1104, {0, -32, 0, 32}, {0, 32, 32, 0}, 32, 32};
    case 1: return {-t - l, t - l - 16, 1120, {0, -32, -32, 0}, {0, -32, 0, 32}, -32, 32};
    case 2: return {l - t, -t - l, 1120, {0, 32, 0, -32}, {0, -32, -32, 0}, -32, -32};
    default: return {t + l, l - t - 16, 1120, {0, 32, 32, 0}, {0, 32, 0, -32}, 32, -32};
    }
}

int FloorToTile(int v) { return v & -TileSize; }

// The tile corner at the top of the screen, the builders' origin for the tile.
MapPoint TopCorner(int x, int y, int rotation) {
    static constexpr int CornerX[4] = {0, 32, 32, 0};
    static constexpr int CornerY[4] = {0, 0, 32, 32};
    return {x + CornerX[rotation], y + CornerY[rotation]};
}

void SetTileOrigin(MapPoint corner) {
    PaintOriginX = static_cast<std::int16_t>(corner.x);
    PaintOriginY = static_cast<std::int16_t>(corner.y);
}

// Copied whole: filling the segments one by one cost more than the rest of the reset.
constexpr PaintSupportSegment NoSegmentSupports[PaintSupportSegmentCount] = {};

void ResetTileContext(int x, int y) {
    std::memcpy(PaintSegmentSupportHeights, NoSegmentSupports, sizeof NoSegmentSupports);
    PaintTileSupportHeight = PaintHeightNone;
    PaintTileSupportSlope = 0;
    PaintTileSupportFlags = 0;
    PaintTileWaterHeight = PaintHeightNone;
    TunnelCountA = 0;
    TunnelCountB = 0;
    TunnelListA[0] = PaintTunnel{};
    TunnelListB[0] = PaintTunnel{};
    PaintVerticalTunnel = PaintTunnel{};
    PaintSupportParentEntry = nullptr;
    PaintTileX = static_cast<std::int16_t>(x);
    PaintTileY = static_cast<std::int16_t>(y);
    PaintMapPosition = {.x = static_cast<std::int16_t>(x), .y = static_cast<std::int16_t>(y)};
    PaintCurrentObject = PaintObject{};
}

bool BandMeetsArea(int top, int bottom) {
    return top < CurrentDrawArea.y + CurrentDrawArea.height && bottom > CurrentDrawArea.y;
}

void PaintVoidBorder(int x, int y, MapPoint corner, int groundViewY) {
    if (!BandMeetsArea(groundViewY - VoidBandAbove, groundViewY + VoidBandBelow + 1)) {
        return;
    }
    ResetTileContext(x, y);
    SetTileOrigin(corner);
    PaintInteractionKind = InteractionKindNone;
    PaintAddImage(VoidBorderImage, 0, 0, 32, 32, -1, 16);
}

bool ArrowOnTile(int x, int y) {
    return (MapSelectionFlags & MapSelectionFlagArrow) && ConstructionArrow.x == x && ConstructionArrow.y == y;
}

void PaintConstructionArrow(int x, int y, int rotation) {
    if (!ArrowOnTile(x, y)) {
        return;
    }
    int direction = ConstructionArrow.direction;
    ImageId image = ConstructionArrowImages + static_cast<ImageId>(((rotation + direction) & 3) + (direction & ~3));
    PaintInteractionKind = InteractionKindNone;
    PaintBoxOffset = {.x = 0, .y = 0, .z = static_cast<std::int16_t>(ConstructionArrow.z + 3)};
    PaintAddImageWithBox(image, 0, 0, 32, 32, -1, ConstructionArrow.z);
}

// The highest z anything on the tile reaches: its clearances, or the water on its surface. An
// element whose clearance lies below its base (the initial map's land, a loaded file) reaches
// its base at least.
int TileTop(const MapElement* first) {
    int top = 0;
    for (const MapElement* element = first;; ++element) {
        top = std::max({top, element->baseHeight * 4, element->clearanceHeight * 4});
        if (IsLastElement(*element)) {
            if (GetElementType(*element) == MapElementTypeSurface) {
                top = std::max(top, (element->data[1] & WaterLevelMask) * 16);
            }
            return top;
        }
    }
}

void PaintTileElements(int x, int y, int rotation) {
    MapPoint corner = TopCorner(x, y, rotation);
    int groundViewY = ProjectToView(corner.x, corner.y, 0, rotation).y;
    if (x < BorderLow || y < BorderLow || x >= BorderLimit || y >= BorderLimit) {
        PaintVoidBorder(x, y, corner, groundViewY);
        return;
    }
    MapElement* first = GetTileElements(x, y);
    const DrawingArea& area = CurrentDrawArea;
    bool reaches = area.y - groundViewY < GroundReachAbove &&
                   groundViewY - TileTop(first) - ImageReachAbove < area.y + area.height;
    // Most tiles of a column's walk lie far below its area: they leave the context alone.
    if (!reaches && !ArrowOnTile(x, y)) {
        return;
    }
    ResetTileContext(x, y);
    SetTileOrigin(corner);
    PaintConstructionArrow(x, y, rotation);
    if (!reaches) {
        return;
    }
    PaintTileFlags = 0;
    std::int16_t originX = PaintOriginX;
    std::int16_t originY = PaintOriginY;
    for (MapElement* element = first;; ++element) {
        MapElementType type = GetElementType(*element);
        if (type < MapElementTypeCount) {
            PaintCurrentObject = PaintObject{.element = element};
            PaintInteractionKind = InteractionKindNone;
            MapElementPainters[type]((GetElementDirection(*element) + rotation) & 3, element->baseHeight * 4, *element);
            PaintMapPosition = {.x = static_cast<std::int16_t>(x), .y = static_cast<std::int16_t>(y)};
            PaintOriginX = originX;
            PaintOriginY = originY;
        }
        if (IsLastElement(*element)) {
            break;
        }
    }
}

void PaintSprites(int x, int y) {
    const DrawingArea& area = CurrentDrawArea;
    PaintTileSprites(x, y, SpritePaintArea{.left = area.x, .top = area.y, .width = area.width, .height = area.height,
                                           .zoom = area.zoom});
}

}  // namespace

void PaintTile(int x, int y, int rotation) { PaintTileElements(x, y, rotation); }

MapElementPainter MapElementPainters[MapElementTypeCount] = {
    PaintSurfaceElement,   // MapElementTypeSurface
    PaintElementNothing,   // MapElementTypePath: the footpath painter
    PaintElementNothing,   // MapElementTypeTrack: the track paint dispatcher
    PaintElementNothing,   // MapElementTypeSmallScenery
    PaintElementNothing,   // MapElementTypeEntrance: ride and park entrances
    PaintElementNothing,   // MapElementTypeWall
    PaintElementNothing,   // MapElementTypeLargeScenery
    PaintElementNothing,   // MapElementTypeBanner
};
static_assert(std::size(MapElementPainters) == MapElementTypeCount);

void PaintElementNothing(int, int, const MapElement&) {}

void ResetPaintSession() {
    ResetPaintPools();
}

void PaintTilesUnderArea() {
    const DrawingArea& area = CurrentDrawArea;
    int rotation = ViewRotation & 3;
    int t = FloorToTile(area.y - 16);
    int l = FloorToTile(area.x) / 2;
    RowWalk walk = RowWalkFor(rotation, t, l);
    int x = FloorToTile(walk.startX);
    int y = FloorToTile(walk.startY);
    int rows = (area.height + walk.extraRows) / 32;
    for (int row = 0; row < rows; ++row) {
        PaintTileElements(x + walk.dx[0], y + walk.dy[0], rotation);
        PaintSprites(x + walk.dx[0], y + walk.dy[0]);
        PaintSprites(x + walk.dx[1], y + walk.dy[1]);
        PaintTileElements(x + walk.dx[2], y + walk.dy[2], rotation);
        PaintSprites(x + walk.dx[2], y + walk.dy[2]);
        PaintSprites(x + walk.dx[3], y + walk.dy[3]);
        x += walk.stepX;
        y += walk.stepY;
    }
}
