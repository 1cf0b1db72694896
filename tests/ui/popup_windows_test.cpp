// Where the dropdown and the tooltip open and how large they are, and the error window's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/game_command.h"
#include "core/park_state.h"
#include "draw/glyph_font.h"
#include "draw/text_format.h"
#include "ui/dropdown.h"
#include "ui/error_window.h"
#include "ui/tooltip.h"
#include "ui/ui_install.h"
#include "ui/widget_draw.h"
#include "window_test_support.h"

namespace {

// Gives the glyph table fixed widths, so that the expected rectangles can be worked out by hand.
class PopupTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Every glyph 6 pixels wide; the codes take no room.
        std::fill(std::begin(GlyphWidths), std::end(GlyphWidths), std::uint8_t{6});
        for (int font = 0; font < TextFontCount; ++font) {
            // Each font's row starts at code 32, so code 123 of font 0 is entry 91.
            for (int code = 123; code <= 158; ++code) GlyphWidths[font * GlyphsPerFont + code - 32] = 0;
        }
    }
    void TearDown() override {
        // The width table is global, so it goes back to zeros for the tests that follow.
        std::fill(std::begin(GlyphWidths), std::end(GlyphWidths), std::uint8_t{0});
        ResetGameCommands();
        WindowTest::TearDown();
    }
    // A window that is not open gives -1 on each side, so the comparisons fail without reading
    // through a null pointer.
    static ScreenRect RectOf(const WindowRecord* window) { return window ? WindowRect(*window) : ScreenRect{-1, -1, -1, -1}; }
};

// Drops bytes below 32 only. Codes from 32 up remain in the result, so callers search it for a
// part of the text.
std::string Text(const std::uint8_t* bytes) {
    std::string text;
    for (; *bytes; ++bytes) {
        if (*bytes >= 32) text += static_cast<char>(*bytes);
    }
    return text;
}

}  // namespace

TEST_F(PopupTest, TheDropdownOpensBelowAboveOrBesideItsWidget) {
    struct Case {
        const char* what;
        int x, y, count, flags, itemHeight;
        ScreenRect expected;
    };
    // Heights are 10 per item plus 12, so 15 items take 162: from 100 + 12 down to 274. At y 400
    // that would pass 480, so the list ends at the widget's top, 400 - 162 = 238. Forty items take
    // 412 and fit neither way, so they start at 0, beside the widget. The width is 104, so x 600
    // is pulled back to 640 - 104 = 536.
    const Case cases[] = {
        {"15 items below", 100, 100, 15, 0, 0, {100, 112, 204, 274}},
        {"no room below: above", 100, 400, 15, 0, 0, {100, 238, 204, 400}},
        {"neither: at the top, beside", 100, 200, 40, 0, 0, {203, 0, 307, 412}},
        {"x kept on the screen", 600, 100, 3, 0, 0, {536, 112, 640, 154}},
        {"its own item height", 100, 100, 5, DropdownFlagItemHeight, 12, {100, 112, 204, 184}},
    };
    for (const Case& c : cases) {
        ShowDropdown(c.x, c.y, 12, 100, 4, c.count, static_cast<std::uint8_t>(c.flags), c.itemHeight);
        const ScreenRect rect = RectOf(FindWindowOfClass(WindowClassDropdown));
        EXPECT_EQ(rect.left, c.expected.left) << c.what;
        EXPECT_EQ(rect.top, c.expected.top) << c.what;
        EXPECT_EQ(rect.right, c.expected.right) << c.what;
        EXPECT_EQ(rect.bottom, c.expected.bottom) << c.what;
    }
    // The loop above never closed a dropdown, so the count shows that each opening replaced the
    // one before.
    int dropdowns = 0;
    for (int slot = 0; slot < WindowCount; ++slot) dropdowns += WindowTable[slot].windowClass == WindowClassDropdown;
    EXPECT_EQ(dropdowns, 1) << "one dropdown at a time";
    EXPECT_EQ(DropdownHighlightedIndex, -1);
}

namespace {

// The text id that the handler below puts into both argument slots of a tooltip text.
TextId TooltipArgsFirst = TextIdNone;
// Window number 9 is the test's switch for refusing a tooltip: the handler then answers -1 and
// leaves the arguments alone.
WindowEventResult FillTooltipArgs(WindowRecord& window, const WindowEventArgs& args) {
    if (args.event != WindowEventTooltip) return {};
    if (window.number == 9) return {.width = 0, .height = 0, .value = -1};
    // Each id takes two bytes, so the second copy starts at offset 2.
    std::memcpy(TextFormatArgs, &TooltipArgsFirst, 2);
    std::memcpy(TextFormatArgs + 2, &TooltipArgsFirst, 2);
    return {};
}

}  // namespace

TEST_F(PopupTest, TheTooltipIsSizedByItsTextAndPlacedBelowThePointerOnTheScreen) {
    static const Widget widgets[] = {
        {WidgetTypeTextButton, 1, 0, 9, 0, 9, WidgetContentNone, 827},    // "Close Window": 71 wide
        {WidgetTypeTextButton, 1, 10, 19, 0, 9, WidgetContentNone, 231},  // 78 glyphs: wraps
        {WidgetTypeTextButton, 1, 20, 29, 0, 9, WidgetContentNone, 2200},  // a new line in it
        {WidgetTypeTextButton, 1, 30, 39, 0, 9, WidgetContentNone, WidgetTooltipNone},
        {},
    };
    TooltipArgsFirst = 1335;   // "No queue" twice: "No queue" / "(No queue)", 107 wide
    struct Case {
        const char* what;
        int widget, x, y;
        ScreenRect expected;
    };
    // One line makes a box of 75 x 14, centred on the pointer and 26 below it: 300 - 37 = 263 and
    // 100 + 26 = 126. Every further line adds 10, so three lines are 34 high. At x 630 the left
    // edge is held at 640 - 75 = 565, and at y 460 the box ends 20 above the pointer, at 440.
    const Case cases[] = {
        {"one line", 0, 300, 100, {263, 126, 338, 140}},
        {"kept right of the left edge", 0, 10, -10, {0, 22, 75, 36}},
        {"above when low, kept left of the right edge", 0, 630, 460, {565, 426, 640, 440}},
        {"wrapped into three lines", 1, 300, 100, {200, 126, 400, 160}},
        {"a new line", 2, 300, 100, {260, 126, 340, 150}},
    };
    WindowRecord* owner = CreateWindowAt(0, 0, 40, 10, WindowClassAbout, 0, FillTooltipArgs, nullptr);
    owner->widgets = widgets;
    for (const Case& c : cases) {
        OpenTooltip(FindWindowOfClass(WindowClassAbout), c.widget, c.x, c.y);
        const ScreenRect rect = RectOf(FindWindowOfClass(WindowClassTooltip));
        EXPECT_EQ(rect.left, c.expected.left) << c.what;
        EXPECT_EQ(rect.top, c.expected.top) << c.what;
        EXPECT_EQ(rect.right, c.expected.right) << c.what;
        EXPECT_EQ(rect.bottom, c.expected.bottom) << c.what;
        // Checked after every opening, so each tooltip begins with a fresh timer.
        EXPECT_EQ(WindowTimer, 0);
        EXPECT_EQ(TooltipWidgetIndex, c.widget);
    }
    // Closed first, so that a tooltip found after the calls below could only be a new one.
    CloseTooltip();
    EXPECT_EQ(FindWindowOfClass(WindowClassTooltip), nullptr);
    OpenTooltip(FindWindowOfClass(WindowClassAbout), 3, 100, 100);
    EXPECT_EQ(FindWindowOfClass(WindowClassTooltip), nullptr) << "no tooltip text";
    // Widget 0 opened a tooltip in the cases above, so the refusal can only come from the window's
    // event.
    FindWindowOfClass(WindowClassAbout)->number = 9;
    OpenTooltip(FindWindowOfClass(WindowClassAbout), 0, 100, 100);
    EXPECT_EQ(FindWindowOfClass(WindowClassTooltip), nullptr) << "the window's tooltip event said -1";
    OpenTooltip(nullptr, 0, 100, 100);
    EXPECT_EQ(FindWindowOfClass(WindowClassTooltip), nullptr);
}

namespace {

constexpr TextId TitleCantDoThis = 127;   // "Can't buy land..."
// Gives the same price for a query and for an applied command and changes nothing, so the cash
// alone decides the outcome.
Money CostsSixHundred(const GameCommandArgs&, std::uint16_t) { return 600; }

}  // namespace

TEST_F(PopupTest, AFailedCommandShowsTheErrorWindowAndASecondErrorReplacesIt) {
    InstallUi();
    RegisterGameCommand(GameCommandPlaceFootpath, CostsSixHundred);
    ParkState.parkCash = 500 * 10;
    CommandErrorTitle = TitleCantDoThis;
    EXPECT_EQ(DoGameCommand(GameCommandPlaceFootpath, 0, {}), 600) << "a query only";
    EXPECT_EQ(FindWindowOfClass(WindowClassError), nullptr) << "a failed query alone shows nothing";
    // Now below the price of 600, where the 5000 before was enough, so applying the command fails
    // for lack of cash.
    ParkState.parkCash = 500;
    DoGameCommand(GameCommandPlaceFootpath, GameCommandFlagApply, {});
    WindowRecord* error = FindWindowOfClass(WindowClassError);
    ASSERT_NE(error, nullptr);
    // The window is 240 x 42 and centred on the 640 x 480 screen, at (200, 219).
    EXPECT_EQ(RectOf(error).left, (640 - 240) / 2);
    EXPECT_EQ(RectOf(error).top, (480 - 42) / 2);
    EXPECT_EQ(error->flags & (WindowFlagStickToFront | WindowFlagTranslucent), WindowFlagStickToFront | WindowFlagTranslucent);
    // Looks for the digit alone, so the check does not depend on how the amount is written out.
    EXPECT_NE(Text(ErrorWindowReasonText).find("6"), std::string::npos) << Text(ErrorWindowReasonText);
    EXPECT_NE(Text(ErrorWindowReasonText).find("Not enough cash"), std::string::npos);

    for (int second = 0; second < 5; ++second) {
        FrameTimeMs = 1'000;
        UpdateWindowsAndDraw();
    }
    ASSERT_NE(FindWindowOfClass(WindowClassError), nullptr);
    // The second error window has the same class, so only the serial tells it from the first.
    const std::uint32_t firstSerial = FindWindowOfClass(WindowClassError)->serial;
    ShowErrorWindow(TitleCantDoThis, TextIdNone);
    ASSERT_NE(FindWindowOfClass(WindowClassError), nullptr);
    EXPECT_NE(FindWindowOfClass(WindowClassError)->serial, firstSerial) << "replaced";
    EXPECT_EQ(ErrorWindowReasonText[0], 0);
    // By the end of this loop eleven updates have passed since the first error. A window that had
    // kept the old count would be gone by then, while the new one lasts until its own seventh
    // update.
    for (int second = 0; second < 6; ++second) {
        UpdateWindowsAndDraw();
        ASSERT_NE(FindWindowOfClass(WindowClassError), nullptr) << "the seven seconds started again: " << second;
    }
    UpdateWindowsAndDraw();
    EXPECT_EQ(FindWindowOfClass(WindowClassError), nullptr) << "gone at the seventh second";
}
