// The park's calendar and the upkeep it paces.
#include "core/date.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/shell.h"

// Keeps the month count and the progress through the month, and runs a table of upkeep routines as
// periods pass. AdvanceGameDate works out from the progress before a tick which periods that tick
// completes, and RunDateHooks then walks the table for each of them. The table starts as no-ops
// plus two routines of its own; other routines come in through InstallDateHook, and the two Find
// checks compare the table with the pending list.
std::uint16_t BottomToolbarRefreshFlags;

namespace {

constexpr int WaterBirdTries = 100;
constexpr std::uint16_t QuarterMonthMask = 16383;
constexpr std::uint16_t HalfMonthMask = 32767;
// A tick adds 4, so the last tick of a quarter starts at 16384 - 4 = 16380 within it. The equality
// tests against this hold only while MonthProgress stays a multiple of 4.
constexpr std::uint16_t LastTickOfQuarter = QuarterMonthMask + 1 - MonthProgressPerTick;
constexpr std::uint16_t LastTickOfHalf = HalfMonthMask + 1 - MonthProgressPerTick;

void NoUpkeep() {}
bool NoWaterBirds() { return false; }

// Birds visit only in the first two months of the year.
void BringSpringWaterBirds() {
    if (GetMonthOfYear() > 1) {
        return;
    }
    for (int attempt = 0; attempt < WaterBirdTries; ++attempt) {
        if (TryCreateWaterBirdsRoutine()) {
            return;
        }
    }
}

constexpr bool RowsGroupedByPeriod() {
    for (int i = 1; i < DateHookCount; ++i) {
        if (DateHookRows[i].period < DateHookRows[i - 1].period) {
            return false;
        }
    }
    return true;
}
static_assert(RowsGroupedByPeriod(), "a tick runs the periods in order, each row in its place");

// The rows the date fills itself; every other row starts empty.
constexpr std::array<DateHookRoutine, DateHookCount> StartRoutines() {
    std::array<DateHookRoutine, DateHookCount> routines{};
    // A no-op rather than null, because RunDateHooks calls each row without testing it.
    routines.fill(NoUpkeep);
    routines[DateHookUpdateLocalClock] = UpdateLocalClock;
    routines[DateHookBringSpringWaterBirds] = BringSpringWaterBirds;
    return routines;
}

std::array<DateHookRoutine, DateHookCount> DateHookRoutines = StartRoutines();

void RunDateHooks(DatePeriod period) {
    for (int hook = 0; hook < DateHookCount; ++hook) {
        if (DateHookRows[hook].period == period) {
            DateHookRoutines[hook]();
        }
    }
}

// With 31 days, progress 2112 gives day 0 and 2116 gives day 1.
int DayAt(std::uint32_t progress, int days) { return static_cast<int>(progress * days / 65536); }

}  // namespace

bool (*TryCreateWaterBirdsRoutine)() = NoWaterBirds;

void InstallDateHook(DateHook hook, DateHookRoutine routine) { DateHookRoutines[hook] = routine; }

bool IsDateHookEmpty(DateHook hook) { return DateHookRoutines[hook] == NoUpkeep; }

namespace {

const DateHookRow* FindDateHook(bool filled, bool pending) {
    for (int hook = 0; hook < DateHookCount; ++hook) {
        const bool listed = std::find(std::begin(PendingDateHooks), std::end(PendingDateHooks), hook) != std::end(PendingDateHooks);
        if (!IsDateHookEmpty(static_cast<DateHook>(hook)) == filled && listed == pending) return &DateHookRows[hook];
    }
    return nullptr;
}

}  // namespace

const DateHookRow* FindUnfilledDateHook() { return FindDateHook(false, false); }
const DateHookRow* FindStalePendingDateHook() { return FindDateHook(true, true); }

void ResetDateHooks() {
    DateHookRoutines = StartRoutines();
}

void ResetGameDate() {
    MonthsElapsed = 0;
    MonthProgress = 0;
    DateTickCounter = 0;
}

void AdvanceGameDate() {
    int days = DaysInMonth[GetMonthOfYear()];
    std::uint32_t progress = MonthProgress;
    // The sum is not wrapped, so the month's last tick, 65532 to 65536, counts as a new day too:
    // day 30 against 31.
    if (DayAt(progress, days) != DayAt(progress + MonthProgressPerTick, days)) {
        RunDateHooks(DatePeriodDay);
    }
    if ((progress & QuarterMonthMask) == LastTickOfQuarter) {
        RunDateHooks(DatePeriodQuarterMonth);
    }
    if ((progress & HalfMonthMask) == LastTickOfHalf) {
        RunDateHooks(DatePeriodHalfMonth);
    }
    // The rows run above still see the old date; the month rows below run after the carry and see
    // the new month.
    MonthProgress = static_cast<std::uint16_t>(progress + MonthProgressPerTick);
    if (progress + MonthProgressPerTick > 0xFFFF) {
        ++MonthsElapsed;
        BottomToolbarRefreshFlags |= BottomToolbarRefreshDate;
        RunDateHooks(DatePeriodMonth);
    }
}

void UpdateLocalClock() {
    ErrorTrapperActivity = ErrorLocationFiles;
    ReadLocalClock();
    ErrorTrapperActivity = ErrorLocationGame;
}

// The mask equals a remainder only because 8 is a power of two: 13 months elapsed gives month 5.
int GetMonthOfYear() { return MonthsElapsed & (MonthsPerYear - 1); }

int GetDayOfMonth() { return DayAt(MonthProgress, DaysInMonth[GetMonthOfYear()]); }
