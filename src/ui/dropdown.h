// The dropdown list: one at a time, a stick-to-front window of items below (or above) the widget
// that opened it. The caller fills the item tables right after ShowDropdown, which clears them.
#pragma once

#include <cstdint>

#include "draw/text_format.h"
#include "ui/window.h"

inline constexpr int MaxDropdownItems = 40;
inline constexpr int DropdownItemArgsSize = 8;
inline constexpr int DropdownDefaultItemHeight = 10;
inline constexpr int DropdownStringCapacity = 64;
inline constexpr TextId DropdownSeparator = 0;
inline constexpr TextId DropdownImageItem = 0xFFFF;   // the first 4 argument bytes are the image

enum DropdownFlag : std::uint8_t {
    DropdownFlagStayOpen = 0x01,     // the first release does not choose
    DropdownFlagItemHeight = 0x02,   // the given item height, not the default
};

extern int DropdownItemCount;
extern int DropdownHighlightedIndex;   // -1 none
extern int DropdownItemHeight;
extern bool DropdownStayOpen;
extern TextId DropdownItemFormats[MaxDropdownItems];
extern std::uint8_t DropdownItemArgs[MaxDropdownItems][DropdownItemArgsSize];
// A string for an item's code-132 argument: its paint puts the string's handle in the first 4
// argument bytes (handles do not outlive a frame). Empty: none.
extern char DropdownItemStrings[MaxDropdownItems][DropdownStringCapacity];
extern std::uint32_t DropdownDisabledItems;
extern std::uint32_t DropdownCheckedItems;

// Opens the list for a widget at screen (x, y) of that height: width + 4 wide, count rows.
void ShowDropdown(int x, int y, int openerHeight, int width, std::uint8_t colour, int count, std::uint8_t flags,
                  int itemHeight = DropdownDefaultItemHeight);
void PaintDropdown(WindowRecord& window, WindowPaintMode mode, const DrawingArea* area, int scrollIndex);
// The item at a screen point of the open list, -1 none (separators and disabled items too).
int DropdownItemAtPoint(int x, int y);
void ResetDropdown();
