// The scroll paths of the sign cache: where each column of a sign's text lands in its image.
#pragma once

#include <array>
#include <cstdint>

#include "draw/sign_cache.h"

inline constexpr int TextImagePathCount = 19;
inline constexpr int TextImagePathLength = TextImageWidth + 1;   // room for a column per pixel and the end
inline constexpr std::uint16_t TextImagePathEnd = 0xFFFF;
inline constexpr std::uint16_t TextImagePathSkip = 0x8000;       // from here to 0xFFFE: the column is left out

// Each path: offsets (row x 64 + column) of the top pixel of text column 1, 2, ..., then
// TextImagePathEnd. A text column covers ColumnFontRows rows down from its offset.
using TextImagePath = std::array<std::uint16_t, TextImagePathLength>;
extern const std::array<TextImagePath, TextImagePathCount> TextImagePaths;
