// The screen redraws the world asks for when a tile, its contents or a sprite change. The window
// manager fills the table at start (FillHook, slots HookSlotWorldInvalidate*, platform/hook_slots.h);
// until then every entry is a no-op, never null.
#pragma once

#include <cstdint>

struct SpriteRecord;

struct WorldInvalidationTable {
    // The whole column of a tile (world units of its corner), up to the highest thing on a map.
    void (*tile)(int worldX, int worldY);
    // A tile's box between two heights (world z): every viewport; zoom 0 only; zoom 0 and 1.
    void (*tileHeights)(int worldX, int worldY, int bottomZ, int topZ);
    void (*tileHeightsSmall)(int worldX, int worldY, int bottomZ, int topZ);
    void (*tileHeightsLarge)(int worldX, int worldY, int bottomZ, int topZ);
    // A sprite's screen box in the viewports at zoom 0 and 1, or at zoom 0 only (Near).
    void (*sprite)(const SpriteRecord& sprite);
    void (*spriteNear)(const SpriteRecord& sprite);
};
extern WorldInvalidationTable WorldInvalidation;

// Every entry back to its no-op (start-up and tests).
void ResetWorldInvalidation();
