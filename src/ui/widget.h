// The widget record and the scroll-area record that a window's face is made of. Drawing and hit
// tests of widgets live with the widgets; the window manager only reads their rectangles.
#pragma once

#include <cstdint>

enum WidgetType : std::uint8_t {
    WidgetTypeEmpty,
    WidgetTypeFrame,
    WidgetTypeImageButton,
    WidgetTypeImageToggleButton,
    WidgetTypeImage,
    WidgetTypeTab,
    WidgetTypeImageToggle,
    WidgetTypeTextButton,
    WidgetTypeTextToggleButton,
    WidgetTypeLabelCentred,
    WidgetTypeSpinner,
    WidgetTypeDropdown,
    WidgetTypeViewport,
    WidgetTypeGrid,
    WidgetTypeLabelledFrame,
    WidgetTypeCaption,
    WidgetTypeCloseBox,
    WidgetTypeScrollView,
    WidgetTypeCheckbox,
    WidgetTypeLabel,
    WidgetTypeFill,
    WidgetTypeEnd,     // ends a widget list
    WidgetTypeCount,   // sizes tables; never stored
};
static_assert(WidgetTypeEnd == 21);

// A left edge of this value hides the widget from invalidation.
inline constexpr std::int16_t WidgetHiddenLeft = -2;
inline constexpr std::uint32_t WidgetContentNone = 0xFFFFFFFF;
inline constexpr std::uint16_t WidgetTooltipNone = 0xFFFF;

// Constant data of the window classes; in memory only.
struct Widget {
    std::uint8_t type = WidgetTypeEnd;   // WidgetType
    std::uint8_t colour = 0;             // bits 0-6 window colour, bit 7 translucent
    std::int16_t left = 0;               // inclusive, relative to the window's top-left
    std::int16_t right = 0;
    std::int16_t top = 0;
    std::int16_t bottom = 0;
    std::uint32_t content = WidgetContentNone;   // image or text id by type
    std::uint16_t tooltip = WidgetTooltipNone;
};

inline constexpr int MaxScrollAreas = 3;

// One per scroll-view widget of a window, in widget order.
struct ScrollArea {
    std::uint16_t flags = 0;   // bars present and parts held
    std::uint16_t hPosition = 0;
    std::uint16_t hContentWidth = 0;
    std::uint16_t hThumbLeft = 0;
    std::uint16_t hThumbRight = 0;
    std::uint16_t vPosition = 0;
    std::uint16_t vContentHeight = 0;
    std::uint16_t vThumbTop = 0;
    std::uint16_t vThumbBottom = 0;
};
