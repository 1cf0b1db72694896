// The user-string store; the strings themselves live in the saved park.
#include "core/user_strings.h"

#include <cstring>

#include "core/park_state.h"

// Keeps names in fixed 32-byte slots inside ParkState, where a zero first byte marks a slot as
// free. AddUserString checks for duplicates and finds room in one pass, then hands out an id from
// which the other functions recover the slot with the mask 0x3FF.
static_assert(sizeof(ParkStateBlock::userStrings) == UserStringCount * (UserStringLength + 1));

namespace {

// A slot read from a saved park may lack its zero; never look past its 32 bytes.
bool SlotHolds(const char* slot, const char* text, std::size_t length) {
    // Without the test for the zero, "Park" would match a stored "Park 2".
    return std::memcmp(slot, text, length) == 0 && slot[length] == '\0';
}

}  // namespace

TextId AddUserString(const char* text, std::uint8_t flags, TextId& failureReason) {
    if (text == nullptr) {
        text = "";
    }
    const std::size_t length = strnlen(text, UserStringLength);
    int freeSlot = -1;
    // The loop runs to the end because a duplicate may sit behind a free slot.
    for (int slot = 0; slot < UserStringCount; ++slot) {
        const char* stored = ParkState.userStrings[slot];
        if (stored[0] == '\0') {
            freeSlot = slot;
        } else if (!(flags & UserStringAllowDuplicate) && length > 0 && SlotHolds(stored, text, length)) {
            failureReason = TextNameInUse;
            return 0;
        }
    }
    if (freeSlot < 0) {
        failureReason = TextTooManyNames;
        return 0;
    }
    char* slotBytes = ParkState.userStrings[freeSlot];
    // Clearing first supplies the terminating zero, as the copy below leaves it out.
    std::memset(slotBytes, 0, UserStringLength + 1);
    std::memcpy(slotBytes, text, length);
    // Slot 1023 with flags 4 gives 0x8000 + 0x3FF + 0x800 = 0x8BFF.
    return static_cast<TextId>(UserStringIdFirst + freeSlot + ((flags & 0x7F) << 9));
}

void FreeUserString(TextId id) {
    // The range is tested before masking; otherwise id 824 would clear slot 824.
    if (id >= UserStringIdFirst && id < UserStringIdEnd) {
        std::memset(ParkState.userStrings[id & 0x3FF], 0, UserStringLength + 1);
    }
}

const char* UserStringSlotText(int slot) { return ParkState.userStrings[slot & 0x3FF]; }

void ClearUserStrings() { std::memset(ParkState.userStrings, 0, sizeof ParkState.userStrings); }

bool CompareStrings(const char* a, const char* b) {
    return std::strcmp(a ? a : "", b ? b : "") == 0;
}
