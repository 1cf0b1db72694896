// The images the game core names: the logo screens of the intro and their palettes.
#pragma once

#include <span>

#include "draw/asset_catalogue.h"

std::span<const AssetRow> CoreAssetRows();
