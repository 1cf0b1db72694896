// The game's random number generator.
#include "core/random.h"

#include <bit>

#include "core/park_state.h"

std::uint32_t GetRandom() {
    std::uint32_t& s0 = ParkState.randomState[0];
    std::uint32_t& s1 = ParkState.randomState[1];
    std::uint32_t t = std::rotr(s1 ^ 0x1234567Fu, 7);
    // Kept before the addition because s1 takes the old s0, so the first call on a zeroed state
    // returns 0.
    std::uint32_t r = s0;
    s0 = s0 + t;
    s1 = std::rotr(r, 3);
    return s1;
}

void MixRandomStateWithClock(const std::uint32_t before[2], std::uint32_t milliseconds, std::uint32_t out[2]) {
    // XOR with a clock reading of 0 leaves the pair unchanged.
    out[0] = before[0] ^ milliseconds;
    out[1] = before[1];
}
