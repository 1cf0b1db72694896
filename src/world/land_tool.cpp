// The land tool's choices.
#include "world/land_tool.h"

#include "world/land_commands.h"

std::int16_t LandToolSize = 0;
std::uint8_t LandToolSurfaceStyle = LandStyleNone;
std::uint8_t LandToolEdgeStyle = LandStyleNone;
