// Key numbers: Windows virtual keys (the game's key numbers everywhere: shortcuts, key names)
// and DirectInput key numbers (the keyboard device state). Backends map their own codes onto
// these.
#pragma once

#include <cstdint>
#include <span>

inline constexpr std::uint32_t VirtualKeyBack = 0x08;
inline constexpr std::uint32_t VirtualKeyTab = 0x09;
inline constexpr std::uint32_t VirtualKeyReturn = 0x0D;
inline constexpr std::uint32_t VirtualKeyShift = 0x10;
inline constexpr std::uint32_t VirtualKeyControl = 0x11;
inline constexpr std::uint32_t VirtualKeyMenu = 0x12;   // Alt
inline constexpr std::uint32_t VirtualKeyEscape = 0x1B;
inline constexpr std::uint32_t VirtualKeySpace = 0x20;
inline constexpr std::uint32_t VirtualKeyPageUp = 0x21;
inline constexpr std::uint32_t VirtualKeyPageDown = 0x22;
inline constexpr std::uint32_t VirtualKeyEnd = 0x23;
inline constexpr std::uint32_t VirtualKeyHome = 0x24;
inline constexpr std::uint32_t VirtualKeyLeft = 0x25;
inline constexpr std::uint32_t VirtualKeyUp = 0x26;
inline constexpr std::uint32_t VirtualKeyRight = 0x27;
inline constexpr std::uint32_t VirtualKeyDown = 0x28;
inline constexpr std::uint32_t VirtualKeyDelete = 0x2E;
inline constexpr std::uint32_t VirtualKeyLeftShift = 0xA0;
inline constexpr std::uint32_t VirtualKeyRightShift = 0xA1;
inline constexpr std::uint32_t VirtualKeyF1 = 0x70;
inline constexpr std::uint32_t VirtualKeyF4 = 0x73;
inline constexpr std::uint32_t VirtualKeyF10 = 0x79;

inline constexpr std::uint32_t DirectInputKeyLeftControl = 0x1D;
inline constexpr std::uint32_t DirectInputKeyLeftShift = 0x2A;
inline constexpr std::uint32_t DirectInputKeyRightShift = 0x36;
inline constexpr std::uint32_t DirectInputKeyLeftAlt = 0x38;
inline constexpr std::uint32_t DirectInputKeyRightControl = 0x9D;
inline constexpr std::uint32_t DirectInputKeyUp = 0xC8;
inline constexpr std::uint32_t DirectInputKeyLeft = 0xCB;
inline constexpr std::uint32_t DirectInputKeyRight = 0xCD;
inline constexpr std::uint32_t DirectInputKeyDown = 0xD0;

struct KeyNameRow {
    const char* name = "";          // upper case, as scripts spell it
    std::uint32_t virtualKey = 0;
    std::uint32_t scanCode = 0;     // DirectInput key number
};

// Every key of a standard keyboard that the game can see, by name.
std::span<const KeyNameRow> KeyNames();

// The row for a virtual key or a name (case-insensitive); null when there is none.
const KeyNameRow* FindKeyByVirtualKey(std::uint32_t virtualKey);
const KeyNameRow* FindKeyByName(const char* name);
