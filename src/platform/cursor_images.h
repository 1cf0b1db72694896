// The mouse cursors' pictures: placeholders drawn in code, one per cursor resource of the game.
#pragma once

#include <cstdint>

#include "platform/host.h"

inline constexpr std::int32_t GameCursorCount = 24;
// The cursor resources in the order the game loads them; index 0 is the ordinary arrow.
inline constexpr std::int32_t GameCursorResources[GameCursorCount] = {
    116, 109, 110, 112, 120, 119, 124, 131, 127, 128, 129, 130,
    132, 133, 138, 137, 139, 141, 142, 143, 144, 145, 158, 159,
};

inline constexpr std::int32_t CursorImageSize = 32;   // every picture: 32 x 32, one byte per pixel

// The picture of a cursor resource (static storage, ready for the host's createCursor); an image
// without pixels for a number that is no cursor resource.
HostCursorImage CursorImageForResource(std::int32_t resource);
