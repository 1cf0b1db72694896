// Scroll bars and the content pass of scroll views.
#include "ui/scroll_view.h"

#include <algorithm>

#include "draw/draw_rect.h"
#include "draw/glyph_font.h"
#include "draw/text_draw.h"
#include "ui/widget_draw.h"
#include "ui/window_redraw.h"

namespace {

// Keeps the scroll state of a window's scroll views in line with their content, and draws their
// bars and content. InitScrollWidgets sets the state up by asking the window for each content
// size; RefreshScrollAreas asks again later and redraws the window if a size changed. Both pass
// through UpdateScrollThumbs, which turns position and size into the thumb edges that
// DrawScrollView uses. A scroll view is tied to its state by its order among the window's scroll
// views, so ForEachScrollView and ScrollIndexOf must count alike.
void DrawArrowButton(const DrawingArea* area, int left, int top, std::uint8_t colour, bool held, std::uint8_t glyph) {
    DrawBevelledBox(area, left, top, left + ScrollBarSize - 1, top + ScrollBarSize - 1, colour,
                    held ? BevelSunken : BevelRaised);
    const std::uint8_t text[] = {glyph, 0};
    CurrentFont = TextFontMedium;
    DrawTextString(text, left + 1, top - 1, WindowTextColour, area);
}

void DrawTrack(const DrawingArea* area, int left, int top, int right, int bottom, std::uint8_t colour, bool horizontal) {
    const int windowColour = colour & WidgetColourMask;
    const std::uint8_t dark = WindowColourShadeOf(windowColour, 3);
    const std::uint8_t light = WindowColourShadeOf(windowColour, 7);
    FillInclusive(area, left, top, right, bottom, light);
    // The dark checkered pattern goes over the light fill, so the light must be laid down first.
    FillInclusive(area, left, top, right, bottom, FillCheckered | dark);
    // Each groove is a dark line with a light one after it, at offsets 2 and 3 and again at 7 and
    // 8 across the bar.
    for (int groove : {2, 7}) {
        if (horizontal) {
            FillInclusive(area, left, top + groove, right, top + groove, dark);
            FillInclusive(area, left, top + groove + 1, right, top + groove + 1, light);
        } else {
            FillInclusive(area, left + groove, top, left + groove, bottom, dark);
            FillInclusive(area, left + groove + 1, top, left + groove + 1, bottom, light);
        }
    }
}

// Takes the distance between the widget's edges and leaves the pixels the thumb can move in: 100
// gives 79 with no other bar.
int TrackLength(int extent, bool otherBar) { return extent - 21 - (otherBar ? ScrollBarRoom : 0); }

// Scales the visible part of the content to the track. With position 50, content 200, track 79 and
// 98 visible, the start is 50 * 79 / 200 + 11 = 30 and the end 148 * 79 / 200 + 11 = 69.
void ThumbsOf(std::uint16_t position, std::uint16_t content, int track, int visible, std::uint16_t& first,
              std::uint16_t& last) {
    // Empty content would divide by zero; the thumb then fills the whole track.
    if (content == 0 || track < 1) {
        first = 11;
        last = static_cast<std::uint16_t>(track + 10);
        return;
    }
    const std::int32_t start = static_cast<std::int32_t>(position) * track / content + 11;
    const std::int32_t end = (static_cast<std::int32_t>(position) + visible) * track / content + 11;
    first = static_cast<std::uint16_t>(start);
    // The cap matters at the end of the content: at position 102 the sum gives 90, one past the
    // last track pixel of 89. It also holds the thumb in when the content is smaller than the
    // view.
    last = static_cast<std::uint16_t>(std::min(end, track + 10));
}

// The window's own event routine supplies the size; the scroll index and widget tell it which view
// is meant.
WindowEventResult AskScrollSize(WindowRecord& window, int scrollIndex, const Widget& widget) {
    WindowEventArgs args;
    args.event = WindowEventGetScrollSize;
    args.scrollIndex = static_cast<std::int16_t>(scrollIndex);
    args.widget = &widget;
    return SendWindowEvent(window, args);
}

// Pairs the nth scroll view widget with scrollAreas[n] and stops once all areas are used, so
// further scroll views get no state. A window without widgets is passed over.
template <typename Visit>
void ForEachScrollView(WindowRecord& window, Visit visit) {
    int scrollIndex = 0;
    for (int index = 0; window.widgets && window.widgets[index].type != WidgetTypeEnd && scrollIndex < MaxScrollAreas; ++index) {
        if (window.widgets[index].type != WidgetTypeScrollView) continue;
        visit(window.scrollAreas[scrollIndex], window.widgets[index], scrollIndex);
        ++scrollIndex;
    }
}

}  // namespace

// Counts the scroll views before this one: with scroll views at widgets 2 and 5, widget 5 gives 1.
// The answer is -1 for another widget type or a view beyond the last area. The index must lie
// within the widget list.
int ScrollIndexOf(const WindowRecord& window, int widgetIndex) {
    if (!window.widgets || widgetIndex < 0 || window.widgets[widgetIndex].type != WidgetTypeScrollView) return -1;
    int scrollIndex = 0;
    for (int index = 0; index < widgetIndex; ++index) scrollIndex += window.widgets[index].type == WidgetTypeScrollView;
    return scrollIndex < MaxScrollAreas ? scrollIndex : -1;
}

// Works only on bars whose flag is set, so the flags and content sizes must be in place first.
// Each bar gives up ScrollBarRoom when the other is present, in both the track and the visible
// extent.
void UpdateScrollThumbs(ScrollArea& scroll, const Widget& widget) {
    const bool horizontal = scroll.flags & ScrollFlagHorizontalBar;
    const bool vertical = scroll.flags & ScrollFlagVerticalBar;
    if (horizontal) {
        const int track = TrackLength(widget.right - widget.left, vertical);
        const int visible = widget.right - widget.left - 2 - (vertical ? ScrollBarRoom : 0);
        ThumbsOf(scroll.hPosition, scroll.hContentWidth, track, visible, scroll.hThumbLeft, scroll.hThumbRight);
    }
    if (vertical) {
        const int track = TrackLength(widget.bottom - widget.top, horizontal);
        const int visible = widget.bottom - widget.top - 2 - (horizontal ? ScrollBarRoom : 0);
        ThumbsOf(scroll.vPosition, scroll.vContentHeight, track, visible, scroll.vThumbTop, scroll.vThumbBottom);
    }
}

void InitScrollWidgets(WindowRecord& window) {
    ForEachScrollView(window, [&](ScrollArea& scroll, const Widget& widget, int scrollIndex) {
        // Starts from a fresh record, so calling this on an open window loses its scroll
        // positions; RefreshScrollAreas keeps them.
        scroll = ScrollArea{};
        const WindowEventResult size = AskScrollSize(window, scrollIndex, widget);
        if (widget.content & ScrollContentHorizontal) scroll.flags |= ScrollFlagHorizontalBar;
        if (widget.content & ScrollContentVertical) scroll.flags |= ScrollFlagVerticalBar;
        scroll.hContentWidth = static_cast<std::uint16_t>(size.width);
        scroll.vContentHeight = static_cast<std::uint16_t>(size.height);
        UpdateScrollThumbs(scroll, widget);
    });
}

void RefreshScrollAreas(WindowRecord& window) {
    bool changed = false;
    ForEachScrollView(window, [&](ScrollArea& scroll, const Widget& widget, int scrollIndex) {
        const WindowEventResult size = AskScrollSize(window, scrollIndex, widget);
        // Narrowed before comparing, since the stored sizes are 16 bits: 70000 is kept as 4464,
        // and comparing the full value would report a change on every call.
        const auto width = static_cast<std::uint16_t>(size.width);
        const auto height = static_cast<std::uint16_t>(size.height);
        bool thisChanged = false;
        if ((scroll.flags & ScrollFlagHorizontalBar) && width != scroll.hContentWidth) {
            scroll.hContentWidth = width;
            thisChanged = true;
        }
        if ((scroll.flags & ScrollFlagVerticalBar) && height != scroll.vContentHeight) {
            scroll.vContentHeight = height;
            thisChanged = true;
        }
        if (thisChanged) UpdateScrollThumbs(scroll, widget);
        changed |= thisChanged;
    });
    // One redraw after the loop covers all the views that changed.
    if (changed) InvalidateWindow(&window);
}

// Draws the sunken frame, then the bars, then has the window paint the content inside what is
// left. The area must be in the same screen coordinates as the window.
void DrawScrollView(WindowRecord& window, int widgetIndex, const DrawingArea* area) {
    const Widget& widget = window.widgets[widgetIndex];
    const int left = window.x + widget.left;
    const int top = window.y + widget.top;
    const int right = window.x + widget.right;
    const int bottom = window.y + widget.bottom;
    DrawBevelledBox(area, left, top, right, bottom, widget.colour, BevelSunken | BevelSunkenLighter);
    const int scrollIndex = ScrollIndexOf(window, widgetIndex);
    // A scroll view without a scroll area gets its frame and nothing else.
    if (scrollIndex < 0) return;
    const ScrollArea& scroll = window.scrollAreas[scrollIndex];
    const bool horizontal = scroll.flags & ScrollFlagHorizontalBar;
    const bool vertical = scroll.flags & ScrollFlagVerticalBar;
    const int innerLeft = left + 1;
    const int innerTop = top + 1;
    const int innerRight = right - 1;
    const int innerBottom = bottom - 1;
    if (horizontal) {
        const int barTop = innerBottom - (ScrollBarSize - 1);
        // With both bars present this one stops short, leaving the corner where they would meet
        // free.
        const int barRight = innerRight - (vertical ? ScrollBarRoom : 0);
        DrawArrowButton(area, innerLeft, barTop, widget.colour, scroll.flags & ScrollFlagLeftHeld, GlyphArrowLeft);
        DrawArrowButton(area, barRight - (ScrollBarSize - 1), barTop, widget.colour, scroll.flags & ScrollFlagRightHeld,
                        GlyphArrowRight);
        DrawTrack(area, innerLeft + ScrollBarSize, barTop, barRight - ScrollBarSize, innerBottom, widget.colour, true);
        // Drawn after the track so that it lies on top. The thumb edges count from the widget's
        // left edge, less one: 30 to 69 covers left + 29 to left + 68.
        DrawBevelledBox(area, left + scroll.hThumbLeft - 1, barTop, left + scroll.hThumbRight - 1, innerBottom, widget.colour,
                        (scroll.flags & ScrollFlagHorizontalThumbHeld) ? BevelSunken : BevelRaised);
    }
    if (vertical) {
        const int barLeft = innerRight - (ScrollBarSize - 1);
        const int barBottom = innerBottom - (horizontal ? ScrollBarRoom : 0);
        DrawArrowButton(area, barLeft, innerTop, widget.colour, scroll.flags & ScrollFlagUpHeld, GlyphArrowUp);
        DrawArrowButton(area, barLeft, barBottom - (ScrollBarSize - 1), widget.colour, scroll.flags & ScrollFlagDownHeld,
                        GlyphArrowDown);
        DrawTrack(area, barLeft, innerTop + ScrollBarSize, innerRight, barBottom - ScrollBarSize, widget.colour, false);
        DrawBevelledBox(area, barLeft, top + scroll.vThumbTop - 1, innerRight, top + scroll.vThumbBottom - 1, widget.colour,
                        (scroll.flags & ScrollFlagVerticalThumbHeld) ? BevelSunken : BevelRaised);
    }
    const int contentRight = innerRight - (vertical ? ScrollBarRoom : 0);
    const int contentBottom = innerBottom - (horizontal ? ScrollBarRoom : 0);
    // A separate clipped area, so the content cannot paint over the bars or the frame. The edges
    // are inclusive, hence the + 1 in the sizes.
    DrawingArea content;
    if (!window.paintHandler ||
        !ClipDrawContext(*area, innerLeft, innerTop, contentRight - innerLeft + 1, contentBottom - innerTop + 1, content)) {
        return;
    }
    // Moves the origin by the scroll position, so the handler paints in content coordinates: at
    // position 50, content column 50 appears at the view's left edge.
    content.x = static_cast<std::int16_t>(content.x + scroll.hPosition);
    content.y = static_cast<std::int16_t>(content.y + scroll.vPosition);
    // The same handler paints the window itself, so it must tell the two passes apart by the mode.
    window.paintHandler(window, WindowPaintScrollContent, &content, scrollIndex);
}
