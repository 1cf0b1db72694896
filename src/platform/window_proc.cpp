// The window procedure, one handler per message kind.
#include "platform/window_proc.h"

#include <iterator>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/input_devices.h"
#include "platform/input_queues.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/virtual_keys.h"

namespace {

using MessageHandler = WindowProcResult (*)(const WindowMessage& message);

// Turns window messages into changes of the shared shell and input state. DispatchWindowMessage is
// the way in: the input devices see the message first, then the filter may take it, then an
// exclusive mouse may hold it back, and what remains goes to MainWindowProc, which picks a handler
// from a table indexed by message kind. A handler answers with a value or asks for default
// handling, which DefaultWindowProc supplies. Alt+F4 comes back through there as a close message,
// so it ends in the same handler as any other close.
constexpr WindowProcResult Handled(std::int32_t value) { return {.value = value}; }
constexpr WindowProcResult Default() { return {.useDefault = true}; }

WindowProcResult Nothing(const WindowMessage&) { return Handled(0); }
WindowProcResult ReturnOne(const WindowMessage&) { return Handled(1); }
WindowProcResult LeaveToDefault(const WindowMessage&) { return Default(); }

// The size is stored for a minimized window too, so ClientWidth and ClientHeight then hold
// whatever came with that message.
WindowProcResult Size(const WindowMessage& message) {
    ClientWidth = message.width;
    ClientHeight = message.height;
    WindowMinimized = message.sizeType == WindowSizeMinimized;
    return Handled(0);
}

WindowProcResult Paint(const WindowMessage& message) {
    // A null rectangle stands for a message without one. The pointer leads into the message, so it
    // is good only during this call.
    RepaintUpdateRegion(message.hasUpdateRect ? &message.updateRect : nullptr);
    return Handled(1);
}

WindowProcResult Close(const WindowMessage&) {
    // No default handling: the window stays until the game decides.
    CloseRequested = 1;
    return Handled(0);
}

WindowProcResult EndSession(const WindowMessage&) {
    Host->messageBox("Shut Down", "Shut Down occurring...", HostMessageBoxIconNone);
    return Handled(0);
}

WindowProcResult ActivateApp(const WindowMessage& message) {
    // Set first, so the calls below already see the new state.
    AppActive = message.active ? 1 : 0;
    if (message.active) {
        AcquireInputDevices();
        RestoreSampleBuffers();
        MarkWholeScreenDirty();
    } else {
        LoseInputDevices();
    }
    return Handled(0);
}

WindowProcResult SetCursorMessage(const WindowMessage& message) {
    // Outside the client area the cursor is left as it is: DefaultWindowProc does nothing for this
    // kind.
    if (!message.inClientArea) return Default();
    Host->setCursor(CurrentCursor);
    return Handled(1);
}

WindowProcResult GetMinMaxInfo(const WindowMessage&) {
    return {.value = 0,
            .minTrackWidth = MinimumTrackWidth,
            .minTrackHeight = MinimumTrackHeight,
            .maxTrackWidth = BackBufferWidth,
            .maxTrackHeight = BackBufferHeight};
}

WindowProcResult DisplayChange(const WindowMessage& message) {
    ScreenFormat = {.width = message.width, .height = message.height, .bitsPerPixel = message.bitsPerPixel};
    DisplayChanged = 1;
    return Handled(0);
}

// There is no check for a key already down, so an auto-repeated message pushes another press.
WindowProcResult KeyDown(const WindowMessage& message) {
    SetKeyDown(message.key);
    LastKeyPressed = message.key;
    PushKeyPress(message.key);
    return Handled(0);
}

WindowProcResult KeyUp(const WindowMessage& message) {
    SetKeyUp(message.key);
    LastKeyReleased = message.key;
    return Handled(0);
}

WindowProcResult Char(const WindowMessage& message) {
    LastCharacter = message.character;
    StoreKeyCharacter(message.character);
    return Handled(0);
}

WindowProcResult SysKeyDown(const WindowMessage& message) {
    if (message.key == VirtualKeyF4) return Default();          // Alt+F4 closes through the close request
    if (message.key == VirtualKeyF10) return KeyDown(message);  // never the window menu
    // Other keys pressed with Alt held stop here without touching the key state or the press
    // queue.
    return Handled(0);
}

WindowProcResult SysKeyUp(const WindowMessage& message) {
    // Every release clears its key: a key let go while Alt is held must not stay down.
    KeyUp(message);
    // Default handling acts on the F4 press only, so a release sent there has no further effect.
    return message.key == VirtualKeyF10 ? Handled(0) : Default();
}

WindowProcResult MouseMove(const WindowMessage& message) {
    // The step is taken before the old position is overwritten: from (100, 50) to (104, 47) it is
    // 4 and -3. The message's own deltaX and deltaY are not used here.
    MouseDeltaX = message.x - MousePosition.x;
    MouseDeltaY = message.y - MousePosition.y;
    MousePosition = {.x = message.x, .y = message.y};
    return Handled(0);
}

void Capture(bool on) {
    MouseCaptured = on ? 1 : 0;
    Host->setMouseCapture(on);
}

// Shared by the four button handlers; `held` refers to the global flag of the button concerned.
WindowProcResult Button(const WindowMessage& message, std::uint32_t& held, bool down, MouseEventKind kind) {
    MouseButtonEventSeen = 1;
    held = down ? 1 : 0;
    MouseButtonPosition = {.x = message.x, .y = message.y};
    // Capture starts with the press, so a release outside the window still arrives.
    Capture(down);
    PushMouseEvent(message.x, message.y, kind);
    return Handled(0);
}

WindowProcResult LeftDown(const WindowMessage& m) { return Button(m, LeftButtonHeld, true, MouseEventLeftDown); }
WindowProcResult LeftUp(const WindowMessage& m) { return Button(m, LeftButtonHeld, false, MouseEventLeftUp); }
WindowProcResult RightDown(const WindowMessage& m) { return Button(m, RightButtonHeld, true, MouseEventRightDown); }
WindowProcResult RightUp(const WindowMessage& m) { return Button(m, RightButtonHeld, false, MouseEventRightUp); }

WindowProcResult RealizePalette() {
    RealizeDisplayPalette();
    MarkWholeScreenDirty();
    return Handled(1);
}

// Only another window's change is answered. Realizing the palette in reply to our own change would
// raise the same message again and could loop without end.
WindowProcResult PaletteChanged(const WindowMessage& message) {
    return message.fromOtherWindow ? RealizePalette() : Default();
}

WindowProcResult QueryNewPalette(const WindowMessage&) { return RealizePalette(); }

constexpr MessageHandler MessageHandlers[] = {
    Nothing,            // WindowMessageCreate
    Nothing,            // WindowMessageActivate
    Nothing,            // WindowMessageMove
    Size,               // WindowMessageSize
    Paint,              // WindowMessagePaint
    ReturnOne,          // WindowMessageEraseBackground: never erased
    Close,              // WindowMessageClose
    EndSession,         // WindowMessageEndSession
    ActivateApp,        // WindowMessageActivateApp
    SetCursorMessage,   // WindowMessageSetCursor
    GetMinMaxInfo,      // WindowMessageGetMinMaxInfo
    DisplayChange,      // WindowMessageDisplayChange
    KeyDown,            // WindowMessageKeyDown
    KeyUp,              // WindowMessageKeyUp
    Char,               // WindowMessageChar
    SysKeyDown,         // WindowMessageSysKeyDown
    SysKeyUp,           // WindowMessageSysKeyUp
    MouseMove,          // WindowMessageMouseMove
    LeftDown,           // WindowMessageLeftButtonDown
    LeftUp,             // WindowMessageLeftButtonUp
    RightDown,          // WindowMessageRightButtonDown
    RightUp,            // WindowMessageRightButtonUp
    LeaveToDefault,     // WindowMessageMouseWheel: read from the mouse device only
    PaletteChanged,     // WindowMessagePaletteChanged
    QueryNewPalette,    // WindowMessageQueryNewPalette
    Nothing,            // WindowMessageQuit: ends the loop in the pump
};
// Catches a missing or extra entry but not two in the wrong order; the table must follow
// WindowMessageKind line by line.
static_assert(std::size(MessageHandlers) == WindowMessageCount);

// While the mouse is exclusive its messages reach only the device; a button release still ends
// the button's hold and the capture, so neither outlasts the drag.
void KeepButtonsDuringExclusiveMouse(const WindowMessage& message) {
    if (message.kind == WindowMessageLeftButtonUp) LeftButtonHeld = 0;
    else if (message.kind == WindowMessageRightButtonUp) RightButtonHeld = 0;
    else return;
    // Skips the host call when nothing is captured.
    if (MouseCaptured) Capture(false);
}

}  // namespace

WindowProcResult MainWindowProc(const WindowMessage& message) {
    // Keeps WindowMessageCount and anything above it from indexing past the table.
    if (message.kind >= WindowMessageCount) return Default();
    return MessageHandlers[message.kind](message);
}

void DefaultWindowProc(const WindowMessage& message) {
    if (message.kind == WindowMessageSysKeyDown && message.key == VirtualKeyF4) {
        // The new message skips the devices and the filter. Close returns Handled, so this cannot
        // recurse.
        MainWindowProc(WindowMessage{.kind = WindowMessageClose});
    }
}

void DispatchWindowMessage(const WindowMessage& message) {
    // Must come before the early returns: the devices need to see messages that the filter or the
    // exclusive mouse will keep from the handlers.
    ObserveInputDevices(message);
    if (WindowMessageFilter(message)) return;
    if (ExclusiveMouseOn && IsMouseMessage(message.kind)) {
        KeepButtonsDuringExclusiveMouse(message);
        return;
    }
    WindowProcResult result = MainWindowProc(message);
    if (result.useDefault) DefaultWindowProc(message);
}
