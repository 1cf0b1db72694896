// Litter on the paths: dropped by guests, swept by handymen, cleared by building, at most
// LitterCap pieces. It has no update; the painter is render's (render/effect_paint.h).
#pragma once

#include <cstdint>

#include "core/records/sprite_views.h"
#include "world/sprite_table.h"

enum LitterType : std::uint8_t {
    LitterVomit,
    LitterVomitAlt,
    LitterEmptyCan,
    LitterRubbish,
    LitterEmptyBurgerBox,
    LitterTypeCount,   // sizes tables; never stored
};

inline constexpr int LitterCap = 500;

// By litter type: the first of its two images.
inline constexpr std::uint32_t LitterImageTable[LitterTypeCount] = {0xE057, 0xE059, 0xE05B, 0xE05D, 0xE05F};

inline LitterRecord& Litter(std::uint16_t index) { return reinterpret_cast<LitterRecord&>(SpriteTable[index]); }

// A piece four units ahead of (x, y) along direction (0..31), on a path at about height z, on
// land the park owns or holds the rights of; nothing under the ground or off a path. At the cap
// the newest piece makes room.
void DropLitterAhead(int x, int y, int z, int direction, int type);

// Every piece on the tile of (x, y) within 32 of height z.
void RemoveLitterOnTile(int x, int y, int z);

// The pieces within 8 of (x, y) and 16 of z (a handyman's sweep).
void SweepLitterNear(int x, int y, int z);
