// The weather: a current and a next weather drawn from the climate's table for the month, with
// temperature, effect, gloom and rain moving a step at a time towards the next one's.
#pragma once

#include <cstdint>

#include "core/park_state.h"

inline auto& WeatherState = ParkState.weatherState;

inline constexpr std::uint16_t WeatherChangeTicks = 1920;   // from one change to the next steps
inline constexpr std::uint8_t RainLevelDownpour = 3;        // reached at once, not stepwise

struct WeatherValues {
    std::int8_t temperature = 0;   // degrees Celsius
    std::uint8_t effectLevel = 0;
    std::uint8_t gloomLevel = 0;
    std::uint8_t rainLevel = 0;
};

// A weather's values in the current climate and month (temperature: the month's base plus the
// weather's offset).
WeatherValues GetWeatherValues(int weather);

// Climate 0..2; the current weather becomes 1 at once and the next one is drawn.
void SetClimate(int climate);

// Draws the next weather with the low byte of GetRandom, sets its values as the targets and
// restarts the change timer.
void PickNextWeather();

// One tick, after the date: waits out the timer, then every 128 date ticks moves one value a
// step towards its target, and when all are there makes the next weather the current one.
void UpdateWeather();

// Whether a stored weather state can be used: climate and both weather ids in range. A load
// refuses a block that fails this.
bool CheckWeatherState(const WeatherStateRecord& state);

// Invalidates the whole screen when the gloom changes (the window manager installs it).
// Filled with FillHook, slot HookSlotWeatherInvalidateScreen (platform/hook_slots.h).
extern void (*InvalidateScreenRoutine)();
