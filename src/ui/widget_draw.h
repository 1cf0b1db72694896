// How widgets look and where they are hit: the window colours' shades, the bevelled box most
// widgets are made of, the drawers of the widget types, and the hit test.
#pragma once

#include <cstdint>

#include "draw/image_draw.h"
#include "draw/text_format.h"
#include "ui/window.h"

// Shades 0..7 of each window colour (palette indexes), read from the colours' colour maps at reset.
inline constexpr int WindowShadeCount = 8;
extern std::uint8_t WindowColourShades[30][WindowShadeCount];
// Reads the shades again (after the images load, at every window-system reset).
void ResetWindowColourShades();
// The installed WindowColourShade routine: the table's shade, colour and shade clamped.
std::uint8_t WindowColourShadeOf(int colour, int shade);

inline constexpr std::uint8_t WidgetColourTranslucent = 0x80;
inline constexpr int WidgetColourMask = 0x7F;

enum BevelStyle : std::uint8_t {
    BevelRaised = 0x00,
    BevelInteriorColour0 = 0x04,
    BevelFlat = 0x08,
    BevelNoInterior = 0x10,
    BevelSunken = 0x20,
    BevelSunkenLighter = 0x40,
};

// Remaps the widgets use.
inline constexpr std::uint8_t RemapTranslucentInterior = 0;
inline constexpr std::uint8_t RemapTranslucentDark = 1;
inline constexpr std::uint8_t RemapTranslucentLight = 2;
inline constexpr std::uint8_t RemapHighlight = 43;
inline constexpr std::uint8_t RemapWindowTint = 53;

// FillRectangle with the corners in the order the widgets give them (inclusive).
void FillInclusive(const DrawingArea* area, int left, int top, int right, int bottom, std::uint32_t colourAndMode);

// The box with inclusive corners in the area's coordinates, in the colour byte's shades.
void DrawBevelledBox(const DrawingArea* area, int left, int top, int right, int bottom, std::uint8_t colour,
                     std::uint8_t style);

// Draws every widget of the window that meets the area (screen coordinates), then the flash outline.
void DrawWindowWidgets(WindowRecord& window, const DrawingArea* area);

// The three widgets every framed window starts with.
inline constexpr TextId TextWindowTitleTooltip = 828;
inline constexpr TextId TextCloseBoxCross = 823;
inline constexpr TextId TextCloseWindowTooltip = 827;
inline constexpr int FramedWindowFirstWidgets = 3;
inline constexpr std::uint32_t FramedWindowEnabledWidgets = 1u << 2;
constexpr Widget FrameWidget(int width, int height, std::uint8_t colour) {
    return {WidgetTypeFrame, colour, 0, static_cast<std::int16_t>(width - 1), 0, static_cast<std::int16_t>(height - 1),
            WidgetContentNone, WidgetTooltipNone};
}
constexpr Widget CaptionWidget(int width, std::uint8_t colour, TextId title) {
    return {WidgetTypeCaption, colour, 1, static_cast<std::int16_t>(width - 2), 1, 14, title, TextWindowTitleTooltip};
}
constexpr Widget CloseBoxWidget(int width, std::uint8_t colour) {
    return {WidgetTypeCloseBox, colour, static_cast<std::int16_t>(width - 13), static_cast<std::int16_t>(width - 3), 2, 13,
            TextCloseBoxCross, TextCloseWindowTooltip};
}

// Image content meaning "the box without interior or image" (image buttons).
inline constexpr std::uint32_t WidgetContentBoxOnly = 0xFFFFFFFE;
inline constexpr std::uint32_t ScrollContentHorizontal = 0x1;
inline constexpr std::uint32_t ScrollContentVertical = 0x2;

// Widget bits of the masks: widgets past 31 are enabled and never disabled, pressed or held.
inline bool WidgetBit(std::uint32_t mask, int index) { return index < 32 && (mask >> index & 1u); }
inline bool IsWidgetDisabled(const WindowRecord& window, int index) { return WidgetBit(window.disabledWidgets, index); }
inline bool IsWidgetEnabled(const WindowRecord& window, int index) { return index >= 32 || WidgetBit(window.enabledWidgets, index); }

// What a left press on a widget of each type does (input acts on it).
enum WidgetPressKind : std::uint8_t {
    WidgetPressNone,        // never hit, or pressed for nothing
    WidgetPressFrame,       // resize near a resizable window's bottom-right corner, else nothing
    WidgetPressButton,
    WidgetPressDropdown,    // acts on the next widget, its arrow
    WidgetPressViewport,    // the tool or a click on the map; a right press drags the view
    WidgetPressCaption,     // drags the window
    WidgetPressCloseBox,    // a button; the window closes itself on mouse up
    WidgetPressScrollView,  // the scroll parts
    WidgetPressKindCount,
};
inline constexpr WidgetPressKind WidgetPressKinds[WidgetTypeCount] = {
    WidgetPressNone,        // Empty
    WidgetPressFrame,       // Frame
    WidgetPressButton,      // ImageButton
    WidgetPressButton,      // ImageToggleButton
    WidgetPressButton,      // Image
    WidgetPressButton,      // Tab
    WidgetPressButton,      // ImageToggle
    WidgetPressButton,      // TextButton
    WidgetPressButton,      // TextToggleButton
    WidgetPressButton,      // LabelCentred
    WidgetPressButton,      // Spinner
    WidgetPressDropdown,    // Dropdown
    WidgetPressViewport,    // Viewport
    WidgetPressButton,      // Grid
    WidgetPressNone,        // LabelledFrame
    WidgetPressCaption,     // Caption
    WidgetPressCloseBox,    // CloseBox
    WidgetPressScrollView,  // ScrollView
    WidgetPressButton,      // Checkbox
    WidgetPressButton,      // Label
    WidgetPressButton,      // Fill
    WidgetPressNone,        // End
};
static_assert(WidgetTypeCount == 22);

// Who the mouse holds down, for the pressed look while the pointer stays over it (input sets it).
struct HeldWidget {
    std::uint8_t windowClass = 0xFF;   // 0xFF none
    std::uint16_t number = 0;
    std::int16_t widgetIndex = -1;
    bool pointerOver = false;
};
extern HeldWidget WidgetHeldDown;

// Pressed look: the pressed bit, the mouse holding it with the pointer over it, or its active tool.
bool IsWidgetPressed(const WindowRecord& window, int index);

// The widget under the screen point, after the prepare step; -1 none. Empty and disabled
// widgets are passed over, and the last one holding the point wins.
// A dropdown field gives its arrow (the widget after it).
int GetWidgetAtPoint(WindowRecord& window, int x, int y);

// Stores the mask and invalidates each widget whose bit changed.
void SetDisabledWidgets(WindowRecord& window, std::uint32_t mask);
