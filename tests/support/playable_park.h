// A park that every load test accepts: hills, things standing on the land, a few sprites, a
// store with holes in it. Shared by the saved-game tests and the loader's fuzz target (no gtest).
#pragma once

#include <cstdint>

struct PlayableParkOptions {
    std::uint32_t upgradeFlags = 0x27FF;   // every upgrade step already applied
    std::uint16_t scenarioNumber = 3;
    const char* scenarioName = "Crumbly Woods";
};

// Replaces the whole park state block (and the map and sprite indexes) with such a park.
// Needs the world's routines only, not the step table.
void BuildPlayablePark(const PlayableParkOptions& options = {});
