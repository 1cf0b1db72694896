// Terrain and edge styles over a rectangle, and raising or lowering an area one step.
#include "world/land_commands.h"

#include <algorithm>

#include "core/command_error.h"
#include "core/game_command_pause.h"
#include "world/land.h"
#include "world/land_area.h"
#include "world/land_slope_tables.h"
#include "world/invalidation.h"
#include "world/map_store.h"
#include "world/litter.h"
#include "world/pending_world.h"
#include "world/world_texts.h"

namespace {

// Restyles a rectangle of tiles or moves its land one step, and returns the total price. The
// arguments are turned into a LandArea and checked before any tile is visited. Styles are priced
// here and written straight into the surface elements when the apply flag is set. Height changes
// are handed tile by tile to the land height command with the same flags, and the costs of those
// that succeed are added up. The expenditure category and position are set before the checks, so
// they are in place for a refused command too.
constexpr std::uint8_t GrassCut = 1;   // byte 6: length 1, phase and counter cleared

bool IsStyleArgument(int style, int count) { return style == LandStyleNone || (style >= 0 && style < count); }

void SetPositionAtLand(int x, int y) {
    GameCommandPosition = GameCommandPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                           static_cast<std::int16_t>(GetLandHeight(x, y).landZ)};
}

// Raises (or lowers) the lowest (highest) tiles of the area one step by the slope table's row.
Money RaiseOrLowerArea(const GameCommandArgs& args, std::uint16_t flags, bool raise) {
    const LandArea area = LandAreaOf(args);
    const int kind = args.values[6];
    CurrentExpenditureCategory = ExpenditureCategoryLandscaping;
    SetPositionAtLand(area.x, area.y);
    if (!area.valid || kind < 0 || kind >= LandSelectionKindCount) return FailGameCommand(TextBadCommandArguments);
    // Starts at the far end of the range, so that the first surface found sets the level.
    int level = raise ? 255 : -1;
    bool anyTile = false;
    ForEachLandAreaTile(area, [&](int x, int y) {
        const MapElement* surface = GetSurfaceElement(x, y);
        if (surface == nullptr) return;
        anyTile = true;
        // Raising looks for the lowest base, lowering for the highest top, so repeated commands
        // even the area out. With bases 14, 14 and 18, a raise moves only the two at 14.
        level = raise ? std::min(level, static_cast<int>(surface->baseHeight)) : std::max(level, SurfaceTopHeight(*surface));
    });
    if (!anyTile) return FailGameCommand(TextOffEdgeOfMap);
    Money sum = 0;
    bool anySucceeded = false;
    TextId lastReason = TextIdNone;
    // The level is settled before this second walk, so tiles changed on the way do not alter which
    // others are chosen. Surfaces are looked up afresh, as the nested commands may change the map.
    ForEachLandAreaTile(area, [&](int x, int y) {
        const MapElement* surface = GetSurfaceElement(x, y);
        if (surface == nullptr || (raise ? surface->baseHeight : SurfaceTopHeight(*surface)) != level) return;
        const Money cost = DoGameCommand(GameCommandSetLandHeight, flags, LandStepArgs(x, y, *surface, kind, raise));
        // A refused tile does not stop the others. The whole command fails only when no tile
        // succeeded, and then gives the last refusal's reason.
        if (cost == GameCommandFailure) {
            lastReason = CommandErrorReason;
            return;
        }
        anySucceeded = true;
        sum += cost;
    });
    // Set again because the nested commands may have put their own category and position here.
    CurrentExpenditureCategory = ExpenditureCategoryLandscaping;
    SetPositionAtLand(area.x, area.y);
    if (!anySucceeded) return FailGameCommand(lastReason);
    return sum;
}

}  // namespace

GameCommandArgs LandStepArgs(int x, int y, const MapElement& surface, int kind, bool raise) {
    // Neither index is checked here: kind must be a valid row, which RaiseOrLowerArea makes sure
    // of first.
    int slope = (raise ? RaiseSlopeTable : LowerSlopeTable)[kind][GetSurfaceSlope(surface)];
    int base = surface.baseHeight;
    // This flag in a table entry means the whole tile moves a step: base 14 becomes 18 on a raise.
    // It is taken off so that only the slope code is passed on.
    if (slope & LandSlopeBaseStep) {
        base += raise ? LandStepUnits : -LandStepUnits;
        slope -= LandSlopeBaseStep;
    }
    GameCommandArgs args;
    args.values[0] = x;
    args.values[1] = y;
    args.values[2] = base;
    args.values[3] = slope;
    return args;
}

LandArea LandAreaOf(const GameCommandArgs& args) {
    LandArea area{.x = args.values[0], .y = args.values[1], .xMin = args.values[2], .xMax = args.values[3],
                  .yMin = args.values[4], .yMax = args.values[5]};
    // The maxima are corners of the last tiles, not the far edge: with 32-unit tiles, xMin 0 and
    // xMax 64 cover three tiles.
    area.valid = area.xMin <= area.xMax && area.yMin <= area.yMax &&
                 area.xMax - area.xMin < MapSizeWorld && area.yMax - area.yMin < MapSizeWorld;
    return area;
}

Money GameCmdChangeSurfaceStyle(const GameCommandArgs& args, std::uint16_t flags) {
    const int x1 = args.values[0];
    const int y1 = args.values[1];
    const int x2 = args.values[2];
    const int y2 = args.values[3];
    const int terrain = args.values[4];
    const int edge = args.values[5];
    CurrentExpenditureCategory = ExpenditureCategoryLandscaping;
    // Middle of the rectangle, with half a tile added because x2 and y2 are tile corners. From 64
    // to 128 the centre is 96 + 16 = 112.
    SetPositionAtLand((x1 + x2) / 2 + TileSize / 2, (y1 + y2) / 2 + TileSize / 2);
    // The order changes here: the command carries x1, y1, x2, y2, while LandAreaArgs takes both x
    // values first.
    const LandArea area = LandAreaOf(LandAreaArgs(0, 0, x1, x2, y1, y2, 0));
    if (!area.valid || !IsStyleArgument(terrain, TerrainStyleCount) || !IsStyleArgument(edge, EdgeStyleCount)) {
        return FailGameCommand(TextBadCommandArguments);
    }
    // These cases return a price of 0 instead of failing, so no error is raised. The quiet flag
    // lifts the pause test only, not the park's ban.
    if ((GamePausedFlags != 0 && (flags & GameCommandFlagQuiet) == 0) ||
        (ParkState.parkFlags & ParkFlagForbidLandscapeChanges) != 0) {
        return 0;
    }
    // The land tool presses with nothing chosen: that changes nothing, the grass included.
    if (terrain == LandStyleNone && edge == LandStyleNone) return 0;
    const bool apply = (flags & GameCommandFlagApply) != 0;
    Money terrainCost = 0;
    int edgeChanges = 0;
    ForEachLandAreaTile(area, [&](int x, int y) {
        MapElement* surface = GetSurfaceElement(x, y);
        // Tiles the park does not own are passed over without an error or a charge.
        if (surface == nullptr || (surface->data[3] & OwnershipLandOwned) == 0) return;
        if (terrain != LandStyleNone && GetTerrainStyle(*surface) != terrain) {
            // Priced by the new style alone, and before anything is written, so a query and an
            // apply on the same land give the same sum.
            terrainCost += SurfaceStyleCosts[terrain];
            if (apply) {
                SetTerrainStyle(*surface, terrain);
                WorldInvalidation.tile(x & -TileSize, y & -TileSize);
                RemoveLitterOnTile(x, y, GetLandHeight(x, y).landZ);
                // Looked up again so that the edge and grass steps do not rely on a pointer from
                // before the litter was removed.
                surface = GetSurfaceElement(x, y);
            }
        }
        if (edge != LandStyleNone && GetEdgeStyle(*surface) != edge) {
            ++edgeChanges;
            if (apply) {
                SetEdgeStyle(*surface, edge);
                WorldInvalidation.tile(x & -TileSize, y & -TileSize);
            }
        }
        // Comes after the terrain change, so a tile just turned to grass is cut too. Existing
        // grass in the area is also cut, even when only an edge style was chosen, and this adds
        // nothing to the price.
        if (apply && GetTerrainStyle(*surface) == TerrainStyleGrass && GetGrassLength(*surface) != 1) {
            surface->data[2] = GrassCut;
            WorldInvalidation.tile(x & -TileSize, y & -TileSize);
        }
    });
    return EdgeStyleChangeCost * edgeChanges + terrainCost;
}

Money GameCmdRaiseLand(const GameCommandArgs& args, std::uint16_t flags) { return RaiseOrLowerArea(args, flags, true); }
Money GameCmdLowerLand(const GameCommandArgs& args, std::uint16_t flags) { return RaiseOrLowerArea(args, flags, false); }
