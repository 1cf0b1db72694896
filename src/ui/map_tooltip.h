// What lies under the pointer in the park view: the cursor, the map tooltip the bottom toolbar
// shows, what a left click acts on (the clickable pick) and what a right click acts on (the
// modifiable pick, with its "Right-Click to ..." hint).
#pragma once

#include <cstdint>

#include "draw/text_format.h"
#include "render/paint_render.h"

struct MapTooltipRecord {
    TextId text = TextIdNone;
    std::uint8_t args[TextFormatArgsSize] = {};
};
// Rebuilt every frame by UpdateCursorAndMapTooltip.
extern MapTooltipRecord MapTooltipArgs;

// The kind (InteractionKind) and object a click acts on.
struct MapPick {
    std::uint8_t kind = InteractionKindNone;
    PaintObject object;
};

// The routines of the owners of what can be picked; each stand-in shows nothing (false, or no
// name). Each row has its slot in platform/hook_slots.h.
struct MapPickHookTable {
    // A ride entrance or exit element; a track element (station pieces and the rest): the
    // tooltip into the record.
    bool (*rideEntrance)(const PaintPick& pick, MapTooltipRecord& tooltip);
    bool (*rideTrack)(const PaintPick& pick, MapTooltipRecord& tooltip);
    bool (*vehicle)(std::uint16_t sprite, MapTooltipRecord& tooltip);
    bool (*person)(std::uint16_t sprite, MapTooltipRecord& tooltip);
    // An effect sprite that a click acts on (balloons, ducks); it has no tooltip.
    bool (*effectClickable)(std::uint16_t sprite);
    // A ride element or vehicle of a closed ride: its first line of the modify hint.
    bool (*rideModifyLine)(const PaintPick& pick, MapTooltipRecord& tooltip);
    // The names in the removal hints (a text id, 0xFFFF none).
    TextId (*smallSceneryName)(const PaintPick& pick);
    TextId (*pathName)(const PaintPick& pick);
    TextId (*pathAdditionName)(const PaintPick& pick);
    TextId (*wallName)(const PaintPick& pick);
    TextId (*largeSceneryName)(const PaintPick& pick);
    TextId (*bannerName)(const PaintPick& pick);
};
extern MapPickHookTable MapPickHooks;
void ResetMapPickHooks();

inline constexpr TextId TextTwoLines = 2200;            // "{130}{5}({130})"
inline constexpr TextId TextRightClickToModify = 1285;  // "{130}{5}(Right-Click to Modify)"
inline constexpr TextId TextRightClickToRemove = 1286;  // "{130}{5}(Right-Click to Remove)"
inline constexpr int NearestPersonReach = 32;           // view units

// Input sets it while a window is being resized (the resize cursor stays).
extern bool InputResizingWindow;

// Cursor numbers (into the game's 24 loaded cursors).
inline constexpr std::uint8_t CursorArrow = 0;
inline constexpr std::uint8_t CursorHand = 3;
inline constexpr std::uint8_t CursorResize = 5;
extern int LastCursorSet;   // -1: none set yet

// Every frame after the mouse events.
void UpdateCursorAndMapTooltip(int x, int y);
MapPick PickClickableMapObject(int x, int y);
MapPick PickModifiableMapObject(int x, int y);
void ResetMapTooltip();
