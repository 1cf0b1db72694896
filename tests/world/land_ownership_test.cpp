/*
 * Checks who may build where, where park fences stand, and the two map statistics that count
 * tiles. Ownership bits and fence bits share byte 3 of a surface element, so the tests write that
 * byte directly, call the function and read the byte or the error reason back. Redraws are
 * observed through the tile hook of the invalidation table, which the fixture points at a
 * recording list. The error reason is global and keeps its value between calls, so it is cleared
 * before a call that is expected to leave it alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/command_error.h"
#include "core/park_state.h"
#include "world/invalidation.h"
#include "world/land.h"
#include "world/map_selection.h"
#include "world/map_store.h"
#include "world/map_test_support.h"

namespace {

// The hook is a lambda without captures, so the list it fills has to live at namespace scope;
// SetUp empties it between tests.
std::vector<std::pair<int, int>> Redrawn;

class LandOwnershipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        InitMapElements();
        ResetMapSelection();
        Redrawn.clear();
        WorldInvalidation.tile = [](int x, int y) { Redrawn.emplace_back(x, y); };
        CommandErrorReason = TextIdNone;
    }
    // The hook and the selection are global, so both are put back before another fixture runs.
    void TearDown() override {
        ResetMapSelection();
        ResetWorldInvalidation();
    }

    static MapElement& Surface(int tileX, int tileY) { return *GetSurfaceElement(tileX * TileSize, tileY * TileSize); }
};

TEST_F(LandOwnershipTest, OwnedLandOnlyOnTheMap) {
    Surface(10, 10).data[3] = OwnershipLandOwned;
    // Construction rights and a sale mark together still don't make land owned; the check asks for
    // the ownership bit itself.
    Surface(11, 10).data[3] = OwnershipRightsOwned | OwnershipLandForSale;
    EXPECT_TRUE(CheckLandOwned(10 * TileSize + 31, 10 * TileSize));
    EXPECT_EQ(CommandErrorReason, TextIdNone);
    EXPECT_FALSE(CheckLandOwned(11 * TileSize, 10 * TileSize));
    EXPECT_EQ(CommandErrorReason, TextLandNotOwnedByPark);
    CommandErrorReason = TextIdNone;
    EXPECT_FALSE(CheckLandOwned(4096, 10 * TileSize));
    EXPECT_EQ(CommandErrorReason, TextLandNotOwnedByPark);
}

TEST_F(LandOwnershipTest, RightsAllowBuildingUnderGroundOrAStepAboveIt) {
    MapElement& rightsOnly = Surface(20, 20);
    rightsOnly.baseHeight = 10;
    rightsOnly.data[3] = OwnershipRightsOwned;
    Surface(21, 20).baseHeight = 10;
    Surface(21, 20).data[3] = OwnershipLandOwned;
    Surface(22, 20).baseHeight = 10;   // neither owned nor with rights
    struct Case {
        int tileX;
        int z;
        bool allowed;
    };
    // The land stands at z 40. With rights only, 39 is the last height allowed under it, 40 to 59
    // are refused, and building is allowed again from 60, which is 5 height units above the base.
    // Owned land accepts 40 and 48, and land with neither bit is refused at both heights tried.
    constexpr Case cases[] = {
        {20, 36, true},  {20, 39, true},  {20, 40, false}, {20, 48, false}, {20, 56, false},
        {20, 59, false}, {20, 60, true},  {20, 400, true}, {20, 0, true},   {21, 40, true},
        {21, 48, true},  {22, 36, false}, {22, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tile x " << c.tileX << " z " << c.z);
        CommandErrorReason = TextIdNone;
        EXPECT_EQ(CheckLandOwnedOrRights(c.tileX * TileSize + 5, 20 * TileSize + 5, c.z), c.allowed);
        EXPECT_EQ(CommandErrorReason, c.allowed ? TextIdNone : TextLandNotOwnedByPark);
    }
    // Height 400 passes on tile 20 above, so the refusal here comes from y 5000 lying off the map.
    EXPECT_FALSE(CheckLandOwnedOrRights(20 * TileSize, 5000, 400));
    EXPECT_EQ(CommandErrorReason, TextLandNotOwnedByPark);
}

TEST_F(LandOwnershipTest, FencesFaceTheOwnedNeighbours) {
    Surface(9, 10).data[3] = OwnershipLandOwned;
    Surface(10, 11).data[3] = OwnershipLandOwned;
    Surface(10, 10).data[3] = OwnershipLandForSale | ParkFenceTowardHighX;   // a stale fence toward x + 1
    UpdateParkFences(10 * TileSize + 3, 10 * TileSize + 3);
    // The neighbours at lower x and higher y are owned, so fences appear on those two sides. The
    // stale one toward x + 1 goes because that neighbour isn't owned, and the sale bit in the same
    // byte must survive.
    EXPECT_EQ(Surface(10, 10).data[3], OwnershipLandForSale | ParkFenceTowardLowX | ParkFenceTowardHighY);
    ASSERT_EQ(Redrawn.size(), 1u);
    // The hook gets the tile's corner, not the point 3 units inside it that was passed in.
    EXPECT_EQ(Redrawn[0], std::make_pair(10 * TileSize, 10 * TileSize));

    Redrawn.clear();
    UpdateParkFences(10 * TileSize, 10 * TileSize);   // nothing changes: nothing redrawn
    EXPECT_TRUE(Redrawn.empty());
}

TEST_F(LandOwnershipTest, BuyingATileMovesTheFencesToItsNeighbours) {
    Surface(30, 30).data[3] = OwnershipLandOwned | ParkFenceTowardLowY;   // owned: never a fence
    // A fence stands on the unowned side of a border, so a change of ownership affects the tile
    // itself and its four neighbours, and the loop updates all five.
    for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        UpdateParkFences((30 + dx) * TileSize, (30 + dy) * TileSize);
    }
    EXPECT_EQ(GetParkFences(Surface(30, 30)), 0);
    EXPECT_EQ(GetParkFences(Surface(29, 30)), ParkFenceTowardHighX);
    EXPECT_EQ(GetParkFences(Surface(31, 30)), ParkFenceTowardLowX);
    EXPECT_EQ(GetParkFences(Surface(30, 29)), ParkFenceTowardHighY);
    EXPECT_EQ(GetParkFences(Surface(30, 31)), ParkFenceTowardLowY);
}

TEST_F(LandOwnershipTest, NoFenceByTheParkEntranceNorOffTheMap) {
    // The owned neighbour would call for a fence toward y + 1, so a result of 0 shows that the
    // entrance suppressed it.
    Surface(40, 41).data[3] = OwnershipLandOwned;
    MapElement entrance = MakeElement(MapElementTypeEntrance, 4, 10);
    entrance.data[0] = 2;   // the park entrance
    ASSERT_NE(PlaceElement(40, 40, entrance), nullptr);
    UpdateParkFences(40 * TileSize, 40 * TileSize);
    EXPECT_EQ(GetParkFences(Surface(40, 40)), 0);

    entrance.data[0] = 0;   // a ride entrance does not stop the fence
    ASSERT_NE(PlaceElement(42, 40, entrance), nullptr);
    Surface(42, 41).data[3] = OwnershipLandOwned;
    UpdateParkFences(42 * TileSize, 40 * TileSize);
    EXPECT_EQ(GetParkFences(Surface(42, 40)), ParkFenceTowardHighY);

    // Tile (0, 0) has two neighbours off the map. They count as unowned, so the fence toward (1,
    // 0) is the single one.
    Surface(1, 0).data[3] = OwnershipLandOwned;
    UpdateParkFences(0, 0);
    EXPECT_EQ(GetParkFences(Surface(0, 0)), ParkFenceTowardHighX);
    // No expectation follows these two calls: they pass by returning without touching a surface
    // that doesn't exist.
    UpdateParkFences(-32, 0);
    UpdateParkFences(4096, 0);
}

TEST_F(LandOwnershipTest, StatisticsCountOnlyTheInnerTiles) {
    EXPECT_FALSE(CountTilesOffBaseHeight());
    // Puts 99 inner tiles at a base of 8, one short of the 100 that turn the result true. The two
    // tiles outside the counted range must not fill the gap, while (123, 123), on its inner edge,
    // is the hundredth.
    for (int i = 0; i < 99; ++i) {
        Surface(5 + i % 100, 60).baseHeight = 8;
    }
    Surface(2, 60).baseHeight = 8;     // outside 4..123
    Surface(124, 60).baseHeight = 8;
    EXPECT_FALSE(CountTilesOffBaseHeight());
    Surface(123, 123).baseHeight = 8;
    EXPECT_TRUE(CountTilesOffBaseHeight());

    EXPECT_FALSE(CountBuiltTiles());
    // The same pattern with a limit of 200: two rows from x 4 give 199 tiles, (3, 3) lies outside,
    // and (123, 123) completes the count.
    for (int i = 0; i < 199; ++i) {
        ASSERT_NE(PlaceElement(4 + i % 100, 4 + i / 100, MakeElement(MapElementTypeSmallScenery, 12, 16)), nullptr);
    }
    ASSERT_NE(PlaceElement(3, 3, MakeElement(MapElementTypeSmallScenery, 12, 16)), nullptr);
    EXPECT_FALSE(CountBuiltTiles());
    ASSERT_NE(PlaceElement(123, 123, MakeElement(MapElementTypeSmallScenery, 12, 16)), nullptr);
    EXPECT_TRUE(CountBuiltTiles());
}

}  // namespace
