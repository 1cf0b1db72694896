// The window table: insertion by band, eviction, closing, finding, raising and moving windows.
#include "ui/window.h"

#include <algorithm>
#include <cassert>

#include "draw/screen.h"
#include "ui/sound.h"
#include "ui/window_redraw.h"

// Slots 0 to WindowCount - 1 hold the open windows from back to front: stick-to-back windows
// lowest, ordinary ones above them, stick-to-front ones on top. Opening, closing and raising shift
// records within the array, so a WindowRecord pointer is good only until the next such change.
// Code that runs a handler and needs the window afterwards keeps its serial and looks it up again.
// WindowTableChanges counts the shifts, which lets a WindowHold detect one.
WindowRecord WindowTable[MaxWindows];
int WindowCount = 0;
std::uint32_t WindowTableChanges = 0;

namespace {

constexpr int RaisedWindowLeftLimit = 20;
constexpr int OffscreenMargin = 10;
constexpr int PinnedOffscreenAllowance = 34;
constexpr int CascadeStep = 8;
constexpr int CascadeYOffset = 30;
constexpr int PushGap = 3;
constexpr int PushRoom = 13;

// Each new window takes the next value, so a serial still identifies its window after the record
// has moved to another slot.
std::uint32_t NextWindowSerial = 1;

int IndexOf(const WindowRecord* window) { return static_cast<int>(window - WindowTable); }

bool IsStickToFront(const WindowRecord& window) { return (window.flags & WindowFlagStickToFront) != 0; }
bool IsStickToBack(const WindowRecord& window) { return (window.flags & WindowFlagStickToBack) != 0; }

// The slot just below the run of stick-to-front windows at the top.
int BelowFrontRun() {
    // The result is the lowest slot of the front run, or WindowCount if there is none. With four
    // windows, the top two stick-to-front, it is 2: a new ordinary window goes there, and the
    // highest ordinary one is at 1.
    int slot = WindowCount;
    while (slot > 0 && IsStickToFront(WindowTable[slot - 1])) --slot;
    return slot;
}

// Keeps the three bands in order. For back, ordinary, ordinary, front, a new front window gets
// slot 4, an ordinary one slot 3 and a back one slot 1. With both stick flags set, front wins.
int InsertionSlot(std::uint16_t flags) {
    if (flags & WindowFlagStickToFront) return WindowCount;
    int slot = BelowFrontRun();
    if (!(flags & WindowFlagStickToBack)) return slot;
    for (int below = slot - 1; below >= 0; --below) {
        if (IsStickToBack(WindowTable[below])) return below + 1;
    }
    return 0;
}

// Searches from slot 0, so the window furthest back is given up first.
WindowRecord* FirstClosableWindow() {
    for (int slot = 0; slot < WindowCount; ++slot) {
        const WindowRecord& window = WindowTable[slot];
        if (!IsWindowPinned(window) && !(window.flags & WindowFlagNoAutoClose)) return &WindowTable[slot];
    }
    return nullptr;
}

void RemoveRecord(int slot) {
    // The records above move down one slot, which keeps their order. The freed top slot is then
    // reset so that no old handler or viewport pointer stays in it.
    std::move(WindowTable + slot + 1, WindowTable + WindowCount, WindowTable + slot);
    --WindowCount;
    WindowTable[WindowCount] = WindowRecord{};
    ++WindowTableChanges;
}

void MoveWindowTo(WindowRecord& window, int x, int y) { MoveWindowBy(window, x - window.x, y - window.y); }

}  // namespace

// The test is an assert, so it does nothing in builds that define NDEBUG.
void WindowHold::Check() const { assert(changes == WindowTableChanges && "a window record moved while held"); }

WindowRecord* CreateWindowAt(int x, int y, int width, int height, WindowClass windowClass, std::uint16_t flags,
                             WindowEventRoutine eventHandler, WindowPaintRoutine paintHandler) {
    // The count is tested again after each close, because a close handler may itself open windows
    // and fill the table.
    while (WindowCount == MaxWindows) {
        WindowRecord* victim = FirstClosableWindow();
        if (!victim) return nullptr;
        CloseWindow(victim);
    }
    // Chosen only after the evictions, since these shift slots.
    const int slot = InsertionSlot(flags);
    // Copies from the top end down because source and target overlap. The loop above guarantees a
    // free slot at WindowCount.
    std::move_backward(WindowTable + slot, WindowTable + WindowCount, WindowTable + WindowCount + 1);
    ++WindowCount;
    ++WindowTableChanges;
    WindowRecord& window = WindowTable[slot];
    const bool pinned = (flags & (WindowFlagStickToBack | WindowFlagStickToFront)) != 0;
    // Fields not named here, such as number and viewport, take their defaults. An ordinary window
    // has its flash bits replaced by the start value, while a stick window keeps its flags as
    // given.
    window = WindowRecord{
        .paintHandler = paintHandler,
        .eventHandler = eventHandler,
        .x = static_cast<std::int16_t>(x),
        .y = static_cast<std::int16_t>(y),
        .width = static_cast<std::int16_t>(width),
        .height = static_cast<std::int16_t>(height),
        .flags = static_cast<std::uint16_t>(pinned ? flags : (flags & ~WindowFlagFlashMask) |
                                                                  (WindowFlashStart << WindowFlashShift)),
        .windowClass = windowClass,
        .serial = NextWindowSerial++,
    };
    WindowHold hold;
    if (window.paintHandler) window.paintHandler(window, WindowPaintPrepare, nullptr, 0);
    hold.Check();
    InvalidateWindow(&window);
    if (!pinned) PlaySoundAt(SoundIdWindowOpen, SoundPlace{.x = x + width / 2});
    return &window;
}

void CloseWindow(WindowRecord* window) {
    if (!window) return;
    const std::uint32_t serial = window->serial;
    if (!window->closing) {
        // Set before the event, so a handler that closes its own window again goes straight to the
        // removal and does not receive a second close event.
        window->closing = true;
        SendWindowEvent(*window, WindowEventArgs{.event = WindowEventClose});
        // The event may have opened or closed windows, or closed this one already.
        window = FindWindowBySerial(serial);
        if (!window) return;
    }
    if (window->viewport) {
        // Width 0 marks the viewport as unused, and ForEachVisibleViewportPart skips it.
        window->viewport->width = 0;
        window->viewport = nullptr;
    }
    // Must come before the removal, which shifts another record into this slot or empties it.
    InvalidateWindow(window);
    RemoveRecord(IndexOf(window));
    RebuildViewportList();
}

void CloseWindowByClass(WindowClass windowClass, std::uint16_t number) { CloseWindow(FindWindow(windowClass, number)); }

void CloseWindowsOfClass(WindowClass windowClass) {
    // A window already in its close event is removed without a second one, so this ends.
    while (WindowRecord* window = FindWindowOfClass(windowClass)) CloseWindow(window);
}

WindowRecord* FindWindow(WindowClass windowClass, std::uint16_t number) {
    for (int slot = 0; slot < WindowCount; ++slot) {
        if (WindowTable[slot].windowClass == windowClass && WindowTable[slot].number == number) return &WindowTable[slot];
    }
    return nullptr;
}

WindowRecord* FindWindowOfClass(WindowClass windowClass) {
    for (int slot = 0; slot < WindowCount; ++slot) {
        if (WindowTable[slot].windowClass == windowClass) return &WindowTable[slot];
    }
    return nullptr;
}

WindowRecord* GetMainWindow() { return FindWindowOfClass(WindowClassMainView); }

WindowRecord* FindWindowBySerial(std::uint32_t serial) {
    for (int slot = 0; slot < WindowCount; ++slot) {
        if (WindowTable[slot].serial == serial) return &WindowTable[slot];
    }
    return nullptr;
}

// The record moves to the top of the ordinary band, so callers must go on with the returned
// pointer; the old one may now name another window. With A, B, C in slots 1 to 3 and a front
// window in 4, raising A gives B, C, A.
WindowRecord* BringWindowToFront(WindowRecord* window) {
    if (!window || IsWindowPinned(*window)) return window;
    int from = IndexOf(window);
    int to = BelowFrontRun() - 1;
    if (to > from) {
        // Copied out first, because the shift overwrites its slot.
        WindowRecord moving = *window;
        std::move(WindowTable + from + 1, WindowTable + to + 1, WindowTable + from);
        WindowTable[to] = moving;
        window = &WindowTable[to];
        ++WindowTableChanges;
        InvalidateWindow(window);
    }
    // Also applies when the window was already on top. At x -90 with a width of 100 the right edge
    // is 10, so the window moves to x 20.
    if (window->x + window->width < RaisedWindowLeftLimit) MoveWindowTo(*window, RaisedWindowLeftLimit, window->y);
    return window;
}

bool BringWindowToFrontByClass(WindowClass windowClass, std::uint16_t number) {
    WindowRecord* window = FindWindow(windowClass, number);
    if (!window) return false;
    window->flags = static_cast<std::uint16_t>((window->flags & ~WindowFlagFlashMask) | (WindowFlashStart << WindowFlashShift));
    // Needed for a window that stays in its slot, since BringWindowToFront repaints only after a
    // move.
    InvalidateWindow(window);
    BringWindowToFront(window);
    return true;
}

WindowRecord* GetWindowAtPoint(int x, int y) {
    for (;;) {
        WindowRecord* found = nullptr;
        for (int slot = WindowCount - 1; slot >= 0; --slot) {
            const WindowRecord& window = WindowTable[slot];
            if (x >= window.x && x < window.x + window.width && y >= window.y && y < window.y + window.height) {
                found = &WindowTable[slot];
                break;
            }
        }
        if (!found) return nullptr;
        const std::uint32_t serial = found->serial;
        // The handler may close the window or shift its record. If it is gone, the search starts
        // again and finds what now lies under the point.
        SendWindowEvent(*found, WindowEventArgs{.event = WindowEventUpdate});
        if (WindowRecord* again = FindWindowBySerial(serial)) return again;
    }
}

void MoveWindowBy(WindowRecord& window, int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    // The old place is marked before the move and the new one after it, so what was uncovered is
    // repainted too. The viewport keeps its own screen position and must shift by the same amount.
    InvalidateWindow(&window);
    window.x = static_cast<std::int16_t>(window.x + dx);
    window.y = static_cast<std::int16_t>(window.y + dy);
    if (window.viewport) {
        window.viewport->screenX = static_cast<std::int16_t>(window.viewport->screenX + dx);
        window.viewport->screenY = static_cast<std::int16_t>(window.viewport->screenY + dy);
    }
    InvalidateWindow(&window);
}

void RepositionOffscreenWindows() {
    int cascade = 0;
    for (int slot = 0; slot < WindowCount; ++slot) {
        WindowRecord& window = WindowTable[slot];
        const int allowance = IsWindowPinned(window) ? PinnedOffscreenAllowance : 0;
        // Only the right and bottom edges are tested. On a screen 640 wide, x 629 stays and x 630
        // is moved. The first window moved goes to (8, 38), the second to (16, 46).
        if (window.x + OffscreenMargin < ScreenWidth && window.y + OffscreenMargin - allowance < ScreenHeight) continue;
        cascade += CascadeStep;
        MoveWindowTo(window, cascade, cascade + CascadeYOffset);
    }
}

void PushOverlappingWindows(WindowRecord& window) {
    const int right = window.x + window.width;
    for (int slot = 0; slot < WindowCount; ++slot) {
        WindowRecord& other = WindowTable[slot];
        if (&other == &window || IsWindowPinned(other)) continue;
        const bool overlaps = other.x < right && other.x + other.width > window.x && other.y < window.y + window.height &&
                              other.y + other.height > window.y;
        if (!overlaps) continue;
        InvalidateWindow(&other);
        // If the right edge is at 300, the other window moves to x 303 at the same height. With
        // too little room on the right it stays where it is and is only repainted.
        if (right + PushRoom < ScreenWidth) MoveWindowTo(other, right + PushGap, other.y);
    }
}

WindowEventResult SendWindowEvent(WindowRecord& window, const WindowEventArgs& args) {
    if (!window.eventHandler) return {};
    return window.eventHandler(window, args);
}

void SendEventToAllWindows(WindowEvent event) {
    std::uint32_t serials[MaxWindows];
    const int count = WindowCount;
    // The serials are noted from front to back before any event is sent. Windows opened by a
    // handler miss this event, and windows closed by one are skipped.
    for (int slot = 0; slot < count; ++slot) serials[slot] = WindowTable[count - 1 - slot].serial;
    for (int i = 0; i < count; ++i) {
        if (WindowRecord* window = FindWindowBySerial(serials[i])) SendWindowEvent(*window, WindowEventArgs{.event = event});
    }
}

// Drops the records without close events and without releasing viewports. The change count still
// rises, so an open WindowHold notices.
void ClearWindowTable() {
    for (WindowRecord& window : WindowTable) window = WindowRecord{};
    WindowCount = 0;
    ++WindowTableChanges;
}
