// A window with a widget of every type, a dropdown, a tooltip and the error window, drawn by the
// window system's redraw in the generated images and checked pixel by pixel.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "asset_art.h"
#include "asset_tables.h"
#include "draw/draw_rect.h"
#include "draw/glyph_font.h"
#include "draw/image_store.h"
#include "draw/text_draw_colours.h"
#include "palette_art.h"
#include "png_writer.h"
#include "painted_asset.h"
#include "support/image_set.h"
#include "ui/assets.h"
#include "ui/dropdown.h"
#include "ui/error_window.h"
#include "ui/scroll_view.h"
#include "ui/tooltip.h"
#include "ui/widget_draw.h"
#include "ui/window_test_support.h"

namespace {

constexpr std::uint8_t Colour = 4;
constexpr int WindowX = 40;
constexpr int WindowY = 40;
constexpr std::uint8_t ContentColour = 201;
// Glyph images run in character order from the space (32), so 'A' is 33 places into its font. The
// toggle checks depend on B and C being the next two images.
constexpr ImageId ImageA = GlyphFirstImage + TextFontMedium + ('A' - 32);   // + 1 is B, + 2 is C
constexpr TextId TextNoQueue = 1335;                                       // "No queue"

// Takes the corners as left, top, right, bottom, but the widget record holds left, right, top,
// bottom, so the values are reordered here. Right and bottom are inclusive: 0 to 299 is 300 pixels
// wide.
Widget At(std::uint8_t type, int left, int top, int right, int bottom, std::uint32_t content = WidgetContentNone,
          std::uint16_t tooltip = WidgetTooltipNone) {
    return {type, Colour, static_cast<std::int16_t>(left), static_cast<std::int16_t>(right), static_cast<std::int16_t>(top),
            static_cast<std::int16_t>(bottom), content, tooltip};
}

// Each name is the index of its row in FaceWidgets, so the two lists must change together. The
// values also serve as bit numbers in the pressed and disabled masks; a new entry before another
// shifts both its row and its bit.
enum FaceWidget {
    FaceFrame, FaceCaption, FaceClose, FaceImageButton, FaceImageToggleButton, FaceImage, FaceTab, FaceImageToggle,
    FaceTextButton, FaceTextToggleButton, FaceLabelCentred, FaceSpinner, FaceDropdown, FaceDropdownArrow,
    FaceViewport, FaceGrid, FaceLabelledFrame, FaceScrollView, FaceCheckbox, FaceLabel, FaceFill, FaceEmbossed,
    FaceEmpty, FaceEnd,
};

// Positions are relative to the window, and the pixel checks below repeat them as plain numbers,
// so moving a widget means moving its checks. The grid's content 0x0203 is drawn as 3 columns (low
// byte) and 2 rows (high byte).
const Widget FaceWidgets[] = {
    At(WidgetTypeFrame, 0, 0, 299, 219),
    At(WidgetTypeCaption, 1, 1, 298, 14, TextNoQueue, 828),
    At(WidgetTypeCloseBox, 286, 2, 296, 13, 823, 827),
    At(WidgetTypeImageButton, 10, 20, 29, 39, ImageA),
    At(WidgetTypeImageToggleButton, 30, 20, 49, 39, ImageA),
    At(WidgetTypeImage, 50, 20, 69, 39, ImageA),
    At(WidgetTypeTab, 70, 20, 89, 39, ImageA),
    At(WidgetTypeImageToggle, 90, 20, 109, 39, ImageA),
    At(WidgetTypeTextButton, 110, 20, 169, 33, TextNoQueue),
    At(WidgetTypeTextToggleButton, 170, 20, 229, 33, TextNoQueue),
    At(WidgetTypeLabelCentred, 230, 20, 289, 33, TextNoQueue),
    At(WidgetTypeSpinner, 10, 45, 69, 56, TextNoQueue),
    At(WidgetTypeDropdown, 70, 45, 129, 56, TextNoQueue),
    At(WidgetTypeTextButton, 130, 45, 140, 56, 823),
    At(WidgetTypeViewport, 150, 45, 200, 90, WidgetContentBoxOnly),
    At(WidgetTypeGrid, 210, 45, 289, 90, 0x0203),
    At(WidgetTypeLabelledFrame, 10, 95, 140, 140, TextNoQueue),
    At(WidgetTypeScrollView, 150, 95, 289, 180, ScrollContentHorizontal | ScrollContentVertical),
    At(WidgetTypeCheckbox, 10, 150, 100, 161, TextNoQueue),
    At(WidgetTypeLabel, 10, 165, 100, 176, TextNoQueue),
    At(WidgetTypeFill, 10, 185, 60, 200),
    At(WidgetTypeImageButton, 70, 185, 89, 204, ImageA),
    At(WidgetTypeEmpty, 0, 0, 299, 219),
    Widget{},
};

// The scroll content pass fills far more than the 500 by 300 that FaceEvents reports, so the
// visible part is covered whatever the scroll offset. Modes other than these two draw nothing.
void PaintFaces(WindowRecord& window, WindowPaintMode mode, const DrawingArea* area, int) {
    if (mode == WindowPaintDraw) DrawWindowWidgets(window, area);
    if (mode == WindowPaintScrollContent) FillRectangle(-1000, 1000, -1000, 1000, ContentColour, area);
}

// The content is larger than the 140 by 86 scroll widget in both directions, which leaves both
// thumbs something to scroll. Other events get a zeroed result.
WindowEventResult FaceEvents(WindowRecord&, const WindowEventArgs& args) {
    if (args.event == WindowEventGetScrollSize) return {.width = 500, .height = 300, .value = 0};
    return {};
}

class WidgetFacesTest : public WindowTest {
protected:
    // Paints the art once for the whole suite: the colour maps, two fonts, the text colour table
    // and the size grip. The numbers go through a std::set, so an image named twice is still added
    // once. An image that a new check needs must be added here too.
    static void SetUpTestSuite() {
        AssetCatalogue catalogue;
        std::string error;
        ASSERT_TRUE(BuildGameAssetCatalogue(catalogue, error)) << error;
        ImageSet set;
        std::set<int> numbers(std::begin(RemapImageTable), std::end(RemapImageTable));
        for (int font : {TextFontMediumZero, TextFontMedium}) {
            for (int glyph = 0; glyph < GlyphsPerFont; ++glyph) numbers.insert(static_cast<int>(GlyphFirstImage) + font + glyph);
        }
        numbers.insert(TextColourTableImage);
        numbers.insert(SizeGripImage);
        for (int number : numbers) AddPaintedAsset(set, catalogue, number);
        Index = set.IndexBytes();
        Data = set.DataBytes();
    }
    // The images are installed before the glyph widths and the colour shades are built, so both
    // steps run with the generated art in place.
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(InstallImageTable(Index, Data));
        BuildGlyphWidthTable();
        ResetWindowColourShades();
    }
    void TearDown() override {
        WindowTest::TearDown();
        UnloadSpriteData();
    }

    static std::uint8_t Shade(int shade) { return WindowColourShades[Colour][shade]; }
    // A colour map is an image whose pixel data serves as a lookup table: the byte at index pixel
    // is the colour that replaces it. Reading the installed map keeps the expected values in step
    // with the generated art.
    static std::uint8_t Remap(int map, std::uint8_t pixel) { return ImageTable[RemapImageTable[map]].data[pixel]; }
    // Marks the whole screen dirty first, so that every block is painted again and not just those
    // changed since the last redraw.
    void Redraw() {
        InvalidateScreen();
        DrawDirtyBlocks();
    }
    // The window-relative pixel.
    std::uint8_t At(int x, int y) { return Pixel(WindowX + x, WindowY + y); }
    // Pixels of the window-relative rectangle that are not `colour`.
    int Other(int left, int top, int right, int bottom, std::uint8_t colour) {
        // Both corners are inclusive. A result of 0 proves a solid fill, while a minimum count
        // shows that text or an image is there without fixing its exact shape.
        int other = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) other += At(x, y) != colour;
        }
        return other;
    }
    // Copies the rectangle row by row, corners included, so that two places of equal size can be
    // compared as a whole.
    std::vector<std::uint8_t> Block(int left, int top, int right, int bottom) {
        std::vector<std::uint8_t> block;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) block.push_back(At(x, y));
        }
        return block;
    }

    WindowRecord* OpenFaces() {
        // The 300 by 220 size matches the frame widget, which ends at 299 and 219.
        WindowRecord* window = CreateWindowAt(WindowX, WindowY, 300, 220, WindowClassAbout, WindowFlagResizable, FaceEvents,
                                              PaintFaces);
        window->widgets = FaceWidgets;
        // Flash bits left set could alter the drawn edges, and the checks expect the steady look.
        window->flags &= static_cast<std::uint16_t>(~WindowFlagFlashMask);
        // Each bit is a FaceWidget value: FaceImageToggleButton is 4, so it sets bit 4 (0x10).
        window->pressedWidgets = (1u << FaceImageToggleButton) | (1u << FaceCheckbox) | (1u << FaceTextToggleButton);
        window->disabledWidgets = (1u << FaceTab) | (1u << FaceImageToggle) | (1u << FaceEmbossed);
        // Comes after the widget list is assigned, since the scroll areas belong to the widgets in
        // it.
        InitScrollWidgets(*window);
        return window;
    }

    // Static, so that the bytes outlive each test: SetUp installs the same two buffers in the
    // image table every time.
    static inline std::vector<std::uint8_t> Index;
    static inline std::vector<std::uint8_t> Data;
};

}  // namespace

TEST_F(WidgetFacesTest, EveryWidgetTypeDrawsItsFace) {
    // The checks tell raised from sunken by these shades: 7 is the light edge, 3 the dark one, 5
    // the window's face and 6 the inside of a field. If two of them were equal, a wrong face could
    // pass.
    ASSERT_NE(Shade(3), Shade(5));
    ASSERT_NE(Shade(5), Shade(7));
    ASSERT_NE(Shade(6), Shade(5));
    OpenFaces();
    Redraw();

    // The frame, and the size grip in the window colour over its corner.
    EXPECT_EQ(At(0, 0), Shade(7));
    EXPECT_EQ(At(299, 219), Shade(3));
    EXPECT_EQ(At(200, 210), Shade(5));
    // The grip starts 18 pixels in from the frame's right and bottom edges, at (281, 201). Its art
    // has colour 245 here, which the window colour's map replaces.
    EXPECT_EQ(At(281 + 15, 201), Remap(Colour, 245)) << "a ridge of the grip";
    // The caption's lighter sunken box under the highlight, with its title in the middle.
    EXPECT_EQ(At(1, 1), Shade(3));
    EXPECT_EQ(At(4, 5), Remap(RemapHighlight, Shade(5)));
    // The caption spans 1 to 298, so 120 to 180 lies around its middle, where a centred title must
    // leave pixels.
    EXPECT_GT(Other(120, 3, 180, 12, Remap(RemapHighlight, Shade(5))), 10) << "the title";
    // The close box: raised, with its cross.
    EXPECT_EQ(At(286, 2), Shade(7));
    EXPECT_GT(Other(287, 3, 295, 12, Shade(5)), 4);
    // Image buttons: raised with A; pressed toggle: sunken with B; the image alone; a disabled tab
    // not at all; a disabled image toggle shows C.
    EXPECT_EQ(At(10, 20), Shade(7));
    EXPECT_EQ(At(30, 20), Shade(3));
    EXPECT_GT(Other(11, 21, 28, 38, Shade(5)), 5);
    // Both blocks leave out the one-pixel edges, so the difference has to come from the images and
    // not from raised against sunken borders.
    EXPECT_NE(Block(11, 21, 28, 38), Block(31, 21, 48, 38)) << "B, not A";
    EXPECT_GT(Other(50, 20, 69, 39, Shade(5)), 5);
    EXPECT_EQ(Other(70, 20, 89, 39, Shade(5)), 0) << "a disabled tab is not drawn";
    EXPECT_NE(Block(50, 20, 69, 39), Block(90, 20, 109, 39)) << "the third image";
    // Text buttons with their text; the pressed toggle sunken; the centred label without a box.
    EXPECT_EQ(At(110, 20), Shade(7));
    EXPECT_GT(Other(111, 21, 168, 32, Shade(5)), 10);
    EXPECT_EQ(At(170, 20), Shade(3));
    EXPECT_EQ(At(230, 20), Shade(5));
    EXPECT_GT(Other(230, 20, 289, 33, Shade(5)), 10);
    // Spinner and dropdown fields: sunken with the text at the left; the viewport's sunken box.
    EXPECT_EQ(At(10, 45), Shade(3));
    EXPECT_EQ(At(68, 55), Shade(6));
    EXPECT_GT(Other(11, 46, 40, 55, Shade(6)), 10);
    EXPECT_EQ(At(70, 45), Shade(3));
    EXPECT_EQ(At(150, 45), Shade(3));
    EXPECT_EQ(Other(151, 46, 199, 89, Shade(6)), 0);
    // The grid: three columns and two rows of lines.
    EXPECT_EQ(At(210 + 79 / 3, 60), Shade(3));
    EXPECT_EQ(At(230, 45 + 45 / 2), Shade(3));
    EXPECT_EQ(At(230, 50), Shade(6));
    // The labelled frame: the label, then the etched frame broken where it stands.
    EXPECT_EQ(At(10, 120), Shade(3));
    EXPECT_EQ(At(11, 120), Shade(7));
    EXPECT_EQ(At(139, 120), Shade(3));
    // The frame's top line runs 4 pixels below the widget's top at 95, level with the label's
    // text. At x 12 the line is still there; at x 30 the label interrupts it.
    EXPECT_EQ(At(12, 99), Shade(3));
    EXPECT_NE(At(30, 99), Shade(3)) << "broken under the label";
    EXPECT_GT(Other(16, 95, 60, 104, Shade(5)), 10);
    // The scroll view: arrows, a checkered track, the thumbs and the content pass.
    EXPECT_EQ(At(160, 110), ContentColour);
    EXPECT_EQ(At(151, 170), Shade(7)) << "the left arrow's raised corner";
    EXPECT_EQ(At(279, 96), Shade(7)) << "the up arrow";
    const std::uint8_t trackA = At(280, 150);
    const std::uint8_t trackB = At(281, 150);
    EXPECT_NE(trackA, trackB);
    // Neighbouring track pixels must be one dark and one light. Which comes first depends on where
    // the pattern starts, so either order passes.
    EXPECT_TRUE((trackA == Shade(3) && trackB == Shade(7)) || (trackA == Shade(7) && trackB == Shade(3)));
    // The thumb positions are read from the open window, so the checks follow the calculated
    // layout. They count from the widget's edge, and the raised corner lies one pixel before them.
    const ScrollArea& scroll = FindWindowOfClass(WindowClassAbout)->scrollAreas[0];
    EXPECT_EQ(At(150 + scroll.hThumbLeft - 1, 170), Shade(7)) << "the horizontal thumb";
    EXPECT_EQ(At(279, 95 + scroll.vThumbTop - 1), Shade(7)) << "the vertical thumb";
    // The checkbox ticked, the label, the fill.
    EXPECT_EQ(At(10, 150), Shade(3));
    EXPECT_GT(Other(11, 151, 18, 159, Shade(6)), 3) << "the tick";
    EXPECT_GT(Other(24, 150, 80, 161, Shade(5)), 10);
    EXPECT_GT(Other(24, 165, 80, 176, Shade(5)), 10);
    EXPECT_EQ(Other(10, 185, 60, 200, 10), 0);
    // The disabled image button: A embossed in two shades only.
    std::set<std::uint8_t> embossed;
    // The set keeps one copy of each colour inside the button. Comparing it whole demands that all
    // three shades occur and that no other does: 5 is the face, 4 and 6 are the embossing.
    for (std::uint8_t p : Block(71, 186, 88, 203)) embossed.insert(p);
    EXPECT_EQ(embossed, (std::set<std::uint8_t>{Shade(4), Shade(5), Shade(6)}));
}

TEST_F(WidgetFacesTest, TheDropdownTooltipAndErrorWindowDrawOverTheWindow) {
    OpenFaces();
    Redraw();
    // A copy, because later redraws overwrite the screen buffer. The error window is translucent,
    // so its checks need the colours that lay beneath it.
    const std::vector<std::uint8_t> before = pixels;

    ShowDropdown(WindowX + 70, WindowY + 45, 12, 70, Colour, 3, 0);
    // The items are set before Redraw, which draws them. Bit 2 of the disabled mask refers to item
    // 2.
    DropdownItemFormats[0] = TextNoQueue;
    DropdownItemFormats[1] = DropdownSeparator;
    DropdownItemFormats[2] = TextNoQueue;
    DropdownDisabledItems = 1u << 2;
    DropdownHighlightedIndex = 0;
    WindowRecord* dropdown = FindWindowOfClass(WindowClassDropdown);
    ASSERT_NE(dropdown, nullptr);
    dropdown->flags &= static_cast<std::uint16_t>(~WindowFlagFlashMask);
    Redraw();
    const int dx = dropdown->x;
    const int dy = dropdown->y;
    EXPECT_EQ(Pixel(dx, dy), Shade(7));
    // The offsets take rows of 10 pixels starting at dy + 6, which puts the separator's row at dy
    // + 16 and the disabled item's at dy + 26.
    EXPECT_EQ(Pixel(dx + 2, dy + 6), Remap(RemapHighlight, Shade(5))) << "the highlighted row";
    EXPECT_EQ(Pixel(dx + 5, dy + 16 + 4), Shade(3)) << "the separator in the middle of its row";
    EXPECT_EQ(Pixel(dx + 5, dy + 16 + 5), Shade(7));
    int greyed = 0;
    for (int y = dy + 26; y < dy + 36; ++y) {
        for (int x = dx + 3; x < dx + 60; ++x) greyed += Pixel(x, y) != Shade(5);
    }
    EXPECT_GT(greyed, 10) << "the disabled item is drawn greyed";

    CloseWindowsOfClass(WindowClassDropdown);
    // The point given, (290, 8) in the window, lies inside the close box, which spans 286 to 296
    // and 2 to 13.
    OpenTooltip(FindWindowOfClass(WindowClassAbout), FaceClose, WindowX + 290, WindowY + 8);
    WindowRecord* tooltip = FindWindowOfClass(WindowClassTooltip);
    ASSERT_NE(tooltip, nullptr);
    Redraw();
    EXPECT_EQ(Pixel(tooltip->x, tooltip->y), 0);
    EXPECT_EQ(Pixel(tooltip->x + 1, tooltip->y + 1), 92);
    int text = 0;
    for (int y = tooltip->y + 1; y < tooltip->y + tooltip->height - 1; ++y) {
        // Stays one pixel inside the border, whose colour 0 would otherwise be counted as text on
        // the background of 92.
        for (int x = tooltip->x + 1; x < tooltip->x + tooltip->width - 1; ++x) text += Pixel(x, y) != 92;
    }
    EXPECT_GT(text, 10) << "\"Close Window\"";
    CloseTooltip();

    ShowErrorWindow(127, TextIdNone);
    WindowRecord* error = FindWindowOfClass(WindowClassError);
    ASSERT_NE(error, nullptr);
    error->flags &= static_cast<std::uint16_t>(~WindowFlagFlashMask);
    Redraw();
    const int ex = error->x;
    const int ey = error->y;
    // The colour at a screen point before the error window opened. The dropdown and tooltip are
    // closed by then, so the window's own faces are what gets tinted.
    auto under = [&](int x, int y) { return before[static_cast<std::size_t>(y * ScreenWidth + x)]; };
    EXPECT_EQ(Pixel(ex + 3, ey + 38), Remap(RemapWindowTint, under(ex + 3, ey + 38))) << "tinted inside";
    // Edge pixels go through two maps in turn, first the tint and then the light or dark one. The
    // maps are plain lookups, so swapping them could give another colour.
    EXPECT_EQ(Pixel(ex, ey + 20), Remap(RemapTranslucentLight, Remap(RemapWindowTint, under(ex, ey + 20))));
    EXPECT_EQ(Pixel(ex + 100, ey + 41), Remap(RemapTranslucentDark, Remap(RemapWindowTint, under(ex + 100, ey + 41))));
    int title = 0;
    for (int y = ey + 14; y < ey + 28; ++y) {
        // There is no single background colour under a translucent window, so each pixel is
        // compared with the tinted colour of its own spot.
        for (int x = ex + 60; x < ex + 180; ++x) title += Pixel(x, y) != Remap(RemapWindowTint, under(x, y));
    }
    EXPECT_GT(title, 20) << "\"Can't buy land...\"";

    // For a look by eye: VELLORAMA_WIDGET_PNG=path writes the screen with all of them open.
    if (const char* path = std::getenv("VELLORAMA_WIDGET_PNG")) {
        ShowDropdown(WindowX + 70, WindowY + 45, 12, 70, Colour, 3, 0);
        DropdownItemFormats[0] = DropdownItemFormats[2] = TextNoQueue;
        OpenTooltip(FindWindowOfClass(WindowClassAbout), FaceClose, WindowX + 290, WindowY + 8);
        Redraw();
        std::array<std::uint32_t, 256> palette{};
        for (int entry = 0; entry < 256; ++entry) {
            const Rgb& colour = GamePalette()[static_cast<std::size_t>(entry)];
            // Packs the entry with blue lowest and red highest: red 1, green 2, blue 3 becomes
            // 0x010203.
            palette[static_cast<std::size_t>(entry)] = colour.b | colour.g << 8 | static_cast<std::uint32_t>(colour.r) << 16;
        }
        std::string problem;
        EXPECT_TRUE(WritePalettePng(path, ScreenWidth, ScreenHeight, pixels, palette, problem)) << problem;
    }
}
