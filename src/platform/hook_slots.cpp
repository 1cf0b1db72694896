// Which hook slots their folders have filled, and the start-up check over them.
#include "platform/hook_slots.h"

#include <algorithm>

#include "platform/pending_hooks.h"

namespace {

// Checks the filled flags of the hook slots against the list of pending ones, which the build
// requires to be free of duplicates. Both searches return the first offending row, or null when
// there is none.
constexpr bool ListedOnce() {
    for (std::size_t i = 0; i < std::size(PendingHookSlots); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (PendingHookSlots[i] == PendingHookSlots[j]) return false;
        }
    }
    return true;
}
static_assert(ListedOnce());

bool IsPending(std::size_t slot) {
    return std::find(std::begin(PendingHookSlots), std::end(PendingHookSlots), slot) != std::end(PendingHookSlots);
}

const HookSlotRow* FindSlot(bool filled, bool pending) {
    for (std::size_t slot = 0; slot < HookSlotCount; ++slot) {
        // Both conditions must match: (false, false) finds an empty slot that is not listed as
        // pending, (true, true) a listed one that is filled.
        if ((HookSlotsFilled[slot] != 0) == filled && IsPending(slot) == pending) return &HookSlotRows[slot];
    }
    return nullptr;
}

}  // namespace

std::array<std::uint8_t, HookSlotCount> HookSlotsFilled{};

const HookSlotRow* FindUnfilledHookSlot() { return FindSlot(false, false); }
const HookSlotRow* FindStalePendingHookSlot() { return FindSlot(true, true); }
void ForgetFilledHookSlots() { HookSlotsFilled.fill(0); }
