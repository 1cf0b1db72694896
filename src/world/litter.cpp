// Dropping and removing litter, found through the tiles' sprite chains.
#include "world/litter.h"

#include <cstdlib>

#include "core/game_tick.h"
#include "world/direction.h"
#include "world/invalidation.h"
#include "world/land.h"
#include "world/map_store.h"

namespace {

constexpr int PathLitterHeight = 32;   // world z above a path's base that still lands on it

// A path at height z on the tile with no land above it (a path in a tunnel takes no litter).
bool OpenPathAt(int x, int y, int z) {
    const MapElement* element = GetTileElements(x, y);
    if (element == nullptr) return false;
    bool onPath = false;
    for (;; ++element) {
        const MapElementType type = GetElementType(*element);
        if (onPath && type == MapElementTypeSurface) return false;
        if (!onPath && type == MapElementTypePath && element->baseHeight * 4 <= z &&
            z < element->baseHeight * 4 + PathLitterHeight) {
            onPath = true;
        }
        if (IsLastElement(*element)) return onPath;
    }
}

void RemoveLitter(std::uint16_t index) {
    WorldInvalidation.sprite(SpriteTable[index]);
    FreeSprite(index);
}

// The piece dropped last; among equal ticks the one met last from the list's head.
void RemoveNewestLitter() {
    std::uint16_t newest = SpriteIndexNone;
    std::uint32_t newestTick = 0;
    for (std::uint16_t index = SpriteListHeads[SpriteListSlot(SpriteListLitter)]; index < MaxSprites;
         index = SpriteTable[index].nextInList) {
        const std::uint32_t tick = Litter(index).litterCreatedTick;
        if (newest == SpriteIndexNone || tick >= newestTick) {
            newest = index;
            newestTick = tick;
        }
    }
    if (newest != SpriteIndexNone) RemoveLitter(newest);
}

// The litter on the tile of (x, y) that `near` accepts, freed.
template <typename Near>
void RemoveLitterWhere(int x, int y, Near near) {
    const int entry = SpriteTileEntry(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    if (entry == SpriteTileOffMap) return;
    std::uint16_t index = SpriteTileIndex[entry];
    while (index < MaxSprites) {
        const SpriteRecord& sprite = SpriteTable[index];
        const std::uint16_t next = sprite.nextOnTile;
        if (sprite.spriteKind == SpriteKindLitter && near(sprite)) RemoveLitter(index);
        index = next;
    }
}

}  // namespace

void DropLitterAhead(int x, int y, int z, int direction, int type) {
    const DirectionDelta& delta = DirectionDeltas[(direction / 8) & 3];
    const int atX = x + delta.x / 8;
    const int atY = y + delta.y / 8;
    if (!CheckLandOwnedOrRights(atX, atY, z)) return;
    if (!OpenPathAt(atX, atY, z)) return;
    if (SpriteListCounts[SpriteListSlot(SpriteListLitter)] >= LitterCap) RemoveNewestLitter();
    const std::uint16_t index = CreateSprite(false);
    if (index == SpriteIndexNone) return;
    MoveSpriteToList(index, SpriteListLitter);
    SpriteRecord& sprite = SpriteTable[index];
    sprite.direction = static_cast<std::uint8_t>(direction);
    sprite.spriteKind = SpriteKindLitter;
    sprite.subKind = static_cast<std::uint8_t>(type);
    sprite.drawHalfWidth = 6;
    sprite.drawHeightAbove = 6;
    sprite.drawHeightBelow = 3;
    MoveSprite(index, static_cast<std::int16_t>(atX), static_cast<std::int16_t>(atY), static_cast<std::int16_t>(z));
    WorldInvalidation.sprite(sprite);
    Litter(index).litterCreatedTick = GameTickCounter;
}

void RemoveLitterOnTile(int x, int y, int z) {
    RemoveLitterWhere(x, y, [z](const SpriteRecord& sprite) { return std::abs(sprite.z - z) <= 32; });
}

void SweepLitterNear(int x, int y, int z) {
    RemoveLitterWhere(x, y, [x, y, z](const SpriteRecord& sprite) {
        return std::abs(sprite.z - z) <= 16 && std::abs(sprite.x - x) <= 8 && std::abs(sprite.y - y) <= 8;
    });
}
