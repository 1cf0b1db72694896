// The research step, the pick of the next item, the expected date and the announcement.
#include "park/research.h"

#include <bit>
#include <cstring>

#include "core/date.h"
#include "core/game_steps.h"
#include "core/game_tick.h"
#include "core/saved_game_checks.h"
#include "park/finance.h"
#include "park/news.h"
#include "park/research_list.h"
#include "platform/hook_slots.h"
#include "ui/window_redraw.h"

namespace {

// Advances research through three stages, picking an item, designing it and completing it, each
// ending when the 16-bit ResearchProgress overflows. UpdateResearch drives this: it calls
// PickNextResearchItem at the end of the first stage and AnnounceResearchedItem at the end of the
// last, which sets the availability bits and posts news. ResearchList is split by markers into
// invented items, those open to research and the rest, and picking moves an item across the first
// marker. The expected date depends on stage, progress and funding, so it is worked out again
// after a stage or funding change.
constexpr ResearchHookTable NoResearchHooks = {
    .defaultTrackGroups = [](int) { return std::uint64_t{0}; },
    .trackGroupName = [](int) { return TextIdNone; },
};

void RedrawResearchWindow() { InvalidateWindowClass(WindowClassResearch); }

constexpr std::uint32_t ResearchStepMask = 31;   // a step every 32 ticks

// Bits run from the lowest of each byte: bit 10 is bit 2 of byte 1. Callers check the range.
void SetBit(std::uint8_t* bits, int bit) { bits[bit >> 3] |= static_cast<std::uint8_t>(1u << (bit & 7)); }
bool HasBit(const std::uint8_t* bits, int bit) { return (bits[bit >> 3] >> (bit & 7)) & 1; }

// A stored level outside the tables counts as no funding, so the rate and cost lookups stay in
// range.
std::uint8_t FundingLevel() {
    return ResearchFundingLevel < ResearchFundingLevelCount ? ResearchFundingLevel : ResearchLevelNone;
}

// Each name takes two bytes of the arguments, the second at offset 2; a zero second name stands
// for none. While suppression is above 0, items still become available but no news is posted.
void PostResearchNews(std::uint32_t item, TextId text, TextId first, TextId second) {
    if (ResearchNewsSuppression > 0) return;
    std::memset(TextFormatArgs, 0, sizeof TextFormatArgs);
    std::memcpy(TextFormatArgs, &first, sizeof first);
    std::memcpy(TextFormatArgs + 2, &second, sizeof second);
    AddNewsItem(NewsItemTypeResearch, item, text);
}

TextId RideTypeName(int type) { return static_cast<TextId>(TextResearchRideNameBase + type); }

// The first pass takes only categories the player has given priority; if that finds nothing, the
// second takes the first usable item of any category.
void PickNextResearchItem() {
    const int invented = FindResearchMarker(ResearchEndInvented);
    const int end = FindResearchMarker(ResearchEndResearchable);
    int found = -1;
    for (int pass = 0; pass < 2 && found < 0; ++pass) {
        // A negative marker slot means there is no list to walk.
        for (int slot = invented + 1; invented >= 0 && slot < end; ++slot) {
            const ResearchListItem entry = ResearchList[slot];
            if (pass == 0 && (entry.category >= ResearchCategoryCount || !(ResearchPriorities & (1u << entry.category)))) continue;
            // Items from 0x20000 up carry a ride type in bits 8 to 15 and wait until it is
            // available: 0x20512 needs ride type 5.
            if (entry.item >= 0x20000 && !IsRideTypeAvailable((entry.item >> 8) & 0xFF)) continue;
            found = slot;
            break;
        }
    }
    // Cleared even when nothing is found, so the next try comes only after another full stage of
    // progress.
    ResearchProgress = 0;
    if (found < 0) {
        ResearchStage = ResearchStageInitial;
        RedrawResearchWindow();
        return;
    }
    // Copied before the move below, which overwrites its slot.
    const ResearchListItem picked = ResearchList[found];
    ResearchItemInProgress = picked.item;
    ResearchCategoryInProgress = picked.category;
    ResearchStage = ResearchStageDesigning;
    // Shifts the marker and the skipped items up by one. With the marker at 3 and the pick at 6,
    // slots 3 to 5 go to 4 to 6, the pick lands in 3 and the marker is now at 4. The item thus
    // counts as invented in the list as soon as work on it starts.
    std::memmove(&ResearchList[invented + 1], &ResearchList[invented], sizeof(ResearchListItem) * (found - invented));
    ResearchList[invented] = picked;
    RedrawResearchWindow();
}

}  // namespace

std::uint16_t PendingResearchCategories;
int ResearchNewsSuppression;
ResearchHookTable ResearchHooks = NoResearchHooks;

void ResetResearchHooks() { ResearchHooks = NoResearchHooks; }

void InstallResearch() {
    InstallGameStep(GameStepUpdateResearch, UpdateResearch);
    InstallGameStep(GameStepMergeScenarioResearchOnLoad, MergeScenarioResearchOnLoad);
    InstallGameStep(GameStepShuffleResearchList, ShuffleResearchList);
    InstallDateHook(DateHookChargeWeeklyResearchCost, ChargeWeeklyResearchCost);
    RegisterGameCommand(GameCommandSetResearchFunding, GameCmdSetResearchFunding);
    // The order matters: the second test runs only on a list that has passed the first.
    InstallParkCheck(ParkCheckResearchList,
                     [](const ParkStateBlock& block) { return IsResearchListSound(block) && ValidateResearchList(block); });
    InstallParkCheck(ParkCheckPossibleRideTypes,
                     [](const ParkStateBlock& block) { return IsResearchListSound(block) && !FindImpossibleRideTypes(block); });
    FillHook(HookSlotFinanceResearchCostPerMonth, FinanceHooks.researchCostPerMonth, &ResearchCostPerMonth);
}

void ResetResearch() {
    ResearchFundingLevel = 1;
    ResearchPriorities = ResearchPrioritiesAll;
    LastResearchedItem = ResearchItemNone;
    ResearchStage = ResearchStageInitial;
    ResearchProgress = 0;
    ResearchExpectedDay = ResearchNoExpectedDay;
    // Three markers in a row make a valid list with nothing in it.
    ResearchList[0] = {ResearchEndInvented, 0};
    ResearchList[1] = {ResearchEndResearchable, 0};
    ResearchList[2] = {ResearchEndList, 0};
}

bool IsRideTypeAvailable(int rideType) {
    return rideType >= 0 && rideType < 128 && HasBit(AvailableRideTypes, rideType);
}

int CountInventedRideTypes() {
    int count = 0;
    for (std::uint8_t byte : AvailableRideTypes) count += std::popcount(byte);
    return count;
}

void UpdateResearch() {
    // Passes only when the low five bits of the tick counter are zero.
    if (GameTickCounter & ResearchStepMask) return;
    // Added in 32 bits so the overflow shows: 65000 plus a rate of 1000 is 66000, above 65535, and
    // ends the stage.
    const std::uint32_t progress = std::uint32_t{ResearchProgress} + ResearchFundingRates[FundingLevel()];
    ResearchProgress = static_cast<std::uint16_t>(progress);
    if (progress <= 0xFFFF) return;
    switch (ResearchStage) {
        case ResearchStageInitial:
            // Picks before the date is worked out, since the pick sets the stage the date depends
            // on.
            PickNextResearchItem();
            UpdateResearchExpectedDate();
            break;
        case ResearchStageDesigning:
            // Drops what ran over, so the next stage starts from zero.
            ResearchProgress = 0;
            ResearchStage = ResearchStageCompleting;
            UpdateResearchExpectedDate();
            RedrawResearchWindow();
            break;
        // The completing stage, and also any stage value not named above.
        default:
            AnnounceResearchedItem(ResearchItemInProgress);
            ResearchProgress = 0;
            ResearchStage = ResearchStageInitial;
            UpdateResearchExpectedDate();
            UpdatePendingResearchCategories();
            RedrawResearchWindow();
            break;
    }
}

void UpdateResearchExpectedDate() {
    ResearchExpectedDay = ResearchNoExpectedDay;
    const std::uint8_t level = FundingLevel();
    // Without an item or funding there is no date, and this return also comes before the division
    // by the rate.
    if (ResearchStage == ResearchStageInitial || level == ResearchLevelNone) return;
    // Designing still has the whole completing stage ahead, hence two times 65536. With progress
    // 1072 and a rate of 400, 130000 remain: 325 steps of 32 ticks, or 10400 ticks.
    const std::uint32_t remaining = (ResearchStage == ResearchStageDesigning ? 131072u : 65536u) - ResearchProgress;
    const std::uint32_t ticks = remaining / ResearchFundingRates[level] * 32;
    // Month number in the high 16 bits and part of the month in the low 16, so added ticks carry
    // into later months by themselves.
    const std::uint32_t date = (std::uint32_t{MonthsElapsed} << 16) + MonthProgress + ticks * MonthProgressPerTick;
    // Masking gives the month of the year only because MonthsPerYear is a power of two.
    const int month = (date >> 16) & (MonthsPerYear - 1);
    ResearchExpectedMonth = static_cast<std::uint8_t>(month);
    // Counted from 0, so a month of 31 days gives 0 to 30.
    ResearchExpectedDay = static_cast<std::uint8_t>(((date & 0xFFFF) * DaysInMonth[month]) >> 16);
}

// The high 16 bits of item give its kind. Vehicles and track groups have the ride type in bits 8
// to 15 and their own number in the low 8. Numbers out of range return before any bit is set,
// though the item is already recorded as the last one researched.
void AnnounceResearchedItem(std::uint32_t item) {
    LastResearchedItem = item;
    RedrawResearchWindow();
    const std::uint32_t kind = item >> 16;
    const int type = (item >> 8) & 0xFF;
    const int low = item & 0xFF;
    switch (kind) {
        case ResearchKindSceneryGroup: {
            const int group = item & 0xFFFF;
            if (group >= SceneryGroupCount) return;
            // The list is read from its second entry up to 0xFFFF; the count in the loop bounds it
            // if that end is absent.
            const std::uint16_t* list = SceneryGroupItemLists[group] + 1;
            for (int i = 0; list[i] != 0xFFFF && i < SceneryItemBits; ++i) {
                if (list[i] < SceneryItemBits) SetBit(AvailableSceneryItems, list[i]);
            }
            PostResearchNews(item, TextNewSceneryAvailable, static_cast<TextId>(TextSceneryGroupNameBase + group), 0);
            // TODO: the scenery window's tab lists are rebuilt here once the scenery window exists.
            InvalidateWindowClass(WindowClassScenery);
            return;
        }
        case ResearchKindRideType: {
            if ((item & 0xFFFF) >= ResearchRideTypeCount) return;
            SetBit(AvailableRideTypes, low);
            const std::uint64_t groups = ResearchHooks.defaultTrackGroups(low);
            // The 64 track group bits are stored as two 32-bit halves.
            AvailableTrackGroups[low] = static_cast<std::uint32_t>(groups);
            AvailableTrackGroupsHigh[low] = static_cast<std::uint32_t>(groups >> 32);
            PostResearchNews(item, TextNewRideAvailable, RideTypeName(low), 0);
            InvalidateWindowClass(WindowClassNewRide);
            return;
        }
        case ResearchKindVehicle:
            if (type >= ResearchRideTypeCount || low >= ResearchVehicleTypeCount) return;
            SetBit(AvailableVehicleTypes, low);
            PostResearchNews(item, TextNewVehicleAvailable, RideTypeName(type),
                             static_cast<TextId>(TextVehicleNameBase + low));
            InvalidateWindowClass(WindowClassNewRide);
            return;
        case ResearchKindTrackGroup: {
            if (type >= ResearchRideTypeCount || low >= ResearchTrackGroupBits) return;
            if (low < 32) {
                AvailableTrackGroups[type] |= 1u << low;
            } else {
                // Group 40, for example, is bit 8 of the high half.
                AvailableTrackGroupsHigh[type] |= 1u << (low - 32);
            }
            const TextId name = ResearchHooks.trackGroupName(low);
            // A group without a name becomes available silently; the default hook names none.
            if (name != TextIdNone) PostResearchNews(item, TextNewTrackAvailable, RideTypeName(type), name);
            InvalidateWindowClass(WindowClassNewRide);
            return;
        }
        default: return;
    }
}

void UpdatePendingResearchCategories() {
    // Rebuilt from nothing, so a category drops out once its last open item has been picked.
    PendingResearchCategories = 0;
    const int invented = FindResearchMarker(ResearchEndInvented);
    const int end = FindResearchMarker(ResearchEndResearchable);
    for (int slot = invented + 1; invented >= 0 && slot < end; ++slot) {
        const std::uint8_t category = ResearchList[slot].category;
        if (category < ResearchCategoryCount) PendingResearchCategories |= 1u << category;
    }
}

Money ResearchCostPerMonth() { return ResearchFundingCosts[FundingLevel()]; }

void ChargeWeeklyResearchCost() {
    CurrentExpenditureCategory = ExpenditureCategoryResearch;
    // A month's cost is charged as four weekly quarters.
    SpendMoney(ResearchCostPerMonth() / 4);
}

Money GameCmdSetResearchFunding(const GameCommandArgs& args, std::uint16_t flags) {
    CurrentExpenditureCategory = ExpenditureCategoryResearch;
    const std::int32_t selector = args.values[0];
    const std::int32_t value = args.values[1];
    // Selector 0 sets the funding level, which must be in range; selector 1 sets the priorities,
    // whose value is masked below instead of refused.
    if (selector == 0 ? (value < 0 || value >= ResearchFundingLevelCount) : selector != 1) {
        return FailGameCommand(TextIdNone);
    }
    if (flags & GameCommandFlagApply) {
        if (selector == 0) {
            ResearchFundingLevel = static_cast<std::uint8_t>(value);
            // Only funding changes the date; new priorities first count at the next pick.
            UpdateResearchExpectedDate();
        } else {
            ResearchPriorities = static_cast<std::uint8_t>(value & ResearchPriorityBits);
        }
        RedrawResearchWindow();
    }
    return 0;
}
