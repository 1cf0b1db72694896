// The height marks: one range of images, one per land step, shared by the land, path, entrance
// and track painters, each with its own colour and rounding.
#pragma once

#include <cstdint>

#include "draw/image_store.h"

inline constexpr std::uint16_t HeightMarkImages = 39'497;
// Enough for the highest mark any element can need: base height 255 (z 1,020) plus the largest
// lift a painter adds (8 on slopes, then 3), in steps of 16.
inline constexpr int HeightMarkImageCount = (255 * 4 + 8 + 3) / 16 + 1;
// Marks stand at the tile's centre in the painter's frame.
inline constexpr int HeightMarkOffset = 16;

// The mark for `markZ` (world z, the painter's own rounding already added) in remap colour
// `colour`: step markZ / 16, kept inside the range.
ImageId HeightMarkImage(int markZ, std::uint8_t colour);
