#include "world/footpath_test_support.h"

#include "support/named_texts.h"
#include "world/invalidation.h"
#include "world/view_rotation.h"

namespace {

struct RedrawnBox {
    int x, y, bottomZ, topZ;
};
std::vector<RedrawnBox> Redrawn;

class FootpathConnectTest : public FootpathTest {
protected:
    void SetUp() override {
        FootpathTest::SetUp();
        Redrawn.clear();
        WorldInvalidation.tileHeights = [](int x, int y, int bottomZ, int topZ) {
            Redrawn.push_back({x, y, bottomZ, topZ});
        };
        ViewRotation = 0;
    }
    void TearDown() override {
        ViewRotation = 0;
        ResetWorldInvalidation();
        FootpathTest::TearDown();
    }
};

TEST_F(FootpathConnectTest, FourFootpathsInASquareFillTheirSharedCorner) {
    for (auto [x, y] : {std::pair{10, 10}, {11, 10}, {10, 11}, {11, 11}}) ASSERT_EQ(Place(x, y, 4, 1), 120);
    // Corner c lies between the edges toward directions c and c + 1.
    EXPECT_EQ(GetPathCorners(*PathAt(10, 10, 4)), 1 << 1);
    EXPECT_EQ(GetPathCorners(*PathAt(11, 10, 4)), 1 << 0);
    EXPECT_EQ(GetPathCorners(*PathAt(11, 11, 4)), 1 << 3);
    EXPECT_EQ(GetPathCorners(*PathAt(10, 11, 4)), 1 << 2);
    EXPECT_EQ(GetPathEdges(*PathAt(10, 10, 4)), (1 << 1) | (1 << 2));

    ASSERT_EQ(Remove(11, 11, 4), -100);
    EXPECT_EQ(GetPathCorners(*PathAt(10, 10, 4)), 0);
    EXPECT_EQ(GetPathCorners(*PathAt(11, 10, 4)), 0);
    EXPECT_EQ(GetPathCorners(*PathAt(10, 11, 4)), 0);
    EXPECT_EQ(GetPathEdges(*PathAt(11, 10, 4)), 1 << 0);

    ASSERT_EQ(Place(11, 11, 4, 0), 120) << "a queue closes no square";
    EXPECT_EQ(GetPathCorners(*PathAt(10, 10, 4)), 0);
    ASSERT_EQ(Place(11, 11, 4, 2), 60) << "restyled to a footpath it does";
    EXPECT_EQ(GetPathCorners(*PathAt(10, 10, 4)), 1 << 1);
    EXPECT_EQ(GetPathCorners(*PathAt(11, 11, 4)), 1 << 3);
}

TEST_F(FootpathConnectTest, SlopedPathsJoinAtTheirEdgeHeights) {
    ASSERT_EQ(Place(20, 20, 4, 1), 120);
    ASSERT_EQ(Place(21, 20, 4, 1, 4 | 2), 120);   // rises toward larger x
    ASSERT_EQ(Place(22, 20, 8, 1), 170);          // meets its high edge
    ASSERT_EQ(Place(20, 21, 4, 1, 4 | 2), 120);   // beside the first, across its slope
    ASSERT_EQ(Place(23, 20, 4, 1), 120);          // below the high edge's neighbour
    EXPECT_EQ(GetPathEdges(*PathAt(20, 20, 4)), 1 << 2);
    EXPECT_EQ(GetPathEdges(*PathAt(21, 20, 4)), (1 << 0) | (1 << 2));
    EXPECT_EQ(GetPathEdges(*PathAt(22, 20, 8)), 1 << 0);
    EXPECT_EQ(GetPathEdges(*PathAt(20, 21, 4)), 0);
    EXPECT_EQ(GetPathEdges(*PathAt(23, 20, 4)), 0);
}

TEST_F(FootpathConnectTest, AQueueJoinsItsTwoNeighboursOfHighestPriority) {
    // Around (30, 30): a footpath toward 0, a ride entrance toward 1 (its path side toward 3), a
    // queue toward 2 and a track tile that joins paths toward 3.
    FootpathHooks.trackPathSides = [](const MapElement&) -> std::uint8_t { return 0x0F; };
    PlaceElement(30, 29, MakeElement(MapElementTypeTrack, 4, 8));
    ASSERT_EQ(Place(29, 30, 4, 1), 120);
    ASSERT_EQ(Place(31, 30, 4, 0), 120);
    PlaceRideEntrance(30, 31, 4, 1, 5, 2);
    ASSERT_EQ(Place(30, 30, 4, 0), 120);
    const MapElement& queue = *PathAt(30, 30, 4);
    EXPECT_EQ(GetPathEdges(queue), (1 << 1) | (1 << 2)) << "the entrance and the queue";
    EXPECT_EQ(GetPathEdges(*PathAt(29, 30, 4)), 0);
    EXPECT_EQ(GetPathEdges(*PathAt(31, 30, 4)), 1 << 0);
    EXPECT_EQ(GetPathRide(queue), 5);
    EXPECT_EQ(GetQueueStation(queue), 2);
    EXPECT_EQ(GetPathRide(*PathAt(31, 30, 4)), 5);
    // The chain ends blind after (31, 30): the tile before it carries the sign, facing on.
    EXPECT_TRUE(HasQueueEndMark(queue));
    EXPECT_EQ(GetQueueSignDirection(queue), 2);
    EXPECT_FALSE(HasQueueEndMark(*PathAt(31, 30, 4)));

    // A footpath joins track on the track's path sides; the track tile has no edges to set.
    MapElement* track = PlaceElement(35, 35, MakeElement(MapElementTypeTrack, 4, 8));
    track->typeAndDirection |= 1;
    FootpathHooks.trackPathSides = [](const MapElement&) -> std::uint8_t { return 0x08; };   // relative side 3
    ASSERT_EQ(Place(34, 35, 4, 1), 120);
    ASSERT_EQ(Place(35, 34, 4, 1), 120);
    EXPECT_EQ(GetPathEdges(*PathAt(34, 35, 4)), 1 << 2) << "on the track's side 3 (direction 0 of it)";
    EXPECT_EQ(GetPathEdges(*PathAt(35, 34, 4)), 0) << "the track's side 2 joins nothing";
    FootpathHooks.trackPathSides = [](const MapElement&) -> std::uint8_t { return 0; };
    ASSERT_EQ(Place(34, 35, 4, 2), 60);
    EXPECT_EQ(GetPathEdges(*PathAt(34, 35, 4)), 0) << "a track tile without path sides";
}

TEST_F(FootpathConnectTest, AQueueLinksToTheEntranceAndMarksItsFarEnd) {
    PlaceRideEntrance(40, 41, 4, 1, 9, 3);   // path side toward smaller y
    for (int y = 40; y >= 37; --y) ASSERT_EQ(Place(40, y, 4, 0), 120);
    ASSERT_EQ(Place(40, 36, 4, 1), 120);
    for (int y = 40; y >= 37; --y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(GetPathRide(*PathAt(40, y, 4)), 9);
        EXPECT_EQ(GetQueueStation(*PathAt(40, y, 4)), 3);
        EXPECT_EQ(HasQueueEndMark(*PathAt(40, y, 4)), y == 37) << "the last queue tile before the footpath";
    }
    EXPECT_EQ(GetQueueSignDirection(*PathAt(40, 37, 4)), 3) << "the sign faces the footpath";
    ASSERT_GE(MapAnimationCount, 1);
    const MapAnimation& last = MapAnimations[MapAnimationCount - 1];
    EXPECT_EQ(last.kind, MapAnimationKindQueuePath);
    EXPECT_EQ(last.x, 40 * 32);
    EXPECT_EQ(last.y, 37 * 32);
    EXPECT_EQ(last.baseHeight, 4);

    ASSERT_EQ(Remove(40, 38, 4), -100);
    EXPECT_EQ(GetPathRide(*PathAt(40, 37, 4)), PathRideNone) << "beyond the gap nothing is linked";
    EXPECT_FALSE(HasQueueEndMark(*PathAt(40, 37, 4)));
    EXPECT_FALSE(AnimateQueuePathElement(40 * 32, 37 * 32, 4)) << "its animation ends";
    EXPECT_EQ(GetPathRide(*PathAt(40, 39, 4)), 9);
    // Now a blind end at (40, 39): the tile before it carries the mark.
    EXPECT_TRUE(HasQueueEndMark(*PathAt(40, 40, 4)));
    EXPECT_FALSE(HasQueueEndMark(*PathAt(40, 39, 4)));
    EXPECT_EQ(GetQueueSignDirection(*PathAt(40, 40, 4)), 3);

    // Restyled to a footpath, the tile next to the entrance leaves the ride's queue altogether.
    ASSERT_EQ(Place(40, 40, 4, 1), 60);
    EXPECT_EQ(GetPathRide(*PathAt(40, 40, 4)), PathRideNone);
    EXPECT_FALSE(HasQueueEndMark(*PathAt(40, 40, 4)));
    EXPECT_EQ(GetPathRide(*PathAt(40, 39, 4)), PathRideNone);
}

TEST_F(FootpathConnectTest, TheQueueSignRedrawsOnlyWhereItsTextShows) {
    ASSERT_EQ(Place(50, 50, 4, 0), 120);
    MapElement& queue = *PathAt(50, 50, 4);
    EXPECT_FALSE(AnimateQueuePathElement(50 * 32, 50 * 32, 4)) << "no mark";
    SetQueueEndMark(queue, true);
    SetQueueSignDirection(queue, 3);
    EXPECT_FALSE(AnimateQueuePathElement(50 * 32, 50 * 32, 8)) << "another height";
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(rotation);
        ViewRotation = static_cast<std::uint8_t>(rotation);
        Redrawn.clear();
        EXPECT_TRUE(AnimateQueuePathElement(50 * 32 + 5, 50 * 32 + 7, 4));
        bool shows = (3 + rotation) % 4 == 1 || (3 + rotation) % 4 == 2;
        ASSERT_EQ(Redrawn.size(), shows ? 1u : 0u);
        if (shows) {
            EXPECT_EQ(Redrawn[0].x, 50 * 32);
            EXPECT_EQ(Redrawn[0].bottomZ, 16 + 16);
            EXPECT_EQ(Redrawn[0].topZ, 16 + 30) << "the sign's height range";
        }
    }
    // The game's tick runs it through the animation list.
    MapAnimationHandlers[MapAnimationKindQueuePath] = AnimateQueuePathElement;
    AddMapAnimation(50 * 32, 50 * 32, 4, MapAnimationKindQueuePath);
    UpdateMapAnimations();
    EXPECT_EQ(MapAnimationCount, 1);
    SetQueueEndMark(queue, false);
    UpdateMapAnimations();
    EXPECT_EQ(MapAnimationCount, 0);
}

// A queue tile made by hand, as a damaged park might hold it.
MapElement* HandQueue(int tileX, int tileY, std::uint8_t edges) {
    MapElement element = MakeElement(MapElementTypePath, 4, 12);
    element.data[0] = 0;   // a flat queue
    element.data[2] = edges;
    element.data[3] = PathRideNone;
    return PlaceElement(tileX, tileY, element);
}

TEST_F(FootpathConnectTest, WalksOverRingsAndForksEnd) {
    // A ring of four around the corner (61, 61), entered from an entrance west of (61, 61).
    MapElement* entrance = PlaceElement(60, 61, MakeElement(MapElementTypeEntrance, 4, 24, 0x0F, 7u << 24));
    entrance->typeAndDirection |= 0;   // facing 0: path side toward larger x
    HandQueue(61, 61, 0b0111);         // toward 0 (the entrance), 1 and 2
    HandQueue(62, 61, 0b0011);         // 0 and 1
    HandQueue(62, 62, 0b1001);         // 3 and 0
    HandQueue(61, 62, 0b1100);         // 2 and 3
    LinkQueuePathToStation(entrance, 60 * 32, 61 * 32, 2, 7, 1);
    for (auto [x, y] : {std::pair{61, 61}, {62, 61}, {62, 62}, {61, 62}}) EXPECT_EQ(GetPathRide(*PathAt(x, y, 4)), 7);

    // A fork whose loop does not pass the walk's first tile: the step limit ends it.
    MapElement* second = PlaceElement(70, 71, MakeElement(MapElementTypeEntrance, 4, 24, 0x0F, 8u << 24));
    HandQueue(71, 71, 0b0101);   // 0 and 2
    HandQueue(72, 71, 0b0111);   // 0, 1 and 2: the fork
    HandQueue(73, 71, 0b0011);   // 0 and 1
    HandQueue(73, 72, 0b1001);   // 3 and 0
    HandQueue(72, 72, 0b1100);   // 2 and 3
    LinkQueuePathToStation(second, 70 * 32, 71 * 32, 2, 8, 0);
    for (auto [x, y] : {std::pair{71, 71}, {72, 71}, {73, 71}, {73, 72}, {72, 72}}) EXPECT_EQ(GetPathRide(*PathAt(x, y, 4)), 8);

    // Placing and removing commands over such damage also ends.
    EXPECT_EQ(Remove(72, 71, 4), -100);
    EXPECT_EQ(Place(72, 71, 4, 0), 120);
}

TEST_F(FootpathConnectTest, TheRelinkListHoldsEachRideOnce) {
    ResetPathConnectionList();
    AddRideToRelinkList(PathRideNone);
    for (int pass = 0; pass < 2; ++pass) {
        for (int ride = 0; ride < 200; ++ride) AddRideToRelinkList(ride);
    }
    ASSERT_EQ(RideQueueRelinkCount, RideQueueRelinkSlots);
    for (int i = 0; i < RideQueueRelinkSlots; ++i) EXPECT_EQ(RideQueueRelinkList[i], i);
    // A ride whose record names a station entrance off the map is passed over.
    FakeRides[3] = FakeRide{.exists = true, .entrance = {0xFFFE, RideStationNoEntrance, 0x8080, RideStationNoEntrance}};
    UpdatePathEdgesAtTile();
    EXPECT_EQ(RideQueueRelinkCount, 0);
}

TEST_F(FootpathConnectTest, HeightOnASlopedPath) {
    struct Case {
        int slopeByte;
        int xi;
        int yi;
        int offset;
    };
    constexpr Case cases[] = {
        {0x00, 31, 31, 0}, {0x03, 0, 0, 0},   // flat, whatever the direction bits
        {0x04, 0, 9, 15},  {0x04, 31, 9, 0},  {0x04, 30, 0, 0},    // raised toward smaller x
        {0x05, 9, 0, 0},   {0x05, 9, 31, 15},                      // toward larger y
        {0x06, 0, 5, 0},   {0x06, 31, 5, 15}, {0x06, 3, 5, 1},     // toward larger x
        {0x07, 5, 0, 15},  {0x07, 5, 31, 0},  {0x17, 5, 30, 0},    // toward smaller y; other bits ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slopeByte * 10000 + c.xi * 100 + c.yi);
        EXPECT_EQ(GetPathSlopeHeightOffset(c.slopeByte, 64 * 32 + c.xi, 64 * 32 + c.yi), c.offset);
    }
}

TEST_F(FootpathConnectTest, EntrancesJoinOnlyOnTheirPathSides) {
    struct Case {
        int kind;
        int tile;
        std::uint8_t sides;
    };
    constexpr Case cases[] = {
        {EntranceKindRideEntrance, 0, 0x04}, {EntranceKindRideExit, 0, 0x04}, {EntranceKindParkEntrance, 0, 0x05},
        {EntranceKindParkEntrance, 1, 0x00}, {EntranceKindParkEntrance, 2, 0x00}, {3, 0, 0x00}, {0, 9, 0x00},
    };
    for (const Case& c : cases) {
        MapElement entrance = MakeElement(MapElementTypeEntrance, 4, 24, 0x0F,
                                          static_cast<std::uint32_t>(c.kind | (c.tile << 8)));
        EXPECT_EQ(EntrancePathSides(entrance), c.sides) << c.kind << " " << c.tile;
    }
    // A park entrance's middle tile facing 1 joins paths toward 1 and 3; an exit only on its side.
    MapElement* park = PlaceElement(80, 80, MakeElement(MapElementTypeEntrance, 4, 24, 0x0F, EntranceKindParkEntrance));
    park->typeAndDirection |= 1;
    for (int d = 0; d < 4; ++d) ASSERT_EQ(Place(80 + DirectionDeltas[d].x / 32, 80 + DirectionDeltas[d].y / 32, 4, 1), 120);
    EXPECT_EQ(GetPathEdges(*PathAt(80, 81, 4)), 1 << 3);
    EXPECT_EQ(GetPathEdges(*PathAt(80, 79, 4)), 1 << 1);
    EXPECT_EQ(GetPathEdges(*PathAt(79, 80, 4)), 0);
    EXPECT_EQ(GetPathEdges(*PathAt(81, 80, 4)), 0);
}

TEST(PathAdditions, NamesAndFlags) {
    const NamedText names[] = {
        {"none", PathAdditions[0].name, "None"},          {"lamp", PathAdditions[1].name, "Lamp"},
        {"bin", PathAdditions[3].name, "Litter Bin"},     {"bench", PathAdditions[4].name, "Bench"},
        {"fountains", PathAdditions[5].name, "Jumping Fountains"},
        {"broken lamp", PathAdditions[8].name, "Broken Lamp"},
        {"broken bin", PathAdditions[10].name, "Broken Litter Bin"},
        {"broken bench", PathAdditions[11].name, "Broken Bench"},
        {"last", PathAdditions[13].name, "Broken Lamp"},
    };
    ExpectNamedTexts(names);
    for (int addition = 1; addition < PathAdditionCount; ++addition) {
        SCOPED_TRACE(addition);
        if (addition == PathAdditionJumpingFountains) continue;
        std::uint8_t flags = PathAdditions[addition].flags;
        EXPECT_GT(PathAdditions[addition].price, 0);
        EXPECT_NE((flags & PathAdditionFlagVandalisable) != 0, (flags & PathAdditionFlagBroken) != 0)
            << "every addition but the fountains is whole and vandalisable or broken";
    }
}

}  // namespace
