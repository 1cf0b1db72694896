// A flat park for the effect and litter tests: the world installed, sounds recorded, the next
// random value settable.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "core/date.h"
#include "core/game_steps.h"
#include "core/park_state.h"
#include "map_test_support.h"
#include "world/effects.h"
#include "world/invalidation.h"
#include "world/land.h"
#include "world/litter.h"
#include "world/view_rotation.h"
#include "world/world_install.h"

struct PlayedSound {
    std::uint16_t sound;
    int x, y, z;
};
inline std::vector<PlayedSound> PlayedSounds;

class EffectWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetParkStateBlock();
        InitMapElements();
        ResetSprites();
        ResetWorldInvalidation();
        ViewRotation = 0;
        InstallWorld();
        PlayedSounds.clear();
        savedSound = EffectSoundRoutine;
        EffectSoundRoutine = [](std::uint16_t sound, int x, int y, int z) { PlayedSounds.push_back({sound, x, y, z}); };
    }
    void TearDown() override { EffectSoundRoutine = savedSound; }

    // The game's effect step, then the date's tick counter as the tick moves it.
    static void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            RunGameStep(GameStepUpdateMiscSprites);
            ++DateTickCounter;
        }
    }
    // The next GetRandom() returns `value`.
    static void SetNextRandom(std::uint32_t value) { ParkState.randomState[0] = std::rotl(value, 3); }

    static int EffectCount() { return SpriteListCounts[SpriteListSlot(SpriteListMisc)]; }
    static int LitterCount() { return SpriteListCounts[SpriteListSlot(SpriteListLitter)]; }
    static std::vector<std::uint16_t> Effects(MiscSpriteType type) {
        std::vector<std::uint16_t> found;
        for (std::uint16_t i = SpriteListHeads[SpriteListSlot(SpriteListMisc)]; i < MaxSprites; i = SpriteTable[i].nextInList) {
            if (SpriteTable[i].subKind == type) found.push_back(i);
        }
        return found;
    }
    // Ticks until no effect is left (at most `limit`).
    static int TicksToLive(int limit = 5000) {
        for (int ticks = 1; ticks <= limit; ++ticks) {
            Tick();
            if (EffectCount() == 0) return ticks;
        }
        return -1;
    }

    static MapElement* Surface(int tileX, int tileY) { return GetSurfaceElement(tileX * TileSize, tileY * TileSize); }
    static void Own(int tileX, int tileY) { Surface(tileX, tileY)->data[3] |= OwnershipLandOwned; }
    static void Flood(int tileX, int tileY, int level) { SetWaterLevel(*Surface(tileX, tileY), level); }
    // A flat path at height units `base`; addition 5 is the jumping fountains.
    static MapElement* PlacePath(int tileX, int tileY, int base, int addition = 0) {
        return PlaceElement(tileX, tileY, MakeElement(MapElementTypePath, base, base + 8, 0x0F,
                                                      static_cast<std::uint32_t>(addition) << 8));
    }

    void (*savedSound)(std::uint16_t, int, int, int) = nullptr;
};
