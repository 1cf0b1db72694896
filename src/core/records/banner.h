// The stored layout of one banner record; the banner elements point at these by index. The
// banner routines are world's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

inline constexpr int MaxBanners = 100;
inline constexpr std::uint8_t BannerTypeFree = 0xFF;
inline constexpr std::uint8_t BannerFlagNoEntry = 0x01;

struct BannerRecord {
    std::uint8_t type;         // banner type; BannerTypeFree
    std::uint8_t flags;        // BannerFlagNoEntry
    std::uint16_t textId;      // TextId of its text
    std::uint8_t colour;       // main colour 0..29
    std::uint8_t textColour;   // 0..12
    std::uint8_t tileX;
    std::uint8_t tileY;
};
static_assert(sizeof(BannerRecord) == 8);
static_assert(std::is_trivially_copyable_v<BannerRecord>);
static_assert(offsetof(BannerRecord, flags) == 1 && offsetof(BannerRecord, textId) == 2);
static_assert(offsetof(BannerRecord, colour) == 4 && offsetof(BannerRecord, textColour) == 5);
static_assert(offsetof(BannerRecord, tileX) == 6 && offsetof(BannerRecord, tileY) == 7);
