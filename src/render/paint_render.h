// Running the paint session: a viewport's area in 32-unit columns (reset, walk the tiles, sort,
// draw), and the pick of what lies under a screen point. Painters use paint_session.h instead.
#pragma once

#include <cstdint>

#include "draw/image_draw.h"
#include "render/paint_session.h"
#include "render/viewport.h"

// Draws the part of the viewport that lies inside `area` (a zoom-0 area in screen coordinates,
// e.g. the screen's) into it. Reads the map, the sprites, ViewRotation and the weather's gloom.
void RenderViewportArea(const DrawingArea& area, const Viewport& viewport);

// The steps of one column, for callers that paint without a viewport (the track design preview):
// set PaintViewportFlags and CurrentDrawArea first.
void ResetPaintSession();                 // pools emptied, no last entry, no lists, no labels
void PaintTilesUnderArea();               // walks the tiles that can show in CurrentDrawArea
PaintEntry* SortPaintList();              // the entries in drawing order; null with none
void DrawPaintList(PaintEntry* first, const DrawingArea& area);
void DrawPaintLabels(const DrawingArea& area);

// What a pick found. Kind none (and nothing else set) when nothing of the allowed kinds covers
// the point.
struct PaintPick {
    std::uint8_t kind = InteractionKindNone;
    std::uint16_t mapX = 0;
    std::uint16_t mapY = 0;
    PaintObject object;
    int viewport = -1;
};

// Bit k - 1 of an ignore mask excludes kind k for k = 1..11; the banner kind is excluded by the
// large-scenery bit.
inline constexpr std::uint16_t PickIgnoreBit(InteractionKind kind) {
    return kind == InteractionKindBanner ? 1u << (InteractionKindLargeScenery - 1) : 1u << (kind - 1);
}
inline constexpr std::uint16_t PickOnly(InteractionKind kind) { return static_cast<std::uint16_t>(~PickIgnoreBit(kind)); }

// The topmost entry of an allowed kind whose image covers the view point (rounded down to the
// zoom's step) in the viewport: paints a one-unit area there and tests the images in drawing
// order (no see-through), the last hit winning. `viewport` in the result stays -1.
PaintPick PickAtViewPoint(const Viewport& viewport, int viewX, int viewY, std::uint16_t ignoreMask);

// The same for a screen point, in the viewport of the window under it (ViewportWindows); kind
// none when there is no viewport there.
PaintPick GetMapElementAtScreen(int screenX, int screenY, std::uint16_t ignoreMask);

