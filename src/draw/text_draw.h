// Drawing formatted texts glyph by glyph into a drawing area, with the control bytes and colour
// codes they carry. Texts are spans of the bytes the caller has (see text_measure.h); drawing
// stops at the text's zero or at the span's end, whichever comes first.
#pragma once

#include <cstdint>
#include <span>

#include "draw/image_draw.h"

// Draws the text with its start point at (x, y) in the area's coordinates, in CurrentFont (left
// as the text leaves it) and in the colours of `colour` (text_draw_colours.h). Clipped to the
// area; lines above or below it are only scanned, glyphs left of it only advanced over.
void DrawTextString(std::span<const std::uint8_t> text, int x, int y, std::uint8_t colour, const DrawingArea* area);

// As DrawTextString, but draws (or passes over as invisible) at most `budget` glyphs and inline
// images; returns the budget left.
int DrawTextStringLimited(std::span<const std::uint8_t> text, int x, int y, std::uint8_t colour,
                          const DrawingArea* area, int budget);

// As DrawTextString for the labels of the park view: glyph i is drawn `offsets[i]` pixels lower
// (0 past the table's end), and the text counts as visible from 20 pixels above the area to 60
// below it.
void DrawLabelTextString(std::span<const std::uint8_t> text, int x, int y, std::uint8_t colour,
                         const DrawingArea* area, std::span<const std::int8_t> offsets);
