// The window table: every open window in stacking order, bottom first, with its routines, and
// the operations that open, close, find, raise and move windows. Records move whenever a window
// opens, closes or is raised: never keep a WindowRecord* across those; find it again by class and
// number. Redraw lives in ui/window_redraw.h, views in ui/window_viewport.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "draw/image_draw.h"
#include "render/viewport.h"
#include "ui/widget.h"

enum WindowClass : std::uint8_t {
    WindowClassMainView = 0,
    WindowClassTopToolbar = 1,
    WindowClassBottomToolbar = 2,
    WindowClassTooltip = 5,
    WindowClassDropdown = 6,
    WindowClassAbout = 8,
    WindowClassCreditsPublisher = 9,
    WindowClassCreditsMusic = 10,
    WindowClassRide = 11,
    WindowClassError = 12,
    WindowClassRideConstruction = 13,
    WindowClassSavePrompt = 14,
    WindowClassRideList = 15,
    WindowClassNewRide = 16,
    WindowClassDemolishPrompt = 17,
    WindowClassScenery = 18,
    WindowClassOptions = 19,
    WindowClassFootpath = 20,
    WindowClassLand = 21,
    WindowClassWater = 22,
    WindowClassPerson = 23,
    WindowClassGuestList = 24,
    WindowClassStaffList = 25,
    WindowClassSackPrompt = 26,
    WindowClassPark = 27,
    WindowClassFinances = 28,
    WindowClassTitleMenu = 29,
    WindowClassRecentMessages = 30,
    WindowClassResearch = 31,
    WindowClassScenarioSelect = 32,
    WindowClassTrackDesignList = 33,
    WindowClassTrackDesignPicture = 34,
    WindowClassMarketing = 35,
    WindowClassShortcuts = 36,
    WindowClassChangeShortcut = 37,
    WindowClassMap = 38,
    WindowClassTitleLogo = 39,
    WindowClassBanner = 40,
    WindowClassCount,   // sizes tables; never stored
};

enum WindowFlag : std::uint16_t {
    WindowFlagStickToBack = 0x0001,    // below every other window (the main view)
    WindowFlagStickToFront = 0x0002,   // above normal windows (toolbars, menus, tooltip, dropdown, error)
    WindowFlagFixedView = 0x0004,      // the player cannot drag the view; ScrollViewportTo leaves it
    WindowFlagSmoothScroll = 0x0008,   // the view glides towards savedViewX/savedViewY
    WindowFlagTranslucent = 0x0010,    // repainted over whatever lies below it
    WindowFlagResizable = 0x0080,
    WindowFlagNoAutoClose = 0x0100,    // never closed to make room (ride construction)
    WindowFlagFlashMask = 0x0600,      // frames of flash outline left; 3 when just opened
};
inline constexpr int WindowFlashShift = 9;
inline constexpr std::uint16_t WindowFlashStart = 3;

enum WindowEvent : std::uint8_t {
    WindowEventClose,
    WindowEventMouseUp,
    WindowEventUpdate,
    WindowEventMouseDown,
    WindowEventDropdown,
    WindowEventPeriodic,
    WindowEventTick,
    WindowEventToolUpdate,
    WindowEventToolDown,
    WindowEventToolDrag,
    WindowEventToolUp,
    WindowEventToolAbort,
    WindowEventGetScrollSize,
    WindowEventScrollClick,
    WindowEventScrollHover,
    WindowEventTextInput,
    WindowEventViewportRotated,
    WindowEventScrollPressed,
    WindowEventTooltip,
    WindowEventCount,   // sizes tables; never stored
};
static_assert(WindowEventCount == 19);

// What an event brings; each event fills the fields its row names, the rest keep their defaults.
struct WindowEventArgs {
    WindowEvent event = WindowEventClose;
    std::int16_t widgetIndex = -1;    // mouse up/down, dropdown (its opener), tools, text input, tooltip
    const Widget* widget = nullptr;   // mouse down, scroll size, text input
    std::int16_t item = -1;           // dropdown: the item chosen, -1 none
    std::int16_t scrollIndex = 0;     // scroll size, click, hover; the area of a scroll press
    std::int16_t scrollPart = 0;      // scroll press
    std::int16_t x = 0;               // tools: the cursor; scroll click and hover: the content point
    std::int16_t y = 0;
    std::uint8_t accepted = 0;        // text input: 1 accepted, 0 cancelled
    const char* text = nullptr;       // text input, when accepted
};

// What an event answers; the defaults mean "nothing to say".
struct WindowEventResult {
    std::int32_t width = 0;    // scroll size: the content's width and height
    std::int32_t height = 0;
    std::int32_t value = 0;    // tooltip: -1 suppresses it
};

struct WindowRecord;

// One routine per window receives every event. It may close its own window (CloseWindow), after
// which it must not touch `window` again: the slot then holds another window or none.
using WindowEventRoutine = WindowEventResult (*)(WindowRecord& window, const WindowEventArgs& args);

enum WindowPaintMode : std::uint8_t {
    WindowPaintPrepare,         // no area: widgets, masks, sizes and texts for the coming draw or test
    WindowPaintDraw,            // the area is the part of the screen being redrawn, screen coordinates
    WindowPaintScrollContent,   // the area's origin is the top-left of scroll view `scrollIndex`'s content
};

// A paint routine changes no window table state: it opens, closes and raises nothing.
using WindowPaintRoutine = void (*)(WindowRecord& window, WindowPaintMode mode, const DrawingArea* area,
                                    int scrollIndex);

inline constexpr int WindowClassVariableCount = 10;
inline constexpr int WindowVariablePage = 5;   // the current tab of a tabbed window
inline constexpr int WindowClassRoomBytes = 64;
inline constexpr std::uint16_t WindowFollowNone = 0xFFFF;
inline constexpr std::uint8_t WindowListItemNone = 0xFF;

// In memory only: real routine pointers, a real viewport pointer and a serial of its own.
struct WindowRecord {
    WindowPaintRoutine paintHandler = nullptr;
    WindowEventRoutine eventHandler = nullptr;   // null: ignores every event
    Viewport* viewport = nullptr;                // a ViewportTable slot, or none
    std::uint32_t enabledWidgets = 0;
    std::uint32_t disabledWidgets = 0;
    std::uint32_t pressedWidgets = 0;
    std::uint32_t holdDownWidgets = 0;
    const Widget* widgets = nullptr;             // ends with WidgetTypeEnd
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t minWidth = 0;
    std::int16_t maxWidth = 0;
    std::int16_t minHeight = 0;
    std::int16_t maxHeight = 0;
    std::uint16_t number = 0;                    // instance within the class; 0 for single ones
    std::uint16_t flags = 0;                     // WindowFlag bits
    ScrollArea scrollAreas[MaxScrollAreas] = {};
    // The class's own room, typed through WindowClassRoom; zeroed at creation.
    alignas(8) std::uint8_t classRoom[WindowClassRoomBytes] = {};
    std::uint8_t listItemCount = 0;
    std::uint8_t highlightedListItem = 0;
    std::uint16_t classVariables[WindowClassVariableCount] = {};
    std::uint16_t classWord = 0;                 // the class's; not set by the window manager
    std::uint16_t followedSprite = WindowFollowNone;
    std::int16_t savedViewX = 0;                 // the view's target (top-left, view coordinates)
    std::int16_t savedViewY = 0;
    std::uint8_t windowClass = WindowClassMainView;
    std::uint32_t serial = 0;                    // unique per opening; finds a record after it moved
    bool closing = false;                        // its close event is running
};

// The class's room of a window as the class's own record (trivial, at most WindowClassRoomBytes).
template <typename Room>
Room& WindowClassRoom(WindowRecord& window) {
    static_assert(std::is_trivially_copyable_v<Room> && std::is_trivially_destructible_v<Room>);
    static_assert(sizeof(Room) <= WindowClassRoomBytes && alignof(Room) <= 8);
    return *std::launder(reinterpret_cast<Room*>(window.classRoom));
}

inline constexpr int MaxWindows = 11;
extern WindowRecord WindowTable[MaxWindows];
extern int WindowCount;   // the open windows are WindowTable[0 .. WindowCount); WindowTableEnd
// One past the top window; the table is full when it is the end of the table.
inline WindowRecord* WindowTableEnd() { return WindowTable + WindowCount; }

// Counts every open, close and raise. Debug builds check it wherever a record is held across a
// call that could move records (WindowHold).
extern std::uint32_t WindowTableChanges;

struct WindowHold {
    std::uint32_t changes = WindowTableChanges;
    // Asserts that no record moved since the hold began.
    void Check() const;
};

inline std::uint16_t WindowFlashCount(const WindowRecord& window) {
    return static_cast<std::uint16_t>((window.flags & WindowFlagFlashMask) >> WindowFlashShift);
}
inline bool IsWindowPinned(const WindowRecord& window) {
    return (window.flags & (WindowFlagStickToBack | WindowFlagStickToFront)) != 0;
}

// Opens a window at the first free spot of the automatic placement (ui/window_placement.cpp).
WindowRecord* CreateWindow(WindowClass windowClass, std::uint16_t flags, int width, int height,
                           WindowEventRoutine eventHandler, WindowPaintRoutine paintHandler);
// Inserts and initialises a window (the band its flags choose), prepares and invalidates it and,
// unless pinned, plays the opening sound. A full table first closes the bottom-most window that
// is neither pinned nor no-auto-close; when there is none, returns null and changes nothing.
WindowRecord* CreateWindowAt(int x, int y, int width, int height, WindowClass windowClass, std::uint16_t flags,
                             WindowEventRoutine eventHandler, WindowPaintRoutine paintHandler);

// Sends the close event, frees the viewport, invalidates and removes the record. Null: nothing.
void CloseWindow(WindowRecord* window);
// The first window (from the bottom) of the class with the number.
void CloseWindowByClass(WindowClass windowClass, std::uint16_t number);
// Every window of the class, whatever its number.
void CloseWindowsOfClass(WindowClass windowClass);

// The first window from the bottom of the class with the number, or null.
WindowRecord* FindWindow(WindowClass windowClass, std::uint16_t number);
// The first window from the bottom of the class, whatever its number, or null.
WindowRecord* FindWindowOfClass(WindowClass windowClass);
WindowRecord* GetMainWindow();

// Raises a window that is not pinned to just below the stick-to-front run, and pulls one that
// lies almost wholly off the left edge back to x = 20. Returns where the record now is.
WindowRecord* BringWindowToFront(WindowRecord* window);
// Flashes, invalidates and raises the window when it exists; whether it did.
bool BringWindowToFrontByClass(WindowClass windowClass, std::uint16_t number);

// The top-most window holding the screen point, after its update event (which may close it:
// then the search starts again); null over no window.
WindowRecord* GetWindowAtPoint(int x, int y);

// Moves a window (and its viewport) by (dx, dy), invalidating where it was and where it is.
void MoveWindowBy(WindowRecord& window, int dx, int dy);
// After a change of screen size: windows that no longer reach onto the screen go to the cascade.
void RepositionOffscreenWindows();
// Every other unpinned window overlapping this one is moved to its right where there is room.
void PushOverlappingWindows(WindowRecord& window);

// Sends one event to the window's routine.
WindowEventResult SendWindowEvent(WindowRecord& window, const WindowEventArgs& args);
// Sends the event to every window, top first; windows opened by the events get none, windows
// closed by them are skipped.
void SendEventToAllWindows(WindowEvent event);

// The record with that serial, or null when that window has closed.
WindowRecord* FindWindowBySerial(std::uint32_t serial);

// Empties the table (no events sent) and forgets the serials; tests and ResetWindowSystem.
void ClearWindowTable();
