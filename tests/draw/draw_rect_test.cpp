/*
 * Checks filled, checkered and recoloured rectangles, and the clearing of a whole area, on an 8 by
 * 4 pixel canvas. Each case draws into a fresh Canvas, which Picture then renders as rows of
 * characters to compare with the expected drawing, while GuardsIntact looks for writes past the
 * row ends. Recolouring looks colours up in maps from the image table, so the fixture installs
 * those before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/draw_rect.h"
#include "draw/image_store.h"
#include "support/image_set.h"

namespace {

constexpr int PixelWidth = 8;
constexpr int PixelHeight = 4;
constexpr int Guard = 3;            // bytes between rows that nothing may touch
constexpr std::uint8_t GuardByte = 0xEE;
constexpr std::uint8_t FillColour = 7;
constexpr int RecolourColour = 5;

// An 8 x 4 pixel area at view point (100, 50), at any zoom, with guard bytes after every row.
struct Canvas {
    // The area points into this buffer, so the buffer must not be resized, and a copied canvas
    // would still draw into the first one's bytes.
    std::vector<std::uint8_t> bytes;
    DrawingArea area;

    // Every byte starts as a guard and the loop then overwrites just the pixels. The area's width
    // and height are in view units, so at zoom 2 it measures 32 by 16 but still holds 8 by 4
    // pixels.
    Canvas(int zoom, bool gradient) : bytes((PixelWidth + Guard) * PixelHeight, GuardByte) {
        area = {.bits = bytes.data(), .x = 100, .y = 50, .width = static_cast<std::int16_t>(PixelWidth << zoom),
                .height = static_cast<std::int16_t>(PixelHeight << zoom), .lineSkip = Guard,
                .zoom = static_cast<std::uint16_t>(zoom)};
        for (int y = 0; y < PixelHeight; ++y) {
            for (int x = 0; x < PixelWidth; ++x) At(x, y) = gradient ? Gradient(x, y) : 0;
        }
    }
    // Gives each pixel its own value, from 20 to 57, so that a recolour which read the wrong pixel
    // shows up. None of the values equals the fill colour or the guard.
    static std::uint8_t Gradient(int x, int y) { return static_cast<std::uint8_t>(20 + x + 10 * y); }
    std::uint8_t& At(int x, int y) { return bytes[static_cast<std::size_t>(y * (PixelWidth + Guard) + x)]; }

    // '.' untouched, '#' the fill colour, 'r' the gradient recoloured, '?' anything else.
    std::vector<std::string> Picture(bool gradient) {
        // Works out the original values again instead of storing them, so gradient must be the
        // same as in the constructor. The unchanged test comes first: a colour that its map leaves
        // alone shows as '.'.
        std::vector<std::string> rows;
        for (int y = 0; y < PixelHeight; ++y) {
            std::string row;
            for (int x = 0; x < PixelWidth; ++x) {
                const std::uint8_t original = gradient ? Gradient(x, y) : 0;
                const std::uint8_t now = At(x, y);
                row += now == original ? '.'
                       : now == FillColour ? '#'
                       : now == TestColourMap(RecolourColour, original) ? 'r'
                                                                         : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }
    bool GuardsIntact() {
        for (int y = 0; y < PixelHeight; ++y) {
            for (int g = 0; g < Guard; ++g) {
                // At does no range check, so x from 8 to 10 reaches the guard bytes behind the
                // row.
                if (At(PixelWidth + g, y) != GuardByte) return false;
            }
        }
        return true;
    }
};

class DrawRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        images.AddColourMaps();
        ASSERT_TRUE(InstallImageTable(images.IndexBytes(), images.DataBytes()));
    }
    // Runs before the images member is destroyed, so the table is unloaded while its bytes still
    // exist.
    void TearDown() override { UnloadSpriteData(); }

    ImageSet images;   // the image table points into it
};

}  // namespace

TEST_F(DrawRectTest, RectanglesFillClipAndRecolourAsDrawn) {
    // The mode carries flags together with a number. For plain and checkered fills the number is
    // the colour to write; with FillRecolour it picks the map.
    constexpr std::uint32_t Plain = FillColour;
    constexpr std::uint32_t Checkered = FillCheckered | FillColour;
    constexpr std::uint32_t Recolour = FillRecolour | RecolourColour;
    struct Case {
        const char* what;
        int zoom;
        // In the order FillRectangle takes them, in view units, with both ends inclusive.
        int left, right, top, bottom;
        std::uint32_t mode;
        std::vector<std::string> picture;
    };
    const std::vector<std::string> untouched = {"........", "........", "........", "........"};
    // The checker pattern counts from the rectangle's own corner, even when that is clipped away.
    // From left 97, the area's first column is 3 steps in, so its top row starts blank; from 98 it
    // is 2 steps in and starts filled. Zoom divides distances from the area's origin: at zoom 1,
    // 102 to 109 becomes pixels 1 to 4, and a single unit is too narrow to reach any pixel.
    const Case cases[] = {
        {"plain inside", 0, 101, 103, 51, 52, Plain, {"........", ".###....", ".###....", "........"}},
        {"one pixel", 0, 107, 107, 53, 53, Plain, {"........", "........", "........", ".......#"}},
        {"clipped on every side", 0, 90, 120, 40, 60, Plain, {"########", "########", "########", "########"}},
        {"clipped right and bottom", 0, 106, 200, 52, 90, Plain, {"........", "........", "......##", "......##"}},
        {"wholly left", 0, 90, 99, 50, 53, Plain, untouched},
        {"wholly below", 0, 100, 107, 54, 60, Plain, untouched},
        {"left past right is empty", 0, 103, 102, 50, 53, Plain, untouched},
        {"top past bottom is empty", 0, 100, 107, 52, 51, Plain, untouched},
        {"checkered from its corner", 0, 100, 104, 50, 52, Checkered, {"#.#.#...", ".#.#....", "#.#.#...", "........"}},
        {"checkered clipped left by an odd count", 0, 97, 104, 50, 51, Checkered,
         {".#.#....", "#.#.#...", "........", "........"}},
        {"checkered clipped left by an even count", 0, 98, 104, 50, 51, Checkered,
         {"#.#.#...", ".#.#....", "........", "........"}},
        {"checkered clipped above by an odd count", 0, 100, 103, 47, 51, Checkered,
         {".#.#....", "#.#.....", "........", "........"}},
        {"recolour at zoom 0", 0, 101, 104, 51, 52, Recolour, {"........", ".rrrr...", ".rrrr...", "........"}},
        {"recolour at zoom 1", 1, 102, 109, 52, 55, Recolour, {"........", ".rrrr...", ".rrrr...", "........"}},
        {"recolour at zoom 2", 2, 104, 119, 54, 61, Recolour, {"........", ".rrrr...", ".rrrr...", "........"}},
        {"recolour at zoom 2 clipped right", 2, 120, 400, 50, 65, Recolour,
         {".....rrr", ".....rrr", ".....rrr", ".....rrr"}},
        {"recolour at zoom 1 of less than a pixel", 1, 102, 102, 52, 55, Recolour, untouched},
        {"recolour through a colour past the maps", 0, 100, 107, 50, 53, FillRecolour | 100, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Recolouring depends on what is already there, so those cases start from the gradient and
        // the others from zeros.
        const bool gradient = c.mode & FillRecolour;
        Canvas canvas(c.zoom, gradient);
        FillRectangle(static_cast<std::int16_t>(c.left), static_cast<std::int16_t>(c.right),
                      static_cast<std::int16_t>(c.top), static_cast<std::int16_t>(c.bottom), c.mode, &canvas.area);
        EXPECT_EQ(canvas.Picture(gradient), c.picture);
        EXPECT_TRUE(canvas.GuardsIntact());
    }
}

TEST_F(DrawRectTest, ClearingAZoomedAreaFillsItsPixelsAndNoMore) {
    for (int zoom = 0; zoom <= MaxZoom; ++zoom) {
        SCOPED_TRACE(zoom);
        Canvas canvas(zoom, false);
        // The number of bytes to fill stays at 8 by 4 at every zoom. A clear that counted in view
        // units would run into the guards from zoom 1 on.
        ClearDrawingArea(&canvas.area, FillColour);
        EXPECT_EQ(canvas.Picture(false), std::vector<std::string>(PixelHeight, std::string(PixelWidth, '#')));
        EXPECT_TRUE(canvas.GuardsIntact());
    }
}
