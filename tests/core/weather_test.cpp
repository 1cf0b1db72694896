/*
 * Drives the weather simulation tick by tick from a fixed random state and checks which values
 * move, when and in what order. The fixture resets the park state, date and hooks before each
 * test, so a run draws the same random sequence each time. The schedule test compares the weather
 * record before and after a tick and turns differences into steps; the next two set up or reach
 * one moment and check it. The last two tests need no fixture, as they check the climate tables
 * and the state validator alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/climate_tables.h"
#include "core/date.h"
#include "core/park_state.h"
#include "core/weather.h"

namespace {

// At namespace scope so that the lambda in SetUp, which captures nothing, can raise it.
int ScreenInvalidations;

class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();   // the generator starts from s0 = s1 = 0
        ResetDateHooks();
        ResetGameDate();
        // The toolbar test expects the weather bit to be absent at first, so a bit left by another
        // test must not survive.
        BottomToolbarRefreshFlags = 0;
        ScreenInvalidations = 0;
        InvalidateScreenRoutine = [] { ++ScreenInvalidations; };
    }
    void TearDown() override { InvalidateScreenRoutine = [] {}; }

    // The counter goes up first, so after a call DateTickCounter holds the number of the tick just
    // run; the expected steps use that numbering.
    static void RunTick() {
        ++DateTickCounter;
        AdvanceGameDate();
        UpdateWeather();
    }
};

// Unscoped, so a failed comparison prints the kind as a number from 0 for a temperature step to 3
// for a change.
enum StepKind { Temperature, Gloom, Rain, Change };

struct Step {
    std::uint32_t tick;
    StepKind kind;
    int value;    // the new temperature, gloom or rain level; the new current weather
    int other;    // with rain: the effect level; with a change: the new next weather
    bool operator==(const Step&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Step& step) {
    return out << "{" << step.tick << ", " << step.kind << ", " << step.value << ", " << step.other << "}";
}

}  // namespace

TEST_F(WeatherTest, ClimateZeroFromAZeroSeedFollowsTheTables) {
    // Worked out from the tables: the random values 0x00000000, 0x9FC48D15, ... pick entries
    // (low byte * n) / 256 of the month's list; weather 1 in March starts at 8 + 5 degrees.
    SetClimate(0);
    EXPECT_EQ(WeatherState.currentWeather, 1);
    EXPECT_EQ(WeatherState.temperature, 13);
    EXPECT_EQ(WeatherState.nextWeather, 0) << "low byte 0 takes the list's first entry";
    EXPECT_EQ(WeatherState.targetTemperature, 18);
    EXPECT_EQ(WeatherState.changeTimer, WeatherChangeTicks);

    // After a change the values hold for 2048 ticks, then one of them moves by one unit every 128
    // ticks: temperature, then gloom, then rain, and last the change itself. From weather 2 to 4
    // the temperature falls from 8 to 4 at ticks 14208 to 14592, gloom rises at 14720 and 14848,
    // rain at 14976 and 15104, and the change follows at 15232. With no values left to move, as at
    // 7424, the change comes straight after the 2048 ticks.
    const std::vector<Step> expected = {
        {2048, Temperature, 14, 0},
        {2176, Temperature, 15, 0},
        {2304, Temperature, 16, 0},
        {2432, Temperature, 17, 0},
        {2560, Temperature, 18, 0},
        {2688, Change, 0, 1},
        {4736, Temperature, 17, 0},
        {4864, Temperature, 16, 0},
        {4992, Temperature, 15, 0},
        {5120, Temperature, 14, 0},
        {5248, Temperature, 13, 0},
        {5376, Change, 1, 1},
        {7424, Change, 1, 2},
        {9472, Temperature, 12, 0},
        {9600, Temperature, 11, 0},
        {9728, Temperature, 10, 0},
        {9856, Temperature, 9, 0},
        {9984, Temperature, 8, 0},
        {10112, Change, 2, 2},
        {12160, Change, 2, 4},
        {14208, Temperature, 7, 0},
        {14336, Temperature, 6, 0},
        {14464, Temperature, 5, 0},
        {14592, Temperature, 4, 0},
        {14720, Gloom, 1, 0},
        {14848, Gloom, 2, 0},
        {14976, Rain, 1, 1},
        {15104, Rain, 2, 1},
        {15232, Change, 4, 4},
        {17280, Change, 4, 2},
        {19328, Temperature, 5, 0},
        {19456, Temperature, 6, 0},
        {19584, Temperature, 7, 0},
        {19712, Temperature, 8, 0},
        {19840, Temperature, 9, 0},
        {19968, Temperature, 10, 0},
        {20096, Gloom, 1, 0},
        {20224, Gloom, 0, 0},
        {20352, Rain, 1, 0},
        {20480, Rain, 0, 0},
        {20608, Change, 2, 4},
        {22656, Temperature, 9, 0},
        {22784, Temperature, 8, 0},
        {22912, Temperature, 7, 0},
        {23040, Temperature, 6, 0},
        {23168, Gloom, 1, 0},
        {23296, Gloom, 2, 0},
        {23424, Rain, 1, 1},
        {23552, Rain, 2, 1},
        {23680, Change, 4, 2},
        {25728, Temperature, 7, 0},
        {25856, Temperature, 8, 0},
        {25984, Temperature, 9, 0},
        {26112, Temperature, 10, 0},
        {26240, Gloom, 1, 0},
        {26368, Gloom, 0, 0},
        {26496, Rain, 1, 0},
        {26624, Rain, 0, 0},
        {26752, Change, 2, 4},
    };
    std::vector<Step> seen;
    while (DateTickCounter < 26752) {
        // A copy, while `after` below refers to the live record; with two references no difference
        // would ever show.
        WeatherStateRecord before = WeatherState;
        RunTick();
        const WeatherStateRecord& after = WeatherState;
        std::uint32_t tick = DateTickCounter;
        if (after.temperature != before.temperature) {
            seen.push_back({tick, Temperature, after.temperature, 0});
        }
        if (after.gloomLevel != before.gloomLevel) {
            seen.push_back({tick, Gloom, after.gloomLevel, 0});
        }
        if (after.rainLevel != before.rainLevel) {
            seen.push_back({tick, Rain, after.rainLevel, after.effectLevel});
        }
        // A change is told by the timer jumping from 0 back to its full length, not by the weather
        // id, because a draw can repeat the current weather: at tick 7424 it stays 1.
        if (before.changeTimer == 0 && after.changeTimer == WeatherChangeTicks) {
            seen.push_back({tick, Change, after.currentWeather, after.nextWeather});
        }
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ScreenInvalidations, 8) << "once per gloom step";
}

// Pins the exact tick: the bit is still clear after tick 960 and set by tick 961.
TEST_F(WeatherTest, TheToolbarHearsOfTheComingChangeHalfwayThroughTheWait) {
    SetClimate(0);
    for (int tick = 1; tick <= 960; ++tick) {
        RunTick();
    }
    EXPECT_EQ(BottomToolbarRefreshFlags & BottomToolbarRefreshWeather, 0);
    RunTick();
    EXPECT_NE(BottomToolbarRefreshFlags & BottomToolbarRefreshWeather, 0);
}

TEST_F(WeatherTest, ADownpourArrivesInOneStep) {
    SetClimate(0);
    WeatherState.changeTimer = 0;
    WeatherState.nextWeather = 6;
    WeatherValues downpour = GetWeatherValues(6);
    // Temperature and gloom are already at their targets, so the step has nothing to move before
    // the rain, which then jumps to the downpour level instead of climbing by one.
    WeatherState.targetTemperature = WeatherState.temperature;
    WeatherState.targetGloomLevel = WeatherState.gloomLevel;
    WeatherState.targetEffectLevel = downpour.effectLevel;
    WeatherState.targetRainLevel = downpour.rainLevel;
    // RunTick raises this to 128, and the schedule above moves on multiples of 128.
    DateTickCounter = 127;
    RunTick();
    EXPECT_EQ(WeatherState.rainLevel, RainLevelDownpour);
    EXPECT_EQ(WeatherState.effectLevel, 3);
    EXPECT_EQ(WeatherState.currentWeather, 1) << "the change itself waits for the next step";
}

TEST_F(WeatherTest, ValuesComeFromTheClimateAndMonth) {
    struct Case { int climate; int month; int weather; int temperature, effect, gloom, rain; };
    constexpr Case cases[] = {
        {0, 0, 1, 13, 0, 0, 0},
        {2, 5, 0, 32, 0, 0, 0},
        {2, 5, 5, 24, 2, 2, 2},
        {1, 7, 4, 12, 1, 2, 2},
        {0, 0, 6, 1, 3, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "climate " << c.climate << " month " << c.month);
        // GetWeatherValues takes only the weather id, so climate and month are set through the
        // globals first. Month 5 becomes 13 elapsed months, which must wrap round to month 5
        // again.
        MonthsElapsed = static_cast<std::uint16_t>(8 + c.month);   // the second year
        WeatherState.climate = static_cast<std::uint8_t>(c.climate);
        WeatherValues values = GetWeatherValues(c.weather);
        EXPECT_EQ(values.temperature, c.temperature);
        EXPECT_EQ(values.effectLevel, c.effect);
        EXPECT_EQ(values.gloomLevel, c.gloom);
        EXPECT_EQ(values.rainLevel, c.rain);
    }
}

// A draw picks entry (low byte * n) / 256, so a list needs at least one entry, and the index stays
// below n: with 10 entries the largest low byte gives 255 * 10 / 256 = 9. Entries are digit
// characters, and the upper bound leaves out the last weather id.
TEST(ClimateTables, EveryListIsDrawableAndNeverHoldsTheLastWeather) {
    for (int climate = 0; climate < ClimateCount; ++climate) {
        for (int month = 0; month < MonthsPerYear; ++month) {
            SCOPED_TRACE(testing::Message() << "climate " << climate << " month " << month);
            std::string_view weathers = ClimateTables[climate][month].weathers;
            EXPECT_GT(weathers.size(), 0u);
            EXPECT_LE(weathers.size(), 255u) << "the count is one byte";
            for (char entry : weathers) {
                EXPECT_GE(entry, '0');
                EXPECT_LT(entry, '0' + WeatherKindCount - 1);
            }
        }
    }
}

// Rows sit on both sides of each limit: climate 2 passes and 3 fails, weather 6 passes and 7
// fails. Each refused row has a single bad field, so no check can hide behind another.
TEST(WeatherState, CheckRefusesIdsOutOfRange) {
    struct Case { std::uint8_t climate, current, next; bool sound; };
    constexpr Case cases[] = {
        {0, 0, 0, true}, {2, 6, 6, true}, {3, 1, 1, false}, {0, 7, 1, false}, {0, 1, 7, false},
    };
    for (const Case& c : cases) {
        WeatherStateRecord state {};
        state.climate = c.climate;
        state.currentWeather = c.current;
        state.nextWeather = c.next;
        EXPECT_EQ(CheckWeatherState(state), c.sound);
    }
}
