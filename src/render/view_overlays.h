// The three overlays of the main view that tools switch on while they run (grid lines, land
// ownership, construction rights), each counted so that tools may nest.
#pragma once

#include <cstdint>

extern std::uint8_t GridLinesRefCount;
extern std::uint8_t LandOwnershipRefCount;
extern std::uint8_t ConstructionRightsRefCount;

// The viewport slot of the main view, or -1 when there is none. Filled with FillHook, slot
// HookSlotMainViewport (platform/hook_slots.h); until then there is no main view.
extern int (*MainViewportRoutine)();

// On the first reference the overlay's flag goes on in the main view, on the last release off;
// the view is redrawn when the flag changed. Releasing the grid lines leaves them on while the
// settings keep them always on. Nothing happens to the flags without a main view.
void GridLinesAddRef();
void GridLinesRelease();
void LandOwnershipViewAddRef();
void LandOwnershipViewRelease();
void ConstructionRightsViewAddRef();
void ConstructionRightsViewRelease();

// The counts back to 0 (new game, tests); the flags stay as they are.
void ResetViewOverlays();
