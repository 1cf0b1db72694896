// How raising or lowering one corner (or the whole tile) changes a tile's slope code: the new
// code, with LandSlopeBaseStep added when the base moves one land step (up for the raise table,
// down for the lower one). Rows by selection kind: corners 0-3, then the whole tile.
#pragma once

#include <cstdint>

inline constexpr int LandSelectionKindCount = 5;      // 0-3 a corner, 4 the whole tile
inline constexpr int LandSelectionWholeTile = 4;
inline constexpr std::uint8_t LandSlopeBaseStep = 32;

inline constexpr std::uint8_t RaiseSlopeTable[LandSelectionKindCount][32] = {
    {1, 27, 3, 27, 5, 33, 7, 33, 9, 27, 11, 27, 13, 33, 32, 15, 16, 17, 18, 19, 20, 21, 22, 35, 24, 25, 26, 59, 28, 41, 36, 31},
    {2, 3, 23, 23, 6, 7, 23, 23, 10, 11, 34, 34, 14, 32, 34, 15, 16, 17, 18, 19, 20, 21, 22, 55, 24, 25, 26, 35, 28, 40, 38, 31},
    {4, 5, 6, 7, 30, 36, 30, 36, 12, 13, 14, 32, 30, 36, 30, 15, 16, 17, 18, 19, 20, 21, 22, 38, 24, 25, 26, 33, 28, 44, 62, 31},
    {8, 9, 10, 11, 12, 13, 14, 32, 29, 29, 40, 40, 29, 29, 40, 15, 16, 17, 18, 19, 20, 21, 22, 34, 24, 25, 26, 41, 28, 61, 44, 31},
    {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 34, 32, 32, 32, 33, 32, 40, 36, 32},
};

inline constexpr std::uint8_t LowerSlopeTable[LandSelectionKindCount][32] = {
    {46, 0, 46, 2, 62, 4, 62, 6, 46, 8, 46, 10, 62, 12, 62, 15, 16, 17, 18, 19, 20, 21, 22, 6, 24, 25, 26, 11, 28, 12, 62, 31},
    {45, 45, 0, 1, 45, 45, 4, 5, 61, 61, 8, 9, 61, 61, 12, 15, 16, 17, 18, 19, 20, 21, 22, 7, 24, 25, 26, 9, 28, 61, 12, 31},
    {43, 59, 43, 59, 0, 1, 2, 3, 43, 59, 43, 59, 8, 9, 10, 15, 16, 17, 18, 19, 20, 21, 22, 3, 24, 25, 26, 59, 28, 9, 14, 31},
    {39, 39, 55, 55, 39, 39, 55, 55, 0, 1, 2, 3, 4, 5, 6, 15, 16, 17, 18, 19, 20, 21, 22, 55, 24, 25, 26, 3, 28, 13, 6, 31},
    {32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 11, 0, 13, 14, 0},
};

// The slope codes a tile may carry: 0-14 and the four steep codes.
constexpr bool IsValidSlopeCode(int slope) {
    return (slope >= 0 && slope <= 14) || slope == 23 || slope == 27 || slope == 29 || slope == 30;
}
