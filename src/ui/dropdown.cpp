// The dropdown list window.
#include "ui/dropdown.h"

#include <algorithm>
#include <cstring>

#include "draw/draw_rect.h"
#include "draw/screen.h"
#include "draw/text_arg_strings.h"
#include "draw/text_draw_format.h"
#include "ui/widget_draw.h"
#include "ui/window_redraw.h"

// Opens, hit-tests and paints a popup list whose rows live in file-wide tables rather than in the
// window. ShowDropdown closes any open list, works out size and place, clears the tables and
// creates the window; the caller then writes formats, arguments and strings into the tables.
// PaintDropdown and DropdownItemAtPoint read the same tables and row height, so the rows drawn and
// the rows picked stay in step. Anything written to the tables before ShowDropdown is lost.
int DropdownItemCount;
int DropdownHighlightedIndex = -1;
int DropdownItemHeight = DropdownDefaultItemHeight;
bool DropdownStayOpen;
TextId DropdownItemFormats[MaxDropdownItems];
std::uint8_t DropdownItemArgs[MaxDropdownItems][DropdownItemArgsSize];
char DropdownItemStrings[MaxDropdownItems][DropdownStringCapacity];
std::uint32_t DropdownDisabledItems;
std::uint32_t DropdownCheckedItems;

namespace {

constexpr int DropdownItemsTop = 6;
// Static because the window keeps a pointer to it after ShowDropdown returns. PaintDropdown also
// reads the list's colour back from here.
Widget DropdownWidgets[] = {
    {WidgetTypeImageButton, 0, 0, 0, 0, 0, WidgetContentBoxOnly, WidgetTooltipNone},
    {},
};

// The separator is the resting format, so a row the caller leaves unfilled draws as a line and
// cannot be picked.
void ClearItems() {
    std::fill(std::begin(DropdownItemFormats), std::end(DropdownItemFormats), DropdownSeparator);
    std::memset(DropdownItemArgs, 0, sizeof DropdownItemArgs);
    std::memset(DropdownItemStrings, 0, sizeof DropdownItemStrings);
    DropdownHighlightedIndex = -1;
    DropdownDisabledItems = 0;
    DropdownCheckedItems = 0;
}

// The masks hold 32 bits but a list may have 40 rows: rows 32 to 39 read as not set, and the test
// keeps the shift within the width of the type.
bool ItemBit(std::uint32_t mask, int item) { return item < 32 && (mask >> item & 1u); }

}  // namespace

void ShowDropdown(int x, int y, int openerHeight, int width, std::uint8_t colour, int count, std::uint8_t flags,
                  int itemHeight) {
    CloseWindowsOfClass(WindowClassDropdown);
    count = std::clamp(count, 0, MaxDropdownItems);
    // At least 1, since DropdownItemAtPoint divides by it.
    DropdownItemHeight = (flags & DropdownFlagItemHeight) ? std::max(itemHeight, 1) : DropdownDefaultItemHeight;
    DropdownStayOpen = flags & DropdownFlagStayOpen;
    DropdownItemCount = count;
    // Six pixels lie above the rows and six below: 5 items of 10 make a list 62 high.
    const int listHeight = count * DropdownItemHeight + 12;
    const int listWidth = width + 4;
    int top = y + openerHeight;
    int left = x;
    // On a screen 480 high, an opener at y 450 and 12 high would put those 62 pixels at 462 to
    // 524, so the list goes above it, at 388. If that is off the top too, the list starts at 0 and
    // moves to the right of the opener.
    if (top + listHeight > ScreenHeight || top < 0) {
        top = y - listHeight;
        if (top < 0) {
            top = 0;
            left = x + width + 3;
        }
    }
    // The inner max keeps the upper bound from falling below 0 when the list is wider than the
    // screen; std::clamp needs ordered bounds.
    left = std::clamp(left, 0, std::max(0, ScreenWidth - listWidth));
    DropdownWidgets[0].colour = colour;
    DropdownWidgets[0].right = static_cast<std::int16_t>(listWidth - 1);
    DropdownWidgets[0].bottom = static_cast<std::int16_t>(listHeight - 1);
    const std::uint16_t windowFlags = WindowFlagStickToFront | ((colour & WidgetColourTranslucent) ? WindowFlagTranslucent : 0);
    ClearItems();
    WindowRecord* window = CreateWindowAt(left, top, listWidth, listHeight, WindowClassDropdown, windowFlags, nullptr,
                                          PaintDropdown);
    if (window) window->widgets = DropdownWidgets;
}

int DropdownItemAtPoint(int x, int y) {
    const WindowRecord* window = FindWindowOfClass(WindowClassDropdown);
    if (!window || x < window->x || x >= window->x + window->width) return -1;
    const int row = y - (window->y + DropdownItemsTop);
    // Tested before the division, which rounds towards zero: -3 / 10 would give item 0.
    if (row < 0) return -1;
    const int item = row / DropdownItemHeight;
    if (item >= DropdownItemCount || DropdownItemFormats[item] == DropdownSeparator || ItemBit(DropdownDisabledItems, item)) {
        return -1;
    }
    return item;
}

void PaintDropdown(WindowRecord& window, WindowPaintMode mode, const DrawingArea* area, int) {
    if (mode != WindowPaintDraw) return;
    DrawWindowWidgets(window, area);
    const std::uint8_t colour = DropdownWidgets[0].colour;
    const bool translucent = colour & WidgetColourTranslucent;
    const int windowColour = colour & WidgetColourMask;
    const int left = window.x + 2;
    const int right = window.x + window.width - 1 - 3;
    for (int item = 0; item < DropdownItemCount; ++item) {
        const int rowTop = window.y + DropdownItemsTop + item * DropdownItemHeight;
        if (item == DropdownHighlightedIndex) {
            FillInclusive(area, left, rowTop, right, rowTop + DropdownItemHeight - 1, FillRecolour | RemapHighlight);
        }
        const TextId format = DropdownItemFormats[item];
        if (format == DropdownSeparator) {
            // In a row 10 high the dark line is at offset 4 and the light one at 5.
            const int line = rowTop + DropdownItemHeight / 2 - 1;
            FillInclusive(area, left, line, right, line,
                 translucent ? (FillRecolour | RemapTranslucentDark) : WindowColourShadeOf(windowColour, 3));
            FillInclusive(area, left, line + 1, right, line + 1,
                 translucent ? (FillRecolour | RemapTranslucentLight) : WindowColourShadeOf(windowColour, 7));
            continue;
        }
        if (format == DropdownImageItem) {
            ImageId image;
            std::memcpy(&image, DropdownItemArgs[item], sizeof image);
            DrawImage(image, static_cast<std::int16_t>(left), static_cast<std::int16_t>(rowTop), area);
            continue;
        }
        std::uint8_t args[TextFormatArgsSize] = {};
        std::memcpy(args, DropdownItemArgs[item], DropdownItemArgsSize);
        if (DropdownItemStrings[item][0] != 0) {
            // Callers write into this buffer directly, so the last byte is forced to end the
            // string before it is read.
            DropdownItemStrings[item][DropdownStringCapacity - 1] = 0;
            const std::uint32_t handle = TextArgString(DropdownItemStrings[item]);
            std::memcpy(args, &handle, sizeof handle);
        }
        // A checked item shows the text with the next id, so its checked form must directly follow
        // the plain one.
        const TextId text = static_cast<TextId>(format + (ItemBit(DropdownCheckedItems, item) ? 1 : 0));
        const std::uint8_t textColour = ItemBit(DropdownDisabledItems, item)
                                            ? static_cast<std::uint8_t>(0x40 | (windowColour & 0x1F))
                                            : WindowTextColour;
        DrawTextLeftClipped(text, args, textColour, window.x + 3, rowTop, area, window.width - 5);
    }
}

void ResetDropdown() {
    DropdownItemCount = 0;
    DropdownItemHeight = DropdownDefaultItemHeight;
    DropdownStayOpen = false;
    ClearItems();
}
