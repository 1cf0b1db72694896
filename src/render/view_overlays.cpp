// Counted overlays of the main view.
#include "render/view_overlays.h"

#include "draw/config_block.h"
#include "render/viewport.h"

// Counts the users of each overlay and touches the main view's flag when a count leaves 0 or comes
// back to it. Each public pair hands its count and flag bit to AddRef and Release, which reach the
// view through SetMainViewFlag and the slot that MainViewportRoutine reports. The counts move even
// when there is no main view to flag.
std::uint8_t GridLinesRefCount = 0;
std::uint8_t LandOwnershipRefCount = 0;
std::uint8_t ConstructionRightsRefCount = 0;

int (*MainViewportRoutine)() = [] { return -1; };

namespace {

// The range test must come before the table is indexed, since the routine may answer -1. A slot of
// width 0 is free and counts as no view.
Viewport* MainViewport() {
    const int slot = MainViewportRoutine();
    return slot >= 0 && slot < MaxViewports && ViewportTable[slot].width != 0 ? &ViewportTable[slot] : nullptr;
}

void SetMainViewFlag(std::uint16_t flag, bool on) {
    const int slot = MainViewportRoutine();
    Viewport* view = MainViewport();
    if (view == nullptr) return;
    const bool was = (view->flags & flag) != 0;
    view->flags = static_cast<std::uint16_t>(on ? view->flags | flag : view->flags & ~flag);
    if (was != on) ViewportWindows.invalidateViewportWindow(slot);
}

void AddRef(std::uint8_t& count, std::uint16_t flag) {
    // Counting past 255 would wrap the byte to 0.
    if (count == 0xFF) return;   // more nesting than any tools reach: stays on
    if (count++ == 0) SetMainViewFlag(flag, true);
}

void Release(std::uint8_t& count, std::uint16_t flag, bool keepOn) {
    if (count == 0) return;   // an unmatched release changes nothing
    // With keepOn the count still drops to 0; just the flag stays.
    if (--count == 0 && !keepOn) SetMainViewFlag(flag, false);
}

}  // namespace

void GridLinesAddRef() { AddRef(GridLinesRefCount, ViewportFlagGridlines); }
void GridLinesRelease() { Release(GridLinesRefCount, ViewportFlagGridlines, GameConfig.gridLinesAlwaysOn != 0); }
void LandOwnershipViewAddRef() { AddRef(LandOwnershipRefCount, ViewportFlagLandOwnership); }
void LandOwnershipViewRelease() { Release(LandOwnershipRefCount, ViewportFlagLandOwnership, false); }
void ConstructionRightsViewAddRef() { AddRef(ConstructionRightsRefCount, ViewportFlagConstructionRights); }
void ConstructionRightsViewRelease() { Release(ConstructionRightsRefCount, ViewportFlagConstructionRights, false); }

void ResetViewOverlays() {
    GridLinesRefCount = 0;
    LandOwnershipRefCount = 0;
    ConstructionRightsRefCount = 0;
}
