// The news queue, the ticker's timing and the archive.
#include "park/news.h"

#include <cstring>

#include "core/date.h"
#include "core/game_start.h"
#include "core/game_steps.h"
#include "core/saved_game_checks.h"
#include "platform/hook_slots.h"
#include "ui/sound.h"
#include "ui/window_redraw.h"

namespace {

// Keeps news in two packed arrays inside ParkState, a queue and an archive, where the first item
// of type none ends the list. AddNewsItem appends to the queue, UpdateNews ages item 0, and
// ArchiveNewsItem moves that item to the archive and shifts the rest down. Rides, guests and
// subject windows are reached through hooks and openers, which start as no-ops or empty rows, so
// news works before their owners fill them in.
constexpr NewsHookTable NoNewsHooks = {
    .rideLocation = [](std::uint32_t) { return NewsLocation{}; },
    .guestCarLocation = [](std::uint16_t) { return NewsLocation{}; },
    .putRideName = [](std::uint8_t, std::uint8_t*) {},
};

NewsLocation SpriteLocation(std::uint32_t sprite) {
    if (sprite >= MaxSprites) return {};
    const SpriteRecord& record = ParkState.spriteTable[sprite];
    // The subject is only an index and the slot may now hold something else, so anything but a
    // person counts as not known.
    if (record.spriteKind != SpriteKindPerson) return {};
    SpriteHeader header;
    std::memcpy(&header, &record, sizeof header);
    return {.x = header.x, .y = header.y, .z = header.z};
}

bool HasSubject(const NewsItem& item, NewsItemType type, std::uint32_t subject) {
    return item.type == type && item.subject == subject;
}

// The ticker is the bottom toolbar's middle panel.
void RedrawTicker() { InvalidateWindowClass(WindowClassBottomToolbar); }
void RedrawRecentMessages() { InvalidateWindowClass(WindowClassRecentMessages); }

}  // namespace

NewsHookTable NewsHooks = NoNewsHooks;
NewsSubjectOpener NewsSubjectOpeners[NewsItemTypeCount] = {};

void ResetNewsHooks() {
    NewsHooks = NoNewsHooks;
    for (NewsSubjectOpener& opener : NewsSubjectOpeners) opener = nullptr;
}

void InstallNews() {
    InstallGameStep(GameStepClearNews, ClearNews);
    InstallGameStep(GameStepUpdateNews, UpdateNews);
    InstallParkCheck(ParkCheckNews, CheckStoredNews);
    FillHook(HookSlotFinancePostCampaignEndNews, FinanceHooks.postCampaignEndNews, &PostCampaignEndNews);
}

void ClearNews() {
    // Readers stop at the first item of type none, so ending each list at slot 0 empties it; the
    // bytes behind stay as they were.
    NewsQueue[0].type = NewsItemTypeNone;
    // The extra slot past the ten usable ones ends even a full queue.
    NewsQueue[NewsQueueItems].type = NewsItemTypeNone;
    OldNewsItems[0].type = NewsItemTypeNone;
    std::memset(ComplaintNewsCooldowns, 0, sizeof ComplaintNewsCooldowns);
}

void PostCampaignEndNews(MarketingCampaignKind kind, std::uint8_t subject) {
    // Cleared first so that a campaign without a subject doesn't format with arguments left by an
    // earlier text.
    std::memset(TextFormatArgs, 0, sizeof TextFormatArgs);
    switch (MarketingCampaigns[kind].subject) {
        case MarketingSubjectRide: NewsHooks.putRideName(subject, TextFormatArgs); break;
        case MarketingSubjectShopItem: {
            const TextId name = static_cast<TextId>(TextShopItemNameBase + subject);
            std::memcpy(TextFormatArgs, &name, sizeof name);
            break;
        }
        case MarketingSubjectNone: break;
    }
    // The finished texts are numbered in the order of the campaign kinds, so kind is the offset.
    AddNewsItem(NewsItemTypeMoney, FinancesTabMarketing, static_cast<TextId>(TextMarketingCampaignFinishedBase + kind));
}

int CountQueuedNews() {
    int count = 0;
    while (count < NewsQueueItems && NewsQueue[count].type != NewsItemTypeNone) ++count;
    return count;
}

void AddNewsItem(NewsItemType type, std::uint32_t subject, TextId text) {
    int slot = CountQueuedNews();
    if (slot == NewsQueueItems) {
        // Archiving shifts the queue down by one, which frees slot 9 for the new item.
        ArchiveNewsItem();
        slot = NewsQueueItems - 1;
    }
    NewsItem& item = NewsQueue[slot];
    item.type = type;
    item.flags = 0;
    item.subject = subject;
    item.ticksShown = 0;
    // The new item may have overwritten the end mark, so it is set again; slot is at most 9, so
    // slot + 1 still lies inside the array.
    NewsQueue[slot + 1].type = NewsItemTypeNone;
    std::uint8_t buffer[NewsTextBytes];
    FormatText(text, TextFormatArgs, buffer, sizeof buffer);
    buffer[NewsTextBytes - 1] = 0;
    std::memcpy(item.text, buffer, sizeof buffer);
    item.month = MonthsElapsed;
    // MonthProgress is the part of the month gone by in 65536ths. At 32768 in a month of 31 days
    // this gives 15, plus 1 for a day counted from 1: the 16th.
    item.day = static_cast<std::uint8_t>(MonthProgress * DaysInMonth[GetMonthOfYear()] / 65536 + 1);
}

void UpdateNews() {
    const int queued = CountQueuedNews();
    if (queued == 0) return;
    RedrawTicker();
    NewsItem& item = NewsQueue[0];
    const std::uint16_t ticks = static_cast<std::uint16_t>(item.ticksShown + 1);
    item.ticksShown = ticks;
    if (ticks == 1 && !(ScreenModeFlags & ScreenModeFlagTitle)) PlaySoundAt(NewsSoundId, SoundPlace{.x = SoundPlaceCentre});
    // The limit is taken anew each tick and shrinks as the queue grows. An item alone for 330
    // ticks would stay until 384, but once a second one arrives the limit is 320 and it goes on
    // the next update.
    if (ticks >= NewsTickerTicks(queued)) ArchiveNewsItem();
}

void ArchiveNewsItem() {
    if (NewsQueue[0].type == NewsItemTypeNone) return;
    int slot = 0;
    while (slot < OldNewsItemSlots && OldNewsItems[slot].type != NewsItemTypeNone) ++slot;
    if (slot == OldNewsItemSlots) {
        std::memmove(&OldNewsItems[0], &OldNewsItems[1], sizeof(NewsItem) * (OldNewsItemSlots - 1));
        slot = OldNewsItemSlots - 1;
    }
    OldNewsItems[slot] = NewsQueue[0];
    // A full archive has no end mark, which is why loops over it also test the slot count.
    if (slot + 1 < OldNewsItemSlots) OldNewsItems[slot + 1].type = NewsItemTypeNone;
    RedrawRecentMessages();
    // Moves slots 1 to 10 down, the end mark included.
    std::memmove(&NewsQueue[0], &NewsQueue[1], sizeof(NewsItem) * NewsQueueItems);
    NewsQueue[NewsQueueItems].type = NewsItemTypeNone;
}

void RemoveNewsSubject(NewsItemType type, std::uint32_t subject) {
    for (int slot = 0; slot < NewsQueueItems && NewsQueue[slot].type != NewsItemTypeNone; ++slot) {
        // Matching items are only flagged, so their text stays readable and both lists stay
        // packed.
        if (!HasSubject(NewsQueue[slot], type, subject)) continue;
        NewsQueue[slot].flags |= NewsItemFlagSubjectRemoved;
        if (slot == 0) RedrawTicker();
    }
    for (int slot = 0; slot < OldNewsItemSlots && OldNewsItems[slot].type != NewsItemTypeNone; ++slot) {
        if (!HasSubject(OldNewsItems[slot], type, subject)) continue;
        OldNewsItems[slot].flags |= NewsItemFlagSubjectRemoved;
        RedrawRecentMessages();
    }
}

void OpenNewsSubject(const NewsItem& item) {
    // The type is tested first because it indexes both NewsTypeFlags and the openers.
    if (item.type >= NewsItemTypeCount || (item.flags & NewsItemFlagSubjectRemoved)) return;
    if (!(NewsTypeFlags[item.type] & NewsTypeFlagHasSubjectWindow)) return;
    if (NewsSubjectOpener opener = NewsSubjectOpeners[item.type]) opener(item.subject);
}

NewsLocation GetNewsSubjectLocation(const NewsItem& item) {
    if (item.flags & NewsItemFlagSubjectRemoved) return {};
    switch (item.type) {
        case NewsItemTypeRide: return NewsHooks.rideLocation(item.subject);
        case NewsItemTypeGuest: {
            const NewsLocation car = NewsHooks.guestCarLocation(static_cast<std::uint16_t>(item.subject));
            // A guest on a ride is shown at the car's place; otherwise the guest's own sprite
            // gives it.
            return car.x != NewsLocation::LocationNone ? car : SpriteLocation(item.subject);
        }
        case NewsItemTypeStaff: return SpriteLocation(item.subject);
        case NewsItemTypeLocation:
            // For example, subject 0x00200040 gives x 64 and y 32.
            return {.x = static_cast<std::int16_t>(item.subject & 0xFFFF),
                    .y = static_cast<std::int16_t>(item.subject >> 16),
                    .z = 0};
        default: return {};
    }
}

bool CheckStoredNews(const ParkStateBlock& block) {
    // Every slot is tested, even those behind the end mark, so stale items must have a valid type
    // too.
    for (const NewsItem& item : block.newsQueue) {
        if (item.type >= NewsItemTypeCount) return false;
    }
    for (const NewsItem& item : block.oldNewsItems) {
        if (item.type >= NewsItemTypeCount) return false;
    }
    return true;
}
