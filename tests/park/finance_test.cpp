/*
 * Exercises the park's money through its global state: SpendMoney, the loan, research and
 * marketing commands behind DoGameCommand, and the weekly and monthly routines. A test sets the
 * globals, makes a call and reads back cash, the month-by-category table, the income total or the
 * error reason. The fixture resets the shared state and then installs finance, because the command
 * and calendar tables are filled by the install. Hooks installed by the fixture return monthly
 * costs from file variables and record the end of campaigns, so no staff, research or rides are
 * needed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/game_command.h"
#include "park/finance.h"
#include "core/date.h"

namespace {

// One call of the campaign-end hook, kept with the arguments it received so a test can check both
// the order and the content.
struct CampaignNews {
    MarketingCampaignKind kind;
    std::uint8_t subject;
};
// Lives at namespace scope because the hook that fills it is a lambda without captures. SetUp
// empties it.
std::vector<CampaignNews> NewsPosted;

// Monthly costs that the fixture's hooks hand to the profit calculation. They are read at the time
// of the call, so a test may change them between two updates.
Money StaffWages = 0;
Money ResearchCost = 0;
Money RideRunningCosts = 0;

class FinanceTest : public testing::Test {
protected:
    // Tests that loop over a table of cases also call this directly, so it must bring everything
    // back to the start however often it runs.
    void SetUp() override {
        ResetParkStateBlock();
        ResetGameCommands();
        ResetFinanceHooks();
        // Has to follow the resets: it registers the loan and marketing commands, and a later
        // ResetGameCommands would remove them again.
        InstallFinance();
        NewsPosted.clear();
        StaffWages = ResearchCost = RideRunningCosts = 0;
        FinanceHooks.postCampaignEndNews = [](MarketingCampaignKind kind, std::uint8_t subject) {
            NewsPosted.push_back({kind, subject});
        };
        FinanceHooks.staffWagesPerMonth = [] { return StaffWages; };
        FinanceHooks.researchCostPerMonth = [] { return ResearchCost; };
        FinanceHooks.openRideRunningCosts = [] { return RideRunningCosts; };
    }
    void TearDown() override {
        ResetGameCommands();
        ResetFinanceHooks();
    }

    // Month 0 is the current month and higher indexes are older. A month counts as clear when each
    // category in it is exactly 0, so amounts that cancel out across categories do not pass.
    static bool MonthIsClear(int month) {
        for (std::int32_t value : ExpenditureTable[month]) {
            if (value != 0) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(FinanceTest, SpendingAndIncomeAreBookedUnderTheCurrentCategory) {
    ParkCash = 1000;
    CurrentExpenditureCategory = ExpenditureCategoryRideTickets;
    // SpendMoney takes a cost, so a negative amount is income. Cash goes 1000 + 250 - 40 + 5 =
    // 1215, while the table stores the opposite sign of the cost: tickets +250 + 5 = 255, running
    // costs -40.
    SpendMoney(-250);
    CurrentExpenditureCategory = ExpenditureCategoryRideRunningCosts;
    SpendMoney(40);
    CurrentExpenditureCategory = ExpenditureCategoryRideTickets;
    SpendMoney(-5);
    EXPECT_EQ(ParkCash, 1215);
    EXPECT_EQ(ExpenditureTable[0][ExpenditureCategoryRideTickets], 255);
    EXPECT_EQ(ExpenditureTable[0][ExpenditureCategoryRideRunningCosts], -40);
    EXPECT_EQ(PeriodIncomeTotal, 255) << "running costs are not the period's income";
    EXPECT_TRUE(MonthIsClear(1));
}

// A booking whose new cash would not fit in 32 bits must leave cash, table and income total alike
// untouched. Each limit is tried from both sides: INT32_MIN + 10 less 10 lands exactly on the
// lowest value and is booked, while INT32_MIN + 5 less 10 would fall 5 below it and is dropped.
TEST_F(FinanceTest, BookingPastThirtyTwoBitsIsDroppedWhole) {
    struct Case {
        const char* what;
        Money cash, amount;
        bool booked;
    };
    constexpr Case cases[] = {
        {"spending below the lowest cash", INT32_MIN + 5, 10, false},
        {"spending down to the lowest cash", INT32_MIN + 10, 10, true},
        {"income above the highest cash", INT32_MAX - 5, -10, false},
        {"income up to the highest cash", INT32_MAX - 10, -10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from zero; otherwise the table and the income total would still hold
        // the previous case's amount.
        SetUp();
        ParkCash = c.cash;
        CurrentExpenditureCategory = ExpenditureCategoryShopSales;
        SpendMoney(c.amount);
        // The subtraction is evaluated only for cases that are booked, so the expectation itself
        // cannot overflow.
        EXPECT_EQ(ParkCash, c.booked ? c.cash - c.amount : c.cash);
        EXPECT_EQ(ExpenditureTable[0][ExpenditureCategoryShopSales], c.booked ? -c.amount : 0);
        EXPECT_EQ(PeriodIncomeTotal, c.booked ? -c.amount : 0);
    }
}

// Buying land for 300, as the land command will: the dispatcher books it in its column.
Money BuyLandForThreeHundred(const GameCommandArgs&, std::uint16_t) {
    // The handler only names the column and returns the cost; it never touches the cash. The
    // dispatcher does the booking afterwards, under the category left here.
    CurrentExpenditureCategory = ExpenditureCategoryLandPurchase;
    return 300;
}

TEST_F(FinanceTest, AppliedCommandIsBookedInItsColumn) {
    RegisterGameCommand(GameCommandBuyLand, BuyLandForThreeHundred);
    ParkCash = 300;
    // Without the apply flag the command reports its price and stops there.
    EXPECT_EQ(DoGameCommand(GameCommandBuyLand, 0, {}), 300);
    EXPECT_EQ(ParkCash, 300) << "a query books nothing";
    EXPECT_EQ(DoGameCommand(GameCommandBuyLand, GameCommandFlagApply, {}), 300);
    EXPECT_EQ(ParkCash, 0);
    EXPECT_EQ(ExpenditureTable[0][ExpenditureCategoryLandPurchase], -300);
    EXPECT_EQ(PeriodIncomeTotal, -300);
    // The first purchase used up the 300, so a second one costing 300 is refused before anything
    // is booked.
    EXPECT_EQ(DoGameCommand(GameCommandBuyLand, GameCommandFlagApply, {}), GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextNotEnoughCashRequires);
    // Skipping the cash check still books the cost, which takes the cash from 0 to -300.
    EXPECT_EQ(DoGameCommand(GameCommandBuyLand, GameCommandFlagApply | GameCommandFlagNoCashCheck, {}), 300);
    EXPECT_EQ(ParkCash, -300);
    // The price is still returned, but neither cash nor table moves. The column therefore ends at
    // -600, from the two purchases that were booked.
    EXPECT_EQ(DoGameCommand(GameCommandBuyLand, GameCommandFlagApply | GameCommandFlagNoCost, {}), 300);
    EXPECT_EQ(ParkCash, -300) << "no cost: nothing booked";
    EXPECT_EQ(ExpenditureTable[0][ExpenditureCategoryLandPurchase], -600);
}

// The command takes the new total loan, not the difference. Cash moves by new minus old: from
// 10,000 to 20,000 adds 10,000 to 5,000 and gives 15,000; from 10,000 down to 6,000 takes 4,000
// and leaves 1,000. Repaying down to 4,000 would need 6,000 and is refused. An unchanged loan has
// a difference of 0 and succeeds even when cash is negative.
TEST_F(FinanceTest, LoanCommand) {
    struct Case {
        const char* what;
        Money cash, loan, maxLoan, newLoan;
        TextId reason;  // TextIdNone and done, or the reason it fails with
        bool done;
        Money cashAfter;
    };
    constexpr Case cases[] = {
        {"borrowing above the maximum", 5000, 10000, 20000, 30000, TextBankRefusesLoan, false, 5000},
        {"borrowing up to the maximum", 5000, 10000, 20000, 20000, TextIdNone, true, 15000},
        {"repaying more than the cash", 5000, 10000, 20000, 4000, TextNotEnoughCashAvailable, false, 5000},
        {"repaying part", 5000, 10000, 20000, 6000, TextIdNone, true, 1000},
        {"repaying all with exactly that cash", 10000, 10000, 20000, 0, TextIdNone, true, 0},
        {"the same loan", 5000, 10000, 20000, 10000, TextIdNone, true, 5000},
        {"the same loan while in debt", -50, 10000, 20000, 10000, TextIdNone, true, -50},
        {"a negative loan", 50000, 10000, 20000, -10000, TextIdNone, false, 50000},
        {"cash past 32 bits", INT32_MAX - 100, 0, INT32_MAX, 1000, TextBankRefusesLoan, false, INT32_MAX - 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ParkCash = c.cash;
        ParkLoan = c.loan;
        MaxLoan = c.maxLoan;
        const GameCommandArgs args = {.values = {c.newLoan}};
        // The query runs the same checks as the real call and must give the same verdict, but
        // leaves cash and loan alone.
        const Money query = DoGameCommand(GameCommandSetLoan, 0, args);
        EXPECT_EQ(query, c.done ? 0 : GameCommandFailure);
        EXPECT_EQ(ParkCash, c.cash) << "a query changes nothing";
        EXPECT_EQ(ParkLoan, c.loan);

        // Success returns 0 because changing the loan has no price; the borrowed money is moved by
        // the command itself.
        EXPECT_EQ(DoGameCommand(GameCommandSetLoan, GameCommandFlagApply, args), c.done ? 0 : GameCommandFailure);
        EXPECT_EQ(CommandErrorReason, c.reason);
        EXPECT_EQ(ParkCash, c.cashAfter);
        EXPECT_EQ(ParkLoan, c.done ? c.newLoan : c.loan);
        // Borrowed or repaid money is neither income nor expense, so it must not show up in any
        // month of the table.
        for (int month = 0; month < ExpenditureMonths; ++month) {
            EXPECT_TRUE(MonthIsClear(month)) << "the loan is not booked";
        }
    }
}

// Integer division rounds down: 1,000,000 / 2,400 is 416.67 and costs 416, while 2,399 is one
// short of the first whole unit and costs nothing.
TEST_F(FinanceTest, WeeklyInterestIsTheLoanOverTwentyFourHundred) {
    struct Case {
        Money loan, interest;
    };
    constexpr Case cases[] = {{1'000'000, 416}, {10'000, 4}, {2'400, 1}, {2'399, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loan);
        SetUp();
        ParkCash = 50'000;
        ParkLoan = c.loan;
        // Deliberately a different column, so the test shows that BookLoanInterest selects the
        // interest column itself instead of using whatever was current.
        CurrentExpenditureCategory = ExpenditureCategoryShopSales;
        BookLoanInterest();
        EXPECT_EQ(ParkCash, 50'000 - c.interest);
        EXPECT_EQ(ExpenditureTable[0][ExpenditureCategoryLoanInterest], -c.interest);
        EXPECT_EQ(PeriodIncomeTotal, 0) << "interest is not the period's income";
    }
}

TEST_F(FinanceTest, DailyProfitFigureAndItsRunningSum) {
    // 7 x 1,234 income, upkeep -(501 + 1,000,000 / 600 + 2 x 7) = -2,181 a month, a quarter of it
    // rounded down to -546: 8,638 - 546.
    PeriodIncomeTotal = 1234;
    StaffWages = 501;
    ParkLoan = 1'000'000;
    RideRunningCosts = 7;
    UpdateWeeklyProfitFigure();
    EXPECT_EQ(WeeklyProfitFigure, 8092);
    // The update consumes the period's income, so the same money is not counted again in the next
    // figure.
    EXPECT_EQ(PeriodIncomeTotal, 0);

    // 7 x -100 and a quarter of the research's -300.
    PeriodIncomeTotal = -100;
    StaffWages = 0;
    ParkLoan = 0;
    RideRunningCosts = 0;
    ResearchCost = 300;
    UpdateWeeklyProfitFigure();
    EXPECT_EQ(WeeklyProfitFigure, -775);

    // Each update adds its figure to the sum and raises the sample count by one, which together
    // give what an average needs.
    EXPECT_EQ(WeeklyProfitSum, 8092 - 775);
    EXPECT_EQ(WeeklyProfitSamples, 2);
}

TEST_F(FinanceTest, MonthRollMovesEveryMonthOneOlder) {
    for (int month = 0; month < ExpenditureMonths; ++month) {
        for (int category = 0; category < ExpenditureCategoryCount; ++category) {
            // The value tells which cell it came from, and the + 1 keeps cell 0 of month 0 from
            // being 0, which would look already cleared. After the roll, month 2, category 3 must
            // hold 104, the value written to month 1.
            ExpenditureTable[month][category] = month * 100 + category + 1;
        }
    }
    RollFinanceMonth();
    EXPECT_TRUE(MonthIsClear(0));
    for (int month = 1; month < ExpenditureMonths; ++month) {
        for (int category = 0; category < ExpenditureCategoryCount; ++category) {
            EXPECT_EQ(ExpenditureTable[month][category], (month - 1) * 100 + category + 1);
        }
    }
}

TEST_F(FinanceTest, NewGameMoney) {
    // Everything is made dirty first, so a field the reset forgets is noticed.
    ParkCash = 5;
    ParkLoan = 7;
    ExpenditureTable[0][3] = 9;
    ExpenditureTable[1][3] = 11;
    PeriodIncomeTotal = WeeklyProfitFigure = WeeklyProfitSum = 13;
    WeeklyProfitSamples = 2;
    // Fills the name to its last byte with no terminator, so the comparison with "?" passes only
    // if the reset writes the terminator too.
    std::memset(ParkState.completedByName, 'x', sizeof ParkState.completedByName);
    ResetFinances();
    EXPECT_EQ(ParkCash, 1'000'000);
    EXPECT_EQ(ParkLoan, 1'000'000);
    EXPECT_TRUE(MonthIsClear(0));
    EXPECT_EQ(ExpenditureTable[1][3], 11) << "older months wait until the date reaches them";
    EXPECT_EQ(PeriodIncomeTotal, 0);
    EXPECT_EQ(WeeklyProfitFigure, 0);
    EXPECT_EQ(WeeklyProfitSum, 0);
    EXPECT_EQ(WeeklyProfitSamples, 0);
    EXPECT_EQ(ParkState.objectiveOutcome, INT32_MIN);
    EXPECT_STREQ(ParkState.completedByName, "?");
}

// The marketing command reads its arguments in this order: kind, subject, weeks.
GameCommandArgs Campaign(std::int32_t kind, std::int32_t subject, std::int32_t weeks) {
    return {.values = {kind, subject, weeks}};
}

// The whole price is taken at the start: three weeks for 10,500 is 3,500 a week, and 20,000 falls
// to 9,500.
TEST_F(FinanceTest, CampaignIsPaidAtOnceForAllItsWeeks) {
    ParkCash = 20'000;
    EXPECT_EQ(DoGameCommand(GameCommandStartMarketingCampaign, GameCommandFlagApply,
                            Campaign(MarketingCampaignParkAdvertising, 0, 3)),
              10'500);
    EXPECT_EQ(ParkCash, 9'500);
    EXPECT_EQ(ExpenditureTable[0][ExpenditureCategoryMarketing], -10'500);
    // The low seven bits count the weeks and the top bit marks a campaign started in the current
    // week: 0x80 + 3 = 0x83.
    EXPECT_EQ(MarketingCampaignWeeks[MarketingCampaignParkAdvertising], 0x83);

    // A running campaign of the same kind is replaced.
    EXPECT_EQ(DoGameCommand(GameCommandStartMarketingCampaign, GameCommandFlagApply,
                            Campaign(MarketingCampaignRideAdvertising, 3, 2)),
              4'000);
    // Replacing is charged in full with no refund for the old campaign. Cash is now 9,500 - 4,000
    // - 2,000 = 3,500, too little for the ten weeks tried next.
    EXPECT_EQ(DoGameCommand(GameCommandStartMarketingCampaign, GameCommandFlagApply,
                            Campaign(MarketingCampaignRideAdvertising, 9, 1)),
              2'000);
    EXPECT_EQ(MarketingCampaignWeeks[MarketingCampaignRideAdvertising], 0x81);
    EXPECT_EQ(MarketingCampaignSubjects[MarketingCampaignRideAdvertising], 9);

    EXPECT_EQ(DoGameCommand(GameCommandStartMarketingCampaign, GameCommandFlagApply,
                            Campaign(MarketingCampaignFreeEntry, 0, 10)),
              GameCommandFailure);
    EXPECT_EQ(CommandErrorReason, TextNotEnoughCashRequires);
    EXPECT_EQ(MarketingCampaignWeeks[MarketingCampaignFreeEntry], 0);
}

// Weeks must be 1 to 127 because the count shares its byte with the top-bit mark, and the subject
// must fit a byte. Bad arguments fail without a reason text; only the park flag's ban gives one. A
// refusal may not charge anything or start any campaign.
TEST_F(FinanceTest, CampaignRefusesBadArgumentsAndTheLocalAuthoritysBan) {
    struct Case {
        const char* what;
        std::int32_t kind, subject, weeks;
        std::uint32_t parkFlags;
        TextId reason;
    };
    constexpr Case cases[] = {
        {"kind below 0", -1, 0, 2, 0, TextIdNone},
        {"kind past the last", MarketingCampaignKindCount, 0, 2, 0, TextIdNone},
        {"no weeks", 1, 0, 0, 0, TextIdNone},
        {"more weeks than the count holds", 1, 0, 128, 0, TextIdNone},
        {"subject past a byte", 1, 256, 2, 0, TextIdNone},
        {"negative subject", 1, -1, 2, 0, TextIdNone},
        {"forbidden by the scenario", 1, 0, 2, 1u << 7, TextMarketingForbidden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ParkCash = 1'000'000;
        ParkState.parkFlags = c.parkFlags;
        EXPECT_EQ(DoGameCommand(GameCommandStartMarketingCampaign, GameCommandFlagApply,
                                Campaign(c.kind, c.subject, c.weeks)),
                  GameCommandFailure);
        EXPECT_EQ(CommandErrorReason, c.reason);
        EXPECT_EQ(ParkCash, 1'000'000);
        for (std::uint8_t weeks : MarketingCampaignWeeks) {
            EXPECT_EQ(weeks, 0);
        }
    }
    SetUp();
    ParkCash = 1'000'000;
    // The largest subject and week count are still accepted: 127 weeks at 500 each make 63,500.
    EXPECT_EQ(DoGameCommand(GameCommandStartMarketingCampaign, GameCommandFlagApply, Campaign(1, 255, 127)),
              127 * 500);
}

// The first tick only removes the top bit, so the started week is not counted: 0x81 becomes 1 and
// 0x82 becomes 2. The one-week campaign ends on the second tick and the two-week one on the third,
// each posting its news once.
TEST_F(FinanceTest, CampaignCountsDownFromTheWeekAfterItStarted) {
    ParkCash = 1'000'000;
    DoGameCommand(GameCommandStartMarketingCampaign, GameCommandFlagApply, Campaign(MarketingCampaignFreeRide, 7, 1));
    DoGameCommand(GameCommandStartMarketingCampaign, GameCommandFlagApply,
                  Campaign(MarketingCampaignFreeFoodOrDrink, 4, 2));

    TickMarketingCampaigns();  // the rest of the week they started in
    EXPECT_EQ(MarketingCampaignWeeks[MarketingCampaignFreeRide], 1);
    EXPECT_EQ(MarketingCampaignWeeks[MarketingCampaignFreeFoodOrDrink], 2);
    EXPECT_TRUE(NewsPosted.empty());

    TickMarketingCampaigns();
    EXPECT_EQ(MarketingCampaignWeeks[MarketingCampaignFreeRide], 0);
    // An assertion and not an expectation, because the next lines index the vector and must not
    // run if it is empty.
    ASSERT_EQ(NewsPosted.size(), 1u);
    EXPECT_EQ(NewsPosted[0].kind, MarketingCampaignFreeRide);
    EXPECT_EQ(NewsPosted[0].subject, 7);

    TickMarketingCampaigns();
    ASSERT_EQ(NewsPosted.size(), 2u);
    EXPECT_EQ(NewsPosted[1].kind, MarketingCampaignFreeFoodOrDrink);
    EXPECT_EQ(NewsPosted[1].subject, 4);

    TickMarketingCampaigns();
    EXPECT_EQ(NewsPosted.size(), 2u) << "an ended campaign stays ended";
}

}  // namespace

TEST_F(FinanceTest, InstallFillsTheCalendarRowsFinanceOwns) {
    // SetUp has already installed finance, so the calendar is emptied first and the rows found
    // below can only come from the install that follows.
    ResetDateHooks();
    InstallFinance();
    for (DateHook hook : {DateHookUpdateWeeklyProfitFigure, DateHookBookLoanInterest, DateHookTickMarketingCampaigns,
                          DateHookRollFinanceMonth}) {
        EXPECT_FALSE(IsDateHookEmpty(hook)) << DateHookRows[hook].name;
    }
    // The fixture's TearDown does not reset the calendar, so the test does it here.
    ResetDateHooks();
}
