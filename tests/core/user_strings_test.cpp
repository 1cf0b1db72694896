/*
 * Checks how names are kept in the fixed 32-byte slots of ParkState.userStrings and how text ids
 * lead back to them. AddUserString returns an id from 0x8000 up whose low ten bits are the slot,
 * or 0 with a reason when it refuses. Several tests write slots directly to set up states, and the
 * fixture clears the shared slots before and after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/core_install.h"
#include "core/park_state.h"
#include "draw/text_format.h"
#include "core/user_strings.h"

namespace {

class UserStringsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallCore();   // the text engine reads the slots through core
        ClearUserStrings();
    }
    void TearDown() override { ClearUserStrings(); }

    static std::string Format(TextId id) {
        std::uint8_t out[64];
        const std::uint8_t args[TextFormatArgsSize] = {};
        FormatText(id, args, out, sizeof out);
        return reinterpret_cast<char*>(out);
    }
};

}  // namespace

TEST_F(UserStringsTest, TakesTheHighestFreeSlot) {
    TextId reason = 0;
    EXPECT_EQ(AddUserString("Big Dipper", 0, reason), 0x8000 + 1023);
    // The 4 ends up above the slot bits: 0x8000 + 1022 + 0x800 = 0x8BFE, and masking with 0x3FF
    // still gives 1022.
    EXPECT_EQ(AddUserString("Loop", 4, reason), 0x8000 + 1022 + (4 << 9));
    std::strcpy(ParkState.userStrings[1021], "Taken");
    // Slot 1021 was filled by hand, so the search passes over it. The 0x80 that permits duplicates
    // leaves no trace in the id.
    EXPECT_EQ(AddUserString("Next", 0x80, reason), 0x8000 + 1020);
    FreeUserString(0x8000 + 1023);
    EXPECT_EQ(AddUserString("Again", 0, reason), 0x8000 + 1023);
    EXPECT_EQ(Format(0x8000 + 1023), "Again");
}

TEST_F(UserStringsTest, RefusesDuplicatesUnlessAsked) {
    TextId reason = 0;
    const TextId first = AddUserString("Mr Bun", 4, reason);
    ASSERT_NE(first, 0);
    EXPECT_EQ(AddUserString("Mr Bun", 4, reason), 0);
    EXPECT_EQ(reason, TextNameInUse);
    // Only the slots are compared, because the two ids carry different flag bits.
    EXPECT_EQ(AddUserString("Mr Bun", 0x80, reason) & 0x3FF, (first & 0x3FF) - 1);
    EXPECT_STREQ(ParkState.userStrings[first & 0x3FF], ParkState.userStrings[(first & 0x3FF) - 1]);
    EXPECT_TRUE(CompareStrings(ParkState.userStrings[1023], "Mr Bun"));
    EXPECT_FALSE(CompareStrings("Mr Bun", "Mr Bu"));
    EXPECT_TRUE(CompareStrings(nullptr, ""));
}

TEST_F(UserStringsTest, RefusesWhenFullAndChangesNothing) {
    // Each name is distinct and differs from the one added below, so the refusal can only be for
    // lack of room.
    for (int slot = 0; slot < UserStringCount; ++slot) {
        std::snprintf(ParkState.userStrings[slot], 32, "Name %d", slot);
    }
    TextId reason = 0;
    EXPECT_EQ(AddUserString("One Too Many", 0, reason), 0);
    EXPECT_EQ(reason, TextTooManyNames);
    EXPECT_STREQ(ParkState.userStrings[1023], "Name 1023");
}

TEST_F(UserStringsTest, KeepsThirtyOneCharacters) {
    TextId reason = 0;
    const std::string forty(40, 'x');
    const TextId id = AddUserString(forty.c_str(), 0, reason);
    // A slot holds 32 bytes, which leaves 31 characters and the closing zero.
    EXPECT_EQ(Format(id), std::string(31, 'x'));
    // The cut name counts as the same name as a stored 31-character one.
    EXPECT_EQ(AddUserString((forty + "y").c_str(), 0, reason), 0);
    EXPECT_EQ(reason, TextNameInUse);
}

TEST_F(UserStringsTest, FreeIgnoresOtherIdsAndClearEmptiesAll) {
    std::strcpy(ParkState.userStrings[5], "Kept");
    // The first two ids lie below 0x8000. The last two have slot 5 in their low ten bits but lie
    // above the accepted range, so masking alone would wrongly free it.
    for (const TextId id : {TextId{5}, TextId{0x7FFF}, TextId{0x9005}, TextId{0xA005}}) {
        FreeUserString(id);
    }
    EXPECT_STREQ(ParkState.userStrings[5], "Kept");
    // This is 0x8805: the extra bit lies within the range that AddUserString can produce, so slot
    // 5 is freed.
    FreeUserString(0x8000 + 5 + (2 << 10));
    EXPECT_EQ(ParkState.userStrings[5][0], 0);
    std::strcpy(ParkState.userStrings[9], "Gone");
    ClearUserStrings();
    EXPECT_EQ(ParkState.userStrings[9][0], 0);
}

TEST_F(UserStringsTest, SlotsFromADamagedParkAreReadWithinTheirBytes) {
    std::memset(ParkState.userStrings[7], 'z', 32);      // no zero at all
    // Fills the slot right after the unterminated one, so reading past 32 bytes would bring q's
    // into the text.
    std::memset(ParkState.userStrings[8], 'q', 32);
    ParkState.userStrings[6][0] = 'a';
    ParkState.userStrings[6][1] = '\x17';                // a control byte from outside
    ParkState.userStrings[6][2] = 'b';
    EXPECT_EQ(Format(0x8000 + 7), std::string(32, 'z'));
    EXPECT_EQ(Format(0x8000 + 6), "ab");
    TextId reason = 0;
    // The damaged slot counts as 32 characters, so a name of 31 z's is no duplicate and is
    // accepted.
    EXPECT_NE(AddUserString(std::string(31, 'z').c_str(), 0, reason), 0);
}
