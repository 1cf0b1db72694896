// The game's mouse cursors: made on the host from the cursor pictures, shown in the client area.
#pragma once

#include <cstdint>

// The cursor resources the game loads at start-up, in the order it numbers its cursors.
inline constexpr std::int32_t CursorResourceNumbers[] = {
    109, 110, 112, 116, 119, 120, 124, 127, 128, 129, 130, 131,
    132, 133, 137, 138, 139, 141, 142, 143, 144, 145, 158, 159,
};
inline constexpr std::int32_t CursorResourceCount = 24;
static_assert(sizeof CursorResourceNumbers / sizeof CursorResourceNumbers[0] == CursorResourceCount);

// The cursor for a resource number, made once and then handed out again. HostArrowCursor when
// the number is not one of CursorResourceNumbers or the host cannot make it: the arrow stands in.
std::int32_t LoadCursorResource(std::int32_t resourceNumber);

// Shows the cursor at once and at every cursor request in the client area (CurrentCursor).
void SetCurrentCursor(std::int32_t cursor);

// Forgets the cursors made (the host's are gone with it: start-up and tests).
void ResetCursors();
