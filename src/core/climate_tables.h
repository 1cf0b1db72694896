// The weather kinds and, for each climate and month, the base temperature and the weathers the
// next weather is drawn from. Data only.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "core/date.h"

inline constexpr int ClimateCount = 3;

struct WeatherKind {
    std::int8_t temperatureOffset = 0;   // degrees Celsius on the month's base
    std::uint8_t effectLevel = 0;
    std::uint8_t gloomLevel = 0;
    std::uint8_t rainLevel = 0;
    std::uint32_t iconImage = 0;         // shown in the bottom toolbar
};

// By weather id. The last one is in the table but no climate draws it.
inline constexpr WeatherKind WeatherKinds[] = {
    {.temperatureOffset = 10, .effectLevel = 0, .gloomLevel = 0, .rainLevel = 0, .iconImage = 57498},
    {.temperatureOffset = 5, .effectLevel = 0, .gloomLevel = 0, .rainLevel = 0, .iconImage = 57499},
    {.temperatureOffset = 0, .effectLevel = 0, .gloomLevel = 0, .rainLevel = 0, .iconImage = 57500},
    {.temperatureOffset = -2, .effectLevel = 1, .gloomLevel = 1, .rainLevel = 1, .iconImage = 57501},
    {.temperatureOffset = -4, .effectLevel = 1, .gloomLevel = 2, .rainLevel = 2, .iconImage = 57502},
    {.temperatureOffset = 2, .effectLevel = 2, .gloomLevel = 2, .rainLevel = 2, .iconImage = 57503},
    {.temperatureOffset = -7, .effectLevel = 3, .gloomLevel = 2, .rainLevel = 3, .iconImage = 57504},
};
inline constexpr int WeatherKindCount = static_cast<int>(std::size(WeatherKinds));

// One month of a climate. Each digit of `weathers` is one entry of the list the next weather is
// drawn from, so a weather's chance is its share of the digits.
struct ClimateMonth {
    std::int8_t baseTemperature = 0;
    std::string_view weathers;
};

inline constexpr ClimateMonth ClimateTables[ClimateCount][MonthsPerYear] = {
    {
        {8, "011111222222233344"},
        {10, "111112222222223334445"},
        {14, "00011111122223334"},
        {17, "00001111111222233"},
        {19, "00000000001111112222234"},
        {20, "00000011111111222234445"},
        {16, "0001111122222233445"},
        {13, "0011112222223345"},
    },
    {
        {12, "000001111111122222224"},
        {13, "0000011111122222222235"},
        {16, "00000011111122223"},
        {19, "000000111111122223"},
        {21, "0000000000111111111222"},
        {22, "00000000011111225"},
        {19, "00000111112222223"},
        {16, "00111112222222224"},
    },
    {
        {12, "000011111111223"},
        {14, "000001111122"},
        {16, "00000011112"},
        {19, "000000111"},
        {21, "0000000000111"},
        {22, "00000000011"},
        {21, "000000011125"},
        {16, "0000000011123"},
    },
};
