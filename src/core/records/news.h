// The stored layout of one news item, as the queue and the archive of the park state hold them.
// The news routines are park's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

inline constexpr int NewsQueueSlots = 11;    // 10 items and a slot that always holds type 0
inline constexpr int OldNewsItemSlots = 50;
inline constexpr int NewsTextBytes = 256;

// The subject sits unaligned at byte 2: copy fields by value, never take their address.
struct [[gnu::packed]] NewsItem {
    std::uint8_t type;                   // NewsItemType; 0 a free slot, the end of the list
    std::uint8_t flags;                  // bit 0: the subject no longer exists
    std::uint32_t subject;               // by type: ride, sprite, tab, x | y << 16 ...
    std::uint16_t ticksShown;            // ticks on the ticker
    std::uint16_t month;                 // MonthsElapsed when posted
    std::uint8_t day;                    // day of the month, from 1
    std::uint8_t spare;
    std::uint8_t text[NewsTextBytes];    // formatted, ended within its bytes
};
static_assert(sizeof(NewsItem) == 268 && alignof(NewsItem) == 1);
static_assert(std::is_trivially_copyable_v<NewsItem>);
static_assert(offsetof(NewsItem, flags) == 1 && offsetof(NewsItem, subject) == 2);
static_assert(offsetof(NewsItem, ticksShown) == 6 && offsetof(NewsItem, month) == 8);
static_assert(offsetof(NewsItem, day) == 10 && offsetof(NewsItem, spare) == 11 && offsetof(NewsItem, text) == 12);
