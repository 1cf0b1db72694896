// The sprite part of the paint walk.
#include "render/sprite_paint.h"

#include "render/paint_session.h"
#include "world/sprite_table.h"
#include "world/view_rotation.h"

namespace {

// Walks the linked sprites of one tile, skips those whose screen box misses the drawing area, and
// hands the rest to a painter picked by kind. Before each handover it writes the session's current
// object, origin and map position, which the painter's entries then belong to. The table starts
// full of this no-op, so a kind without a painter is still a valid call.
void PaintNothing(std::uint16_t, int, int) {}

void SetSpriteObject(std::uint16_t spriteIndex, int originX, int originY) {
    PaintCurrentObject = PaintObject{.spriteIndex = spriteIndex};
    PaintOriginX = static_cast<std::int16_t>(originX);
    PaintOriginY = static_cast<std::int16_t>(originY);
    PaintMapPosition = {.x = static_cast<std::int16_t>(originX), .y = static_cast<std::int16_t>(originY)};
}

constexpr int FarthestSpriteZoom = 1;
constexpr int MapWorldSize = 4096;

}  // namespace

SpritePainter SpritePaintHandlers[SpriteKindCount] = {PaintNothing, PaintNothing, PaintNothing, PaintNothing};
static_assert(SpriteKindCount == 4, "one no-op painter per kind above");

void PaintTileSprites(int x, int y, const SpritePaintArea& area) {
    if (area.zoom > FarthestSpriteZoom || x < 0 || y < 0 || x >= MapWorldSize || y >= MapWorldSize) {
        return;
    }
    int entry = SpriteTileEntry(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    for (std::uint16_t index = SpriteTileIndex[entry]; index != SpriteIndexNone;) {
        const SpriteRecord& sprite = SpriteTable[index];
        // Read before the painter runs, so the walk does not depend on the record afterwards.
        std::uint16_t next = sprite.nextOnTile;
        PaintInteractionKind = SpriteInteractionKind;
        // Strict comparisons: boxes that just touch do not overlap.
        bool overlaps = area.top + area.height > sprite.screenTop && sprite.screenBottom > area.top &&
                        area.left + area.width > sprite.screenLeft && sprite.screenRight > area.left;
        if (overlaps && sprite.spriteKind < SpriteKindCount) {
            SetSpriteObject(index, sprite.x, sprite.y);
            // View rotation 3 and direction 10 give 34, which wraps to 2.
            int imageDirection = (ViewRotation * 8 + sprite.direction) & 31;
            SpritePaintHandlers[sprite.spriteKind](index, sprite.z, imageDirection);
        }
        index = next;
    }
}
