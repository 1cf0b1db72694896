// One start-up check over the tables that the folders fill.
#include "core/start_check.h"

#include <cstdio>

#include "core/date.h"
#include "core/game_command.h"
#include "core/game_steps.h"
#include "core/saved_game_checks.h"
#include "platform/hook_slots.h"

namespace {

// Asks the start-up tables one after another for an offending row and copies the first one found
// into a common UnfilledStartRow. The || chains stop at the first hit, so their order decides
// which table is reported when several have one. A null pointer or a negative command number means
// that a table has nothing to report, and `row` then stays untouched.
template <typename Row>
bool Found(const Row* found, const char* table, bool stale, UnfilledStartRow& row) {
    if (!found) return false;
    row = {.table = table, .name = found->name, .folder = found->folder, .stale = stale};
    return true;
}

bool FoundCommand(int command, bool stale, UnfilledStartRow& row) {
    if (command < 0) return false;
    // Static because row.name keeps pointing at it after the return; the next command found
    // overwrites it. Twelve bytes hold the longest 32-bit int with its sign and zero.
    static char number[12];   // the start-up reads it once
    std::snprintf(number, sizeof number, "%d", command);
    row = {.table = "game command", .name = number, .folder = GameCommandFolder(command), .stale = stale};
    return true;
}

}  // namespace

bool FindUnfilledStartRow(UnfilledStartRow& row) {
    return Found(FindUnfilledGameStep(), "game step", false, row) ||
           Found(FindUnfilledParkCheck(), "park check", false, row) ||
           Found(FindUnfilledDateHook(), "date hook", false, row) ||
           FoundCommand(FindUnfilledGameCommand(), false, row) ||
           Found(FindUnfilledHookSlot(), "hook", false, row);
}

bool FindStalePendingStartRow(UnfilledStartRow& row) {
    return Found(FindStalePendingGameStep(), "game step", true, row) ||
           Found(FindStalePendingParkCheck(), "park check", true, row) ||
           Found(FindStalePendingDateHook(), "date hook", true, row) ||
           FoundCommand(FindStalePendingGameCommand(), true, row) ||
           Found(FindStalePendingHookSlot(), "hook", true, row);
}
