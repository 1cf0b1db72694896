// The numbered texts compiled into the program (generated from texts.tsv at build time).
#pragma once

#include <cstdint>
#include <span>

inline constexpr int TextCount = 3341;   // ids 0..3,340

// The bytes that follow control byte `byte` (1..31) inside a text and are copied with it.
constexpr int ControlArgumentBytes(std::uint8_t byte) {
    if (byte >= 1 && byte <= 4) return 1;
    if (byte >= 17 && byte <= 22) return 2;
    if (byte >= 23 && byte <= 31) return 4;
    return 0;
}

// Every text's bytes followed by its zero, one after another; text i starts at
// TextTableOffsets[i] and its zero stands at TextTableOffsets[i + 1] - 1.
extern const std::uint8_t TextTableBytes[];
extern const std::uint32_t TextTableOffsets[TextCount + 1];

// The bytes of numbered text `id` without its terminating zero; empty for ids outside 0..3,340.
inline std::span<const std::uint8_t> NumberedTextBytes(int id) {
    if (id < 0 || id >= TextCount) {
        return {};
    }
    const std::uint32_t begin = TextTableOffsets[id];
    return {TextTableBytes + begin, TextTableOffsets[id + 1] - 1 - begin};
}
