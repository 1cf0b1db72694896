// The key table: virtual keys, DirectInput key numbers and script names.
#include "platform/virtual_keys.h"

#include <cctype>

namespace {

// Ties each key's script name to its Windows virtual key and its DirectInput number in one
// constant table, which both finders scan from the top and KeyNames hands out whole. The rows
// ascend by scan code, though no search here depends on that. Numbers from 0x80 up are extended
// keys, bit 7 over a base code: UP is 0xC8, which is NUMPAD8's 0x48 with 0x80 added. Shift,
// control and alt have one row each, under the general virtual key with the left key's number, so
// looking up VirtualKeyLeftShift or VirtualKeyRightShift finds nothing.
constexpr KeyNameRow KeyRows[] = {
    {.name = "ESCAPE", .virtualKey = VirtualKeyEscape, .scanCode = 0x01},
    {.name = "1", .virtualKey = '1', .scanCode = 0x02},
    {.name = "2", .virtualKey = '2', .scanCode = 0x03},
    {.name = "3", .virtualKey = '3', .scanCode = 0x04},
    {.name = "4", .virtualKey = '4', .scanCode = 0x05},
    {.name = "5", .virtualKey = '5', .scanCode = 0x06},
    {.name = "6", .virtualKey = '6', .scanCode = 0x07},
    {.name = "7", .virtualKey = '7', .scanCode = 0x08},
    {.name = "8", .virtualKey = '8', .scanCode = 0x09},
    {.name = "9", .virtualKey = '9', .scanCode = 0x0A},
    {.name = "0", .virtualKey = '0', .scanCode = 0x0B},
    {.name = "MINUS", .virtualKey = 0xBD, .scanCode = 0x0C},
    {.name = "EQUALS", .virtualKey = 0xBB, .scanCode = 0x0D},
    {.name = "BACKSPACE", .virtualKey = VirtualKeyBack, .scanCode = 0x0E},
    {.name = "TAB", .virtualKey = VirtualKeyTab, .scanCode = 0x0F},
    {.name = "Q", .virtualKey = 'Q', .scanCode = 0x10},
    {.name = "W", .virtualKey = 'W', .scanCode = 0x11},
    {.name = "E", .virtualKey = 'E', .scanCode = 0x12},
    {.name = "R", .virtualKey = 'R', .scanCode = 0x13},
    {.name = "T", .virtualKey = 'T', .scanCode = 0x14},
    {.name = "Y", .virtualKey = 'Y', .scanCode = 0x15},
    {.name = "U", .virtualKey = 'U', .scanCode = 0x16},
    {.name = "I", .virtualKey = 'I', .scanCode = 0x17},
    {.name = "O", .virtualKey = 'O', .scanCode = 0x18},
    {.name = "P", .virtualKey = 'P', .scanCode = 0x19},
    {.name = "LEFTBRACKET", .virtualKey = 0xDB, .scanCode = 0x1A},
    {.name = "RIGHTBRACKET", .virtualKey = 0xDD, .scanCode = 0x1B},
    {.name = "RETURN", .virtualKey = VirtualKeyReturn, .scanCode = 0x1C},
    {.name = "CONTROL", .virtualKey = VirtualKeyControl, .scanCode = DirectInputKeyLeftControl},
    {.name = "A", .virtualKey = 'A', .scanCode = 0x1E},
    {.name = "S", .virtualKey = 'S', .scanCode = 0x1F},
    {.name = "D", .virtualKey = 'D', .scanCode = 0x20},
    {.name = "F", .virtualKey = 'F', .scanCode = 0x21},
    {.name = "G", .virtualKey = 'G', .scanCode = 0x22},
    {.name = "H", .virtualKey = 'H', .scanCode = 0x23},
    {.name = "J", .virtualKey = 'J', .scanCode = 0x24},
    {.name = "K", .virtualKey = 'K', .scanCode = 0x25},
    {.name = "L", .virtualKey = 'L', .scanCode = 0x26},
    {.name = "SEMICOLON", .virtualKey = 0xBA, .scanCode = 0x27},
    {.name = "APOSTROPHE", .virtualKey = 0xDE, .scanCode = 0x28},
    {.name = "GRAVE", .virtualKey = 0xC0, .scanCode = 0x29},
    {.name = "SHIFT", .virtualKey = VirtualKeyShift, .scanCode = DirectInputKeyLeftShift},
    {.name = "BACKSLASH", .virtualKey = 0xDC, .scanCode = 0x2B},
    {.name = "Z", .virtualKey = 'Z', .scanCode = 0x2C},
    {.name = "X", .virtualKey = 'X', .scanCode = 0x2D},
    {.name = "C", .virtualKey = 'C', .scanCode = 0x2E},
    {.name = "V", .virtualKey = 'V', .scanCode = 0x2F},
    {.name = "B", .virtualKey = 'B', .scanCode = 0x30},
    {.name = "N", .virtualKey = 'N', .scanCode = 0x31},
    {.name = "M", .virtualKey = 'M', .scanCode = 0x32},
    {.name = "COMMA", .virtualKey = 0xBC, .scanCode = 0x33},
    {.name = "PERIOD", .virtualKey = 0xBE, .scanCode = 0x34},
    {.name = "SLASH", .virtualKey = 0xBF, .scanCode = 0x35},
    {.name = "MULTIPLY", .virtualKey = 0x6A, .scanCode = 0x37},
    {.name = "ALT", .virtualKey = VirtualKeyMenu, .scanCode = DirectInputKeyLeftAlt},
    {.name = "SPACE", .virtualKey = VirtualKeySpace, .scanCode = 0x39},
    {.name = "CAPSLOCK", .virtualKey = 0x14, .scanCode = 0x3A},
    {.name = "F1", .virtualKey = VirtualKeyF1, .scanCode = 0x3B},
    {.name = "F2", .virtualKey = 0x71, .scanCode = 0x3C},
    {.name = "F3", .virtualKey = 0x72, .scanCode = 0x3D},
    {.name = "F4", .virtualKey = VirtualKeyF4, .scanCode = 0x3E},
    {.name = "F5", .virtualKey = 0x74, .scanCode = 0x3F},
    {.name = "F6", .virtualKey = 0x75, .scanCode = 0x40},
    {.name = "F7", .virtualKey = 0x76, .scanCode = 0x41},
    {.name = "F8", .virtualKey = 0x77, .scanCode = 0x42},
    {.name = "F9", .virtualKey = 0x78, .scanCode = 0x43},
    {.name = "F10", .virtualKey = VirtualKeyF10, .scanCode = 0x44},
    {.name = "NUMLOCK", .virtualKey = 0x90, .scanCode = 0x45},
    {.name = "SCROLLLOCK", .virtualKey = 0x91, .scanCode = 0x46},
    {.name = "NUMPAD7", .virtualKey = 0x67, .scanCode = 0x47},
    {.name = "NUMPAD8", .virtualKey = 0x68, .scanCode = 0x48},
    {.name = "NUMPAD9", .virtualKey = 0x69, .scanCode = 0x49},
    {.name = "SUBTRACT", .virtualKey = 0x6D, .scanCode = 0x4A},
    {.name = "NUMPAD4", .virtualKey = 0x64, .scanCode = 0x4B},
    {.name = "NUMPAD5", .virtualKey = 0x65, .scanCode = 0x4C},
    {.name = "NUMPAD6", .virtualKey = 0x66, .scanCode = 0x4D},
    {.name = "ADD", .virtualKey = 0x6B, .scanCode = 0x4E},
    {.name = "NUMPAD1", .virtualKey = 0x61, .scanCode = 0x4F},
    {.name = "NUMPAD2", .virtualKey = 0x62, .scanCode = 0x50},
    {.name = "NUMPAD3", .virtualKey = 0x63, .scanCode = 0x51},
    {.name = "NUMPAD0", .virtualKey = 0x60, .scanCode = 0x52},
    {.name = "DECIMAL", .virtualKey = 0x6E, .scanCode = 0x53},
    {.name = "F11", .virtualKey = 0x7A, .scanCode = 0x57},
    {.name = "F12", .virtualKey = 0x7B, .scanCode = 0x58},
    {.name = "DIVIDE", .virtualKey = 0x6F, .scanCode = 0xB5},
    {.name = "PAUSE", .virtualKey = 0x13, .scanCode = 0xC5},
    {.name = "HOME", .virtualKey = 0x24, .scanCode = 0xC7},
    {.name = "UP", .virtualKey = VirtualKeyUp, .scanCode = DirectInputKeyUp},
    {.name = "PAGEUP", .virtualKey = 0x21, .scanCode = 0xC9},
    {.name = "LEFT", .virtualKey = VirtualKeyLeft, .scanCode = DirectInputKeyLeft},
    {.name = "RIGHT", .virtualKey = VirtualKeyRight, .scanCode = DirectInputKeyRight},
    {.name = "END", .virtualKey = 0x23, .scanCode = 0xCF},
    {.name = "DOWN", .virtualKey = VirtualKeyDown, .scanCode = DirectInputKeyDown},
    {.name = "PAGEDOWN", .virtualKey = 0x22, .scanCode = 0xD1},
    {.name = "INSERT", .virtualKey = 0x2D, .scanCode = 0xD2},
    {.name = "DELETE", .virtualKey = 0x2E, .scanCode = 0xD3},
};

// Compares two names without regard to case and without copying either. Both pointers must be
// non-null, since the loop reads through them at once.
bool SameName(const char* a, const char* b) {
    // Stops at the end of the shorter name, so neither string is read past its terminator.
    for (; *a && *b; ++a, ++b) {
        // toupper is defined only for EOF and values that fit an unsigned char; a plain char may
        // be negative, hence the casts.
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) {
            return false;
        }
    }
    // At least one side is at its terminator here, so this is true only when both are. "F1"
    // against "F10" agrees for two letters, then compares the terminator with '0' and fails.
    return *a == *b;
}

}  // namespace

// The span views the static table, so it stays valid for the whole run and callers need not copy
// it.
std::span<const KeyNameRow> KeyNames() { return KeyRows; }

// Returns a pointer into KeyRows, which the caller must not free; it stays valid for the whole
// run. 0x0D finds the RETURN row, whose scan code is 0x1C, and 0x61 finds NUMPAD1, not the digit
// row, whose key is '1' (0x31).
const KeyNameRow* FindKeyByVirtualKey(std::uint32_t virtualKey) {
    for (const KeyNameRow& row : KeyRows) {
        // No virtual key stands in two rows, so the first match is the only one; a second row with
        // the same key would never be found here.
        if (row.virtualKey == virtualKey) return &row;
    }
    return nullptr;
}

// A whole name must match, not a prefix: "f1" finds F1 and neither F10 nor F11. `name` goes
// straight to SameName, so it must not be null.
const KeyNameRow* FindKeyByName(const char* name) {
    for (const KeyNameRow& row : KeyRows) {
        if (SameName(row.name, name)) return &row;
    }
    // Spellings outside the table, such as "ENTER" for RETURN, end here.
    return nullptr;
}
