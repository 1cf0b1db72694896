// Viewports: the slot table, the projection, zoom and rotation. No painting here.
#include "render/viewport.h"

#include "draw/config_block.h"
#include "draw/fatal_error.h"
#include "render/viewport_to_map.h"
#include "world/land.h"
#include "world/map_store.h"
#include "world/sprite_table.h"
#include "world/view_rotation.h"

// Keeps the viewport slots and converts between screen, view and world positions. A slot is in use
// while its width is not 0, and ActiveViewportList mirrors that, so claiming, freeing and
// resetting all end in RebuildViewportList. Zoom and rotation change a slot, then pass the new
// position and the redraw through the ViewportWindows hooks, which work on the table itself until
// a window manager replaces them. ViewRotation is shared by all the viewports, so turning one view
// turns the projection for every slot.
Viewport ViewportTable[MaxViewports];
std::uint8_t ActiveViewportList[MaxViewports + 1] = {ViewportNone};

namespace {

// The loop does not stop at the first hit, so the last match wins: with slots 1 and 4 both under
// the point, the answer is 4.
int StandaloneViewportAt(int screenX, int screenY) {
    int found = -1;
    for (const std::uint8_t* slot = ActiveViewportList; *slot != ViewportNone; ++slot) {
        if (ViewportContains(ViewportTable[*slot], screenX, screenY)) {
            found = *slot;
        }
    }
    return found;
}

ViewPoint StandaloneSavedView(int viewport) { return {ViewportTable[viewport].viewX, ViewportTable[viewport].viewY}; }

void StandaloneSetSavedView(int viewport, int viewX, int viewY) {
    ViewportTable[viewport].viewX = static_cast<std::int16_t>(viewX);
    ViewportTable[viewport].viewY = static_cast<std::int16_t>(viewY);
}

void NoWindowRedraw(int) {}
void NoWindowEvent() {}

int LandZAt(int x, int y) { return GetLandHeight(x, y).landZ; }

bool IsUsedSlot(int viewport) { return viewport >= 0 && viewport < MaxViewports && ViewportTable[viewport].width != 0; }

// Must run after each change of width, height or zoom, because centring and zooming read these
// derived sizes. A width of 640 at zoom 2 gives 640 << 2 = 2560.
void SetViewSize(Viewport& viewport) {
    viewport.viewWidth = static_cast<std::uint16_t>(viewport.width << viewport.zoom);
    viewport.viewHeight = static_cast<std::uint16_t>(viewport.height << viewport.zoom);
}

void RotateView(int viewport, int step) {
    if (!IsUsedSlot(viewport)) {
        return;
    }
    Viewport& view = ViewportTable[viewport];
    // The centre has to be found before ViewRotation changes, because the conversions below read
    // the current rotation. Afterwards the same world point is projected with the new one.
    ScreenMapPoint centre = ScreenToMapOnLand(view.screenX + view.width / 2, view.screenY + view.height / 2);
    int x = centre.x;
    int y = centre.y;
    int z = 0;
    if (centre.x != MapPointNone && centre.viewport == viewport) {
        z = LandHeightRoutine(x, y);
    } else {
        // Reached when no land was picked at the centre or when another viewport covers it there.
        // The height refinement needs no pick, so it still gives a point to turn about.
        ScreenMapPoint land = ViewToMapOnLand(view.viewX + view.viewWidth / 2, view.viewY + view.viewHeight / 2);
        x = land.x;
        y = land.y;
        z = land.z;
    }
    // The mask keeps the rotation in 0..3: 3 + 1 becomes 0, and 0 + 3 becomes 3.
    ViewRotation = static_cast<std::uint8_t>((ViewRotation + step) & 3);
    ViewPoint target = MapToScreen(view, x, y, z);
    // Both the saved view and the view position are set, so the two agree right after the turn.
    ViewportWindows.setSavedView(viewport, target.x, target.y);
    view.viewX = static_cast<std::int16_t>(target.x);
    view.viewY = static_cast<std::int16_t>(target.y);
    ViewportWindows.invalidateViewportWindow(viewport);
    ViewportWindows.sendViewRotated();
    RepositionAllSprites();
}

}  // namespace

// Every hook has a function here, since the callers use the pointers without testing them for
// null.
const ViewportWindowHooks StandaloneViewportHooks = {
    .viewportAtScreen = StandaloneViewportAt,
    .savedView = StandaloneSavedView,
    .setSavedView = StandaloneSetSavedView,
    .invalidateViewportWindow = NoWindowRedraw,
    .sendViewRotated = NoWindowEvent,
};
ViewportWindowHooks ViewportWindows = StandaloneViewportHooks;
int (*LandHeightRoutine)(int x, int y) = LandZAt;

// With the viewport at screenX 10, viewX 500 and zoom 1, screen x 110 gives ((110 - 10) << 1) +
// 500 = 700.
ViewPoint ScreenToView(const Viewport& viewport, int screenX, int screenY) {
    return {((screenX - viewport.screenX) << viewport.zoom) + viewport.viewX,
            ((screenY - viewport.screenY) << viewport.zoom) + viewport.viewY};
}

// The shift rounds down, so at zoom 1 both view x 700 and 701 land on screen x 110 in the example
// of ScreenToView, and points left of the view stay left of it.
ViewPoint ViewToScreen(const Viewport& viewport, int viewX, int viewY) {
    return {((viewX - viewport.viewX) >> viewport.zoom) + viewport.screenX,
            ((viewY - viewport.viewY) >> viewport.zoom) + viewport.screenY};
}

// The right and bottom edges are outside: screenX 10 with width 100 covers 10..109. A free slot
// contains nothing.
bool ViewportContains(const Viewport& viewport, int screenX, int screenY) {
    return viewport.width != 0 && screenX >= viewport.screenX && screenX < viewport.screenX + viewport.width &&
           screenY >= viewport.screenY && screenY < viewport.screenY + viewport.height;
}

// Needs viewWidth and viewHeight already set, as half of each is taken off the projected point to
// get the left and top edges.
ViewPoint MapToScreen(const Viewport& viewport, int x, int y, int z) {
    ViewPoint point = ProjectToView(x, y, z, ViewRotation);
    return {point.x - viewport.viewWidth / 2, point.y - viewport.viewHeight / 2};
}

int ClaimViewport(int screenX, int screenY, int width, int height, int zoom, int x, int y, int z) {
    for (int slot = 0; slot < MaxViewports; ++slot) {
        Viewport& viewport = ViewportTable[slot];
        if (viewport.width != 0) {
            continue;
        }
        viewport = Viewport{
            .width = static_cast<std::uint16_t>(width > 0 ? width : 1),
            .height = static_cast<std::uint16_t>(height > 0 ? height : 0),
            .screenX = static_cast<std::int16_t>(screenX),
            .screenY = static_cast<std::int16_t>(screenY),
            .zoom = static_cast<std::uint8_t>(zoom >= 0 && zoom <= MaxViewportZoom ? zoom : 0),
            .flags = static_cast<std::uint16_t>(GameConfig.gridLinesAlwaysOn ? ViewportFlagGridlines : 0),
        };
        // The size comes before MapToScreen, which centres by it.
        SetViewSize(viewport);
        ViewPoint view = MapToScreen(viewport, x, y, z);
        viewport.viewX = static_cast<std::int16_t>(view.x);
        viewport.viewY = static_cast<std::int16_t>(view.y);
        RebuildViewportList();
        return slot;
    }
    FatalError(FatalCodeNoFreeViewport, TextIdNone);
}

void FreeViewport(int viewport) {
    if (viewport >= 0 && viewport < MaxViewports) {
        ViewportTable[viewport] = Viewport{};
        RebuildViewportList();
    }
}

void RebuildViewportList() {
    int used = 0;
    for (int slot = 0; slot < MaxViewports; ++slot) {
        if (ViewportTable[slot].width != 0) {
            ActiveViewportList[used++] = static_cast<std::uint8_t>(slot);
        }
    }
    // The list has one entry more than there are slots, so the end mark fits even when all are
    // used. With slots 0 and 3 used it reads 0, 3, ViewportNone.
    ActiveViewportList[used] = ViewportNone;
}

void ResetViewports() {
    for (Viewport& viewport : ViewportTable) {
        viewport = Viewport{};
    }
    RebuildViewportList();
    ViewRotation = 0;
    ViewportWindows = StandaloneViewportHooks;
}

void ZoomViewportIn(int viewport) {
    if (!IsUsedSlot(viewport) || ViewportTable[viewport].zoom == 0) {
        return;
    }
    Viewport& view = ViewportTable[viewport];
    view.zoom -= 1;
    SetViewSize(view);
    ViewPoint saved = ViewportWindows.savedView(viewport);
    // The new size is half the old, so moving the edge by half the new size holds the centre: at
    // 1280 down to 640, the edge moves 320 and the centre stays at saved + 640.
    ViewportWindows.setSavedView(viewport, saved.x + view.viewWidth / 2, saved.y + view.viewHeight / 2);
    ViewportWindows.invalidateViewportWindow(viewport);
}

void ZoomViewportOut(int viewport) {
    if (!IsUsedSlot(viewport) || ViewportTable[viewport].zoom >= MaxViewportZoom) {
        return;
    }
    Viewport& view = ViewportTable[viewport];
    // Taken before SetViewSize overwrites them. Going from 640 to 1280, the edge moves back by 640
    // / 2 = 320, and the centre stays at saved + 320.
    int oldWidth = view.viewWidth;
    int oldHeight = view.viewHeight;
    view.zoom += 1;
    SetViewSize(view);
    ViewPoint saved = ViewportWindows.savedView(viewport);
    ViewportWindows.setSavedView(viewport, saved.x - oldWidth / 2, saved.y - oldHeight / 2);
    ViewportWindows.invalidateViewportWindow(viewport);
}

void RotateViewNext(int viewport) { RotateView(viewport, 1); }
// Three steps forward modulo 4 are one step back.
void RotateViewPrevious(int viewport) { RotateView(viewport, 3); }
