// The stored layout of one map animation record: an animated element's place and kind. The list
// and its routines are world's (world/map_animation.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

inline constexpr int MapAnimationSlots = 1'000;

enum MapAnimationKind : std::uint8_t {
    MapAnimationKindRideEntrance,
    MapAnimationKindQueuePath,
    MapAnimationKindSmallScenery,
    MapAnimationKindParkEntrance,
    MapAnimationKindTrackPiece112,
    MapAnimationKindTrackPiece113,
    MapAnimationKindTrackPiece114,
    MapAnimationKindTrackPiece120,
    MapAnimationKindTrackPiece173,
    MapAnimationKindGhostTrainDoors,
    MapAnimationKindBanner,
    MapAnimationKindCount,             // sizes tables; never stored
};

struct MapAnimation {                  // stored: 6 bytes
    std::uint8_t baseHeight;
    std::uint8_t kind;                 // MapAnimationKind
    std::uint16_t x;                   // world units
    std::uint16_t y;
};
static_assert(sizeof(MapAnimation) == 6 && offsetof(MapAnimation, kind) == 1 &&
              offsetof(MapAnimation, x) == 2 && offsetof(MapAnimation, y) == 4);
static_assert(std::is_trivially_copyable_v<MapAnimation>);
