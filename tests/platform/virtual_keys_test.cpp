/*
 * Walks the key table to prove that names, virtual keys and scan codes are each unique and fit in
 * a byte, then checks fixed entries against known numbers. Both lookups must lead back to the very
 * row they were asked for.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/virtual_keys.h"

TEST(VirtualKeys, EveryKeyHasOneNameOneVirtualKeyAndOneScanCode) {
    std::set<std::string> names;
    std::set<std::uint32_t> virtualKeys, scanCodes;
    for (const KeyNameRow& row : KeyNames()) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_TRUE(virtualKeys.insert(row.virtualKey).second);
        EXPECT_TRUE(scanCodes.insert(row.scanCode).second);
        EXPECT_GT(row.virtualKey, 0u);
        EXPECT_LT(row.virtualKey, 256u);
        EXPECT_GT(row.scanCode, 0u);
        EXPECT_LT(row.scanCode, 256u);
        // Compares addresses, so the lookup has to return the table's own row and not a copy.
        EXPECT_EQ(FindKeyByName(row.name), &row);
        EXPECT_EQ(FindKeyByVirtualKey(row.virtualKey), &row);
    }
    // Letters and digits use their upper-case ASCII codes as virtual keys.
    for (char letter = 'A'; letter <= 'Z'; ++letter) EXPECT_TRUE(virtualKeys.count(static_cast<std::uint32_t>(letter)));
    for (char digit = '0'; digit <= '9'; ++digit) EXPECT_TRUE(virtualKeys.count(static_cast<std::uint32_t>(digit)));
}

TEST(VirtualKeys, TheKeysTheGameTestsHaveTheirDirectInputNumbers) {
    EXPECT_EQ(FindKeyByName("shift")->scanCode, 0x2Au);
    EXPECT_EQ(FindKeyByName("Control")->scanCode, 0x1Du);
    // The arrow codes have the 0x80 bit set, so scan codes need the full byte.
    EXPECT_EQ(FindKeyByName("UP")->scanCode, 0xC8u);
    EXPECT_EQ(FindKeyByName("LEFT")->scanCode, 0xCBu);
    EXPECT_EQ(FindKeyByName("RIGHT")->scanCode, 0xCDu);
    EXPECT_EQ(FindKeyByName("DOWN")->scanCode, 0xD0u);
    EXPECT_EQ(FindKeyByName("F10")->virtualKey, 0x79u);
    EXPECT_EQ(FindKeyByName("NOPE"), nullptr);
    EXPECT_EQ(FindKeyByName("F"), FindKeyByVirtualKey('F')) << "a prefix of F10 is F";
}
