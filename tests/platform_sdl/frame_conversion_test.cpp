/*
 * Checks the two steps that turn a frame of 8-bit palette indexes into 32-bit pixels: planning
 * which rectangles need converting, then converting one of them. Both work with a
 * FrameConversionState, which holds the palette and remembers enough of earlier plans to notice a
 * change. The first test therefore depends on the order of its calls, as each plan alters what the
 * next one returns.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/sdl/frame_conversion.h"

namespace {

std::array<std::uint32_t, 256> Palette(std::uint32_t base) {
    std::array<std::uint32_t, 256> palette{};
    for (std::uint32_t entry = 0; entry < 256; ++entry) palette[entry] = base + entry;
    return palette;
}

// Order counts as well as content. The sizes are compared first, so that b is not indexed past its
// end.
bool SameRects(std::span<const WindowRect> a, std::span<const WindowRect> b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].left != b[i].left || a[i].top != b[i].top || a[i].right != b[i].right || a[i].bottom != b[i].bottom) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Right and bottom are exclusive, so the whole 64x32 frame ends at 64 and 32. A full conversion is
// due once after each change: the plan that reports it also settles it, and the next returns just
// the marked strip.
TEST(SdlFrameConversion, APaletteChangeOrANewSizeConvertsTheWholeFrame) {
    std::vector<std::uint8_t> pixels(64 * 32);
    const WindowRect strip[] = {{.left = 0, .top = 8, .right = 64, .bottom = 16}};
    const WindowRect whole[] = {{.left = 0, .top = 0, .right = 64, .bottom = 32}};
    const WindowRect wider[] = {{.left = 0, .top = 0, .right = 80, .bottom = 32}};
    HostFrameUpdate update{.pixels = pixels.data(), .pitch = 64, .width = 64, .height = 32, .rects = strip};
    FrameConversionState state;

    EXPECT_TRUE(SameRects(PlanFrameConversion(state, update), whole)) << "the first frame";
    EXPECT_TRUE(SameRects(PlanFrameConversion(state, update), strip)) << "then only what changed";
    SetConversionPalette(state, Palette(0));
    EXPECT_TRUE(SameRects(PlanFrameConversion(state, update), whole)) << "a new palette";
    EXPECT_TRUE(SameRects(PlanFrameConversion(state, update), strip));
    update.width = 80;
    EXPECT_TRUE(SameRects(PlanFrameConversion(state, update), wider)) << "a new size";
    update.rects = {};
    EXPECT_TRUE(PlanFrameConversion(state, update).empty()) << "nothing changed, nothing to convert";
}

TEST(SdlFrameConversion, PixelsGoThroughThePaletteIntoTheirRectangleOnly) {
    constexpr int Width = 7;   // an odd pitch on both sides
    constexpr int Height = 5;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Width * Height));
    // Gives each pixel its own index: the last is 34 * 7 = 238, which still fits a byte.
    for (int i = 0; i < Width * Height; ++i) pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7);
    FrameConversionState state;
    std::array<std::uint32_t, 256> palette{};
    palette[14] = 0x00332211;   // blue 0x11, green 0x22, red 0x33 as the platform packs them
    palette[21] = 0x00FFFFFF;
    // Entries not set above map to their own index, so an unexpected output value tells which
    // pixel was read: index 28 comes out as 0xFF00001C, with the alpha byte filled in by the
    // conversion.
    for (std::uint32_t entry = 0; entry < 256; ++entry) {
        if (palette[entry] == 0) palette[entry] = entry;
    }
    SetConversionPalette(state, palette);
    HostFrameUpdate update{.pixels = pixels.data(), .pitch = Width, .width = Width, .height = Height, .rects = {}};
    // Covers columns 2 to 4 of rows 0 and 1, three pixels by two.
    const WindowRect rect{.left = 2, .top = 0, .right = 5, .bottom = 2};
    constexpr int OutPitchPixels = 4;
    // One column and one row more than the rectangle needs; the filler there must survive, which
    // shows that nothing is written outside.
    std::vector<std::uint32_t> out(OutPitchPixels * 3, 0xDEADBEEF);
    // The output pitch is in bytes, here 16. The rectangle's top left pixel goes to out[0], not to
    // its place in the frame.
    ConvertFrameRect(state, update, rect, out.data(), OutPitchPixels * 4);
    // Row 0: frame pixels 2, 3, 4 hold 14, 21, 28; row 1: 9, 10, 11 hold 63, 70, 77.
    const std::uint32_t expected[] = {
        0xFF332211, 0xFFFFFFFF, 0xFF00001C, 0xDEADBEEF,
        0xFF00003F, 0xFF000046, 0xFF00004D, 0xDEADBEEF,
        0xDEADBEEF, 0xDEADBEEF, 0xDEADBEEF, 0xDEADBEEF,
    };
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], expected[i]) << "at " << i;
}
