// The dirty-block grid: marking and taking strips. Knows nothing of drivers or hosts.
#include "platform/display_dirty_blocks.h"

#include <algorithm>
#include <cstring>
#include <utility>

// Records which 64 x 8 blocks of the back buffer have changed, one byte per block, and later gives
// them back as vertical strips to copy. Marking sets bytes and counts those newly set; taking
// walks the grid, clears what it finds and hands each strip to the caller's function. The grid and
// its count are shared state and have to change together.
std::uint8_t DirtyBlockGrid[DirtyBlockCells];
std::int32_t DirtyBlockCount;

void MarkDirtyBlocks(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t width,
                     std::int32_t height) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // A window wider than the grid must not mark past the end of a row, nor past the last row.
    width = std::min(width, DirtyBlockColumns * DirtyBlockWidth);
    height = std::min(height, DirtyBlockRows * DirtyBlockHeight);
    // Has to come before the clamping: with x1 = -10 and x2 = -5, the division below would round
    // towards zero and mark column 0.
    if (x2 < 0 || y2 < 0 || x1 >= width || y1 >= height) return;
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width - 1);
    y2 = std::min(y2, height - 1);
    // Both ends are inclusive: x 60..70 and y 7..8 touch columns 0 and 1 in rows 0 and 1, four
    // blocks.
    for (std::int32_t row = y1 / DirtyBlockHeight; row <= y2 / DirtyBlockHeight; ++row) {
        std::uint8_t* cells = DirtyBlockGrid + row * DirtyBlockColumns;
        for (std::int32_t column = x1 / DirtyBlockWidth; column <= x2 / DirtyBlockWidth; ++column) {
            // Overlapping rectangles must not count a block twice.
            if (!cells[column]) {
                cells[column] = 1;
                ++DirtyBlockCount;
            }
        }
    }
}

std::int32_t TakeDirtyStrips(std::int32_t width, std::int32_t height, bool (*copy)(const WindowRect& strip)) {
    std::int32_t strips = 0;
    for (std::int32_t column = 0; column < DirtyBlockColumns; ++column) {
        for (std::int32_t row = 0; row < DirtyBlockRows; ++row) {
            if (!DirtyBlockGrid[row * DirtyBlockColumns + column]) continue;
            std::int32_t first = row;
            // Advances the outer loop's row too, which ends one past the run: dirty rows 2 to 4
            // leave row at 5, giving top 16 and bottom 40.
            while (row < DirtyBlockRows && DirtyBlockGrid[row * DirtyBlockColumns + column]) {
                DirtyBlockGrid[row * DirtyBlockColumns + column] = 0;
                ++row;
            }
            WindowRect strip{.left = column * DirtyBlockWidth,
                             .top = first * DirtyBlockHeight,
                             .right = std::min((column + 1) * DirtyBlockWidth, width),
                             .bottom = std::min(row * DirtyBlockHeight, height)};
            // The blocks are already cleared here, even if the clip leaves nothing to copy; the
            // result of copy is not looked at.
            if (strip.left < strip.right && strip.top < strip.bottom) {
                copy(strip);
                ++strips;
            }
        }
    }
    DirtyBlockCount = 0;
    return strips;
}

void ClearDirtyBlocks() {
    std::memset(DirtyBlockGrid, 0, sizeof DirtyBlockGrid);
    DirtyBlockCount = 0;
}
