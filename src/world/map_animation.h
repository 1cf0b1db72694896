// The list of animated map elements and the per-kind routines that animate them.
#pragma once

#include <cstdint>

#include "core/park_state.h"
#include "core/records/map_animation.h"

inline auto& MapAnimations = ParkState.mapAnimations;          // packed from the start
inline auto& MapAnimationCount = ParkState.mapAnimationCount;

// Animates the element at the world point and base height (as a rule by invalidating its screen
// area); true keeps the record, false drops it from the list.
using MapAnimationHandler = bool (*)(int worldX, int worldY, int baseHeight);

// One routine per kind, filled at start by the folders that own the elements; a kind nobody has
// filled keeps its records untouched.
// Filled with FillHook, slots HookSlotMapAnimation* (platform/hook_slots.h).
extern MapAnimationHandler MapAnimationHandlers[MapAnimationKindCount];

// Records the animation unless the list is full or holds the same one already.
void AddMapAnimation(int worldX, int worldY, int baseHeight, MapAnimationKind kind);

// Runs the handler of every record, first to last, and drops those it answers false for. A record
// of an unknown kind (from a damaged park) is dropped. Once per game tick.
void UpdateMapAnimations();

// Puts the keep-everything routine back into every row (tests and start-up).
void ResetMapAnimationHandlers();
