// Scroll views: the bars, arrows, tracks and thumbs of a scroll-view widget, the content pass that
// the window paints, and the content sizes the window reports.
#pragma once

#include <cstdint>

#include "draw/image_draw.h"
#include "ui/window.h"

enum ScrollFlag : std::uint16_t {
    ScrollFlagHorizontalBar = 0x01,
    ScrollFlagHorizontalThumbHeld = 0x02,
    ScrollFlagLeftHeld = 0x04,
    ScrollFlagRightHeld = 0x08,
    ScrollFlagVerticalBar = 0x10,
    ScrollFlagVerticalThumbHeld = 0x20,
    ScrollFlagUpHeld = 0x40,
    ScrollFlagDownHeld = 0x80,
};

inline constexpr int ScrollBarSize = 10;
inline constexpr int ScrollBarRoom = 11;   // a bar and the pixel beside it
inline constexpr std::uint8_t GlyphArrowUp = 160;
inline constexpr std::uint8_t GlyphArrowDown = 170;
inline constexpr std::uint8_t GlyphArrowRight = 175;
inline constexpr std::uint8_t GlyphArrowLeft = 190;

// The scroll index (0..2, in widget order) of a scroll-view widget; -1 when it is not one.
int ScrollIndexOf(const WindowRecord& window, int widgetIndex);

// Draws the scroll view widget: its box, its bars and then the window's content pass.
void DrawScrollView(WindowRecord& window, int widgetIndex, const DrawingArea* area);

// The thumbs from the positions and content sizes.
void UpdateScrollThumbs(ScrollArea& scroll, const Widget& widget);
// Each scroll view from scratch: flags from the widget, sizes asked for, positions 0.
void InitScrollWidgets(WindowRecord& window);
// Asks each scroll view's content size again; a changed size moves the thumbs and redraws.
void RefreshScrollAreas(WindowRecord& window);
