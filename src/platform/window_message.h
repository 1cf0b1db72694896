// The window messages the shell understands: what every host backend translates its events into.
#pragma once

#include <cstdint>

enum WindowMessageKind : std::uint8_t {
    WindowMessageCreate,
    WindowMessageActivate,
    WindowMessageMove,
    WindowMessageSize,              // width, height, sizeType
    WindowMessagePaint,             // updateRect when hasUpdateRect
    WindowMessageEraseBackground,
    WindowMessageClose,
    WindowMessageEndSession,
    WindowMessageActivateApp,       // active
    WindowMessageSetCursor,         // inClientArea
    WindowMessageGetMinMaxInfo,
    WindowMessageDisplayChange,     // width, height, bitsPerPixel
    WindowMessageKeyDown,           // key, scanCode
    WindowMessageKeyUp,             // key, scanCode
    WindowMessageChar,              // character
    WindowMessageSysKeyDown,        // key, scanCode: with Alt held, and F10
    WindowMessageSysKeyUp,          // key, scanCode
    WindowMessageMouseMove,         // x, y, and deltaX, deltaY as the device saw them
    WindowMessageLeftButtonDown,    // x, y
    WindowMessageLeftButtonUp,
    WindowMessageRightButtonDown,
    WindowMessageRightButtonUp,
    WindowMessageMouseWheel,        // wheel
    WindowMessagePaletteChanged,    // fromOtherWindow
    WindowMessageQueryNewPalette,
    WindowMessageQuit,              // never reaches the window procedure: it ends the main loop
    WindowMessageCount,
};

enum WindowSizeType : std::uint8_t {
    WindowSizeRestored = 0,
    WindowSizeMinimized = 1,
    WindowSizeMaximized = 2,
};

struct WindowRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;    // exclusive
    std::int32_t bottom = 0;   // exclusive
};

struct WindowMessage {
    WindowMessageKind kind = WindowMessageCreate;
    std::int32_t x = 0;               // client coordinates; negative or past the size while captured
    std::int32_t y = 0;
    std::int32_t deltaX = 0;          // relative motion, also while the cursor cannot move
    std::int32_t deltaY = 0;
    std::int32_t wheel = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bitsPerPixel = 0;
    WindowSizeType sizeType = WindowSizeRestored;
    std::uint32_t key = 0;            // Windows virtual-key number
    std::uint32_t scanCode = 0;       // DirectInput key number: scan code, bit 7 for extended keys
    std::uint32_t character = 0;
    bool active = false;
    bool inClientArea = false;
    bool fromOtherWindow = false;
    bool hasUpdateRect = false;
    WindowRect updateRect{};
};

inline constexpr bool IsMouseMessage(WindowMessageKind kind) {
    return kind >= WindowMessageMouseMove && kind <= WindowMessageMouseWheel;
}
