/*
 * Runs the two clearance checks against small hand-built tiles and compares the answer and the
 * refusal message with what a table expects. A case builds its tile, makes the call, then reads
 * the return value and the globals the checks write to. The message globals outlive a call, so
 * they are cleared before it. Names of things and the rule for walls beside track come from hooks,
 * which the fixture fills with fixed answers and resets afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/command_error.h"
#include "core/park_state.h"
#include "world/clearance.h"
#include "world/map_store.h"
#include "world/map_test_support.h"
#include "world/world_texts.h"

namespace {

constexpr int TileX = 10;
constexpr int TileY = 20;
constexpr int WorldX = TileX * TileSize;
constexpr int WorldY = TileY * TileSize;
constexpr TextId TrackNameForTest = 257 + 5;
constexpr TextId SceneryNameForTest = 1200;

struct Surface {
    int base = 8;
    int slope = 0;
    // Counted in steps of four height units: level 3 puts the water surface at 12.
    int waterLevel = 0;
    bool marked = false;        // carries the land-height command's temporary marker
};

// The low four flag bits are the quarters of the tile the element occupies; 0x10 on top, as in
// 0x1F, makes it provisional. What byte4 to byte6 hold depends on the type: kind of entrance,
// scenery type or path edges.
MapElement Element(MapElementType type, int base, int clearance, std::uint8_t flags = 0x0F, std::uint8_t byte4 = 0,
                   std::uint8_t byte5 = 0, std::uint8_t byte6 = 0, int direction = 0) {
    MapElement element = MakeElement(type, base, clearance, flags);
    // Direction shares its byte with the type, so it must stay within 0 to 3 or it would alter the
    // type bits above.
    element.typeAndDirection = static_cast<std::uint8_t>(element.typeAndDirection | direction);
    element.data[0] = byte4;
    element.data[1] = byte5;
    element.data[2] = byte6;
    return element;
}

MapElement Marker(int base, int clearance) {
    MapElement element = MakeElement(MapElementTypeSurface, base, clearance, 0x0F);
    // Replaces the whole byte, so nothing of the surface type passed above remains.
    element.typeAndDirection = MapElementTypeSkip << 2;
    return element;
}

class ClearanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        InitMapElements();
        ResetClearanceHooks();
        ClearanceHooks.trackName = [](const MapElement&) { return TrackNameForTest; };
        ClearanceHooks.smallSceneryName = [](const MapElement&) { return SceneryNameForTest; };
        // A wall may stand beside track and large scenery on side 2 only.
        ClearanceHooks.trackTakesWallOnSide = [](const MapElement&, int side) { return side == 2; };
        ClearanceHooks.largeSceneryTakesWallOnSide = [](const MapElement&, int side) { return side == 2; };
    }
    // The hooks are global, so answers left behind would reach tests outside this fixture.
    void TearDown() override { ResetClearanceHooks(); }

    // Rebuilds the test tile: its surface, then the elements in base order.
    void BuildTile(const Surface& surface, const std::vector<MapElement>& elements) {
        InitMapElements();
        MapElement& land = *GetTileElements(WorldX, WorldY);
        // Set before anything is placed, because elements are kept in base order: with land at 16,
        // a track at 4 has to come first.
        land.baseHeight = static_cast<std::uint8_t>(surface.base);
        land.clearanceHeight = static_cast<std::uint8_t>(surface.base);
        land.data[0] = static_cast<std::uint8_t>(surface.slope);
        land.data[1] = static_cast<std::uint8_t>(surface.waterLevel);
        if (surface.marked) {
            // Only the type changes. Base and slope stay, so a check that still looked at this
            // surface would refuse the box in the marked case.
            land.typeAndDirection = MapElementTypeSkip << 2;
        }
        for (const MapElement& element : elements) {
            // A fatal assertion leaves only this helper, so the calling test still runs its
            // expectations on the unfinished tile.
            ASSERT_NE(PlaceElement(TileX, TileY, element), nullptr);
        }
        // Free cases expect TextIdNone and unnamed blockers an argument of 0, which holds only if
        // leftovers of the case before are wiped.
        CommandErrorReason = TextIdNone;
        std::memset(TextFormatArgs, 0, sizeof TextFormatArgs);
    }
};

TextId FirstTextArgument() {
    TextId id;
    std::memcpy(&id, TextFormatArgs, sizeof id);
    return id;
}

// Heights are half-open ranges: a path from 8 to 12 blocks a box from 11 to 14, but a box starting
// at 12 only touches it and is free.
TEST_F(ClearanceTest, BoxesAgainstLandWaterAndWhatStandsOnTheTile) {
    struct Case {
        const char* what;
        Surface surface;
        std::vector<MapElement> elements;
        int base;
        int clearance;
        // Low half: the quarters the box covers. High half: the same quarters, where the base may
        // lie below a raised land corner. So 0x11 is quarter 0 with that allowance and 0x01 is
        // quarter 0 without it.
        std::uint8_t mask;
        bool free;
        TextId reason;
        // 1 means on or above the land and 2 under it; 4 is added when the box reaches below the
        // water surface, giving 5. Under both land and water it stays 2.
        std::uint8_t result;
        bool highConstructionForbidden = false;
        TextId argument = 0;
    };
    // Slopes have one bit for each corner and 16 for steep. Slope 27 (16+8+2+1) leaves corner 2
    // down, so corner 0 opposite rises two steps, from 8 to 16. With the allowance a base of 8
    // passes there, being 8 below the corner, and 7 fails. The tree limit runs from the land to
    // the box top: 44 - 8 = 36 passes, 45 - 8 = 37 does not. A large scenery type is byte4 plus
    // the low two bits of byte5, so 0x05 and 0xFF give 0x305.
    const Case cases[] = {
        {"flat land, box on it", {}, {}, 8, 12, 0x0F, true, TextIdNone, 1},
        {"box at or below the land", {}, {}, 4, 8, 0x0F, true, TextIdNone, 2},
        {"base below the water, top above it", {.waterLevel = 3}, {}, 10, 14, 0x0F, false,
         TextPartlyAboveAndBelowWater, 5},
        {"box up to the water surface", {.waterLevel = 3}, {}, 8, 12, 0x0F, true, TextIdNone, 5},
        {"box under water and under the land", {.waterLevel = 3}, {}, 2, 6, 0x0F, true, TextIdNone, 2},
        {"box above the water", {.waterLevel = 3}, {}, 12, 16, 0x0F, true, TextIdNone, 1},
        {"36 units over the land when that is the limit", {}, {}, 8, 44, 0x0F, true, TextIdNone, 1, true},
        {"37 units over the land", {}, {}, 8, 45, 0x0F, false, TextAboveTreeHeight, 1, true},
        {"37 units with no limit", {}, {}, 8, 45, 0x0F, true, TextIdNone, 1},
        {"raised corner under the quarter", {.slope = 1}, {}, 8, 12, 0x01, false, TextRaiseOrLowerLandFirst, 1},
        {"raised corner, base may lie below it", {.slope = 1}, {}, 8, 12, 0x11, true, TextIdNone, 1},
        {"raised corner under another quarter", {.slope = 1}, {}, 8, 12, 0x02, true, TextIdNone, 1},
        {"steep corner minus 8, quarter allowed below", {.slope = 27}, {}, 8, 12, 0x11, true, TextIdNone, 1},
        {"steep corner minus 8, quarter not allowed", {.slope = 27}, {}, 8, 12, 0x01, false,
         TextRaiseOrLowerLandFirst, 1},
        {"steep corner minus 9, even when allowed", {.slope = 27}, {}, 7, 12, 0x11, false,
         TextRaiseOrLowerLandFirst, 1},
        {"steep 27 raises corner 1 one step only", {.slope = 27}, {}, 12, 16, 0x02, true, TextIdNone, 1},
        {"steep 23 raises corner 1 two steps", {.slope = 23}, {}, 12, 16, 0x02, false, TextRaiseOrLowerLandFirst, 1},
        {"steep 30 raises corner 2 two steps", {.slope = 30}, {}, 15, 18, 0x04, false, TextRaiseOrLowerLandFirst, 1},
        {"steep 29 raises corner 3 two steps", {.slope = 29}, {}, 16, 18, 0x08, true, TextIdNone, 1},
        {"all high bits skip the land test", {.slope = 27}, {}, 0, 12, 0xFF, true, TextIdNone, 1},
        {"marked surface is passed over", {.slope = 27, .marked = true}, {}, 0, 12, 0x0F, true, TextIdNone, 1},
        {"footpath overlapping", {}, {Element(MapElementTypePath, 8, 12)}, 11, 14, 0x0F, false,
         TextFootpathInTheWay, 1},
        {"footpath just below the box", {}, {Element(MapElementTypePath, 8, 12)}, 12, 16, 0x0F, true, TextIdNone, 1},
        {"footpath just above the box", {}, {Element(MapElementTypePath, 12, 16)}, 8, 12, 0x0F, true, TextIdNone, 1},
        {"provisional footpath", {}, {Element(MapElementTypePath, 8, 12, 0x1F)}, 8, 12, 0x0F, true, TextIdNone, 1},
        {"marker element", {}, {Marker(8, 12)}, 8, 12, 0x0F, true, TextIdNone, 1},
        {"scenery in another quarter", {}, {Element(MapElementTypeSmallScenery, 8, 12, 0x01)}, 8, 12, 0x02, true,
         TextIdNone, 1},
        {"scenery in a shared quarter", {}, {Element(MapElementTypeSmallScenery, 8, 12, 0x01)}, 8, 12, 0x03, false,
         TextNamedThingInTheWay, 1, false, SceneryNameForTest},
        {"track", {}, {Element(MapElementTypeTrack, 8, 14)}, 8, 12, 0x0F, false, TextNamedThingInTheWay, 1, false,
         TrackNameForTest},
        {"track under the land stops the walk before the land", {.base = 16}, {Element(MapElementTypeTrack, 4, 10)},
         6, 8, 0x0F, false, TextNamedThingInTheWay, 1, false, TrackNameForTest},
        {"large scenery of type 0x305", {}, {Element(MapElementTypeLargeScenery, 8, 14, 0x0F, 0x05, 0xFF)}, 8, 12,
         0x0F, false, TextNamedThingInTheWay, 1, false, 2180 + 0x305},
        {"ride entrance", {}, {Element(MapElementTypeEntrance, 8, 14, 0x0F, 0)}, 8, 12, 0x0F, false,
         TextRideEntranceInTheWay, 1},
        {"ride exit", {}, {Element(MapElementTypeEntrance, 8, 14, 0x0F, 1)}, 8, 12, 0x0F, false, TextRideExitInTheWay, 1},
        {"park entrance", {}, {Element(MapElementTypeEntrance, 8, 14, 0x0F, 2)}, 8, 12, 0x0F, false,
         TextParkEntranceInTheWay, 1},
        {"entrance of another kind", {}, {Element(MapElementTypeEntrance, 8, 14, 0x0F, 7)}, 8, 12, 0x0F, false,
         TextObjectInTheWay, 1},
        {"wall", {}, {Element(MapElementTypeWall, 8, 14)}, 8, 12, 0x0F, false, TextObjectInTheWay, 1},
        {"banner", {}, {Element(MapElementTypeBanner, 8, 14)}, 8, 12, 0x0F, false, TextObjectInTheWay, 1},
        {"first blocker names the failure", {}, {Element(MapElementTypePath, 8, 12), Element(MapElementTypeWall, 9, 12)},
         8, 12, 0x0F, false, TextFootpathInTheWay, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildTile(c.surface, c.elements);
        // Assigns all the flags, so a case with the height limit does not pass it on to the next.
        ParkState.parkFlags = c.highConstructionForbidden ? 0x20 : 0;
        EXPECT_EQ(CheckClearance(WorldX, WorldY, c.base, c.clearance, c.mask), c.free);
        EXPECT_EQ(CommandErrorReason, c.reason);
        // Checked on refusals too: the track under land at 16 gives 1 although the box at 6 to 8
        // is below that land, since the walk ends at the track.
        EXPECT_EQ(ClearanceResult, c.result);
        EXPECT_EQ(FirstTextArgument(), c.argument);
    }
}

// Free coordinates run from 32 to 4063: 4063 / 32 is tile 126 and free, while 4064 / 32 is tile
// 127 and refused, as is tile 0.
TEST_F(ClearanceTest, BorderTilesAreOffTheEdgeBeforeAnythingElse) {
    struct Case {
        int x;
        int y;
        bool free;
    };
    constexpr Case cases[] = {
        {0, WorldY, false}, {31, WorldY, false}, {32, WorldY, true}, {4063, WorldY, true}, {4064, WorldY, false},
        {WorldX, 31, false}, {WorldX, 4064, false}, {-32, WorldY, false}, {WorldX, 9000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // A path that would block everywhere on the map.
        InitMapElements();
        if (IsOnMap(c.x, c.y)) {
            ASSERT_NE(PlaceElement(c.x / 32, c.y / 32, Element(MapElementTypePath, 4, 40)), nullptr);
            // Index 1 is the path, behind the surface at index 0. Being provisional it blocks
            // nothing, so a refusal has to come from the border rule.
            MapTilePointers[GetTileIndex(c.x, c.y)][1].flags |= MapElementFlagProvisional;   // not in the way
        }
        CommandErrorReason = TextIdNone;
        EXPECT_EQ(CheckClearance(c.x, c.y, 8, 12, 0x0F), c.free);
        EXPECT_EQ(CheckClearanceNoSurface(c.x, c.y, 8, 12, 0), c.free);
        EXPECT_EQ(CommandErrorReason, c.free ? TextIdNone : TextOffEdgeOfMap);
    }
}

// For track and large scenery, the side asked of the hook is the edge minus the element's
// direction, modulo 4. With direction 3, edge 1 gives side 2, which takes a wall, and edge 2 gives
// side 3, which does not.
TEST_F(ClearanceTest, WallsAreBlockedOnlyByWhatStandsAlongTheirEdge) {
    struct Case {
        const char* what;
        MapElement element;
        int edge;
        bool free;
        TextId reason;
    };
    // A path blocks when its last byte has the bit of the wall's edge: 0x04 is edge 2, so a wall
    // on edge 1 is free.
    const Case cases[] = {
        {"entrance", Element(MapElementTypeEntrance, 8, 14, 0x0F, 1), 0, false, TextRideExitInTheWay},
        {"entrance occupying no quarter", Element(MapElementTypeEntrance, 8, 14, 0x00, 1), 0, true, TextIdNone},
        {"path with an edge there", Element(MapElementTypePath, 8, 12, 0x0F, 0, 0, 0x04), 2, false,
         TextFootpathInTheWay},
        {"path without an edge there", Element(MapElementTypePath, 8, 12, 0x0F, 0, 0, 0x04), 1, true, TextIdNone},
        {"track taking the wall (edge 3, direction 1: side 2)",
         Element(MapElementTypeTrack, 8, 14, 0x0F, 0, 0, 0, 1), 3, true, TextIdNone},
        {"track refusing the wall (edge 0, direction 1: side 3)",
         Element(MapElementTypeTrack, 8, 14, 0x0F, 0, 0, 0, 1), 0, false, TextNamedThingInTheWay},
        {"large scenery taking the wall", Element(MapElementTypeLargeScenery, 8, 14, 0x0F, 0, 0, 0, 3), 1, true,
         TextIdNone},
        {"large scenery refusing the wall", Element(MapElementTypeLargeScenery, 8, 14, 0x0F, 0, 0, 0, 3), 2, false,
         TextNamedThingInTheWay},
        {"small scenery", Element(MapElementTypeSmallScenery, 8, 14), 0, true, TextIdNone},
        {"another wall", Element(MapElementTypeWall, 8, 14), 0, true, TextIdNone},
        {"banner", Element(MapElementTypeBanner, 8, 14), 0, true, TextIdNone},
        {"entrance below the wall", Element(MapElementTypeEntrance, 2, 8, 0x0F, 1), 0, true, TextIdNone},
        {"provisional entrance", Element(MapElementTypeEntrance, 8, 14, 0x1F, 1), 0, true, TextIdNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Slope 27 lifts corner 0 to 16, above the wall's base of 8, so a land test would show up
        // as a refusal in the free rows.
        BuildTile({.base = 8, .slope = 27}, {c.element});   // the land itself never blocks a wall
        EXPECT_EQ(CheckClearanceNoSurface(WorldX, WorldY, 8, 12, c.edge), c.free);
        EXPECT_EQ(CommandErrorReason, c.reason);
    }
}

TEST_F(ClearanceTest, DefaultHooksNameNothingAndRefuseWalls) {
    // Undoes what SetUp installed, otherwise the track would answer with the test name.
    ResetClearanceHooks();
    BuildTile({}, {Element(MapElementTypeTrack, 8, 14)});
    EXPECT_FALSE(CheckClearanceNoSurface(WorldX, WorldY, 8, 12, 0));
    EXPECT_FALSE(CheckClearance(WorldX, WorldY, 8, 12, 0x0F));
    EXPECT_EQ(FirstTextArgument(), TextIdNone);
}

}  // namespace
