// The world's redraw requests, routed to the window manager once it is installed.
#include "world/invalidation.h"

namespace {

constexpr WorldInvalidationTable NoInvalidation = {
    .tile = [](int, int) {},
    .tileHeights = [](int, int, int, int) {},
    .tileHeightsSmall = [](int, int, int, int) {},
    .tileHeightsLarge = [](int, int, int, int) {},
    .sprite = [](const SpriteRecord&) {},
    .spriteNear = [](const SpriteRecord&) {},
};

}  // namespace

WorldInvalidationTable WorldInvalidation = NoInvalidation;

void ResetWorldInvalidation() { WorldInvalidation = NoInvalidation; }
