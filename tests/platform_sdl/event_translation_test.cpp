/*
 * Checks how SDL events become the window messages the shell handles, and how SDL keys map to the
 * game's pairs of virtual key and scan code. Small builders make zero-initialised SDL events; each
 * table row feeds its events in order to TranslateSdlEvent with one SdlEventContext, so what
 * earlier events leave behind, such as a size or a swallowed character, shows in the result of the
 * last. That result alone is compared with the expected messages, in number, order and content.
 * The key mapping test uses no events: it searches the SDL scancodes for a match to each row of
 * KeyNames.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "platform/sdl/event_translation.h"
#include "platform/sdl/key_mapping.h"
#include "platform/virtual_keys.h"

namespace {

// The context in these tests carries this id, so events from the builders belong to the window
// under test unless a row passes OtherWindow. The two values only have to differ.
constexpr std::uint32_t MainWindow = 7;
constexpr std::uint32_t OtherWindow = 9;

// For a size change data1 is the width and data2 the height; the other window events in the table
// leave both at 0.
SDL_Event WindowEvent(SDL_WindowEventID id, std::int32_t data1 = 0, std::int32_t data2 = 0,
                      std::uint32_t window = MainWindow) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window;
    event.window.event = static_cast<Uint8>(id);
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

// Scancode (the place on the keyboard) and keycode (what the layout makes of it) are separate
// arguments so that a row can let them disagree. The modifiers are taken only from mod: a row that
// needs Alt held must pass KMOD_LALT, since an earlier Alt press does not add it.
SDL_Event Key(bool down, SDL_Scancode scancode, SDL_Keycode keycode, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = MainWindow;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = keycode;
    event.key.keysym.mod = mod;
    return event;
}

SDL_Event Text(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = MainWindow;
    // Copying one byte less than the array holds leaves the last zero of the cleared event in
    // place, so even a text that fills the field stays terminated.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
}

SDL_Event Motion(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = MainWindow;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    return event;
}

SDL_Event Button(bool down, Uint8 button, std::int32_t x, std::int32_t y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = MainWindow;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The sign of y gives the direction and flipped reverses it. One notch is 120 in the message, so y
// = 2 with flipped set must give -240.
SDL_Event Wheel(std::int32_t y, bool flipped = false) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = MainWindow;
    event.wheel.y = y;
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return event;
}

// For events that concern no single window, such as SDL_QUIT; nothing but the type is filled in,
// so they must be translated without a matching window id.
SDL_Event OfType(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// Fields not named here keep the defaults of WindowMessage, and ExpectSame compares those as well,
// so a translation that sets an extra field fails.
WindowMessage KeyMessage(WindowMessageKind kind, std::uint32_t key, std::uint32_t scanCode) {
    return {.kind = kind, .key = key, .scanCode = scanCode};
}

WindowMessage CharMessage(std::uint32_t character) { return {.kind = WindowMessageChar, .character = character}; }

// The fields a message kind carries; the rest must be left at their defaults.
void ExpectSame(const WindowMessage& actual, const WindowMessage& expected) {
    // EXPECT rather than ASSERT, so that one wrong message reports all its differing fields at
    // once. A field added to WindowMessage needs a line here, or the table will not notice it.
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.deltaX, expected.deltaX);
    EXPECT_EQ(actual.deltaY, expected.deltaY);
    EXPECT_EQ(actual.wheel, expected.wheel);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(actual.sizeType, expected.sizeType);
    EXPECT_EQ(actual.key, expected.key);
    EXPECT_EQ(actual.scanCode, expected.scanCode);
    EXPECT_EQ(actual.character, expected.character);
    EXPECT_EQ(actual.active, expected.active);
    EXPECT_EQ(actual.inClientArea, expected.inClientArea);
    EXPECT_EQ(actual.hasUpdateRect, expected.hasUpdateRect);
}

struct Case {
    const char* what;
    bool fullScreen;
    std::vector<SDL_Event> events;         // all but the last set the scene; the last is checked
    // In the order they must be written; an empty list means that the last event must give no
    // message at all.
    std::vector<WindowMessage> expected;
};

}  // namespace

// Each row is a small scene. The restored row first sets 700x500, then minimizes; the restore
// event itself carries no size, so the 700x500 it must report can only come from the context. The
// full-screen row goes the other way: the event says 1920x1080, but the message must carry the
// logical 640x480.
TEST(SdlEventTranslation, EventsBecomeTheShellsMessages) {
    // A key is a system key when the left Alt is held without Ctrl, and F10 is one even alone; the
    // right Alt, which is AltGr, does not count. Text after a system key is swallowed until an
    // ordinary key is pressed: Alt+A then "a" gives nothing, but with B pressed in between "b"
    // passes. In the mixed text row, C3 A9 is U+00E9 and gives 0xE9, while E2 82 AC is U+20AC,
    // above 0xFF, and is dropped. Its literal is split before the b because a hex escape would
    // take that letter as another digit.
    const Case cases[] = {
        {"the close box asks to close", false, {WindowEvent(SDL_WINDOWEVENT_CLOSE)}, {{.kind = WindowMessageClose}}},
        {"another window's close box is not ours", false, {WindowEvent(SDL_WINDOWEVENT_CLOSE, 0, 0, OtherWindow)}, {}},
        {"a signal ends the loop", false, {OfType(SDL_QUIT)}, {{.kind = WindowMessageQuit}}},
        {"a new size in a window", false, {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600)},
         {{.kind = WindowMessageSize, .width = 800, .height = 600}}},
        {"full screen keeps the logical size whatever the desktop's", true,
         {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1920, 1080)},
         {{.kind = WindowMessageSize, .width = 640, .height = 480}}},
        {"minimized has no size", false, {WindowEvent(SDL_WINDOWEVENT_MINIMIZED)},
         {{.kind = WindowMessageSize, .sizeType = WindowSizeMinimized}}},
        {"restored comes back at its size and is repainted", false,
         {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 700, 500), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
          WindowEvent(SDL_WINDOWEVENT_RESTORED)},
         {{.kind = WindowMessageSize, .width = 700, .height = 500}, {.kind = WindowMessagePaint}}},
        {"maximized", false,
         {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 900, 700), WindowEvent(SDL_WINDOWEVENT_MAXIMIZED)},
         {{.kind = WindowMessageSize, .width = 900, .height = 700, .sizeType = WindowSizeMaximized}}},
        {"exposed repaints all of it", false, {WindowEvent(SDL_WINDOWEVENT_EXPOSED)}, {{.kind = WindowMessagePaint}}},
        {"a lost picture repaints all of it", false, {OfType(SDL_RENDER_DEVICE_RESET)}, {{.kind = WindowMessagePaint}}},
        {"focus gained", false, {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {{.kind = WindowMessageActivateApp, .active = true}}},
        {"focus lost", false, {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
         {{.kind = WindowMessageActivateApp, .active = false}}},
        {"the pointer enters: the cursor is set", false, {WindowEvent(SDL_WINDOWEVENT_ENTER)},
         {{.kind = WindowMessageSetCursor, .inClientArea = true}}},
        {"a letter", false, {Key(true, SDL_SCANCODE_A, SDLK_a)}, {KeyMessage(WindowMessageKeyDown, 'A', 0x1E)}},
        {"a letter where the layout puts it elsewhere", false, {Key(true, SDL_SCANCODE_Q, SDLK_a)},
         {KeyMessage(WindowMessageKeyDown, 'A', 0x10)}},
        {"a digit typed with shift on another layout keeps its key", false,
         {Key(true, SDL_SCANCODE_1, SDLK_AMPERSAND)}, {KeyMessage(WindowMessageKeyDown, '1', 0x02)}},
        {"return types its control character", false, {Key(true, SDL_SCANCODE_RETURN, SDLK_RETURN)},
         {KeyMessage(WindowMessageKeyDown, VirtualKeyReturn, 0x1C), CharMessage(0x0D)}},
        {"backspace too", false, {Key(true, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE)},
         {KeyMessage(WindowMessageKeyDown, VirtualKeyBack, 0x0E), CharMessage(0x08)}},
        {"a release types nothing", false, {Key(false, SDL_SCANCODE_RETURN, SDLK_RETURN)},
         {KeyMessage(WindowMessageKeyUp, VirtualKeyReturn, 0x1C)}},
        {"Alt on its own is a system key", false, {Key(true, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT)},
         {KeyMessage(WindowMessageSysKeyDown, VirtualKeyMenu, DirectInputKeyLeftAlt)}},
        {"Alt+F4", false, {Key(true, SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT)},
         {KeyMessage(WindowMessageSysKeyDown, VirtualKeyF4, 0x3E)}},
        {"F10 alone is a system key", false, {Key(true, SDL_SCANCODE_F10, SDLK_F10)},
         {KeyMessage(WindowMessageSysKeyDown, VirtualKeyF10, 0x44)}},
        {"F10 released", false, {Key(false, SDL_SCANCODE_F10, SDLK_F10)},
         {KeyMessage(WindowMessageSysKeyUp, VirtualKeyF10, 0x44)}},
        {"a key released while Alt is held", false, {Key(false, SDL_SCANCODE_A, SDLK_a, KMOD_LALT)},
         {KeyMessage(WindowMessageSysKeyUp, 'A', 0x1E)}},
        {"AltGr types: no system key", false, {Key(true, SDL_SCANCODE_Q, SDLK_q, KMOD_RALT)},
         {KeyMessage(WindowMessageKeyDown, 'Q', 0x10)}},
        {"Ctrl+Alt is no system key", false, {Key(true, SDL_SCANCODE_X, SDLK_x, KMOD_LALT | KMOD_LCTRL)},
         {KeyMessage(WindowMessageKeyDown, 'X', 0x2D)}},
        {"the right shift", false, {Key(true, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_RSHIFT)},
         {KeyMessage(WindowMessageKeyDown, VirtualKeyShift, DirectInputKeyRightShift)}},
        {"the keypad's enter is an extended return", false, {Key(true, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER)},
         {KeyMessage(WindowMessageKeyDown, VirtualKeyReturn, 0x9C), CharMessage(0x0D)}},
        {"a key the game has no number for", false, {Key(true, SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY)}, {}},
        {"text: ASCII and Latin-1 pass, the rest is dropped", false, {Text("a\xC3\xA9\xE2\x82\xAC" "b")},
         {CharMessage('a'), CharMessage(0xE9), CharMessage('b')}},
        {"what a system key types is not text", false, {Key(true, SDL_SCANCODE_A, SDLK_a, KMOD_LALT), Text("a")}, {}},
        {"text after an ordinary key again", false,
         {Key(true, SDL_SCANCODE_A, SDLK_a, KMOD_LALT), Key(true, SDL_SCANCODE_B, SDLK_b), Text("b")},
         {CharMessage('b')}},
        {"the mouse moves", false, {Motion(100, 50, -3, 4)},
         {{.kind = WindowMessageMouseMove, .x = 100, .y = 50, .deltaX = -3, .deltaY = 4}}},
        {"left button down", false, {Button(true, SDL_BUTTON_LEFT, 5, 6)},
         {{.kind = WindowMessageLeftButtonDown, .x = 5, .y = 6}}},
        {"left button up", false, {Button(false, SDL_BUTTON_LEFT, -5, 6)},
         {{.kind = WindowMessageLeftButtonUp, .x = -5, .y = 6}}},
        {"right button down", false, {Button(true, SDL_BUTTON_RIGHT, 7, 8)},
         {{.kind = WindowMessageRightButtonDown, .x = 7, .y = 8}}},
        {"right button up", false, {Button(false, SDL_BUTTON_RIGHT, 7, 8)},
         {{.kind = WindowMessageRightButtonUp, .x = 7, .y = 8}}},
        {"the middle button is not the game's", false, {Button(true, SDL_BUTTON_MIDDLE, 7, 8)}, {}},
        {"a wheel notch away", false, {Wheel(1)}, {{.kind = WindowMessageMouseWheel, .wheel = 120}}},
        {"a flipped wheel notch", false, {Wheel(2, true)}, {{.kind = WindowMessageMouseWheel, .wheel = -240}}},
        {"a sideways scroll", false, {Wheel(0)}, {}},
    };
    for (const Case& c : cases) {
        // Adds the row's description to any failure below, which would otherwise show only the
        // numbers.
        SCOPED_TRACE(c.what);
        // Built anew for each row so that no size or swallowed text leaks from one row into the
        // next. Window and logical size start equal, so rows that must tell them apart first send
        // a size or turn fullScreen on.
        SdlEventContext context{.windowId = MainWindow,
                                .fullScreen = c.fullScreen,
                                .logicalWidth = 640,
                                .logicalHeight = 480,
                                .windowWidth = 640,
                                .windowHeight = 480};
        // Not cleared between the events of a row: a translation that filled in only part of a
        // message could leave fields of an earlier event behind, and ExpectSame would catch it.
        std::array<WindowMessage, MaxMessagesPerSdlEvent> out{};
        std::size_t count = 0;
        // The count is overwritten by every event, so after the loop it belongs to the last one,
        // whose messages start at out[0].
        for (const SDL_Event& event : c.events) count = TranslateSdlEvent(event, context, out);
        // Must be an ASSERT: the loop below indexes expected up to count. A wrong count therefore
        // ends the whole test, and later rows are not run.
        ASSERT_EQ(count, c.expected.size());
        for (std::size_t i = 0; i < count; ++i) ExpectSame(out[i], c.expected[i]);
    }
}

// Guards the size of MaxMessagesPerSdlEvent: plain ASCII is the worst case for text, as each byte
// becomes a message of its own, while longer UTF-8 sequences give at most one message for several
// bytes.
TEST(SdlEventTranslation, AFullTextEventFitsTheOutput) {
    SdlEventContext context{.windowId = MainWindow};
    std::array<WindowMessage, MaxMessagesPerSdlEvent> out{};
    // One byte of SDL's text field is kept for the terminator, so this is the longest text that a
    // single event can carry.
    std::string text(SDL_TEXTINPUTEVENT_TEXT_SIZE - 1, 'x');
    EXPECT_EQ(TranslateSdlEvent(Text(text.c_str()), context, out), text.size());
}

// Both numbers of a row must come from the same scancode; finding the virtual key on one key and
// the scan code on another is not enough. This matters for pairs such as the two returns, which
// share a virtual key but differ in scan code, 0x1C and 0x9C.
TEST(SdlKeyMapping, EveryKeyOfTheGamesTableHasItsSdlKey) {
    for (const KeyNameRow& row : KeyNames()) {
        SCOPED_TRACE(row.name);
        bool found = false;
        for (int scancode = 0; scancode < SDL_NUM_SCANCODES && !found; ++scancode) {
            // With no keycode given, only the key's position can decide the result, so every row
            // must be reachable whatever the keyboard layout.
            GameKey key = MapSdlKey(static_cast<SDL_Scancode>(scancode), SDLK_UNKNOWN);
            found = key.virtualKey == row.virtualKey && key.scanCode == row.scanCode;
        }
        // Lets the loop go on, so one run names all rows that lack an SDL key.
        EXPECT_TRUE(found);
    }
    // A virtual key of 0 means no key. The keycode of a letter must not rescue a scancode that is
    // unknown here, or one past the end of SDL's range in the next check, where a table lookup
    // without a bounds check would read beyond its table.
    EXPECT_EQ(MapSdlKey(SDL_SCANCODE_UNKNOWN, SDLK_a).virtualKey, 0u);
    EXPECT_EQ(MapSdlKey(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES), SDLK_a).virtualKey, 0u);
}
