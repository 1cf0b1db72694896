/*
 * Checks the view geometry from the bare formulas up to whole viewports. The projection tests
 * compare world, view and screen conversions with hand-worked points and with seeded random round
 * trips. The viewport tests claim slots, zoom, rotate and look up the land under a view point,
 * each starting from reset global state. The same rule runs through the zoom and rotation tests:
 * the point at the centre of the view must stay where it is.
 */
#include <gtest/gtest.h>

#include <random>

#include "draw/config_block.h"
#include "draw/frame_abandon.h"
#include "core/park_state.h"
#include "render/viewport.h"
#include "render/viewport_to_map.h"
#include "world/map_store.h"
#include "world/sprite_table.h"
#include "world/view_rotation.h"

namespace {

class ViewportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        InitMapElements();
        ResetSprites();
        ResetViewports();
        GameConfig.gridLinesAlwaysOn = 0;
    }
    void TearDown() override { ResetViewports(); }
};

TEST(Projection, MatchesTheRotationTableAtHandWorkedPoints) {
    struct Case { int rotation; int x, y, z; int vx, vy; };
    // The last row is the reason for the rounding rule: (-0 - 1) / 2 is -0.5 and must give -1,
    // whereas plain integer division would give 0.
    constexpr Case cases[] = {
        {0, 100, 300, 20, 200, 180},      // (y - x, (x + y) / 2 - z)
        {1, 100, 300, 20, -400, 80},      // (-x - y, (y - x) / 2 - z)
        {2, 100, 300, 20, -200, -220},    // (x - y, (-x - y) / 2 - z)
        {3, 100, 300, 20, 400, -120},     // (x + y, (x - y) / 2 - z)
        {0, 0, 1, 0, 1, 0},               // halves round down
        {2, 0, 1, 0, -1, -1},             // towards minus infinity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        ViewPoint view = ProjectToView(c.x, c.y, c.z, c.rotation);
        EXPECT_EQ(view.x, c.vx);
        EXPECT_EQ(view.y, c.vy);
    }
}

// World to view and back returns the point wherever the projection is one to one (x + y even, so
// that the view x is even); view to world and back returns the view point with its x made even.
TEST(Projection, RoundTripsInEveryRotation) {
    // The fixed seed makes a failing point come up again on the next run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(0, 4095);
    std::uniform_int_distribution<int> height(0, 1000);
    std::uniform_int_distribution<int> view(-8000, 8000);
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(rotation);
        for (int i = 0; i < 2000; ++i) {
            int x = coordinate(random);
            int y = coordinate(random);
            // An odd sum is made even by lowering y by one. When y was 0 that gives -1, and the
            // next line moves it to 1, which keeps the sum even and the point on the map.
            y -= (x + y) & 1;
            y = y < 0 ? 1 : y;
            int z = height(random);
            ViewPoint v = ProjectToView(x, y, z, rotation);
            MapPoint back = ViewToMapAtHeight(v.x, v.y, z, rotation);
            ASSERT_EQ(back.x, x);
            ASSERT_EQ(back.y, y);

            int vx = view(random);
            int vy = view(random);
            MapPoint m = ViewToMapAtHeight(vx, vy, z, rotation);
            ViewPoint again = ProjectToView(m.x, m.y, z, rotation);
            // View x is a sum or difference of x and y, so its lowest bit cannot survive the trip.
            // Clearing the bit also rounds negative values down: -3 becomes -4.
            ASSERT_EQ(again.x, vx & ~1);
            ASSERT_EQ(again.y, vy);
        }
    }
}

TEST(Projection, ScreenAndViewRoundTripAtEveryZoom) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> offset(-3000, 3000);
    for (int zoom = 0; zoom <= MaxViewportZoom; ++zoom) {
        SCOPED_TRACE(zoom);
        Viewport viewport{.width = 640, .height = 480, .screenX = 17, .screenY = 33, .viewX = -1235, .viewY = 411,
                          .zoom = static_cast<std::uint8_t>(zoom)};
        for (int i = 0; i < 1000; ++i) {
            // The remainder keeps the sign of the offset, so points to the left of and above the
            // viewport are covered too.
            int sx = 17 + offset(random) % 640;
            int sy = 33 + offset(random) % 480;
            ViewPoint v = ScreenToView(viewport, sx, sy);
            EXPECT_EQ(v.x, ((sx - 17) << zoom) - 1235);
            ViewPoint s = ViewToScreen(viewport, v.x, v.y);
            ASSERT_EQ(s.x, sx);
            ASSERT_EQ(s.y, sy);
            // Every view unit of the pixel maps back to the pixel.
            ViewPoint inside = ViewToScreen(viewport, v.x + (1 << zoom) - 1, v.y + (1 << zoom) - 1);
            ASSERT_EQ(inside.x, sx);
            ASSERT_EQ(inside.y, sy);
        }
    }
}

TEST_F(ViewportTest, ClaimsSlotsInOrderAndTheTenthIsFatal) {
    GameConfig.gridLinesAlwaysOn = 1;
    int first = ClaimViewport(0, 0, 100, 80, 1, 2048, 2048, 16);
    EXPECT_EQ(first, 0);
    const Viewport& view = ViewportTable[first];
    EXPECT_EQ(view.viewWidth, 200);
    EXPECT_EQ(view.viewHeight, 160);
    EXPECT_EQ(view.flags, ViewportFlagGridlines);
    // Centred: the point's projection (0, 2048 - 16) less half the view size.
    EXPECT_EQ(view.viewX, -100);
    EXPECT_EQ(view.viewY, 2032 - 80);
    for (int i = 1; i < MaxViewports; ++i) {
        EXPECT_EQ(ClaimViewport(0, 0, 10, 10, 0, 0, 0, 0), i);
    }
    // The active list is one longer than the slot table, so that it still has room for its end
    // mark when all slots are taken.
    EXPECT_EQ(ActiveViewportList[MaxViewports], ViewportNone);
    FreeViewport(3);
    // Freeing closes the gap in the active list, so slot 4 moves into position 3. The slot itself
    // stays free, and the next claim takes it as the lowest one.
    EXPECT_EQ(ActiveViewportList[3], 4);
    EXPECT_EQ(ClaimViewport(0, 0, 10, 10, 0, 0, 0, 0), 3);
    EXPECT_THROW(ClaimViewport(0, 0, 10, 10, 0, 0, 0, 0), FrameAbandon);
}

TEST_F(ViewportTest, ZoomKeepsTheCentreAndStopsAtTheEnds) {
    int index = ClaimViewport(0, 0, 640, 480, 0, 2048, 2048, 16);
    Viewport& view = ViewportTable[index];
    // Zooming out from 640 to 1280 has to move the left edge by 320, half the gain, for this point
    // to stay put.
    auto centre = [&] { return ViewPoint{view.viewX + view.viewWidth / 2, view.viewY + view.viewHeight / 2}; };
    ViewPoint start = centre();
    std::int16_t x0 = view.viewX;
    ZoomViewportIn(index);                  // at zoom 0: nothing
    EXPECT_EQ(view.zoom, 0);
    EXPECT_EQ(view.viewX, x0);
    ZoomViewportOut(index);
    EXPECT_EQ(view.zoom, 1);
    EXPECT_EQ(view.viewWidth, 1280);
    ZoomViewportOut(index);
    ZoomViewportOut(index);                 // at zoom 2: nothing
    EXPECT_EQ(view.zoom, 2);
    EXPECT_EQ(view.viewWidth, 2560);
    EXPECT_EQ(centre().x, start.x);
    EXPECT_EQ(centre().y, start.y);
    ZoomViewportIn(index);
    ZoomViewportIn(index);
    EXPECT_EQ(view.zoom, 0);
    EXPECT_EQ(view.viewX, x0);
    EXPECT_EQ(centre().y, start.y);
}

TEST_F(ViewportTest, FourRotationsReturnToTheSameViewOnTheSamePoint) {
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        ResetViewports();
        int index = ClaimViewport(0, 0, 640, 480, 0, 1000, 3000, 16);
        Viewport& view = ViewportTable[index];
        std::int16_t x0 = view.viewX;
        std::int16_t y0 = view.viewY;
        for (int turn = 0; turn < 4; ++turn) {
            step == 0 ? RotateViewNext(index) : RotateViewPrevious(index);
            // Four turns forward read 1, 2, 3, 0 and four turns back read 3, 2, 1, 0. Both end at
            // 0, which the second pass relies on as its start.
            EXPECT_EQ(ViewRotation, step == 0 ? (turn + 1) % 4 : (3 - turn));
            // The land point under the centre is the same in every rotation (flat land, z 16).
            ScreenMapPoint land = ViewToMapOnLand(view.viewX + 320, view.viewY + 240);
            // One unit of slack allows for the halves lost in projection; the view origin itself
            // must come back exactly.
            EXPECT_NEAR(land.x, 1000, 1);
            EXPECT_NEAR(land.y, 3000, 1);
        }
        EXPECT_EQ(ViewRotation, 0);
        EXPECT_EQ(view.viewX, x0);
        EXPECT_EQ(view.viewY, y0);
    }
}

TEST_F(ViewportTest, ViewToMapOnLandFollowsTheLandHeight) {
    int (*saved)(int, int) = LandHeightRoutine;
    // The height depends on the very point being looked up, so the answer is right only when both
    // agree: x 1600 gives z 200, and only z 200 leads back to x 1600.
    LandHeightRoutine = [](int x, int) { return x / 8; };   // a slope rising towards high x
    ViewRotation = 0;
    // The land point (1600, 2400) at z 200 lies at view (800, 1800).
    ScreenMapPoint land = ViewToMapOnLand(800, 1800);
    EXPECT_NEAR(land.x, 1600, 2);
    EXPECT_NEAR(land.y, 2400, 2);
    EXPECT_NEAR(land.z, 200, 1);
    LandHeightRoutine = saved;
}

}  // namespace
