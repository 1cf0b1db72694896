/*
 * Advances the game date tick by tick with a recorder in nearly every date hook, then works out
 * from the log which hooks ran, when and in what order. A month takes 16,384 ticks, each adding 4
 * to a progress that wraps at 65,536. RunTicks raises DateTickCounter itself before
 * AdvanceGameDate, as the log entries take their tick from it. The water bird hook keeps its own
 * routine, and the single tries it makes are logged instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "core/date.h"
#include "core/park_state.h"

namespace {

constexpr int WaterBirdAttempt = DateHookCount;   // logged like a row, between the rows

struct LoggedCall {
    std::uint32_t tick;
    int hook;
    std::uint16_t monthsElapsed;
};
std::vector<LoggedCall> Log;
int BirdFailuresBeforeSuccess;
int BirdTriesThisTime;

// A hook is called without being told which row it is in, so each row gets its own instance with
// the number compiled in.
template <int Hook>
void Record() {
    Log.push_back({DateTickCounter, Hook, MonthsElapsed});
}

bool RecordBirdTry() {
    Log.push_back({DateTickCounter, WaterBirdAttempt, MonthsElapsed});
    // With 2 failures allowed, tries 1 and 2 return false and try 3 returns true, so a successful
    // call logs three entries.
    return ++BirdTriesThisTime > BirdFailuresBeforeSuccess;
}

// The water bird row is skipped so that its real routine runs and calls RecordBirdTry through
// TryCreateWaterBirdsRoutine.
template <std::size_t... Hooks>
void InstallRecorders(std::index_sequence<Hooks...>) {
    ((Hooks == DateHookBringSpringWaterBirds ? void() : InstallDateHook(static_cast<DateHook>(Hooks), Record<Hooks>)),
     ...);
}

class DateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        ResetGameDate();
        BottomToolbarRefreshFlags = 0;
        Log.clear();
        BirdFailuresBeforeSuccess = 2;
        InstallRecorders(std::make_index_sequence<DateHookCount>());
        TryCreateWaterBirdsRoutine = RecordBirdTry;
    }
    void TearDown() override {
        ResetDateHooks();
        TryCreateWaterBirdsRoutine = [] { return false; };
    }

    static void RunTicks(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            ++DateTickCounter;   // the game tick's step before the date
            // The tries are counted afresh on each tick. Otherwise the count of an earlier tick
            // would already be past the limit and the first try would succeed.
            BirdTriesThisTime = 0;
            AdvanceGameDate();
        }
    }
};

std::vector<std::uint32_t> TicksOf(int hook) {
    std::vector<std::uint32_t> ticks;
    for (const LoggedCall& call : Log) {
        if (call.hook == hook) {
            ticks.push_back(call.tick);
        }
    }
    return ticks;
}

std::vector<int> HooksAt(std::uint32_t tick) {
    std::vector<int> hooks;
    for (const LoggedCall& call : Log) {
        if (call.tick == tick) {
            hooks.push_back(call.hook);
        }
    }
    return hooks;
}

}  // namespace

TEST_F(DateTest, AYearCallsEveryHookTheRightNumberOfTimes) {
    RunTicks(8 * 16384);
    EXPECT_EQ(MonthsElapsed, 8);
    EXPECT_EQ(MonthProgress, 0);
    // One slot more than there are hooks, since WaterBirdAttempt equals DateHookCount and is
    // counted as well.
    std::array<int, DateHookCount + 1> counts {};
    for (const LoggedCall& call : Log) {
        ++counts[call.hook];
    }
    // The sums cover one year of eight months, so the days come to 245, the quarter months to 32
    // and the half months to 16.
    constexpr int perPeriod[DatePeriodCount] = {
        31 + 30 + 31 + 30 + 31 + 31 + 30 + 31,   // days
        8 * 4,                                   // quarter months
        8 * 2,                                   // half months
        8,                                       // months
    };
    for (int hook = 0; hook < DateHookCount; ++hook) {
        SCOPED_TRACE(DateHookRows[hook].name);
        if (hook != DateHookBringSpringWaterBirds) {
            EXPECT_EQ(counts[hook], perPeriod[DateHookRows[hook].period]);
        }
    }
    // Four quarter months in each of the first two months, three tries each.
    EXPECT_EQ(counts[WaterBirdAttempt], 8 * 3);
    for (const LoggedCall& call : Log) {
        if (call.hook == WaterBirdAttempt) {
            // The eighth quarter month falls on tick 32,768, together with the second month
            // change. Its tries must still see month 1, so quarter-month hooks run before
            // MonthsElapsed moves on.
            EXPECT_LE(call.monthsElapsed, 1) << "birds only in the first two months";
        }
    }
}

TEST_F(DateTest, TheLastTickOfAMonthRunsEveryPeriodInOrder) {
    // The bird routine has to give up after 100 failed tries; without that bound this tick would
    // not end.
    BirdFailuresBeforeSuccess = 100;   // every try fails: exactly 100 of them
    RunTicks(16384);
    std::vector<int> expected;
    // The expected order is simply the table's order, with the bird tries standing where their row
    // is.
    for (int hook = 0; hook < DateHookCount; ++hook) {
        if (hook == DateHookBringSpringWaterBirds) {
            expected.insert(expected.end(), 100, WaterBirdAttempt);
        } else {
            expected.push_back(hook);
        }
    }
    EXPECT_EQ(HooksAt(16384), expected);
    for (const LoggedCall& call : Log) {
        // The remainder turns WaterBirdAttempt into row 0, which keeps the lookup inside the
        // table.
        if (call.tick == 16384 && DateHookRows[call.hook % DateHookCount].period == DatePeriodMonth) {
            EXPECT_EQ(call.monthsElapsed, 1) << "the month has moved on before its hooks run";
        }
    }
    EXPECT_NE(BottomToolbarRefreshFlags & BottomToolbarRefreshDate, 0);
}

TEST_F(DateTest, PeriodsFallOnTheirTicks) {
    RunTicks(2 * 16384);
    EXPECT_EQ(TicksOf(DateHookPayStaffWages),
              (std::vector<std::uint32_t>{4096, 8192, 12288, 16384, 20480, 24576, 28672, 32768}));
    EXPECT_EQ(TicksOf(DateHookBookRideRunningCosts), (std::vector<std::uint32_t>{8192, 16384, 24576, 32768}));
    EXPECT_EQ(TicksOf(DateHookRollFinanceMonth), (std::vector<std::uint32_t>{16384, 32768}));

    // Day changes: day k of a d-day month begins at the first progress p (a multiple of 4)
    // with p * d >= k * 65,536. Day 1 of the 31-day month: p = 2,116, reached on tick 529;
    // of the 30-day month: p = 2,188, on tick 547 of that month.
    std::vector<std::uint32_t> days = TicksOf(DateHookTickQueueTime);
    ASSERT_EQ(days.size(), 31u + 30u);
    EXPECT_EQ(days[0], 529u);
    EXPECT_EQ(days[30], 16384u) << "the last day change comes with the month change";
    EXPECT_EQ(days[31], 16384u + 547u);
    EXPECT_EQ(days[60], 32768u);
}

TEST_F(DateTest, DayOfMonthFollowsTheProgress) {
    // After 528 ticks the progress is 2,112, and 2,112 x 31 = 65,472 is still short of 65,536, so
    // it is day 0. One tick later 2,116 x 31 = 65,596 passes it.
    RunTicks(528);
    EXPECT_EQ(GetDayOfMonth(), 0);
    RunTicks(1);
    EXPECT_EQ(GetDayOfMonth(), 1);
    // This stops one tick before the month ends, at progress 65,532, which is still day 30. Days
    // and months both count from 0.
    RunTicks(16384 - 529 - 1);
    EXPECT_EQ(GetDayOfMonth(), 30);
    EXPECT_EQ(GetMonthOfYear(), 0);
    RunTicks(1);
    EXPECT_EQ(GetDayOfMonth(), 0);
    EXPECT_EQ(GetMonthOfYear(), 1);
}
