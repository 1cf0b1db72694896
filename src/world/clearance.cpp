// Clearance checks over one tile's run; they read the store and change only the error texts and
// ClearanceResult.
#include "world/clearance.h"

#include <cstring>
#include <iterator>

#include "core/command_error.h"
#include "core/park_state.h"
#include "world/map_store.h"
#include "world/world_texts.h"

// Tests whether a box of heights over one tile is free by walking that tile's elements in order
// until the one marked last. The surface is judged separately, for water, a height limit and the
// land under each quarter; other elements block when their heights and quarters overlap the box.
// The first blocker ends the walk and leaves its reason in CommandErrorReason. ClearanceResult is
// shared state that CheckClearance resets at its start, so it must be read before the next call.
// Names and wall rules for track and scenery come through ClearanceHooks.
std::uint8_t ClearanceResult = ClearanceAboveGround;

namespace {

constexpr std::uint32_t ParkFlagForbidHighConstruction = 1u << 5;
constexpr int TreeHeightUnits = 36;             // above the surface's base
constexpr int LandStepUnits = 4;
constexpr int BaseBelowCornerAllowanceUnits = 8;
constexpr int MapEdgeWorld = MapSizeWorld - TileSize;

// The slope code that raises each corner by a second step (the steep slopes).
constexpr std::uint8_t SteepSlopeOfCorner[4] = {27, 23, 30, 29};

TextId NameNothing(const MapElement&) { return TextIdNone; }
bool TakeNoWall(const MapElement&, int) { return false; }

constexpr ClearanceHookTable DefaultClearanceHooks = {
    .trackName = NameNothing,
    .smallSceneryName = NameNothing,
    .trackTakesWallOnSide = TakeNoWall,
    .largeSceneryTakesWallOnSide = TakeNoWall,
};

// The outermost ring of tiles counts as off the map too: a coordinate must be at least TileSize
// and below MapEdgeWorld. The lower bound also rejects negative values.
bool OffEdge(int worldX, int worldY) {
    return worldX < TileSize || worldY < TileSize || worldX >= MapEdgeWorld || worldY >= MapEdgeWorld;
}

bool Fail(TextId reason) {
    CommandErrorReason = reason;
    return false;
}

// Both comparisons are strict, so boxes that only touch do not collide. An element from 10 to 14
// leaves room for a box that starts at 14.
bool HeightsOverlap(const MapElement& element, int baseHeight, int clearanceHeight) {
    return baseHeight < element.clearanceHeight && clearanceHeight > element.baseHeight;
}

void SetFirstTextArgument(TextId id) { std::memcpy(TextFormatArgs, &id, sizeof id); }

// The surface's part of the test: water, the height limit and the land under each quarter.
bool CheckAgainstSurface(const MapElement& surface, int baseHeight, int clearanceHeight, std::uint8_t quarterMask) {
    // The low five bits hold the water level in steps of four height units, and 0 means a dry
    // tile. A stored 5 gives a water height of 20.
    int waterHeight = (surface.data[1] & 0x1F) * 4;
    // With land at 12 and water at 20, a box from 16 to 20 passes here with the underwater bit
    // set, while one from 16 to 24 straddles the water line and fails. Refusing a fully submerged
    // box is left to the caller.
    if (waterHeight != 0 && baseHeight < waterHeight && clearanceHeight > surface.baseHeight) {
        ClearanceResult |= ClearanceUnderwater;
        if (clearanceHeight > waterHeight) {
            return Fail(TextPartlyAboveAndBelowWater);
        }
    }
    // This stands before the land test is skipped, so the height limit binds even callers that
    // pass ClearanceMaskNoLandTest.
    if ((ParkState.parkFlags & ParkFlagForbidHighConstruction) != 0 &&
        clearanceHeight > surface.baseHeight + TreeHeightUnits) {
        return Fail(TextAboveTreeHeight);
    }
    // All four high bits must be set to get here; fewer only loosen the test of their own
    // quarters. The early return also leaves the above-ground bit set for a box under the land.
    if ((quarterMask & ClearanceMaskNoLandTest) == ClearanceMaskNoLandTest) {
        return true;
    }
    // A box whose top is no higher than the land's base lies wholly in the ground, so no corner
    // can cut it and the quarter tests are skipped.
    if (clearanceHeight <= surface.baseHeight) {
        ClearanceResult = static_cast<std::uint8_t>((ClearanceResult | ClearanceUnderground) & ~ClearanceAboveGround);
        return true;
    }
    int slope = surface.data[0] & 0x1F;
    for (int quarter = 0; quarter < 4; ++quarter) {
        if ((quarterMask & (1 << quarter)) == 0) {
            continue;
        }
        int corner = surface.baseHeight;
        if (slope & (1 << quarter)) {
            corner += LandStepUnits;
            // Slope 27 is binary 11011: the corner of quarter 0 is up two steps, 8 units, its two
            // neighbours one step, and the opposite corner stays at the base.
            if (slope == SteepSlopeOfCorner[quarter]) {
                corner += LandStepUnits;
            }
        }
        // With a corner at 24, a base of 20 fails unless the quarter's high bit is set. With the
        // bit, the base may lie up to 8 units below the corner, so 16 passes and 15 fails.
        bool mayLieBelow = (quarterMask & (0x10 << quarter)) != 0;
        if ((!mayLieBelow && baseHeight < corner) || baseHeight + BaseBelowCornerAllowanceUnits < corner) {
            SetInTheWayError(surface);
            return false;
        }
    }
    return true;
}

// Whether `element` keeps a wall off edge `edge` of its tile.
bool BlocksWall(const MapElement& element, int edge) {
    // Turns the tile edge into a side relative to the element. Edge 0 of an element with direction
    // 1 gives -1 & 3 = 3.
    int side = (edge - GetElementDirection(element)) & 3;
    switch (GetElementType(element)) {
    case MapElementTypeEntrance:
        return true;
    case MapElementTypePath:
        // Path edge bits are fixed to the tile, so this uses `edge` and not the rotated side.
        return (element.data[2] & (1 << edge)) != 0;
    case MapElementTypeTrack:
        return !ClearanceHooks.trackTakesWallOnSide(element, side);
    case MapElementTypeLargeScenery:
        return !ClearanceHooks.largeSceneryTakesWallOnSide(element, side);
    default:
        return false;
    }
}

}  // namespace

// Initialised from a constant table, so the hooks can be called before any is filled, even by
// other files' start-up code.
ClearanceHookTable ClearanceHooks = DefaultClearanceHooks;

void ResetClearanceHooks() { ClearanceHooks = DefaultClearanceHooks; }

void SetInTheWayError(const MapElement& element) {
    switch (GetElementType(element)) {
    case MapElementTypeSurface:
        CommandErrorReason = TextRaiseOrLowerLandFirst;
        return;
    case MapElementTypePath:
        CommandErrorReason = TextFootpathInTheWay;
        return;
    case MapElementTypeTrack:
        CommandErrorReason = TextNamedThingInTheWay;
        SetFirstTextArgument(ClearanceHooks.trackName(element));
        return;
    case MapElementTypeSmallScenery:
        CommandErrorReason = TextNamedThingInTheWay;
        SetFirstTextArgument(ClearanceHooks.smallSceneryName(element));
        return;
    case MapElementTypeLargeScenery: {
        // The type is ten bits wide: bytes 0x05 and 0x01 give 0x105, or 261. The mask drops the
        // upper six bits of the second byte, which are no part of it.
        int objectType = (element.data[0] | element.data[1] << 8) & 0x3FF;
        CommandErrorReason = TextNamedThingInTheWay;
        SetFirstTextArgument(static_cast<TextId>(TextLargeSceneryNameBase + objectType));
        return;
    }
    case MapElementTypeEntrance: {
        constexpr TextId entranceReasons[] = {TextRideEntranceInTheWay, TextRideExitInTheWay, TextParkEntranceInTheWay};
        // The kind is compared with the table's size before it is used as an index, so an unknown
        // kind gets the general reason.
        CommandErrorReason = element.data[0] < std::size(entranceReasons) ? entranceReasons[element.data[0]] : TextObjectInTheWay;
        return;
    }
    default:
        CommandErrorReason = TextObjectInTheWay;
        return;
    }
}

bool CheckClearance(int worldX, int worldY, int baseHeight, int clearanceHeight, std::uint8_t quarterMask) {
    ClearanceResult = ClearanceAboveGround;
    if (OffEdge(worldX, worldY)) {
        return Fail(TextOffEdgeOfMap);
    }
    for (const MapElement* element = GetTileElements(worldX, worldY);; ++element) {
        MapElementType type = GetElementType(*element);
        if (type == MapElementTypeSurface) {
            if (!CheckAgainstSurface(*element, baseHeight, clearanceHeight, quarterMask)) {
                return false;
            }
        } else if (type != MapElementTypeSkip && (element->flags & MapElementFlagProvisional) == 0 &&
                   HeightsOverlap(*element, baseHeight, clearanceHeight) &&
                   (element->flags & quarterMask & MapElementQuarterMask) != 0) {
            // One shared quarter is enough to block. Provisional elements never reach this point,
            // so a ghost does not stop a real placement.
            SetInTheWayError(*element);
            return false;
        }
        if (IsLastElement(*element)) {
            return true;
        }
    }
}

bool CheckClearanceNoSurface(int worldX, int worldY, int baseHeight, int clearanceHeight, int edge) {
    if (OffEdge(worldX, worldY)) {
        return Fail(TextOffEdgeOfMap);
    }
    // Keeps the edge in 0..3, since BlocksWall uses it as a shift count for path edges.
    edge &= 3;
    for (const MapElement* element = GetTileElements(worldX, worldY);; ++element) {
        MapElementType type = GetElementType(*element);
        if (type != MapElementTypeSurface && type != MapElementTypeSkip &&
            (element->flags & MapElementFlagProvisional) == 0 &&
            (element->flags & MapElementQuarterMask) != 0 && HeightsOverlap(*element, baseHeight, clearanceHeight) &&
            BlocksWall(*element, edge)) {
            SetInTheWayError(*element);
            return false;
        }
        if (IsLastElement(*element)) {
            return true;
        }
    }
}
