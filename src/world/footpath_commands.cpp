// The footpath commands; the connections they make are in footpath_connect.cpp.
#include "world/footpath_commands.h"

#include <algorithm>

#include "core/command_error.h"
#include "core/game_command_pause.h"
#include "world/clearance.h"
#include "world/footpath_connect.h"
#include "world/footpath_element.h"
#include "world/footpath_hooks.h"
#include "world/land.h"
#include "world/invalidation.h"
#include "world/map_store.h"
#include "world/litter.h"
#include "world/pending_world.h"
#include "world/world_texts.h"

namespace {

// Carries out the two commands that place and remove footpaths, and prices them. Without the apply
// flag a command runs its checks and returns the cost; with it the map changes as well. Placing
// looks for a path of the same height and slope: if one is there it is restyled or given another
// addition, otherwise a new element is built after the clearance and support checks. Whenever a
// path is built, restyled or removed, the connection list is reset first and the tile's edges are
// updated last.
constexpr Money RestyleCost = 60;
constexpr Money NewPathCost = 120;
constexpr Money SupportCostPerStep = 50;
constexpr Money UndergroundCost = 200;
// A negative cost pays the player back.
constexpr Money RemoveRefund = -100;
constexpr int LowestPathHeight = 4;
constexpr int HighestPathHeight = 240;
constexpr int HighestAboveLandUnits = 64;   // the path's top above the land's base
constexpr int HeightArgumentLimit = 1 << 12;   // beyond any map height; keeps z in range

// SetPosition runs before the height is checked, so a wild argument must still give a z that fits
// 16 bits. The clamp holds it to 4096 * 4 = 16384 either way.
int WorldZ(int height) { return std::clamp(height, -HeightArgumentLimit, HeightArgumentLimit) * 4; }

// Clearing the low bits works because TileSize is a power of two; with 32-unit tiles, 100 becomes
// 96. A negative coordinate is passed on as given for the later checks to judge.
int TileCorner(int world) { return world >= 0 ? world & ~(TileSize - 1) : world; }

// Called before any check can fail, so a refused command also has its tile centre and spending
// category set.
void SetPosition(int x, int y, int height) {
    CurrentExpenditureCategory = ExpenditureCategoryLandscaping;
    GameCommandPosition = GameCommandPoint{.x = static_cast<std::int16_t>(x + TileSize / 2),
                                           .y = static_cast<std::int16_t>(y + TileSize / 2),
                                           .z = static_cast<std::int16_t>(WorldZ(height))};
}

// The first path of the tile at that base height whose slope bits are `slopeBits`; any slope
// when `slopeBits` is negative.
MapElement* FindPath(int x, int y, int height, int slopeBits) {
    MapElement* element = GetTileElements(x, y);
    if (element == nullptr) return nullptr;
    for (;; ++element) {
        // The slope must match exactly when it is given. A flat path is therefore not found for a
        // sloped request at the same height, and the request goes on as a new path.
        if (IsPathElement(*element) && element->baseHeight == height &&
            (slopeBits < 0 || (element->data[0] & PathSlopeBits) == slopeBits)) {
            return element;
        }
        if (IsLastElement(*element)) return nullptr;
    }
}

// Whether `addition` may stand on a path of that slope and kind; `needFreeSide`: a new addition
// (not fountains) needs an unconnected side.
bool CheckAdditionFits(int addition, bool sloped, bool queue, std::uint8_t edges, bool needFreeSide) {
    // The addition indexes the table unchecked here; GameCmdPlaceFootpath has already tested its
    // range.
    std::uint8_t additionFlags = PathAdditions[addition].flags;
    if ((additionFlags & PathAdditionFlagNotOnSlope) && sloped) {
        CommandErrorReason = TextCantBuildOnSlopedFootpath;
        return false;
    }
    if ((additionFlags & PathAdditionFlagNotOnQueue) && queue) {
        CommandErrorReason = TextCantPlaceOnQueueArea;
        return false;
    }
    // With all four edges connected there is no side left for the addition to stand on. The
    // failure carries TextIdNone, so no particular reason is named.
    if (needFreeSide && addition != PathAdditionNone && addition != PathAdditionJumpingFountains && edges == PathEdgesMask) {
        CommandErrorReason = TextIdNone;
        return false;
    }
    return true;
}

void Redraw(int x, int y) { WorldInvalidation.tile(x, y); }

void Restyle(MapElement* path, int x, int y, int type, int variant, int addition) {
    ResetPathConnectionList();
    // This runs while the path still has its old type, and ConnectPathInDirection follows once the
    // new bytes are set. Both must come before UpdatePathEdgesAtTile.
    ConnectPathsAroundTile(path, x, y);
    // The old kind and addition are read now because the setters below overwrite them.
    bool wasQueue = IsQueuePath(*path);
    int oldAddition = GetPathAddition(*path);
    SetPathType(*path, type);
    SetPathVariant(*path, variant);
    SetPathAddition(*path, addition);
    if (wasQueue != (type == PathTypeQueue)) {
        // Byte 7 means a ride on a queue and bin levels on a footpath: neither carries over.
        SetPathRide(*path, PathRideNone);
        SetQueueStation(*path, 0);
        SetQueueEndMark(*path, false);
    } else if ((PathAdditions[addition].flags & PathAdditionFlagLitterBin) && addition != oldAddition) {
        // Bins are emptied only when the bin is new; a restyle that keeps the same bin keeps its
        // levels.
        SetPathRide(*path, PathBinsEmpty);
    }
    ConnectPathInDirection(path, x, y);
    UpdatePathEdgesAtTile();
    Redraw(x, y);
}

Money ChangeExistingPath(MapElement* path, int x, int y, int type, int variant, int addition, std::uint16_t flags) {
    bool apply = (flags & GameCommandFlagApply) != 0;
    bool newOnly = (flags & GameCommandFlagNewOnly) != 0;
    bool additionChanges = addition != GetPathAddition(*path);
    if (type != GetPathType(*path) || variant != GetPathVariant(*path)) {
        // The fit is tested against the new type, as a footpath may be turning into a queue. An
        // addition that stays as it was needs no free side, so a fully connected path can still be
        // restyled.
        if (!CheckAdditionFits(addition, IsPathSloped(*path), type == PathTypeQueue, GetPathEdges(*path), additionChanges)) {
            return GameCommandFailure;
        }
        // The new-only flag turns any change to an existing path into a failure, but only after
        // the fit test, whose reason is the more specific one.
        if (newOnly) return FailGameCommand(TextIdNone);
        if (apply) Restyle(path, x, y, type, variant, addition);
        // The restyle price is flat, whether or not the addition changes along with the style.
        return RestyleCost;
    }
    if (!additionChanges) {
        // Repeating a placement that is already there succeeds at no cost, unless the caller asked
        // for new paths only.
        return newOnly ? FailGameCommand(TextIdNone) : 0;
    }
    if (!CheckAdditionFits(addition, IsPathSloped(*path), IsQueuePath(*path), GetPathEdges(*path), true)) {
        return GameCommandFailure;
    }
    if (newOnly) return FailGameCommand(TextIdNone);
    if (apply) {
        SetPathAddition(*path, addition);
        if (PathAdditions[addition].flags & PathAdditionFlagLitterBin) SetPathRide(*path, PathBinsEmpty);
        Redraw(x, y);
    }
    return PathAdditions[addition].price;
}

Money PlaceNewPath(int x, int y, int height, int type, int variant, int slope, int addition, std::uint16_t flags) {
    bool apply = (flags & GameCommandFlagApply) != 0;
    bool sloped = (slope & PathSloped) != 0;
    // A path not yet built has no edges, so the free side test is switched off.
    if (!CheckAdditionFits(addition, sloped, type == PathTypeQueue, 0, false)) return GameCommandFailure;
    if (!CheckMapElementSpace()) return GameCommandFailure;
    if (apply && !(flags & GameCommandFlagQuiet)) {
        RemoveLitterOnTile(x, y, WorldZ(height));
        InvalidateWallsOnTile(x, y, WorldZ(height));
    }
    Money cost = NewPathCost;
    // A sloped path needs extra headroom for its rise, and its mask depends on which way it
    // climbs.
    int clearance = height + PathHeightUnits + (sloped ? PathSlopeRiseUnits : 0);
    std::uint8_t mask = sloped ? PathSlopeClearanceMasks[slope & PathSlopeDirectionMask] : PathFlatClearanceMask;
    if (!CheckClearance(x, y, height, clearance, mask)) return GameCommandFailure;
    // CheckClearance accepts a box wholly under water and only records the fact in
    // ClearanceResult, so the refusal has to be made here, before another check replaces the
    // result.
    if (ClearanceResult & ClearanceUnderwater) return FailGameCommand(TextCantBuildUnderwater);
    const MapElement* surface = GetSurfaceElement(x, y);
    if (surface == nullptr) return FailGameCommand(TextOffEdgeOfMap);
    int landBase = surface->baseHeight;
    if (height + PathHeightUnits - landBase > HighestAboveLandUnits) return FailGameCommand(TextTooHighForSupports);
    // Each full step of 4 units above the land's base costs 50, so a path 12 units up costs 120 +
    // 150 = 270. One below the base pays a flat 200 more, 320 in all.
    cost += height < landBase ? UndergroundCost : SupportCostPerStep * ((height - landBase) / LandStepUnits);
    // The query pass ends here with the same cost the applying pass returns; everything below
    // changes the map.
    if (!apply) return cost;

    std::uint8_t elementFlags = PathFlatClearanceMask;
    // The provisional flag makes the clearance checks pass over a ghost, so it does not block the
    // real path built in its place.
    if (flags & GameCommandFlagGhost) elementFlags |= MapElementFlagProvisional;
    MapElement* path = InsertMapElement(x, y, height, elementFlags);
    if (path == nullptr) return GameCommandFailure;
    // The element type sits above the low two bits, which hold the variant here where other
    // elements keep a direction.
    path->typeAndDirection = static_cast<std::uint8_t>((MapElementTypePath << 2) | variant);
    path->clearanceHeight = static_cast<std::uint8_t>(clearance);
    path->data[0] = static_cast<std::uint8_t>((type << PathTypeShift) | (slope & PathSlopeBits));
    path->data[1] = static_cast<std::uint8_t>(addition);
    // The edges start empty and are left to the connection calls below, which need the element in
    // the store with its type and slope already set.
    path->data[2] = 0;
    path->data[3] = PathRideNone;
    ResetPathConnectionList();
    ConnectPathsAroundTile(path, x, y);
    ConnectPathInDirection(path, x, y);
    UpdatePathEdgesAtTile();
    Redraw(x, y);
    return cost;
}

}  // namespace

Money GameCmdPlaceFootpath(const GameCommandArgs& args, std::uint16_t flags) {
    int x = TileCorner(args.values[PlaceFootpathArgX]);
    int y = TileCorner(args.values[PlaceFootpathArgY]);
    int height = args.values[PlaceFootpathArgHeight];
    int type = args.values[PlaceFootpathArgType];
    int variant = args.values[PlaceFootpathArgVariant];
    int slope = args.values[PlaceFootpathArgSlope];
    int addition = args.values[PlaceFootpathArgAddition];
    SetPosition(x, y, height);
    // These values index tables and are packed into a few bits of the element, so they are checked
    // before anything uses them.
    if (type < 0 || type >= PathTypeCount || variant < 0 || variant >= PathVariantCount || slope < 0 || slope > 15 ||
        addition < 0 || addition >= PathAdditionCount) {
        return FailGameCommand(TextEmpty);
    }
    if (!CheckCommandNotPaused(flags)) return GameCommandFailure;
    if (flags & GameCommandFlagApply) FootpathHooks.standUpSeatedGuests(x, y, height);
    if (!CheckLandOwnedOrRights(x, y, WorldZ(height))) return GameCommandFailure;
    // The slope argument can carry this refusal bit beside the slope itself. It is tested ahead of
    // the height limits, so its reason wins when both apply.
    if (slope & FootpathSlopeUnsuitable) return FailGameCommand(TextLandSlopeUnsuitable);
    if (height < LowestPathHeight) return FailGameCommand(TextTooLow);
    if (height > HighestPathHeight) return FailGameCommand(TextTooHigh);
    // Only the slope bits are compared. A path here with another slope is not changed, and
    // PlaceNewPath's clearance test deals with it instead.
    if (MapElement* path = FindPath(x, y, height, slope & PathSlopeBits)) {
        return ChangeExistingPath(path, x, y, type, variant, addition, flags);
    }
    return PlaceNewPath(x, y, height, type, variant, slope, addition, flags);
}

Money GameCmdRemoveFootpath(const GameCommandArgs& args, std::uint16_t flags) {
    int x = TileCorner(args.values[RemoveFootpathArgX]);
    int y = TileCorner(args.values[RemoveFootpathArgY]);
    int height = args.values[RemoveFootpathArgHeight];
    SetPosition(x, y, height);
    if (!CheckCommandNotPaused(flags)) return GameCommandFailure;
    if (!CheckLandOwnedOrRights(x, y, WorldZ(height))) return GameCommandFailure;
    MapElement* path = FindPath(x, y, height, -1);
    // Having nothing to remove is not an error: the command succeeds and costs nothing.
    if (path == nullptr) return 0;
    if (flags & GameCommandFlagApply) {
        FootpathHooks.standUpSeatedGuests(x, y, height);
        RemoveLitterOnTile(x, y, WorldZ(height));
        ResetPathConnectionList();
        RemoveBannersOnPath(x, y, *path);
        // Removing banners issues commands; find the path again.
        if ((path = FindPath(x, y, height, -1)) != nullptr) {
            // The neighbours are handled while the path is still in the store, and the edges are
            // updated only after it is gone. The pointer must not be used after RemoveMapElement.
            ConnectPathsAroundTile(path, x, y);
            Redraw(x, y);
            RemoveMapElement(path);
            UpdatePathEdgesAtTile();
        }
    }
    // The refund is returned by the query pass as well, so the price shown matches the one
    // applied.
    return (flags & GameCommandFlagNoCost) ? 0 : RemoveRefund;
}

void InstallFootpathCommands() {
    RegisterGameCommand(GameCommandPlaceFootpath, GameCmdPlaceFootpath);
    RegisterGameCommand(GameCommandRemoveFootpath, GameCmdRemoveFootpath);
}
