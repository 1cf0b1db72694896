// Widget hit tests, the bevelled box's pixels, the scroll thumbs and the tool's switching.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/image_store.h"
#include "support/data_set.h"
#include "support/image_set.h"
#include "ui/scroll_view.h"
#include "ui/tool.h"
#include "ui/widget_draw.h"
#include "window_test_support.h"

namespace {

// Takes the corners as left, top, right, bottom, while Widget stores left, right, top, bottom; the
// swap happens here. All four edges belong to the widget.
constexpr Widget W(std::uint8_t type, int left, int top, int right, int bottom) {
    return {type, 1, static_cast<std::int16_t>(left), static_cast<std::int16_t>(right), static_cast<std::int16_t>(top),
            static_cast<std::int16_t>(bottom), WidgetContentNone, WidgetTooltipNone};
}

class WidgetTest : public WindowTest {};

}  // namespace

TEST_F(WidgetTest, TheHitTestTakesTheLastWidgetHoldingThePointAndSkipsEmptyAndDisabledOnes) {
    // Static because the window keeps a pointer to the table, which must outlive this function's
    // frame until the window is torn down.
    static Widget widgets[36] = {
        W(WidgetTypeFrame, 0, 0, 99, 99),
        W(WidgetTypeTextButton, 10, 10, 30, 30),
        W(WidgetTypeImageButton, 20, 20, 40, 40),   // lies over the text button
        W(WidgetTypeDropdown, 50, 10, 69, 20),
        W(WidgetTypeTextButton, 70, 10, 80, 20),    // the dropdown's arrow
        W(WidgetTypeTextButton, 50, 50, 60, 60),    // disabled
        W(WidgetTypeEmpty, 0, 0, 99, 99),
    };
    // Fills the table up to the closing zeroed entry, so that index 33 can be reached. The labels
    // lie at 200, outside the 100 x 100 window, and no tested point meets them.
    for (int index = 7; index < 35; ++index) widgets[index] = W(WidgetTypeLabel, 200, 200, 201, 201);
    widgets[33] = W(WidgetTypeTextButton, 85, 85, 95, 95);
    widgets[35] = Widget{};
    WindowRecord* window = CreateWindowAt(100, 100, 100, 100, WindowClassAbout, 0, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    window->widgets = widgets;
    // Bit n disables widget n, so this is the button at (50, 50).
    window->disabledWidgets = 1u << 5;
    struct Case {
        int x, y, widget;
    };
    // Points are relative to the window. (40, 40) still hits widget 2 because edges are inclusive,
    // while (41, 41) falls through to the frame. (55, 15) lies on the dropdown's body, yet the
    // answer is 4, the arrow that follows it in the table. A disabled widget lets the point
    // through to the frame below it.
    const Case cases[] = {
        {12, 12, 1}, {25, 25, 2}, {40, 40, 2}, {41, 41, 0}, {30, 10, 1}, {55, 15, 4},
        {75, 15, 4}, {55, 55, 0}, {5, 5, 0},   {90, 90, 33}, {100, 5, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetWidgetAtPoint(*window, 100 + c.x, 100 + c.y), c.widget) << c.x << ", " << c.y;
    }
    // The mask has 32 bits, so widget 33 has none of its own. The frame does have one, which is
    // why the second point finds nothing.
    window->disabledWidgets = 0xFFFFFFFF;
    EXPECT_EQ(GetWidgetAtPoint(*window, 190, 190), 33) << "widgets past 31 are never disabled";
    EXPECT_EQ(GetWidgetAtPoint(*window, 105, 105), -1);
}

TEST_F(WidgetTest, SetDisabledWidgetsRedrawsOnlyTheWidgetsThatChanged) {
    // The two buttons are 40 pixels apart, so each marks redraw blocks of its own.
    static const Widget widgets[] = {W(WidgetTypeTextButton, 0, 0, 9, 7), W(WidgetTypeTextButton, 0, 40, 9, 47), {}};
    WindowRecord* window = CreateWindowAt(64, 64, 100, 100, WindowClassAbout, 0, nullptr, nullptr);
    window->widgets = widgets;
    // Set directly, so widget 0 is disabled before the call and only bit 1 differs from the new
    // mask.
    window->disabledWidgets = 1;
    ClearRedrawGrid();
    SetDisabledWidgets(*window, 1 | 2);
    EXPECT_FALSE(BlockMarked(64, 64));
    EXPECT_TRUE(BlockMarked(64, 104));
    ClearRedrawGrid();
    SetDisabledWidgets(*window, 1 | 2);
    EXPECT_FALSE(BlockMarked(64, 104)) << "no change, nothing";
    EXPECT_EQ(window->disabledWidgets, 3u);
}

// Each style's box (1, 1) - (6, 5) on an 8 x 7 area of '.', in the shades D (3), F (5), S (6),
// L (7) and colour 0 ('0').
TEST_F(WidgetTest, TheBevelledBoxDrawsEachStyleAsItsTable) {
    // Differs from 0 and from the shade values 30, 50, 60 and 70, so an untouched pixel cannot
    // pass for a drawn one.
    constexpr std::uint8_t Background = 0xEE;
    constexpr int Colour = 7;
    // Shade n becomes pixel value 10 x n, so a pixel tells which shade drew it: 50 is shade 5,
    // shown as F.
    for (int shade = 0; shade < WindowShadeCount; ++shade) WindowColourShades[Colour][shade] = static_cast<std::uint8_t>(10 * shade);
    struct Case {
        const char* what;
        std::uint8_t style;
        const char* rows[7];
    };
    // Raised and sunken boxes swap their light and dark edges, but the dark edge holds the top
    // right and bottom left corners in both. Rows and columns of dots around the box prove that
    // nothing is drawn outside it.
    const Case cases[] = {
        {"raised", BevelRaised, {"........", ".LLLLLD.", ".LFFFFD.", ".LFFFFD.", ".LFFFFD.", ".DDDDDD.", "........"}},
        {"sunken", BevelSunken, {"........", ".DDDDDD.", ".DSSSSL.", ".DSSSSL.", ".DSSSSL.", ".DLLLLL.", "........"}},
        {"sunken, lighter", BevelSunken | BevelSunkenLighter,
         {"........", ".DDDDDD.", ".DFFFFL.", ".DFFFFL.", ".DFFFFL.", ".DLLLLL.", "........"}},
        {"raised, no interior", BevelNoInterior,
         {"........", ".LLLLLD.", ".L....D.", ".L....D.", ".L....D.", ".DDDDDD.", "........"}},
        {"sunken, colour 0", BevelSunken | BevelInteriorColour0,
         {"........", ".DDDDDD.", ".D0000L.", ".D0000L.", ".D0000L.", ".DLLLLL.", "........"}},
        {"flat", BevelFlat, {"........", ".FFFFFF.", ".FFFFFF.", ".FFFFFF.", ".FFFFFF.", ".FFFFFF.", "........"}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bits(8 * 7, Background);
        const DrawingArea area{.bits = bits.data(), .x = 0, .y = 0, .width = 8, .height = 7, .lineSkip = 0, .zoom = 0};
        DrawBevelledBox(&area, 1, 1, 6, 5, Colour, c.style);
        std::string seen;
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 8; ++x) {
                const std::uint8_t p = bits[static_cast<std::size_t>(y * 8 + x)];
                // A value outside the expected shades becomes '?', which matches no row and so
                // fails the comparison.
                seen += p == Background ? '.' : p == 0 ? '0' : p == 30 ? 'D' : p == 50 ? 'F' : p == 60 ? 'S' : p == 70 ? 'L' : '?';
            }
            // The text grows by 8 characters a row, so the part from y x 8 on is exactly the row
            // just read.
            EXPECT_EQ(seen.substr(static_cast<std::size_t>(y * 8)), c.rows[y]) << c.what << ", row " << y;
        }
    }
}

TEST_F(WidgetTest, ATranslucentBoxRecoloursWhatLiesBelowThroughTheThreeRemaps) {
    ImageSet set = MinimalImageSet();
    const std::vector<std::uint8_t> index = set.IndexBytes();
    const std::vector<std::uint8_t> data = set.DataBytes();
    ASSERT_TRUE(InstallImageTable(index, data));
    // A remap is an image whose data is indexed by the old pixel value and yields the new one.
    auto remap = [](int map, std::uint8_t pixel) { return ImageTable[RemapImageTable[map]].data[pixel]; };
    std::vector<std::uint8_t> bits(8 * 7, 0x61);
    const DrawingArea area{.bits = bits.data(), .x = 0, .y = 0, .width = 8, .height = 7, .lineSkip = 0, .zoom = 0};
    DrawBevelledBox(&area, 1, 1, 6, 5, 5 | WidgetColourTranslucent, BevelRaised);
    // The samples are the top left corner for the light edge, the bottom row for the dark edge,
    // the middle for the interior, and a pixel outside the box that must keep its value.
    EXPECT_EQ(bits[1 * 8 + 1], remap(RemapTranslucentLight, 0x61));
    EXPECT_EQ(bits[5 * 8 + 3], remap(RemapTranslucentDark, 0x61));
    EXPECT_EQ(bits[3 * 8 + 3], remap(RemapTranslucentInterior, 0x61));
    EXPECT_EQ(bits[0], 0x61);
    UnloadSpriteData();
}

TEST_F(WidgetTest, ThumbsFollowThePositionAndFillTheTrackWithoutContentOrRoom) {
    struct Case {
        const char* what;
        int extent;           // right - left (or bottom - top)
        bool both;            // both bars
        bool vertical;
        std::uint16_t position, content;
        std::uint16_t first, last;
    };
    // The horizontal figures agree with a track of 100 - 21 = 79 and a visible width of 98: with
    // content 200 the thumb ends at 98 x 79 / 200 + 11 = 49. At position 102 the end would be 90
    // and is capped at 89. A second bar takes 11 off both lengths, giving 87 x 68 / 100 + 11 = 70.
    // With an extent of 15 the cap of 4 lies before the start at 11, so callers cannot rely on
    // first being less than last.
    const Case cases[] = {
        {"no content", 100, false, false, 0, 0, 11, 89},
        {"at the start", 100, false, false, 0, 200, 11, 49},
        {"at the end, capped", 100, false, false, 102, 200, 51, 89},
        {"beside a vertical bar", 100, true, false, 0, 100, 11, 70},
        {"a track shorter than 1", 15, false, false, 3, 50, 11, 4},
        {"vertical", 60, false, true, 10, 116, 14, 33},
    };
    for (const Case& c : cases) {
        Widget widget = W(WidgetTypeScrollView, 0, 0, c.extent, c.extent);
        ScrollArea scroll;
        scroll.flags = c.both ? (ScrollFlagHorizontalBar | ScrollFlagVerticalBar)
                              : (c.vertical ? ScrollFlagVerticalBar : ScrollFlagHorizontalBar);
        // Both axes get the same numbers, so one table serves either direction and the flags
        // decide which thumb is checked.
        scroll.hPosition = scroll.vPosition = c.position;
        scroll.hContentWidth = scroll.vContentHeight = c.content;
        UpdateScrollThumbs(scroll, widget);
        EXPECT_EQ(c.vertical ? scroll.vThumbTop : scroll.hThumbLeft, c.first) << c.what;
        EXPECT_EQ(c.vertical ? scroll.vThumbBottom : scroll.hThumbRight, c.last) << c.what;
    }
}

namespace {

std::vector<std::pair<int, int>> ToolEvents;   // event, widget
// Keeps updates and aborts alone, so events from opening or closing the window do not disturb the
// counts.
WindowEventResult RecordToolEvents(WindowRecord&, const WindowEventArgs& args) {
    if (args.event == WindowEventToolAbort || args.event == WindowEventToolUpdate) ToolEvents.push_back({args.event, args.widgetIndex});
    return {};
}

}  // namespace

TEST_F(WidgetTest, ASecondSetToolOnItsWidgetEndsTheToolAndActivatesNothing) {
    ToolEvents.clear();
    WindowRecord* land = CreateWindowAt(10, 10, 100, 100, WindowClassLand, 0, RecordToolEvents, nullptr);
    ASSERT_TRUE(SetTool(*land, 4, 12));
    EXPECT_TRUE(ToolActive);
    // The update goes to the widget that holds the tool, so the event carries index 4.
    UpdateTool(50, 60);
    ASSERT_EQ(ToolEvents.size(), 1u);
    EXPECT_EQ(ToolEvents[0], std::make_pair(int{WindowEventToolUpdate}, 4));
    // The same window and widget again works as a switch: the tool is aborted, the call returns
    // false and no new tool starts.
    EXPECT_FALSE(SetTool(*FindWindowOfClass(WindowClassLand), 4, 12));
    EXPECT_FALSE(ToolActive);
    ASSERT_EQ(ToolEvents.size(), 2u);
    EXPECT_EQ(ToolEvents[1], std::make_pair(int{WindowEventToolAbort}, 4));

    ToolEvents.clear();
    ASSERT_TRUE(SetTool(*FindWindowOfClass(WindowClassLand), 4, 12));
    // Set by hand to stand for a build in progress; the takeover must clear it, or the new tool
    // would start in the middle of the old one's build.
    ToolIsBuilding = true;
    ASSERT_TRUE(SetTool(*FindWindowOfClass(WindowClassLand), 5, 7)) << "another widget takes the tool over";
    EXPECT_EQ(ToolWidgetIndex, 5);
    EXPECT_FALSE(ToolIsBuilding);
    ASSERT_EQ(ToolEvents.size(), 1u);
    // The abort carries the index of the widget losing the tool, 4, even though widget 5 holds it
    // by the time the call returns.
    EXPECT_EQ(ToolEvents[0].second, 4) << "the old widget hears of its end";

    // The check comes after UpdateTool, since that call is what has to notice the missing window
    // and end the tool.
    CloseWindow(FindWindowOfClass(WindowClassLand));
    UpdateTool(0, 0);
    EXPECT_FALSE(ToolActive) << "a tool whose window has gone ends on the next frame";
}
