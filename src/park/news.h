// News items: the queue whose first item runs on the bottom toolbar's ticker, and the archive of
// the last 50 that the recent-messages window lists. No drawing here.
#pragma once

#include <cstdint>
#include <iterator>

#include "core/park_state.h"
#include "draw/text_format.h"
#include "park/finance.h"

enum NewsItemType : std::uint8_t {
    NewsItemTypeNone,       // a free slot, the end of the list
    NewsItemTypeRide,       // subject: ride index
    NewsItemTypeGuest,      // guest sprite index
    NewsItemTypeStaff,      // staff sprite index
    NewsItemTypeMoney,      // finances window tab
    NewsItemTypeLocation,   // x in the low 16 bits, y in the high 16 bits
    NewsItemTypeResearch,   // research item
    NewsItemTypeThought,    // thought kind
    NewsItemTypeAward,      // award type
    NewsItemTypeCount,      // sizes tables; never stored
};

enum NewsTypeFlag : std::uint8_t {
    NewsTypeFlagHasLocation = 1 << 0,
    NewsTypeFlagHasSubjectWindow = 1 << 1,
};
inline constexpr std::uint8_t NewsTypeFlags[] = {
    0,
    NewsTypeFlagHasLocation | NewsTypeFlagHasSubjectWindow,   // Ride
    NewsTypeFlagHasLocation | NewsTypeFlagHasSubjectWindow,   // Guest
    NewsTypeFlagHasLocation | NewsTypeFlagHasSubjectWindow,   // Staff
    NewsTypeFlagHasSubjectWindow,                             // Money
    NewsTypeFlagHasLocation,                                  // Location
    NewsTypeFlagHasSubjectWindow,                             // Research
    NewsTypeFlagHasSubjectWindow,                             // Thought
    NewsTypeFlagHasSubjectWindow,                             // Award
};
static_assert(std::size(NewsTypeFlags) == NewsItemTypeCount);

// NewsItem.flags
inline constexpr std::uint8_t NewsItemFlagSubjectRemoved = 1 << 0;

inline constexpr int NewsQueueItems = NewsQueueSlots - 1;   // the last slot always holds type 0
inline constexpr int ComplaintNewsCooldownCount = 7;
static_assert(std::size(ParkStateBlock{}.newsQueue) == NewsQueueSlots);
static_assert(sizeof(ParkStateBlock::complaintNewsCooldowns) == ComplaintNewsCooldownCount);

inline auto& NewsQueue = ParkState.newsQueue;         // item 0 on the ticker, packed, ended by type 0
inline auto& OldNewsItems = ParkState.oldNewsItems;   // oldest first, packed, ended by type 0
inline auto& ComplaintNewsCooldowns = ParkState.complaintNewsCooldowns;

inline constexpr std::uint16_t NewsSoundId = 39;
inline constexpr TextId TextNewsDate = 2218;           // "{130} {130}": ordinal day, month
inline constexpr TextId TextNewsTicker = 2156;         // "{10}" and the item's text
inline constexpr TextId TextShopItemNameBase = 1947;   // + shop item: "Balloons" ...
inline constexpr std::uint32_t FinancesTabMarketing = 4;

// Ticks an item stays on the ticker while `queued` items (1..10) wait.
constexpr int NewsTickerTicks(int queued) {
    return queued <= 1 ? 384 : queued <= 3 ? 320 : queued <= 5 ? 288 : 256;
}

// Where a subject stands on the map; x = LocationNone when it is not known.
struct NewsLocation {
    static constexpr std::int16_t LocationNone = INT16_MIN;
    std::int16_t x = LocationNone;
    std::int16_t y = 0;
    std::int16_t z = 0;
};

// What the news needs of the rides and of the persons still to come. Every entry is a no-op (or "not
// known") until its owner fills it; never null.
struct NewsHookTable {
    NewsLocation (*rideLocation)(std::uint32_t ride);   // the ride's overall position
    // The car a guest rides in, or "not known" while the guest is not on a ride.
    NewsLocation (*guestCarLocation)(std::uint16_t sprite);
    // Writes the ride's name as a nested text argument (its text id, then its own argument) at
    // `args`, 6 bytes.
    void (*putRideName)(std::uint8_t ride, std::uint8_t* args);
};
// Filled with FillHook, slots HookSlotNews* (platform/hook_slots.h).
extern NewsHookTable NewsHooks;

// The subject windows by type: each window fills its own row when it exists; a row left empty
// opens nothing. Location has no subject window.
using NewsSubjectOpener = void (*)(std::uint32_t subject);
extern NewsSubjectOpener NewsSubjectOpeners[NewsItemTypeCount];

// Puts every hook and opener back to its no-op (tests).
void ResetNewsHooks();

// Fills news's game steps and its load check.
void InstallNews();

// Empties queue and archive and clears the guests' complaint cooldowns.
void ClearNews();

// Formats `text` with TextFormatArgs into a new item at the end of the queue (cut to 255 bytes),
// dated now. With ten queued, the ticker's item goes to the archive first.
void AddNewsItem(NewsItemType type, std::uint32_t subject, TextId text);

// Every tick: the ticker's item one tick older (the news sound on its first, not on the title
// screen) and archived when its time is up.
void UpdateNews();

// Moves the ticker's item to the end of the archive (dropping the oldest of a full one).
void ArchiveNewsItem();

// Marks every queued and archived item of that type and subject as having lost its subject.
void RemoveNewsSubject(NewsItemType type, std::uint32_t subject);

// Opens the subject's window (nothing for a removed subject, a type without one, or a window
// that has not filled its row).
void OpenNewsSubject(const NewsItem& item);

// The subject's place for the location button; "not known" when there is none.
NewsLocation GetNewsSubjectLocation(const NewsItem& item);

// Finance's news at the end of a marketing campaign: type money on the marketing tab, with the
// ride's or the item's name.
void PostCampaignEndNews(MarketingCampaignKind kind, std::uint8_t subject);

// The number of queued items (0..10).
int CountQueuedNews();

// The stored check: every item of queue and archive has a known type.
bool CheckStoredNews(const ParkStateBlock& block);
