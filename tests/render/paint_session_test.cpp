#include <gtest/gtest.h>

#include <vector>

#include "render/paint_session_internal.h"
#include "render_test_support.h"

namespace {

class PaintBuilderTest : public PaintFixture {
protected:
    void SetUp() override {
        PaintFixture::SetUp();
        StartArea(DrawingArea{.x = -2000, .y = -2000, .width = 4000, .height = 4000});
    }
    void StartArea(const DrawingArea& area) {
        CurrentDrawArea = area;
        ResetPaintSession();
        PaintOriginX = 100;
        PaintOriginY = 200;
        PaintInteractionKind = InteractionKindScenery;
    }

    // Draws the sorted list into a one-pixel area at view (0, 0) and returns the pixel.
    static std::uint8_t DrawnPixel(std::uint8_t background = 7) {
        std::uint8_t pixel = background;
        DrawPaintList(SortPaintList(), DrawingArea{.bits = &pixel, .x = 0, .y = 0, .width = 1, .height = 1});
        return pixel;
    }
};

// Offsets and lengths in the painter's frame, turned by the rotation (worked by hand from the
// turning and far-corner rules): origin (100, 200), offset (3, 5), box 10 x 20 x 7, z 16.
TEST_F(PaintBuilderTest, TurnsOffsetsAndBoxesByRotation) {
    struct Case {
        int rotation;
        int boxX, boxY, farX, farY;
        int screenX, screenY;
        int key;
    };
    constexpr Case cases[] = {
        {0, 103, 205, 112, 224, 102, 138, 9},      // key (x + y) / 32
        {1, 95, 203, 75, 212, -298, 38, 131},      // (y - x + 4096) / 32
        {2, 97, 195, 87, 175, -98, -162, 246},     // (8192 - x - y) / 32
        {3, 105, 197, 124, 187, 302, -62, 125},    // (x - y + 4096) / 32
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        ViewRotation = static_cast<std::uint8_t>(c.rotation);
        StartArea(CurrentDrawArea);
        PaintEntry* entry = PaintAddImage(TestPixelImageFirst, 3, 5, 10, 20, 7, 16);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->boxX, c.boxX);
        EXPECT_EQ(entry->boxY, c.boxY);
        EXPECT_EQ(entry->boxFarX, c.farX);
        EXPECT_EQ(entry->boxFarY, c.farY);
        EXPECT_EQ(entry->boxZ, 16);
        EXPECT_EQ(entry->boxZMax, 23);
        EXPECT_EQ(entry->screenX, c.screenX);
        EXPECT_EQ(entry->screenY, c.screenY);
        EXPECT_EQ(entry->depthKey, c.key);
        EXPECT_EQ(entry->kind, InteractionKindScenery);
        EXPECT_EQ(PaintLastEntry, entry);

        // With a separate box: the image stays, the box starts at origin + turned box offset.
        PaintBoxOffset = {.x = 3, .y = 5, .z = 40};
        PaintEntry* boxed = PaintAddImageWithBox(TestPixelImageFirst, 0, 0, 10, 20, 7, 16);
        ASSERT_NE(boxed, nullptr);
        EXPECT_EQ(boxed->boxX, c.boxX);
        EXPECT_EQ(boxed->boxY, c.boxY);
        EXPECT_EQ(boxed->boxZ, 40);
        EXPECT_EQ(boxed->boxZMax, 47);
        ViewPoint origin = ProjectToView(100, 200, 16, c.rotation);
        EXPECT_EQ(boxed->screenX, origin.x);
        EXPECT_EQ(boxed->screenY, origin.y);
    }
}

TEST_F(PaintBuilderTest, DepthKeysClampToTheirRange) {
    PaintOriginX = -500;
    PaintOriginY = -500;
    EXPECT_EQ(PaintAddImage(TestPixelImageFirst, 0, 0, 1, 1, 0, 0)->depthKey, 0);
    ViewRotation = 2;
    EXPECT_EQ(PaintAddImage(TestPixelImageFirst, 0, 0, 1, 1, 0, 0)->depthKey, 255);
}

TEST_F(PaintBuilderTest, AnImageOutsideTheAreaFailsAndTheChainFallsBackToASortedEntry) {
    StartArea(DrawingArea{.x = 0, .y = 0, .width = 1, .height = 1});
    PaintOriginX = 0;
    PaintOriginY = 0;
    ASSERT_NE(PaintAddImage(TestPixelImageFirst, 0, 0, 1, 1, 0, 0), nullptr);   // lands on (0, 0)
    EXPECT_EQ(PaintAddImage(TestPixelImageFirst + 1, 0, 0, 1, 1, 0, 8), nullptr);   // one row up: outside
    EXPECT_EQ(PaintLastEntry, nullptr);
    EXPECT_EQ(PaintEntryCount, 1);
    EXPECT_FALSE(PaintAttachImage(TestPixelImageFirst + 2, 0, 0));
    PaintBoxOffset = {.x = 31, .y = 31, .z = 0};
    PaintEntry* fallback = PaintAddImageChained(TestPixelImageFirst + 3, 0, 0, 1, 1, 0, 0);
    ASSERT_NE(fallback, nullptr);
    // Sorted: it is in the list by itself, and being in front (larger x + y) it is drawn last.
    EXPECT_EQ(DrawnPixel(), 103);
    EXPECT_EQ(PaintAddImage(ImageCount + 5, 0, 0, 1, 1, 0, 0), nullptr);   // not an image
}

TEST_F(PaintBuilderTest, PoolsDropWhatIsPastTheirCaps) {
    int made = 0;
    for (int i = 0; i < MaxPaintEntries + 10; ++i) {
        made += PaintAddImage(TestPixelImageFirst, 0, 0, 1, 1, 0, 0) != nullptr;
    }
    EXPECT_EQ(made, MaxPaintEntries);
    EXPECT_EQ(PaintLastEntry, nullptr);

    StartArea(CurrentDrawArea);
    ASSERT_NE(PaintAddImage(TestPixelImageFirst, 0, 0, 1, 1, 0, 0), nullptr);
    int attached = 0;
    for (int i = 0; i < MaxPaintAttachedImages + 10; ++i) {
        attached += PaintAttachImage(TestPixelImageFirst, 0, 0);
    }
    EXPECT_EQ(attached, MaxPaintAttachedImages);
    int labels = 0;
    for (int i = 0; i < MaxPaintTextLabels + 3; ++i) {
        labels += PaintAddTextLabel(1, 0, 0, 0, nullptr, 0, 0);
    }
    EXPECT_EQ(labels, MaxPaintTextLabels);
}

// Three one-pixel images on view (0, 0): P and its chained child K, and Q. The pixel shows what
// was drawn last.
TEST_F(PaintBuilderTest, AChainIsDrawnRightAfterItsParentWhereverTheParentSorts) {
    for (bool parentInFront : {true, false}) {
        SCOPED_TRACE(parentInFront);
        StartArea(DrawingArea{.x = 0, .y = 0, .width = 1, .height = 1});
        PaintOriginX = 0;
        PaintOriginY = 0;
        // Q's box is at (40, 40); P's is far behind it or far in front of it. K's own box is in front
        // of everything, but K is never sorted by itself.
        PaintBoxOffset = {.x = 40, .y = 40, .z = 0};
        PaintAddImageWithBox(TestPixelImageFirst + 1, 0, 0, 8, 8, 8, 0);   // Q
        PaintBoxOffset = {.x = static_cast<std::int16_t>(parentInFront ? 100 : 0), .y = 0, .z = 0};
        PaintEntry* parent = PaintAddImageWithBox(TestPixelImageFirst + 2, 0, 0, 8, 8, 8, 0);   // P
        ASSERT_NE(parent, nullptr);
        PaintBoxOffset = {.x = 120, .y = 120, .z = 0};
        PaintEntry* child = PaintAddImageChained(TestPixelImageFirst + 3, 0, 0, 8, 8, 8, 0);   // K
        ASSERT_EQ(parent->chained, child);
        EXPECT_EQ(DrawnPixel(), parentInFront ? 103 : 101);
    }
}

TEST_F(PaintBuilderTest, AttachedImagesFollowTheChain) {
    StartArea(DrawingArea{.x = 0, .y = 0, .width = 1, .height = 1});
    PaintOriginX = 0;
    PaintOriginY = 0;
    PaintAddImage(TestPixelImageFirst + 1, 0, 0, 8, 8, 8, 0);
    ASSERT_TRUE(PaintAttachImage(TestPixelImageFirst + 4, 0, 0));
    PaintBoxOffset = {};
    PaintAddImageChained(TestPixelImageFirst + 2, 0, 0, 8, 8, 8, 0);
    // The parent's attached image comes after the chained image.
    EXPECT_EQ(DrawnPixel(), 104);
    // An attached image is drawn at the entry's position plus its offset: off the pixel here.
    ASSERT_TRUE(PaintAttachImage(TestPixelImageFirst + 5, 1, 0));
    EXPECT_EQ(DrawnPixel(), 104);
}

TEST_F(PaintBuilderTest, SeeThroughDrawsRidesAndSceneryAsGlass) {
    struct Case { std::uint16_t flags; std::uint8_t kind; bool glass; };
    constexpr Case cases[] = {
        {ViewportFlagSeeThroughRides, InteractionKindRide, true},
        {ViewportFlagSeeThroughRides, InteractionKindScenery, false},
        {ViewportFlagSeeThroughScenery, InteractionKindScenery, true},
        {ViewportFlagSeeThroughScenery, InteractionKindWall, true},
        {ViewportFlagSeeThroughScenery, InteractionKindLargeScenery, true},
        {ViewportFlagSeeThroughScenery, InteractionKindBanner, true},
        {ViewportFlagSeeThroughScenery, InteractionKindPath, false},
        {0, InteractionKindRide, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " kind " << int(c.kind));
        StartArea(DrawingArea{.x = 0, .y = 0, .width = 1, .height = 1});
        PaintViewportFlags = c.flags;
        PaintOriginX = 0;
        PaintOriginY = 0;
        PaintInteractionKind = c.kind;
        PaintAddImage(TestPixelImageFirst, 0, 0, 1, 1, 0, 0);
        // Glass through colour 45 maps the background pixel; the plain image draws its own colour.
        EXPECT_EQ(DrawnPixel(7), c.glass ? TestColourMap(45, 7) : 100);
    }
    PaintViewportFlags = 0;
}

TEST_F(PaintBuilderTest, TextLabelsKeepTheirOwnArguments) {
    static constexpr std::int8_t offsets[] = {1, 2, 3};
    ViewRotation = 0;
    ASSERT_TRUE(PaintAddTextLabel(1234, 0x11223344, 5, 6, offsets, 10, 20));
    const PaintTextLabel& label = PaintTextLabels[0];
    EXPECT_EQ(label.text, 1234);
    EXPECT_EQ(label.screenX, 100 + 10);   // origin (100, 200) at z 20: view (100, 130)
    EXPECT_EQ(label.screenY, 130);
    EXPECT_EQ(label.args[0], 0x44);
    EXPECT_EQ(label.args[3], 0x11);
    EXPECT_EQ(label.args[4], 5);
    EXPECT_EQ(label.args[8], 6);
    EXPECT_EQ(label.args[12], 0);
    EXPECT_EQ(label.glyphOffsets, offsets);
}

TEST(MapElementPainterTable, EveryRowPaintsSomething) {
    for (MapElementPainter painter : MapElementPainters) {
        EXPECT_NE(painter, nullptr);
    }
}

TEST(PaintTunnels, ListsKeepTheirEndMarkAndRefuseWhenFull) {
    std::uint8_t count = 0;
    TunnelListA[0] = PaintTunnel{};
    for (int i = 0; i < MaxPaintTunnels; ++i) {
        ASSERT_TRUE(PushPaintTunnel(TunnelListA, count, static_cast<std::uint8_t>(i), 6));
    }
    EXPECT_FALSE(PushPaintTunnel(TunnelListA, count, 99, 6));
    EXPECT_EQ(count, MaxPaintTunnels);
    EXPECT_EQ(TunnelListA[MaxPaintTunnels - 1].height, MaxPaintTunnels - 1);
    EXPECT_EQ(TunnelListA[MaxPaintTunnels].height, PaintTunnelEnd);
}

}  // namespace
