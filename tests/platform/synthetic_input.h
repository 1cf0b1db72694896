// Keys and clicks as a host sends them, through the shell's message path.
#pragma once

#include <cstdint>
#include <string>

#include "platform/window_proc.h"

inline void SendMessage(const WindowMessage& message) { DispatchWindowMessage(message); }

// Down, its character when it has one, up.
inline void PressKey(std::uint32_t key, std::uint32_t character = 0) {
    SendMessage({.kind = WindowMessageKeyDown, .key = key});
    if (character) SendMessage({.kind = WindowMessageChar, .character = character});
    SendMessage({.kind = WindowMessageKeyUp, .key = key});
}

inline void TypeText(const std::string& text) {
    for (unsigned char c : text) PressKey(c >= 'a' && c <= 'z' ? c - 32u : c, c);
}

inline void ClickAt(std::int32_t x, std::int32_t y) {
    SendMessage({.kind = WindowMessageLeftButtonDown, .x = x, .y = y});
    SendMessage({.kind = WindowMessageLeftButtonUp, .x = x, .y = y});
}
