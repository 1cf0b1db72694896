// The cursor and the map tooltip, and the clickable and modifiable picks.
#include "ui/map_tooltip.h"

#include <cstdlib>
#include <cstring>

#include "core/game_start.h"
#include "core/park_state.h"
#include "core/records/map_element.h"
#include "platform/cursors.h"
#include "render/viewport.h"
#include "ui/tool.h"
#include "ui/widget_draw.h"
#include "ui/window.h"
#include "world/map_store.h"
#include "world/sprite_table.h"

// Decides each frame which cursor to show and what the map tooltip says, and answers what a click
// at a point would act on. UpdateCursorAndMapTooltip clears the shared tooltip, finds the window
// and widget under the pointer, and over a viewport with no tool active asks
// PickClickableMapObject. It then runs PickModifiableMapObject, whose hint replaces the clickable
// tooltip if there is one. Both pickers write the shared tooltip as a side effect, and get names
// and tooltip texts through the replaceable MapPickHooks table.
MapTooltipRecord MapTooltipArgs;
bool InputResizingWindow;
int LastCursorSet = -1;

namespace {

bool NoTooltip(const PaintPick&, MapTooltipRecord&) { return false; }
bool NoSpriteTooltip(std::uint16_t, MapTooltipRecord&) { return false; }
bool NotClickable(std::uint16_t) { return false; }
TextId NoName(const PaintPick&) { return TextIdNone; }

// Every slot is filled, because the pickers call the hooks without a null test; a replacement must
// be non-null too.
constexpr MapPickHookTable StandIns{
    .rideEntrance = NoTooltip,
    .rideTrack = NoTooltip,
    .vehicle = NoSpriteTooltip,
    .person = NoSpriteTooltip,
    .effectClickable = NotClickable,
    .rideModifyLine = NoTooltip,
    .smallSceneryName = NoName,
    .pathName = NoName,
    .pathAdditionName = NoName,
    .wallName = NoName,
    .largeSceneryName = NoName,
    .bannerName = NoName,
};

constexpr std::uint16_t AllKindsIgnored = 0x7FF;
// Side of the square at a window's lower right that counts as the grip: at x 100 and width 200,
// columns 281 to 299.
constexpr int ResizeCorner = 19;

// Starts with every ignore bit set and clears the bit of each kind listed, so only those kinds can
// be hit.
std::uint16_t IgnoreAllBut(std::initializer_list<InteractionKind> kinds) {
    std::uint16_t mask = AllKindsIgnored;
    for (InteractionKind kind : kinds) mask = static_cast<std::uint16_t>(mask & ~PickIgnoreBit(kind));
    return mask;
}

bool OnTitleScreen() { return ScreenModeFlags & ScreenModeFlagTitle; }

void PutTextArg(MapTooltipRecord& tooltip, int offset, TextId text) { std::memcpy(tooltip.args + offset, &text, sizeof text); }

// The person whose screen box centre is nearest the point, within reach; SpriteIndexNone if none.
std::uint16_t NearestPerson(int x, int y) {
    // Walks the person list and keeps the smallest horizontal plus vertical distance, in view
    // units. A box of 100 to 120 by 200 to 240 has its centre at (110, 220), so the point (120,
    // 230) is 20 away. There is no result outside a viewport or at a zoom above 1.
    const int viewportIndex = ViewportWindows.viewportAtScreen(x, y);
    if (viewportIndex < 0) return SpriteIndexNone;
    const Viewport& viewport = ViewportTable[viewportIndex];
    if (viewport.zoom > 1) return SpriteIndexNone;
    const ViewPoint point = ScreenToView(viewport, x, y);
    std::uint16_t nearest = SpriteIndexNone;
    // One past the reach, so that with the strict comparison below a distance of 32 still counts
    // and 33 does not. On a tie the earlier person in the list stays.
    int best = NearestPersonReach + 1;
    int guard = 0;
    // The guard ends the walk after as many steps as the table has records, even if the links form
    // a loop.
    for (std::uint16_t index = SpriteListHeads[SpriteListSlot(SpriteListPersons)];
         index != SpriteIndexNone && index < std::size(SpriteTable) && guard < static_cast<int>(std::size(SpriteTable));
         index = SpriteTable[index].nextInList, ++guard) {
        const SpriteRecord& sprite = SpriteTable[index];
        if (sprite.x == SpriteOffMap) continue;
        const int distance = std::abs((sprite.screenLeft + sprite.screenRight) / 2 - point.x) +
                             std::abs((sprite.screenTop + sprite.screenBottom) / 2 - point.y);
        if (distance < best) {
            best = distance;
            nearest = index;
        }
    }
    return nearest;
}

// False leaves the caller's tooltip alone; that is the outcome for a null element and for element
// types other than entrance and track.
bool RideElementTooltip(const PaintPick& pick, MapTooltipRecord& tooltip) {
    if (!pick.object.element) return false;
    const MapElementType type = GetElementType(*pick.object.element);
    if (type == MapElementTypeEntrance) return MapPickHooks.rideEntrance(pick, tooltip);
    if (type == MapElementTypeTrack) return MapPickHooks.rideTrack(pick, tooltip);
    return false;
}

bool RemovalHintsShown() {
    return (ToolActive && ToolIsBuilding) || FindWindowOfClass(WindowClassRideConstruction) ||
           FindWindowOfClass(WindowClassFootpath);
}

// Without a name it returns before touching the shared record, so a tooltip already set by the
// clickable pick stays.
void SetRemovalHint(TextId name) {
    if (name == TextIdNone) return;
    MapTooltipArgs = MapTooltipRecord{};
    MapTooltipArgs.text = TextRightClickToRemove;
    PutTextArg(MapTooltipArgs, 0, name);
}

}  // namespace

MapPickHookTable MapPickHooks = StandIns;
void ResetMapPickHooks() { MapPickHooks = StandIns; }

// The object is returned even when its hook gives no tooltip. Hooks fill a local record, which is
// copied to the shared one only when they return true.
MapPick PickClickableMapObject(int x, int y) {
    if (OnTitleScreen()) return {};
    const PaintPick pick = GetMapElementAtScreen(x, y, IgnoreAllBut({InteractionKindSprite, InteractionKindRide, InteractionKindPark}));
    MapTooltipRecord tooltip;
    switch (pick.kind) {
    case InteractionKindRide:
        if (RideElementTooltip(pick, tooltip)) MapTooltipArgs = tooltip;
        return {pick.kind, pick.object};
    case InteractionKindSprite: {
        const std::uint16_t index = pick.object.spriteIndex;
        if (index >= std::size(SpriteTable)) return {};
        switch (SpriteTable[index].spriteKind) {
        case SpriteKindVehicle:
            if (MapPickHooks.vehicle(index, tooltip)) MapTooltipArgs = tooltip;
            return {pick.kind, pick.object};
        case SpriteKindPerson:
            if (MapPickHooks.person(index, tooltip)) MapTooltipArgs = tooltip;
            return {pick.kind, pick.object};
        case SpriteKindMisc:
            if (MapPickHooks.effectClickable(index)) return {pick.kind, pick.object};
            return {};
        default:
            return {};
        }
    }
    case InteractionKindPark:
        if (!pick.object.element || GetElementType(*pick.object.element) != MapElementTypeEntrance) return {};
        MapTooltipArgs = MapTooltipRecord{};
        MapTooltipArgs.text = ParkState.parkNameId;
        std::memcpy(MapTooltipArgs.args, &ParkState.parkNameArgument, sizeof ParkState.parkNameArgument);
        return {pick.kind, pick.object};
    default:
        break;
    }
    // Reached only when none of the three kinds was hit, so a near miss still picks a person; a
    // rejected sprite or park element has already returned.
    const std::uint16_t person = NearestPerson(x, y);
    if (person == SpriteIndexNone) return {};
    if (MapPickHooks.person(person, tooltip)) MapTooltipArgs = tooltip;
    MapPick found{InteractionKindSprite, {}};
    found.object.spriteIndex = person;
    return found;
}

// Returns whatever was hit apart from land and water, even with no hint to show; callers must look
// at the kind themselves.
MapPick PickModifiableMapObject(int x, int y) {
    if (OnTitleScreen()) return {};
    const PaintPick pick = GetMapElementAtScreen(
        x, y, static_cast<std::uint16_t>(PickIgnoreBit(InteractionKindLand) | PickIgnoreBit(InteractionKindWater)));
    const MapPick found{pick.kind, pick.object};
    MapTooltipRecord line;
    switch (pick.kind) {
    case InteractionKindRide:
        if (pick.object.element && GetElementType(*pick.object.element) == MapElementTypePath) return found;   // a queue
        [[fallthrough]];
    case InteractionKindSprite:
        // Ride elements arrive here by the fallthrough, so the sprite test must check the kind
        // before it reads the sprite index.
        if (pick.kind == InteractionKindSprite &&
            (pick.object.spriteIndex >= std::size(SpriteTable) || SpriteTable[pick.object.spriteIndex].spriteKind != SpriteKindVehicle)) {
            return found;
        }
        if (MapPickHooks.rideModifyLine(pick, line)) {
            // The first line's text and arguments become the nested first argument.
            MapTooltipArgs = MapTooltipRecord{};
            MapTooltipArgs.text = TextRightClickToModify;
            PutTextArg(MapTooltipArgs, 0, line.text);
            // The nested line's text id takes bytes 0 and 1, so its own arguments move up by two:
            // its byte 0 lands at 2, and its last two bytes are dropped.
            std::memcpy(MapTooltipArgs.args + 2, line.args, TextFormatArgsSize - 2);
        }
        return found;
    // Unlike the removal hints below, this one does not depend on a building tool or a
    // construction window.
    case InteractionKindBanner: {
        const TextId name = MapPickHooks.bannerName(pick);
        if (name != TextIdNone) {
            MapTooltipArgs = MapTooltipRecord{};
            MapTooltipArgs.text = TextRightClickToModify;
            PutTextArg(MapTooltipArgs, 0, name);
        }
        return found;
    }
    case InteractionKindScenery:
        if (RemovalHintsShown()) SetRemovalHint(MapPickHooks.smallSceneryName(pick));
        return found;
    case InteractionKindPath:
        if (RemovalHintsShown()) SetRemovalHint(MapPickHooks.pathName(pick));
        return found;
    case InteractionKindPathAddition:
        if (RemovalHintsShown()) SetRemovalHint(MapPickHooks.pathAdditionName(pick));
        return found;
    case InteractionKindWall:
        if (RemovalHintsShown()) SetRemovalHint(MapPickHooks.wallName(pick));
        return found;
    case InteractionKindLargeScenery:
        if (RemovalHintsShown()) SetRemovalHint(MapPickHooks.largeSceneryName(pick));
        return found;
    default:
        return found;
    }
}

void UpdateCursorAndMapTooltip(int x, int y) {
    MapTooltipArgs = MapTooltipRecord{};
    std::uint8_t cursor = CursorArrow;
    if (WindowRecord* window = GetWindowAtPoint(x, y)) {
        const std::uint32_t serial = window->serial;
        const int widgetIndex = GetWidgetAtPoint(*window, x, y);
        // Looked up again by serial, so nothing below relies on the pointer taken before the
        // widget lookup.
        window = FindWindowBySerial(serial);
        if (window && widgetIndex >= 0) {
            const Widget& widget = window->widgets[widgetIndex];
            if (widget.type == WidgetTypeViewport) {
                if (ToolActive) {
                    cursor = ToolCursor;
                } else {
                    const MapPick pick = PickClickableMapObject(x, y);
                    if (pick.kind == InteractionKindSprite || pick.kind == InteractionKindRide || pick.kind == InteractionKindPark) {
                        cursor = CursorHand;
                    }
                }
            } else if (widget.type == WidgetTypeFrame && (window->flags & WindowFlagResizable) &&
                       x >= window->x + window->width - ResizeCorner && y >= window->y + window->height - ResizeCorner) {
                cursor = CursorResize;
            }
        }
    }
    // Runs after the clickable pick so that its hint wins, and also when a tool is active or no
    // viewport is under the pointer.
    PickModifiableMapObject(x, y);
    // Overrides the choice above, so the resize cursor holds even when the pointer leaves the
    // corner during a drag.
    if (InputResizingWindow) cursor = CursorResize;
    // The cursor is loaded only on a change. A LastCursorSet of -1 equals no unsigned cursor
    // number, so the first frame after a reset sets it.
    if (cursor != LastCursorSet) {
        LastCursorSet = cursor;
        SetCurrentCursor(LoadCursorResource(CursorResourceNumbers[cursor % CursorResourceCount]));
    }
}

// The hook table is left as it is; ResetMapPickHooks restores that.
void ResetMapTooltip() {
    MapTooltipArgs = MapTooltipRecord{};
    InputResizingWindow = false;
    LastCursorSet = -1;
}
