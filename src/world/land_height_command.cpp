// Setting one tile's height and slope, and buying or offering land and construction rights.
#include "world/land_commands.h"

#include "core/command_error.h"
#include "core/game_command_pause.h"
#include "world/clearance.h"
#include "world/land.h"
#include "world/land_slope_tables.h"
#include "world/invalidation.h"
#include "world/map_store.h"
#include "world/litter.h"
#include "world/pending_world.h"
#include "world/world_texts.h"

namespace {

// Two game commands work on a single tile here: one sets its height and slope, the other changes
// who owns it or what is on offer. Both set the expenditure category and position before any
// check, so these are filled in on failure too. Without the apply flag they return the same price
// or failure but leave height, slope and ownership alone. Setting a height relies on a walk over
// the tile's elements that looks for whatever would collide with the new land.
constexpr int LowestLandHeight = 4;
constexpr int HighestLandHeight = 124;
constexpr int HighestSteepLandHeight = 120;

// Position in the run stands for above or below the land. Comparing the pointers works only
// because both point into the same tile's contiguous run.
bool IsAfter(const MapElement* element, const MapElement* surface) { return element > surface; }

// The checks of steps that walk the tile's run: scenery in the way, track supports, a water
// ride's water, the land's clearance and what stands over or under the new land.
bool CheckTileRun(MapElement* surface, int x, int y, int height, int top) {
    // The three walks below all start here and stop at the element flagged as last, so the first
    // obstacle found decides the error the player sees.
    MapElement* first = GetTileElements(x, y);
    for (MapElement* element = first;; ++element) {
        const MapElementType type = GetElementType(*element);
        if (type == MapElementTypeSmallScenery ||
            (type == MapElementTypeLargeScenery && LargeSceneryBlocksLandChanges(*element))) {
            SetInTheWayError(*element);
            return false;
        }
        if (IsLastElement(*element)) break;
    }
    for (MapElement* element = first;; ++element) {
        // Track whose clearance ends below the new height is skipped; only track reaching that
        // height or more must have supports that can stretch to it.
        if (GetElementType(*element) == MapElementTypeTrack && element->clearanceHeight >= height &&
            !TrackSupportsReachLand(*element, height)) {
            CommandErrorReason = TextSupportsCantBeExtended;
            return false;
        }
        if (IsLastElement(*element)) break;
    }
    const int waterLevel = GetWaterLevel(*surface);
    // Under a water ride the highest point of the land must stay at least one land step below the
    // water: with level 10, a top of 9 steps passes and anything higher fails.
    if ((surface->typeAndDirection & SurfaceFlagWaterRide) != 0 && waterLevel != 0 &&
        top > waterLevel * LandStepUnits - LandStepUnits) {
        // The element right after the surface is named as the obstacle; when the surface ends the
        // run there is none, so the surface itself is passed.
        SetInTheWayError(IsLastElement(*surface) ? *surface : surface[1]);
        return false;
    }
    // The land itself must not count as in its own way.
    const std::uint8_t typeByte = surface->typeAndDirection;
    // Only the type bits are swapped; the direction and flag bits stay. The byte must be put back
    // before either return, or the tile would lose its surface.
    surface->typeAndDirection = static_cast<std::uint8_t>((typeByte & ~MapElementTypeMask) | (MapElementTypeSkip << 2));
    const bool clear = CheckClearance(x, y, height, top, MapElementQuarterMask);
    surface->typeAndDirection = typeByte;
    if (!clear) return false;
    for (MapElement* element = first;; ++element) {
        const MapElementType type = GetElementType(*element);
        // The surface itself, walls and provisional elements never block here.
        if (element != surface && type != MapElementTypeWall && (element->flags & MapElementFlagProvisional) == 0) {
            // Touching is allowed. For flat land at 20, an element after the surface blocks with
            // base 19 but not 20, and one before it blocks with clearance 21 but not 20.
            const bool blocks = IsAfter(element, surface) ? top > element->baseHeight : height < element->clearanceHeight;
            if (blocks) {
                SetInTheWayError(*element);
                return false;
            }
        }
        if (IsLastElement(*element)) return true;
    }
}

}  // namespace

// Smoothing issues this command corner by corner and counts a failure as cost 0, so a refused tile
// does not stop the rest of the area.
Money GameCmdSetLandHeight(const GameCommandArgs& args, std::uint16_t flags) {
    const int x = args.values[0];
    const int y = args.values[1];
    const int height = args.values[2];
    const int slope = args.values[3];
    CurrentExpenditureCategory = ExpenditureCategoryLandscaping;
    // Four world units of z make one height unit, so height 14 is shown at z 56.
    GameCommandPosition = GameCommandPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                           static_cast<std::int16_t>(height * 4)};
    if (!IsValidSlopeCode(slope)) return FailGameCommand(TextBadCommandArguments);
    if (!CheckCommandNotPaused(flags)) return GameCommandFailure;
    if ((ParkState.parkFlags & ParkFlagForbidLandscapeChanges) != 0) {
        return FailGameCommand(TextForbiddenByLocalAuthority);
    }
    if (x < 0 || y < 0 || x > ParkState.mapEdgeLimit || y > ParkState.mapEdgeLimit || !IsOnMap(x, y)) {
        return FailGameCommand(TextOffEdgeOfMap);
    }
    if (height < LowestLandHeight) return FailGameCommand(TextTooLow);
    // The slope rises above the base, so the base limit drops with it: 124 is allowed only when
    // flat, and 120 only when not steep.
    if (height > HighestLandHeight || (height == HighestLandHeight && (slope & SurfaceSlopeMask) != 0) ||
        (height == HighestSteepLandHeight && (slope & SlopeSteep) != 0)) {
        return FailGameCommand(TextTooHigh);
    }
    if (!CheckLandOwned(x, y)) return GameCommandFailure;
    MapElement* surface = GetSurfaceElement(x, y);
    if (surface == nullptr) return FailGameCommand(TextOffEdgeOfMap);
    if ((flags & GameCommandFlagApply) != 0) {
        // Taken before the height changes, so litter and walls are looked up at the old land
        // level.
        const int landZ = GetLandHeight(x, y).landZ;
        RemoveLitterOnTile(x, y, landZ);
        InvalidateWallsOnTile(x, y, landZ);
        surface = GetSurfaceElement(x, y);   // removing walls may move the run
    }
    // The top is the highest corner: equal to the height for flat land, one step more with a
    // raised corner, two for a steep slope with raised corners.
    int top = height;
    if ((slope & SlopeCornersMask) != 0) top += LandStepUnits;
    if ((slope & SlopeSteep) != 0) top += LandStepUnits;
    if (!CheckTileRun(surface, x, y, height, top)) return GameCommandFailure;
    if ((flags & GameCommandFlagApply) != 0) {
        surface->baseHeight = static_cast<std::uint8_t>(height);
        // Clearance equals the base even on a slope; the raised corners are known only from the
        // slope code.
        surface->clearanceHeight = static_cast<std::uint8_t>(height);
        SetSurfaceSlope(*surface, slope);
        const int waterLevel = GetWaterLevel(*surface);
        // Water goes once the base reaches its level, counted in whole land steps: level 7 is
        // cleared by a base of 7 steps but stays over one of 6.
        if (waterLevel != 0 && waterLevel <= height / LandStepUnits) SetWaterLevel(*surface, 0);
        WorldInvalidation.tile(x & -TileSize, y & -TileSize);
    }
    return SetLandHeightCost;
}

Money GameCmdBuyLand(const GameCommandArgs& args, std::uint16_t flags) {
    const int x = args.values[0];
    const int y = args.values[1];
    int operation = args.values[2];
    if (operation < 0 || operation >= LandPurchaseCount) operation = LandPurchaseBuyLand;
    CurrentExpenditureCategory = ExpenditureCategoryLandPurchase;
    // Masking rounds down to the tile's low corner, also for negative coordinates; with 32-unit
    // tiles, x = 70 gives 64 + 16 = 80.
    const int centreX = (x & -TileSize) + TileSize / 2;
    const int centreY = (y & -TileSize) + TileSize / 2;
    GameCommandPosition = GameCommandPoint{static_cast<std::int16_t>(centreX), static_cast<std::int16_t>(centreY),
                                           static_cast<std::int16_t>(GetLandHeight(centreX, centreY).landZ)};
    if (!CheckCommandNotPaused(flags)) return GameCommandFailure;
    MapElement* surface = GetSurfaceElement(x, y);
    if (surface == nullptr) return FailGameCommand(TextOffEdgeOfMap);
    const bool apply = (flags & GameCommandFlagApply) != 0;
    // A reference into the map element, so the assignments below change the tile directly and must
    // stay behind the apply check.
    std::uint8_t& ownership = surface->data[3];
    auto redraw = [&] { WorldInvalidation.tile(x & -TileSize, y & -TileSize); };
    // A change of land ownership can alter the borders shared with the four neighbours, so their
    // fences are updated too.
    auto updateFences = [&] {
        UpdateParkFences(x, y);
        UpdateParkFences(x - TileSize, y);
        UpdateParkFences(x + TileSize, y);
        UpdateParkFences(x, y - TileSize);
        UpdateParkFences(x, y + TileSize);
    };
    switch (operation) {
    case LandPurchaseBuyLand:
        // Buying what is already owned succeeds at no cost, even if the tile is not for sale.
        if ((ownership & OwnershipLandOwned) != 0) return 0;
        if ((ownership & OwnershipLandForSale) == 0) return FailGameCommand(TextLandNotForSale);
        if (apply) {
            ownership |= OwnershipLandOwned;
            updateFences();
        }
        return ParkState.landPrice;
    case LandPurchaseGiveUpLand:
        if (apply) {
            // Construction rights go together with the land, while the for-sale flags stay, so a
            // tile that was on sale can be bought again.
            ownership &= static_cast<std::uint8_t>(~(OwnershipLandOwned | OwnershipRightsOwned));
            updateFences();
        }
        return 0;
    case LandPurchaseBuyRights:
        // Owning the land already covers the rights, so neither case is charged.
        if ((ownership & (OwnershipLandOwned | OwnershipRightsOwned)) != 0) return 0;
        if ((ownership & OwnershipRightsForSale) == 0) return FailGameCommand(TextRightsNotForSale);
        if (apply) {
            ownership |= OwnershipRightsOwned;
            redraw();
        }
        return ParkState.constructionRightsPrice;
    case LandPurchaseGiveUpRights:
        if (apply) {
            ownership &= static_cast<std::uint8_t>(~OwnershipRightsOwned);
            redraw();
        }
        return 0;
    case LandPurchaseOfferLand:
        if (apply) {
            // Offering only adds a flag; present ownership is untouched.
            ownership |= OwnershipLandForSale;
            redraw();
        }
        return 0;
    default:   // LandPurchaseOfferRights
        if (apply) {
            ownership |= OwnershipRightsForSale;
            redraw();
        }
        return 0;
    }
}

// The area commands registered here reach single tiles through the set-height command, so they
// depend on its registration as well.
void RegisterLandCommands() {
    RegisterGameCommand(GameCommandSetLandHeight, GameCmdSetLandHeight);
    RegisterGameCommand(GameCommandChangeSurfaceStyle, GameCmdChangeSurfaceStyle);
    RegisterGameCommand(GameCommandRaiseLand, GameCmdRaiseLand);
    RegisterGameCommand(GameCommandLowerLand, GameCmdLowerLand);
    RegisterGameCommand(GameCommandSmoothLand, GameCmdSmoothLand);
    RegisterGameCommand(GameCommandBuyLand, GameCmdBuyLand);
}

// The last value lands in slot 6, which is read as the selection kind by raise and lower but as
// the direction by smooth.
GameCommandArgs LandAreaArgs(int x, int y, int xMin, int xMax, int yMin, int yMax, int last) {
    GameCommandArgs args;
    const int values[] = {x, y, xMin, xMax, yMin, yMax, last};
    for (int i = 0; i < 7; ++i) args.values[i] = values[i];
    return args;
}
