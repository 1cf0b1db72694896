// The park's calendar and the upkeep it paces: eight months of 16,384 ticks, with routines of
// other folders run each new day, quarter month, half month and month.
#pragma once

#include <cstdint>
#include <iterator>

#include "core/park_state.h"

inline auto& MonthsElapsed = ParkState.monthsElapsed;      // month of the year: AND 7; year: / 8
inline auto& MonthProgress = ParkState.monthProgress;      // +4 a tick
inline auto& DateTickCounter = ParkState.dateTickCounter;  // +1 a tick, by the game tick

inline constexpr int MonthsPerYear = 8;
inline constexpr int MonthProgressPerTick = 4;
inline constexpr std::uint8_t DaysInMonth[MonthsPerYear] = {31, 30, 31, 30, 31, 31, 30, 31};

// Bits that ask the bottom toolbar to redraw a part (it clears them once a second).
extern std::uint16_t BottomToolbarRefreshFlags;
enum BottomToolbarRefresh : std::uint16_t {
    BottomToolbarRefreshCash = 1 << 0,
    BottomToolbarRefreshDate = 1 << 1,
    BottomToolbarRefreshGuests = 1 << 2,
    BottomToolbarRefreshWeather = 1 << 3,   // weather and temperature
    BottomToolbarRefreshRating = 1 << 4,
};

enum DatePeriod : std::uint8_t {
    DatePeriodDay,
    DatePeriodQuarterMonth,   // the last tick of each quarter of the month
    DatePeriodHalfMonth,
    DatePeriodMonth,          // after MonthsElapsed has moved on
    DatePeriodCount,
};

// The upkeep the calendar paces, in the order it runs within a tick. Each row is a routine of
// the folder that owns its data; the date itself owns only the clock and the spring birds.
enum DateHook : std::uint8_t {
    DateHookUpdateWeeklyProfitFigure,    // finance
    DateHookTickQueueTime,               // guests
    DateHookUpdateLocalClock,            // the date itself
    DateHookDecayCasualtyPenalty,        // park
    DateHookPayStaffWages,               // staff
    DateHookChargeWeeklyResearchCost,    // research
    DateHookBookLoanInterest,            // finance
    DateHookTickMarketingCampaigns,      // finance
    DateHookPostGuestComplaintNews,      // guests
    DateHookCheckRidePathConnections,    // rides
    DateHookBringSpringWaterBirds,       // the date itself, through TryCreateWaterBirdsRoutine
    DateHookRecordParkHistory,           // park
    DateHookUpdateParkSize,              // park
    DateHookBookRideRunningCosts,        // rides
    DateHookRollFinanceMonth,            // finance
    DateHookCheckScenarioObjective,      // park
    DateHookAdviseEntranceFee,           // park
    DateHookUpdateAwards,                // park
    DateHookCount,
};

struct DateHookRow {
    DatePeriod period = DatePeriodDay;
    const char* name = "";
    const char* folder = "";   // the folder whose Install fills the row
};

inline constexpr DateHookRow DateHookRows[] = {
    {DatePeriodDay, "UpdateWeeklyProfitFigure", "park"},
    {DatePeriodDay, "TickQueueTime", "park"},
    {DatePeriodDay, "UpdateLocalClock", "core"},
    {DatePeriodDay, "DecayCasualtyPenalty", "park"},
    {DatePeriodQuarterMonth, "PayStaffWages", "park"},
    {DatePeriodQuarterMonth, "ChargeWeeklyResearchCost", "park"},
    {DatePeriodQuarterMonth, "BookLoanInterest", "park"},
    {DatePeriodQuarterMonth, "TickMarketingCampaigns", "park"},
    {DatePeriodQuarterMonth, "PostGuestComplaintNews", "park"},
    {DatePeriodQuarterMonth, "CheckRidePathConnections", "rides"},
    {DatePeriodQuarterMonth, "BringSpringWaterBirds", "core"},
    {DatePeriodQuarterMonth, "RecordParkHistory", "park"},
    {DatePeriodQuarterMonth, "UpdateParkSize", "park"},
    {DatePeriodHalfMonth, "BookRideRunningCosts", "rides"},
    {DatePeriodMonth, "RollFinanceMonth", "park"},
    {DatePeriodMonth, "CheckScenarioObjective", "park"},
    {DatePeriodMonth, "AdviseEntranceFee", "park"},
    {DatePeriodMonth, "UpdateAwards", "park"},
};
static_assert(std::size(DateHookRows) == DateHookCount);

// Rows whose folder has not landed yet: they do nothing until it installs its routine.
inline constexpr DateHook PendingDateHooks[] = {
    DateHookTickQueueTime, DateHookDecayCasualtyPenalty, DateHookPayStaffWages,
    DateHookPostGuestComplaintNews, DateHookCheckRidePathConnections, DateHookRecordParkHistory,
    DateHookUpdateParkSize, DateHookBookRideRunningCosts, DateHookCheckScenarioObjective, DateHookAdviseEntranceFee,
    DateHookUpdateAwards,
};

using DateHookRoutine = void (*)();

// Puts a folder's routine in its row; upper folders call this at start.
void InstallDateHook(DateHook hook, DateHookRoutine routine);
// Whether a row still holds its no-op (its owner has not installed it).
bool IsDateHookEmpty(DateHook hook);
// The start-up check: a row that holds its no-op and is not pending, or one filled while still
// pending (the list is stale); null when there is none.
const DateHookRow* FindUnfilledDateHook();
const DateHookRow* FindStalePendingDateHook();
// Every row back to its start routine (the date's own, or the no-op).
void ResetDateHooks();

// One try at bringing water birds to the park's water: true when birds came. The effects code
// installs it; until then no birds come.
// Filled with FillHook, slot HookSlotTryCreateWaterBirds (platform/hook_slots.h).
extern bool (*TryCreateWaterBirdsRoutine)();

// MonthsElapsed, MonthProgress and DateTickCounter to 0.
void ResetGameDate();

// One tick of the calendar, running the rows of each period that falls on this tick in order:
// day, quarter month, half month, then the month end. DateTickCounter is the game tick's.
void AdvanceGameDate();

// Re-reads LocalClock from the platform (the clocks on clock scenery show it).
void UpdateLocalClock();

// The month of the year 0..7 and the day of that month from 0.
int GetMonthOfYear();
int GetDayOfMonth();
