/*
 * Pins the random generator to exact values, since its two state words live in ParkState and saved
 * parks must continue the same sequence.
 */
#include <gtest/gtest.h>

#include "core/park_state.h"
#include "core/random.h"

TEST(Random, SequenceFromZeroState) {
    // Worked by hand from the generator's three steps.
    ResetParkStateBlock();
    const std::uint32_t expected[] = {0x00000000, 0x9FC48D15, 0x1F891A2B, 0xDA2C9661, 0xCF3005B4, 0xD6E20BE4};
    for (std::uint32_t value : expected) {
        EXPECT_EQ(GetRandom(), value);
    }
}

TEST(Random, FirstCallFromZeroLeavesStateAsWorkedOut) {
    ResetParkStateBlock();
    GetRandom();
    // Rotated right by three bits this is 0x9FC48D15, the second value of the sequence above.
    EXPECT_EQ(ParkState.randomState[0], 0xFE2468ACu);
    EXPECT_EQ(ParkState.randomState[1], 0u);
}

TEST(Random, ContinuesFromAStoredState) {
    ResetParkStateBlock();
    ParkState.randomState[0] = 0xDEADBEEF;
    ParkState.randomState[1] = 0x01234567;
    const std::uint32_t expected[] = {0xFBD5B7DD, 0xA1DA7DA2, 0x0A94F61B, 0xE201F1A5};
    for (std::uint32_t value : expected) {
        EXPECT_EQ(GetRandom(), value);
    }
    EXPECT_EQ(ParkState.randomState[0], 0xD840CE6Fu);
    // The second word holds the value returned last, so it equals the final entry of the list.
    EXPECT_EQ(ParkState.randomState[1], 0xE201F1A5u);
}

TEST(Random, ScenarioStartKeepsSecondWordAndStirsFirst) {
    const std::uint32_t before[2] = {0x11111111, 0x22222222};
    std::uint32_t after[2];
    MixRandomStateWithClock(before, 0x0000FFFF, after);
    // The clock is combined by exclusive or: 0x11111111 with 0x0000FFFF flips the low half to
    // 0xEEEE.
    EXPECT_EQ(after[0], 0x1111EEEEu);
    EXPECT_EQ(after[1], 0x22222222u);
}
