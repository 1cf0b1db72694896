// The viewports that windows carry: creating one over a free slot, following a sprite, gliding
// towards a target, scrolling to a map point, moving the pixels when a view scrolls, and the
// redraw of map tiles and sprites in every view that can show them.
#pragma once

#include <cstdint>

#include "draw/image_draw.h"
#include "ui/window.h"

struct SpriteRecord;

// What a new viewport looks at: a sprite it then follows, or a map point.
struct ViewportFocus {
    std::uint16_t sprite = WindowFollowNone;   // a sprite index, or none: the map point
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;
};
inline constexpr int ViewportZoomDefault = -1;

// Claims the first free viewport slot for the window (fatal when all nine are used), centred on
// the focus, and sets the window's followed sprite and saved view.
void CreateViewport(WindowRecord& window, int screenX, int screenY, int width, int height, int zoom,
                    ViewportFocus focus);

// Follows the window's sprite or glides towards its saved view, keeping the view over the map,
// then moves the view. Sends the update event first; the window may close itself there.
void UpdateWindowViewport(WindowRecord& window);

// Sets the window's target so that the map point shows at the first target point clear of the
// windows above (the centre on the title screen); the view glides there. Nothing for a window
// without a viewport, one that follows a sprite or a fixed view (but the underground flag).
void ScrollViewportTo(WindowRecord& window, int x, int y, int z);

// Moves the window's view to the view position: the pixels still valid are moved and only the
// strips uncovered are repainted (pieces under windows above are left alone).
void SetViewportPosition(WindowRecord& window, int viewX, int viewY);

// Paints the window's viewport into the part of `area` it covers (paint routines call this).
void DrawWindowViewport(const WindowRecord& window, const DrawingArea& area);

// The window that owns the viewport slot, or null.
WindowRecord* FindViewportWindow(const Viewport* viewport);

// Screen boxes of the map: a tile's column, a tile between two heights, a sprite's box; each in
// the viewports close enough to show it.
void InvalidateTile(int worldX, int worldY);
void InvalidateTileHeights(int worldX, int worldY, int bottomZ, int topZ);
void InvalidateTileHeightsSmall(int worldX, int worldY, int bottomZ, int topZ);
void InvalidateTileHeightsLarge(int worldX, int worldY, int bottomZ, int topZ);
void InvalidateSprite(const SpriteRecord& sprite);
void InvalidateSpriteNear(const SpriteRecord& sprite);

// The nesting count of tools and windows that want the main view see-through under water.
void SeeThroughWaterAddRef();
void SeeThroughWaterRelease();
extern std::uint16_t SeeThroughWaterCount;

// The main view's centre, zoom and the rotation into SavedView (untouched without a main view),
// and back: the view set from SavedView, invalidated and updated.
void StoreSavedView();
void ApplySavedView();

// The map point of land under the centre of the main view; false without one.
struct GameCommandPoint;
bool FindViewCentreLand(GameCommandPoint& point);

// The ViewportWindows hooks the render folder calls.
int ViewportAtScreen(int screenX, int screenY);
ViewPoint ViewportSavedView(int viewport);
void SetViewportSavedView(int viewport, int viewX, int viewY);
void InvalidateViewportWindow(int viewport);
void SendViewRotatedToWindows();
