/*
 * Checks the two kinds of supports under track and paths: stacks that fill a whole tile, and
 * pillars or crossbeams on one of its segments. Both start from the ground heights and slopes that
 * painting the land leaves in globals, so OnLand has to run before the supports. Each test then
 * compares the entered images and box heights, and often the segment state, because a pillar
 * closes its segment for later calls.
 */
#include <gtest/gtest.h>

#include "land_paint_support.h"
#include "render/support_painter.h"
#include "render/surface_painter.h"

namespace {

constexpr int TileX = 30;
constexpr int TileY = 30;

class SupportPainterTest : public LandPaintFixture {
protected:
    // The tile painted with its land at `base` and `slope`, the entries then forgotten.
    static void OnLand(int base, int slope = 0, int rotation = 0, std::uint16_t flags = 0) {
        // The land must be painted after the tile is started, as it sets the heights that supports
        // stand on: base 16 gives 64. Clearing the entry count then leaves just the supports for
        // Images to report.
        Shape(TileX, TileY, base, slope);
        StartTile(TileX, TileY, rotation, flags);
        PaintSurfaceOf(TileX, TileY);
        PaintEntryCount = 0;
    }
    static std::vector<std::pair<ImageId, int>> Images() {
        std::vector<std::pair<ImageId, int>> images;
        for (const SeenEntry& entry : SeenEntries()) {
            images.emplace_back(entry.image & ImageIdNumberMask, entry.boxZMax - entry.boxZ);
        }
        return images;
    }
};

TEST_F(SupportPainterTest, TileStacksByTheStepsLeft) {
    struct Case {
        const char* what;
        int base;
        int slope;
        std::uint16_t water;
        int height;
        std::vector<std::pair<ImageId, int>> images;   // image, box height
    };
    // Heights go in steps of 16, and a double piece of 32 is used where it starts on a multiple of
    // 32. From 64 to 112 that is a double and a single; from 48 to 96 a single comes first to
    // reach 64. Water at 80 splits the first double into two singles. The last box is 5 lower than
    // usual: 23 for 28, or 7 for 12.
    const Case cases[] = {
        {"flat, 48 up from a multiple of 32", 16, 0, PaintHeightNone, 112, {{36'284, 28}, {36'285, 7}}},
        {"flat, 48 up from 16 past a multiple of 32", 12, 0, PaintHeightNone, 96, {{36'285, 12}, {36'284, 23}}},
        {"exactly at the base: nothing", 16, 0, PaintHeightNone, 64, {}},
        {"never across the water surface", 16, 0, 80, 128, {{36'285, 12}, {36'285, 12}, {36'284, 23}}},
        {"a raised corner takes one step", 16, 1, PaintHeightNone, 96, {{36'367 + 0, 11}, {36'285, 7}}},
        {"steep takes two", 16, 27, PaintHeightNone, 128, {{36'367 + 17, 11}, {36'367 + 21, 11}, {36'284, 23}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnLand(c.base, c.slope);
        PaintTileWaterHeight = c.water;
        EXPECT_TRUE(PaintTileSupports(0, 0, c.height, 0));
        EXPECT_EQ(Images(), c.images);
        // Reaching the ground exactly still returns true, but the flag is set only when a piece
        // was entered.
        EXPECT_EQ(PaintSupportsDrawn, !c.images.empty());
    }
}

TEST_F(SupportPainterTest, TileSupportsFailBelowTheirBaseOrWithoutRoomForTheFoot) {
    OnLand(16);
    EXPECT_FALSE(PaintTileSupports(1, 0, 48, 0));
    OnLand(16, 2);
    // The ground is at 64, so a raised corner needs at least 80 and a steep slope at least 96.
    EXPECT_FALSE(PaintTileSupports(1, 0, 64, 0));   // a raised corner needs one step
    OnLand(16, 23);
    EXPECT_FALSE(PaintTileSupports(1, 0, 80, 0));   // steep needs two
    EXPECT_TRUE(Images().empty());
}

TEST_F(SupportPainterTest, NothingWithInvisibleSupportsOrBeforeTheLand) {
    OnLand(16, 0, 0, ViewportFlagInvisibleSupports);
    // Hidden supports still report success, so a caller cannot take them for a place where none
    // fit.
    EXPECT_TRUE(PaintTileSupports(0, 0, 200, 5));
    EXPECT_TRUE(PaintSegmentSupports(4, 0, 0, 200, 10));
    EXPECT_TRUE(Images().empty());
    EXPECT_EQ(PaintSegmentSupportHeights[4].height, 64);   // the context is left as it was
    StartTile(TileX, TileY, 0);
    EXPECT_TRUE(PaintSegmentSupports(4, 0, 0, 200, 0));
    EXPECT_TRUE(Images().empty());
}

TEST_F(SupportPainterTest, FlatTopsColoursLowBoxesAndTopPieces) {
    OnLand(16);
    PaintTileSupportSlope = SupportSlopeFlatTop;
    PaintTileSupportHeight = 96;
    ImageId colour = MakeImageId(0, 19, 0, ImageIdRemap);
    EXPECT_TRUE(PaintTileSupports(7, colour, 112, 3));
    // The stack starts at the overridden height 96: a foot with its box 2 below, one step up to
    // 112, then the top piece. Top piece 3 is the third image of its set, hence + 2.
    std::vector<SeenEntry> entries = SeenEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].image, MakeImageId(36'510, 19, 0, ImageIdRemap));
    EXPECT_EQ(entries[0].boxZ, 94);
    EXPECT_EQ(entries[1].image, MakeImageId(36'507, 19, 0, ImageIdRemap));
    EXPECT_EQ(entries[2].image, MakeImageId(36'512 + 2, 19, 0, ImageIdRemap));
    EXPECT_EQ(entries[2].boxZ, 112);
    EXPECT_EQ(entries[2].boxZMax, 120);

    OnLand(16, 8);
    EXPECT_TRUE(PaintTileSupportsLowBox(2, 0, 80, 0));
    EXPECT_EQ(Images(), (std::vector<std::pair<ImageId, int>>{{36'401 + 7, 3}}));

    // A chained top piece hangs on the caller's entry and is not sorted itself.
    OnLand(16);
    PaintEntry* track = PaintAddImage(40'000, 0, 0, 32, 32, 2, 96);
    // The parent has to be set after OnLand and before the call that hangs the piece on it.
    PaintSupportParentEntry = track;
    EXPECT_TRUE(PaintTileSupports(0, 0, 96, 14));
    ASSERT_NE(track->chained, nullptr);
    EXPECT_EQ(track->chained->image, 36'297u + 13);
    EXPECT_EQ(track->chained->boxZMax - track->chained->boxZ, 44);
    // Without a parent it is an ordinary entry.
    OnLand(16);
    EXPECT_TRUE(PaintTileSupports(0, 0, 96, 14));
    EXPECT_EQ(Images().back().first, 36'297u + 13);
}

TEST_F(SupportPainterTest, SegmentPillarsFromTheGroundUp) {
    struct Case {
        const char* what;
        int base;
        int slope;
        int segment;
        int type;
        int height;
        std::vector<std::pair<ImageId, int>> images;
    };
    // A piece's image offset is its height less one, and pieces end on multiples of 16. With a
    // foot, 64 to 104 is the foot up to 70, then 10, 16 and 8, giving offsets 9, 15 and 7. The
    // braced piece is offset 16, and the count goes on after it: the fifth is plain again.
    const Case cases[] = {
        {"40 high from a multiple of 16: 16, 16 and 8", 16, 0, 4, 4, 104, {{36'489 + 15, 15}, {36'489 + 15, 15}, {36'489 + 7, 7}}},
        {"a foot first where the type has one", 16, 0, 4, 0, 104, {{36'152, 5}, {36'118 + 9, 9}, {36'118 + 15, 15}, {36'118 + 7, 7}}},
        {"the foot takes the segment's slope", 16, 3, 0, 1, 100, {{36'188 + 3, 5}, {36'171 + 7, 7}, {36'171 + 15, 15}, {36'171 + 3, 3}}},
        {"every fourth full piece is braced", 0, 0, 4, 4, 80, {{36'489 + 15, 15}, {36'489 + 15, 15}, {36'489 + 15, 15}, {36'489 + 16, 15}, {36'489 + 15, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnLand(c.base, c.slope);
        EXPECT_TRUE(PaintSegmentSupports(c.segment, c.type, 0, c.height, 0));
        EXPECT_EQ(Images(), c.images);
        EXPECT_EQ(PaintSegmentSupportHeights[c.segment].height, PaintHeightNone);
        EXPECT_EQ(PaintSegmentSupportHeights[c.segment].slope, SupportSlopeFlatTop);
    }
}

TEST_F(SupportPainterTest, AClosedSegmentTakesACrossbeamToALowerNeighbour) {
    OnLand(16);
    EXPECT_TRUE(PaintSegmentSupports(5, 0, 0, 96, 0));
    PaintEntryCount = 0;
    // Segment 5 is closed: segment 0's first candidate (5) is skipped for 6, with kind 1.
    PaintSegmentSupportHeights[0].height = 200;
    // Segment 0's ground at 200 is above the requested 96, so no pillar can stand there. The
    // beam's box lies 6 lower, at 90, and the segment is then left at 96.
    EXPECT_TRUE(PaintSegmentSupports(0, 0, 0, 96, 0));
    std::vector<SeenEntry> entries = SeenEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].image, 36'263u);
    EXPECT_EQ(entries[0].boxZ, 90);
    EXPECT_EQ(entries[0].boxX, TileX * 32 + 4);
    EXPECT_EQ(entries[0].boxY, TileY * 32 + 4 - 2);
    EXPECT_EQ(PaintSegmentSupportHeights[0].height, 96);

    // No lower neighbour at all: the call fails and the segment stays.
    for (PaintSupportSegment& segment : PaintSegmentSupportHeights) {
        segment.height = 300;
    }
    // Here false tells the caller that nothing holds the track up at this segment.
    EXPECT_FALSE(PaintSegmentSupports(0, 0, 0, 96, 0));
    EXPECT_EQ(PaintSegmentSupportHeights[0].height, 300);
    // A beam that would go below the ground ends the call.
    EXPECT_TRUE(PaintSegmentSupports(0, 0, 0, 5, 0));
}

TEST_F(SupportPainterTest, TheCentreTurnsItsCandidatesWithTheViewAndAltTakesOnlyShortBeams) {
    struct Case {
        int rotation;
        ImageId beam;   // type 0: kinds 3 (rotation 0), 0, 1, 2
    };
    constexpr Case cases[] = {{0, 36'263}, {1, 36'262}, {2, 36'263}, {3, 36'262}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        OnLand(16, 0, c.rotation);
        // Raising the centre's ground above 96 forces a crossbeam; opposite directions share an
        // image, so the numbers alternate.
        PaintSegmentSupportHeights[4].height = 300;
        EXPECT_TRUE(PaintSegmentSupports(4, 0, 0, 96, 0));
        EXPECT_EQ(Images(), (std::vector<std::pair<ImageId, int>>{{c.beam, 1}}));
    }
    OnLand(16);
    PaintSegmentSupportHeights[1].height = 300;
    PaintSegmentSupportHeights[7].height = 300;
    PaintSegmentSupportHeights[5].height = 300;
    PaintSegmentSupportHeights[3].height = 300;   // the first lower candidate of 1 is 0, a long beam
    // True does not mean that a beam was entered: with only a long one possible, this variant
    // leaves the segment untouched, while the ordinary call below draws it.
    EXPECT_TRUE(PaintSegmentSupportsAlt(1, 0, 0, 96, 0));
    EXPECT_TRUE(Images().empty());
    EXPECT_EQ(PaintSegmentSupportHeights[1].height, 300);
    EXPECT_TRUE(PaintSegmentSupports(1, 0, 0, 96, 0));
    EXPECT_EQ(Images(), (std::vector<std::pair<ImageId, int>>{{36'264, 1}}));
}

TEST_F(SupportPainterTest, ExtensionsContinueThePillarUpward) {
    OnLand(16);
    // The ground is already at 64, so the pillar itself has no length and just the extension is
    // entered: 20 splits into 16 and 4, offsets 15 and 3.
    EXPECT_TRUE(PaintSegmentSupports(4, 0, 0, 64, 20));
    std::vector<std::pair<ImageId, int>> expected = {{36'118 + 15, 0}, {36'118 + 3, 0}};
    EXPECT_EQ(Images(), expected);
    OnLand(16);
    EXPECT_TRUE(PaintSegmentSupports(4, 0, 0, 64, -8));
    expected = {{36'135 + 0, 0}, {36'135 + 6, 0}};   // from 63: one unit to 64, then seven
    EXPECT_EQ(Images(), expected);
    OnLand(16);
    // The same negative extension enters nothing through this variant.
    EXPECT_TRUE(PaintSegmentSupportsAlt(4, 0, 0, 64, -8));
    EXPECT_TRUE(Images().empty());
}

}  // namespace
