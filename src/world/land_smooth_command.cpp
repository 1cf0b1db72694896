// Raising or lowering an area while pulling the land around it into slopes of at most one step
// per tile.
#include "world/land_commands.h"

#include <algorithm>
#include <cstdlib>

#include "world/land.h"
#include "world/land_area.h"
#include "world/land_slope_tables.h"
#include "world/map_store.h"

namespace {

constexpr int LongestSmoothedSide = 16;   // tiles between a ring's corners
static_assert(TileSize == 1 << 5);

// Corner i of a tile as offsets (0 or 1) of its corner point from the tile's low corner.
constexpr int CornerDx[4] = {1, 1, 0, 0};
constexpr int CornerDy[4] = {1, 0, 0, 1};

int CornerOfOffsets(int dx, int dy) {
    for (int corner = 0; corner < 4; ++corner) {
        if (CornerDx[corner] == dx && CornerDy[corner] == dy) return corner;
    }
    return 0;
}

int CornerHeight(const MapElement& surface, int corner) {
    return surface.baseHeight + SlopeCornerSteps(GetSurfaceSlope(surface), corner) * LandStepUnits;
}

Money Nested(GameCommand command, std::uint16_t flags, const GameCommandArgs& args) {
    const Money cost = DoGameCommand(command, flags, args);
    return cost == GameCommandFailure ? 0 : cost;
}

// Tile coordinates of the area: [x0, x1] x [y0, y1]; its corner points span [x0, x1 + 1].
struct TileRect {
    int x0, x1, y0, y1;
};

// Moves each corner of the ring tile (tx, ty) that lies inside the ring's inner edge one step
// toward the facing corner of the area when it is further from it than the slope allows.
Money SmoothRingTile(const TileRect& area, int ring, int tx, int ty, std::uint16_t flags) {
    Money sum = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const int px = tx + CornerDx[corner];
        const int py = ty + CornerDy[corner];
        const int inner = ring - 1;
        if (px < area.x0 - inner || px > area.x1 + 1 + inner || py < area.y0 - inner || py > area.y1 + 1 + inner) {
            continue;
        }
        const int cx = std::clamp(px, area.x0, area.x1 + 1);
        const int cy = std::clamp(py, area.y0, area.y1 + 1);
        const int refTileX = std::clamp(px, area.x0, area.x1);
        const int refTileY = std::clamp(py, area.y0, area.y1);
        const MapElement* reference = GetSurfaceElement(refTileX * TileSize, refTileY * TileSize);
        const MapElement* surface = GetSurfaceElement(tx * TileSize, ty * TileSize);
        if (reference == nullptr || surface == nullptr) continue;
        const int target = CornerHeight(*reference, CornerOfOffsets(cx - refTileX, cy - refTileY));
        const int allowed = LandStepUnits * (std::abs(px - cx) + std::abs(py - cy));
        const int height = CornerHeight(*surface, corner);
        if (std::abs(height - target) <= allowed) continue;
        sum += Nested(GameCommandSetLandHeight, flags, LandStepArgs(tx * TileSize, ty * TileSize, *surface, corner, height < target));
    }
    return sum;
}

// Ring k around the area, from its low corner along low x with growing y, along high y with
// growing x, along high x with falling y and along low y with falling x.
Money SmoothRing(const TileRect& area, int ring, std::uint16_t flags) {
    Money sum = 0;
    const int lowX = area.x0 - ring, highX = area.x1 + ring, lowY = area.y0 - ring, highY = area.y1 + ring;
    for (int ty = lowY; ty < highY; ++ty) sum += SmoothRingTile(area, ring, lowX, ty, flags);
    for (int tx = lowX; tx < highX; ++tx) sum += SmoothRingTile(area, ring, tx, highY, flags);
    for (int ty = highY; ty > lowY; --ty) sum += SmoothRingTile(area, ring, highX, ty, flags);
    for (int tx = highX; tx > lowX; --tx) sum += SmoothRingTile(area, ring, tx, lowY, flags);
    return sum;
}

}  // namespace

Money GameCmdSmoothLand(const GameCommandArgs& args, std::uint16_t flags) {
    const LandArea area = LandAreaOf(args);
    const int direction = args.values[6];
    auto finish = [&](Money sum) {
        CurrentExpenditureCategory = ExpenditureCategoryLandscaping;
        GameCommandPosition = GameCommandPoint{static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                                               static_cast<std::int16_t>(GetLandHeight(area.x, area.y).landZ)};
        return sum;
    };
    finish(0);
    if (!area.valid || (direction != 1 && direction != -1)) return FailGameCommand(TextBadCommandArguments);
    const bool raise = direction == 1;
    Money sum = 0;
    GameCommandArgs whole = LandAreaArgs(area.x, area.y, area.xMin, area.xMax, area.yMin, area.yMax, LandSelectionWholeTile);
    sum += Nested(raise ? GameCommandRaiseLand : GameCommandLowerLand, flags, whole);
    auto firstTileSloped = [&] {
        const MapElement* first = GetSurfaceElement(area.xMin, area.yMin);
        return first != nullptr && GetSurfaceSlope(*first) != 0;
    };
    if (firstTileSloped()) {
        sum += Nested(raise ? GameCommandLowerLand : GameCommandRaiseLand, flags, whole);
        if (firstTileSloped()) return finish(sum * 4);
    }
    // Shifts, not division: an area may reach past the map's low edge.
    const TileRect tiles{area.xMin >> 5, area.xMax >> 5, area.yMin >> 5, area.yMax >> 5};
    const int longer = std::max(tiles.x1 - tiles.x0, tiles.y1 - tiles.y0) + 1;
    for (int ring = 1; longer + 2 * ring - 2 <= LongestSmoothedSide; ++ring) {
        sum += SmoothRing(tiles, ring, flags);
    }
    return finish(sum * 4);
}
