// The weather state machine.
#include "core/weather.h"

#include <cassert>

#include "core/climate_tables.h"
#include "core/date.h"
#include "core/random.h"

namespace {

// Runs the weather as a loop of two phases: a countdown, then small steps until the values in
// force match the targets. Once they match, UpdateWeather makes the next weather current and
// PickNextWeather draws another, sets new targets and restarts the countdown. All of this state
// lives in WeatherState, inside the park state, and the climate stored there selects the table for
// each lookup.
constexpr std::uint32_t WeatherStepMask = 127;   // one step every 128 date ticks
constexpr std::uint16_t ToolbarRefreshTimer = WeatherChangeTicks / 2;
constexpr int StartWeather = 1;

// Lets UpdateWeather call InvalidateScreenRoutine even before a real routine is installed.
void NoInvalidate() {}

// Equal values would step down, so callers compare them first.
template <typename T>
T StepTowards(T value, T target) {
    return static_cast<T>(value < target ? value + 1 : value - 1);
}

const ClimateMonth& CurrentClimateMonth() {
    assert(WeatherState.climate < ClimateCount);
    return ClimateTables[WeatherState.climate][GetMonthOfYear()];
}

void SetTargets(const WeatherValues& values) {
    WeatherState.targetTemperature = values.temperature;
    WeatherState.targetEffectLevel = values.effectLevel;
    WeatherState.targetGloomLevel = values.gloomLevel;
    WeatherState.targetRainLevel = values.rainLevel;
}

}  // namespace

void (*InvalidateScreenRoutine)() = NoInvalidate;

WeatherValues GetWeatherValues(int weather) {
    assert(weather >= 0 && weather < WeatherKindCount);
    const WeatherKind& kind = WeatherKinds[weather];
    return {
        .temperature = static_cast<std::int8_t>(CurrentClimateMonth().baseTemperature + kind.temperatureOffset),
        .effectLevel = kind.effectLevel,
        .gloomLevel = kind.gloomLevel,
        .rainLevel = kind.rainLevel,
    };
}

void SetClimate(int climate) {
    assert(climate >= 0 && climate < ClimateCount);
    // Stored before the lookup below, which reads the climate from WeatherState.
    WeatherState.climate = static_cast<std::uint8_t>(climate);
    WeatherState.currentWeather = StartWeather;
    WeatherValues values = GetWeatherValues(StartWeather);
    WeatherState.temperature = values.temperature;
    WeatherState.effectLevel = values.effectLevel;
    WeatherState.gloomLevel = values.gloomLevel;
    WeatherState.rainLevel = values.rainLevel;
    PickNextWeather();
}

void PickNextWeather() {
    std::string_view weathers = CurrentClimateMonth().weathers;
    std::uint32_t pick = GetRandom() & 0xFF;
    // Scales 0..255 to an index: with 20 entries, 128 gives 10 and 255 gives 19. A weather listed
    // several times is drawn more often.
    std::size_t entry = pick * weathers.size() / 256;
    WeatherState.nextWeather = static_cast<std::uint8_t>(weathers[entry] - '0');
    SetTargets(GetWeatherValues(WeatherState.nextWeather));
    WeatherState.changeTimer = WeatherChangeTicks;
}

void UpdateWeather() {
    WeatherStateRecord& state = WeatherState;
    if (state.changeTimer != 0) {
        if (state.changeTimer == ToolbarRefreshTimer) {
            BottomToolbarRefreshFlags |= BottomToolbarRefreshWeather;
        }
        --state.changeTimer;
        return;
    }
    if ((DateTickCounter & WeatherStepMask) != 0) {
        return;
    }
    // Only one branch runs per step. With 4 degrees and 1 gloom level to go, five steps pass
    // before effect and rain are touched.
    if (state.temperature != state.targetTemperature) {
        state.temperature = StepTowards(state.temperature, state.targetTemperature);
        BottomToolbarRefreshFlags |= BottomToolbarRefreshWeather;
    } else if (state.gloomLevel != state.targetGloomLevel) {
        state.gloomLevel = StepTowards(state.gloomLevel, state.targetGloomLevel);
        InvalidateScreenRoutine();
    } else {
        state.effectLevel = state.targetEffectLevel;
        // Rain goes from 0 to 3 in one step, but from 3 down to 1 in two.
        if (state.rainLevel != state.targetRainLevel) {
            state.rainLevel = state.targetRainLevel == RainLevelDownpour
                                  ? state.targetRainLevel
                                  : StepTowards(state.rainLevel, state.targetRainLevel);
        } else {
            // Reached one step after the last value arrived, as that step only moved the value.
            state.currentWeather = state.nextWeather;
            PickNextWeather();
            BottomToolbarRefreshFlags |= BottomToolbarRefreshWeather;
        }
    }
}

bool CheckWeatherState(const WeatherStateRecord& state) {
    return state.climate < ClimateCount && state.currentWeather < WeatherKindCount &&
           state.nextWeather < WeatherKindCount;
}
