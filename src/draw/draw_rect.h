// Filled rectangles and whole-area clears on drawing areas; images and lines live beside this.
#pragma once

#include <cstdint>

#include "draw/image_draw.h"

// The mode bits of FillRectangle's colour-and-mode word; bits 0-7 are the colour.
inline constexpr std::uint32_t FillColourMask = 0xFF;
inline constexpr std::uint32_t FillCheckered = 1u << 24;   // every other pixel, the corner always set
inline constexpr std::uint32_t FillRecolour = 1u << 25;    // through the colour map of bits 0-6

// Fills (width >> zoom) x (height >> zoom) pixels of the area with the colour.
void ClearDrawingArea(DrawingArea* area, std::uint8_t colour);

// Fills the rectangle with inclusive corners, in the area's coordinates, clipped to the area.
// Nothing for left > right or top > bottom. Checkered sets the pixels an even number of columns
// plus rows from the unclipped top-left corner; recolour sends every pixel p to map[p] (a colour
// past the colour maps changes nothing). Zoomed areas take the position, size and width divided
// by 2^zoom, as images do; the game fills zoomed areas only to recolour them.
void FillRectangle(std::int16_t left, std::int16_t right, std::int16_t top, std::int16_t bottom,
                   std::uint32_t colourAndMode, const DrawingArea* area);
