// The depth sort: the key lists joined in key order, then entries of neighbouring keys reordered
// by their boxes. Compares only within two neighbouring keys, so it stays near linear.
#include <array>
#include <cstdint>

#include "render/paint_render.h"
#include "render/paint_session_internal.h"
#include "world/view_rotation.h"

namespace {

// Puts a column's entries into drawing order by relinking their next pointers; no entry moves in
// memory. SortPaintList joins the key lists, then for each pair of neighbouring keys MarkRange
// sets the work bits and SortRange acts on them, asking DrawnFirst about two boxes at a time.
// ViewRotation must still be the one the entries were built with, since their boxes and keys are
// already turned by it.
constexpr std::uint8_t SortReference = 0x01;   // still to be taken as a reference
constexpr std::uint8_t SortCompared = 0x02;    // takes part in comparisons
constexpr std::uint8_t SortRangeEnd = 0x80;    // first entry after the range

// Bit 0 is x, bit 1 y and bit 2 z. An axis along which the rotation makes boxes run downward has
// its far bit set and its near bit clear; z never turns.
struct SwapRule {
    std::uint8_t farBefore;    // comparisons 4..6 (R's far side before E's near side) that must hold
    std::uint8_t nearBefore;   // comparisons 1..3 that must not all hold
};
constexpr SwapRule SwapRules[4] = {
    {.farBefore = 0b000, .nearBefore = 0b111},
    {.farBefore = 0b001, .nearBefore = 0b110},
    {.farBefore = 0b011, .nearBefore = 0b100},
    {.farBefore = 0b010, .nearBefore = 0b101},
};

// The low three bits of an index are the near comparisons, the high three the far ones. Row 0
// holds 1 at indices 0 to 6 only; at 7 the boxes overlap on all axes and keep their order.
constexpr auto MakeSwapTable() {
    std::array<std::array<std::uint8_t, 64>, 4> table{};
    for (int rotation = 0; rotation < 4; ++rotation) {
        for (int index = 0; index < 64; ++index) {
            int near = index & 7;
            int far = index >> 3;
            table[static_cast<std::size_t>(rotation)][static_cast<std::size_t>(index)] =
                far == SwapRules[rotation].farBefore && near != SwapRules[rotation].nearBefore ? 1 : 0;
        }
    }
    return table;
}
// In rotation 0, let R span x 32 to 63 and E x 0 to 31, with equal y and z spans. Only the near y
// and z bits are set, giving index 6, so E goes first. With the roles exchanged the index is 15
// and nothing moves.
bool DrawnFirst(const PaintEntry& r, const PaintEntry& e, const std::uint8_t* row) {
    // Compared as unsigned, a negative coordinate ranks above the positive ones.
    auto u = [](std::int16_t v) { return static_cast<std::uint16_t>(v); };
    int index = (u(r.boxX) < u(e.boxFarX) ? 1 : 0) | (u(r.boxY) < u(e.boxFarY) ? 2 : 0) | (r.boxZ < e.boxZMax ? 4 : 0) |
                (u(r.boxFarX) < u(e.boxX) ? 8 : 0) | (u(r.boxFarY) < u(e.boxY) ? 16 : 0) |
                (r.boxZMax < e.boxZ ? 32 : 0);
    return row[index] != 0;
}

// Marks the range of one round (keys q and q + 1) and returns the entry before it.
PaintEntry* MarkRange(PaintEntry* from, int q, bool firstRound) {
    PaintEntry* before = from;
    while (before->next != nullptr && before->next->depthKey < q) {
        before = before->next;
    }
    for (PaintEntry* entry = before->next; entry != nullptr; entry = entry->next) {
        int key = entry->depthKey;
        if (key > q + 1) {
            entry->sortFlags = SortRangeEnd;
            break;
        }
        if (key == q + 1 || (key == q && firstRound)) {
            entry->sortFlags = SortReference | SortCompared;
        } else {
            // Entries of key q were compared with each other in the round before, so now they
            // serve only as references. Lower keys can lie between them after earlier moves and
            // take no part.
            entry->sortFlags = key == q ? SortReference : 0;
        }
    }
    return before;
}

bool InRange(const PaintEntry* entry) { return entry != nullptr && !(entry->sortFlags & SortRangeEnd); }

// Each marked entry is the reference once, which ends the loop. Entries to be drawn before it move
// to the front of the range's unsettled part, so R, A, B becomes B, A, R if both precede R.
void SortRange(PaintEntry* rangeBefore, const std::uint8_t* row) {
    PaintEntry* referenceBefore = rangeBefore;
    for (;;) {
        PaintEntry* reference = referenceBefore->next;
        while (InRange(reference) && !(reference->sortFlags & SortReference)) {
            referenceBefore = reference;
            reference = reference->next;
        }
        if (!InRange(reference)) {
            return;
        }
        reference->sortFlags &= static_cast<std::uint8_t>(~SortReference);
        PaintEntry* before = reference;
        for (PaintEntry* entry = reference->next; InRange(entry);) {
            if ((entry->sortFlags & SortCompared) && DrawnFirst(*reference, *entry, row)) {
                before->next = entry->next;
                entry->next = referenceBefore->next;
                referenceBefore->next = entry;
                // The entry before stays the same, because its successor has just been taken out.
                entry = before->next;
            } else {
                before = entry;
                entry = entry->next;
            }
        }
    }
}

// Gives the first real entry a predecessor, so moving something in front of it needs no special
// case.
PaintEntry SortHead;

}  // namespace

const std::array<std::array<std::uint8_t, 64>, 4> PaintOverlapSwapTable = MakeSwapTable();

// Run it once per filling of the pools: relinking next means the key heads no longer start
// separate lists.
PaintEntry* SortPaintList() {
    if (PaintQuadrantMin > PaintQuadrantMax) {
        return nullptr;
    }
    SortHead.next = nullptr;
    PaintEntry* tail = &SortHead;
    for (int key = PaintQuadrantMin; key <= PaintQuadrantMax; ++key) {
        tail->next = PaintQuadrantHeads[key];
        while (tail->next != nullptr) {
            tail = tail->next;
        }
    }
    const std::uint8_t* row = PaintOverlapSwapTable[ViewRotation & 3].data();
    PaintEntry* from = MarkRange(&SortHead, PaintQuadrantMin, true);
    SortRange(from, row);
    // The first round covers the two lowest keys, so keys 30 to 33 take the rounds 30/31, 31/32
    // and 32/33.
    for (int q = PaintQuadrantMin + 1; q < PaintQuadrantMax; ++q) {
        from = MarkRange(from, q, false);
        SortRange(from, row);
    }
    return SortHead.next;
}
