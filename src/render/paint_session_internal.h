// The session's own state behind the builders: the pools of one column and the depth-key lists.
// For the files of the paint session only.
#pragma once

#include <array>
#include <cstdint>

#include "render/paint_session.h"

inline constexpr int PaintQuadrantCount = 256;

extern PaintEntry PaintEntries[MaxPaintEntries];
extern int PaintEntryCount;
extern PaintAttachedImage PaintAttachedImages[MaxPaintAttachedImages];
extern int PaintAttachedImageCount;
extern PaintTextLabel PaintTextLabels[MaxPaintTextLabels];
extern int PaintTextLabelCount;
extern PaintTextLabel* PaintFirstLabel;
extern PaintTextLabel* PaintLastLabel;

// One list per depth key, newest entry first; the lowest and highest key in use (none: the
// lowest is PaintQuadrantCount).
extern PaintEntry* PaintQuadrantHeads[PaintQuadrantCount];
extern int PaintQuadrantMin;
extern int PaintQuadrantMax;

// Empties the pools and the key lists and forgets the last entry.
void ResetPaintPools();

// The tile walk's step for one tile of elements (x, y world units) in `rotation`: the void
// border, or the context reset, the construction arrow and the element painters.
void PaintTile(int x, int y, int rotation);

// The drawing-order rule, by rotation and the six box comparisons (bit n - 1 for comparison n):
// 1 where the later entry must be drawn first.
extern const std::array<std::array<std::uint8_t, 64>, 4> PaintOverlapSwapTable;
