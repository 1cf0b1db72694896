// The window system's rows of the asset catalogue.
#pragma once

#include <span>

#include "draw/asset_catalogue.h"

inline constexpr int SizeGripImage = 37'832;

std::span<const AssetRow> UiAssetRows();
