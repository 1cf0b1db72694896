// Window viewports: creation, following and gliding, scrolling to a map point, the pixel move of a
// scrolled view, and the redraw of map tiles and sprites in the views that show them.
#include "ui/window_viewport.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/game_command.h"
#include "core/game_start.h"
#include "core/park_state.h"
#include "core/saved_game.h"
#include "render/paint_render.h"
#include "render/viewport_to_map.h"
#include "ui/window_redraw.h"
#include "core/records/map_element.h"
#include "world/sprite_table.h"
#include "world/view_rotation.h"

// Keeps a window's view as a current position in the viewport and a target in the window's saved
// view. UpdateWindowViewport takes the next position from a followed sprite or from the target and
// passes it to SetViewportPosition, which shifts the pixels still valid and repaints the uncovered
// strips. ScrollViewportTo changes the target and leaves the movement to later updates. The tile
// and sprite invalidation runs separately: it turns boxes in view units into screen rectangles for
// each active viewport near enough to show them.
std::uint16_t SeeThroughWaterCount = 0;

namespace {

constexpr int UndergroundMargin = 16;
// Lowest map x and y that the centre of an unfollowed view may reach; the upper limit comes from
// ParkState.
constexpr int MapScrollLow = -256;
constexpr int TargetClearance = 10;
constexpr int TileCentre = 16;
constexpr int TileBoxHalfWidth = 32;
constexpr int TileBoxAbove = 1'056;
constexpr int TileBoxBelow = 32;
constexpr int MapWorldSize = 4'096;

// The points of a view where a scrolled-to map point may show, as sixteenths of 65,536, in the
// order they are tried.
struct TargetPoint {
    std::uint16_t x;
    std::uint16_t y;
};
// One eighth of 65,536, so 4 * Eighth is the middle of the view and 7 * Eighth still fits in 16
// bits.
constexpr std::uint16_t Eighth = 8'192;
constexpr TargetPoint ViewportTargetPoints[] = {
    {4 * Eighth, 4 * Eighth}, {6 * Eighth, 4 * Eighth}, {2 * Eighth, 4 * Eighth}, {4 * Eighth, 6 * Eighth},
    {4 * Eighth, 2 * Eighth}, {6 * Eighth, 6 * Eighth}, {2 * Eighth, 6 * Eighth}, {6 * Eighth, 2 * Eighth},
    {2 * Eighth, 2 * Eighth}, {1 * Eighth, 4 * Eighth}, {7 * Eighth, 4 * Eighth}, {4 * Eighth, 1 * Eighth},
    {4 * Eighth, 7 * Eighth}, {7 * Eighth, 1 * Eighth}, {7 * Eighth, 7 * Eighth}, {1 * Eighth, 7 * Eighth},
    {1 * Eighth, 1 * Eighth},
};
static_assert(std::size(ViewportTargetPoints) == 17);

// The product is taken in 64 bits and the shift divides by 65,536: 6 * Eighth of a 640 wide view
// is 49,152 * 640 >> 16 = 480.
int Fraction(std::uint16_t numerator, int size) { return static_cast<int>((numerator * static_cast<std::int64_t>(size)) >> 16); }

// Valid only for a record that lies inside WindowTable, not for a copy of one.
int SlotOf(const WindowRecord& window) { return static_cast<int>(&window - WindowTable); }

// The window must have a viewport. An unchanged flag returns early, so calling this on each update
// does not redraw the whole window each time.
void SetUnderground(WindowRecord& window, bool underground) {
    Viewport& view = *window.viewport;
    const std::uint16_t flags = underground ? view.flags | ViewportFlagUnderground : view.flags & ~ViewportFlagUnderground;
    if (flags == view.flags) return;
    view.flags = flags;
    InvalidateWindow(&window);
}

// (|d| + 7) / 8 with the sign of d.
int GlideStep(int distance) {
    // Adding 7 rounds the division up, so a distance of 20 steps by 3 and a distance of 1 still
    // steps by 1. The result is 0 only at distance 0, which is how the glide knows it has arrived.
    const int step = (std::abs(distance) + 7) / 8;
    return distance < 0 ? -step : step;
}

// Rounds towards plus infinity, for the right and bottom edges of a box.
int ShiftUp(int value, int zoom) { return (value + (1 << zoom) - 1) >> zoom; }

// A box in zoom-0 view units (right and bottom exclusive) redrawn in every active viewport of at
// most `maxZoom`.
void InvalidateViewBox(int left, int top, int right, int bottom, int maxZoom) {
    // The list holds viewport slot numbers and ends at ViewportNone.
    for (const std::uint8_t* slot = ActiveViewportList; *slot != ViewportNone; ++slot) {
        const Viewport& view = ViewportTable[*slot];
        if (view.zoom > maxZoom) continue;
        const int l = std::max<int>(left, view.viewX);
        const int t = std::max<int>(top, view.viewY);
        const int r = std::min(right, view.viewX + view.viewWidth);
        const int b = std::min(bottom, view.viewY + view.viewHeight);
        if (l >= r || t >= b) continue;
        const int zoom = view.zoom;
        // Left and top round down while right and bottom round up, so partly touched pixels are
        // included. At zoom 1, view offsets 5 to 9 become screen offsets 2 to 5.
        InvalidateScreenRect(((l - view.viewX) >> zoom) + view.screenX, ((t - view.viewY) >> zoom) + view.screenY,
                             ShiftUp(r - view.viewX, zoom) + view.screenX, ShiftUp(b - view.viewY, zoom) + view.screenY);
    }
}

ViewPoint TileCentreInView(int worldX, int worldY) {
    return ProjectToView(worldX + TileCentre, worldY + TileCentre, 0, ViewRotation);
}

// Height moves a point up the screen, so topZ lifts the upper edge and bottomZ the lower one. With
// the centre at y 500 and heights 32 to 96, the box runs from 500 - 32 - 96 = 372 to 500 + 32 - 32
// = 500.
void InvalidateTileBox(int worldX, int worldY, int bottomZ, int topZ, int maxZoom) {
    const ViewPoint centre = TileCentreInView(worldX, worldY);
    InvalidateViewBox(centre.x - TileBoxHalfWidth, centre.y - TileBoxHalfWidth - topZ, centre.x + TileBoxHalfWidth,
                      centre.y + TileBoxHalfWidth - bottomZ, maxZoom);
}

void InvalidateSpriteBox(const SpriteRecord& sprite, int maxZoom) {
    // A sprite off the map has no box to redraw.
    if (sprite.screenLeft == SpriteOffMap) return;
    InvalidateViewBox(sprite.screenLeft, sprite.screenTop, sprite.screenRight, sprite.screenBottom, maxZoom);
}

constexpr int MaxScrollStrips = 96;
constexpr int StripScratchWidth = 64;
constexpr int StripScratchHeight = 1'024;
// One byte per pixel, shared by each group that PaintStrips paints; a group must be copied out
// before the next one is painted.
std::uint8_t StripScratch[StripScratchWidth * StripScratchHeight];

// A scroll in progress: the shift, and the uncovered strips of the moved pieces still to paint.
struct ScrollWork {
    int dx;
    int dy;
    ScreenRect strips[MaxScrollStrips];
    int stripCount = 0;
};

void AddStrip(ScrollWork& work, const ScreenRect& strip) {
    // A full list costs speed, not correctness: the strip is redrawn by itself instead of being
    // grouped.
    if (work.stripCount == MaxScrollStrips) {
        RedrawScreenRect(strip);
        return;
    }
    work.strips[work.stripCount++] = strip;
}

// Called for each visible piece of the view, with the ScrollWork passed through context. Each
// piece is shifted within its own bounds, so pixels of windows above are never dragged into the
// view.
void ScrollPiece(const ScreenRect& piece, void* context) {
    ScrollWork& work = *static_cast<ScrollWork*>(context);
    const int width = piece.right - piece.left;
    const int height = piece.bottom - piece.top;
    // A shift as large as the piece leaves no pixel to reuse, so the whole piece is redrawn.
    if (std::abs(work.dx) >= width || std::abs(work.dy) >= height) {
        RedrawScreenRect(piece);
        return;
    }
    ScrollDisplayRect(static_cast<std::int16_t>(piece.left), static_cast<std::int16_t>(piece.top),
                      static_cast<std::int16_t>(width), static_cast<std::int16_t>(height),
                      static_cast<std::int16_t>(work.dx), static_cast<std::int16_t>(work.dy));
    // A negative dx means the view moved right and its picture left, which uncovers the right
    // edge. With dx = -5, a piece from 100 to 300 gets a strip from 295 to 300.
    if (work.dx < 0) AddStrip(work, {piece.right + work.dx, piece.top, piece.right, piece.bottom});
    if (work.dx > 0) AddStrip(work, {piece.left, piece.top, piece.left + work.dx, piece.bottom});
    // Top and bottom strips are redrawn at once; side strips wait, because those of several pieces
    // can share columns and be painted together.
    if (work.dy < 0) RedrawScreenRect({piece.left, piece.bottom + work.dy, piece.right, piece.bottom});
    if (work.dy > 0) RedrawScreenRect({piece.left, piece.top, piece.right, piece.top + work.dy});
}

// The side strips of the pieces. Strips one above the other in the same columns are painted by
// the view's window in one pass into a scratch area and copied out, since a view's fixed cost is
// per painted column, not per pixel; nothing above them is painted over.
void PaintStrips(WindowRecord& owner, ScrollWork& work) {
    bool done[MaxScrollStrips] = {};
    const DrawingArea& screen = ScreenDrawingArea;
    // Bytes from one screen row to the next, including the part skipped after the visible width.
    const int pitch = screen.width + screen.lineSkip;
    for (int i = 0; i < work.stripCount; ++i) {
        if (done[i]) continue;
        const ScreenRect& first = work.strips[i];
        ScreenRect bounds = first;
        int members = 0;
        for (int j = i; j < work.stripCount; ++j) {
            const ScreenRect& strip = work.strips[j];
            // Strips join a group only when both edges match exactly, so one width serves for the
            // whole scratch picture.
            if (done[j] || strip.left != first.left || strip.right != first.right) continue;
            bounds.top = std::min(bounds.top, strip.top);
            bounds.bottom = std::max(bounds.bottom, strip.bottom);
            ++members;
        }
        const int width = bounds.right - bounds.left;
        // A lone strip gains nothing from the scratch area, a larger group would overrun it, and a
        // translucent window needs the pixels beneath it, which the scratch area lacks. Only the
        // first strip is marked done here; the others are grouped again without it, so a group
        // that was too tall may fit on a later turn.
        if (members == 1 || width > StripScratchWidth || bounds.bottom - bounds.top > StripScratchHeight ||
            (owner.flags & WindowFlagTranslucent)) {
            done[i] = true;
            RedrawScreenRect(first);
            continue;
        }
        // The scratch area takes the screen position of the group, so the window paints at its
        // usual coordinates. With lineSkip 0 the rows lie exactly width bytes apart.
        PaintWindow(owner, DrawingArea{.bits = StripScratch,
                                       .x = static_cast<std::int16_t>(bounds.left),
                                       .y = static_cast<std::int16_t>(bounds.top),
                                       .width = static_cast<std::int16_t>(width),
                                       .height = static_cast<std::int16_t>(bounds.bottom - bounds.top),
                                       .lineSkip = 0,
                                       .zoom = 0});
        for (int j = i; j < work.stripCount; ++j) {
            const ScreenRect& strip = work.strips[j];
            if (done[j] || strip.left != first.left || strip.right != first.right) continue;
            done[j] = true;
            // Only the rows of the strips are copied. Rows between them were painted in the
            // scratch area too, but on the screen they may belong to a window above.
            for (int row = strip.top; row < strip.bottom; ++row) {
                // With bounds.top 100 and width 16, screen row 130 is read from scratch offset 30
                // * 16 = 480.
                std::memcpy(screen.bits + row * pitch + strip.left, StripScratch + (row - bounds.top) * width,
                            static_cast<std::size_t>(width));
            }
            // Strip edges are exclusive, but the last column and row are passed here, hence the -
            // 1.
            MarkDisplayRectDirty(static_cast<std::int16_t>(strip.left), static_cast<std::int16_t>(strip.top),
                                 static_cast<std::int16_t>(strip.right - 1), static_cast<std::int16_t>(strip.bottom - 1));
        }
    }
}

// Later slots lie above earlier ones, so the search starts after the window's own. The clearance
// widens each window on all sides: one at x 100 with width 200 covers 90 to 309.
bool IsCoveredByWindowAbove(int slot, int screenX, int screenY) {
    for (int above = slot + 1; above < WindowCount; ++above) {
        const WindowRecord& window = WindowTable[above];
        if (screenX >= window.x - TargetClearance && screenX < window.x + window.width + TargetClearance &&
            screenY >= window.y - TargetClearance && screenY < window.y + window.height + TargetClearance) {
            return true;
        }
    }
    return false;
}

const Viewport* MainViewport() {
    const WindowRecord* main = GetMainWindow();
    return main && main->viewport ? main->viewport : nullptr;
}

}  // namespace

void CreateViewport(WindowRecord& window, int screenX, int screenY, int width, int height, int zoom,
                    ViewportFocus focus) {
    int x = focus.x;
    int y = focus.y;
    int z = focus.z;
    window.followedSprite = WindowFollowNone;
    // A sprite off the map is still followed, but the view starts at the focus point because the
    // sprite has no usable position yet.
    if (focus.sprite < MaxSprites) {
        const SpriteRecord& sprite = SpriteTable[focus.sprite];
        window.followedSprite = focus.sprite;
        if (sprite.x != SpriteOffMap) {
            x = sprite.x;
            y = sprite.y;
            z = sprite.z;
        }
    }
    const int slot = ClaimViewport(screenX, screenY, width, height, zoom == ViewportZoomDefault ? 0 : zoom, x, y, z);
    window.viewport = &ViewportTable[slot];
    // The target starts equal to the position, so an unfollowed view has nowhere to go until
    // something moves its target or the map limit does.
    window.savedViewX = window.viewport->viewX;
    window.savedViewY = window.viewport->viewY;
}

void UpdateWindowViewport(WindowRecord& window) {
    // The event can close the window or move records in the table, so the serial is taken first
    // and the reference passed in is not used after the event.
    const std::uint32_t serial = window.serial;
    SendWindowEvent(window, WindowEventArgs{.event = WindowEventUpdate});
    WindowRecord* found = FindWindowBySerial(serial);
    if (!found || !found->viewport) return;
    WindowRecord& owner = *found;
    Viewport& view = *owner.viewport;
    const bool mainView = owner.windowClass == WindowClassMainView;
    ViewPoint target{view.viewX, view.viewY};
    if (owner.followedSprite != WindowFollowNone) {
        if (owner.followedSprite >= MaxSprites) return;
        const SpriteRecord& sprite = SpriteTable[owner.followedSprite];
        if (sprite.x == SpriteOffMap) return;   // the view stays where it is
        // More than 16 units below the land counts as underground: with land at 112, z 95 does and
        // z 96 does not. The main view's flag is left alone here.
        if (!mainView) SetUnderground(owner, sprite.z < LandHeightRoutine(sprite.x, sprite.y) - UndergroundMargin);
        target = MapToScreen(view, sprite.x, sprite.y, sprite.z);
    } else {
        // The limit applies to the land under the centre of the target, not to the view's current
        // position, so a glide is never aimed beyond it.
        const ScreenMapPoint centre = ViewToMapOnLand(owner.savedViewX + view.viewWidth / 2, owner.savedViewY + view.viewHeight / 2);
        if (!mainView) SetUnderground(owner, false);
        const int limit = ParkState.mapViewScrollLimit;
        const int x = std::clamp<int>(centre.x, MapScrollLow, limit);
        const int y = std::clamp<int>(centre.y, MapScrollLow, limit);
        // The saved view is rewritten only when the clamp changed something; converting to the map
        // and back each time could let rounding shift a resting view.
        if (x != centre.x || y != centre.y) {
            const ViewPoint saved = MapToScreen(view, x, y, LandHeightRoutine(x, y));
            owner.savedViewX = static_cast<std::int16_t>(saved.x);
            owner.savedViewY = static_cast<std::int16_t>(saved.y);
        }
        target = {owner.savedViewX, owner.savedViewY};
        if (owner.flags & WindowFlagSmoothScroll) {
            // The step is taken afresh from the remaining distance, so the glide slows down: 20
            // left moves 3, then 17 moves 3, then 14 moves 2. Without the smooth flag the view
            // jumps straight to its target.
            const int stepX = GlideStep(owner.savedViewX - view.viewX);
            const int stepY = GlideStep(owner.savedViewY - view.viewY);
            // Both axes must have arrived; one may finish earlier and then adds steps of 0.
            if (stepX == 0 && stepY == 0) owner.flags &= static_cast<std::uint16_t>(~WindowFlagSmoothScroll);
            target = {view.viewX + stepX, view.viewY + stepY};
        }
    }
    SetViewportPosition(owner, target.x, target.y);
}

void ScrollViewportTo(WindowRecord& window, int x, int y, int z) {
    if (!window.viewport) return;
    Viewport& view = *window.viewport;
    // Done before the test for followed and fixed windows below, so their underground flag changes
    // even though their target does not.
    SetUnderground(window, z < LandHeightRoutine(x, y) - UndergroundMargin);
    const ViewPoint point = ProjectToView(x, y, z, ViewRotation);
    // The centre also remains the choice when every candidate is covered.
    TargetPoint chosen = ViewportTargetPoints[0];
    if (!(ScreenModeFlags & ScreenModeFlagTitle)) {
        for (const TargetPoint& candidate : ViewportTargetPoints) {
            // Candidates are tested in screen pixels, but the target below uses viewWidth and
            // viewHeight, which are in view units; the same fraction serves both at any zoom.
            const int screenX = view.screenX + Fraction(candidate.x, view.width);
            const int screenY = view.screenY + Fraction(candidate.y, view.height);
            if (!IsCoveredByWindowAbove(SlotOf(window), screenX, screenY)) {
                chosen = candidate;
                break;
            }
        }
    }
    if (window.followedSprite != WindowFollowNone || (window.flags & WindowFlagFixedView)) return;
    // The corner is placed so that the point falls on the chosen fraction: a point at 1,000 shown
    // at 6/8 of a 640 wide view gives 1,000 - 480 = 520.
    window.savedViewX = static_cast<std::int16_t>(point.x - Fraction(chosen.x, view.viewWidth));
    window.savedViewY = static_cast<std::int16_t>(point.y - Fraction(chosen.y, view.viewHeight));
    window.flags |= WindowFlagSmoothScroll;
}

void SetViewportPosition(WindowRecord& window, int viewX, int viewY) {
    if (!window.viewport) return;
    Viewport& view = *window.viewport;
    const int zoom = view.zoom;
    // Static storage keeps the strip array off the stack; it also means that this function must
    // not be entered again while a scroll is in progress.
    static ScrollWork work;
    // Each position is shifted before subtracting, so the result is the whole screen pixels moved.
    // At zoom 1, going from 4 to 5 gives 2 - 2 = 0 and from 5 to 6 gives 2 - 3 = -1.
    work.dx = (view.viewX >> zoom) - (viewX >> zoom);
    work.dy = (view.viewY >> zoom) - (viewY >> zoom);
    work.stripCount = 0;
    // Stored before any painting, because the strips must be drawn from the new position, and
    // before the early returns, so that moves too small to see still add up.
    view.viewX = static_cast<std::int16_t>(viewX);
    view.viewY = static_cast<std::int16_t>(viewY);
    if (work.dx == 0 && work.dy == 0) return;
    // Until the screen is ready again nothing is drawn; becoming ready redraws everything.
    if (!ScreenReady || !ScreenDrawingArea.bits) return;
    // Clipped to the screen because the shift and the strip copy address screen pixels directly.
    const ScreenRect visible = IntersectRects({view.screenX, view.screenY, view.screenX + view.width, view.screenY + view.height},
                                              {0, 0, ScreenWidth, ScreenHeight});
    if (IsEmptyRect(visible)) return;
    WindowHold hold;
    const int slot = SlotOf(window);
    for (int above = slot + 1; above < WindowCount; ++above) {
        const WindowRecord& other = WindowTable[above];
        // The view shows through a translucent window, so its overlap is redrawn in full.
        if (!(other.flags & WindowFlagTranslucent)) continue;
        const ScreenRect overlap = IntersectRects(visible, WindowRect(other));
        if (!IsEmptyRect(overlap)) RedrawScreenRect(overlap);
    }
    // The pieces are all shifted before PaintStrips runs, since it can group side strips only once
    // they have been collected.
    ForEachUncoveredPiece(visible, slot + 1, false, ScrollPiece, &work);
    PaintStrips(window, work);
    hold.Check();
}

void DrawWindowViewport(const WindowRecord& window, const DrawingArea& area) {
    if (window.viewport) RenderViewportArea(area, *window.viewport);
}

WindowRecord* FindViewportWindow(const Viewport* viewport) {
    for (int slot = 0; slot < WindowCount; ++slot) {
        if (WindowTable[slot].viewport == viewport) return &WindowTable[slot];
    }
    return nullptr;
}

void InvalidateTile(int worldX, int worldY) {
    const ViewPoint centre = TileCentreInView(worldX, worldY);
    // The box covers the tile's whole column because no heights are given; callers that know the
    // heights can mark far less with InvalidateTileHeights.
    InvalidateViewBox(centre.x - TileBoxHalfWidth, centre.y - TileBoxAbove, centre.x + TileBoxHalfWidth,
                      centre.y + TileBoxBelow, MaxViewportZoom);
}

void InvalidateTileHeights(int worldX, int worldY, int bottomZ, int topZ) {
    InvalidateTileBox(worldX, worldY, bottomZ, topZ, MaxViewportZoom);
}
void InvalidateTileHeightsSmall(int worldX, int worldY, int bottomZ, int topZ) {
    // Only views at zoom 0 are redrawn; the Large variant also takes zoom 1.
    InvalidateTileBox(worldX, worldY, bottomZ, topZ, 0);
}
void InvalidateTileHeightsLarge(int worldX, int worldY, int bottomZ, int topZ) {
    InvalidateTileBox(worldX, worldY, bottomZ, topZ, 1);
}
void InvalidateSprite(const SpriteRecord& sprite) { InvalidateSpriteBox(sprite, 1); }
void InvalidateSpriteNear(const SpriteRecord& sprite) { InvalidateSpriteBox(sprite, 0); }

void SeeThroughWaterAddRef() {
    // Only the first user changes the view; later ones just raise the count, so the flag stays
    // until the last release.
    if (SeeThroughWaterCount++ != 0) return;
    WindowRecord* main = GetMainWindow();
    if (main && main->viewport && !(main->viewport->flags & ViewportFlagUnderwater)) {
        main->viewport->flags |= ViewportFlagUnderwater;
        InvalidateWindow(main);
    }
}

void SeeThroughWaterRelease() {
    // The zero test comes first, so a surplus release leaves the count at 0 instead of wrapping it
    // to 65,535.
    if (SeeThroughWaterCount == 0 || --SeeThroughWaterCount != 0) return;
    WindowRecord* main = GetMainWindow();
    if (main && main->viewport && (main->viewport->flags & ViewportFlagUnderwater)) {
        main->viewport->flags &= static_cast<std::uint16_t>(~ViewportFlagUnderwater);
        InvalidateWindow(main);
    }
}

void StoreSavedView() {
    const Viewport* view = MainViewport();
    if (!view) return;
    // The centre is stored instead of the corner, so the same place comes back in a main view of
    // another size. A view at x 200 that is 640 wide stores 520.
    SavedView = SavedViewRecord{
        .x = static_cast<std::uint16_t>(view->viewX + view->viewWidth / 2),
        .y = static_cast<std::uint16_t>(view->viewY + view->viewHeight / 2),
        .zoom = view->zoom,
        .rotation = ViewRotation,
    };
}

void ApplySavedView() {
    WindowRecord* main = GetMainWindow();
    if (!main || !main->viewport) return;
    Viewport& view = *main->viewport;
    // Following and gliding are ended first; otherwise the update at the end would pull the view
    // away from the restored place.
    main->followedSprite = WindowFollowNone;
    main->flags &= static_cast<std::uint16_t>(~WindowFlagSmoothScroll);
    // The file's bytes: a zoom past the farthest is taken as the farthest.
    view.zoom = std::min<std::uint8_t>(SavedView.zoom, MaxViewportZoom);
    // The size in view units depends on the new zoom and must be set before the corner is worked
    // out from the centre. A 1,024 wide view at zoom 1 spans 2,048, so a saved centre of 520 gives
    // 520 - 1,024 = -504.
    view.viewWidth = static_cast<std::uint16_t>(view.width << view.zoom);
    view.viewHeight = static_cast<std::uint16_t>(view.height << view.zoom);
    // Masked to the four rotations, 0 to 3, and set before the update below, which converts
    // between view and map.
    ViewRotation = static_cast<std::uint8_t>(SavedView.rotation & 3);
    // The saved value is unsigned; the inner cast brings back centres with negative coordinates.
    view.viewX = static_cast<std::int16_t>(static_cast<std::int16_t>(SavedView.x) - view.viewWidth / 2);
    view.viewY = static_cast<std::int16_t>(static_cast<std::int16_t>(SavedView.y) - view.viewHeight / 2);
    // The target must match the restored position, or the next update would move the view back to
    // the old target.
    main->savedViewX = view.viewX;
    main->savedViewY = view.viewY;
    InvalidateWindow(main);
    UpdateWindowViewport(*main);
}

bool FindViewCentreLand(GameCommandPoint& point) {
    const Viewport* view = MainViewport();
    if (!view) return false;
    const ScreenMapPoint land = ViewToMapOnLand(view->viewX + view->viewWidth / 2, view->viewY + view->viewHeight / 2);
    // The view may be centred beyond the map edge, so the land point is checked against 0 to
    // 4,095; on failure the caller's point is left untouched.
    if (land.x < 0 || land.x >= MapWorldSize || land.y < 0 || land.y >= MapWorldSize) return false;
    point = GameCommandPoint{.x = land.x, .y = land.y, .z = land.z};
    return true;
}

int ViewportAtScreen(int screenX, int screenY) {
    const WindowRecord* window = GetWindowAtPoint(screenX, screenY);
    // Only the window found at the point is considered, so a view hidden there by another window
    // gives -1, as does a point on a window's frame outside its view.
    if (!window || !window->viewport || !ViewportContains(*window->viewport, screenX, screenY)) return -1;
    return static_cast<int>(window->viewport - ViewportTable);
}

ViewPoint ViewportSavedView(int viewport) {
    const WindowRecord* owner = FindViewportWindow(&ViewportTable[viewport]);
    // A viewport without a window has no separate target, so its current position stands in for
    // one.
    if (!owner) return {ViewportTable[viewport].viewX, ViewportTable[viewport].viewY};
    return {owner->savedViewX, owner->savedViewY};
}

void SetViewportSavedView(int viewport, int viewX, int viewY) {
    WindowRecord* owner = FindViewportWindow(&ViewportTable[viewport]);
    // Without an owner the position is written directly and nothing is redrawn here. With one,
    // only the target changes, and UpdateWindowViewport later moves the view and its pixels.
    if (!owner) {
        ViewportTable[viewport].viewX = static_cast<std::int16_t>(viewX);
        ViewportTable[viewport].viewY = static_cast<std::int16_t>(viewY);
        return;
    }
    owner->savedViewX = static_cast<std::int16_t>(viewX);
    owner->savedViewY = static_cast<std::int16_t>(viewY);
}

void InvalidateViewportWindow(int viewport) { InvalidateWindow(FindViewportWindow(&ViewportTable[viewport])); }

void SendViewRotatedToWindows() { SendEventToAllWindows(WindowEventViewportRotated); }
