/*
 * Tests the helpers that record support heights per segment and per tile, append tunnels to one of
 * two lists, and turn a slope by the view rotation. Apart from the rotation, which works on its
 * arguments alone, the helpers change shared globals, so each test of them starts from
 * ClearContext and then reads the globals back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "render/paint_steps.h"

namespace {

// The 40 and 3 differ from what the segment test writes, so an untouched segment can be told from
// a changed one.
void ClearContext() {
    std::fill(std::begin(PaintSegmentSupportHeights), std::end(PaintSegmentSupportHeights),
              PaintSupportSegment{.height = 40, .slope = 3});
    PaintTileSupportHeight = PaintHeightNone;
    PaintTileSupportSlope = 0;
    TunnelCountA = TunnelCountB = 0;
    TunnelListA[0] = TunnelListB[0] = PaintTunnel{};
}

TEST(PaintSteps, SegmentsChangeExactlyWhereTheirBitsAreSet) {
    ClearContext();
    BlockSupportSegments(SegmentBit(4) | SegmentBit(6) | SegmentBit(7));
    SetSupportSegments(SegmentBit(0) | SegmentBit(8), 72, SupportSlopeFlatTop);
    for (int segment = 0; segment < PaintSupportSegmentCount; ++segment) {
        SCOPED_TRACE(segment);
        const PaintSupportSegment& s = PaintSegmentSupportHeights[segment];
        if (segment == 4 || segment == 6 || segment == 7) {
            EXPECT_EQ(s.height, PaintHeightNone);
            EXPECT_EQ(s.slope, SupportSlopeFlatTop);
        } else if (segment == 0 || segment == 8) {
            EXPECT_EQ(s.height, 72);
            EXPECT_EQ(s.slope, SupportSlopeFlatTop);
        } else {
            EXPECT_EQ(s.height, 40);
            EXPECT_EQ(s.slope, 3);
        }
    }
    // The full mask also covers segments 0 and 8, so blocking must replace the 72 set earlier.
    BlockSupportSegments(SegmentsAll);
    EXPECT_TRUE(std::all_of(std::begin(PaintSegmentSupportHeights), std::end(PaintSegmentSupportHeights),
                            [](const PaintSupportSegment& s) { return s.height == PaintHeightNone; }));
}

TEST(PaintSteps, TheSupportHeightOnlyRises) {
    ClearContext();
    RaiseTileSupportHeight(48);
    EXPECT_EQ(PaintTileSupportHeight, PaintHeightNone) << "no land painted: nothing to raise";
    // Set directly, because the helper leaves PaintHeightNone as it is.
    PaintTileSupportHeight = 32;
    PaintTileSupportSlope = 5;
    RaiseTileSupportHeight(32);
    EXPECT_EQ(PaintTileSupportSlope, 5) << "an equal height is kept with its slope";
    RaiseTileSupportHeight(64);
    EXPECT_EQ(PaintTileSupportHeight, 64);
    EXPECT_EQ(PaintTileSupportSlope, SupportSlopeFlatTop);
    // A refused height must not leave its slope behind: 48 is below 64, so the 7 is dropped too.
    RaiseTileSupportHeight(48, 7);
    EXPECT_EQ(PaintTileSupportHeight, 64);
    EXPECT_EQ(PaintTileSupportSlope, SupportSlopeFlatTop);
}

TEST(PaintSteps, TunnelsGoOnTheListOfTheEdgeTheDirectionCrosses) {
    ClearContext();
    for (int direction = 0; direction < 4; ++direction) {
        // Directions 0 and 2 land on list A, 1 and 3 on list B; the differing heights and kinds
        // show which push made which entry.
        ASSERT_TRUE(PushTunnel(direction, 10 + direction, direction));
    }
    ASSERT_EQ(TunnelCountA, 2);
    ASSERT_EQ(TunnelCountB, 2);
    EXPECT_EQ(TunnelListA[0].height, 10);
    EXPECT_EQ(TunnelListA[1].height, 12);
    EXPECT_EQ(TunnelListA[2].height, PaintTunnelEnd);
    EXPECT_EQ(TunnelListB[0].height, 11);
    EXPECT_EQ(TunnelListB[1].kind, 3);
    EXPECT_EQ(TunnelListB[2].height, PaintTunnelEnd);
    // List B already holds two entries, so counting from 2 fills it exactly.
    for (int i = 2; i < MaxPaintTunnels; ++i) {
        ASSERT_TRUE(PushTunnel(1, 1, 0));
    }
    EXPECT_FALSE(PushTunnel(3, 1, 0)) << "a full list refuses";
    EXPECT_TRUE(PushTunnel(2, 1, 0)) << "the other list still has room";
}

// The view's corners are the world's turned left by the rotation; the steep bit stays.
TEST(PaintSteps, RotateSlopeTurnsTheCornersAndKeepsSteepness) {
    struct Case {
        int slope;
        int rotation;
        int view;
    };
    // The low four bits wrap round: 0x17 in rotation 3 turns corners 0111 into 1011, and the kept
    // 0x10 gives 0x1B. Rotation 4 is a full turn.
    constexpr Case cases[] = {{0x01, 1, 0x02}, {0x08, 1, 0x01}, {0x0C, 2, 0x03}, {0x17, 3, 0x1B}, {0x0F, 2, 0x0F}, {0x05, 4, 0x05}};
    for (const Case& c : cases) {
        EXPECT_EQ(RotateSlope(c.slope, c.rotation), c.view) << c.slope << " in rotation " << c.rotation;
    }
}

}  // namespace
