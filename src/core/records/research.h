// The stored layout of the research list: 180 items of 5 bytes at the start of the park state's
// 1,000-byte list area. The research routines are park's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

inline constexpr int ResearchListSlots = 180;
inline constexpr int ResearchListAreaBytes = 1000;

// The counts research checks its items against, kept here below the tables that own them.
inline constexpr int ResearchRideTypeCount = 73;
inline constexpr int ResearchVehicleTypeCount = 79;
inline constexpr int ResearchTrackGroupBits = 64;
inline constexpr int SceneryGroupCount = 15;

// The item sits unaligned at byte 0 of a 5-byte slot: copy it by value, never take its address.
struct [[gnu::packed]] ResearchListItem {
    std::uint32_t item;      // scenery group, ride type, vehicle, track group bit, or an end marker
    std::uint8_t category;   // ResearchCategory
};
static_assert(sizeof(ResearchListItem) == 5 && alignof(ResearchListItem) == 1);
static_assert(std::is_trivially_copyable_v<ResearchListItem>);
static_assert(offsetof(ResearchListItem, item) == 0 && offsetof(ResearchListItem, category) == 4);
static_assert(ResearchListSlots * sizeof(ResearchListItem) <= ResearchListAreaBytes);
