// The stored layout of the main view's saved centre.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct SavedViewRecord {
    std::uint16_t x;
    std::uint16_t y;
    std::uint8_t zoom;
    std::uint8_t rotation;
};
static_assert(sizeof(SavedViewRecord) == 6);
static_assert(std::is_trivially_copyable_v<SavedViewRecord>);
static_assert(offsetof(SavedViewRecord, y) == 2 && offsetof(SavedViewRecord, zoom) == 4 &&
              offsetof(SavedViewRecord, rotation) == 5);
