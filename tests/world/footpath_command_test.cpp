/*
 * Sends place and remove commands for footpaths to a test map and checks the price returned, the
 * reason left behind by a refusal, and the map elements afterwards. The tests work in tile
 * coordinates through `Place` and `Remove`, then read the tile back with `PathAt`. What one call
 * builds stays for the next call in the same test, so the order of the calls decides the expected
 * prices. A refusal returns `GameCommandFailure`, and its reason has to be read from
 * `CommandErrorReason` before another command runs.
 */
#include "world/footpath_test_support.h"

#include "world/pending_world.h"
#include "core/game_steps.h"
#include "world/world_install.h"
#include "world/world_texts.h"

namespace {

// Without this flag a command returns its price and leaves the map alone; the other flags are
// combined with it by OR.
constexpr std::uint16_t Apply = GameCommandFlagApply;

// Each price depends on the path the previous line left. With the land at 12, a path at 20 stands
// (20 - 12) / 4 = 2 steps above it, so it costs 120 + 2 * 50 = 220.
TEST_F(FootpathTest, PricesOfNewPathsRestylesAndAdditions) {
    Surface(20, 20).baseHeight = 12;
    Surface(20, 20).clearanceHeight = 12;
    EXPECT_EQ(Place(20, 20, 20, 1), 220) << "120 and two land steps of supports";
    EXPECT_EQ(Place(20, 20, 4, 1), 320) << "below the land";
    EXPECT_EQ(Place(20, 20, 20, 1), 0) << "the same path again";
    EXPECT_EQ(Place(20, 20, 20, 2), 60) << "a new surface";
    EXPECT_EQ(Place(20, 20, 20, 2, 0, 0, 3), 60) << "a new variant";
    EXPECT_EQ(Place(20, 20, 20, 2, 0, 1, 3), 40) << "a lamp";
    // Fountains cost their full 200 although a lamp already paid for is lost; nothing is credited
    // for it.
    EXPECT_EQ(Place(20, 20, 20, 2, 0, 5, 3), 200) << "fountains instead";
    EXPECT_EQ(Place(21, 21, 4, 1, 0, 4), 120) << "an addition on a new path is not charged";
    // In the slope argument the value 4 makes the path sloped, and the low two bits give the
    // direction it rises toward, here 1.
    EXPECT_EQ(Place(22, 22, 4, 0, 4 | 1), 120) << "a sloped queue on flat land";
    // The refund is a flat 100: supports, restyles and fountains paid for above add nothing to it.
    EXPECT_EQ(Remove(20, 20, 20), -100);
    EXPECT_EQ(Remove(20, 20, 4, Apply | GameCommandFlagNoCost), 0);
    EXPECT_EQ(PathAt(20, 20, 4), nullptr);
    EXPECT_EQ(Remove(20, 20, 4), 0) << "nothing there: nothing to refund";
}

TEST_F(FootpathTest, ThePathIsWrittenAsPlaced) {
    // Height 8 is one step above the land at 4, so the price is 120 + 50 = 170, with the lamp
    // included.
    ASSERT_EQ(Place(30, 30, 8, 3, 4 | 2, 1, 2, Apply | GameCommandFlagGhost), 170);
    const MapElement* path = PathAt(30, 30, 8);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(GetElementType(*path), MapElementTypePath);
    EXPECT_EQ(GetPathVariant(*path), 2);
    EXPECT_EQ(GetPathType(*path), 3);
    EXPECT_TRUE(IsPathSloped(*path));
    EXPECT_EQ(GetPathSlopeDirection(*path), 2);
    EXPECT_EQ(GetPathAddition(*path), 1);
    EXPECT_EQ(path->clearanceHeight, 20);
    EXPECT_EQ(path->flags & 0x1F, 0x0F | MapElementFlagProvisional);
    EXPECT_EQ(GetPathRide(*path), PathRideNone);
    EXPECT_EQ(GetPathEdges(*path), 0);
    EXPECT_EQ(CurrentExpenditureCategory, ExpenditureCategoryLandscaping);
    EXPECT_EQ(GameCommandPosition.x, 30 * 32 + 16);
    // z counts four to each unit of base height, so a path at 8 reports 8 * 4 = 32.
    EXPECT_EQ(GameCommandPosition.z, 32);
}

TEST_F(FootpathTest, RefusalsLeaveTheirReasonAndChangeNothing) {
    Surface(40, 40).baseHeight = 4;
    Surface(41, 40).data[3] = 0;   // not owned
    Surface(42, 40).data[1] = 4;   // water at 16 units
    struct Case {
        const char* what;
        int tileX;
        int height;
        int type;
        int slope;
        int addition;
        int variant;
        TextId reason;
    };
    // Each row breaks one rule, with y fixed at 40. A flat path takes 8 units of height: at 61 its
    // top is 69, which is 65 above the land at 4, while at 12 it spans 12 to 20 and so straddles
    // the water at 16. The value 1 << 30 has zeros in its low 16 bits, so narrowing it before the
    // range check would report it as too low instead of too high.
    const Case cases[] = {
        {"a type the painter does not draw", 40, 8, 6, 0, 0, 0, TextEmpty},
        {"a variant beyond 3", 40, 8, 1, 0, 0, 4, TextEmpty},
        {"an addition beyond 13", 40, 8, 1, 0, 14, 0, TextEmpty},
        {"slope bits beyond 15", 40, 8, 1, 16, 0, 0, TextEmpty},
        {"a negative type", 40, 8, -1, 0, 0, 0, TextEmpty},
        {"land not owned", 41, 8, 1, 0, 0, 0, TextLandNotOwnedByPark},
        {"unsuitable land slope", 40, 8, 1, 8, 0, 0, TextLandSlopeUnsuitable},
        {"too low", 40, 3, 1, 0, 0, 0, TextTooLow},
        {"too high", 40, 241, 1, 0, 0, 0, TextTooHigh},
        {"a bench on a new sloped path", 40, 8, 1, 4, 4, 0, TextCantBuildOnSlopedFootpath},
        {"a bin on a new queue", 40, 8, 0, 0, 3, 0, TextCantPlaceOnQueueArea},
        {"under water", 42, 4, 1, 0, 0, 0, TextCantBuildUnderwater},
        {"partly under water", 42, 12, 1, 0, 0, 0, TextPartlyAboveAndBelowWater},
        {"top 65 units above the land", 40, 61, 1, 0, 0, 0, TextTooHighForSupports},
        {"a huge height", 40, 1 << 30, 1, 0, 0, 0, TextTooHigh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count of used element slots shows whether a refused command took a slot from the
        // shared pool.
        int slotsUsed = static_cast<int>(MapElementsNextFree - MapElements);
        EXPECT_EQ(Place(c.tileX, 40, c.height, c.type, c.slope, c.addition, c.variant), GameCommandFailure);
        EXPECT_EQ(CommandErrorReason, c.reason);
        EXPECT_EQ(MapElementsNextFree - MapElements, slotsUsed);
    }
    // The top is at 60 + 8 = 68, exactly 64 above the land, and (60 - 4) / 4 = 14 steps of
    // supports are charged.
    EXPECT_EQ(Place(40, 40, 60, 1), 120 + 14 * 50) << "the top 64 units above the land passes";
    EXPECT_EQ(Place(41, 40, 14, 1), GameCommandFailure);   // no rights either
    Surface(41, 40).data[3] = OwnershipRightsOwned;
    // The path is 14 - 4 = 10 units above the land, which makes two whole steps; the odd 2 units
    // are not charged.
    EXPECT_EQ(Place(41, 40, 14, 1), 120 + 50 * 2) << "construction rights a step above the land";

    // Here x is in map units, 32 to a tile, so -32 is one tile below the map. Tile 0 is refused as
    // well, but with the reason for the map's edge.
    GameCommandArgs outside;
    outside.values[PlaceFootpathArgX] = -32;
    outside.values[PlaceFootpathArgHeight] = 8;
    outside.values[PlaceFootpathArgType] = 1;
    EXPECT_EQ(DoGameCommand(GameCommandPlaceFootpath, Apply, outside), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextLandNotOwnedByPark) << "below 0 is off the map";
    outside.values[PlaceFootpathArgX] = 0;
    EXPECT_EQ(DoGameCommand(GameCommandPlaceFootpath, Apply, outside), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextOffEdgeOfMap);
}

TEST_F(FootpathTest, PausedGamesBuildOnlyQuietly) {
    GamePausedFlags = 1;
    EXPECT_EQ(Place(50, 50, 4, 1), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextConstructionNotAllowedWhilePaused);
    EXPECT_EQ(Place(50, 50, 4, 1, 0, 0, 0, Apply | GameCommandFlagQuiet), 120);
    EXPECT_EQ(Remove(50, 50, 4), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextConstructionNotAllowedWhilePaused);
    EXPECT_EQ(Remove(50, 50, 4, Apply | GameCommandFlagQuiet), -100);
}

TEST_F(FootpathTest, AdditionsMustSuitThePath) {
    ASSERT_EQ(Place(60, 60, 4, 1, 4 | 0), 120);   // a sloped footpath
    ASSERT_EQ(Place(62, 60, 4, 0), 120);          // a queue
    EXPECT_EQ(Place(60, 60, 4, 1, 4 | 0, 4), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextCantBuildOnSlopedFootpath);
    EXPECT_EQ(Place(60, 60, 4, 1, 4 | 0, 3), 30) << "a bin may stand on a slope";
    EXPECT_EQ(Place(62, 60, 4, 0, 0, 3), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextCantPlaceOnQueueArea);
    EXPECT_EQ(Place(62, 60, 4, 0, 0, 1), 40) << "a lamp may stand by a queue";

    // A four-way crossing has no free side for a lamp, but fountains need none.
    ASSERT_EQ(Place(70, 70, 4, 1), 120);
    // The deltas are in map units, hence the division by 32 to get the neighbouring tile.
    for (int d = 0; d < 4; ++d) ASSERT_EQ(Place(70 + DirectionDeltas[d].x / 32, 70 + DirectionDeltas[d].y / 32, 4, 1), 120);
    ASSERT_EQ(GetPathEdges(*PathAt(70, 70, 4)), 0x0F);
    // A value no check expects, so that finding `TextIdNone` afterwards proves the command itself
    // cleared the reason.
    CommandErrorReason = 77;
    EXPECT_EQ(Place(70, 70, 4, 1, 0, 1), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextIdNone) << "no reason text";
    EXPECT_EQ(Place(70, 70, 4, 1, 0, 5), 200);
    EXPECT_EQ(GetPathAddition(*PathAt(70, 70, 4)), 5);

    // A bin's levels start empty; restyling to a queue takes the rules along.
    ASSERT_EQ(Place(80, 80, 4, 1, 0, 3), 120);
    // The same byte holds the levels of a bin and the ride of a queue. Placing the identical path
    // again must leave it at 0 and not empty the bins for free.
    PathAt(80, 80, 4)->data[3] = 0;   // full bins
    EXPECT_EQ(Place(80, 80, 4, 1, 0, 3), 0);
    EXPECT_EQ(GetPathRide(*PathAt(80, 80, 4)), 0);
    EXPECT_EQ(Place(80, 80, 4, 0, 0, 3), GameCommandFailure) << "no bins on a queue, restyled or not";
    EXPECT_EQ(CommandErrorReason, TextCantPlaceOnQueueArea);
    // Dropping the bin in the same command makes the restyle legal. The byte must then be reset,
    // since the 0 left by the full bins would otherwise link the queue to ride 0.
    EXPECT_EQ(Place(80, 80, 4, 0, 0, 0), 60);
    EXPECT_EQ(GetPathRide(*PathAt(80, 80, 4)), PathRideNone) << "bin levels are not read as a ride";
}

TEST_F(FootpathTest, NewOnlyRefusesAnyExistingPath) {
    // With this flag even a repeat that would cost nothing is refused, so a success means that a
    // new path was built.
    constexpr std::uint16_t NewOnly = Apply | GameCommandFlagNewOnly;
    ASSERT_EQ(Place(90, 90, 4, 1), 120);
    EXPECT_EQ(Place(90, 90, 4, 1, 0, 0, 0, NewOnly), GameCommandFailure) << "the same path";
    EXPECT_EQ(Place(90, 90, 4, 2, 0, 0, 0, NewOnly), GameCommandFailure) << "another style";
    EXPECT_EQ(Place(90, 90, 4, 1, 0, 1, 0, NewOnly), GameCommandFailure) << "another addition";
    EXPECT_EQ(GetPathType(*PathAt(90, 90, 4)), 1);
    EXPECT_EQ(GetPathAddition(*PathAt(90, 90, 4)), 0);
    // The path at 4 reaches up to 12, so one starting at 8 would overlap it.
    EXPECT_EQ(Place(90, 90, 8, 1, 0, 0, 0, NewOnly), GameCommandFailure) << "a path above it is in the way";
    EXPECT_EQ(CommandErrorReason, TextFootpathInTheWay);
}

TEST_F(FootpathTest, QueryPassesChangeNothing) {
    ASSERT_EQ(Place(100, 100, 4, 1), 120);
    // Cleared after the setup, so that what is recorded from here on comes from the commands under
    // test.
    SeatedStandUps.clear();
    // The elements are copied by value, so the comparison below still sees the tile as it was
    // before the queries.
    std::vector<MapElement> before = TileRun(GetTileIndex(100 * 32, 100 * 32));
    EXPECT_EQ(Place(101, 100, 4, 1, 0, 0, 0, 0), 120);
    EXPECT_EQ(Place(100, 100, 4, 2, 0, 0, 0, 0), 60);
    EXPECT_EQ(Remove(100, 100, 4, 0), -100);
    EXPECT_EQ(PathAt(101, 100, 4), nullptr);
    std::vector<MapElement> after = TileRun(GetTileIndex(100 * 32, 100 * 32));
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(SameElement(before[i], after[i]));
    EXPECT_TRUE(SeatedStandUps.empty());
    EXPECT_EQ(Remove(100, 100, 4), -100);
    ASSERT_EQ(SeatedStandUps.size(), 1u) << "guests on a bench stand up when it goes";
}

TEST_F(FootpathTest, TheWorldInstallsTheCommandsAndTheQueueAnimation) {
    // Emptying the table first means the entries checked below can only come from `InstallWorld`.
    ResetGameCommands();
    InstallWorld();
    EXPECT_EQ(GameCommandTable[GameCommandPlaceFootpath].run, GameCmdPlaceFootpath);
    EXPECT_EQ(GameCommandTable[GameCommandRemoveFootpath].run, GameCmdRemoveFootpath);
    EXPECT_EQ(MapAnimationHandlers[MapAnimationKindQueuePath], AnimateQueuePathElement);
    ResetGameSteps();
}

}  // namespace
