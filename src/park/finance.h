// The park's money: cash, loan and interest, the expenditure table, the profit figure and the
// marketing campaigns. Every change of cash but the loan goes through SpendMoney. No drawing here.
#pragma once

#include <cstdint>
#include <iterator>
#include <type_traits>

#include "core/game_command.h"
#include "core/park_state.h"

inline auto& ParkCash = ParkState.parkCash;
inline auto& ParkLoan = ParkState.parkLoan;
inline auto& MaxLoan = ParkState.maxLoan;
inline auto& ExpenditureTable = ParkState.expenditureTable;  // [month 0 = current][category]
inline auto& PeriodIncomeTotal = ParkState.periodIncomeTotal;
inline auto& WeeklyProfitFigure = ParkState.weeklyProfitFigure;
inline auto& WeeklyProfitSum = ParkState.weeklyProfitSum;
inline auto& WeeklyProfitSamples = ParkState.weeklyProfitSamples;
inline auto& CashHistory = ParkState.cashHistory;
inline auto& WeeklyProfitHistory = ParkState.weeklyProfitHistory;
inline auto& ParkValueHistory = ParkState.parkValueHistory;
inline auto& MarketingCampaignWeeks = ParkState.marketingCampaignWeeks;
inline auto& MarketingCampaignSubjects = ParkState.marketingCampaignSubjects;

inline constexpr int ExpenditureMonths = 16;
static_assert(std::extent_v<decltype(ParkStateBlock::expenditureTable), 0> == ExpenditureMonths);
inline constexpr Money NewGameCash = 1'000'000;
inline constexpr Money NewGameLoan = 1'000'000;
// A history entry not yet recorded.
inline constexpr std::int32_t FinanceHistoryNone = INT32_MIN;

// Which categories the daily profit figure counts as income or spending of the period.
inline constexpr bool ExpenditureIncomeFlags[] = {
    true,   // ExpenditureCategoryRideConstruction
    false,  // ExpenditureCategoryRideRunningCosts
    true,   // ExpenditureCategoryLandPurchase
    true,   // ExpenditureCategoryLandscaping
    true,   // ExpenditureCategoryParkEntranceTickets
    true,   // ExpenditureCategoryRideTickets
    true,   // ExpenditureCategoryShopSales
    true,   // ExpenditureCategoryShopStock
    true,   // ExpenditureCategoryFoodDrinkSales
    true,   // ExpenditureCategoryFoodDrinkStock
    false,  // ExpenditureCategoryStaffWages
    true,   // ExpenditureCategoryMarketing
    false,  // ExpenditureCategoryResearch
    false,  // ExpenditureCategoryLoanInterest
};
static_assert(std::size(ExpenditureIncomeFlags) == ExpenditureCategoryCount);

enum MarketingCampaignKind : std::uint8_t {
    MarketingCampaignFreeEntry,
    MarketingCampaignFreeRide,
    MarketingCampaignHalfPriceEntry,
    MarketingCampaignFreeFoodOrDrink,
    MarketingCampaignParkAdvertising,
    MarketingCampaignRideAdvertising,
    MarketingCampaignKindCount,  // sizes tables; never stored
};
static_assert(std::extent_v<decltype(ParkStateBlock::marketingCampaignWeeks)> == MarketingCampaignKindCount);
static_assert(std::extent_v<decltype(ParkStateBlock::marketingCampaignSubjects)> == MarketingCampaignKindCount);

enum MarketingSubject : std::uint8_t {
    MarketingSubjectNone,
    MarketingSubjectRide,
    MarketingSubjectShopItem,
};

struct MarketingCampaignRow {
    Money weeklyCost = 0;
    std::uint16_t arrivalChance = 0;  // per tick, of 65,536
    MarketingSubject subject = MarketingSubjectNone;
};

inline constexpr MarketingCampaignRow MarketingCampaigns[] = {
    {.weeklyCost = 500, .arrivalChance = 400, .subject = MarketingSubjectNone},       // FreeEntry
    {.weeklyCost = 500, .arrivalChance = 300, .subject = MarketingSubjectRide},       // FreeRide
    {.weeklyCost = 500, .arrivalChance = 200, .subject = MarketingSubjectNone},       // HalfPriceEntry
    {.weeklyCost = 500, .arrivalChance = 200, .subject = MarketingSubjectShopItem},   // FreeFoodOrDrink
    {.weeklyCost = 3500, .arrivalChance = 250, .subject = MarketingSubjectNone},      // ParkAdvertising
    {.weeklyCost = 2000, .arrivalChance = 200, .subject = MarketingSubjectRide},      // RideAdvertising
};
static_assert(std::size(MarketingCampaigns) == MarketingCampaignKindCount);

// MarketingCampaignWeeks: the weeks left, and the mark of a campaign started this week (that
// week is not counted).
inline constexpr std::uint8_t MarketingCampaignWeeksMask = 0x7F;
inline constexpr std::uint8_t MarketingCampaignStartedThisWeek = 0x80;

inline constexpr TextId TextExpenditureCategoryBase = 2129;        // + category: the row names
inline constexpr TextId TextMarketingCampaignNameBase = 2667;      // + kind
inline constexpr TextId TextMarketingCampaignFinishedBase = 2689;  // + kind: the news at the end
inline constexpr TextId TextBankRefusesLoan = 430;           // "The bank refuses to increase your loan!"
inline constexpr TextId TextNotEnoughCashAvailable = 431;    // "Not enough cash available!"
inline constexpr TextId TextMarketingForbidden = 395;        // "Marketing campaigns forbidden by local authority"

// What the money needs of other topics. Every entry is a no-op (or 0) until its owner installs
// it; never null.
struct FinanceHookTable {
    void (*redrawFinances)();   // the finances window
    void (*redrawCashPanel)();  // the bottom toolbar's cash panel
    // The news at the end of a campaign: type money, the marketing tab as subject, text
    // TextMarketingCampaignFinishedBase + kind with the ride's or the item's name.
    void (*postCampaignEndNews)(MarketingCampaignKind kind, std::uint8_t subject);
    Money (*staffWagesPerMonth)();    // the monthly wages of every staff member
    Money (*researchCostPerMonth)();  // the monthly cost of the research funding level
    // The running costs of every ride that is not closed and whose cost is set.
    Money (*openRideRunningCosts)();
};
// Filled with FillHook, slots HookSlotFinance* (platform/hook_slots.h).
extern FinanceHookTable FinanceHooks;
// Puts every hook back to its no-op.
void ResetFinanceHooks();

// Registers the loan and marketing commands and the dispatcher's booking.
void InstallFinance();

// Books `amount` (positive: spending, negative: income) under CurrentExpenditureCategory:
// cash, the current month's column and, for the flagged categories, the period's income. A
// booking that would take the cash past 32 bits is dropped whole.
void SpendMoney(Money amount);

// The new-game money: cash and loan 1,000,000, the current month and the profit figures cleared.
void ResetFinances();

// Monthly: every month of the expenditure table one older, the oldest dropped, a clear month 0.
void RollFinanceMonth();

// Weekly, before TickMarketingCampaigns: books loan / 2,400 as Loan Interest.
void BookLoanInterest();

// Daily: the profit-per-week estimate from the period's income and the monthly upkeep; it is
// added to the running sum that the weekly history step averages.
void UpdateWeeklyProfitFigure();

// Weekly: counts every running campaign down (not in the week it started); one that reaches 0
// posts its news.
void TickMarketingCampaigns();

// Command 44, values (new loan). Refuses a negative loan, a rise above MaxLoan ("The bank
// refuses to increase your loan!") and a repayment above the cash ("Not enough cash available!").
// Costs 0: the cash moves by the change of loan, outside the expenditure table.
Money GameCmdSetLoan(const GameCommandArgs& args, std::uint16_t flags);

// Command 47, values (kind 0..5, subject 0..255, weeks 1..127). Fails while the scenario forbids
// marketing. Replaces a running campaign of that kind; costs weeks x the kind's weekly cost.
Money GameCmdStartMarketingCampaign(const GameCommandArgs& args, std::uint16_t flags);
