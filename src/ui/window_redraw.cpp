// The redraw grid, invalidation of screen rectangles, windows and widgets, and the repaint of the
// marked blocks window by window.
#include "ui/window_redraw.h"

#include <algorithm>
#include <cstring>

// Invalidation turns rectangles into marked blocks, and DrawDirtyBlocks later turns runs of marked
// blocks back into rectangles for RedrawScreenRect. That function goes through the opaque windows
// from slot 0 up, and ForEachUncoveredPiece cuts away what higher opaque windows hide before
// PaintWindow runs. A higher slot therefore means nearer the front throughout. The grid is stored
// row by row, with a block at row * RedrawBlocksPerRow + column. Paint handlers run in the middle
// of walks over WindowTable, so they must not insert, remove or reorder windows.
std::uint8_t RedrawBlockGrid[RedrawGridCapacity];
std::uint8_t WindowTextColour = WindowTextColourDefault;

namespace {

bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The first window from `firstSlot` up that covers part of the rectangle, or -1.
int FirstCoveringSlot(const ScreenRect& rect, int firstSlot, bool opaqueOnly) {
    for (int slot = firstSlot; slot < WindowCount; ++slot) {
        const WindowRecord& window = WindowTable[slot];
        if (opaqueOnly && (window.flags & WindowFlagTranslucent)) continue;
        if (Overlaps(rect, WindowRect(window))) return slot;
    }
    return -1;
}

// Carries the slot through the untyped context pointer of ForEachUncoveredPiece to
// DrawUncoveredPiece.
struct WindowPart {
    int slot;
};

// The part of a window no opaque window above covers: the window, then every translucent
// window above it, into that piece.
void DrawUncoveredPiece(const ScreenRect& piece, void* context) {
    const int slot = static_cast<WindowPart*>(context)->slot;
    // The pieces are cut from the whole redraw rectangle, not from this window, so they can reach
    // beyond its edges.
    const ScreenRect clipped = IntersectRects(piece, WindowRect(WindowTable[slot]));
    if (IsEmptyRect(clipped)) return;
    const DrawingArea area = ScreenAreaOf(clipped);
    PaintWindow(WindowTable[slot], area);
    // Translucent windows need what lies beneath them in place first, so they follow in rising
    // slot order. Pieces do not overlap and each pixel has just one top-most opaque window, so a
    // translucent window is laid over a pixel only once per repaint, even if its handler runs for
    // several pieces.
    for (int above = slot + 1; above < WindowCount; ++above) {
        WindowRecord& window = WindowTable[above];
        if ((window.flags & WindowFlagTranslucent) && Overlaps(clipped, WindowRect(window))) PaintWindow(window, area);
    }
}

void DrawWindowPart(int slot, const ScreenRect& rect) {
    WindowPart part{slot};
    // The search starts at slot + 1 so that the window does not count as covering itself.
    ForEachUncoveredPiece(rect, slot + 1, true, DrawUncoveredPiece, &part);
}

void InvalidateRect(const ScreenRect& rect) { InvalidateScreenRect(rect.left, rect.top, rect.right, rect.bottom); }

}  // namespace

void PaintWindow(WindowRecord& window, const DrawingArea& area) {
    if (!window.paintHandler) return;
    // The record is held by reference into WindowTable, so a handler that shifts the table would
    // leave it naming another window. The check after both calls asserts that this did not happen.
    WindowHold hold;
    // Reset for each window, because the variable is shared and a handler may have left another
    // colour in it.
    WindowTextColour = WindowTextColourDefault;
    // The prepare call gets a null area, so a handler must not draw in this mode.
    window.paintHandler(window, WindowPaintPrepare, nullptr, 0);
    window.paintHandler(window, WindowPaintDraw, &area, 0);
    hold.Check();
}

// Rectangles that do not meet give a result with left >= right or top >= bottom, so callers test
// it with IsEmptyRect. For example, 0 to 10 and 20 to 30 give left 20 and right 10.
ScreenRect IntersectRects(const ScreenRect& a, const ScreenRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

void InvalidateScreenRect(int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min<int>(right, ScreenWidth);
    bottom = std::min<int>(bottom, ScreenHeight);
    if (left >= right || top >= bottom) return;
    const int shift = RedrawBlockWidthShift;
    // Right is exclusive, so the last pixel is right - 1. If blocks were 64 wide, a right edge of
    // 128 would end in column 1 and leave column 2 unmarked. The upper limit keeps the index
    // inside the row.
    const int lastColumn = std::min((right - 1) >> shift, RedrawBlocksPerRow - 1);
    const int lastRow = std::min((bottom - 1) >> RedrawBlockHeightShift, RedrawBlockRows - 1);
    for (int row = top >> RedrawBlockHeightShift; row <= lastRow; ++row) {
        for (int column = left >> shift; column <= lastColumn; ++column) {
            RedrawBlockGrid[row * RedrawBlocksPerRow + column] = RedrawBlockMarked;
        }
    }
}

void InvalidateScreen() { InvalidateScreenRect(0, 0, ScreenWidth, ScreenHeight); }

void InvalidateWindow(const WindowRecord* window) {
    if (window) InvalidateRect(WindowRect(*window));
}

void InvalidateWindowByClass(WindowClass windowClass, std::uint16_t number) {
    for (int slot = 0; slot < WindowCount; ++slot) {
        const WindowRecord& window = WindowTable[slot];
        if (window.windowClass == windowClass && window.number == number) InvalidateWindow(&window);
    }
}

void InvalidateWindowClass(WindowClass windowClass) {
    for (int slot = 0; slot < WindowCount; ++slot) {
        if (WindowTable[slot].windowClass == windowClass) InvalidateWindow(&WindowTable[slot]);
    }
}

void InvalidateWindowWidget(const WindowRecord& window, int widgetIndex) {
    if (!window.widgets || widgetIndex < 0) return;
    // The widget list has no stored length, so it is walked up to and including the index. An
    // index at or past the end marker is ignored instead of being read as a widget.
    for (int index = 0; index <= widgetIndex; ++index) {
        if (window.widgets[index].type == WidgetTypeEnd) return;
    }
    const Widget& widget = window.widgets[widgetIndex];
    if (widget.left == WidgetHiddenLeft) return;
    // Widget edges are relative to the window and inclusive, hence the + 1. A widget from 10 to 20
    // in a window at x 100 covers 110 up to, but not including, 121.
    InvalidateScreenRect(window.x + widget.left, window.y + widget.top, window.x + widget.right + 1,
                         window.y + widget.bottom + 1);
}

void InvalidateWidget(WindowClass windowClass, std::uint16_t number, int widgetIndex) {
    for (int slot = 0; slot < WindowCount; ++slot) {
        const WindowRecord& window = WindowTable[slot];
        if (window.windowClass == windowClass && window.number == number) InvalidateWindowWidget(window, widgetIndex);
    }
}

void DrawDirtyBlocks() {
    const int blockWidth = 1 << RedrawBlockWidthShift;
    const int columns = RedrawBlocksPerRow;
    const int rows = RedrawBlockRows;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            if (RedrawBlockGrid[row * columns + column] != RedrawBlockMarked) continue;
            int end = row;
            while (end < rows && RedrawBlockGrid[end * columns + column] == RedrawBlockMarked) {
                // Marks are cleared before the repaint, so a block invalidated again while
                // painting keeps its new mark for a later visit or the next call.
                RedrawBlockGrid[end * columns + column] = 0;
                ++end;
            }
            const ScreenRect rect{column * blockWidth, row << RedrawBlockHeightShift,
                                  std::min(column * blockWidth + blockWidth, static_cast<int>(ScreenWidth)),
                                  std::min(end << RedrawBlockHeightShift, static_cast<int>(ScreenHeight))};
            // A block that starts beyond the screen's edge gives an empty rectangle after the
            // clamp.
            if (!IsEmptyRect(rect)) RedrawScreenRect(rect);
            // The block at end was just seen unmarked, or is past the last row, so the loop's own
            // increment may skip it. A run of rows 2 to 4 gives end 5, and the scan goes on at row
            // 6.
            row = end;
        }
    }
}

void RedrawScreenRect(const ScreenRect& rect) {
    const ScreenRect onScreen = IntersectRects(rect, {0, 0, ScreenWidth, ScreenHeight});
    if (IsEmptyRect(onScreen) || !ScreenDrawingArea.bits) return;
    // The display call is given the last pixel on each axis, not the exclusive edge.
    MarkDisplayRectDirty(static_cast<std::int16_t>(onScreen.left), static_cast<std::int16_t>(onScreen.top),
                         static_cast<std::int16_t>(onScreen.right - 1), static_cast<std::int16_t>(onScreen.bottom - 1));
    for (int slot = 0; slot < WindowCount; ++slot) {
        const WindowRecord& window = WindowTable[slot];
        if (!(window.flags & WindowFlagTranslucent) && Overlaps(onScreen, WindowRect(window))) DrawWindowPart(slot, onScreen);
    }
}

// Splits the rectangle around the first covering window and repeats with each strip from the next
// slot, so recursion is no deeper than the number of windows. For a rectangle 0,0 to 100,100 and a
// cover 30,20 to 60,50, the strips are 0,0 to 30,100, then 60,0 to 100,100, then 30,0 to 60,20,
// then 30,50 to 60,100.
void ForEachUncoveredPiece(const ScreenRect& rect, int firstSlot, bool opaqueOnly, ScreenRectVisitor visit,
                           void* context) {
    if (IsEmptyRect(rect)) return;
    const int covering = FirstCoveringSlot(rect, firstSlot, opaqueOnly);
    if (covering < 0) {
        visit(rect, context);
        return;
    }
    // The windows below `covering` miss the whole rectangle, so they miss every piece too.
    const ScreenRect cover = WindowRect(WindowTable[covering]);
    ScreenRect rest = rect;
    if (cover.left > rest.left) {
        ForEachUncoveredPiece({rest.left, rest.top, cover.left, rest.bottom}, covering + 1, opaqueOnly, visit, context);
        // Shrinking rest after each cut keeps the strips from overlapping. What remains at the end
        // is the hidden part, which is never visited.
        rest.left = cover.left;
    }
    if (cover.right < rest.right) {
        ForEachUncoveredPiece({cover.right, rest.top, rest.right, rest.bottom}, covering + 1, opaqueOnly, visit, context);
        rest.right = cover.right;
    }
    if (cover.top > rest.top) {
        ForEachUncoveredPiece({rest.left, rest.top, rest.right, cover.top}, covering + 1, opaqueOnly, visit, context);
        rest.top = cover.top;
    }
    if (cover.bottom < rest.bottom) {
        ForEachUncoveredPiece({rest.left, cover.bottom, rest.right, rest.bottom}, covering + 1, opaqueOnly, visit, context);
    }
}

bool ClipDrawContext(const DrawingArea& area, int left, int top, int width, int height, DrawingArea& clipped) {
    const int zoom = area.zoom;
    const int newLeft = std::max<int>(area.x, left);
    const int newTop = std::max<int>(area.y, top);
    const int newRight = std::min(area.x + area.width, left + width);
    const int newBottom = std::min(area.y + area.height, top + height);
    if (newLeft >= newRight || newTop >= newBottom) return false;
    // Coordinates are in unzoomed units while bits and pitch count stored pixels, hence the
    // shifts. At zoom 1, a width of 64 with a lineSkip of 8 gives a pitch of 40; clipping to 32
    // units stores 16 pixels per line and leaves a lineSkip of 24.
    const int pitch = (area.width >> zoom) + area.lineSkip;
    const int newWidth = newRight - newLeft;
    // The new area is built in full before it is assigned, so clipped may be the same object as
    // area.
    clipped = DrawingArea{
        .bits = area.bits + ((newTop - area.y) >> zoom) * pitch + ((newLeft - area.x) >> zoom),
        .x = static_cast<std::int16_t>(newLeft - left),
        .y = static_cast<std::int16_t>(newTop - top),
        .width = static_cast<std::int16_t>(newWidth),
        .height = static_cast<std::int16_t>(newBottom - newTop),
        .lineSkip = static_cast<std::int16_t>(pitch - (newWidth >> zoom)),
        .zoom = area.zoom,
    };
    return true;
}

DrawingArea ScreenAreaOf(const ScreenRect& rect) {
    const DrawingArea& screen = ScreenDrawingArea;
    // The new area keeps the screen's pitch, so lineSkip grows by what the rectangle leaves out.
    // With a pitch of 640, a rectangle 60 wide gets a lineSkip of 580. Its x and y stay screen
    // coordinates, so handlers can draw at window positions.
    const int pitch = screen.width + screen.lineSkip;
    const int width = rect.right - rect.left;
    return DrawingArea{
        .bits = screen.bits + rect.top * pitch + rect.left,
        .x = static_cast<std::int16_t>(rect.left),
        .y = static_cast<std::int16_t>(rect.top),
        .width = static_cast<std::int16_t>(width),
        .height = static_cast<std::int16_t>(rect.bottom - rect.top),
        .lineSkip = static_cast<std::int16_t>(pitch - width),
        .zoom = 0,
    };
}

void ForEachVisibleViewportPart(void (*draw)(std::int32_t left, std::int32_t top, std::int32_t right,
                                             std::int32_t bottom)) {
    for (int slot = 0; slot < WindowCount; ++slot) {
        const Viewport* viewport = WindowTable[slot].viewport;
        // CloseWindow sets the width of a released viewport to 0.
        if (!viewport || viewport->width == 0) continue;
        const ScreenRect view{viewport->screenX, viewport->screenY, viewport->screenX + viewport->width,
                              viewport->screenY + viewport->height};
        // Translucent windows count as covering here, unlike in the repaint. The context is the
        // address of the draw parameter, which is valid because every visit happens before this
        // call returns.
        ForEachUncoveredPiece(view, slot + 1, false,
                              [](const ScreenRect& piece, void* context) {
                                  (*static_cast<decltype(draw)*>(context))(piece.left, piece.top, piece.right, piece.bottom);
                              },
                              &draw);
    }
}

// Clears the full capacity, not just the blocks that the current screen uses.
void ClearRedrawGrid() { std::memset(RedrawBlockGrid, 0, sizeof RedrawBlockGrid); }
