// The game's one random number generator; its state lives in the park state block.
#pragma once

#include <cstdint>

// The next random value; advances RandomState. Callers take the bits they need.
std::uint32_t GetRandom();

// A scenario start keeps the generator's state from before the load, with s0 stirred by the
// millisecond clock: this returns that pair for the caller to store back after the load.
void MixRandomStateWithClock(const std::uint32_t before[2], std::uint32_t milliseconds, std::uint32_t out[2]);
