// Rendering a viewport area column by column, drawing the sorted list, the gloom and the labels,
// and the pick, which walks the same list testing pixels instead of drawing them.
#include "render/paint_render.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "core/weather.h"
#include "draw/draw_rect.h"
#include "draw/glyph_font.h"
#include "draw/palette.h"
#include "draw/text_draw.h"
#include "draw/text_format.h"
#include "render/paint_session_internal.h"

namespace {

constexpr int BandHeight = 384;
// Must stay a power of two, because RenderBand aligns columns by masking with its negative.
constexpr int ColumnWidth = 32;
constexpr std::uint8_t ClearedViewColour = 10;
constexpr std::uint8_t SeeThroughColour = 45;
// With any of these set, parts of the view may get no image, so RenderColumn clears the column
// first.
constexpr std::uint16_t ClearedViewFlags =
    ViewportFlagUnderground | ViewportFlagHideBaseLand | ViewportFlagHideVerticalFaces;
constexpr int LabelTextCapacity = 256;

// Rides follow their own flag, attached images included. Under the scenery flag an attached image
// counts only when its owner is small scenery, so those on walls, large scenery and banners stay
// solid.
bool IsSeeThrough(std::uint8_t kind, bool attached) {
    if (kind == InteractionKindRide) {
        return PaintViewportFlags & ViewportFlagSeeThroughRides;
    }
    if (!(PaintViewportFlags & ViewportFlagSeeThroughScenery)) {
        return false;
    }
    if (attached) {
        return kind == InteractionKindScenery;
    }
    return kind == InteractionKindScenery || kind == InteractionKindWall || kind == InteractionKindLargeScenery ||
           kind == InteractionKindBanner;
}

// Only the image number survives; the original colours and flags give way to the see-through
// colour. Images that are glass already keep their own colour.
ImageId ShownImage(ImageId image, std::uint8_t kind, bool attached) {
    if (!IsSeeThrough(kind, attached) || (image & ImageIdGlass)) {
        return image;
    }
    return MakeImageId(image & ImageIdNumberMask, SeeThroughColour, 0, ImageIdGlass);
}

// Visits the images of the sorted list in drawing order: each entry, then its chain, then the
// attached images of the entry and of each chained entry in chain order.
template <typename Visit>
void WalkPaintList(PaintEntry* first, Visit visit) {
    for (PaintEntry* entry = first; entry != nullptr; entry = entry->next) {
        for (PaintEntry* link = entry; link != nullptr; link = link->chained) {
            visit(link->image, link->screenX, link->screenY, *link, false);
        }
        // A second pass over the chain, so attached images come after every chained image and are
        // never covered by a later link.
        for (PaintEntry* link = entry; link != nullptr; link = link->chained) {
            for (PaintAttachedImage* attached = link->attached; attached != nullptr; attached = attached->next) {
                // Offsets count from the link that carries the image, and that link is passed as
                // owner, so its kind and map position also stand for the attached image.
                visit(attached->image, link->screenX + attached->offsetX, link->screenY + attached->offsetY, *link, true);
            }
        }
    }
}

// The order matters: painters read CurrentDrawArea for zoom and culling, the reset empties the
// previous column's list, and the labels come after the gloom so that it does not darken them.
void RenderColumn(DrawingArea column) {
    if (PaintViewportFlags & ClearedViewFlags) {
        ClearDrawingArea(&column, ClearedViewColour);
    }
    CurrentDrawArea = column;
    ResetPaintSession();
    PaintTilesUnderArea();
    DrawPaintList(SortPaintList(), column);
    std::uint8_t gloom = WeatherState.gloomLevel;
    // A level outside the table, or one whose code is 0, leaves the column as drawn.
    if (gloom < std::size(GloomOverlayCodes) && GloomOverlayCodes[gloom] != 0) {
        // The rectangle's right and bottom edges are inclusive, hence the - 1.
        FillRectangle(column.x, static_cast<std::int16_t>(column.x + column.width - 1), column.y,
                      static_cast<std::int16_t>(column.y + column.height - 1), GloomOverlayCodes[gloom], &column);
    }
    DrawPaintLabels(column);
}

// One band of view rows; `bits` is the frame pixel of (left, top), rows `pitch` bytes apart.
void RenderBand(std::uint8_t* bits, int pitch, int left, int top, int width, int height, const Viewport& viewport) {
    PaintViewportFlags = viewport.flags;
    int zoom = viewport.zoom;
    // A mask that rounds down to whole pixels at this zoom: zoom 2 gives -4, so a left of 103
    // becomes 100.
    int step = -(1 << zoom);
    left &= step;
    top &= step;
    width &= step;
    height &= step;
    // Columns sit on multiples of 32 in view units, and the first and last are cut to the band:
    // with left 100 the loop starts at 96 and the first column covers 100 to 127.
    for (int columnX = left & -ColumnWidth; columnX < left + width; columnX += ColumnWidth) {
        int columnLeft = std::max(columnX, left);
        int columnRight = std::min(columnX + ColumnWidth, left + width);
        // Column positions and widths are in view units but the frame is in pixels, so lineSkip
        // uses the shifted width. A full column at zoom 1 is 16 pixels, leaving pitch - 16 to the
        // next row.
        int pixels = (columnRight - columnLeft) >> zoom;
        RenderColumn(DrawingArea{
            .bits = bits + ((columnLeft - left) >> zoom),
            .x = static_cast<std::int16_t>(columnLeft),
            .y = static_cast<std::int16_t>(top),
            .width = static_cast<std::int16_t>(columnRight - columnLeft),
            .height = static_cast<std::int16_t>(height),
            .lineSkip = static_cast<std::int16_t>(pitch - pixels),
            .zoom = static_cast<std::uint16_t>(zoom),
        });
    }
}

// Kinds outside the known range are refused before the shift that makes the mask bit.
bool Allowed(std::uint8_t kind, std::uint16_t ignoreMask) {
    return kind > InteractionKindNone && kind < InteractionKindCount &&
           !(ignoreMask & PickIgnoreBit(static_cast<InteractionKind>(kind)));
}

}  // namespace

// Clips the area to the viewport in screen pixels, then turns the size into view units for the
// bands. The paint globals are left as the last column set them.
void RenderViewportArea(const DrawingArea& area, const Viewport& viewport) {
    if (viewport.width == 0 || viewport.zoom > MaxViewportZoom) {
        return;
    }
    int left = std::max<int>(area.x, viewport.screenX);
    int right = std::min(area.x + area.width, viewport.screenX + viewport.width);
    int top = std::max<int>(area.y, viewport.screenY);
    int bottom = std::min(area.y + area.height, viewport.screenY + viewport.height);
    if (left >= right || top >= bottom) {
        return;
    }
    // Here the area's width is in screen pixels, so no zoom shift is needed to get the distance
    // between rows.
    int pitch = area.width + area.lineSkip;
    std::uint8_t* bits = area.bits + static_cast<std::ptrdiff_t>(top - area.y) * pitch + (left - area.x);
    int zoom = viewport.zoom;
    ViewPoint view = ScreenToView(viewport, left, top);
    int width = (right - left) << zoom;
    int height = (bottom - top) << zoom;
    if (height <= BandHeight) {
        RenderBand(bits, pitch, view.x, view.y, width, height, viewport);
        return;
    }
    // Taller areas are split in two, the second band taking all that remains. At zoom 1, 300 pixel
    // rows are 600 view rows: 384, then 216 starting 192 pixel rows down.
    RenderBand(bits, pitch, view.x, view.y, width, BandHeight, viewport);
    RenderBand(bits + static_cast<std::ptrdiff_t>(BandHeight >> zoom) * pitch, pitch, view.x, view.y + BandHeight, width,
               height - BandHeight, viewport);
}

void DrawPaintList(PaintEntry* first, const DrawingArea& area) {
    WalkPaintList(first, [&](ImageId image, int x, int y, const PaintEntry& owner, bool attached) {
        DrawImage(ShownImage(image, owner.kind, attached), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                  &area);
    });
}

// Labels are drawn only at the closest zoom, at the positions stored when they were added.
void DrawPaintLabels(const DrawingArea& area) {
    if (area.zoom != 0) {
        return;
    }
    for (const PaintTextLabel* label = PaintFirstLabel; label != nullptr; label = label->next) {
        std::uint8_t text[LabelTextCapacity];
        FormatText(label->text, label->args, text, sizeof text);
        const std::size_t length = std::strlen(reinterpret_cast<const char*>(text));
        std::span<const std::int8_t> offsets;
        // The label holds a bare pointer without a length, so the table behind it must supply one
        // offset for each byte of the formatted text. A null pointer leaves the span empty.
        if (label->glyphOffsets != nullptr) offsets = {label->glyphOffsets, length};
        CurrentFont = TextFontMedium;
        DrawLabelTextString({text, length}, label->screenX, label->screenY, 0, &area, offsets);
    }
}

// Builds the paint list for a single pixel. This replaces the shared session, so it must not run
// while another list is still being drawn.
PaintPick PickAtViewPoint(const Viewport& viewport, int viewX, int viewY, std::uint16_t ignoreMask) {
    int step = -(1 << std::min<int>(viewport.zoom, MaxViewportZoom));
    DrawingArea area{
        .bits = nullptr,
        .x = static_cast<std::int16_t>(viewX & step),
        .y = static_cast<std::int16_t>(viewY & step),
        .width = 1,
        .height = 1,
        .lineSkip = 0,
        .zoom = std::min<std::uint16_t>(viewport.zoom, MaxViewportZoom),
    };
    PaintViewportFlags = viewport.flags;
    CurrentDrawArea = area;
    ResetPaintSession();
    PaintTilesUnderArea();
    PaintPick pick;
    WalkPaintList(SortPaintList(), [&](ImageId image, int x, int y, const PaintEntry& owner, bool) {
        // Ignored kinds are passed over rather than blocking, so whatever lies behind them can
        // still be picked.
        if (!Allowed(owner.kind, ignoreMask)) {
            return;
        }
        // The image is tested as painted, without ShownImage, so see-through objects remain
        // pickable.
        HitTestSprite(image, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), &area);
        if (SpriteHitFlag) {
            // Each hit replaces the one before; as the walk follows drawing order, the topmost
            // image wins. Without a hit the default pick is returned.
            pick = PaintPick{.kind = owner.kind, .mapX = owner.mapX, .mapY = owner.mapY, .object = owner.object};
        }
    });
    return pick;
}

PaintPick GetMapElementAtScreen(int screenX, int screenY, std::uint16_t ignoreMask) {
    int index = ViewportWindows.viewportAtScreen(screenX, screenY);
    // The index is checked before it is used on the table, and the point must lie inside that
    // viewport, not just in its window.
    if (index < 0 || index >= MaxViewports || !ViewportContains(ViewportTable[index], screenX, screenY)) {
        return {};
    }
    const Viewport& viewport = ViewportTable[index];
    ViewPoint view = ScreenToView(viewport, screenX, screenY);
    PaintPick pick = PickAtViewPoint(viewport, view.x, view.y, ignoreMask);
    // The viewport index is filled in only for a real hit; otherwise the pick keeps its default.
    if (pick.kind != InteractionKindNone) {
        pick.viewport = index;
    }
    return pick;
}
