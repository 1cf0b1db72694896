// Building the asset catalogue from the subsystems' tables.
#include "draw/asset_catalogue.h"

#include "draw/image_store.h"

namespace {

// Gives every asset row its image numbers in two passes over one list of rows. The first checks
// each row and claims the fixed numbers; the second places the allocated rows, so they cannot take
// a number that a later fixed row needs. The slots record who owns each number, and both passes
// consult them. A failure returns at once and leaves the catalogue partly built.
std::string DescribeRow(const AssetRow& row) {
    return std::string("\"") + row.depicts + "\" (" + std::to_string(row.first) + ", " + std::to_string(row.count) +
           " images)";
}

// The row's range must be checked beforehand, because the slots are indexed without a test. On a
// clash, the numbers claimed before it stay claimed.
bool ClaimNumbers(AssetCatalogue& catalogue, int rowIndex, std::string& error) {
    const AssetRow& row = catalogue.rows[static_cast<std::size_t>(rowIndex)];
    for (int index = 0; index < row.count; ++index) {
        AssetSlot& slot = catalogue.slots[static_cast<std::size_t>(row.first + index)];
        if (slot.row >= 0) {
            error = "image " + std::to_string(row.first + index) + " of " + DescribeRow(row) + " is claimed by " +
                    DescribeRow(catalogue.rows[static_cast<std::size_t>(slot.row)]);
            return false;
        }
        slot = AssetSlot{.row = rowIndex, .index = index};
    }
    return true;
}

// The lowest first number of `count` unclaimed numbers in a row, or -1.
int FindFreeRun(const AssetCatalogue& catalogue, int count) {
    // For count 3 with only number 2 claimed, the run restarts at 3 and is complete at number 5,
    // so 3 is returned.
    int runStart = 0;
    for (int number = 0; number < ImageCount; ++number) {
        if (catalogue.slots[static_cast<std::size_t>(number)].row >= 0) {
            runStart = number + 1;
        } else if (number - runStart + 1 == count) {
            return runStart;
        }
    }
    return -1;
}

}  // namespace

bool BuildAssetCatalogue(std::span<const std::span<const AssetRow>> tables, AssetCatalogue& catalogue,
                         std::string& error) {
    catalogue.rows.clear();
    catalogue.slots.assign(ImageCount, AssetSlot{});
    for (std::span<const AssetRow> table : tables) {
        // The rows are copied, so filling in `first` later leaves the subsystems' tables
        // unchanged.
        catalogue.rows.insert(catalogue.rows.end(), table.begin(), table.end());
    }
    const int rowCount = static_cast<int>(catalogue.rows.size());
    for (int rowIndex = 0; rowIndex < rowCount; ++rowIndex) {
        const AssetRow& row = catalogue.rows[static_cast<std::size_t>(rowIndex)];
        if (row.count < 1 || row.count > ImageCount) {
            error = DescribeRow(row) + " holds no images";
            return false;
        }
        if (row.first == AssetNumberAllocated) {
            continue;
        }
        // Subtracting the checked count avoids the overflow that first + count could cause.
        if (row.first < 0 || row.first > ImageCount - row.count) {
            error = DescribeRow(row) + " lies outside the image table";
            return false;
        }
        if (!ClaimNumbers(catalogue, rowIndex, error)) {
            return false;
        }
    }
    for (int rowIndex = 0; rowIndex < rowCount; ++rowIndex) {
        AssetRow& row = catalogue.rows[static_cast<std::size_t>(rowIndex)];
        if (row.first != AssetNumberAllocated) {
            continue;
        }
        row.first = FindFreeRun(catalogue, row.count);
        if (row.first < 0) {
            row.first = AssetNumberAllocated;
            error = DescribeRow(row) + " finds no free run of numbers";
            return false;
        }
        // Cannot clash, since FindFreeRun returned only unclaimed numbers.
        ClaimNumbers(catalogue, rowIndex, error);
    }
    return true;
}
