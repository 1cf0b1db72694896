// What the land tool window chooses: the tool's size (shared with the water tool) and the
// terrain and edge styles a press paints, and the images its buttons show.
#pragma once

#include <cstdint>

// 0: one tile, raised or lowered with smoothing; 1: one tile, or one corner of it; 2..5: a
// square of that many tiles a side, without smoothing.
extern std::int16_t LandToolSize;
inline constexpr int LandToolSizeLargest = 5;
// 0..7, or LandStyleNone (world/land_commands.h) when none is chosen; set to none when the
// window opens.
extern std::uint8_t LandToolSurfaceStyle;
extern std::uint8_t LandToolEdgeStyle;

inline constexpr std::uint32_t LandToolSizeImageFirst = 0x9515;      // + size: the size shown as a grid
inline constexpr std::uint32_t TerrainStyleSwatchFirst = 0x95BA;     // + terrain style
inline constexpr std::uint32_t EdgeStyleSwatchFirst = 0x95C2;        // + edge style
