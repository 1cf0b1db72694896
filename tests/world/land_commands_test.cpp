/*
 * Runs the land commands through DoGameCommand on a flat map and compares the returned cost, the
 * error reason and the surface elements left behind. The commands work on global state, so the
 * fixture rebuilds the park, map and command table before each test, and tests that loop over
 * cases on one tile either rebuild it again or rewrite the tile. The raise and lower slope tables
 * are checked on their own, without a map. Smoothing is compared with a simple model of how far
 * corners may differ instead of with fixed heights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/command_error.h"
#include "core/game_command.h"
#include "core/game_command_pause.h"
#include "core/park_state.h"
#include "world/land.h"
#include "world/land_commands.h"
#include "world/land_slope_tables.h"
#include "world/map_selection.h"
#include "world/map_store.h"
#include "world/sprite_table.h"
#include "world/map_test_support.h"
#include "world/world_texts.h"

namespace {

constexpr std::uint16_t Apply = GameCommandFlagApply;

// Height of one corner in map units, where a step is 4. A tile with base 10 and only corner 2
// raised gives 14 for that corner and 10 for the other three.
int CornerHeight(int base, int slope, int corner) { return base + SlopeCornerSteps(slope, corner) * LandStepUnits; }

class LandCommandTest : public ::testing::Test {
protected:
    // Also called by tests between their cases, so it has to undo whatever an earlier case left:
    // ownership, park flags, pause and placed elements. The fresh map is flat at height 4.
    void SetUp() override {
        ResetParkStateBlock();
        ParkState.mapEdgeLimit = 4095;
        ParkState.parkCash = 1'000'000;
        ParkState.landPrice = 900;
        ParkState.constructionRightsPrice = 400;
        InitMapElements();
        ResetSprites();   // the commands clear litter through the sprites' tile chains
        ResetMapSelection();
        ResetGameCommands();
        RegisterLandCommands();
        GamePausedFlags = 0;
        // The outermost row on each side stays unowned.
        for (int y = 1; y < MapSizeTiles - 1; ++y) {
            for (int x = 1; x < MapSizeTiles - 1; ++x) Surface(x, y).data[3] = OwnershipLandOwned;
        }
    }
    void TearDown() override {
        ResetGameCommands();
        ResetMapSelection();
        GamePausedFlags = 0;
    }

    static MapElement& Surface(int tileX, int tileY) { return *GetSurfaceElement(tileX * TileSize, tileY * TileSize); }
    // Returns the cost or GameCommandFailure. The height is in map units and the slope is the
    // tile's slope code, both passed on unchecked so that the tests can send bad ones.
    static Money SetHeight(int tileX, int tileY, int height, int slope, std::uint16_t flags = Apply) {
        GameCommandArgs args;
        args.values[0] = tileX * TileSize;
        args.values[1] = tileY * TileSize;
        args.values[2] = height;
        args.values[3] = slope;
        return DoGameCommand(GameCommandSetLandHeight, flags, args);
    }
    // Takes tiles, both ends included, and gives the low corner as the command's position too. The
    // last argument is the corner or whole tile for raising and lowering, and the direction, 1 or
    // -1, for smoothing.
    static Money Area(GameCommand command, int x0, int y0, int x1, int y1, int last) {
        return DoGameCommand(command, Apply,
                             LandAreaArgs(x0 * TileSize, y0 * TileSize, x0 * TileSize, x1 * TileSize, y0 * TileSize,
                                          y1 * TileSize, last));
    }
    static TextId FirstTextArgument() {
        TextId id;
        std::memcpy(&id, TextFormatArgs, sizeof id);
        return id;
    }
};

// Every raise or lower by the tables yields a valid slope, moves the chosen corner one step (the
// lowest or highest corners for the whole tile) and moves no corner the other way.
TEST(LandSlopeTables, EveryEntryMovesItsCornerOneStep) {
    for (int raise = 0; raise < 2; ++raise) {
        const auto& table = raise ? RaiseSlopeTable : LowerSlopeTable;
        const int step = raise ? LandStepUnits : -LandStepUnits;
        for (int kind = 0; kind < LandSelectionKindCount; ++kind) {
            for (int slope = 0; slope < 32; ++slope) {
                // Some of the 32 codes describe no shape a tile can have. Their table entries are
                // not looked at.
                if (!IsValidSlopeCode(slope)) continue;
                SCOPED_TRACE(testing::Message() << "raise " << raise << " kind " << kind << " slope " << slope);
                // An entry packs the new slope into its low five bits, with a flag that says the
                // base moves one step as well. Raising a whole flat tile from 40 keeps slope 0 and
                // sets the flag, giving base 44 and all four corners 4 higher.
                const int entry = table[kind][slope];
                const int newSlope = entry & 31;
                const int newBase = 40 + ((entry & LandSlopeBaseStep) ? step : 0);
                ASSERT_TRUE(IsValidSlopeCode(newSlope));
                // Finds the lowest corner for raising and the highest for lowering. For the whole
                // tile, the corners at this height are the ones that must move.
                int extreme = CornerHeight(40, slope, 0);
                for (int corner = 1; corner < 4; ++corner) {
                    const int h = CornerHeight(40, slope, corner);
                    extreme = raise ? std::min(extreme, h) : std::max(extreme, h);
                }
                for (int corner = 0; corner < 4; ++corner) {
                    const int before = CornerHeight(40, slope, corner);
                    const int moved = CornerHeight(newBase, newSlope, corner) - before;
                    const bool chosen = kind == LandSelectionWholeTile ? before == extreme : corner == kind;
                    if (chosen) {
                        EXPECT_EQ(moved, step) << "corner " << corner;
                    } else {
                        // A corner that was not chosen may be pulled along to keep the shape
                        // valid, but by one full step at most and in the same direction.
                        EXPECT_TRUE(moved == 0 || moved == step) << "corner " << corner;
                    }
                }
            }
        }
    }
}

TEST_F(LandCommandTest, SetLandHeightChecksInOrder) {
    struct Case {
        const char* name;
        int height;
        int slope;
        // A plain function pointer is enough because the lambdas capture nothing; they reach the
        // map through the fixture's static helpers and the globals.
        void (*prepare)();
        TextId reason;   // TextIdNone: succeeds
        TextId argument = TextIdNone;
    };
    // The height cases fit a ceiling of 124 for the highest corner. Slope 1 lifts a corner one
    // step, so 124 becomes 128 and fails. Slope 23 lifts one two steps: 120 reaches 128 and fails,
    // while 116 reaches 124 and passes.
    const Case cases[] = {
        {"too low", 3, 0, [] {}, TextTooLow},
        {"lowest", 4, 0, [] {}, TextIdNone},
        {"highest flat", 124, 0, [] {}, TextIdNone},
        {"highest sloped", 124, 1, [] {}, TextTooHigh},
        {"steep near the top", 120, 23, [] {}, TextTooHigh},
        {"steep below it", 116, 23, [] {}, TextIdNone},
        {"slope code no tile has", 10, 15, [] {}, TextBadCommandArguments},
        {"paused", 10, 0, [] { GamePausedFlags = 1; }, TextConstructionNotAllowedWhilePaused},
        {"forbidden", 10, 0, [] { ParkState.parkFlags |= ParkFlagForbidLandscapeChanges; },
         TextForbiddenByLocalAuthority},
        {"not owned", 10, 0, [] { Surface(20, 20).data[3] = 0; }, TextLandNotOwnedByPark},
        {"tree far above", 10, 0, [] { PlaceElement(20, 20, MakeElement(MapElementTypeSmallScenery, 60, 70)); },
         TextNamedThingInTheWay},
        {"water ride under its water", 16, 0,
         [] {
             // Water level 4 is height 16, so the track from 12 to 14 lies under the surface, and
             // land raised to 16 would bury it.
             Surface(20, 20).typeAndDirection |= SurfaceFlagWaterRide;
             SetWaterLevel(Surface(20, 20), 4);
             PlaceElement(20, 20, MakeElement(MapElementTypeTrack, 12, 14));
         },
         TextNamedThingInTheWay},
        {"path above the new land", 12, 0, [] { PlaceElement(20, 20, MakeElement(MapElementTypePath, 10, 12)); },
         TextFootpathInTheWay},
        {"provisional path", 12, 0,
         [] { PlaceElement(20, 20, MakeElement(MapElementTypePath, 10, 12, 0x0F | MapElementFlagProvisional)); },
         TextIdNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new map and park, or the pause, the forbidding flag and the placed
        // elements would carry over and decide the later cases.
        SetUp();
        c.prepare();
        const Money cost = SetHeight(20, 20, c.height, c.slope);
        if (c.reason == TextIdNone) {
            EXPECT_EQ(cost, SetLandHeightCost);
            EXPECT_EQ(Surface(20, 20).baseHeight, c.height);
            // Clearance equals the base even on a sloped tile; the raised corners are not counted
            // in it.
            EXPECT_EQ(Surface(20, 20).clearanceHeight, c.height);
            EXPECT_EQ(GetSurfaceSlope(Surface(20, 20)), c.slope);
        } else {
            EXPECT_EQ(cost, GameCommandFailure);
            EXPECT_EQ(CommandErrorReason, c.reason);
            // A refused command must leave the land at its starting height.
            EXPECT_EQ(Surface(20, 20).baseHeight, 4);
        }
    }
}

TEST_F(LandCommandTest, UndergroundElementsAndWater) {
    // Base and clearance are set together, as the command itself leaves them.
    Surface(20, 20).baseHeight = Surface(20, 20).clearanceHeight = 20;
    // The path lies under the land: before the surface in the run.
    PlaceElement(20, 20, MakeElement(MapElementTypePath, 8, 12));
    const MapElement* first = GetTileElements(20 * TileSize, 20 * TileSize);
    ASSERT_EQ(GetElementType(first[0]), MapElementTypePath);
    // Land at 8 would cut through the path, which fills 8 to 12. Land at 12 only touches its top
    // and is allowed.
    EXPECT_EQ(SetHeight(20, 20, 8, 0), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextFootpathInTheWay);
    EXPECT_EQ(SetHeight(20, 20, 12, 0), SetLandHeightCost);

    SetWaterLevel(Surface(30, 30), 2);   // water surface at height 8
    EXPECT_EQ(SetHeight(30, 30, 4, 0), SetLandHeightCost);
    EXPECT_EQ(GetWaterLevel(Surface(30, 30)), 2);
    // Land that reaches the water surface removes the water, so the level falls to 0. Land at 4
    // stayed below it and kept the level.
    EXPECT_EQ(SetHeight(30, 30, 8, 0), SetLandHeightCost);
    EXPECT_EQ(GetWaterLevel(Surface(30, 30)), 0);
}

TEST_F(LandCommandTest, RaiseChangesOnlyTheLowestTiles) {
    Surface(10, 10).baseHeight = Surface(10, 10).clearanceHeight = 10;
    Surface(11, 10).baseHeight = Surface(11, 10).clearanceHeight = 10;
    Surface(12, 10).baseHeight = Surface(12, 10).clearanceHeight = 12;
    // Confirms the starting state: every other tile is still at 4. FAIL leaves the test at the
    // first wrong tile instead of reporting thousands.
    for (int x = 0; x < MapSizeTiles; ++x) {
        for (int y = 0; y < MapSizeTiles; ++y) {
            if ((y != 10 || x < 10 || x > 12) && Surface(x, y).baseHeight != 4) FAIL();
        }
    }
    // The lowest base in the area is 10, so the two tiles there rise to 14 and are paid for. The
    // tile at 12 is neither moved nor charged.
    EXPECT_EQ(Area(GameCommandRaiseLand, 10, 10, 12, 10, LandSelectionWholeTile), 2 * SetLandHeightCost);
    EXPECT_EQ(Surface(10, 10).baseHeight, 14);
    EXPECT_EQ(Surface(11, 10).baseHeight, 14);
    EXPECT_EQ(Surface(12, 10).baseHeight, 12);

    // Lowering takes the highest tops: the two at 14.
    EXPECT_EQ(Area(GameCommandLowerLand, 10, 10, 12, 10, LandSelectionWholeTile), 2 * SetLandHeightCost);
    EXPECT_EQ(Surface(10, 10).baseHeight, 10);
    EXPECT_EQ(Surface(12, 10).baseHeight, 12);

    // Corner 2 of tile 12 alone.
    EXPECT_EQ(Area(GameCommandRaiseLand, 12, 10, 12, 10, 2), SetLandHeightCost);
    EXPECT_EQ(GetSurfaceSlope(Surface(12, 10)), SlopeCornerLowXLowY);
}

TEST_F(LandCommandTest, WhenEveryTileFailsTheLastReasonStands) {
    // Tile 10 fails for ownership and tile 11 for the scenery on it. The reason kept is that of
    // tile 11, the later one.
    Surface(10, 10).data[3] = 0;
    PlaceElement(11, 10, MakeElement(MapElementTypeSmallScenery, 4, 10));
    EXPECT_EQ(Area(GameCommandRaiseLand, 10, 10, 11, 10, LandSelectionWholeTile), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextNamedThingInTheWay);

    // 7 names neither a corner nor the whole tile. The call after it has a valid selection but an
    // x range that runs backwards, from 64 to 32.
    EXPECT_EQ(Area(GameCommandRaiseLand, 10, 10, 11, 10, 7), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextBadCommandArguments);
    EXPECT_EQ(DoGameCommand(GameCommandRaiseLand, Apply, LandAreaArgs(0, 0, 64, 32, 0, 0, 4)), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextBadCommandArguments);
    // Wholly off the map's low edge: no tile to raise.
    EXPECT_EQ(DoGameCommand(GameCommandRaiseLand, Apply, LandAreaArgs(0, 0, -96, -32, -96, -32, 4)), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextOffEdgeOfMap);
    // Smoothing at the map's corner changes what lies on the map and never fails.
    EXPECT_GE(DoGameCommand(GameCommandSmoothLand, Apply, LandAreaArgs(32, 32, 32, 32, 32, 32, 1)), 0);
    EXPECT_EQ(Surface(1, 1).baseHeight, 8);
}

// The slow model of the smoothing: every corner point within `rings` tiles of the area lies
// within 4 x its distance (along x plus along y) from the area of the facing area corner.
void ExpectSmoothed(int x0, int y0, int x1, int y1, int rings) {
    // Height of the grid point (px, py) as tile (tx, ty) has it. Neighbouring tiles share points
    // but each stores its own slope, so the tile must be named. Corners are numbered 0 at high x
    // and high y, 1 at high x and low y, 2 at low x and low y, and 3 at low x and high y.
    auto cornerAt = [](int px, int py, int tx, int ty) {
        const MapElement& s = *GetSurfaceElement(tx * TileSize, ty * TileSize);
        const int dx = px - tx, dy = py - ty;
        const int corner = dx ? (dy ? 0 : 1) : (dy ? 3 : 2);
        return CornerHeight(s.baseHeight, GetSurfaceSlope(s), corner);
    };
    for (int ring = 1; ring <= rings; ++ring) {
        const int inner = ring - 1;
        for (int ty = y0 - ring; ty <= y1 + ring; ++ty) {
            for (int tx = x0 - ring; tx <= x1 + ring; ++tx) {
                // The loops cover the whole square, and this keeps just the tiles whose distance
                // from the area, the larger of the x and y distances, is exactly this ring.
                if (std::max({x0 - tx, tx - x1, y0 - ty, ty - y1}) != ring) continue;
                for (int dx = 0; dx < 2; ++dx) {
                    for (int dy = 0; dy < 2; ++dy) {
                        const int px = tx + dx, py = ty + dy;
                        // Only the points on the ring's inner side are compared; the outer ones
                        // are looked at as inner points of the next ring. In ring 1 these lie on
                        // the area's own edge, where the allowed difference is 0, so the two edges
                        // must meet exactly.
                        if (px < x0 - inner || px > x1 + 1 + inner || py < y0 - inner || py > y1 + 1 + inner) continue;
                        // Clamping gives the nearest corner point of the area, and clamping to
                        // tiles gives the area tile that owns it. With a single tile at 50, point
                        // 49 in the same row clamps to 50, is one away and may differ by 4.
                        const int cx = std::clamp(px, x0, x1 + 1), cy = std::clamp(py, y0, y1 + 1);
                        const int reference = cornerAt(cx, cy, std::clamp(px, x0, x1), std::clamp(py, y0, y1));
                        const int allowed = 4 * (std::abs(px - cx) + std::abs(py - cy));
                        EXPECT_LE(std::abs(cornerAt(px, py, tx, ty) - reference), allowed)
                            << "ring " << ring << " tile " << tx << "," << ty << " corner point " << px << "," << py;
                    }
                }
            }
        }
    }
}

TEST_F(LandCommandTest, SmoothingPullsTheRingsIntoSlopes) {
    struct Case {
        int size;
        int rings;
    };
    // The rings are how far twelve steps spread: 8 around a single tile and 6 around a five by
    // five area.
    for (const Case c : {Case{1, 8}, Case{5, 6}}) {
        SCOPED_TRACE(c.size);
        SetUp();
        const int x0 = 50, y0 = 50, x1 = 50 + c.size - 1, y1 = 50 + c.size - 1;
        // The model is checked after each step, since every command starts from the slopes the one
        // before it left. Twelve raises bring the area from 4 to 52.
        for (int step = 0; step < 12; ++step) {
            EXPECT_GT(Area(GameCommandSmoothLand, x0, y0, x1, y1, 1), 0);
            ExpectSmoothed(x0, y0, x1, y1, c.rings);
        }
        EXPECT_EQ(Surface(x0, y0).baseHeight, 4 + 12 * LandStepUnits);
        // The last ring smoothed rose; the one beyond it did not.
        EXPECT_GT(Surface(x0 - c.rings, y0).baseHeight + GetSurfaceSlope(Surface(x0 - c.rings, y0)), 4);
        EXPECT_EQ(Surface(x0 - c.rings - 1, y0).baseHeight, 4);
        EXPECT_EQ(GetSurfaceSlope(Surface(x0 - c.rings - 1, y0)), 0);
        // The same number of steps down must bring the area back to 4, with the rings still within
        // the limits on the way.
        for (int step = 0; step < 12; ++step) {
            Area(GameCommandSmoothLand, x0, y0, x1, y1, -1);
            ExpectSmoothed(x0, y0, x1, y1, c.rings);
        }
        EXPECT_EQ(Surface(x0, y0).baseHeight, 4);
    }
}

TEST_F(LandCommandTest, SurfaceStylesOverARectangle) {
    for (int x = 10; x < 15; ++x) {
        for (int y = 10; y < 15; ++y) SetGrassLength(Surface(x, y), 4);
    }
    Surface(14, 14).data[3] = 0;   // not owned: left alone
    GamePausedFlags = 1;
    // While paused the command reports cost 0 rather than failure, and the grass length shows that
    // nothing was changed.
    EXPECT_EQ(DoGameCommand(GameCommandChangeSurfaceStyle, Apply, LandAreaArgs(320, 320, 448, 448, LandStyleNone, 3, 0)),
              0);
    EXPECT_EQ(GetGrassLength(Surface(10, 10)), 4);
    GamePausedFlags = 0;
    // The world range 320 to 448 covers tiles 10 to 14 both ways, 25 in all. The one that is not
    // owned is neither changed nor charged, which leaves 24.
    EXPECT_EQ(DoGameCommand(GameCommandChangeSurfaceStyle, Apply, LandAreaArgs(320, 320, 448, 448, LandStyleNone, 3, 0)),
              24 * EdgeStyleChangeCost);
    for (int x = 10; x < 15; ++x) {
        for (int y = 10; y < 15; ++y) {
            const bool owned = x != 14 || y != 14;
            // Changing only the edge style still cuts the grass, from 4 to 1.
            EXPECT_EQ(GetGrassLength(Surface(x, y)), owned ? 1 : 4);
            EXPECT_EQ(GetEdgeStyle(Surface(x, y)), owned ? 3 : 0);
        }
    }
    // These tiles already have edge style 3 from the call above, so only the new terrain is
    // charged, for two tiles.
    EXPECT_EQ(DoGameCommand(GameCommandChangeSurfaceStyle, Apply, LandAreaArgs(320, 320, 352, 320, 1, 3, 0)),
              2 * SurfaceStyleCosts[1]);
    EXPECT_EQ(GetTerrainStyle(Surface(11, 10)), 1);
    EXPECT_EQ(DoGameCommand(GameCommandChangeSurfaceStyle, Apply, LandAreaArgs(320, 320, 352, 320, 8, 3, 0)),
              GameCommandFailure);
    // With no style chosen for terrain or edge there is nothing to do, which costs 0 and is no
    // failure.
    EXPECT_EQ(DoGameCommand(GameCommandChangeSurfaceStyle, Apply,
                            LandAreaArgs(320, 320, 352, 320, LandStyleNone, LandStyleNone, 0)),
              0);
}

TEST_F(LandCommandTest, BuyingAndOfferingLand) {
    auto buy = [](int tileX, int tileY, int operation) {
        GameCommandArgs args;
        args.values[0] = tileX * TileSize;
        args.values[1] = tileY * TileSize;
        args.values[2] = operation;
        return DoGameCommand(GameCommandBuyLand, Apply, args);
    };
    // The tile and its neighbours start unowned, so any fence found on a neighbour later must come
    // from the tile in the middle.
    for (int x = 60; x <= 62; ++x) {
        for (int y = 60; y <= 62; ++y) Surface(x, y).data[3] = 0;
    }
    struct Case {
        int operation;
        std::uint8_t before;
        Money cost;
        TextId reason;
        std::uint8_t after;   // ownership bits of the tile
    };
    // Buying sets the owned bit and keeps the for-sale bit. Buying what the park has already is
    // free, and so are rights on owned land. Giving up land drops the rights with it. Operation 9
    // has no name and acts as buying land.
    constexpr Case cases[] = {
        {LandPurchaseBuyLand, OwnershipLandForSale, 900, TextIdNone, OwnershipLandForSale | OwnershipLandOwned},
        {LandPurchaseBuyLand, OwnershipLandOwned, 0, TextIdNone, OwnershipLandOwned},
        {LandPurchaseBuyLand, 0, GameCommandFailure, TextLandNotForSale, 0},
        {9, OwnershipLandForSale, 900, TextIdNone, OwnershipLandForSale | OwnershipLandOwned},
        {LandPurchaseGiveUpLand, OwnershipLandOwned | OwnershipRightsOwned, 0, TextIdNone, 0},
        {LandPurchaseBuyRights, OwnershipRightsForSale, 400, TextIdNone, OwnershipRightsForSale | OwnershipRightsOwned},
        {LandPurchaseBuyRights, OwnershipLandOwned, 0, TextIdNone, OwnershipLandOwned},
        {LandPurchaseBuyRights, 0, GameCommandFailure, TextRightsNotForSale, 0},
        {LandPurchaseGiveUpRights, OwnershipRightsOwned, 0, TextIdNone, 0},
        {LandPurchaseOfferLand, 0, 0, TextIdNone, OwnershipLandForSale},
        {LandPurchaseOfferRights, 0, 0, TextIdNone, OwnershipRightsForSale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "operation " << c.operation << " before " << int(c.before));
        Surface(61, 61).data[3] = c.before;
        // Ownership was written straight into the map byte, so the fences are worked out again
        // here. Otherwise the neighbours would still carry those of the previous case.
        for (int x = 60; x <= 62; ++x) {
            for (int y = 60; y <= 62; ++y) UpdateParkFences(x * TileSize, y * TileSize);
        }
        EXPECT_EQ(buy(61, 61, c.operation), c.cost);
        if (c.reason != TextIdNone) {
            EXPECT_EQ(CommandErrorReason, c.reason);
        }
        // Fences share this byte with the ownership bits, so they are masked out before comparing.
        EXPECT_EQ(Surface(61, 61).data[3] & ~ParkFenceMask, c.after);
        // The fence is kept on the unowned side: the bought tile has none, and each of its four
        // neighbours has one on the side that faces it. A refused purchase leaves no fence to look
        // for.
        if (c.operation == LandPurchaseBuyLand || c.operation == 9) {
            EXPECT_EQ(GetParkFences(Surface(61, 61)), 0);
            if (c.after & OwnershipLandOwned) {
                EXPECT_NE(GetParkFences(Surface(60, 61)) & ParkFenceTowardHighX, 0);
                EXPECT_NE(GetParkFences(Surface(61, 60)) & ParkFenceTowardHighY, 0);
                EXPECT_NE(GetParkFences(Surface(62, 61)) & ParkFenceTowardLowX, 0);
                EXPECT_NE(GetParkFences(Surface(61, 62)) & ParkFenceTowardLowY, 0);
            }
        }
        // Giving the land up must also take away the fence that the neighbour had toward it.
        if (c.operation == LandPurchaseGiveUpLand) {
            EXPECT_EQ(GetParkFences(Surface(60, 61)) & ParkFenceTowardHighX, 0);
        }
    }
}

}  // namespace
