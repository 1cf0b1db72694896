// Map animation list.
#include "world/map_animation.h"

#include <algorithm>
#include <iterator>

namespace {

// Keeps a bounded list of animated map spots, packed into its first MapAnimationCount slots.
// Adding skips duplicates, and the update asks the handler of each record's kind whether to keep
// it. This default handler always says yes, so a kind's records stay until another handler is put
// in the table.
bool KeepMapAnimation(int, int, int) { return true; }

}  // namespace

MapAnimationHandler MapAnimationHandlers[MapAnimationKindCount] = {
    KeepMapAnimation, KeepMapAnimation, KeepMapAnimation, KeepMapAnimation,
    KeepMapAnimation, KeepMapAnimation, KeepMapAnimation, KeepMapAnimation,
    KeepMapAnimation, KeepMapAnimation, KeepMapAnimation,
};
static_assert(std::size(MapAnimationHandlers) == MapAnimationKindCount);

void ResetMapAnimationHandlers() { std::fill(std::begin(MapAnimationHandlers), std::end(MapAnimationHandlers), KeepMapAnimation); }

void AddMapAnimation(int worldX, int worldY, int baseHeight, MapAnimationKind kind) {
    // A full list drops the request silently.
    if (MapAnimationCount >= MapAnimationSlots) {
        return;
    }
    const MapAnimation added = {
        .baseHeight = static_cast<std::uint8_t>(baseHeight),
        .kind = kind,
        .x = static_cast<std::uint16_t>(worldX),
        .y = static_cast<std::uint16_t>(worldY),
    };
    for (int index = 0; index < MapAnimationCount; ++index) {
        const MapAnimation& record = MapAnimations[index];
        // Compared after narrowing to the stored widths, so equal records match exactly.
        if (record.x == added.x && record.y == added.y && record.baseHeight == added.baseHeight &&
            record.kind == added.kind) {
            return;
        }
    }
    MapAnimations[MapAnimationCount++] = added;
}

void UpdateMapAnimations() {
    // A loaded park may claim more records than the list has.
    MapAnimationCount = std::min<std::uint16_t>(MapAnimationCount, MapAnimationSlots);
    int index = 0;
    while (index < MapAnimationCount) {
        // A copy, so changes to the list inside the handler cannot alter it.
        const MapAnimation record = MapAnimations[index];
        // The range check must come first, as it guards the table index; unknown kinds are
        // dropped.
        bool keep = record.kind < MapAnimationKindCount &&
                    MapAnimationHandlers[record.kind](record.x, record.y, record.baseHeight);
        if (keep) {
            ++index;
            continue;
        }
        // Closing the gap keeps the order; the index stays put because the next record has moved
        // into this slot.
        std::copy(MapAnimations + index + 1, MapAnimations + MapAnimationCount, MapAnimations + index);
        --MapAnimationCount;
    }
}
