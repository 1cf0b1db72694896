// Running the painters in recording mode: the data generator learns from it where the painters
// put each image's box, so that placeholder art fits the painters by construction. The game
// itself never records.
#pragma once

#include <cstdint>
#include <span>

#include "render/paint_session.h"

// Paints tile (x, y) (world units) as the tile walk does in `rotation` with `viewFlags` at the
// closest zoom, with the builders recording, then runs `after` (when given) as one more painter
// of the tile, so that routines other painters call (the supports) can be recorded standing on
// the tile's land. Returns what was entered, in order; valid until the next paint. ViewRotation,
// the viewport flags and the drawing area are put back; the tile's context stays as painted.
std::span<const PaintRecordedImage> RecordTilePaint(int x, int y, int rotation, std::uint16_t viewFlags,
                                                    void (*after)() = nullptr);
