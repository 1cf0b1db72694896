// The map's directions and the tile step of each.
#pragma once

#include <cstdint>
#include <iterator>

// 0 toward smaller x, 1 toward larger y, 2 toward larger x, 3 toward smaller y; 4..7 the
// diagonal steps the track pieces use. Corner c of a tile lies between the edges of directions
// c and c + 1 (mod 4).
struct DirectionDelta {
    std::int16_t x = 0;   // world units
    std::int16_t y = 0;
};
inline constexpr DirectionDelta DirectionDeltas[] = {
    {-32, 0}, {0, 32}, {32, 0}, {0, -32}, {-32, 32}, {32, 32}, {32, -32}, {-32, -32},
};
static_assert(std::size(DirectionDeltas) == 8);

inline constexpr int ReverseDirection(int direction) { return (direction + 2) & 3; }
