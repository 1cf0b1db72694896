// Research: the list that a scenario orders, the progress through it at the funded speed, the
// availability sets it feeds and the news of each finished item. No drawing here.
#pragma once

#include <cstdint>
#include <iterator>

#include "core/game_command.h"
#include "core/park_state.h"
#include "draw/text_format.h"

enum ResearchCategory : std::uint8_t {
    ResearchCategoryCoasters,
    ResearchCategoryThrillRides,
    ResearchCategoryGentleRides,
    ResearchCategoryShopsAndStalls,
    ResearchCategorySceneryAndTheming,
    ResearchCategoryRideImprovements,
    ResearchCategoryCount,   // sizes tables; never stored
};

enum ResearchStageKind : std::uint8_t {
    ResearchStageInitial,      // looking for the next item
    ResearchStageDesigning,
    ResearchStageCompleting,
    ResearchStageCount,        // sizes tables; never stored
};

// Research item values: the kind in the high word.
inline constexpr std::uint32_t ResearchKindSceneryGroup = 0;
inline constexpr std::uint32_t ResearchKindRideType = 1;
inline constexpr std::uint32_t ResearchKindVehicle = 2;
inline constexpr std::uint32_t ResearchKindTrackGroup = 3;
inline constexpr std::uint32_t ResearchEndInvented = 0xFFFFFFFF;
inline constexpr std::uint32_t ResearchEndResearchable = 0xFFFFFFFE;
inline constexpr std::uint32_t ResearchEndList = 0xFFFFFFFD;
inline constexpr std::uint32_t ResearchItemNone = 0xFFFFFFFF;   // LastResearchedItem: none yet

constexpr std::uint32_t ResearchSceneryGroupItem(int group) { return static_cast<std::uint32_t>(group); }
constexpr std::uint32_t ResearchRideTypeItem(int type) { return 0x10000u | static_cast<std::uint32_t>(type); }
constexpr std::uint32_t ResearchVehicleItem(int type, int vehicle) {
    return 0x20000u | static_cast<std::uint32_t>(type) << 8 | static_cast<std::uint32_t>(vehicle);
}
constexpr std::uint32_t ResearchTrackGroupItem(int type, int bit) {
    return 0x30000u | static_cast<std::uint32_t>(type) << 8 | static_cast<std::uint32_t>(bit);
}

inline constexpr std::uint8_t ResearchLevelNone = 0;
inline constexpr std::uint8_t ResearchLevelMaximum = 3;
inline constexpr int ResearchFundingLevelCount = 4;
inline constexpr std::uint16_t ResearchFundingRates[] = {0, 160, 250, 400};
inline constexpr Money ResearchFundingCosts[] = {0, 1000, 2000, 4000};   // a month
static_assert(std::size(ResearchFundingRates) == ResearchFundingLevelCount);
static_assert(std::size(ResearchFundingCosts) == ResearchFundingLevelCount);
inline constexpr std::uint8_t ResearchPrioritiesAll = 0xFF;
inline constexpr std::uint8_t ResearchPriorityBits = (1u << ResearchCategoryCount) - 1;
inline constexpr std::uint8_t ResearchNoExpectedDay = 0xFF;
inline constexpr std::uint8_t ObjectiveKindBuildBestRide = 4;
inline constexpr std::uint16_t ScenarioNumberCustom = 128;   // from here no base scenario

inline constexpr TextId TextNewSceneryAvailable = 469;
inline constexpr TextId TextNewRideAvailable = 470;
inline constexpr TextId TextNewVehicleAvailable = 471;
inline constexpr TextId TextNewTrackAvailable = 472;
inline constexpr TextId TextResearchRideNameBase = 2;         // + ride type
inline constexpr TextId TextVehicleNameBase = 1002;       // + vehicle type
inline constexpr TextId TextSceneryGroupNameBase = 2236;  // + scenery group
inline constexpr TextId TextResearchCategoryBase = 2467;  // + category
inline constexpr TextId TextResearchFundingBase = 2473;   // + level
inline constexpr TextId TextResearchStageBase = 2504;     // + stage

inline auto& ResearchList = ParkState.researchList;
inline auto& ResearchStage = ParkState.researchStage;
inline auto& ResearchProgress = ParkState.researchProgress;
inline auto& ResearchItemInProgress = ParkState.researchItemInProgress;
inline auto& ResearchCategoryInProgress = ParkState.researchCategoryInProgress;
inline auto& LastResearchedItem = ParkState.lastResearchedItem;
inline auto& ResearchFundingLevel = ParkState.researchFundingLevel;
inline auto& ResearchPriorities = ParkState.researchPriorities;
inline auto& ResearchExpectedDay = ParkState.researchExpectedDay;
inline auto& ResearchExpectedMonth = ParkState.researchExpectedMonth;
inline auto& AvailableRideTypes = ParkState.availableRideTypes;
inline auto& AvailableVehicleTypes = ParkState.availableVehicleTypes;
inline auto& AvailableTrackGroups = ParkState.availableTrackGroups;
inline auto& AvailableTrackGroupsHigh = ParkState.availableTrackGroupsHigh;
inline auto& AvailableSceneryItems = ParkState.availableSceneryItems;

// Bit per category that still has an item in the researchable part; not saved.
extern std::uint16_t PendingResearchCategories;
// Above 0: finished items post no news (the load fix-up's additions).
extern int ResearchNewsSuppression;

// Per scenery group: its leading word (the scenery window tab it opens), then its scenery item ids,
// ended by 0xFFFF.
extern const std::uint16_t* const SceneryGroupItemLists[SceneryGroupCount];

// What research needs of the ride tables above it. No-ops (and no default track
// groups, no group names) until their owners fill them; never null.
struct ResearchHookTable {
    std::uint64_t (*defaultTrackGroups)(int rideType);   // bit n: group n buildable unresearched
    TextId (*trackGroupName)(int bit);                    // TextIdNone: an unnamed group
};
// Filled with FillHook, slots HookSlotResearch* (platform/hook_slots.h).
extern ResearchHookTable ResearchHooks;
void ResetResearchHooks();

// Research's game steps, date hook, command, load checks and finance's cost hook.
void InstallResearch();

// The park reset's part: funding level 1, every priority, no last item, an empty list.
void ResetResearch();

// Every game tick; works on every 32nd.
void UpdateResearch();
// The expected day and month of the item in progress, 0xFF when unknown.
void UpdateResearchExpectedDate();
// Makes one item available, posts its news (unless suppressed) and becomes the last item.
void AnnounceResearchedItem(std::uint32_t item);
// The scenario start: the swap pairs drawn, the sets rebuilt from the invented part.
void ShuffleResearchList();
// After a load: the newer ride types' sets and the scenario's additions.
void MergeScenarioResearchOnLoad();
void UpdatePendingResearchCategories();
int CountInventedRideTypes();
bool IsRideTypeAvailable(int rideType);
// Weekly: a quarter of the month's cost under Research.
void ChargeWeeklyResearchCost();
Money ResearchCostPerMonth();

// The load checks. A list is sound when its three markers stand in order within the slots and
// every item names a known category and a ride type, vehicle, track bit or group in range.
bool IsResearchListSound(const ParkStateBlock& block);
// Every available ride type is an item of the invented part.
bool ValidateResearchList(const ParkStateBlock& block);
// 71 or more ride types available, or one of the two that cannot be built.
bool FindImpossibleRideTypes(const ParkStateBlock& block);

// Command 45, values (selector, value): selector 0 sets the funding level 0..3 and the expected
// date; selector 1 the priorities (bits 0..5). Costs 0.
Money GameCmdSetResearchFunding(const GameCommandArgs& args, std::uint16_t flags);
