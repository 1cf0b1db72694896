// The sprite table: claiming and freeing records, the six lists and the per-tile chains.
#include "world/sprite_table.h"

#include <bitset>
#include <cassert>
#include <cstring>

#include "core/user_strings.h"
#include "world/view_rotation.h"

// Hands out the records of a fixed table and links them by index in two independent ways: a doubly
// linked list by use, and a singly linked chain by tile. CreateSprite takes the head of the free
// list and puts the record on the off-map chain, MoveSprite carries it from tile to tile, and
// FreeSprite undoes both links. A record's chain is found from its own x and y, so a position
// written directly could leave it on the wrong chain. The chains must be built by ResetSprites or
// RebuildSpriteTileIndex before records are moved or freed.
std::uint16_t SpriteTileIndex[SpriteTileIndexSize];

namespace {

constexpr int TileShift = 5;          // 32 world units to a tile
constexpr int MapTiles = 128;

void PushOnTile(std::uint16_t index, int entry) {
    SpriteTable[index].nextOnTile = SpriteTileIndex[entry];
    SpriteTileIndex[entry] = index;
}

void UnlinkFromTile(std::uint16_t index, int entry) {
    // Following the address of the link rather than the record lets the head and a middle record
    // be unlinked alike.
    std::uint16_t* link = &SpriteTileIndex[entry];
    while (*link != index) {
        assert(*link != SpriteIndexNone && "a record is missing from its tile chain");
        if (*link == SpriteIndexNone) {
            return;
        }
        link = &SpriteTable[*link].nextOnTile;
    }
    *link = SpriteTable[index].nextOnTile;
}

void UpdateScreenBox(SpriteRecord& sprite, std::int16_t x, std::int16_t y, std::int16_t z) {
    if (x == SpriteOffMap) {
        // The other three edges keep their old values, so screenLeft has to be tested before they
        // mean anything.
        sprite.screenLeft = SpriteOffMap;
        return;
    }
    // With the extents CreateSprite sets, a view point of (100, 50) gives left 84, right 116, top
    // 30 and bottom 58.
    const ViewPoint at = ProjectToView(x, y, z, ViewRotation);
    const int sx = at.x;
    const int sy = at.y;
    // The box is kept in 16 bits, as stored.
    sprite.screenLeft = static_cast<std::int16_t>(sx - sprite.drawHalfWidth);
    sprite.screenRight = static_cast<std::int16_t>(sx + sprite.drawHalfWidth);
    sprite.screenTop = static_cast<std::int16_t>(sy - sprite.drawHeightAbove);
    sprite.screenBottom = static_cast<std::int16_t>(sy + sprite.drawHeightBelow);
}

bool IsUsed(const SpriteRecord& sprite) { return sprite.spriteList != SpriteListFree; }

}  // namespace

int SpriteTileEntry(std::int16_t x, std::int16_t y) {
    int tileX = x >> TileShift;
    int tileY = y >> TileShift;
    if (x < 0 || y < 0 || tileX >= MapTiles || tileY >= MapTiles) {
        return SpriteTileOffMap;
    }
    // The point (70, 40) lies on tile (2, 1) and gets entry 2 * 128 + 1 = 257.
    return tileX * MapTiles + tileY;
}

void ResetSprites() {
    ParkState.frameCounter = 0;
    std::memset(SpriteTable, 0, sizeof SpriteTable);
    for (int slot = 0; slot < SpriteListCount; ++slot) {
        SpriteListHeads[slot] = SpriteIndexNone;
        SpriteListCounts[slot] = 0;
    }
    for (int i = 0; i < MaxSprites; ++i) {
        SpriteRecord& sprite = SpriteTable[i];
        sprite.spriteKind = SpriteKindFree;
        sprite.spriteIndex = static_cast<std::uint16_t>(i);
        sprite.spriteList = SpriteListFree;
        sprite.nextInList = SpriteIndexNone;
        sprite.prevInList = i == 0 ? SpriteIndexNone : static_cast<std::uint16_t>(i - 1);
        if (i > 0) {
            SpriteTable[i - 1].nextInList = static_cast<std::uint16_t>(i);
        }
    }
    SpriteListHeads[SpriteListSlot(SpriteListFree)] = 0;
    SpriteListCounts[SpriteListSlot(SpriteListFree)] = MaxSprites;
    RebuildSpriteTileIndex();
}

std::uint16_t CreateSprite(bool effect) {
    int freeCount = SpriteListCounts[SpriteListSlot(SpriteListFree)];
    int effectCount = SpriteListCounts[SpriteListSlot(SpriteListMisc)];
    // With 20 effects alive, an effect needs more than 280 free records, while anything else may
    // take the last one.
    bool allowed = effect ? freeCount > SpriteEffectReserve - effectCount : freeCount > 0;
    std::uint16_t index = SpriteListHeads[SpriteListSlot(SpriteListFree)];
    if (!allowed || index == SpriteIndexNone) {
        return SpriteIndexNone;
    }
    MoveSpriteToList(index, effect ? SpriteListMisc : SpriteListGeneral);
    SpriteRecord& sprite = SpriteTable[index];
    sprite.x = SpriteOffMap;
    sprite.y = SpriteOffMap;
    sprite.z = 0;
    // The chain used here matches the off-map x just set, so a later MoveSprite or FreeSprite
    // finds the record there.
    PushOnTile(index, SpriteTileOffMap);
    // FreeSprite leaves a released name id in the record; clearing it keeps the next FreeSprite
    // from releasing it again.
    sprite.nameId = 0;
    sprite.drawHalfWidth = 16;
    sprite.drawHeightAbove = 20;
    sprite.drawHeightBelow = 8;
    sprite.spriteFlags = 0;
    sprite.screenLeft = SpriteOffMap;
    return index;
}

void MoveSpriteToList(std::uint16_t index, std::uint8_t list) {
    SpriteRecord& sprite = SpriteTable[index];
    if (sprite.spriteList == list) {
        return;
    }
    int oldSlot = SpriteListSlot(sprite.spriteList);
    int newSlot = SpriteListSlot(list);
    // The old neighbours are joined first, while the record still holds its links to them.
    if (sprite.prevInList == SpriteIndexNone) {
        SpriteListHeads[oldSlot] = sprite.nextInList;
    } else {
        SpriteTable[sprite.prevInList].nextInList = sprite.nextInList;
    }
    if (sprite.nextInList != SpriteIndexNone) {
        SpriteTable[sprite.nextInList].prevInList = sprite.prevInList;
    }
    std::uint16_t oldHead = SpriteListHeads[newSlot];
    sprite.prevInList = SpriteIndexNone;
    sprite.nextInList = oldHead;
    if (oldHead != SpriteIndexNone) {
        SpriteTable[oldHead].prevInList = index;
    }
    SpriteListHeads[newSlot] = index;
    sprite.spriteList = list;
    --SpriteListCounts[oldSlot];
    ++SpriteListCounts[newSlot];
}

void FreeSprite(std::uint16_t index) {
    SpriteRecord& sprite = SpriteTable[index];
    assert(IsUsed(sprite) && "freeing a free sprite");
    MoveSpriteToList(index, SpriteListFree);
    FreeUserString(sprite.nameId);   // a typed name; other ids are ignored
    sprite.spriteKind = SpriteKindFree;
    // x and y still hold the last position, as changing lists does not touch them, and so lead to
    // the right chain.
    UnlinkFromTile(index, SpriteTileEntry(sprite.x, sprite.y));
}

void MoveSprite(std::uint16_t index, std::int16_t x, std::int16_t y, std::int16_t z) {
    SpriteRecord& sprite = SpriteTable[index];
    int newEntry = SpriteTileEntry(x, y);
    // Read from the record before x and y are overwritten below; a move inside one tile leaves the
    // chain as it is.
    int oldEntry = SpriteTileEntry(sprite.x, sprite.y);
    if (newEntry != oldEntry) {
        UnlinkFromTile(index, oldEntry);
        PushOnTile(index, newEntry);
    }
    UpdateScreenBox(sprite, x, y, z);
    sprite.x = x;
    sprite.y = y;
    sprite.z = z;
}

void RepositionAllSprites() {
    for (int i = 0; i < MaxSprites; ++i) {
        SpriteRecord& sprite = SpriteTable[i];
        if (IsUsed(sprite)) {
            // The position is unchanged, so the chain stays and just the screen box is computed
            // anew.
            MoveSprite(static_cast<std::uint16_t>(i), sprite.x, sprite.y, sprite.z);
        }
    }
}

void RebuildSpriteTileIndex() {
    for (std::uint16_t& head : SpriteTileIndex) {
        head = SpriteIndexNone;
    }
    for (int i = 0; i < MaxSprites; ++i) {
        const SpriteRecord& sprite = SpriteTable[i];
        if (IsUsed(sprite)) {
            // nextOnTile is overwritten here, so whatever a loaded table held in it does not
            // matter.
            PushOnTile(static_cast<std::uint16_t>(i), SpriteTileEntry(sprite.x, sprite.y));
        }
    }
}

void ClearFreeSprites() {
    for (std::uint16_t index = SpriteListHeads[SpriteListSlot(SpriteListFree)]; index != SpriteIndexNone;) {
        SpriteRecord& sprite = SpriteTable[index];
        SpriteRecord cleared {};
        cleared.spriteKind = SpriteKindFree;
        cleared.spriteList = SpriteListFree;
        cleared.nextInList = sprite.nextInList;
        cleared.prevInList = sprite.prevInList;
        cleared.spriteIndex = sprite.spriteIndex;
        sprite = cleared;
        index = sprite.nextInList;
    }
}

int GetSpareSpriteCount() {
    // With 250 free records and 80 effects this gives 30; a result above 0 is also the condition
    // under which CreateSprite grants an effect.
    int spare = SpriteListCounts[SpriteListSlot(SpriteListFree)] - SpriteEffectReserve +
                SpriteListCounts[SpriteListSlot(SpriteListMisc)];
    return spare < 0 ? 0 : spare;
}

bool CheckSpriteLists(const ParkStateBlock& block) {
    std::bitset<MaxSprites> seen;
    int total = 0;
    for (int slot = 0; slot < SpriteListCount; ++slot) {
        std::uint8_t list = static_cast<std::uint8_t>(slot * 2);
        int count = 0;
        std::uint16_t previous = SpriteIndexNone;
        for (std::uint16_t index = block.spriteListHeads[slot]; index != SpriteIndexNone;) {
            // The range is tested first, since a stored index may lie outside the table; refusing
            // a seen record also ends a cyclic list.
            if (index >= MaxSprites || seen[index]) {
                return false;   // out of the table, a cycle, or on two lists
            }
            seen[index] = true;
            const SpriteRecord& sprite = block.spriteTable[index];
            bool kindFits = list == SpriteListFree ? sprite.spriteKind == SpriteKindFree
                                                   : sprite.spriteKind < SpriteKindCount;
            if (sprite.prevInList != previous || sprite.spriteList != list ||
                sprite.spriteIndex != index || !kindFits) {
                return false;
            }
            ++count;
            previous = index;
            index = sprite.nextInList;
        }
        if (count != block.spriteListCounts[slot]) {
            return false;
        }
        total += count;
    }
    // No record can be counted twice, so reaching the full count means none is missing from the
    // lists.
    return total == MaxSprites;
}
