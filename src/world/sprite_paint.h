// The sprite part of the paint walk: the records on one tile handed to their kind's painter.
// The painters and the paint session live in folders above; they fill the hooks here at start.
#pragma once

#include <cstdint>

#include "core/records/sprite.h"

// The drawing area being painted, in view units at its zoom (the paint session fills it from
// the current drawing area).
struct SpritePaintArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int zoom = 0;
};

// A kind's painter: the record, its z and its image direction (view rotation * 8 + direction,
// AND 31). Paint entries it adds belong to the current paint object set below.
using SpritePainter = void (*)(std::uint16_t spriteIndex, int z, int imageDirection);

// Indexed by SpriteKind; each folder installs its kind's row at start (no-op until then).
extern SpritePainter SpritePaintHandlers[SpriteKindCount];

// What the paint session does for each record it is handed (no-ops until it installs them).
struct SpritePaintSessionHooks {
    void (*setInteractionKind)(std::uint8_t kind);                           // kind 2, sprite
    void (*setCurrentObject)(std::uint16_t spriteIndex, int originX, int originY);
};
extern SpritePaintSessionHooks SpritePaintSession;

inline constexpr std::uint8_t SpriteInteractionKind = 2;

// Paints the sprites on the tile of world point (x, y) whose screen boxes overlap the area.
// Nothing at zoom 2 or farther, nor for a point at 4,096 or more (or below 0) on either axis.
void PaintTileSprites(int x, int y, const SpritePaintArea& area);
