// The event translation: window events, keys and characters, the mouse.
#include "platform/sdl/event_translation.h"

#include <cstring>
#include <string_view>

#include "platform/sdl/key_mapping.h"
#include "platform/virtual_keys.h"

namespace {

// Turns one SDL event into no, one or several window messages: the event type picks a helper, and
// the helpers append to one Output over the caller's buffer. The context carries what must outlast
// an event. Window events keep the size and state there, from which size messages are made, and a
// key press notes whether it was a system key, which decides whether the text event behind it
// counts. Events must therefore go through one context in the order SDL delivers them.
constexpr std::int32_t WheelStep = 120;   // one notch, as the mouse device counts it

struct Output {
    std::span<WindowMessage> messages;
    std::size_t count = 0;
    void Add(const WindowMessage& message) {
        // Messages beyond the end of the buffer are dropped, so the returned count never exceeds
        // its size.
        if (count < messages.size()) messages[count++] = message;
    }
};

void AddSize(const SdlEventContext& context, Output& out) {
    WindowMessage message{.kind = WindowMessageSize};
    if (context.minimized) {
        message.sizeType = WindowSizeMinimized;   // a minimized client area has no size
    } else if (context.fullScreen) {
        // The size type keeps its default here, whatever the maximized flag says.
        message.width = context.logicalWidth;
        message.height = context.logicalHeight;
    } else {
        message.width = context.windowWidth;
        message.height = context.windowHeight;
        message.sizeType = context.maximized ? WindowSizeMaximized : WindowSizeRestored;
    }
    out.Add(message);
}

void TranslateWindowEvent(const SDL_WindowEvent& event, SdlEventContext& context, Output& out) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Kept even while minimized, when AddSize sends no size: the restore event brings none of
        // its own and reports this one.
        context.windowWidth = event.data1;
        context.windowHeight = event.data2;
        AddSize(context, out);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        context.minimized = true;
        AddSize(context, out);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        // The flags change before AddSize, which reads them to choose the size type.
        context.minimized = false;
        context.maximized = true;
        AddSize(context, out);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        context.minimized = false;
        context.maximized = false;
        AddSize(context, out);
        // The paint follows the size, so the picture is redrawn for the restored window.
        out.Add({.kind = WindowMessagePaint});
        break;
    case SDL_WINDOWEVENT_EXPOSED: out.Add({.kind = WindowMessagePaint}); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.Add({.kind = WindowMessageActivateApp, .active = true}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.Add({.kind = WindowMessageActivateApp, .active = false}); break;
    case SDL_WINDOWEVENT_ENTER: out.Add({.kind = WindowMessageSetCursor, .inClientArea = true}); break;
    case SDL_WINDOWEVENT_MOVED: out.Add({.kind = WindowMessageMove}); break;
    case SDL_WINDOWEVENT_CLOSE: out.Add({.kind = WindowMessageClose}); break;
    default: break;
    }
}

// The left Alt, held or pressed, makes a key a system key, and F10 is one on its own. The right
// Alt is AltGr on many layouts: it types characters, so it is an ordinary key.
bool IsSystemKey(const SDL_Keysym& keysym, std::uint32_t virtualKey) {
    // The scancode test covers the Alt key's own press and release, whatever the modifier state
    // says then.
    bool altHeld = (keysym.mod & KMOD_LALT) != 0 || keysym.scancode == SDL_SCANCODE_LALT;
    // Alt with F4 is a system key; Ctrl and Alt with F4 is not, since that pair can stand for
    // AltGr. F10 stays one under any modifiers.
    return (altHeld && (keysym.mod & (KMOD_CTRL | KMOD_MODE)) == 0) || virtualKey == VirtualKeyF10;
}

// The control characters that the key itself types on Windows; text input has none of them.
std::uint32_t ControlCharacter(std::uint32_t virtualKey) {
    // These virtual keys have the same numbers as their control characters (8, 9, 13 and 27), so
    // the key can be returned as it is.
    switch (virtualKey) {
    case VirtualKeyBack:
    case VirtualKeyTab:
    case VirtualKeyReturn:
    case VirtualKeyEscape: return virtualKey;
    default: return 0;
    }
}

void TranslateKey(const SDL_KeyboardEvent& event, bool down, SdlEventContext& context, Output& out) {
    GameKey key = MapSdlKey(event.keysym.scancode, event.keysym.sym);
    if (key.virtualKey == 0) return;
    bool system = IsSystemKey(event.keysym, key.virtualKey);
    // Only a press decides: the text event follows the press, and letting go of Alt in between
    // must not turn its text into ordinary characters.
    if (down) context.systemKeyTyping = system;
    WindowMessageKind kind = down ? (system ? WindowMessageSysKeyDown : WindowMessageKeyDown)
                                  : (system ? WindowMessageSysKeyUp : WindowMessageKeyUp);
    // The key goes out before its character; the overlay filter sends a character where the last
    // key press went.
    out.Add({.kind = kind, .key = key.virtualKey, .scanCode = key.scanCode});
    std::uint32_t character = ControlCharacter(key.virtualKey);
    if (down && !system && character != 0) out.Add({.kind = WindowMessageChar, .character = character});
}

// UTF-8 to the game's 8-bit characters: the printable ones Latin-1 holds; the rest is dropped.
void TranslateText(const char* text, Output& out) {
    std::string_view bytes(text, strnlen(text, SDL_TEXTINPUTEVENT_TEXT_SIZE));
    for (std::size_t at = 0; at < bytes.size();) {
        auto lead = static_cast<unsigned char>(bytes[at]);
        // A stray continuation byte (0x80 to 0xBF) counts as a length of 1 and is dropped by
        // itself.
        std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t code = 0;   // nothing the game can show
        if (lead < 0x80) {
            code = lead;
        } else if (length == 2 && at + 1 < bytes.size()) {
            // The bytes C3 A9 give 3 << 6 | 0x29 = 0xE9, an accented e. Longer sequences keep code
            // 0 and are skipped whole.
            code = (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(bytes[at + 1]) & 0x3Fu);
        }
        at += length;
        // Control characters are left out here because TranslateKey already sends those of the
        // keys that type them.
        if ((code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF)) {
            out.Add({.kind = WindowMessageChar, .character = code});
        }
    }
}

void TranslateButton(const SDL_MouseButtonEvent& event, bool down, Output& out) {
    WindowMessageKind kind;
    if (event.button == SDL_BUTTON_LEFT) kind = down ? WindowMessageLeftButtonDown : WindowMessageLeftButtonUp;
    else if (event.button == SDL_BUTTON_RIGHT) kind = down ? WindowMessageRightButtonDown : WindowMessageRightButtonUp;
    else return;
    out.Add({.kind = kind, .x = event.x, .y = event.y});
}

bool ForOtherWindow(std::uint32_t windowId, const SdlEventContext& context) { return windowId != context.windowId; }

}  // namespace

std::size_t TranslateSdlEvent(const SDL_Event& event, SdlEventContext& context, std::span<WindowMessage> messages) {
    Output out{.messages = messages};
    switch (event.type) {
    // Quit and the render resets below belong to no single window, so they are not checked against
    // the window id.
    case SDL_QUIT: out.Add({.kind = WindowMessageQuit}); break;
    case SDL_WINDOWEVENT:
        if (!ForOtherWindow(event.window.windowID, context)) TranslateWindowEvent(event.window, context, out);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!ForOtherWindow(event.key.windowID, context)) {
            TranslateKey(event.key, event.type == SDL_KEYDOWN, context, out);
        }
        break;
    case SDL_TEXTINPUT:
        // What a system key types is a system character, which the game never sees.
        if (!ForOtherWindow(event.text.windowID, context) && !context.systemKeyTyping) {
            TranslateText(event.text.text, out);
        }
        break;
    case SDL_MOUSEMOTION:
        if (!ForOtherWindow(event.motion.windowID, context)) {
            out.Add({.kind = WindowMessageMouseMove,
                     .x = event.motion.x,
                     .y = event.motion.y,
                     .deltaX = event.motion.xrel,
                     .deltaY = event.motion.yrel});
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (!ForOtherWindow(event.button.windowID, context)) {
            TranslateButton(event.button, event.type == SDL_MOUSEBUTTONDOWN, out);
        }
        break;
    case SDL_MOUSEWHEEL:
        if (!ForOtherWindow(event.wheel.windowID, context)) {
            // A flipped wheel reports the opposite sign, which is undone here: a y of -1 then
            // gives 120. A purely sideways turn has y 0 and makes no message.
            std::int32_t notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (notches != 0) out.Add({.kind = WindowMessageMouseWheel, .wheel = notches * WheelStep});
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: out.Add({.kind = WindowMessagePaint}); break;   // the picture is lost
    default: break;
    }
    return out.count;
}
