/*
 * Checks the rain and the carried image that are drawn over a finished frame and taken off again.
 * DrawScreenOverlays draws rain through the viewport-parts hook and saves each pixel it replaces
 * in a queue, which RemoveScreenOverlays writes back. The carried image is not queued: its
 * rectangle is invalidated so that the windows repaint it. Each test opens a screen filled with a
 * known pattern, draws, removes and compares whole buffers. The hooks are replaced by stand-alone
 * functions that use two global lists.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "core/park_state.h"
#include "draw/image_store.h"
#include "draw/screen.h"
#include "draw/screen_overlays.h"
#include "platform/display.h"
#include "platform/platform_reset.h"
#include "screen_test_support.h"
#include "support/image_set.h"

namespace {

struct Rect {
    std::int32_t left, top, right, bottom;
    bool operator==(const Rect&) const = default;
};

// The parts the window manager would hand over, and the rectangles invalidated.
std::vector<Rect> ViewportParts;
// At namespace scope because the hooks are lambdas without captures and cannot reach the fixture's
// members. SetUp has to empty both lists, as they outlive a test.
std::vector<Rect> Invalidated;

constexpr int CarriedImage = 20'000;

class ScreenOverlaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetScreenForTest();
        ViewportParts.clear();
        Invalidated.clear();
        // Calls the rain's draw function once per listed part, so a test decides which areas count
        // as visible by filling ViewportParts.
        ScreenHooks.forEachVisibleViewportPart = [](void (*draw)(std::int32_t, std::int32_t, std::int32_t, std::int32_t)) {
            for (const Rect& part : ViewportParts) draw(part.left, part.top, part.right, part.bottom);
        };
        ScreenHooks.invalidateScreenRect = [](std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
            Invalidated.push_back({l, t, r, b});
        };
        images.AddColourMaps();
        // The offsets put the top left corner at (x - 2, y - 1) of the carried position.
        images.Add({.number = CarriedImage, .width = 4, .height = 3, .xOffset = -2, .yOffset = -1,
                    .pixels = std::vector<std::uint8_t>(12, 77)},
                   ImageSetPlain);
        ASSERT_TRUE(InstallImageTable(images.IndexBytes(), images.DataBytes()));
    }
    void TearDown() override {
        UnloadSpriteData();
        ResetScreenState();
    }

    // A full-screen display of the size, synced, every pixel a pattern of its position.
    void OpenScreen(DisplayModeNumber mode) {
        ASSERT_EQ(SwitchDisplayMode(mode), 1);
        SyncScreenWithDisplay();
        ASSERT_EQ(ScreenReady, 1);
        for (int y = 0; y < ScreenHeight; ++y) {
            // Values run from 40 to 189. The rain colours 12, 14 and 16 lie outside that range, so
            // each streak pixel is a visible change and counting differences counts rain pixels
            // exactly.
            for (int x = 0; x < ScreenWidth; ++x) Pixel(x, y) = static_cast<std::uint8_t>(40 + (x * 7 + y * 13) % 150);
        }
        // One part covering the whole screen. A test that wants other parts must set them after
        // this call.
        ViewportParts = {{0, 0, ScreenWidth, ScreenHeight}};
    }
    ImageSet images;   // the image table points into it

    // A row is width + lineSkip bytes long; stepping by width alone would drift on a buffer with
    // padding.
    static std::uint8_t& Pixel(int x, int y) {
        return ScreenDrawingArea.bits[y * (ScreenDrawingArea.width + ScreenDrawingArea.lineSkip) + x];
    }
    // Copies the padding at the row ends too, so a stray write there also breaks the comparison.
    static std::vector<std::uint8_t> Screen() {
        const auto bytes = static_cast<std::size_t>((ScreenDrawingArea.width + ScreenDrawingArea.lineSkip) * ScreenHeight);
        return {ScreenDrawingArea.bits, ScreenDrawingArea.bits + bytes};
    }
    // Walks the length of a, so b must be at least as long; two copies of the same screen are.
    static int Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
        return count;
    }
};

}  // namespace

TEST_F(ScreenOverlaysTest, HeavyRainAtTheLargestModeStaysInsideTheQueueAndComesOffByteForByte) {
    OpenScreen(DisplayModeFullScreen1024x768);
    const std::vector<std::uint8_t> before = Screen();
    ParkState.weatherState.rainLevel = 2;
    DrawScreenOverlays(ParkState.weatherState.rainLevel, ParkState.gameTickCounter);
    // Four layers of 72 streak rows (768 / 32 x 3) with 32 pixels each would be 9,216.
    EXPECT_LE(QueuedPixelCount, MaxQueuedPixels);
    EXPECT_GT(QueuedPixelCount, RainQueueRowLimit) << "rows were skipped only once the limit was passed";
    // A pixel where two layers cross must not be queued twice: the second saved value would be
    // rain, not background. The count would then exceed the number of changed pixels.
    EXPECT_EQ(Differences(before, Screen()), QueuedPixelCount) << "every changed pixel is queued, once";
    // Tick 0: layer 1 at phases (0, 0), layer 2 at (16, 5).
    EXPECT_EQ(Pixel(0, 0), 12);
    EXPECT_EQ(Pixel(0, 1), 14);
    // Column 32 repeats column 0, and row 2 is the third and last pixel of the streak: 12, 14, 16
    // downwards.
    EXPECT_EQ(Pixel(32, 2), 16);
    EXPECT_EQ(Pixel(16, 5), 12);
    EXPECT_EQ(Pixel(1, 0), before[1]);

    // Cleared so that the request checked below can only come from the removal.
    FullRedrawRequested = 0;
    RemoveScreenOverlays();
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(QueuedPixelCount, 0);
    EXPECT_EQ(FullRedrawRequested, 1u) << "the whole frame is copied to take the rain off the display";
}

TEST_F(ScreenOverlaysTest, LightRainMovesWithTheTickAndLinesUpAcrossViewportParts) {
    OpenScreen(DisplayModeFullScreen640x480);
    const std::vector<std::uint8_t> before = Screen();
    ParkState.weatherState.rainLevel = 1;
    ParkState.gameTickCounter = 10;   // phases (2, 37 mod 32 = 5) and (-14 mod 32 = 18, 53 mod 32 = 21)
    // Replaces the full-screen part with two areas and a gap of 100 columns between them.
    ViewportParts = {{0, 0, 100, 100}, {200, 0, 300, 100}};
    DrawScreenOverlays(ParkState.weatherState.rainLevel, ParkState.gameTickCounter);
    EXPECT_EQ(Pixel(2, 5), 12);
    EXPECT_EQ(Pixel(2, 7), 16);
    EXPECT_EQ(Pixel(18, 21), 12);
    // 226 = 2 + 7 x 32 and 37 = 5 + 32, so the streaks are counted from the screen's origin.
    // Counted from the part's left edge, the first would stand at 202.
    EXPECT_EQ(Pixel(226, 37), 12) << "the second part continues the pattern of the first";
    // Column 130 = 2 + 4 x 32 is where layer 1 would have a streak if the gap were drawn.
    EXPECT_EQ(Pixel(130, 37), before[static_cast<std::size_t>(37 * ScreenDrawingArea.width + 130)])
        << "nothing between the parts";
    // Rows 0..99 hold nine streak rows of each layer (5-7, 37-39, 69-71 and 21-23, 53-55, 85-87).
    // Layer 1 falls in columns 2, 34, 66, 98 and 226, 258, 290; layer 2 in 18, 50, 82 and 210, 242, 274.
    EXPECT_EQ(QueuedPixelCount, 9 * (4 + 3) + 9 * (3 + 3));
    RemoveScreenOverlays();
    EXPECT_EQ(Screen(), before);
}

TEST_F(ScreenOverlaysTest, TheCarriedImageIsDrawnAndItsPlaceInvalidatedOnRemoval) {
    OpenScreen(DisplayModeFullScreen640x480);
    PickedUpImage = MakeImageId(CarriedImage);
    PickedUpImageX = 50;
    PickedUpImageY = 60;
    DrawScreenOverlays(ParkState.weatherState.rainLevel, ParkState.gameTickCounter);
    // 50 - 2 = 48 and 60 - 1 = 59: the first pixel. With 4 x 3 pixels the last is (51, 61), and
    // (52, 61) keeps its pattern value of 147.
    EXPECT_EQ(Pixel(48, 59), 77);
    EXPECT_EQ(Pixel(51, 61), 77);
    EXPECT_NE(Pixel(52, 61), 77);
    EXPECT_EQ(QueuedPixelCount, 0) << "no rain, nothing queued";
    RemoveScreenOverlays();
    // Right and bottom are exclusive: 48 + 4 = 52 and 59 + 3 = 62.
    EXPECT_EQ(Invalidated, (std::vector<Rect>{{48, 59, 52, 62}})) << "the windows redraw what it covered";
}

TEST_F(ScreenOverlaysTest, NothingIsDrawnOrRemovedWhileTheScreenIsNotReady) {
    OpenScreen(DisplayModeFullScreen640x480);
    const std::vector<std::uint8_t> before = Screen();
    // Turned off only after opening, so there is a real buffer to compare and both overlays have
    // something to draw into.
    ScreenReady = 0;
    PickedUpImage = MakeImageId(CarriedImage);
    ParkState.weatherState.rainLevel = 2;
    DrawScreenOverlays(ParkState.weatherState.rainLevel, ParkState.gameTickCounter);
    RemoveScreenOverlays();
    EXPECT_EQ(Screen(), before);
    EXPECT_TRUE(Invalidated.empty());
}
