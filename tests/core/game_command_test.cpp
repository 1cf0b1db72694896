/*
 * Checks DoGameCommand, which runs a command's routine once to price it and, if the apply bit is
 * set, a second time to carry it out. Around those passes it checks the cash, books the cost,
 * shows the money effect and reports failures, but only for the outermost command. A recording
 * routine takes the place of a real command and its costs and failures are set by each test. The
 * hooks write bookings, effects and error windows into vectors, so a test can check both what
 * happened and what did not.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/game_command.h"
#include "core/game_command_pause.h"

namespace {

constexpr TextId TitleCantBuild = 1000;
constexpr TextId ReasonInTheWay = 1001;

// A command that does what the test tells it and records how it was called.
struct RecordingCommand {
    Money queryCost = 0;
    Money applyCost = 0;
    bool failQuery = false;
    bool failApply = false;
    // One entry for each call, so the size tells how many passes ran and the values tell what each
    // one was given.
    std::vector<std::uint16_t> passFlags;
    int changes = 0;  // what the apply pass changes
};
RecordingCommand Recorded;

Money RunRecordingCommand(const GameCommandArgs& args, std::uint16_t flags) {
    CurrentExpenditureCategory = ExpenditureCategoryLandscaping;
    // The position is left in a global for DoGameCommand to place the money effect. Its x is the
    // first argument, which lets a test hand in the special view centre value.
    GameCommandPosition = {.x = static_cast<std::int16_t>(args.values[0]), .y = 48, .z = 32};
    Recorded.passFlags.push_back(flags);
    const bool apply = flags & GameCommandFlagApply;
    // Failure is decided before the change is counted, so a failing apply pass leaves changes at
    // 0.
    if (apply ? Recorded.failApply : Recorded.failQuery) {
        return FailGameCommand(ReasonInTheWay);
    }
    if (apply) {
        ++Recorded.changes;
    }
    return apply ? Recorded.applyCost : Recorded.queryCost;
}

// The category is copied at the moment of booking, because it lives in a global that the next
// command may overwrite.
struct Booking {
    Money amount;
    std::uint8_t category;
};
struct MoneyEffect {
    std::int16_t x, y, z;
    Money amount;
};
struct ErrorWindow {
    TextId title, reason;
};
std::vector<Booking> Bookings;
std::vector<MoneyEffect> MoneyEffects;
std::vector<ErrorWindow> ErrorWindows;
bool ViewCentreExists = true;

class GameCommandTest : public testing::Test {
protected:
    // Table-driven tests call this again for each case, so whatever a case can alter has to be set
    // back here. The hooks and the routine are put in after ResetGameCommands.
    void SetUp() override {
        ResetParkStateBlock();
        ResetGameCommands();
        GamePausedFlags = 0;
        Recorded = RecordingCommand{};
        Bookings.clear();
        MoneyEffects.clear();
        ErrorWindows.clear();
        ViewCentreExists = true;
        GameCommandHooks.spendMoney = [](Money amount) { Bookings.push_back({amount, CurrentExpenditureCategory}); };
        GameCommandHooks.createMoneyEffect = [](std::int16_t x, std::int16_t y, std::int16_t z, Money amount) {
            MoneyEffects.push_back({x, y, z, amount});
        };
        GameCommandHooks.showErrorWindow = [](TextId title, TextId reason) { ErrorWindows.push_back({title, reason}); };
        // The point is filled in even when the answer is false, so a missing view centre must be
        // recognised by the result and not by the coordinates.
        GameCommandHooks.findViewCentreLand = [](GameCommandPoint& point) {
            point = {.x = 1000, .y = 2000, .z = 56};
            return ViewCentreExists;
        };
        RegisterGameCommand(GameCommandPlaceFootpath, RunRecordingCommand);
        ParkState.parkCash = 500;
        // The title is the caller's part of an error message and is set before the command runs;
        // the routine adds only the reason.
        CommandErrorTitle = TitleCantBuild;
    }
    void TearDown() override {
        ResetGameCommands();
    }

    static Money Run(std::uint16_t flags, std::int32_t x = 16) {
        return DoGameCommand(GameCommandPlaceFootpath, flags, {.values = {x}});
    }
};

TEST_F(GameCommandTest, QueryPricesWithoutChangingOrBooking) {
    Recorded.queryCost = 120;
    EXPECT_EQ(Run(GameCommandFlagGhost), 120);
    ASSERT_EQ(Recorded.passFlags.size(), 1u);
    // The other flags reach the routine unchanged in a query, so it can tell a ghost from a real
    // piece.
    EXPECT_EQ(Recorded.passFlags[0], GameCommandFlagGhost);
    EXPECT_EQ(Recorded.changes, 0);
    EXPECT_TRUE(Bookings.empty());
    EXPECT_TRUE(MoneyEffects.empty());
    EXPECT_EQ(GameCommandLastCost, 120);
    EXPECT_EQ(GameCommandDepth, 0);
}

TEST_F(GameCommandTest, ApplyRunsBothPassesAndBooksTheCheaperCostInTheRoutinesCategory) {
    struct Case {
        const char* what;
        Money queryCost, applyCost, booked;
    };
    // The lower of the two prices is charged: 300 then 120 books 120, and 120 then 300 books 120
    // as well. A later rise is therefore never passed on to the player. A refund goes through the
    // same path as a negative cost.
    constexpr Case cases[] = {
        {"same price", 120, 120, 120},
        {"query priced generously", 300, 120, 120},
        {"apply dearer than its query", 120, 300, 120},
        {"a refund", -80, -80, -80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Recorded.queryCost = c.queryCost;
        Recorded.applyCost = c.applyCost;
        // The second flag shows that the query pass loses only the apply bit and keeps the rest.
        const std::uint16_t flags = GameCommandFlagApply | GameCommandFlagGhost;
        EXPECT_EQ(Run(flags), c.booked);
        ASSERT_EQ(Recorded.passFlags.size(), 2u);
        EXPECT_EQ(Recorded.passFlags[0], GameCommandFlagGhost) << "query pass without the apply bit";
        EXPECT_EQ(Recorded.passFlags[1], flags) << "apply pass with the caller's flags";
        EXPECT_EQ(Recorded.changes, 1);
        ASSERT_EQ(Bookings.size(), 1u);
        EXPECT_EQ(Bookings[0].amount, c.booked);
        EXPECT_EQ(Bookings[0].category, ExpenditureCategoryLandscaping);
        ASSERT_EQ(MoneyEffects.size(), 1u);
        EXPECT_EQ(MoneyEffects[0].x, 16);
        EXPECT_EQ(MoneyEffects[0].y, 48);
        // The routine reports z = 32, and 32 + 10 = 42.
        EXPECT_EQ(MoneyEffects[0].z, 42) << "10 above the command's position";
        EXPECT_EQ(MoneyEffects[0].amount, -c.booked) << "spending floats as a loss, refunds as a gain";
        EXPECT_TRUE(ErrorWindows.empty());
        EXPECT_EQ(GameCommandDepth, 0);
    }
}

TEST_F(GameCommandTest, FreeCommandIsBookedButShowsNoMoney) {
    // A cost of 0 is still a successful command, so it goes through the booking, but there is no
    // amount to float over the map.
    EXPECT_EQ(Run(GameCommandFlagApply), 0);
    EXPECT_EQ(Bookings.size(), 1u);
    EXPECT_TRUE(MoneyEffects.empty());
}

TEST_F(GameCommandTest, FailureKeepsTitleAndReasonAndShowsThemOnlyForAnAppliedLoudCommand) {
    struct Case {
        const char* what;
        bool failQuery, failApply;
        std::uint16_t flags;
        bool windowShown;
        int changes;
    };
    // A window needs both the apply bit and no quiet bit. Title and reason are stored in all four
    // cases, so a silent caller can still read them. A failed query ends the command before the
    // apply pass.
    constexpr Case cases[] = {
        {"query only", true, false, 0, false, 0},
        {"applied", true, false, GameCommandFlagApply, true, 0},
        {"applied but quiet", true, false, GameCommandFlagApply | GameCommandFlagQuiet, false, 0},
        {"the apply pass fails", false, true, GameCommandFlagApply, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Recorded.queryCost = 50;
        Recorded.applyCost = 50;
        Recorded.failQuery = c.failQuery;
        Recorded.failApply = c.failApply;
        EXPECT_EQ(Run(c.flags), GameCommandFailure);
        EXPECT_EQ(CommandErrorTitle, TitleCantBuild);
        EXPECT_EQ(CommandErrorReason, ReasonInTheWay);
        EXPECT_EQ(Recorded.changes, c.changes);
        EXPECT_TRUE(Bookings.empty()) << "a failed command books nothing";
        EXPECT_TRUE(MoneyEffects.empty());
        ASSERT_EQ(ErrorWindows.size(), c.windowShown ? 1u : 0u);
        if (c.windowShown) {
            EXPECT_EQ(ErrorWindows[0].title, TitleCantBuild);
            EXPECT_EQ(ErrorWindows[0].reason, ReasonInTheWay);
        }
        EXPECT_EQ(GameCommandDepth, 0);
    }
}

TEST_F(GameCommandTest, CashCheckAtTheOutermostLevel) {
    struct Case {
        const char* what;
        Money cash, cost;
        std::uint16_t flags;
        bool done, booked;
    };
    // A command is refused only if its cost is above zero and above the cash, so 500 with 500
    // passes and 501 does not. Income and free commands pass even with debts, while a cost of 1
    // fails there. Skipping the cash check still books the cost; the no-cost flag returns the cost
    // without booking it.
    constexpr Case cases[] = {
        {"exactly the cash", 500, 500, 0, true, true},
        {"one more than the cash", 500, 501, 0, false, false},
        {"600 with 500", 500, 600, 0, false, false},
        {"skipping the cash check", 500, 600, GameCommandFlagNoCashCheck, true, true},
        {"no cost at all", 500, 600, GameCommandFlagNoCost, true, false},
        {"income with negative cash", -300, -200, 0, true, true},
        {"free with negative cash", -300, 0, 0, true, true},
        {"spending with negative cash", -300, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ParkState.parkCash = c.cash;
        Recorded.queryCost = c.cost;
        Recorded.applyCost = c.cost;
        // Cleared so that an amount left by an earlier case cannot pass for the one this case
        // should write.
        std::memset(TextFormatArgs, 0, sizeof TextFormatArgs);
        const Money result = Run(GameCommandFlagApply | c.flags);
        EXPECT_EQ(result, c.done ? c.cost : GameCommandFailure);
        // The cash check sits between the two passes, so a refused command has changed nothing.
        EXPECT_EQ(Recorded.changes, c.done ? 1 : 0);
        EXPECT_EQ(Bookings.size(), c.booked ? 1u : 0u);
        if (!c.done) {
            EXPECT_EQ(CommandErrorReason, TextNotEnoughCashRequires);
            Money shown = 0;
            std::memcpy(&shown, TextFormatArgs, sizeof shown);
            EXPECT_EQ(shown, c.cost) << "the cost is the text's first argument";
            EXPECT_EQ(ErrorWindows.size(), 1u);
        }
    }
}

// An area command that issues one single-tile command per tile, as raising water does.
Money RunAreaCommand(const GameCommandArgs& args, std::uint16_t flags) {
    CurrentExpenditureCategory = ExpenditureCategoryLandscaping;
    // The current flags are a global that each nested call sets for itself, so they must be back
    // at this command's value when the call returns.
    const std::uint16_t ownFlags = GameCommandCurrentFlags;
    Money total = 0;
    for (int tile = 0; tile < args.values[0]; ++tile) {
        // Only the apply bit is handed down, so the outer query pass stays a query all the way.
        // Quiet is added so that a single tile does not raise its own error.
        const Money cost = DoGameCommand(GameCommandPlaceFootpath, (flags & GameCommandFlagApply) | GameCommandFlagQuiet,
                                         {.values = {tile * 32}});
        EXPECT_EQ(GameCommandCurrentFlags, ownFlags) << "a nested command leaves the outer flags";
        EXPECT_EQ(GameCommandDepth, 1);
        // The failure value is a marker and not an amount; adding it would ruin the total.
        if (cost != GameCommandFailure) {
            total += cost;
        }
    }
    return total;
}

TEST_F(GameCommandTest, NestedCommandsAreBookedOnceAsTheOuterTotal) {
    RegisterGameCommand(GameCommandRaiseWater, RunAreaCommand);
    Recorded.queryCost = 200;
    Recorded.applyCost = 200;
    ParkState.parkCash = 400;
    // Each tile costs 200 and three cost more than the cash: only the total is checked.
    EXPECT_EQ(DoGameCommand(GameCommandRaiseWater, GameCommandFlagApply, {.values = {3}}), GameCommandFailure);
    // The outer query pass returns 3 x 200 = 600, which is more than 400, so the apply pass that
    // would change tiles is not reached.
    EXPECT_EQ(Recorded.changes, 0);
    EXPECT_EQ(CommandErrorReason, TextNotEnoughCashRequires);

    SetUp();
    // SetUp registers only the footpath routine, so the area command is put in again.
    RegisterGameCommand(GameCommandRaiseWater, RunAreaCommand);
    Recorded.queryCost = 200;
    Recorded.applyCost = 200;
    ParkState.parkCash = 600;
    GameCommandPosition = {.x = 5, .y = 6, .z = 7};
    EXPECT_EQ(DoGameCommand(GameCommandRaiseWater, GameCommandFlagApply, {.values = {3}}), 600);
    // In the outer query pass the nested commands only price. In the outer apply pass each of the
    // three runs both of its own passes and changes its tile once.
    EXPECT_EQ(Recorded.changes, 3);
    ASSERT_EQ(Bookings.size(), 1u);
    EXPECT_EQ(Bookings[0].amount, 600);
    EXPECT_EQ(MoneyEffects.size(), 1u);
    EXPECT_EQ(GameCommandCurrentFlags, 0);
}

TEST_F(GameCommandTest, NestedFailureIsTheOuterRoutinesToJudge) {
    RegisterGameCommand(GameCommandRaiseWater, RunAreaCommand);
    Recorded.failQuery = true;
    // Both tiles fail, the area routine leaves them out of its sum, and the outer command succeeds
    // with a cost of 0. A routine that wants to fail as a whole has to return the failure itself.
    EXPECT_EQ(DoGameCommand(GameCommandRaiseWater, GameCommandFlagApply, {.values = {2}}), 0);
    EXPECT_TRUE(ErrorWindows.empty()) << "nothing is shown for a nested failure";
    EXPECT_EQ(GameCommandDepth, 0);
}

TEST_F(GameCommandTest, CommandNumbersFromOutsideFailCleanly) {
    // Besides numbers outside the table, the list holds the unused 35 and 36 and one real command
    // without a routine. They must be caught before the table entry is called, and the depth has
    // to return to 0 as for an ordinary failure.
    for (int command : {-1, 35, 36, 51, 255, 1 << 20, int{GameCommandSetRideColour}}) {
        SCOPED_TRACE(command);
        ErrorWindows.clear();
        EXPECT_EQ(DoGameCommand(command, GameCommandFlagApply, {}), GameCommandFailure);
        EXPECT_EQ(ErrorWindows.size(), 1u);
        EXPECT_EQ(GameCommandDepth, 0);
    }
    EXPECT_TRUE(Bookings.empty());
}

TEST_F(GameCommandTest, OnlyTheUnusedNumbersMayStayEmpty) {
    EXPECT_EQ(FindUnregisteredGameCommand(), GameCommandSetRideColour);
    for (int command = 0; command < GameCommandCount; ++command) {
        // Only empty entries are filled, which leaves the routines that are already registered in
        // place.
        if (!GameCommandTable[command].run) {
            RegisterGameCommand(static_cast<GameCommand>(command), RunRecordingCommand);
        }
    }
    // Emptying these two after filling the table shows that they are exempt: the search returns -1
    // although both have no routine.
    GameCommandTable[GameCommandUnused35].run = nullptr;
    GameCommandTable[GameCommandUnused36].run = nullptr;
    EXPECT_EQ(FindUnregisteredGameCommand(), -1);
    GameCommandTable[GameCommandRemoveBanner].run = nullptr;
    EXPECT_EQ(FindUnregisteredGameCommand(), GameCommandRemoveBanner);
}

TEST_F(GameCommandTest, MoneyEffectAtTheViewCentreOrNowhere) {
    Recorded.queryCost = Recorded.applyCost = 70;
    // The special x value asks for the effect in the middle of the view, so the coordinates come
    // from findViewCentreLand and not from the command.
    Run(GameCommandFlagApply, GameCommandPositionViewCentre);
    ASSERT_EQ(MoneyEffects.size(), 1u);
    EXPECT_EQ(MoneyEffects[0].x, 1000);
    EXPECT_EQ(MoneyEffects[0].y, 2000);
    EXPECT_EQ(MoneyEffects[0].z, 66) << "10 above the land there";

    MoneyEffects.clear();
    ViewCentreExists = false;
    // Without land at the view centre the effect is dropped, but the command still succeeds and
    // returns its cost.
    EXPECT_EQ(Run(GameCommandFlagApply, GameCommandPositionViewCentre), 70);
    EXPECT_TRUE(MoneyEffects.empty());
    EXPECT_EQ(Bookings.size(), 2u) << "still booked";
}

TEST_F(GameCommandTest, CommandsForAnotherPlayerAreNeitherBookedNorShown) {
    Recorded.queryCost = Recorded.applyCost = 900;  // more than the cash
    // For another player the cash is still checked, so 900 with 500 fails, but no window tells the
    // local player about it.
    CommandPlayer = 1;
    EXPECT_EQ(Run(GameCommandFlagApply), GameCommandFailure);
    EXPECT_TRUE(ErrorWindows.empty());

    CommandPlayer = CommandPlayerUnchecked;
    EXPECT_EQ(Run(GameCommandFlagApply), 900) << "not checked for cash";
    EXPECT_TRUE(Bookings.empty());
    EXPECT_TRUE(MoneyEffects.empty());

    int inputRuns = 0;
    static int* runs = &inputRuns;
    GameCommandHooks.processInput = [] { ++*runs; };
    // The argument 0 switches to the unchecked player without running input. The argument 1
    // returns to the local player and runs the mouse input once.
    SetCommandPlayer(0);
    EXPECT_EQ(CommandPlayer, CommandPlayerUnchecked);
    EXPECT_EQ(inputRuns, 0);
    SetCommandPlayer(1);
    EXPECT_EQ(CommandPlayer, LocalPlayer);
    EXPECT_EQ(inputRuns, 1);
}

TEST_F(GameCommandTest, PauseTogglesOnlyWhenAppliedAndRunsWhilePaused) {
    static std::vector<bool> changes;
    changes.clear();
    GameCommandHooks.pauseChanged = [](bool paused) { changes.push_back(paused); };
    // Without the apply bit the command only prices itself at 0, so neither the flag nor the hook
    // may react.
    EXPECT_EQ(DoGameCommand(GameCommandTogglePause, 0, {}), 0);
    EXPECT_EQ(GamePausedFlags, 0);
    EXPECT_EQ(DoGameCommand(GameCommandTogglePause, GameCommandFlagApply, {}), 0);
    EXPECT_EQ(GamePausedFlags, 1);
    // This call is made while the game is paused; if the command refused then, the pause could not
    // be ended.
    EXPECT_EQ(DoGameCommand(GameCommandTogglePause, GameCommandFlagApply, {}), 0);
    EXPECT_EQ(GamePausedFlags, 0);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(MoneyEffects.empty());
}

TEST_F(GameCommandTest, MapCommandsRefuseWhilePausedUnlessQuiet) {
    EXPECT_TRUE(CheckCommandNotPaused(0));
    GamePausedFlags = 1;
    // A quiet command passes the check during a pause and leaves the reason untouched. A loud one
    // is refused and gets its reason here, ready for the error window.
    EXPECT_TRUE(CheckCommandNotPaused(GameCommandFlagQuiet));
    EXPECT_EQ(CommandErrorReason, TextIdNone);
    EXPECT_FALSE(CheckCommandNotPaused(GameCommandFlagApply));
    EXPECT_EQ(CommandErrorReason, TextConstructionNotAllowedWhilePaused);
}

}  // namespace
