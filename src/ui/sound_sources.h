// What the sound logic hears of the trains and the people, which rides and park own: they fill
// these at start (slots HookSlotSound*, platform/hook_slots.h). Until then no car is heard and
// every person on the map counts as a walking guest.
#pragma once

#include <cstdint>

// A car's sounds this tick.
struct CarSound {
    std::uint16_t trainCarCount = 1;
    std::uint16_t runningSound = 0xFFFF;   // SoundIdNone when silent
    std::uint8_t runningVolume = 0;
    std::uint16_t secondSound = 0xFFFF;
    std::uint8_t secondVolume = 0;
    std::int32_t velocity = 0;
    std::int8_t frequencyShift = 0;
    bool doubledVelocity = false;          // the car type's sound flag
};

enum CrowdWeight : std::uint8_t {
    CrowdWeightNone = 0,      // staff
    CrowdWeightQueuing = 1,
    CrowdWeightWalking = 2,
};

struct SoundSourceTable {
    // Fills `sound` for the car (a first car of a train); false when the sprite is no car.
    bool (*carSound)(std::uint16_t sprite, CarSound& sound) = nullptr;
    // What a person on the map adds to the crowd.
    CrowdWeight (*personCrowdWeight)(std::uint16_t sprite) = nullptr;
};
extern SoundSourceTable SoundSourceHooks;
