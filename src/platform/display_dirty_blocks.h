// The grid of dirty screen blocks: what changed in the back buffer since the last screen update.
#pragma once

#include <cstdint>

#include "platform/display.h"
#include "platform/window_message.h"

inline constexpr std::int32_t DirtyBlockWidth = 64;
inline constexpr std::int32_t DirtyBlockHeight = 8;
// Rounded up, so that a right-hand or bottom strip narrower than a block still has its blocks.
inline constexpr std::int32_t DirtyBlockColumns = (MaxBackBufferWidth + DirtyBlockWidth - 1) / DirtyBlockWidth;
inline constexpr std::int32_t DirtyBlockRows = (MaxBackBufferHeight + DirtyBlockHeight - 1) / DirtyBlockHeight;
inline constexpr std::int32_t DirtyBlockCells = DirtyBlockColumns * DirtyBlockRows;
static_assert(DirtyBlockColumns == 20 && DirtyBlockRows == 128 && DirtyBlockCells == 2560);

extern std::uint8_t DirtyBlockGrid[DirtyBlockCells];   // row r, column c at r * DirtyBlockColumns + c
extern std::int32_t DirtyBlockCount;                   // blocks marked since the grid was cleared

// Marks the blocks that the rectangle (inclusive corners, any order) touches inside the area
// 0..width-1 x 0..height-1; nothing when it lies wholly outside. The area is clipped to the grid.
void MarkDirtyBlocks(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t width,
                     std::int32_t height);

// Hands each run of vertically adjacent dirty blocks, column by column from the left, to `copy` as
// one strip (exclusive right and bottom) clipped to width x height, clearing its blocks. Strips
// that the clip empties are skipped. Returns the number of strips handed over.
std::int32_t TakeDirtyStrips(std::int32_t width, std::int32_t height, bool (*copy)(const WindowRect& strip));

void ClearDirtyBlocks();
