// A picture of a range of the generated images, for people to look over.
#pragma once

#include <string>

// Generates the image set and draws images `first` to `last` (inclusive) with the game's own
// blitter, each in a cell over its number, into a PNG magnified `scale` times (1..8). Glyphs are drawn in
// white with a black outline; palettes, colour maps and the text colour table as swatches.
bool WriteContactSheet(int first, int last, int scale, const std::string& path, std::string& error);
