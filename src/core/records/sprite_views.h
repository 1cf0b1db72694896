// The kinds' views of the 256 bytes of a sprite record, each beginning with the header every kind
// shares. Layout only: each kind's fields are read and written by the kind's owner (effects and
// litter: world; persons: park; vehicles: rides).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/records/sprite.h"

// The 36 bytes every kind starts with, as SpriteRecord lays them out (asserted below); each
// kind's view begins with it.
struct SpriteHeader {
    std::uint8_t spriteKind;
    std::uint8_t subKind;
    std::uint16_t nextOnTile;
    std::uint16_t nextInList;
    std::uint16_t prevInList;
    std::uint8_t spriteList;
    std::uint8_t drawHeightAbove;
    std::uint16_t spriteIndex;
    std::uint16_t spriteFlags;
    std::int16_t x;
    std::int16_t y;
    std::int16_t z;
    std::uint8_t drawHalfWidth;
    std::uint8_t drawHeightBelow;
    std::int16_t screenLeft;
    std::int16_t screenTop;
    std::int16_t screenRight;
    std::int16_t screenBottom;
    std::uint8_t direction;
    std::uint8_t kindBytes31[3];
    std::uint16_t nameId;
};
static_assert(sizeof(SpriteHeader) == 36);
static_assert(std::is_trivially_copyable_v<SpriteHeader>);

#define VL_SAME_OFFSET(field) static_assert(offsetof(SpriteHeader, field) == offsetof(SpriteRecord, field))
VL_SAME_OFFSET(subKind); VL_SAME_OFFSET(nextOnTile); VL_SAME_OFFSET(nextInList); VL_SAME_OFFSET(prevInList);
VL_SAME_OFFSET(spriteList); VL_SAME_OFFSET(drawHeightAbove); VL_SAME_OFFSET(spriteIndex); VL_SAME_OFFSET(spriteFlags);
VL_SAME_OFFSET(x); VL_SAME_OFFSET(y); VL_SAME_OFFSET(z); VL_SAME_OFFSET(drawHalfWidth); VL_SAME_OFFSET(drawHeightBelow);
VL_SAME_OFFSET(screenLeft); VL_SAME_OFFSET(screenTop); VL_SAME_OFFSET(screenRight); VL_SAME_OFFSET(screenBottom);
VL_SAME_OFFSET(direction); VL_SAME_OFFSET(kindBytes31); VL_SAME_OFFSET(nameId);
#undef VL_SAME_OFFSET

// The views are read through references into the table of SpriteRecord, so they may alias it.
#define VL_SPRITE_VIEW [[gnu::may_alias]]

// An effect (spriteKind SpriteKindMisc, subKind its MiscSpriteType). Kinds that never meet share
// bytes: the unions name each kind's use.
struct VL_SPRITE_VIEW MiscSpriteRecord {
    SpriteHeader header;
    std::uint16_t effectTimer;           // climb fraction, money text delay, particle life, balloon popping
    std::uint16_t effectFrame;           // high byte the image frame, low byte its fraction
    std::int32_t moneyAmount;            // money text: Money, tenths
    std::uint8_t effectColour1;          // crash particle's first remap colour; balloon's colour
    std::uint8_t effectColour2;
    union {
        std::uint16_t particleVariant;   // crash particle: image set 0..4
        struct {
            std::uint8_t jetDirection;   // fountain jet: heading 0..3
            std::uint8_t jetFlags;
        } jet;
    };
    union {
        struct {
            std::uint16_t fractionX;     // crash particle: 1/65,536 parts of x, y, z
            std::uint16_t fractionY;
            std::uint16_t fractionZ;
        } fraction;
        struct {
            std::int16_t birdTargetX;    // water bird: the point it flies to
            std::int16_t birdTargetY;
        } bird;
    };
    std::uint8_t unused54[2];
    std::int32_t velocityX;              // crash particle: 1/65,536 world units a tick, z up
    std::int32_t velocityY;
    std::int32_t velocityZ;
    std::int16_t moneyTextOffset;        // money text: the label's horizontal adjustment
    union {
        std::uint16_t wobbleCounter;     // money text: start index into the wobble table
        std::uint16_t jumpCount;         // fountain jet: generation or bounce count
    };
    std::uint8_t birdState;              // water bird: 0..4
    std::uint8_t unused73[183];
};
static_assert(sizeof(MiscSpriteRecord) == sizeof(SpriteRecord));
static_assert(std::is_trivially_copyable_v<MiscSpriteRecord>);
static_assert(offsetof(MiscSpriteRecord, effectTimer) == 36 && offsetof(MiscSpriteRecord, effectFrame) == 38);
static_assert(offsetof(MiscSpriteRecord, moneyAmount) == 40 && offsetof(MiscSpriteRecord, effectColour1) == 44);
static_assert(offsetof(MiscSpriteRecord, effectColour2) == 45 && offsetof(MiscSpriteRecord, particleVariant) == 46);
static_assert(offsetof(MiscSpriteRecord, jet) == 46 && offsetof(MiscSpriteRecord, fraction) == 48);
static_assert(offsetof(MiscSpriteRecord, bird) == 48 && offsetof(MiscSpriteRecord, velocityX) == 56);
static_assert(offsetof(MiscSpriteRecord, velocityY) == 60 && offsetof(MiscSpriteRecord, velocityZ) == 64);
static_assert(offsetof(MiscSpriteRecord, moneyTextOffset) == 68 && offsetof(MiscSpriteRecord, wobbleCounter) == 70);
static_assert(offsetof(MiscSpriteRecord, jumpCount) == 70 && offsetof(MiscSpriteRecord, birdState) == 72);
static_assert(offsetof(MiscSpriteRecord, jet.jetDirection) == 46 && offsetof(MiscSpriteRecord, jet.jetFlags) == 47);
static_assert(offsetof(MiscSpriteRecord, fraction.fractionX) == 48 && offsetof(MiscSpriteRecord, fraction.fractionY) == 50);
static_assert(offsetof(MiscSpriteRecord, fraction.fractionZ) == 52);
static_assert(offsetof(MiscSpriteRecord, bird.birdTargetX) == 48 && offsetof(MiscSpriteRecord, bird.birdTargetY) == 50);

// Litter on a path (spriteKind SpriteKindLitter, subKind the litter type).
struct VL_SPRITE_VIEW LitterRecord {
    SpriteHeader header;
    std::uint32_t litterCreatedTick;     // the game tick it was dropped
    std::uint8_t unused40[216];
};
static_assert(sizeof(LitterRecord) == sizeof(SpriteRecord));
static_assert(std::is_trivially_copyable_v<LitterRecord>);
static_assert(offsetof(LitterRecord, litterCreatedTick) == 36);

// A guest or staff member (spriteKind SpriteKindPerson).
// TODO: lay out the person's fields (state, needs, thoughts, ride and queue links, items, colours,
// staff data) here when the guests land; until then they are the kind's bytes.
struct VL_SPRITE_VIEW PersonRecord {
    SpriteHeader header;
    std::uint8_t personData[220];
};
static_assert(sizeof(PersonRecord) == sizeof(SpriteRecord));
static_assert(std::is_trivially_copyable_v<PersonRecord>);
static_assert(offsetof(PersonRecord, personData) == 36);

// A ride car (spriteKind SpriteKindVehicle).
// TODO: lay out the car's fields (train links, track position, motion, status, colours, riders)
// here when the trains land; until then they are the kind's bytes.
struct VL_SPRITE_VIEW VehicleRecord {
    SpriteHeader header;
    std::uint8_t vehicleData[220];
};
static_assert(sizeof(VehicleRecord) == sizeof(SpriteRecord));
static_assert(std::is_trivially_copyable_v<VehicleRecord>);
static_assert(offsetof(VehicleRecord, vehicleData) == 36);
