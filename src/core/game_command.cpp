// The game command table and its dispatcher; the command routines live in their topic files.
#include "core/game_command.h"

#include "core/pending_steps.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/game_command_pause.h"

// Core's own row is there from the start; the folders above fill theirs when they install.
GameCommandRow GameCommandTable[GameCommandCount] = {
    {},                             // GameCommandSetRideColour
    {},                             // GameCommandSetLandHeight
    {.run = GameCmdTogglePause},    // GameCommandTogglePause
};
// The table's initialisers go by position, so the pause routine sits in the right row only while
// its number is 2. The rows after it start with a null routine.
static_assert(GameCommandTogglePause == 2);

std::uint16_t GameCommandCurrentFlags = 0;
std::uint8_t GameCommandDepth = 0;
Money GameCommandLastCost = 0;
GameCommandPoint GameCommandPosition;
std::uint8_t CurrentExpenditureCategory = ExpenditureCategoryRideConstruction;
std::uint8_t CommandPlayer = 0;

namespace {

// Each entry can be called, so the dispatcher never tests for null. Returning false from
// findViewCentreLand makes ShowMoneyEffectAtCommand give up quietly.
constexpr GameCommandHookTable NoHooks = {
    .spendMoney = [](Money) {},
    .findViewCentreLand = [](GameCommandPoint&) { return false; },
    .createMoneyEffect = [](std::int16_t, std::int16_t, std::int16_t, Money) {},
    .showErrorWindow = [](TextId, TextId) {},
    .pauseChanged = [](bool) {},
    .processInput = ProcessInputUntilWindowsExist,
};

constexpr bool IsUnusedCommandNumber(int command) {
    return command == GameCommandUnused35 || command == GameCommandUnused36;
}

// A number out of range and a row without a routine both give null, so DoGameCommand has one
// failure path for them.
GameCommandRoutine FindRoutine(int command) {
    if (command < 0 || command >= GameCommandCount) {
        return nullptr;
    }
    return GameCommandTable[command].run;
}

bool IsLocalCommand() { return CommandPlayer == LocalPlayer; }

// Negation that cannot overflow: the most negative amount stays as it is.
Money Negate(Money amount) { return static_cast<Money>(0u - static_cast<std::uint32_t>(amount)); }

}  // namespace

GameCommandHookTable GameCommandHooks = NoHooks;

void RegisterGameCommand(GameCommand command, GameCommandRoutine routine) {
    GameCommandTable[command].run = routine;
}

// Wipes the routines and hooks that other folders installed too; they must install again before
// their commands work.
void ResetGameCommands() {
    for (GameCommandRow& row : GameCommandTable) {
        row = GameCommandRow{};
    }
    RegisterGameCommand(GameCommandTogglePause, GameCmdTogglePause);
    GameCommandHooks = NoHooks;
    ResetGameCommandState();
}

// Counts pending commands as missing, unlike FindUnfilledGameCommand.
int FindUnregisteredGameCommand() {
    for (int command = 0; command < GameCommandCount; ++command) {
        if (!IsUnusedCommandNumber(command) && !GameCommandTable[command].run) {
            return command;
        }
    }
    return -1;
}

namespace {

// Indexed by command number, so the order must follow the GameCommand enum; 35 and 36 are the
// unused numbers.
constexpr const char* CommandFolders[GameCommandCount] = {
    "rides", "world", "core", "rides", "rides", "ui", "rides", "rides", "rides", "rides",          // 0-9
    "rides", "rides", "rides", "rides", "world", "world", "world", "world", "world", "world",      // 10-19
    "rides", "park", "world", "world", "world", "world", "world", "rides", "park", "park",         // 20-29
    "park", "park", "park", "park", "world", "", "", "rides", "park", "park",                      // 30-39
    "world", "world", "world", "world", "park", "park", "rides", "park", "rides", "world",         // 40-49
    "world",                                                                                       // 50
};

bool IsPendingCommand(int command) {
    return std::find(std::begin(PendingGameCommands), std::end(PendingGameCommands), command) !=
           std::end(PendingGameCommands);
}

// Returns the lowest command whose two states both match: (false, false) finds a gap nobody
// listed, (true, true) a listed command that has its routine after all.
int FindCommand(bool registered, bool pending) {
    for (int command = 0; command < GameCommandCount; ++command) {
        if (IsUnusedCommandNumber(command)) continue;
        if ((GameCommandTable[command].run != nullptr) == registered && IsPendingCommand(command) == pending) return command;
    }
    return -1;
}

}  // namespace

const char* GameCommandFolder(int command) {
    return command >= 0 && command < GameCommandCount ? CommandFolders[command] : "";
}
int FindUnfilledGameCommand() { return FindCommand(false, false); }
int FindStalePendingGameCommand() { return FindCommand(true, true); }

void ResetGameCommandState() {
    GameCommandCurrentFlags = 0;
    GameCommandDepth = 0;
    GameCommandLastCost = 0;
    GameCommandPosition = GameCommandPoint{};
    CurrentExpenditureCategory = ExpenditureCategoryRideConstruction;
    CommandPlayer = LocalPlayer;
    CommandErrorTitle = TextIdNone;
    CommandErrorReason = TextIdNone;
}

Money FailGameCommand(TextId reason) {
    CommandErrorReason = reason;
    return GameCommandFailure;
}

// A cost of 0 or a refund passes even when the cash is negative. With 300 in cash, a cost of 500
// fails and puts 500 in the text arguments for the message.
Money CheckCommandCost(Money cost) {
    if (cost <= 0 || cost <= ParkState.parkCash) {
        return cost;
    }
    std::memcpy(TextFormatArgs, &cost, sizeof cost);
    return FailGameCommand(TextNotEnoughCashRequires);
}

void ShowMoneyEffectAtCommand(Money cost) {
    // Works on a copy, so the view-centre marker stays in GameCommandPosition while the hook fills
    // in the real point.
    GameCommandPoint at = GameCommandPosition;
    if (at.x == GameCommandPositionViewCentre && !GameCommandHooks.findViewCentreLand(at)) {
        return;
    }
    // The sign turns over because a cost is a loss to the player: a cost of 500 shows as -500, a
    // refund of 200 as +200.
    GameCommandHooks.createMoneyEffect(at.x, at.y, static_cast<std::int16_t>(at.z + 10), Negate(cost));
}

void SetCommandPlayer(int enabled) {
    if (enabled != 0) {
        CommandPlayer = LocalPlayer;
        GameCommandHooks.processInput();
    }
}

// Calls the routine once as a query, checks the cash, then calls it again to apply. Only depth 1
// checks and books, so a routine that issues nested commands must add their costs to its own or
// they are never paid. For a query of 500 and an apply of 450, the cash is checked for 500, and
// 450 is booked and returned.
Money DoGameCommand(int command, std::uint16_t flags, const GameCommandArgs& args) {
    const std::uint16_t outerFlags = GameCommandCurrentFlags;
    GameCommandCurrentFlags = flags;
    // Nested commands clear this as well, so a routine that fails after one must leave its reason
    // after that call. The title is not cleared here.
    CommandErrorReason = TextIdNone;
    ++GameCommandDepth;

    // Runs one pass; a nested command leaves the flags of the one that issued it as they were.
    auto runPass = [&](GameCommandRoutine routine, std::uint16_t passFlags) {
        // During the query pass GameCommandCurrentFlags still holds the caller's apply bit; only
        // the flags passed to the routine tell the two passes apart.
        Money cost = routine(args, passFlags);
        GameCommandCurrentFlags = flags;
        return cost;
    };
    // Every way out gives back the depth and flags it found.
    auto leave = [&] {
        --GameCommandDepth;
        GameCommandCurrentFlags = outerFlags;
        // True when the command just left was the outermost one.
        return GameCommandDepth == 0;
    };
    auto fail = [&] {
        const bool outermost = leave();
        if (outermost && (flags & GameCommandFlagApply) && !(flags & GameCommandFlagQuiet) && IsLocalCommand()) {
            GameCommandHooks.showErrorWindow(CommandErrorTitle, CommandErrorReason);
        }
        return GameCommandFailure;
    };

    const GameCommandRoutine routine = FindRoutine(command);
    if (!routine) {
        return fail();
    }

    // Flags 0x09 reach the routine as 0x08 here and as 0x09 in the apply pass.
    const Money queryCost = runPass(routine, flags & ~GameCommandFlagApply);
    if (queryCost == GameCommandFailure) {
        return fail();
    }
    const bool checkCash = GameCommandDepth == 1 && !(flags & (GameCommandFlagNoCashCheck | GameCommandFlagNoCost)) &&
                           queryCost != 0 && CommandPlayer < CommandPlayerUnchecked;
    if (checkCash && CheckCommandCost(queryCost) == GameCommandFailure) {
        return fail();
    }
    // Set before the apply pass, so it holds the query price even when the apply turns out
    // cheaper. Nested commands write it too.
    GameCommandLastCost = queryCost;
    if (!(flags & GameCommandFlagApply)) {
        leave();
        return queryCost;
    }

    // A routine may price its query generously; the cheaper figure stands. A failed apply pass
    // is a failed command: nothing is booked.
    const Money applyCost = runPass(routine, flags);
    // Must be tested before the lower cost is taken: GameCommandFailure is INT32_MIN and would win
    // that comparison.
    if (applyCost == GameCommandFailure) {
        return fail();
    }
    // Taking the lower figure also keeps the booked amount from exceeding the one checked against
    // the cash.
    const Money cost = applyCost < queryCost ? applyCost : queryCost;
    const bool outermost = leave();
    // For another player the change is made and its cost returned, but nothing is booked here. A
    // cost of 0 still reaches spendMoney and only the floating amount is left out.
    if (outermost && !(flags & GameCommandFlagNoCost) && IsLocalCommand()) {
        GameCommandHooks.spendMoney(cost);
        if (cost != 0) {
            ShowMoneyEffectAtCommand(cost);
        }
    }
    return cost;
}
