/*
 * Feeds small hand-written tables to the catalogue builder and checks which image numbers their
 * rows receive, then checks the game's own tables against numbers used elsewhere. Rows are
 * numbered on through the tables in the order given, and a slot leads back from an image number to
 * its row and the position within it.
 */
#include <gtest/gtest.h>

#include <string>

#include "asset_tables.h"
#include "draw/asset_catalogue.h"
#include "draw/image_store.h"

namespace {

// The spans only view the caller's arrays, so those must stay alive during the call.
bool Build(std::initializer_list<std::span<const AssetRow>> tables, AssetCatalogue& catalogue, std::string& error) {
    std::vector<std::span<const AssetRow>> list(tables);
    return BuildAssetCatalogue(list, catalogue, error);
}

}  // namespace

TEST(AssetCatalogue, AllocatedRowsTakeTheLowestFreeRunAfterFixedRows) {
    const AssetRow first[] = {{.first = 1, .count = 2, .depicts = "fixed"},
                              {.count = 3, .depicts = "allocated"}};
    // The row fixed at 5 stands in a later table but must be placed before the allocated row of
    // three, which would otherwise land on 3 to 5.
    const AssetRow second[] = {{.first = 5, .depicts = "fixed later"}, {.count = 1, .depicts = "one"}};
    AssetCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(Build({first, second}, catalogue, error)) << error;
    // Free: 0, then 3-4, then 6 on. Three in a row first fit at 6; one fits at 0.
    EXPECT_EQ(catalogue.rows[1].first, 6);
    EXPECT_EQ(catalogue.rows[3].first, 0);
    // The row of three covers 6 to 8, so image 7 is its second image, index 1.
    EXPECT_EQ(catalogue.slots[7].row, 1);
    EXPECT_EQ(catalogue.slots[7].index, 1);
    EXPECT_EQ(catalogue.slots[3].row, -1) << "unregistered";
    EXPECT_EQ(catalogue.slots[2].row, 0);
    EXPECT_EQ(catalogue.slots[2].index, 1);
}

TEST(AssetCatalogue, RefusesOverlapsEmptyRowsAndNumbersOutsideTheTable) {
    struct Case {
        const char* what;
        AssetRow a;
        AssetRow b;
    };
    // The overlap is the single number 14, shared by 10 to 14 and 14 to 15. In the last case the
    // fixed row leaves two free numbers for a row that needs three.
    const Case cases[] = {
        {"overlap", {.first = 10, .count = 5, .depicts = "a"}, {.first = 14, .count = 2, .depicts = "b"}},
        {"no images", {.first = 10, .count = 0}, {.first = 20}},
        {"past the end", {.first = ImageCount - 1, .count = 2}, {.first = 20}},
        {"negative", {.first = -5}, {.first = 20}},
        {"no room", {.first = 0, .count = ImageCount - 2}, {.count = 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AssetRow rows[] = {c.a, c.b};
        AssetCatalogue catalogue;
        std::string error;
        EXPECT_FALSE(Build({rows}, catalogue, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(AssetCatalogue, GameTablesAgreeWithTheNumbersTheGameNames) {
    AssetCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(BuildGameAssetCatalogue(catalogue, error)) << error;
    for (int colour = 0; colour < RemapColourCount; ++colour) {
        SCOPED_TRACE(colour);
        const AssetSlot& slot = catalogue.slots[RemapImageTable[colour]];
        ASSERT_GE(slot.row, 0);
        const AssetRow& row = catalogue.rows[static_cast<std::size_t>(slot.row)];
        EXPECT_EQ(row.art, AssetArtColourMap);
        // One row may cover several colours: `param` is the colour of its first image and the
        // index counts on from there, so a row with param 4 holds colour 6 at index 2.
        EXPECT_EQ(row.param + slot.index, colour);
    }
    for (int number = 57'515; number <= 57'534; ++number) {
        EXPECT_GE(catalogue.slots[static_cast<std::size_t>(number)].row, 0) << number << ": an intro image";
    }
    for (int number : {57'520, 57'524, 57'527, 57'534, 1226}) {
        const AssetRow& row = catalogue.rows[static_cast<std::size_t>(catalogue.slots[static_cast<std::size_t>(number)].row)];
        EXPECT_EQ(row.art, AssetArtPalette) << number;
    }
}
