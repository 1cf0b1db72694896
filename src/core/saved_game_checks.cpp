// Checks of a park read from a file; reads only.
#include "core/saved_game_checks.h"

#include <algorithm>
#include <cstring>

#include "core/weather.h"
#include "draw/image_draw.h"

namespace {

// Decides whether a park read from a file is fit to use, through fixed tests and a shared table of
// installable routines. CheckStoredPark tests core's own values first, then runs the stored-stage
// rows and stops at the first failure; loaded-stage rows are called singly through
// CheckLoadedPark. Passes fills each row until InstallParkCheck replaces it, and its address is
// how the Find functions recognise an empty row. ParkMapLooksPlayable is separate from the table
// and walks the map's tile runs itself.
bool Passes(const ParkStateBlock&) { return true; }

template <std::size_t Count>
bool IsPending(ParkCheck check, const ParkCheck (&pending)[Count]) {
    return std::find(std::begin(pending), std::end(pending), check) != std::end(pending);
}

// Returns the first match in enum order: (false, false) finds a row nobody filled or listed,
// (true, true) one filled but still listed.
const ParkCheckRow* FindRow(bool filled, bool pending) {
    for (int check = 0; check < ParkCheckCount; ++check) {
        if ((ParkCheckRoutines[check] != &Passes) == filled &&
            IsPending(static_cast<ParkCheck>(check), PendingParkChecks) == pending) {
            return &ParkCheckRows[check];
        }
    }
    return nullptr;
}

template <std::size_t Length>
bool IsEnded(const char (&text)[Length]) {
    // The search is bounded by the array's own length, so unterminated text is detected without
    // reading past it.
    return std::memchr(text, 0, Length) != nullptr;
}

bool RunRows(const ParkStateBlock& block, ParkCheckStage stage) {
    for (int check = 0; check < ParkCheckCount; ++check) {
        if (ParkCheckRows[check].stage == stage && !ParkCheckRoutines[check](block)) {
            return false;
        }
    }
    return true;
}

std::uint8_t ElementType(const MapElement& element) { return (element.typeAndDirection & MapElementTypeMask) >> 2; }

}  // namespace

// Filled at compile time, so a check installed during another file's static initialization cannot
// be overwritten later.
constinit std::array<ParkCheckRoutine, ParkCheckCount> ParkCheckRoutines = [] {
    std::array<ParkCheckRoutine, ParkCheckCount> routines{};
    routines.fill(Passes);
    return routines;
}();

void InstallParkCheck(ParkCheck check, ParkCheckRoutine routine) {
    if (routine) ParkCheckRoutines[check] = routine;
}

const ParkCheckRow* FindUnfilledParkCheck() { return FindRow(false, false); }

const ParkCheckRow* FindStalePendingParkCheck() { return FindRow(true, true); }

void ResetParkChecks() { ParkCheckRoutines.fill(Passes); }

namespace {

constexpr std::uint8_t MaxViewRotation = 3;

// What no command can leave behind: a loan below zero, a view zoom or rotation the view does not
// have, an animation nobody animates, a tile-upkeep cursor off the map.
bool StoredValuesInRange(const ParkStateBlock& block) {
    if (block.parkLoan < 0 || block.savedView.zoom > MaxZoom || block.savedView.rotation > MaxViewRotation) {
        return false;
    }
    // Relies on the caller having bounded mapAnimationCount by MapAnimationSlots.
    for (std::uint16_t i = 0; i < block.mapAnimationCount; ++i) {
        if (block.mapAnimations[i].kind >= MapAnimationKindCount) return false;
    }
    return block.tileUpkeepCursor < MapTileCount;
}

}  // namespace

bool CheckStoredPark(const ParkStateBlock& block) {
    // The count test must stay first: short-circuiting keeps StoredValuesInRange from indexing
    // beyond the animation slots.
    if (block.mapAnimationCount > MapAnimationSlots || !CheckWeatherState(block.weatherState) ||
        !StoredValuesInRange(block)) {
        return false;
    }
    if (!IsEnded(block.scenarioName) || !IsEnded(block.completedByName)) {
        return false;
    }
    for (const auto& text : block.userStrings) {
        if (!IsEnded(text)) return false;
    }
    return RunRows(block, ParkCheckStageStored);
}

bool ParkMapLooksPlayable(const ParkStateBlock& block) {
    constexpr int First = 4;
    constexpr int Last = MapSizeTiles - 5;
    // Tiles run in index order from the first slot, so tile (4, 4) comes before every other
    // tile of the square and gives the reference height in the same walk.
    const MapElement* element = block.mapElements;
    const MapElement* end = block.mapElements + MapElementSlots;
    int referenceHeight = -1;
    int otherHeights = 0;
    int builtOn = 0;
    for (int tile = 0; tile < MapTileCount; ++tile) {
        const MapElement* surface = nullptr;
        for (;; ++element) {
            if (element == end) return false;
            if (!surface && ElementType(*element) == MapElementTypeSurface) surface = element;
            if (element->flags & MapElementFlagLast) break;
        }
        // Steps to the next tile's run before the filter below, so a skipped tile does not lose
        // the walk's place.
        ++element;
        const int x = tile % MapSizeTiles;
        const int y = tile / MapSizeTiles;
        if (!surface || x < First || x > Last || y < First || y > Last) continue;
        // With 128 tiles a side, tile (4, 4) is index 516; its height becomes the reference and
        // adds nothing to otherHeights.
        if (referenceHeight < 0) referenceHeight = surface->baseHeight;
        otherHeights += surface->baseHeight != referenceHeight;
        // A surface without the last flag has another element after it in its run, which counts as
        // built on.
        builtOn += (surface->flags & MapElementFlagLast) == 0;
    }
    return otherHeights >= 100 && builtOn >= 200;
}
