// The table of the steps that folders above core fill.
#include "core/game_steps.h"

#include <algorithm>

#include "core/pending_steps.h"

namespace {

// Holds two tables of function pointers, one for steps and one for yes/no queries, through which
// core reaches code in the folders above it. Every row starts as a placeholder that does nothing,
// and the install functions swap in real routines. The two Find functions compare rows with the
// placeholder and the pending lists.
void NoStep() {}
bool NoQuery() { return false; }

template <typename Routine, std::size_t Count>
constexpr std::array<Routine, Count> Filled(Routine routine) {
    std::array<Routine, Count> routines{};
    routines.fill(routine);
    return routines;
}

template <typename Index, std::size_t PendingCount>
constexpr bool IsPending(Index index, const Index (&pending)[PendingCount]) {
    return std::find(std::begin(pending), std::end(pending), index) != std::end(pending);
}

// The first row that is (or is not) filled while it is (or is not) listed pending.
template <typename Index, typename Routine, std::size_t Count, std::size_t PendingCount>
const GameStepRow* FindRow(const std::array<Routine, Count>& routines, Routine none, const Index (&pendingRows)[PendingCount],
                    const GameStepRow (&rows)[Count], bool filled, bool pending) {
    for (std::size_t index = 0; index < Count; ++index) {
        // With both arguments false this finds an empty row nobody has excused; with both true, a
        // filled row still listed as pending.
        if ((routines[index] != none) == filled && IsPending(static_cast<Index>(index), pendingRows) == pending) {
            return &rows[index];
        }
    }
    return nullptr;
}

template <typename Index, std::size_t PendingCount>
constexpr bool ListedOnce(const Index (&pending)[PendingCount]) {
    // Each entry is compared only with earlier ones, so it never meets itself.
    for (std::size_t i = 0; i < PendingCount; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (pending[i] == pending[j]) return false;
        }
    }
    return true;
}
static_assert(ListedOnce(PendingGameSteps) && ListedOnce(PendingGameQueries));

}  // namespace

// Built at compile time, so no later initialisation can overwrite an installed routine.
constinit std::array<GameStepRoutine, GameStepCount> GameStepRoutines = Filled<GameStepRoutine, GameStepCount>(NoStep);
constinit std::array<GameQueryRoutine, GameQueryCount> GameQueryRoutines = Filled<GameQueryRoutine, GameQueryCount>(NoQuery);

void InstallGameStep(GameStep step, GameStepRoutine routine) {
    // RunGameStep calls the pointer untested, so a null must not get in.
    if (routine) GameStepRoutines[step] = routine;
}

void InstallGameQuery(GameQuery query, GameQueryRoutine routine) {
    if (routine) GameQueryRoutines[query] = routine;
}

const GameStepRow* FindUnfilledGameStep() {
    // Queries are searched only once no step qualifies.
    if (const GameStepRow* row = FindRow(GameStepRoutines, &NoStep, PendingGameSteps, GameStepRows, false, false)) {
        return row;
    }
    return FindRow(GameQueryRoutines, &NoQuery, PendingGameQueries, GameQueryRows, false, false);
}

const GameStepRow* FindStalePendingGameStep() {
    if (const GameStepRow* row = FindRow(GameStepRoutines, &NoStep, PendingGameSteps, GameStepRows, true, true)) {
        return row;
    }
    return FindRow(GameQueryRoutines, &NoQuery, PendingGameQueries, GameQueryRows, true, true);
}

void ResetGameSteps() {
    GameStepRoutines.fill(NoStep);
    GameQueryRoutines.fill(NoQuery);
}
