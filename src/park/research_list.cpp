// The research list: markers, insertions, the set-up shuffle, the load merge and the load checks.
#include "park/research_list.h"

#include <cstring>

#include "core/random.h"
#include "core/saved_game.h"
#include "park/research.h"

namespace {

// Our scenario files carry their full lists; the additions only patch lists of older files.
constexpr ResearchListItem NoAdditions[] = {{ResearchEndInvented, 0}, {ResearchEndResearchable, 0}};

// The base scenario order of the scenario list: slot -> order key.
constexpr std::uint8_t ScenarioSlotOrder[] = {2, 7, 0, 5, 1, 4, 11, 6, 8, 14, 15, 9, 16, 3, 13, 17, 10, 19, 12, 18, 20, 21};
constexpr int BaseScenarioSlots = 32;
// Ride types from this number up lose their availability bit and get the default track groups back
// in MergeScenarioResearchOnLoad.
constexpr int AvailableRideTypesBeforeNewer = 49;   // types from here come with later lists
constexpr int RideTypeWithNewHighGroups = 44;
constexpr int UnbuildableRideTypes[] = {64, 68};
// The limit itself is already too many: 70 available ride types pass FindImpossibleRideTypes, 71
// do not.
constexpr int TooManyRideTypes = 71;

// Works on a plain list, so the load checks can search a block that is not yet the running park.
// The first match wins, and -1 means the marker is absent.
int FindMarkerIn(const ResearchListItem* list, std::uint32_t marker) {
    for (int slot = 0; slot < ResearchListSlots; ++slot) {
        if (list[slot].item == marker) return slot;
    }
    return -1;
}

// Swaps whole entries, category included, between the first slots that hold the two items. The
// search runs across the invented marker, so a swap can make one item invented and the other
// researchable. If either is missing before the researchable marker, or that marker is absent (end
// is -1), nothing changes.
void ExchangeResearchItems(std::uint32_t first, std::uint32_t second) {
    const int end = FindResearchMarker(ResearchEndResearchable);
    int a = -1;
    int b = -1;
    for (int slot = 0; slot < end; ++slot) {
        if (a < 0 && ResearchList[slot].item == first) a = slot;
        if (b < 0 && ResearchList[slot].item == second) b = slot;
    }
    if (a < 0 || b < 0) return;
    const ResearchListItem kept = ResearchList[a];
    ResearchList[a] = ResearchList[b];
    ResearchList[b] = kept;
}

bool ItemInRange(std::uint32_t item) {
    // Vehicles and track groups pack the ride type in bits 8 to 15 and their own number below it:
    // 0x2050C is kind 2, ride type 5, vehicle 12.
    const std::uint32_t type = (item >> 8) & 0xFF;
    const std::uint32_t low = item & 0xFF;
    switch (item >> 16) {
        case ResearchKindSceneryGroup: return item < SceneryGroupCount;
        // The whole low word is compared, so a stray bit above the low byte also puts the item out
        // of range.
        case ResearchKindRideType: return (item & 0xFFFF) < ResearchRideTypeCount;
        case ResearchKindVehicle: return type < ResearchRideTypeCount && low < ResearchVehicleTypeCount;
        case ResearchKindTrackGroup: return type < ResearchRideTypeCount && low < ResearchTrackGroupBits;
        // The three markers have 0xFFFF in the high word and land here. A second copy of a marker
        // inside the list therefore makes it unsound.
        default: return false;
    }
}

// One bit per ride type, lowest bit first: type 68 is bit 4 of byte 8.
bool HasRideType(const ParkStateBlock& block, int type) { return (block.availableRideTypes[type >> 3] >> (type & 7)) & 1; }

int CountRideTypes(const ParkStateBlock& block) {
    int count = 0;
    // Walks the full 128 bits instead of stopping at ResearchRideTypeCount.
    for (int type = 0; type < 128; ++type) count += HasRideType(block, type);
    return count;
}

}  // namespace

// Indexed by order key. Each list needs both end markers in this order, because the merge walks to
// the first and then on to the second. With NoAdditions both walks stop at once and nothing is
// added.
const ResearchListItem* const ScenarioResearchAdditions[ScenarioResearchAdditionLists] = {
    NoAdditions, NoAdditions, NoAdditions, NoAdditions, NoAdditions, NoAdditions, NoAdditions, NoAdditions,
    NoAdditions, NoAdditions, NoAdditions, NoAdditions, NoAdditions, NoAdditions, NoAdditions, NoAdditions,
    NoAdditions, NoAdditions, NoAdditions, NoAdditions, NoAdditions, NoAdditions,
};

int FindResearchMarker(std::uint32_t marker) { return FindMarkerIn(ResearchList, marker); }

bool InsertResearchItem(std::uint32_t marker, ResearchListItem item) {
    const int at = FindResearchMarker(marker);
    const int end = FindResearchMarker(ResearchEndList);
    // The end marker itself moves one slot later, so a free slot must follow it.
    if (at < 0 || end < at || end + 1 >= ResearchListSlots) return false;
    // The ranges overlap, hence memmove. With the marker at 3 and the end at 10, the 8 entries 3
    // to 10 move to 4 to 11.
    std::memmove(&ResearchList[at + 1], &ResearchList[at], sizeof(ResearchListItem) * (end - at + 1));
    ResearchList[at] = item;
    return true;
}

void ShuffleResearchList() {
    // One draw serves every pair: each takes the lowest bit and the rotation brings up the next,
    // so the bits repeat after 32 pairs.
    std::uint32_t random = GetRandom();
    const int pairs = FindResearchMarker(ResearchEndResearchable);
    const int end = FindResearchMarker(ResearchEndList);
    // The pairs lie behind the researchable marker, two slots each, and only name items to
    // exchange. The exchanges happen before that marker, so neither bound moves during the loop. A
    // missing marker gives -1 and skips it.
    for (int slot = pairs + 1; pairs >= 0 && slot + 1 < end; slot += 2) {
        const bool out = random & 1;
        random = std::rotr(random, 1);
        if (!out) ExchangeResearchItems(ResearchList[slot].item, ResearchList[slot + 1].item);
    }
    // The sets must be emptied before the invented items are announced, or items from an earlier
    // state would stay available. Track groups restart from their defaults, not from zero.
    std::memset(AvailableRideTypes, 0, sizeof AvailableRideTypes);
    std::memset(AvailableVehicleTypes, 0, sizeof AvailableVehicleTypes);
    for (int type = 0; type < ResearchRideTypeCount; ++type) {
        const std::uint64_t groups = ResearchHooks.defaultTrackGroups(type);
        AvailableTrackGroups[type] = static_cast<std::uint32_t>(groups);
        AvailableTrackGroupsHigh[type] = static_cast<std::uint32_t>(groups >> 32);
    }
    std::memset(AvailableSceneryItems, 0, sizeof AvailableSceneryItems);
    const int invented = FindResearchMarker(ResearchEndInvented);
    for (int slot = 0; slot < invented; ++slot) AnnounceResearchedItem(ResearchList[slot].item);
    // Announcing made each invented item the last one, so this has to follow the loop.
    LastResearchedItem = ResearchItemNone;
    ResearchStage = ResearchStageInitial;
    ResearchProgress = 0;
}

void MergeScenarioResearchOnLoad() {
    for (int type = AvailableRideTypesBeforeNewer; type < ResearchRideTypeCount; ++type) {
        const std::uint64_t groups = ResearchHooks.defaultTrackGroups(type);
        AvailableTrackGroups[type] = static_cast<std::uint32_t>(groups);
        AvailableTrackGroupsHigh[type] = static_cast<std::uint32_t>(groups >> 32);
        AvailableRideTypes[type >> 3] &= static_cast<std::uint8_t>(~(1u << (type & 7)));
    }
    // Adds the default high groups with OR, which keeps those this ride type has already gained.
    AvailableTrackGroupsHigh[RideTypeWithNewHighGroups] |=
        static_cast<std::uint32_t>(ResearchHooks.defaultTrackGroups(RideTypeWithNewHighGroups) >> 32);
    if (ParkState.scenarioNumber >= ScenarioNumberCustom || ParkState.objectiveType == ObjectiveKindBuildBestRide) return;
    int key = ParkState.scenarioNumber;
    // Slot 6 becomes key 11. Slots beyond the order table keep their number and are then capped at
    // the last list, 21.
    if (key < BaseScenarioSlots && key < static_cast<int>(std::size(ScenarioSlotOrder))) key = ScenarioSlotOrder[key];
    if (key >= ScenarioResearchAdditionLists) key = ScenarioResearchAdditionLists - 1;
    const ResearchListItem* additions = ScenarioResearchAdditions[key];
    // A counter, not a flag, so the decrement at the end restores whatever suppression was in
    // force before.
    ++ResearchNewsSuppression;
    int at = 0;
    for (; at < ResearchListSlots && additions[at].item != ResearchEndInvented; ++at) {
        // For a scenario the item joins the invented part, from which ShuffleResearchList builds
        // the sets. Otherwise it is made available directly and the list stays as it is.
        if (LoadingScenario) {
            InsertResearchItem(ResearchEndInvented, additions[at]);
        } else {
            AnnounceResearchedItem(additions[at].item);
        }
    }
    // The increment steps over the invented marker that ended the first walk.
    for (++at; at < ResearchListSlots && additions[at].item != ResearchEndResearchable; ++at) {
        InsertResearchItem(ResearchEndResearchable, additions[at]);
    }
    --ResearchNewsSuppression;
}

bool IsResearchListSound(const ParkStateBlock& block) {
    const ResearchListItem* list = block.researchList;
    const int invented = FindMarkerIn(list, ResearchEndInvented);
    const int researchable = FindMarkerIn(list, ResearchEndResearchable);
    const int end = FindMarkerIn(list, ResearchEndList);
    // Only this order is checked. Slots after the end marker are not looked at.
    if (invented < 0 || researchable < invented || end < researchable) return false;
    for (int slot = 0; slot < end; ++slot) {
        if (slot == invented || slot == researchable) continue;
        if (list[slot].category >= ResearchCategoryCount || !ItemInRange(list[slot].item)) return false;
    }
    // The item in progress and its category count only once the stage has left Initial, so
    // leftover values there do not fail the check.
    return block.researchStage < ResearchStageCount && block.researchFundingLevel < ResearchFundingLevelCount &&
           (block.researchStage == ResearchStageInitial ||
            (block.researchCategoryInProgress < ResearchCategoryCount && ItemInRange(block.researchItemInProgress)));
}

// True means the list passes, the opposite sense of FindImpossibleRideTypes. Without an invented
// marker the search covers no slots, so any available ride type fails.
bool ValidateResearchList(const ParkStateBlock& block) {
    const int invented = FindMarkerIn(block.researchList, ResearchEndInvented);
    for (int type = 0; type < ResearchRideTypeCount; ++type) {
        if (!HasRideType(block, type)) continue;
        bool found = false;
        for (int slot = 0; slot < invented && !found; ++slot) found = block.researchList[slot].item == ResearchRideTypeItem(type);
        if (!found) return false;
    }
    return true;
}

bool FindImpossibleRideTypes(const ParkStateBlock& block) {
    if (CountRideTypes(block) >= TooManyRideTypes) return true;
    for (int type : UnbuildableRideTypes) {
        if (HasRideType(block, type)) return true;
    }
    return false;
}
