// SDL events as the shell's window messages: one pure function over an event and the little it
// must know of the window. No SDL calls here.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/window_message.h"

struct SdlEventContext {
    std::uint32_t windowId = 0;        // the main window; other windows' events are dropped
    bool fullScreen = false;           // sizes are the logical size then, not the desktop's
    std::int32_t logicalWidth = 0;
    std::int32_t logicalHeight = 0;
    std::int32_t windowWidth = 0;      // the last size seen, for a restore
    std::int32_t windowHeight = 0;
    bool minimized = false;
    bool maximized = false;
    bool systemKeyTyping = false;      // the last key pressed was a system key
};

// A text-input event carries at most this many characters.
inline constexpr std::size_t MaxMessagesPerSdlEvent = SDL_TEXTINPUTEVENT_TEXT_SIZE;

// Translates one event into `out` (at least MaxMessagesPerSdlEvent long) and returns how many
// messages it made; the context follows the window's size and state.
std::size_t TranslateSdlEvent(const SDL_Event& event, SdlEventContext& context, std::span<WindowMessage> out);
