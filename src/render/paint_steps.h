// The steps every piece painter of a tile repeats (paths, entrances, track): turning a slope into
// the view, closing support segments, raising the tile's support height and pushing a tunnel on
// the list of the edge a piece crosses. They only write the paint context of the tile.
#pragma once

#include <cstdint>

#include "render/paint_session.h"

// A segment or tile support slope meaning "a flat top: start exactly at the height".
inline constexpr std::uint8_t SupportSlopeFlatTop = 0x20;

// A world slope turned into the view: corner bits rotated left by `rotation` (bit 4 kept).
inline constexpr std::uint8_t RotateSlope(int slope, int rotation) {
    int corners = slope & 0x0F;
    int turned = ((corners << (rotation & 3)) | (corners >> (4 - (rotation & 3)))) & 0x0F;
    return static_cast<std::uint8_t>(turned | (slope & 0x10));
}

// Support segments as bits, for the two routines below: bit n is segment n (0..8).
inline constexpr std::uint16_t SegmentBit(int segment) { return static_cast<std::uint16_t>(1u << segment); }
inline constexpr std::uint16_t SegmentsAll = 0x01FF;

// Closes the segments of `segments`: nothing more may stand on them.
void BlockSupportSegments(std::uint16_t segments);
// Sets the segments of `segments` to `height` (world z) with `slope` (SupportSlopeFlatTop for a
// piece's flat top): later supports there start from it.
void SetSupportSegments(std::uint16_t segments, int height, std::uint8_t slope);

// Raises the tile's support height to `height` (world z) with `slope` when it lies lower; a
// higher one is kept, and so is none (PaintHeightNone: no land under the tile was painted).
void RaiseTileSupportHeight(int height, std::uint8_t slope = SupportSlopeFlatTop);

// Puts a tunnel at `heightBy16` (z / 16) of `kind` on the list of the edge a piece drawn in the
// view direction `direction` crosses: TunnelListA for 0 and 2, TunnelListB for 1 and 3. False
// (nothing added) when that list is full.
bool PushTunnel(int direction, int heightBy16, int kind);
