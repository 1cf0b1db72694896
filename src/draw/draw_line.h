// One-pixel lines on zoom-0 drawing areas.
#pragma once

#include <cstdint>

#include "draw/image_draw.h"

// Draws a line as many pixels long as its longer extent, in the area's coordinates and clipped
// to it: the start point is drawn and the end point is not, except that a line longer across than
// down and running leftwards draws its end point and not its start. A line of zero length draws
// nothing.
void DrawLine(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::uint8_t colour,
              const DrawingArea* area);
