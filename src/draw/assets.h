// The images the drawing engine itself names: palettes, colour maps, fonts and sign slots.
#pragma once

#include <span>

#include "draw/asset_catalogue.h"

std::span<const AssetRow> DrawAssetRows();
