/*
 * Sends window messages to the shell and checks what they leave behind in its global state, its
 * key and mouse queues and the headless host. DispatchWindowMessage offers a message to
 * WindowMessageFilter first and then passes it to MainWindowProc; the tests call the latter
 * directly when they need its result or a further step. As all this state is global, each test or
 * table case begins with ResetPlatformForTest, and the queues are read by emptying them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/display.h"
#include "platform/display_dirty_blocks.h"
#include "platform/virtual_keys.h"
#include "platform/window_proc.h"
#include "platform_reset.h"

namespace {

// Rounds up, since a strip narrower than a block at the right or bottom edge still needs a block
// of its own. It reads the client size at the time of the call, so it follows earlier size
// messages.
std::int32_t WholeScreenBlocks() {
    return ((ClientWidth + DirtyBlockWidth - 1) / DirtyBlockWidth) * ((ClientHeight + DirtyBlockHeight - 1) / DirtyBlockHeight);
}

WindowMessage Key(WindowMessageKind kind, std::uint32_t virtualKey) {
    // The lookup gives null for a key outside the table; the message then carries scan code 0.
    const KeyNameRow* row = FindKeyByVirtualKey(virtualKey);
    return WindowMessage{.kind = kind, .key = virtualKey, .scanCode = row ? row->scanCode : 0};
}

WindowMessage Mouse(WindowMessageKind kind, std::int32_t x, std::int32_t y) {
    return WindowMessage{.kind = kind, .x = x, .y = y};
}

// Empties the queue, so a second call returns only presses that came in since. Each check
// therefore keeps the result in a variable before looking at several entries.
std::vector<KeyQueueEntry> DrainKeys() {
    std::vector<KeyQueueEntry> keys;
    for (KeyQueueEntry entry; PopKeyPress(entry);) keys.push_back(entry);
    return keys;
}

std::vector<MouseQueueEntry> DrainMouse() {
    std::vector<MouseQueueEntry> events;
    for (MouseQueueEntry entry; PopMouseEvent(entry);) events.push_back(entry);
    return events;
}

// The messages are dispatched first, then `check` runs and may send more, which lets a case look
// at a state in the middle of a sequence. An ASSERT that fails inside `check` leaves only that
// function, and the loop goes on to the next case.
struct Case {
    const char* what;
    std::vector<WindowMessage> messages;
    std::function<void()> check;
};

}  // namespace

TEST(WindowProc, MessagesUpdateTheShellState) {
    const Case cases[] = {
        {"the close box asks, and the window stays open",
         {{.kind = WindowMessageClose}},
         [] {
             // The message only raises a flag for the game to act on; closing the window is left
             // to it.
             EXPECT_EQ(CloseRequested, 1u);
             EXPECT_TRUE(HeadlessDeviceState().windowOpen);
         }},
        {"Alt+F4 becomes a close request and no key",
         {Key(WindowMessageSysKeyDown, VirtualKeyMenu), Key(WindowMessageSysKeyDown, VirtualKeyF4)},
         [] {
             EXPECT_EQ(CloseRequested, 1u);
             // Neither the Alt press nor the F4 press gets into the queue, so the game can't take
             // the shortcut for input.
             EXPECT_TRUE(DrainKeys().empty());
             EXPECT_FALSE(IsKeyDown(VirtualKeyF4));
             EXPECT_TRUE(HeadlessDeviceState().windowOpen);
         }},
        {"F10 reaches the game as a key",
         {Key(WindowMessageSysKeyDown, VirtualKeyF10)},
         [] {
             // Windows reports F10 as a system key even without Alt, so it needs a way through
             // that other system keys don't get.
             EXPECT_TRUE(IsKeyDown(VirtualKeyF10));
             EXPECT_EQ(LastKeyPressed, VirtualKeyF10);
             auto keys = DrainKeys();
             ASSERT_EQ(keys.size(), 1u);
             EXPECT_EQ(keys[0].virtualKey, VirtualKeyF10);
         }},
        {"F10 released as a system key is up again",
         {Key(WindowMessageSysKeyDown, VirtualKeyF10), Key(WindowMessageSysKeyUp, VirtualKeyF10)},
         [] {
             EXPECT_FALSE(IsKeyDown(VirtualKeyF10));
             EXPECT_EQ(LastKeyReleased, VirtualKeyF10);
         }},
        {"Alt with a letter is swallowed",
         {Key(WindowMessageSysKeyDown, VirtualKeyMenu), Key(WindowMessageSysKeyDown, 'A')},
         [] {
             // Alt itself leaves no entry either, so the queue is empty after both messages.
             EXPECT_TRUE(DrainKeys().empty());
             EXPECT_FALSE(IsKeyDown('A'));
         }},
        {"a key released while Alt is held does not stay down",
         {Key(WindowMessageKeyDown, 'A'), Key(WindowMessageSysKeyDown, VirtualKeyMenu), Key(WindowMessageSysKeyUp, 'A')},
         [] { EXPECT_FALSE(IsKeyDown('A')); }},
        {"a key and its character share one queue entry",
         {Key(WindowMessageKeyDown, 'A'), {.kind = WindowMessageChar, .character = 'a'}, Key(WindowMessageKeyUp, 'A'),
          Key(WindowMessageKeyDown, VirtualKeyLeft)},
         [] {
             auto keys = DrainKeys();
             // Four messages make two entries: the character is added to the entry of the key
             // press before it, and the release adds none. The arrow key has no character, so its
             // field stays 0 and doesn't inherit the 'a'.
             ASSERT_EQ(keys.size(), 2u);
             EXPECT_EQ(keys[0].virtualKey, static_cast<std::uint32_t>('A'));
             EXPECT_EQ(keys[0].character, static_cast<std::uint32_t>('a'));
             EXPECT_EQ(keys[1].virtualKey, VirtualKeyLeft);
             EXPECT_EQ(keys[1].character, 0u);
             EXPECT_EQ(LastCharacter, static_cast<std::uint32_t>('a'));
             EXPECT_FALSE(IsKeyDown('A'));
             EXPECT_TRUE(IsKeyDown(VirtualKeyLeft));
         }},
        {"size, then minimized, then restored",
         {{.kind = WindowMessageSize, .width = 800, .height = 600},
          {.kind = WindowMessageSize, .width = 0, .height = 0, .sizeType = WindowSizeMinimized}},
         [] {
             // Checked before the restore below, which overwrites both the flag and the size.
             EXPECT_EQ(WindowMinimized, 1u);
             EXPECT_EQ(ClientWidth, 0);
             MainWindowProc({.kind = WindowMessageSize, .width = 640, .height = 480});
             EXPECT_EQ(WindowMinimized, 0u);
             EXPECT_EQ(ClientWidth, 640);
             EXPECT_EQ(ClientHeight, 480);
         }},
        {"activation: away, then back with a redraw",
         {{.kind = WindowMessageActivateApp, .active = false}},
         [] {
             EXPECT_EQ(AppActive, 0u);
             // A display mode has to be set for the redraw to mark blocks, and the marks made so
             // far are cleared so that the count comes from the activation alone.
             ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
             ClearDirtyBlocks();
             MainWindowProc({.kind = WindowMessageActivateApp, .active = true});
             EXPECT_EQ(AppActive, 1u);
             // Marked, not just requested: the frame routine clears the request as it starts.
             EXPECT_EQ(DirtyBlockCount, WholeScreenBlocks());
         }},
        {"display change",
         {{.kind = WindowMessageDisplayChange, .width = 1280, .height = 1024, .bitsPerPixel = 16}},
         [] {
             EXPECT_EQ(DisplayChanged, 1u);
             EXPECT_EQ(ScreenFormat.width, 1280);
             EXPECT_EQ(ScreenFormat.height, 1024);
             EXPECT_EQ(ScreenFormat.bitsPerPixel, 16);
         }},
        {"mouse moves keep the position and the movement since the last",
         {Mouse(WindowMessageMouseMove, 100, 50), Mouse(WindowMessageMouseMove, 90, 70)},
         [] {
             EXPECT_EQ(MousePosition.x, 90);
             EXPECT_EQ(MousePosition.y, 70);
             // The difference between the two moves: 90 - 100 = -10 and 70 - 50 = 20.
             EXPECT_EQ(MouseDeltaX, -10);
             EXPECT_EQ(MouseDeltaY, 20);
             EXPECT_EQ(MouseButtonEventSeen, 0u);
         }},
        {"a drag out of the window keeps negative coordinates while captured",
         {Mouse(WindowMessageLeftButtonDown, 10, 20), Mouse(WindowMessageMouseMove, -5, -7)},
         [] {
             // The button is still held here. The release is sent from within the check, so that
             // capture can be seen both on and off.
             EXPECT_EQ(MouseCaptured, 1u);
             EXPECT_TRUE(HeadlessDeviceState().mouseCaptured);
             EXPECT_EQ(LeftButtonHeld, 1u);
             MainWindowProc(Mouse(WindowMessageLeftButtonUp, -5, -7));
             EXPECT_EQ(MouseCaptured, 0u);
             EXPECT_FALSE(HeadlessDeviceState().mouseCaptured);
             EXPECT_EQ(LeftButtonHeld, 0u);
             EXPECT_EQ(MouseButtonEventSeen, 1u);
             // Coordinates have to stay signed all the way: read as unsigned 16-bit numbers, -5
             // would turn into 65531.
             EXPECT_EQ(MouseButtonPosition.x, -5);
             EXPECT_EQ(MouseButtonPosition.y, -7);
             auto events = DrainMouse();
             // The move between press and release changes the position but adds no queue entry.
             ASSERT_EQ(events.size(), 2u);
             EXPECT_EQ(events[0].x, 10);
             EXPECT_EQ(events[0].y, 20);
             EXPECT_EQ(events[0].kind, MouseEventLeftDown);
             EXPECT_EQ(events[1].x, -5);
             EXPECT_EQ(events[1].y, -7);
             EXPECT_EQ(events[1].kind, MouseEventLeftUp);
         }},
        {"right button events",
         {Mouse(WindowMessageRightButtonDown, 3, 4), Mouse(WindowMessageRightButtonUp, 5, 6)},
         [] {
             auto events = DrainMouse();
             ASSERT_EQ(events.size(), 2u);
             EXPECT_EQ(events[0].kind, MouseEventRightDown);
             EXPECT_EQ(events[1].kind, MouseEventRightUp);
             EXPECT_EQ(RightButtonHeld, 0u);
         }},
        {"another window's palette change redraws; our own does not",
         {{.kind = WindowMessagePaletteChanged, .fromOtherWindow = false}},
         [] {
             ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
             // Cleared before the shell's own palette message, so a count of 0 means that message
             // marked nothing. The same message from another window then marks the whole client
             // area.
             ClearDirtyBlocks();
             MainWindowProc({.kind = WindowMessagePaletteChanged, .fromOtherWindow = false});
             EXPECT_EQ(DirtyBlockCount, 0);
             MainWindowProc({.kind = WindowMessagePaletteChanged, .fromOtherWindow = true});
             EXPECT_EQ(DirtyBlockCount, WholeScreenBlocks());
         }},
        {"the end of the session says so",
         {{.kind = WindowMessageEndSession}},
         [] {
             ASSERT_EQ(HeadlessMessageBoxCount(), 1u);
             EXPECT_STREQ(HeadlessMessageBoxAt(0).caption, "Shut Down");
             EXPECT_STREQ(HeadlessMessageBoxAt(0).text, "Shut Down occurring...");
         }},
        {"the cursor is set in the client area only",
         {{.kind = WindowMessageSetCursor, .inClientArea = false}},
         [] {
             // Outside the client area the host's arrow stays as it was.
             EXPECT_EQ(HeadlessDeviceState().cursor, HostArrowCursor);
             CurrentCursor = 7;
             // The result 1 tells the system that the cursor has been set, so it doesn't put its
             // own in place.
             EXPECT_EQ(MainWindowProc({.kind = WindowMessageSetCursor, .inClientArea = true}).value, 1);
             EXPECT_EQ(HeadlessDeviceState().cursor, 7);
         }},
        {"the wheel does nothing without the exclusive mouse",
         {{.kind = WindowMessageMouseWheel, .wheel = 120}},
         [] {
             EXPECT_TRUE(DrainMouse().empty());
             EXPECT_EQ(MouseButtonEventSeen, 0u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset before every case: flags, held keys and queue entries of the case before would
        // otherwise spoil the exact counts. The window is opened afterwards because several cases
        // look at the host's window state.
        ResetPlatformForTest();
        ASSERT_TRUE(Host->openWindow({.width = 640, .height = 480}));
        for (const WindowMessage& message : c.messages) DispatchWindowMessage(message);
        c.check();
    }
}

TEST(WindowProc, ResultsOfPaintEraseAndMinMax) {
    ResetPlatformForTest();
    BackBufferWidth = 1024;
    BackBufferHeight = 768;
    WindowProcResult minMax = MainWindowProc({.kind = WindowMessageGetMinMaxInfo});
    // The lower limit is 320 by 240; the upper one follows the back buffer, so the window can't be
    // dragged larger than the picture.
    EXPECT_EQ(minMax.minTrackWidth, 320);
    EXPECT_EQ(minMax.minTrackHeight, 240);
    EXPECT_EQ(minMax.maxTrackWidth, 1024);
    EXPECT_EQ(minMax.maxTrackHeight, 768);
    EXPECT_EQ(MainWindowProc({.kind = WindowMessageEraseBackground}).value, 1);
    // `useDefault` false means the system's own handling is skipped. For a close message this
    // matters most, as the default would destroy the window.
    EXPECT_FALSE(MainWindowProc({.kind = WindowMessageEraseBackground}).useDefault);
    EXPECT_EQ(MainWindowProc({.kind = WindowMessagePaint}).value, 1);
    // Painting only asks for a full redraw, and the request stays set until a frame takes it up.
    EXPECT_EQ(FullRedrawRequested, 1u);
    EXPECT_FALSE(MainWindowProc({.kind = WindowMessageClose}).useDefault);
    EXPECT_FALSE(MainWindowProc({.kind = WindowMessageCreate}).useDefault);
}

TEST(WindowProc, TheTextPromptTakesMessagesBeforeTheWindow) {
    ResetPlatformForTest();
    // A filter that returns true keeps the message from the window procedure; this one takes key
    // presses and lets everything else by.
    WindowMessageFilter = [](const WindowMessage& message) { return message.kind == WindowMessageKeyDown; };
    DispatchWindowMessage(Key(WindowMessageKeyDown, VirtualKeyShift));
    // Replaced as soon as the press is sent, so that later messages aren't swallowed too.
    WindowMessageFilter = [](const WindowMessage&) { return false; };
    EXPECT_TRUE(DrainKeys().empty());
    EXPECT_FALSE(IsKeyDown(VirtualKeyShift));
    PollDirectInputDevices();
    // The device state is fed apart from the filter: the press is missing from the queue and from
    // IsKeyDown, but the poll reports it. 0x80 is the high bit DirectInput sets for a key that is
    // down.
    EXPECT_EQ(DirectInputKeyState[DirectInputKeyLeftShift], 0x80) << "the keyboard device still saw it";
}
