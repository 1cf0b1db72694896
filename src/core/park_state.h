// The park's stored state: one contiguous block that saved games and scenarios hold byte for byte.
// Any folder from core up may read it; it includes only the record layouts of core/records/.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/records/banner.h"
#include "core/records/map_animation.h"
#include "core/records/map_element.h"
#include "core/records/news.h"
#include "core/records/research.h"
#include "core/records/ride.h"
#include "core/records/saved_view.h"
#include "core/records/sprite.h"
#include "core/records/sprite_views.h"
#include "core/records/weather.h"

static_assert(std::endian::native == std::endian::little, "stored records are little-endian");

inline constexpr std::size_t ParkStateBlockSize = 2'065'676;

// Every record is laid out in core/records/; the few stretches still bytes here (ratings,
// ratings, measurements) wait for their owners to lay them out there. Unnamed and reserved bytes
// are written as zero by a new game and carried through loads.
struct ParkStateBlock {
    std::uint16_t monthsElapsed;  // months since the park started
    std::uint16_t monthProgress;  // fraction of the month, +4 a tick
    std::uint32_t gameTickCounter;  // +1 every game tick
    std::uint32_t randomState[2];  // s0 then s1
    MapElement mapElements[MapElementSlots];
    std::uint32_t mapDefragCursor;  // tile index 0..16,383
    SpriteRecord spriteTable[MaxSprites];
    std::uint16_t spriteListHeads[SpriteListCount];  // by SpriteListSlot
    std::uint16_t spriteListCounts[SpriteListCount];
    std::uint16_t parkNameId;  // text id of the park name
    std::uint8_t unnamed0[2];  // carried through saves unchanged
    std::uint32_t parkNameArgument;
    std::int32_t parkCash;  // Money
    std::int32_t parkLoan;  // Money
    std::uint32_t parkFlags;
    std::uint16_t parkEntranceFee;
    std::uint8_t parkEntranceFields[26];  // entrance locations and guest-arrival fields
    std::uint8_t availableRideTypes[16];  // 128 bits
    std::uint8_t unnamed1[16];  // carried through saves unchanged
    std::uint8_t availableVehicleTypes[32];  // 256 bits
    std::uint32_t availableTrackGroups[128];
    std::uint32_t availableTrackGroupsHigh[128];
    std::uint16_t guestsInPark;
    std::uint8_t unnamed2[2];  // carried through saves unchanged
    std::int32_t expenditureTable[16][14];  // 16 months x 14 categories
    std::uint8_t unnamed3[5];  // carried through saves unchanged
    std::uint8_t staffUniformColours[3];
    std::uint8_t availableSceneryItems[224];  // one bit per scenery item id
    std::uint16_t parkRating;
    std::uint8_t parkRatingHistory[32];
    std::uint8_t guestCountHistory[32];
    std::uint8_t researchCategoryInProgress;
    std::uint8_t researchStage;  // 0 looking, 1 designing, 2 completing
    std::uint32_t lastResearchedItem;  // 0xFFFFFFFF none
    ResearchListItem researchList[ResearchListSlots];
    std::uint8_t researchListRest[ResearchListAreaBytes - sizeof(ResearchListItem) * ResearchListSlots];  // carried
    std::uint32_t researchItemInProgress;
    std::uint16_t researchProgress;  // in the current stage
    std::uint8_t researchFundingLevel;  // 0..3
    std::uint8_t researchPriorities;  // bit per research category
    std::uint8_t researchExpectedDay;  // 0-based, 0xFF no date
    std::uint8_t researchExpectedMonth;  // month of the year
    std::uint16_t parkSize;
    std::uint8_t unnamed6[12];  // carried through saves unchanged
    std::uint8_t objectiveType;
    std::uint8_t unnamed7[9];  // carried through saves unchanged
    std::uint8_t marketingCampaignWeeks[6];  // weeks left in bits 0-6, bit 7: started this week
    std::uint8_t unnamed8[14];  // carried through saves unchanged
    std::uint8_t marketingCampaignSubjects[6];  // the ride or shop item each campaign promotes
    std::int32_t maxLoan;  // Money
    std::int32_t periodIncomeTotal;  // Money booked since the last daily profit step
    std::uint8_t unnamed8b[12];  // carried through saves unchanged
    std::int32_t cashHistory[128];  // weekly cash less loan, newest first
    std::int32_t weeklyProfitFigure;  // Money
    std::int32_t weeklyProfitSum;  // daily figures since the last weekly history step
    std::uint16_t weeklyProfitSamples;
    std::uint8_t unnamed9[2];  // carried through saves unchanged
    std::int32_t weeklyProfitHistory[128];  // weekly average profit, newest first
    std::int32_t parkValue;  // Money
    std::int32_t parkValueHistory[128];  // weekly park value, newest first
    std::int32_t objectiveOutcome;
    std::uint8_t unnamed11[8];  // carried through saves unchanged
    std::int32_t companyValue;  // Money
    std::uint8_t complaintNewsCooldowns[7];
    std::uint8_t unnamed12[9];  // carried through saves unchanged
    std::uint16_t parkAwards[4][2];  // (months left, award type)
    std::uint16_t landPrice;
    std::uint16_t constructionRightsPrice;
    std::uint8_t unnamed13[72];  // carried through saves unchanged
    std::uint32_t savedByVersion;
    std::uint8_t unnamed14[8];  // carried through saves unchanged
    std::uint16_t rideCount;
    std::uint8_t unnamed15[14];  // carried through saves unchanged
    char completedByName[32];  // NUL-ended
    std::uint8_t unnamed16[54];  // carried through saves unchanged
    std::uint16_t casualtyPenalty;  // of the park rating
    std::uint16_t mapBorderLimit;
    std::uint16_t mapViewScrollLimit;
    std::uint16_t mapSizeTiles;
    std::uint16_t mapEdgeLimit;
    std::uint8_t reservedAfterPark[6380];
    BannerRecord banners[MaxBanners];
    char userStrings[1024][32];  // 1,024 strings of 32 bytes
    std::uint32_t dateTickCounter;
    RideRecord rideRecords[MaxRides];
    std::uint16_t frameCounter;  // +1 every frame
    SavedViewRecord savedView;
    MapAnimation mapAnimations[MapAnimationSlots];  // packed from the start
    std::uint16_t mapAnimationCount;
    std::uint8_t reservedTail0[2];
    std::uint8_t rideRatingsWorkArea[136];  // its first 74 bytes are used
    std::uint8_t rideMeasurements[153696];  // 8 slots of 19,212 bytes
    std::uint32_t nextGuestId;
    std::uint16_t tileUpkeepCursor;
    std::uint8_t staffPatrolAreas[120][128];  // 120 bitmaps of 128 bytes
    std::uint8_t staffModes[120];
    std::uint8_t reservedTail1[2];
    std::uint8_t localPlayer;
    std::uint8_t reservedTail2[5];
    WeatherStateRecord weatherState;
    NewsItem newsQueue[NewsQueueSlots];  // 10 slots and a terminator
    NewsItem oldNewsItems[OldNewsItemSlots];
    char scenarioName[62];  // NUL-ended
    std::uint16_t scenarioNumber;
    std::uint32_t upgradeFlags;  // one bit per upgrade step applied
    std::uint8_t reservedTail3[436];
};

static_assert(sizeof(ParkStateBlock) == ParkStateBlockSize);
static_assert(std::is_trivially_copyable_v<ParkStateBlock>);
static_assert(offsetof(ParkStateBlock, monthsElapsed) == 0x000000 && sizeof(ParkStateBlock::monthsElapsed) == 2);
static_assert(offsetof(ParkStateBlock, monthProgress) == 0x000002 && sizeof(ParkStateBlock::monthProgress) == 2);
static_assert(offsetof(ParkStateBlock, gameTickCounter) == 0x000004 && sizeof(ParkStateBlock::gameTickCounter) == 4);
static_assert(offsetof(ParkStateBlock, randomState) == 0x000008 && sizeof(ParkStateBlock::randomState) == 8);
static_assert(offsetof(ParkStateBlock, mapElements) == 0x000010 && sizeof(ParkStateBlock::mapElements) == 393216);
static_assert(offsetof(ParkStateBlock, mapDefragCursor) == 0x060010 && sizeof(ParkStateBlock::mapDefragCursor) == 4);
static_assert(offsetof(ParkStateBlock, spriteTable) == 0x060014 && sizeof(ParkStateBlock::spriteTable) == 1280000);
static_assert(offsetof(ParkStateBlock, spriteListHeads) == 0x198814 && sizeof(ParkStateBlock::spriteListHeads) == 12);
static_assert(offsetof(ParkStateBlock, spriteListCounts) == 0x198820 && sizeof(ParkStateBlock::spriteListCounts) == 12);
static_assert(offsetof(ParkStateBlock, parkNameId) == 0x19882C && sizeof(ParkStateBlock::parkNameId) == 2);
static_assert(offsetof(ParkStateBlock, parkNameArgument) == 0x198830 && sizeof(ParkStateBlock::parkNameArgument) == 4);
static_assert(offsetof(ParkStateBlock, parkCash) == 0x198834 && sizeof(ParkStateBlock::parkCash) == 4);
static_assert(offsetof(ParkStateBlock, parkLoan) == 0x198838 && sizeof(ParkStateBlock::parkLoan) == 4);
static_assert(offsetof(ParkStateBlock, parkFlags) == 0x19883C && sizeof(ParkStateBlock::parkFlags) == 4);
static_assert(offsetof(ParkStateBlock, parkEntranceFee) == 0x198840 && sizeof(ParkStateBlock::parkEntranceFee) == 2);
static_assert(offsetof(ParkStateBlock, parkEntranceFields) == 0x198842 && sizeof(ParkStateBlock::parkEntranceFields) == 26);
static_assert(offsetof(ParkStateBlock, availableRideTypes) == 0x19885C && sizeof(ParkStateBlock::availableRideTypes) == 16);
static_assert(offsetof(ParkStateBlock, availableVehicleTypes) == 0x19887C && sizeof(ParkStateBlock::availableVehicleTypes) == 32);
static_assert(offsetof(ParkStateBlock, availableTrackGroups) == 0x19889C && sizeof(ParkStateBlock::availableTrackGroups) == 512);
static_assert(offsetof(ParkStateBlock, availableTrackGroupsHigh) == 0x198A9C && sizeof(ParkStateBlock::availableTrackGroupsHigh) == 512);
static_assert(offsetof(ParkStateBlock, guestsInPark) == 0x198C9C && sizeof(ParkStateBlock::guestsInPark) == 2);
static_assert(offsetof(ParkStateBlock, expenditureTable) == 0x198CA0 && sizeof(ParkStateBlock::expenditureTable) == 896);
static_assert(offsetof(ParkStateBlock, staffUniformColours) == 0x199025 && sizeof(ParkStateBlock::staffUniformColours) == 3);
static_assert(offsetof(ParkStateBlock, availableSceneryItems) == 0x199028 && sizeof(ParkStateBlock::availableSceneryItems) == 224);
static_assert(offsetof(ParkStateBlock, parkRating) == 0x199108 && sizeof(ParkStateBlock::parkRating) == 2);
static_assert(offsetof(ParkStateBlock, parkRatingHistory) == 0x19910A && sizeof(ParkStateBlock::parkRatingHistory) == 32);
static_assert(offsetof(ParkStateBlock, guestCountHistory) == 0x19912A && sizeof(ParkStateBlock::guestCountHistory) == 32);
static_assert(offsetof(ParkStateBlock, researchCategoryInProgress) == 0x19914A);
static_assert(offsetof(ParkStateBlock, researchStage) == 0x19914B);
static_assert(offsetof(ParkStateBlock, lastResearchedItem) == 0x19914C && sizeof(ParkStateBlock::lastResearchedItem) == 4);
static_assert(offsetof(ParkStateBlock, researchList) == 0x199150 && sizeof(ParkStateBlock::researchList) == 900);
static_assert(offsetof(ParkStateBlock, researchListRest) == 0x1994D4 && sizeof(ParkStateBlock::researchListRest) == 100);
static_assert(offsetof(ParkStateBlock, researchItemInProgress) == 0x199538);
static_assert(offsetof(ParkStateBlock, researchProgress) == 0x19953C);
static_assert(offsetof(ParkStateBlock, researchFundingLevel) == 0x19953E);
static_assert(offsetof(ParkStateBlock, researchPriorities) == 0x19953F);
static_assert(offsetof(ParkStateBlock, researchExpectedDay) == 0x199540);
static_assert(offsetof(ParkStateBlock, researchExpectedMonth) == 0x199541);
static_assert(offsetof(ParkStateBlock, parkSize) == 0x199542 && sizeof(ParkStateBlock::parkSize) == 2);
static_assert(offsetof(ParkStateBlock, objectiveType) == 0x199550 && sizeof(ParkStateBlock::objectiveType) == 1);
static_assert(offsetof(ParkStateBlock, marketingCampaignWeeks) == 0x19955A && sizeof(ParkStateBlock::marketingCampaignWeeks) == 6);
static_assert(offsetof(ParkStateBlock, marketingCampaignSubjects) == 0x19956E && sizeof(ParkStateBlock::marketingCampaignSubjects) == 6);
static_assert(offsetof(ParkStateBlock, maxLoan) == 0x199574 && sizeof(ParkStateBlock::maxLoan) == 4);
static_assert(offsetof(ParkStateBlock, periodIncomeTotal) == 0x199578 && sizeof(ParkStateBlock::periodIncomeTotal) == 4);
static_assert(offsetof(ParkStateBlock, cashHistory) == 0x199588 && sizeof(ParkStateBlock::cashHistory) == 512);
static_assert(offsetof(ParkStateBlock, weeklyProfitFigure) == 0x199788 && sizeof(ParkStateBlock::weeklyProfitFigure) == 4);
static_assert(offsetof(ParkStateBlock, weeklyProfitSum) == 0x19978C && sizeof(ParkStateBlock::weeklyProfitSum) == 4);
static_assert(offsetof(ParkStateBlock, weeklyProfitSamples) == 0x199790 && sizeof(ParkStateBlock::weeklyProfitSamples) == 2);
static_assert(offsetof(ParkStateBlock, weeklyProfitHistory) == 0x199794 && sizeof(ParkStateBlock::weeklyProfitHistory) == 512);
static_assert(offsetof(ParkStateBlock, parkValue) == 0x199994 && sizeof(ParkStateBlock::parkValue) == 4);
static_assert(offsetof(ParkStateBlock, parkValueHistory) == 0x199998 && sizeof(ParkStateBlock::parkValueHistory) == 512);
static_assert(offsetof(ParkStateBlock, objectiveOutcome) == 0x199B98 && sizeof(ParkStateBlock::objectiveOutcome) == 4);
static_assert(offsetof(ParkStateBlock, companyValue) == 0x199BA4 && sizeof(ParkStateBlock::companyValue) == 4);
static_assert(offsetof(ParkStateBlock, complaintNewsCooldowns) == 0x199BA8 && sizeof(ParkStateBlock::complaintNewsCooldowns) == 7);
static_assert(offsetof(ParkStateBlock, parkAwards) == 0x199BB8 && sizeof(ParkStateBlock::parkAwards) == 16);
static_assert(offsetof(ParkStateBlock, landPrice) == 0x199BC8 && sizeof(ParkStateBlock::landPrice) == 2);
static_assert(offsetof(ParkStateBlock, constructionRightsPrice) == 0x199BCA && sizeof(ParkStateBlock::constructionRightsPrice) == 2);
static_assert(offsetof(ParkStateBlock, savedByVersion) == 0x199C14 && sizeof(ParkStateBlock::savedByVersion) == 4);
static_assert(offsetof(ParkStateBlock, rideCount) == 0x199C20 && sizeof(ParkStateBlock::rideCount) == 2);
static_assert(offsetof(ParkStateBlock, completedByName) == 0x199C30 && sizeof(ParkStateBlock::completedByName) == 32);
static_assert(offsetof(ParkStateBlock, casualtyPenalty) == 0x199C86 && sizeof(ParkStateBlock::casualtyPenalty) == 2);
static_assert(offsetof(ParkStateBlock, mapBorderLimit) == 0x199C88 && sizeof(ParkStateBlock::mapBorderLimit) == 2);
static_assert(offsetof(ParkStateBlock, mapViewScrollLimit) == 0x199C8A && sizeof(ParkStateBlock::mapViewScrollLimit) == 2);
static_assert(offsetof(ParkStateBlock, mapSizeTiles) == 0x199C8C && sizeof(ParkStateBlock::mapSizeTiles) == 2);
static_assert(offsetof(ParkStateBlock, mapEdgeLimit) == 0x199C8E && sizeof(ParkStateBlock::mapEdgeLimit) == 2);
static_assert(offsetof(ParkStateBlock, banners) == 0x19B57C && sizeof(ParkStateBlock::banners) == 800);
static_assert(offsetof(ParkStateBlock, userStrings) == 0x19B89C && sizeof(ParkStateBlock::userStrings) == 32768);
static_assert(offsetof(ParkStateBlock, dateTickCounter) == 0x1A389C && sizeof(ParkStateBlock::dateTickCounter) == 4);
static_assert(offsetof(ParkStateBlock, rideRecords) == 0x1A38A0 && sizeof(ParkStateBlock::rideRecords) == 155040);
static_assert(offsetof(ParkStateBlock, frameCounter) == 0x1C9640 && sizeof(ParkStateBlock::frameCounter) == 2);
static_assert(offsetof(ParkStateBlock, savedView) == 0x1C9642 && sizeof(ParkStateBlock::savedView) == 6);
static_assert(offsetof(ParkStateBlock, mapAnimations) == 0x1C9648 && sizeof(ParkStateBlock::mapAnimations) == 6000);
static_assert(offsetof(ParkStateBlock, mapAnimationCount) == 0x1CADB8 && sizeof(ParkStateBlock::mapAnimationCount) == 2);
static_assert(offsetof(ParkStateBlock, rideRatingsWorkArea) == 0x1CADBC && sizeof(ParkStateBlock::rideRatingsWorkArea) == 136);
static_assert(offsetof(ParkStateBlock, rideMeasurements) == 0x1CAE44 && sizeof(ParkStateBlock::rideMeasurements) == 153696);
static_assert(offsetof(ParkStateBlock, nextGuestId) == 0x1F06A4 && sizeof(ParkStateBlock::nextGuestId) == 4);
static_assert(offsetof(ParkStateBlock, tileUpkeepCursor) == 0x1F06A8 && sizeof(ParkStateBlock::tileUpkeepCursor) == 2);
static_assert(offsetof(ParkStateBlock, staffPatrolAreas) == 0x1F06AA && sizeof(ParkStateBlock::staffPatrolAreas) == 15360);
static_assert(offsetof(ParkStateBlock, staffModes) == 0x1F42AA && sizeof(ParkStateBlock::staffModes) == 120);
static_assert(offsetof(ParkStateBlock, localPlayer) == 0x1F4324 && sizeof(ParkStateBlock::localPlayer) == 1);
static_assert(offsetof(ParkStateBlock, weatherState) == 0x1F432A && sizeof(ParkStateBlock::weatherState) == 14);
static_assert(offsetof(ParkStateBlock, newsQueue) == 0x1F4338 && sizeof(ParkStateBlock::newsQueue) == 2948);
static_assert(offsetof(ParkStateBlock, oldNewsItems) == 0x1F4EBC && sizeof(ParkStateBlock::oldNewsItems) == 13400);
static_assert(offsetof(ParkStateBlock, scenarioName) == 0x1F8314 && sizeof(ParkStateBlock::scenarioName) == 62);
static_assert(offsetof(ParkStateBlock, scenarioNumber) == 0x1F8352 && sizeof(ParkStateBlock::scenarioNumber) == 2);
static_assert(offsetof(ParkStateBlock, upgradeFlags) == 0x1F8354 && sizeof(ParkStateBlock::upgradeFlags) == 4);

// The one park. Aligned for the typed views that the owning folders lay over its byte arrays.
alignas(64) extern ParkStateBlock ParkState;

// Zeroes the whole block, as at program start.
void ResetParkStateBlock();
