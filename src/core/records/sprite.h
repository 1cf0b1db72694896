// The stored layout of one sprite record: the header every kind shares, the kinds and the lists.
// Layout only; the routines that keep the table live in world/sprite_table.h, and the kinds'
// views of the record in core/records/sprite_views.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

inline constexpr int MaxSprites = 5000;
inline constexpr std::uint16_t SpriteIndexNone = 0xFFFF;
inline constexpr std::int16_t SpriteOffMap = INT16_MIN;   // 0x8000 in x: not on the map;
                                                          // in screenLeft: not drawable

enum SpriteKind : std::uint8_t {
    SpriteKindVehicle = 0,
    SpriteKindPerson = 1,
    SpriteKindMisc = 2,      // short-lived effects
    SpriteKindLitter = 3,
    SpriteKindCount,         // sizes tables; never stored
    SpriteKindFree = 0xFF,
};

// A list's value is the byte offset of its entry in the six-entry arrays of heads and counts.
enum SpriteList : std::uint8_t {
    SpriteListFree = 0,
    SpriteListTrains = 2,     // the first car of every train
    SpriteListPersons = 4,    // guests and staff, sorted by name
    SpriteListMisc = 6,       // effects
    SpriteListLitter = 8,
    SpriteListGeneral = 10,   // new non-effect records start here; the other cars of trains stay
};
inline constexpr int SpriteListCount = 6;

// The slot of a list in SpriteListHeads and SpriteListCounts.
constexpr int SpriteListSlot(std::uint8_t list) { return list / 2; }

struct SpriteRecord {                  // stored: saved games hold the table as it lies
    std::uint8_t spriteKind;           // SpriteKind
    std::uint8_t subKind;
    std::uint16_t nextOnTile;          // SpriteIndexNone ends the tile chain
    std::uint16_t nextInList;
    std::uint16_t prevInList;
    std::uint8_t spriteList;           // SpriteList
    std::uint8_t drawHeightAbove;
    std::uint16_t spriteIndex;         // the record's own index
    std::uint16_t spriteFlags;
    std::int16_t x;                    // world position; x = SpriteOffMap: not on the map
    std::int16_t y;
    std::int16_t z;
    std::uint8_t drawHalfWidth;
    std::uint8_t drawHeightBelow;
    std::int16_t screenLeft;           // screen box in zoom-0 view pixels, current rotation
    std::int16_t screenTop;
    std::int16_t screenRight;
    std::int16_t screenBottom;
    std::uint8_t direction;            // 1/32 turns, 0..31
    std::uint8_t kindBytes31[3];       // belong to the kind
    std::uint16_t nameId;              // TextId of the name; 0 = none
    std::uint8_t kindData[220];        // belong to the kind
};
static_assert(sizeof(SpriteRecord) == 256);
static_assert(std::is_trivially_copyable_v<SpriteRecord>);
static_assert(offsetof(SpriteRecord, subKind) == 1 && offsetof(SpriteRecord, nextOnTile) == 2);
static_assert(offsetof(SpriteRecord, nextInList) == 4 && offsetof(SpriteRecord, prevInList) == 6);
static_assert(offsetof(SpriteRecord, spriteList) == 8 && offsetof(SpriteRecord, drawHeightAbove) == 9);
static_assert(offsetof(SpriteRecord, spriteIndex) == 10 && offsetof(SpriteRecord, spriteFlags) == 12);
static_assert(offsetof(SpriteRecord, x) == 14 && offsetof(SpriteRecord, y) == 16 && offsetof(SpriteRecord, z) == 18);
static_assert(offsetof(SpriteRecord, drawHalfWidth) == 20 && offsetof(SpriteRecord, drawHeightBelow) == 21);
static_assert(offsetof(SpriteRecord, screenLeft) == 22 && offsetof(SpriteRecord, screenTop) == 24);
static_assert(offsetof(SpriteRecord, screenRight) == 26 && offsetof(SpriteRecord, screenBottom) == 28);
static_assert(offsetof(SpriteRecord, direction) == 30 && offsetof(SpriteRecord, kindBytes31) == 31);
static_assert(offsetof(SpriteRecord, nameId) == 34 && offsetof(SpriteRecord, kindData) == 36);

