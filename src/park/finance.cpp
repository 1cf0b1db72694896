// Cash, loan, interest, the expenditure table and the profit figure.
#include "park/finance.h"

#include <cassert>
#include <cstring>

#include "core/date.h"
#include "platform/hook_slots.h"

namespace {

// Lambdas without captures convert to plain function pointers, so each entry can be called without
// a null test. Until owners install theirs, the zero costs leave the loan as the only upkeep in
// the profit figure.
constexpr FinanceHookTable NoFinanceHooks = {
    .redrawFinances = [] {},
    .redrawCashPanel = [] {},
    .postCampaignEndNews = [](MarketingCampaignKind, std::uint8_t) {},
    .staffWagesPerMonth = [] { return Money{0}; },
    .researchCostPerMonth = [] { return Money{0}; },
    .openRideRunningCosts = [] { return Money{0}; },
};

// TODO: the park record's undecided outcome comes with the park record; until then, its value.
constexpr std::int32_t ObjectiveOutcomeUndecided = INT32_MIN;

// The running totals wrap like the 32-bit figures they are, without undefined behaviour.
std::int32_t WrappingSubtract(std::int32_t total, Money amount) {
    // Unsigned arithmetic wraps by definition where signed overflow would be undefined: INT32_MAX
    // minus -1 gives INT32_MIN.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(total) - static_cast<std::uint32_t>(amount));
}

std::int32_t WrappingAdd(std::int32_t total, Money amount) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(total) + static_cast<std::uint32_t>(amount));
}

bool FitsInMoney(std::int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

}  // namespace

FinanceHookTable FinanceHooks = NoFinanceHooks;

void ResetFinanceHooks() { FinanceHooks = NoFinanceHooks; }

void InstallFinance() {
    RegisterGameCommand(GameCommandSetLoan, GameCmdSetLoan);
    RegisterGameCommand(GameCommandStartMarketingCampaign, GameCmdStartMarketingCampaign);
    FillHook(HookSlotCommandSpendMoney, GameCommandHooks.spendMoney, &SpendMoney);
    InstallDateHook(DateHookUpdateWeeklyProfitFigure, UpdateWeeklyProfitFigure);
    InstallDateHook(DateHookBookLoanInterest, BookLoanInterest);
    InstallDateHook(DateHookTickMarketingCampaigns, TickMarketingCampaigns);
    InstallDateHook(DateHookRollFinanceMonth, RollFinanceMonth);
}

void SpendMoney(Money amount) {
    // Computed in 64 bits so that the range test sees the true result. Cash of 2,147,483,000 with
    // an income of 1,000 (amount -1,000) would pass INT32_MAX, and the booking is dropped before
    // cash or table has changed.
    const std::int64_t cash = std::int64_t{ParkCash} - amount;
    if (!FitsInMoney(cash)) {
        return;
    }
    ParkCash = static_cast<Money>(cash);
    // Every routine sets a category first; a stray one must still not book past the table.
    assert(CurrentExpenditureCategory < ExpenditureCategoryCount);
    const std::uint8_t category = CurrentExpenditureCategory < ExpenditureCategoryCount
                                      ? CurrentExpenditureCategory
                                      : static_cast<std::uint8_t>(ExpenditureCategoryRideConstruction);
    // The table holds income as positive and spending as negative: an amount of 500 lowers the
    // entry by 500.
    ExpenditureTable[0][category] = WrappingSubtract(ExpenditureTable[0][category], amount);
    // The categories without the flag are ride running costs, wages, research and loan interest.
    // UpdateWeeklyProfitFigure takes these off itself as upkeep, so counting them here would
    // deduct them twice.
    if (ExpenditureIncomeFlags[category]) {
        PeriodIncomeTotal = WrappingSubtract(PeriodIncomeTotal, amount);
    }
    FinanceHooks.redrawCashPanel();
    FinanceHooks.redrawFinances();
}

void ResetFinances() {
    // Clears one row, the current month; the older months keep their figures.
    std::memset(ExpenditureTable[0], 0, sizeof ExpenditureTable[0]);
    PeriodIncomeTotal = 0;
    WeeklyProfitFigure = 0;
    WeeklyProfitSum = 0;
    WeeklyProfitSamples = 0;
    ParkCash = NewGameCash;
    ParkLoan = NewGameLoan;
    ParkState.parkValue = 0;
    ParkState.companyValue = 0;
    ParkState.objectiveOutcome = ObjectiveOutcomeUndecided;
    // TODO: the total admissions and the admissions income join this reset with the park record.
    std::memset(ParkState.completedByName, 0, sizeof ParkState.completedByName);
    ParkState.completedByName[0] = '?';
}

void RollFinanceMonth() {
    // Source and target overlap, hence memmove. Rows 0 to 14 move to 1 to 15 and the old row 15 is
    // overwritten; row 0 may be cleared only after this, or the month just ended would be lost.
    std::memmove(ExpenditureTable[1], ExpenditureTable[0], sizeof ExpenditureTable[0] * (ExpenditureMonths - 1));
    std::memset(ExpenditureTable[0], 0, sizeof ExpenditureTable[0]);
    FinanceHooks.redrawFinances();
}

void BookLoanInterest() {
    // SpendMoney books under whatever category is current, so it has to be set before the call.
    CurrentExpenditureCategory = ExpenditureCategoryLoanInterest;
    // Rounds down: a loan of 1,000,000 costs 416 a week, and one below 2,400 costs nothing.
    SpendMoney(static_cast<Money>(static_cast<std::uint32_t>(ParkLoan) / 2400));
}

void UpdateWeeklyProfitFigure() {
    // One day's income stands for seven. The total is then cleared, so each call sees only what
    // was booked since the last one.
    const std::int64_t income = 7 * std::int64_t{PeriodIncomeTotal};
    PeriodIncomeTotal = 0;
    // Loan / 600 is four weeks of the interest booked at loan / 2,400. With a loan of 1,000,000
    // (1,666), wages 1,000, research 400 and running costs 50, upkeep is -3,166, and the shift by
    // two makes it -792 a week.
    const std::int64_t upkeep = -std::int64_t{FinanceHooks.staffWagesPerMonth()} - FinanceHooks.researchCostPerMonth() -
                                static_cast<std::uint32_t>(ParkLoan) / 600 - 2 * std::int64_t{FinanceHooks.openRideRunningCosts()};
    // A month of upkeep is four weeks; the shift rounds a loss towards the larger loss.
    WeeklyProfitFigure = static_cast<std::int32_t>(income + (upkeep >> 2));
    // Sum and sample count must change together, since the weekly average is taken from the two.
    WeeklyProfitSum = WrappingAdd(WeeklyProfitSum, WeeklyProfitFigure);
    ++WeeklyProfitSamples;
    FinanceHooks.redrawFinances();
}

Money GameCmdSetLoan(const GameCommandArgs& args, std::uint16_t flags) {
    CurrentExpenditureCategory = ExpenditureCategoryLoanInterest;
    const std::int32_t newLoan = args.values[0];
    if (newLoan < 0) {
        return FailGameCommand(TextIdNone);
    }
    // The limit is tested only for a rise, so a loan already above MaxLoan can still be paid down.
    // An unchanged loan skips the cash test as well; with negative cash it would otherwise be
    // refused, as 0 > -500.
    if (static_cast<std::uint32_t>(newLoan) > static_cast<std::uint32_t>(ParkLoan)) {
        if (newLoan > MaxLoan) {
            return FailGameCommand(TextBankRefusesLoan);
        }
    } else if (newLoan != ParkLoan && std::int64_t{ParkLoan} - newLoan > ParkCash) {
        return FailGameCommand(TextNotEnoughCashAvailable);
    }
    // Cash moves by the difference: going from 1,000,000 to 900,000 with 250,000 in hand leaves
    // 150,000. The 64-bit sum is tested before it is narrowed.
    const std::int64_t cash = std::int64_t{ParkCash} + newLoan - ParkLoan;
    if (!FitsInMoney(cash)) {
        return FailGameCommand(TextBankRefusesLoan);
    }
    // Without this flag the same checks give the same refusals, but cash and loan stay as they
    // are.
    if (flags & GameCommandFlagApply) {
        ParkCash = static_cast<Money>(cash);
        ParkLoan = newLoan;
        FinanceHooks.redrawFinances();
        FinanceHooks.redrawCashPanel();
    }
    return 0;
}
