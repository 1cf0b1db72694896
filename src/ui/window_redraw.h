// Invalidation and redraw: the grid of screen blocks marked for redraw, and the repaint of the
// windows that cover each marked block, bottom to top, each drawn only where no opaque window
// above it lies. Invalidating only marks blocks; the frame repaints them once, after the ticks.
#pragma once

#include <cstdint>

#include "draw/image_draw.h"
#include "draw/screen.h"
#include "ui/window.h"

extern std::uint8_t RedrawBlockGrid[RedrawGridCapacity];   // 0xFF: the block is to be redrawn
inline constexpr std::uint8_t RedrawBlockMarked = 0xFF;

// The text colour paint routines use for their own texts; set before each window is painted.
extern std::uint8_t WindowTextColour;
inline constexpr std::uint8_t WindowTextColourDefault = 0x22;

// A screen rectangle, right and bottom exclusive.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
inline bool IsEmptyRect(const ScreenRect& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }
ScreenRect IntersectRects(const ScreenRect& a, const ScreenRect& b);
inline ScreenRect WindowRect(const WindowRecord& window) {
    return {window.x, window.y, window.x + window.width, window.y + window.height};
}

// Marks every block the rectangle touches, clipped to the screen; an empty one does nothing.
void InvalidateScreenRect(int left, int top, int right, int bottom);
void InvalidateScreen();
// The window's rectangle; null does nothing.
void InvalidateWindow(const WindowRecord* window);
// Every window of the class with the number; every window of the class.
void InvalidateWindowByClass(WindowClass windowClass, std::uint16_t number);
void InvalidateWindowClass(WindowClass windowClass);
// One widget's rectangle in every window of the class with the number (nothing for a hidden one).
void InvalidateWidget(WindowClass windowClass, std::uint16_t number, int widgetIndex);
// One widget's rectangle of a window.
void InvalidateWindowWidget(const WindowRecord& window, int widgetIndex);

// Repaints the marked blocks: column by column, each column's runs of marked blocks at once.
void DrawDirtyBlocks();
// Repaints a screen rectangle now (and hands it to the display): every pixel by the top-most
// opaque window over it, then by every translucent window above that one.
void RedrawScreenRect(const ScreenRect& rect);

// The window's paint routine in prepare and then draw mode into the area, with WindowTextColour
// set first; the area need not be the screen's.
void PaintWindow(WindowRecord& window, const DrawingArea& area);

// Calls `visit` for each piece of `rect` that no window from slot `firstSlot` up covers; with
// `opaqueOnly`, translucent windows cover nothing. Pieces are cut left, right, above, below.
using ScreenRectVisitor = void (*)(const ScreenRect& piece, void* context);
void ForEachUncoveredPiece(const ScreenRect& rect, int firstSlot, bool opaqueOnly, ScreenRectVisitor visit,
                           void* context);

// A drawing area for the part of `area` inside the rectangle (in the area's coordinates), with its
// origin at the rectangle's top-left; false (and `clipped` untouched) when nothing is inside.
bool ClipDrawContext(const DrawingArea& area, int left, int top, int width, int height, DrawingArea& clipped);

// The screen's drawing area for a screen rectangle (which must lie on the screen).
DrawingArea ScreenAreaOf(const ScreenRect& rect);

// Calls `draw` once for each part of every viewport that no window above its owner covers.
void ForEachVisibleViewportPart(void (*draw)(std::int32_t left, std::int32_t top, std::int32_t right,
                                             std::int32_t bottom));

// Every block unmarked (tests and the window reset).
void ClearRedrawGrid();
