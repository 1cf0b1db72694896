// Validity constants of the chunk stream trailers. The game and the data generator share them;
// changing a current constant makes every existing file of that kind unreadable.
#pragma once

#include <cstdint>

struct ChunkTrailerConstants {
    std::uint32_t current = 0;
    std::uint32_t earlier = 0;   // still accepted when loading
};

inline constexpr ChunkTrailerConstants ChunkTrailerGame = {.current = 0x0056C3A1, .earlier = 0x004BF1C7};
inline constexpr ChunkTrailerConstants ChunkTrailerScenario = {.current = 0x0059D2B4, .earlier = 0x004FE0D3};
inline constexpr ChunkTrailerConstants ChunkTrailerTrack = {.current = 0x001D4C27, .earlier = 0x0019F3B8};
