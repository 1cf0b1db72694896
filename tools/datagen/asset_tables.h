// Every subsystem's table of the asset catalogue, in one list.
#pragma once

#include <span>
#include <string>

#include "draw/asset_catalogue.h"

// The subsystems' tables. A subsystem that names images adds its table here.
std::span<const std::span<const AssetRow>> SubsystemAssetTables();

// The catalogue of the whole game; false with the reason when the tables disagree.
bool BuildGameAssetCatalogue(AssetCatalogue& catalogue, std::string& error);
