// The list of the subsystems' asset tables.
#include "asset_tables.h"

#include "core/assets.h"
#include "draw/assets.h"
#include "render/assets.h"
#include "world/assets.h"

// The array is static, so the returned span stays valid after the call; the four tables are
// collected once and later calls reuse the same list.
std::span<const std::span<const AssetRow>> SubsystemAssetTables() {
    static const std::span<const AssetRow> Tables[] = {
        DrawAssetRows(),
        CoreAssetRows(),
        WorldAssetRows(),
        RenderAssetRows(),
    };
    return Tables;
}

bool BuildGameAssetCatalogue(AssetCatalogue& catalogue, std::string& error) {
    return BuildAssetCatalogue(SubsystemAssetTables(), catalogue, error);
}
