// The generated art of path surfaces, drawn as isometric shapes on the painters' frame.
#pragma once

#include "asset_art.h"

PaintedImage PaintPathArt(const AssetRow& row, int index, int number);
