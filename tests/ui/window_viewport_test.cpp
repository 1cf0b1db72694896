/*
 * Tests how window viewports move and what they show: scrolling by copying pixels, gliding towards
 * a target, limits at the map edge, following a sprite, and map redraws per zoom level. A scroll
 * request stores its target in savedViewX and savedViewY and sets WindowFlagSmoothScroll;
 * UpdateWindowViewport then moves the viewport towards that target frame by frame, while
 * SetViewportPosition moves it and repaints at once. The last tests save and restore the main
 * view, find the land at its centre and count the users of see-through water. View positions are
 * the top left corner of the view, not its centre.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/game_command.h"
#include "core/saved_game.h"
#include "world/sprite_table.h"
#include "window_test_support.h"

namespace {

class WindowViewportTest : public WindowTest {};

// A normal window whose viewport fills it.
WindowRecord* OpenViewWindow(int x, int y, int width, int height, std::uint16_t number, int zoom, ViewportFocus focus) {
    WindowRecord* window = CreateWindowAt(x, y, width, height, WindowClassPark, 0, nullptr, PaintViewWindow);
    window->number = number;
    CreateViewport(*window, x, y, width, height, zoom, focus);
    return window;
}

}  // namespace

TEST_F(WindowViewportTest, APixelScrollEqualsAFullRedraw) {
    struct Shift {
        int dx, dy;
    };
    // The small steps leave most pixels reusable. 399 leaves a single column of the 400-pixel
    // view, 700 and -500 exceed both views, and 300 down clears the full height of the smaller
    // view but not of the main one.
    const Shift shifts[] = {{8, 0}, {-8, 0}, {0, 6}, {0, -6}, {5, -3}, {-9, 11}, {399, 0}, {700, 0}, {0, -500}, {300, 300}};
    for (bool mainView : {true, false}) {
        for (Shift shift : shifts) {
            SCOPED_TRACE(std::to_string(mainView) + ": " + std::to_string(shift.dx) + ", " + std::to_string(shift.dy));
            OpenScreen(640, 480);
            WindowRecord* main = OpenMainView();
            // Opening more windows can move records, so the serials are kept instead of the
            // pointers.
            const std::uint32_t mainSerial = main->serial;
            const std::uint32_t viewSerial = OpenViewWindow(60, 60, 400, 300, 1, 0, ViewportFocus{.x = 900, .y = 700})->serial;
            Open(300, 100, 200, 120, 0, 2);                       // opaque, over both views
            Open(100, 250, 200, 150, WindowFlagTranslucent, 3);   // translucent, over both views
            Open(560, 420, 200, 150, 0, 4);                       // partly off the screen
            // A scroll reuses pixels already on the screen, so the screen has to be right before
            // it starts.
            InvalidateScreen();
            DrawDirtyBlocks();
            WindowRecord& scrolled = *FindWindowBySerial(mainView ? mainSerial : viewSerial);
            TestOpaquePixels = 0;
            SetViewportPosition(scrolled, scrolled.viewport->viewX + shift.dx, scrolled.viewport->viewY + shift.dy);
            // Nothing calls DrawDirtyBlocks after the move, so SetViewportPosition itself has to
            // leave a finished screen.
            ASSERT_EQ(FirstDifference(ReferenceScreen()), "");
            // A step of (-9, 11) on the main view uncovers about 640 * 11 + 480 * 9 = 11360
            // pixels, far below the limit of 76800 even with the repairs around the windows above.
            if (std::abs(shift.dx) + std::abs(shift.dy) <= 20) {
                EXPECT_LT(TestOpaquePixels, 640 * 480 / 4) << "only the strips uncovered are painted";
            }
        }
    }
}

TEST_F(WindowViewportTest, ScrollingToAPointUsesTheFirstTargetPointClearOfWindowsAbove) {
    struct Case {
        const char* what;
        bool title;
        bool coverAll;
        int savedX, savedY;
    };
    // Map (1000, 1200, 0) is view (200, 1100); the view is 640 x 480.
    const Case cases[] = {
        {"the centre is covered: three quarters across", false, false, 200 - 480, 1100 - 240},
        {"the title screen: always the centre", true, false, 200 - 320, 1100 - 240},
        {"every point covered: the centre", false, true, 200 - 320, 1100 - 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenScreen(640, 480);
        ScreenModeFlags = c.title ? ScreenModeFlagTitle : 0;
        WindowRecord* main = OpenMainView();
        if (c.coverAll) {
            Open(0, 0, 640, 480, 0, 1);
        } else {
            Open(200, 150, 240, 180, 0, 1);
        }
        // Fetched again, because opening a window can move records.
        main = GetMainWindow();
        ScrollViewportTo(*main, 1000, 1200, 0);
        EXPECT_EQ(main->savedViewX, c.savedX);
        EXPECT_EQ(main->savedViewY, c.savedY);
        // Only the target has been stored so far; later updates do the moving.
        EXPECT_TRUE(main->flags & WindowFlagSmoothScroll);
    }
}

TEST_F(WindowViewportTest, AFixedOrFollowingViewOnlyTakesTheUndergroundFlag) {
    WindowRecord* window = OpenViewWindow(0, 40, 200, 200, 1, 0, ViewportFocus{.x = 500, .y = 500});
    // This flag keeps ScrollViewportTo from changing the target. The underground flag is still
    // worked out from the height given, here against land at height 0.
    window->flags |= WindowFlagFixedView;
    const std::int16_t savedX = window->savedViewX;
    ScrollViewportTo(*window, 1000, 1000, -17);
    EXPECT_EQ(window->savedViewX, savedX);
    EXPECT_FALSE(window->flags & WindowFlagSmoothScroll);
    EXPECT_TRUE(window->viewport->flags & ViewportFlagUnderground) << "more than 16 below the land";
    // Exactly 16 below the land does not count as underground, and the call also has to clear a
    // flag set earlier.
    ScrollViewportTo(*window, 1000, 1000, -16);
    EXPECT_FALSE(window->viewport->flags & ViewportFlagUnderground);
    CloseWindow(window);
    ScrollViewportTo(*Open(0, 0, 10, 10, 0, 2), 0, 0, 0);   // no viewport: nothing
}

TEST_F(WindowViewportTest, ASmoothScrollGlidesAnEighthOfTheWayRoundedUp) {
    WindowRecord* main = OpenMainView();
    const int startX = main->viewport->viewX;
    const int startY = main->viewport->viewY;
    main->savedViewX = static_cast<std::int16_t>(startX + 100);
    main->savedViewY = static_cast<std::int16_t>(startY - 20);
    // Stands in for ScrollViewportTo: the stored target plus this flag is all that a glide needs.
    main->flags |= WindowFlagSmoothScroll;
    std::vector<int> stepsX;
    std::vector<int> stepsY;
    // The frame limit keeps a glide that never settles from hanging the test.
    for (int frame = 0; frame < 60 && (GetMainWindow()->flags & WindowFlagSmoothScroll); ++frame) {
        const int x = main->viewport->viewX;
        const int y = main->viewport->viewY;
        UpdateWindowViewport(*main);
        stepsX.push_back(main->viewport->viewX - x);
        stepsY.push_back(main->viewport->viewY - y);
    }
    // The comparisons below index the first four entries.
    ASSERT_GE(stepsX.size(), 4u);
    // Each step is an eighth of what is left, rounded away from zero. Across: 100 gives 12.5, so
    // 13; 87 left gives 11, 76 gives 10, 66 gives 9. Down: -20 gives -3, -17 gives -3, -14 gives
    // -2, -12 gives -2.
    EXPECT_EQ((std::vector<int>{stepsX[0], stepsX[1], stepsX[2], stepsX[3]}), (std::vector<int>{13, 11, 10, 9}));
    EXPECT_EQ((std::vector<int>{stepsY[0], stepsY[1], stepsY[2], stepsY[3]}), (std::vector<int>{-3, -3, -2, -2}));
    EXPECT_EQ(stepsX.back(), 0) << "the frame that finds both steps 0 ends the glide";
    // Rounding away from zero still moves a whole pixel when less than 8 remain, so the view
    // arrives exactly instead of stopping short.
    EXPECT_EQ(main->viewport->viewX, startX + 100);
    EXPECT_EQ(main->viewport->viewY, startY - 20);
}

TEST_F(WindowViewportTest, TheViewCannotLeaveTheMap) {
    WindowRecord* main = OpenMainView();
    // MapToScreen gives the view position that puts a map point at the centre of the viewport, so
    // its result can be stored directly as a target.
    const ViewPoint beyond = MapToScreen(*main->viewport, 5000, 2048, 0);
    main->savedViewX = static_cast<std::int16_t>(beyond.x);
    main->savedViewY = static_cast<std::int16_t>(beyond.y);
    UpdateWindowViewport(*main);
    // 4350 is the scroll limit that the fixture puts in ParkState.
    const ViewPoint limit = MapToScreen(*main->viewport, 4350, 2048, 0);
    // The stored target is corrected along with the view; otherwise each later update would head
    // for the map's outside again.
    EXPECT_EQ(main->savedViewX, limit.x);
    EXPECT_EQ(main->savedViewY, limit.y);
    EXPECT_EQ(main->viewport->viewX, limit.x);
    const ViewPoint low = MapToScreen(*main->viewport, 2048, -900, 0);
    main->savedViewX = static_cast<std::int16_t>(low.x);
    main->savedViewY = static_cast<std::int16_t>(low.y);
    UpdateWindowViewport(*main);
    // The lower limit is -256, not 0, so the view may go a little past that edge of the map.
    EXPECT_EQ(main->savedViewX, MapToScreen(*main->viewport, 2048, -256, 0).x);
}

TEST_F(WindowViewportTest, AViewFollowsItsSpriteAndStaysWhenTheSpriteLeavesTheMap) {
    ResetSprites();
    SpriteRecord& sprite = SpriteTable[5];
    sprite.x = 1000;
    sprite.y = 1000;
    sprite.z = 8;
    WindowRecord* window = OpenViewWindow(0, 40, 200, 200, 1, 0, ViewportFocus{.sprite = 5});
    EXPECT_EQ(window->followedSprite, 5);
    // The view is centred on the sprite as soon as the viewport is created, before any update has
    // run.
    EXPECT_EQ(window->viewport->viewX, MapToScreen(*window->viewport, 1000, 1000, 8).x);
    sprite.x = 1100;
    sprite.z = -40;
    UpdateWindowViewport(*window);
    EXPECT_EQ(window->viewport->viewX, MapToScreen(*window->viewport, 1100, 1000, -40).x);
    EXPECT_EQ(window->viewport->viewY, MapToScreen(*window->viewport, 1100, 1000, -40).y);
    // The sprite is 40 below land of height 0, more than the 16 that are allowed.
    EXPECT_TRUE(window->viewport->flags & ViewportFlagUnderground);
    const int x = window->viewport->viewX;
    // A sprite off the map has no usable position, so the view has to keep its last one.
    sprite.x = SpriteOffMap;
    UpdateWindowViewport(*window);
    EXPECT_EQ(window->viewport->viewX, x);
    // The sprite table is global and the fixture's TearDown does not reset it.
    ResetSprites();
}

TEST_F(WindowViewportTest, MapRedrawsReachOnlyTheZoomsThatShowThem) {
    const ViewportFocus focus{.x = 1000, .y = 1000, .z = 0};   // view (0, 1000) at every view's centre
    OpenViewWindow(0, 40, 200, 200, 0, 0, focus);
    OpenViewWindow(220, 40, 200, 200, 1, 1, focus);
    OpenViewWindow(440, 40, 200, 200, 2, 2, focus);
    SpriteRecord sprite{};
    sprite.screenLeft = -10;
    sprite.screenRight = 10;
    sprite.screenTop = 990;
    sprite.screenBottom = 1010;
    // Walks the view in steps of 8 pixels, which is the block height and less than the block
    // width, so no block is passed over.
    auto marked = [&](int left) {   // any block of the view starting at `left` marked
        for (int y = 40; y < 240; y += 8) {
            for (int x = left; x < left + 200; x += 8) {
                if (BlockMarked(x, y)) return true;
            }
        }
        return false;
    };
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the sprite is
        // handed in as an argument.
        void (*invalidate)(const SpriteRecord&);
        bool zoom0, zoom1, zoom2;
    };
    // The differences lie in the zoom reached: the near and small forms stop at zoom 0, the sprite
    // and large forms at zoom 1, and the plain tile forms go up to zoom 2. The last case marks
    // nothing, as its tile lies outside all three views.
    const Case cases[] = {
        {"sprite", [](const SpriteRecord& s) { InvalidateSprite(s); }, true, true, false},
        {"sprite near", [](const SpriteRecord& s) { InvalidateSpriteNear(s); }, true, false, false},
        {"tile", [](const SpriteRecord&) { InvalidateTile(984, 984); }, true, true, true},
        {"tile heights", [](const SpriteRecord&) { InvalidateTileHeights(984, 984, 0, 32); }, true, true, true},
        {"tile heights small", [](const SpriteRecord&) { InvalidateTileHeightsSmall(984, 984, 0, 32); }, true, false, false},
        {"tile heights large", [](const SpriteRecord&) { InvalidateTileHeightsLarge(984, 984, 0, 32); }, true, true, false},
        {"far from every view", [](const SpriteRecord&) { InvalidateTile(0, 4000); }, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearRedrawGrid();
        c.invalidate(sprite);
        EXPECT_EQ(marked(0), c.zoom0);
        EXPECT_EQ(marked(220 + 8), c.zoom1);   // the blocks on the views' borders are shared
        EXPECT_EQ(marked(448 + 8), c.zoom2);
    }
    // The zoom-0 box lands where the projection puts it: view (-10, 990) is screen (90, 130).
    ClearRedrawGrid();
    InvalidateSpriteNear(sprite);
    // The box is 20 x 20 and covers x 90 to 109 and y 130 to 149. That marks the column from 64 to
    // 127 and the rows down to y = 151, so 128 across and 152 down are the first pixels outside.
    EXPECT_TRUE(BlockMarked(90, 130) && BlockMarked(109, 149));
    EXPECT_FALSE(BlockMarked(128, 130) || BlockMarked(90, 152));
    ClearRedrawGrid();
    // The off-map value in screenLeft alone has to stop the redraw, although the other three edges
    // still look valid.
    sprite.screenLeft = SpriteOffMap;
    InvalidateSprite(sprite);
    EXPECT_FALSE(marked(0));
}

TEST_F(WindowViewportTest, TheSavedViewIsTheMainViewsCentreZoomAndRotation) {
    SavedView = SavedViewRecord{};
    StoreSavedView();
    EXPECT_EQ(SavedView.x, 0) << "no main view: left as it is";
    WindowRecord* main = OpenMainView();
    ZoomViewportOut(0);
    ViewRotation = 2;
    StoreSavedView();
    // One step out doubles the view to 1280 x 960, so its centre lies 640 and 480 from the corner.
    EXPECT_EQ(SavedView.x, static_cast<std::uint16_t>(main->viewport->viewX + 640));
    EXPECT_EQ(SavedView.y, static_cast<std::uint16_t>(main->viewport->viewY + 480));
    EXPECT_EQ(SavedView.zoom, 1);
    EXPECT_EQ(SavedView.rotation, 2);

    // Centres whose land lies on the map in their rotation, so that nothing is clamped.
    struct Case {
        std::uint8_t zoom, rotation, expectedZoom, expectedRotation;
        std::int16_t x, y;
    };
    // The last case has values out of range: zoom 9 is limited to 2, and rotation 6 wraps round to
    // 6 - 4 = 2.
    for (Case c : {Case{2, 3, 2, 3, 2000, 0}, Case{0, 1, 0, 1, 0, 100}, Case{9, 6, 2, 2, 0, -100}}) {
        SCOPED_TRACE(int{c.zoom});
        // A view that still followed a sprite would be pulled away from the restored position, so
        // a sprite is set here to see that it is dropped.
        main->followedSprite = 7;
        // The record holds unsigned values: -100 is stored as 65436 and has to come back as -100.
        SavedView = SavedViewRecord{.x = static_cast<std::uint16_t>(c.x), .y = static_cast<std::uint16_t>(c.y),
                                    .zoom = c.zoom, .rotation = c.rotation};
        ApplySavedView();
        EXPECT_EQ(main->followedSprite, WindowFollowNone);
        EXPECT_EQ(main->viewport->zoom, c.expectedZoom);
        EXPECT_EQ(main->viewport->viewWidth, 640 << c.expectedZoom);
        EXPECT_EQ(ViewRotation, c.expectedRotation);
        // The saved point is the centre, so half the view size is taken off: at zoom 2 the width
        // is 2560 and 2000 - 1280 = 720.
        EXPECT_EQ(main->viewport->viewX, c.x - (640 << c.expectedZoom) / 2);
        EXPECT_EQ(main->viewport->viewY, c.y - (480 << c.expectedZoom) / 2);
        // With the target equal to the position, the next update has nothing left to scroll.
        EXPECT_EQ(main->savedViewX, main->viewport->viewX);
    }
}

TEST_F(WindowViewportTest, TheLandUnderTheMainViewsCentre) {
    // Start values that differ from the expected answer, so the checks show that the point was
    // really written.
    GameCommandPoint point{.x = 1, .y = 2, .z = 3};
    // Without a main view there is no centre, and the call has to report that.
    EXPECT_FALSE(FindViewCentreLand(point));
    OpenMainView();
    ASSERT_TRUE(FindViewCentreLand(point));
    EXPECT_EQ(point.x, 2048);
    EXPECT_EQ(point.y, 2048);
    EXPECT_EQ(point.z, 0);
}

TEST_F(WindowViewportTest, SeeThroughWaterIsANestingCount) {
    WindowRecord* main = OpenMainView();
    SeeThroughWaterAddRef();
    SeeThroughWaterAddRef();
    EXPECT_TRUE(main->viewport->flags & ViewportFlagUnderwater);
    SeeThroughWaterRelease();
    // One of the two users is left, so the first release must not clear the flag.
    EXPECT_TRUE(main->viewport->flags & ViewportFlagUnderwater);
    SeeThroughWaterRelease();
    EXPECT_FALSE(main->viewport->flags & ViewportFlagUnderwater);
    // If the count dropped below zero here, the next AddRef would only bring it back to 0 and the
    // flag would stay clear.
    SeeThroughWaterRelease();   // one release too many changes nothing
    SeeThroughWaterAddRef();
    EXPECT_TRUE(main->viewport->flags & ViewportFlagUnderwater);
}
