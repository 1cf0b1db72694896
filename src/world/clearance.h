// The clearance checks that a command's query pass makes before it puts something on the map,
// and the "in the way" reasons they leave.
#pragma once

#include <cstdint>

#include "draw/text_format.h"
#include "core/records/map_element.h"

// Quarter mask of CheckClearance: bits 0-3 the quarters to occupy (as map element byte 1); bit
// 4 + i lets the base lie below the land corner of quarter i. All four high bits skip the land test.
inline constexpr std::uint8_t ClearanceMaskNoLandTest = 0xF0;

// Left by the last CheckClearance; the placing commands read it to choose supports and prices.
inline constexpr std::uint8_t ClearanceAboveGround = 0x01;
inline constexpr std::uint8_t ClearanceUnderground = 0x02;   // at or below the surface (bit 0 cleared)
inline constexpr std::uint8_t ClearanceUnderwater = 0x04;    // at least partly under water
extern std::uint8_t ClearanceResult;

// What the folders owning track and scenery know about their elements, filled at start. The
// defaults name nothing and let no wall stand beside the element.
struct ClearanceHookTable {
    TextId (*trackName)(const MapElement& track);               // generic name of its ride's type
    TextId (*smallSceneryName)(const MapElement& scenery);      // the object's name text
    // side 0..3 relative to the element's direction
    bool (*trackTakesWallOnSide)(const MapElement& track, int side);
    bool (*largeSceneryTakesWallOnSide)(const MapElement& scenery, int side);
};
// Filled with FillHook, slots HookSlotClearance* (platform/hook_slots.h).
extern ClearanceHookTable ClearanceHooks;
void ResetClearanceHooks();

// True when the box on the tile of (worldX, worldY) from `baseHeight` to `clearanceHeight` over
// the mask's quarters is free. Sets ClearanceResult; when blocked, also CommandErrorReason and
// (for named things) the first text argument. Changes nothing else.
bool CheckClearance(int worldX, int worldY, int baseHeight, int clearanceHeight, std::uint8_t quarterMask);

// The same for a wall on edge `edge` (0..3) of the tile: only entrances, paths with that edge,
// track and large scenery that refuse a wall on that side block. ClearanceResult is untouched.
bool CheckClearanceNoSurface(int worldX, int worldY, int baseHeight, int clearanceHeight, int edge);

// Sets CommandErrorReason (and the first text argument) for `element` blocking a placement.
void SetInTheWayError(const MapElement& element);
