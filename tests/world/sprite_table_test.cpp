/*
 * Exercises the sprite table through creating, freeing, relisting and moving records, and checks
 * the bookkeeping that ties them together. A record sits on one doubly linked list, whose head and
 * count are kept per list, and a used record also sits on a singly linked chain for the tile under
 * it. Tests drive the public calls, then read the global tables directly or ask CheckSpriteLists
 * for a verdict on the whole block. The fixture rebuilds the shared state before each test, so
 * record indices are predictable: the first record created is 0, the next 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "core/park_state.h"
#include "core/user_strings.h"
#include "world/sprite_table.h"
#include "world/view_rotation.h"

namespace {

// The table, its lists and the view rotation are globals that outlive a test, so they are put back
// here. ResetSprites comes after ResetParkStateBlock because the lists it builds live inside that
// block. ViewRotation needs its own reset: the screen box test leaves it at 1.
class SpriteTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        ViewRotation = 0;
        ResetSprites();
    }
};

// Reads the kept counter instead of walking the free list, so it is only as right as the counter;
// CheckSpriteLists is what compares the two.
int FreeCount() { return SpriteListCounts[SpriteListSlot(SpriteListFree)]; }

// CreateSprite is told only whether the record is an effect, so the kind is filled in afterwards,
// as a caller in the game must do. A refused creation gives SpriteIndexNone, which must not be
// used as an index, and is passed on for the test to judge.
std::uint16_t CreateOfKind(bool effect, std::uint8_t kind) {
    std::uint16_t index = CreateSprite(effect);
    if (index != SpriteIndexNone) {
        SpriteTable[index].spriteKind = kind;
    }
    return index;
}

// Every record reached by the tile chains, with the chain it was found on; fails the test when
// a record is on a chain its position does not name, on two chains, or free.
std::map<int, int> WalkTileChains() {
    // Keyed by record with the entry as value, so two walks compare equal when the records sit on
    // the same tiles, whatever their order within a chain.
    std::map<int, int> found;
    // The range takes in the off-map entry too, so records waiting off the map are found like the
    // others.
    for (int entry = 0; entry < SpriteTileIndexSize; ++entry) {
        for (std::uint16_t index = SpriteTileIndex[entry]; index != SpriteIndexNone;
             index = SpriteTable[index].nextOnTile) {
            const SpriteRecord& sprite = SpriteTable[index];
            EXPECT_NE(sprite.spriteList, SpriteListFree) << "free record " << index << " on a tile chain";
            EXPECT_EQ(SpriteTileEntry(sprite.x, sprite.y), entry) << "record " << index;
            EXPECT_TRUE(found.emplace(index, entry).second) << "record " << index << " on two chains";
            if (found.size() > MaxSprites) {
                ADD_FAILURE() << "tile chains loop";
                return found;
            }
        }
    }
    return found;
}

}  // namespace

TEST_F(SpriteTableTest, ResetLeavesEveryRecordFreeInIndexOrder) {
    EXPECT_TRUE(CheckSpriteLists(ParkState));
    EXPECT_EQ(FreeCount(), MaxSprites);
    EXPECT_EQ(SpriteListHeads[SpriteListSlot(SpriteListFree)], 0);
    // Starts at 1 because the free list holds slot 0; the remaining lists must be empty.
    for (int slot = 1; slot < SpriteListCount; ++slot) {
        EXPECT_EQ(SpriteListHeads[slot], SpriteIndexNone);
        EXPECT_EQ(SpriteListCounts[slot], 0);
    }
    for (std::uint16_t expected = 0; expected < 5; ++expected) {
        EXPECT_EQ(CreateSprite(false), expected);
    }
    EXPECT_EQ(SpriteListCounts[SpriteListSlot(SpriteListGeneral)], 5);
    EXPECT_EQ(SpriteListHeads[SpriteListSlot(SpriteListGeneral)], 4) << "new records go to the head";
}

// An effect needs free records plus living effects to exceed 300, and at least one free record;
// other records need just the free one. So 300 free with 5 effects gives 305 and passes, 295 with
// 5 gives exactly 300 and fails, and 0 with 400 passes the sum but has no record to give.
TEST_F(SpriteTableTest, CreationLimits) {
    struct Case {
        const char* what;
        int effectsFirst;   // effects alive
        int freeLeft;       // free records left before the last try
        bool effect;
        bool created;
    };
    constexpr Case cases[] = {
        {"effect with 301 free and no effects", 0, 301, true, true},
        {"effect with 300 free and no effects", 0, 300, true, false},
        {"effect with 300 free and 5 effects", 5, 300, true, true},
        {"effect with 295 free and 5 effects", 5, 295, true, false},
        {"effect with none free and 400 effects", 400, 0, true, false},
        {"other record with one free", 0, 1, false, true},
        {"other record with none free", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSprites();
        // Effects go in first, while the table is nearly empty; after the filling below they could
        // be refused.
        for (int i = 0; i < c.effectsFirst; ++i) {
            ASSERT_NE(CreateOfKind(true, SpriteKindMisc), SpriteIndexNone);
        }
        // Fills with records that are not effects, since these may use up the table to the last
        // record and leave the number of effects as set above.
        while (FreeCount() > c.freeLeft) {
            ASSERT_NE(CreateOfKind(false, SpriteKindPerson), SpriteIndexNone);
        }
        std::uint16_t index = CreateOfKind(c.effect, SpriteKindMisc);
        EXPECT_EQ(index != SpriteIndexNone, c.created);
        EXPECT_TRUE(CheckSpriteLists(ParkState));
    }
}

// The spare count is free records plus effects less 300. Ten effects take ten free records and add
// ten effects, so the sum stands still. With 200 free and 10 effects it would be 200 + 10 - 300 =
// -90, which is reported as 0.
TEST_F(SpriteTableTest, SpareCountForVehicles) {
    EXPECT_EQ(GetSpareSpriteCount(), MaxSprites - 300);
    for (int i = 0; i < 10; ++i) {
        CreateOfKind(true, SpriteKindMisc);
    }
    EXPECT_EQ(GetSpareSpriteCount(), MaxSprites - 300) << "an effect makes way for a car";
    while (FreeCount() > 200) {
        CreateOfKind(false, SpriteKindVehicle);
    }
    EXPECT_EQ(GetSpareSpriteCount(), 0) << "never below zero";
}

TEST_F(SpriteTableTest, FreedRecordIsHandedOutNextAndReleasesItsName) {
    TextId reason = 0;
    // A result of 0 means the name was not stored, and the slot check further down would then
    // prove nothing.
    const TextId name = AddUserString("Mr Bun", 0, reason);
    ASSERT_NE(name, 0);
    CreateOfKind(false, SpriteKindPerson);
    // The middle one of three, so moving it to the persons list has to join its two neighbours on
    // the general list.
    std::uint16_t b = CreateOfKind(false, SpriteKindPerson);
    CreateOfKind(false, SpriteKindPerson);
    MoveSpriteToList(b, SpriteListPersons);
    SpriteTable[b].nameId = name;
    MoveSprite(b, 500, 600, 32);
    FreeSprite(b);

    // The low ten bits of the id pick the slot, and a slot whose first byte is 0 counts as unused.
    EXPECT_EQ(ParkState.userStrings[name & 0x3FF][0], 0) << "the typed name's slot is free again";
    EXPECT_EQ(SpriteTable[b].spriteKind, SpriteKindFree);
    EXPECT_EQ(SpriteListHeads[SpriteListSlot(SpriteListFree)], b);
    EXPECT_EQ(SpriteTileIndex[SpriteTileEntry(500, 600)], SpriteIndexNone) << "off its tile chain";
    EXPECT_TRUE(CheckSpriteLists(ParkState));
    // The free list is last in, first out: b went back to its head and so comes out before the
    // records that were never used.
    EXPECT_EQ(CreateSprite(false), b);
}

TEST_F(SpriteTableTest, NewRecordWaitsOffTheMap) {
    std::uint16_t index = CreateOfKind(false, SpriteKindLitter);
    const SpriteRecord& sprite = SpriteTable[index];
    EXPECT_EQ(sprite.x, SpriteOffMap);
    EXPECT_EQ(sprite.screenLeft, SpriteOffMap);
    EXPECT_EQ(sprite.drawHalfWidth, 16);
    EXPECT_EQ(sprite.drawHeightAbove, 20);
    EXPECT_EQ(sprite.drawHeightBelow, 8);
    EXPECT_EQ(SpriteTileIndex[SpriteTileOffMap], index);
    // Repositioning must pass over records at SpriteOffMap; projecting that marker as if it were a
    // coordinate would give the record a box on the screen.
    RepositionAllSprites();
    EXPECT_EQ(sprite.screenLeft, SpriteOffMap) << "still not drawable";
}

TEST_F(SpriteTableTest, ScreenBoxInEachRotation) {
    // x = 100, y = 40, z = 16 with the default extents (half width 16, 20 above, 8 below); the
    // points worked by hand from the four projections.
    struct Case { int rotation; int left, top, right, bottom; };
    // With rotation 0, sx = y - x = -60 and sy = (x + y) / 2 - z = 54. The box is then -60 - 16 =
    // -76 to -60 + 16 = -44 across, and 54 - 20 = 34 to 54 + 8 = 62 down.
    constexpr Case cases[] = {
        {0, -76, 34, -44, 62},      // sx = -60,  sy = 70 - 16
        {1, -156, -66, -124, -38},  // sx = -140, sy = -30 - 16
        {2, 44, -106, 76, -78},     // sx = 60,   sy = -70 - 16
        {3, 124, -6, 156, 22},      // sx = 140,  sy = 30 - 16
    };
    std::uint16_t index = CreateOfKind(false, SpriteKindPerson);
    MoveSprite(index, 100, 40, 16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        ViewRotation = static_cast<std::uint8_t>(c.rotation);
        // The box is stored in the record, so a new ViewRotation has no effect on it until the
        // sprites are repositioned. The world position must come through unchanged.
        RepositionAllSprites();
        const SpriteRecord& sprite = SpriteTable[index];
        EXPECT_EQ(sprite.screenLeft, c.left);
        EXPECT_EQ(sprite.screenTop, c.top);
        EXPECT_EQ(sprite.screenRight, c.right);
        EXPECT_EQ(sprite.screenBottom, c.bottom);
        EXPECT_EQ(sprite.x, 100);
        EXPECT_EQ(sprite.y, 40);
        EXPECT_EQ(sprite.z, 16);
    }
    // Halving rounds down for negatives: (0 - 3) / 2 is -2 in rotation 1.
    ViewRotation = 1;
    // MoveSprite works out the box itself with the current rotation, so no repositioning follows.
    // Division that rounds toward zero would give -1 and a top of -21 instead of -22.
    MoveSprite(index, 3, 0, 0);
    EXPECT_EQ(SpriteTable[index].screenTop, -2 - 20);
}

TEST_F(SpriteTableTest, MovingWithinATileLeavesTheChainAlone) {
    std::uint16_t a = CreateOfKind(false, SpriteKindPerson);
    std::uint16_t b = CreateOfKind(false, SpriteKindPerson);
    MoveSprite(a, 40, 40, 0);
    MoveSprite(b, 50, 50, 0);
    int entry = SpriteTileEntry(40, 40);
    ASSERT_EQ(entry, 1 * 128 + 1);
    // New arrivals are pushed at the head, so the chain runs b, a.
    ASSERT_EQ(SpriteTileIndex[entry], b);
    // 63 / 32 and 32 / 32 are both 1, so the entry is still 129. Unlinking and pushing again would
    // put a in front of b.
    MoveSprite(a, 63, 32, 8);
    EXPECT_EQ(SpriteTileIndex[entry], b) << "a move within the tile does not push the record again";
    EXPECT_EQ(SpriteTable[b].nextOnTile, a);
    // 64 / 32 is 2, so the record goes to entry 2 * 128 + 1 = 257. It was last on its old chain,
    // and b's link has to be ended.
    MoveSprite(a, 64, 32, 8);
    EXPECT_EQ(SpriteTileIndex[entry], b);
    EXPECT_EQ(SpriteTable[b].nextOnTile, SpriteIndexNone);
    EXPECT_EQ(SpriteTileIndex[SpriteTileEntry(64, 32)], a);
}

// An entry is (x / 32) * 128 + y / 32, so the far corner gives 127 * 128 + 127 = 16383. Negative
// positions need a test before the division, since -1 / 32 is 0 in C++ and would land on the first
// tile.
TEST_F(SpriteTableTest, TileEntriesRunXFirstAndSendStrayPositionsOffTheMap) {
    EXPECT_EQ(SpriteTileEntry(32, 0), 128);
    EXPECT_EQ(SpriteTileEntry(0, 32), 1);
    EXPECT_EQ(SpriteTileEntry(4095, 4095), 16383);
    EXPECT_EQ(SpriteTileEntry(SpriteOffMap, 100), SpriteTileOffMap);
    EXPECT_EQ(SpriteTileEntry(4096, 0), SpriteTileOffMap);
    EXPECT_EQ(SpriteTileEntry(0, -1), SpriteTileOffMap);
    EXPECT_EQ(SpriteTileEntry(-1, 0), SpriteTileOffMap);
}

TEST_F(SpriteTableTest, ClearFreeSpritesKeepsOnlyTheListFields) {
    std::uint16_t index = CreateOfKind(false, SpriteKindPerson);
    SpriteRecord& sprite = SpriteTable[index];
    sprite.subKind = 7;
    sprite.kindData[100] = 0x55;
    MoveSprite(index, 300, 300, 40);
    FreeSprite(index);
    // The link is read before clearing, because the free list must keep its order through it.
    std::uint16_t next = sprite.nextInList;
    ClearFreeSprites();

    // Starts from all zeros, so the sub-kind, the kind data, the position and even the tile link
    // must be wiped. The previous link is SpriteIndexNone because the record just freed heads the
    // free list.
    SpriteRecord expected {};
    expected.spriteKind = SpriteKindFree;
    expected.spriteList = SpriteListFree;
    expected.spriteIndex = index;
    expected.nextInList = next;
    expected.prevInList = SpriteIndexNone;
    EXPECT_EQ(std::memcmp(&sprite, &expected, sizeof sprite), 0);
    EXPECT_TRUE(CheckSpriteLists(ParkState));
}

TEST_F(SpriteTableTest, ListsAndChainsHoldUnderRandomUse) {
    std::mt19937 random(20240611);
    // A second account of list membership, kept apart from the table, from which the expected
    // counts and limits are worked out.
    std::array<int, MaxSprites> model;   // list each record is on, as the test expects it
    model.fill(SpriteListFree);
    constexpr std::uint8_t usedLists[] = {SpriteListTrains, SpriteListPersons, SpriteListMisc,
                                          SpriteListLitter, SpriteListGeneral};
    // Gives up after 64 draws, since the table may hold few used records or none; the step then
    // changes nothing.
    auto randomUsed = [&]() -> int {
        for (int tries = 0; tries < 64; ++tries) {
            int index = static_cast<int>(random() % MaxSprites);
            if (model[index] != SpriteListFree) {
                return index;
            }
        }
        return -1;
    };
    auto count = [&](int list) { return static_cast<int>(std::count(model.begin(), model.end(), list)); };
    auto randomCoordinate = [&]() -> std::int16_t {
        switch (random() % 8) {
        case 0: return SpriteOffMap;
        case 1: return static_cast<std::int16_t>(4096 + random() % 100);   // beyond the map
        case 2: return static_cast<std::int16_t>(-1 - static_cast<int>(random() % 100));
        default: return static_cast<std::int16_t>(random() % 96);           // a few crowded tiles
        }
    };

    struct Phase { int create, free, relist; };   // out of 100; the rest are moves
    constexpr Phase fill {60, 10, 10};
    constexpr Phase drain {10, 50, 10};
    const Phase phases[] = {fill, fill, fill, drain, fill, drain, drain};   // the third fill meets the limits
    bool refusedAtTheLimit = false;
    // In a fill phase rolls 0 to 59 create, 60 to 69 free, 70 to 79 relist and 80 to 99 move.
    // Fills gain about half a record per step until creations are refused, and drains lose about
    // two in five.
    for (const Phase& phase : phases) {
        for (int step = 0; step < 4000; ++step) {
            int roll = static_cast<int>(random() % 100);
            if (roll < phase.create) {
                bool effect = random() % 3 == 0;
                // Counted before the call, as creation changes both sides of the rule. Effects are
                // counted by membership of the misc list, so a person relisted there raises the
                // sum as well.
                int freeCount = count(SpriteListFree);
                // Many effects lower the bar below zero, but an empty table still refuses.
                bool allowed = freeCount > 0 && (!effect || freeCount + count(SpriteListMisc) > 300);
                // Creation takes this record off the free list, so the head has to be noted
                // beforehand.
                std::uint16_t head = SpriteListHeads[SpriteListSlot(SpriteListFree)];
                std::uint16_t index = CreateSprite(effect);
                ASSERT_EQ(index != SpriteIndexNone, allowed);
                if (index == SpriteIndexNone) {
                    refusedAtTheLimit = true;
                    continue;
                }
                ASSERT_EQ(index, head);
                SpriteTable[index].spriteKind = effect ? SpriteKindMisc : SpriteKindPerson;
                model[index] = effect ? SpriteListMisc : SpriteListGeneral;
            } else if (int index = randomUsed(); index >= 0) {
                auto record = static_cast<std::uint16_t>(index);
                if (roll < phase.create + phase.free) {
                    FreeSprite(record);
                    model[index] = SpriteListFree;
                } else if (roll < phase.create + phase.free + phase.relist) {
                    std::uint8_t list = usedLists[random() % std::size(usedLists)];
                    // Relisting leaves the kind alone, so a person may end up on the litter list;
                    // CheckSpriteLists must accept that.
                    MoveSpriteToList(record, list);
                    model[index] = list;
                } else {
                    MoveSprite(record, randomCoordinate(), randomCoordinate(),
                               static_cast<std::int16_t>(random() % 256));
                }
            }
            if (step % 500 == 0 || step == 3999) {
                ASSERT_TRUE(CheckSpriteLists(ParkState));
                for (int i = 0; i < MaxSprites; ++i) {
                    ASSERT_EQ(SpriteTable[i].spriteList, model[i]) << "record " << i;
                }
                std::map<int, int> kept = WalkTileChains();
                // Together with the walk's own checks this shows that no used record has dropped
                // off the chains, those off the map included.
                ASSERT_EQ(static_cast<int>(kept.size()), MaxSprites - count(SpriteListFree));
                RebuildSpriteTileIndex();
                ASSERT_EQ(WalkTileChains(), kept) << "the rebuilt index finds each record where the kept one did";
            }
        }
    }
    EXPECT_TRUE(refusedAtTheLimit) << "the run should reach the table's limits";
}

TEST_F(SpriteTableTest, RebuiltChainsRunInFallingIndexOrder) {
    for (int i = 0; i < 3; ++i) {
        MoveSprite(CreateOfKind(false, SpriteKindPerson), 10, 10, 0);
    }
    // Leaving the tile and coming back puts record 0 at the head. Without this the kept chain
    // would already run 2, 1, 0 and the rebuild could not be told from doing nothing.
    MoveSprite(0, SpriteOffMap, SpriteOffMap, 0);
    MoveSprite(0, 10, 10, 0);
    ASSERT_EQ(SpriteTileIndex[0], 0) << "the kept chain runs 0, 2, 1";
    // Fills the index with junk to show that the rebuild takes nothing from the old entries.
    std::memset(SpriteTileIndex, 0x7F, sizeof SpriteTileIndex);   // as after a load
    RebuildSpriteTileIndex();
    EXPECT_EQ(SpriteTileIndex[0], 2);
    EXPECT_EQ(SpriteTable[2].nextOnTile, 1);
    EXPECT_EQ(SpriteTable[1].nextOnTile, 0);
    EXPECT_EQ(SpriteTable[0].nextOnTile, SpriteIndexNone);
    // No record stands on this tile, so the rebuild must also have emptied entries it had nothing
    // to put in.
    EXPECT_EQ(SpriteTileIndex[1], SpriteIndexNone);
}

TEST_F(SpriteTableTest, CheckRefusesDamagedTables) {
    for (int i = 0; i < 4; ++i) {
        CreateOfKind(false, SpriteKindPerson);   // general list: 3, 2, 1, 0
    }
    ASSERT_TRUE(CheckSpriteLists(ParkState));
    struct Case {
        const char* what;
        void (*damage)(ParkStateBlock& block);
    };
    // Each row breaks one rule of the table. MaxSprites is the first index past the end, linking 0
    // to 3 closes the ring 3, 2, 1, 0, and record 100 is still free because just four were
    // created.
    const Case cases[] = {
        {"next link out of the table", [](ParkStateBlock& b) { b.spriteTable[1].nextInList = MaxSprites; }},
        {"a cycle", [](ParkStateBlock& b) { b.spriteTable[0].nextInList = 3; }},
        {"broken back link", [](ParkStateBlock& b) { b.spriteTable[2].prevInList = 0; }},
        {"count too high", [](ParkStateBlock& b) { ++b.spriteListCounts[SpriteListSlot(SpriteListGeneral)]; }},
        {"head out of the table", [](ParkStateBlock& b) { b.spriteListHeads[SpriteListSlot(SpriteListTrains)] = 9999; }},
        {"record on two lists", [](ParkStateBlock& b) {
             // Record 0 ends the general list, so a walk from this head finds one record and the
             // count of 1 agrees; the fault lies in the sharing.
             b.spriteListHeads[SpriteListSlot(SpriteListTrains)] = 0;
             b.spriteListCounts[SpriteListSlot(SpriteListTrains)] = 1;
         }},
        {"list field wrong", [](ParkStateBlock& b) { b.spriteTable[2].spriteList = SpriteListLitter; }},
        {"own index wrong", [](ParkStateBlock& b) { b.spriteTable[10].spriteIndex = 11; }},
        {"unknown kind on a list", [](ParkStateBlock& b) { b.spriteTable[1].spriteKind = 4; }},
        {"free record with a kind", [](ParkStateBlock& b) { b.spriteTable[100].spriteKind = SpriteKindLitter; }},
        {"records missing from every list", [](ParkStateBlock& b) {
             // Record 4 heads the free list once 0 to 3 are taken. Cut after it and counted as 1,
             // that list agrees with itself, and only a tally over all lists shows that the later
             // records are gone.
             b.spriteTable[4].nextInList = SpriteIndexNone;
             b.spriteListCounts[SpriteListSlot(SpriteListFree)] = 1;
         }},
    };
    auto copy = std::make_unique<ParkStateBlock>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the damage from adding up and leaves ParkState itself
        // whole.
        std::memcpy(copy.get(), &ParkState, sizeof ParkState);
        c.damage(*copy);
        EXPECT_FALSE(CheckSpriteLists(*copy));
    }
}
