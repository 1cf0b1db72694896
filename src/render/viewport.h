// Viewports: the table of views onto the park, the isometric projection between world and view
// coordinates in the four rotations, zoom and rotation. Nothing here paints (paint_render.h does).
#pragma once

#include <cstdint>

#include "world/view_rotation.h"

inline constexpr int MaxViewports = 9;
inline constexpr std::uint8_t ViewportNone = 0xFF;   // ends ActiveViewportList
inline constexpr int MaxViewportZoom = 2;
inline constexpr std::int16_t MapPointNone = -32768;   // x of a conversion that found nothing

enum ViewportFlag : std::uint16_t {
    ViewportFlagUnderground = 1u << 0,
    ViewportFlagSeeThroughRides = 1u << 1,
    ViewportFlagSeeThroughScenery = 1u << 2,
    ViewportFlagInvisibleSupports = 1u << 3,
    ViewportFlagLandHeights = 1u << 4,
    ViewportFlagTrackHeights = 1u << 5,
    ViewportFlagPathHeights = 1u << 6,
    ViewportFlagUnderwater = 1u << 7,
    ViewportFlagGridlines = 1u << 8,
    ViewportFlagLandOwnership = 1u << 9,
    ViewportFlagConstructionRights = 1u << 10,
    ViewportFlagMainView = 1u << 11,   // the main view's: the park is heard through it
    ViewportFlagInvisiblePeople = 1u << 12,
    ViewportFlagHideBaseLand = 1u << 13,
    ViewportFlagHideVerticalFaces = 1u << 14,
};

// In memory only. View coordinates are zoom-0 pixels of the projection; one screen pixel covers
// 2^zoom of them along each axis.
struct Viewport {
    std::uint16_t width = 0;        // on-screen pixels; 0 marks a free slot
    std::uint16_t height = 0;
    std::int16_t screenX = 0;       // screen position of the left and top edges
    std::int16_t screenY = 0;
    std::int16_t viewX = 0;         // view position shown at the left and top edges
    std::int16_t viewY = 0;
    std::uint16_t viewWidth = 0;    // width << zoom
    std::uint16_t viewHeight = 0;   // height << zoom
    std::uint8_t zoom = 0;          // 0..MaxViewportZoom
    std::uint16_t flags = 0;        // ViewportFlag bits
};

extern Viewport ViewportTable[MaxViewports];
// The used slots in slot order, ended by ViewportNone.
extern std::uint8_t ActiveViewportList[MaxViewports + 1];


// A screen point to the viewport's view coordinates, and back (the pixel holding the point).
ViewPoint ScreenToView(const Viewport& viewport, int screenX, int screenY);
ViewPoint ViewToScreen(const Viewport& viewport, int viewX, int viewY);

// Whether the screen point lies inside the viewport's screen rectangle.
bool ViewportContains(const Viewport& viewport, int screenX, int screenY);

// The view position that puts world (x, y, z) in the middle of the viewport, current rotation.
ViewPoint MapToScreen(const Viewport& viewport, int x, int y, int z);

// Claims the first free slot for a view of `width` x `height` pixels at the screen position,
// centred on world (x, y, z): view size from the zoom, no flags but the grid lines when the
// settings keep them on; rebuilds the active list. Ends the run with FatalCodeNoFreeViewport when
// all nine slots are used. The window manager links the slot to its window and copies the view
// position into the window's saved view.
int ClaimViewport(int screenX, int screenY, int width, int height, int zoom, int x, int y, int z);

// Frees a slot (width 0) and rebuilds the active list.
void FreeViewport(int viewport);

// ActiveViewportList from the used slots.
void RebuildViewportList();

// Every slot free, the active list empty, rotation 0, default hooks (start-up, loads and tests).
void ResetViewports();

// One zoom step in or out about the view's centre; moves the saved view and redraws the
// window. Nothing at the nearest (in) or farthest (out) zoom, nor for a free slot.
void ZoomViewportIn(int viewport);
void ZoomViewportOut(int viewport);

// Turns the view rotation one step, keeping the land point under the viewport's centre in the
// centre; tells every window and recomputes the sprites' screen boxes.
void RotateViewNext(int viewport);
void RotateViewPrevious(int viewport);

// What the viewports need of the windows that own them. The window manager fills these at start;
// until then a viewport stands alone: its saved view is its view position, the topmost viewport
// under a point is the active one of highest slot, and redraws and events go nowhere.
struct ViewportWindowHooks {
    // The viewport of the window under the screen point, when that viewport contains the point;
    // -1 otherwise.
    int (*viewportAtScreen)(int screenX, int screenY) = nullptr;
    // The saved (target) view position of the window that owns the viewport.
    ViewPoint (*savedView)(int viewport) = nullptr;
    void (*setSavedView)(int viewport, int viewX, int viewY) = nullptr;
    // Redraws the window that owns the viewport.
    void (*invalidateViewportWindow)(int viewport) = nullptr;
    // Sends the view-rotated event to every window, top of the stack first.
    void (*sendViewRotated)() = nullptr;
};
// Filled with FillHook, slots HookSlotViewport* (platform/hook_slots.h).
extern ViewportWindowHooks ViewportWindows;
extern const ViewportWindowHooks StandaloneViewportHooks;

// The land z at a world point (16 off the map): GetLandHeight's, unless a test puts in its own.
extern int (*LandHeightRoutine)(int x, int y);
