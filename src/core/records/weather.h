// The stored layout of the weather state machine. The weather routines are core's (core/weather.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Fixes the byte layout of the weather state, pairing current values with targets. Each field's
// place is part of the stored format, so moving or resizing one changes how existing data is read.
struct WeatherStateRecord {
    std::uint8_t climate;
    // Fills offset 1, so the two-byte changeTimer starts at the even offset 2 without hidden
    // padding.
    std::uint8_t reserved;
    std::uint16_t changeTimer;         // ticks until the weather starts to change
    std::uint8_t currentWeather;
    std::uint8_t nextWeather;
    std::int8_t temperature;           // degrees Celsius
    std::int8_t targetTemperature;
    std::uint8_t effectLevel;
    std::uint8_t targetEffectLevel;
    std::uint8_t gloomLevel;
    std::uint8_t targetGloomLevel;
    std::uint8_t rainLevel;
    std::uint8_t targetRainLevel;
};
static_assert(sizeof(WeatherStateRecord) == 14);
static_assert(std::is_trivially_copyable_v<WeatherStateRecord>);
// The size check alone misses a swap of equal-sized fields: exchanging gloomLevel and rainLevel
// still gives 14 bytes, but fails the offset checks.
static_assert(offsetof(WeatherStateRecord, reserved) == 1 && offsetof(WeatherStateRecord, changeTimer) == 2);
static_assert(offsetof(WeatherStateRecord, currentWeather) == 4 && offsetof(WeatherStateRecord, nextWeather) == 5);
static_assert(offsetof(WeatherStateRecord, temperature) == 6 && offsetof(WeatherStateRecord, targetTemperature) == 7);
static_assert(offsetof(WeatherStateRecord, effectLevel) == 8 && offsetof(WeatherStateRecord, targetEffectLevel) == 9);
static_assert(offsetof(WeatherStateRecord, gloomLevel) == 10 && offsetof(WeatherStateRecord, targetGloomLevel) == 11);
static_assert(offsetof(WeatherStateRecord, rainLevel) == 12 && offsetof(WeatherStateRecord, targetRainLevel) == 13);
