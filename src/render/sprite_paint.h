// The sprite part of the paint walk: the records on one tile handed to their kind's painter, each
// as the paint session's current object.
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

// Indexed by SpriteKind; the kind's owner fills its row at start (FillHook, slots
// HookSlotSpritePainter*: effects and litter here, persons from park, vehicles from rides). A row
// nobody filled paints nothing.
extern SpritePainter SpritePaintHandlers[SpriteKindCount];

inline constexpr std::uint8_t SpriteInteractionKind = 2;

// Paints the sprites on the tile of world point (x, y) whose screen boxes overlap the area: for
// each, the interaction kind SpriteInteractionKind, the record as the current object and its
// position as the origin, then its kind's painter.
// Nothing at zoom 2 or farther, nor for a point at 4,096 or more (or below 0) on either axis.
void PaintTileSprites(int x, int y, const SpritePaintArea& area);
