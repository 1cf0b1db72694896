/*
 * Checks the key queue, the mouse queue and the key-down bits directly, without a host or a
 * message pump. Both queues take 63 entries, hand them back oldest first and refuse a new entry
 * when full, keeping the old ones. The state is global, so each test starts with ResetInputQueues.
 */
#include <gtest/gtest.h>

#include "platform/input_queues.h"

TEST(InputQueues, SixtyThreeKeysFitAndTheSixtyFourthIsDropped) {
    ResetInputQueues();
    for (std::uint32_t key = 1; key <= 63; ++key) EXPECT_TRUE(PushKeyPress(key));
    EXPECT_FALSE(PushKeyPress(64));
    KeyQueueEntry entry;
    for (std::uint32_t key = 1; key <= 63; ++key) {
        ASSERT_TRUE(PopKeyPress(entry));
        EXPECT_EQ(entry.virtualKey, key);
    }
    EXPECT_FALSE(PopKeyPress(entry));
}

TEST(InputQueues, AFullKeyQueueDropsTheCharacterWithItsKey) {
    ResetInputQueues();
    for (std::uint32_t key = 1; key <= 63; ++key) {
        PushKeyPress(key);
        StoreKeyCharacter(key + 100);
    }
    EXPECT_FALSE(PushKeyPress('X'));
    // This character belongs to the key just refused. Stored anyway, it could land on the newest
    // queued entry: key 63 would return 'x', which is 120, and not 163.
    StoreKeyCharacter('x');
    KeyQueueEntry entry;
    for (std::uint32_t key = 1; key <= 63; ++key) {
        ASSERT_TRUE(PopKeyPress(entry));
        EXPECT_EQ(entry.character, key + 100) << "entry " << key;
    }
}

TEST(InputQueues, MouseQueueWrapsAroundAndDropsWhenFull) {
    ResetInputQueues();
    MouseQueueEntry entry;
    // Move the ring's start near its end so the next pushes wrap.
    for (int i = 0; i < 60; ++i) {
        PushMouseEvent(i, -i, MouseEventLeftDown);
        PopMouseEvent(entry);
    }
    // The limit of 63 must hold wherever in the ring the first entry lies.
    for (int i = 0; i < 63; ++i) EXPECT_TRUE(PushMouseEvent(i, -i, MouseEventRightUp)) << i;
    EXPECT_FALSE(PushMouseEvent(99, 99, MouseEventLeftUp));
    for (int i = 0; i < 63; ++i) {
        ASSERT_TRUE(PopMouseEvent(entry));
        EXPECT_EQ(entry.x, i);
        EXPECT_EQ(entry.y, -i);
        EXPECT_EQ(entry.kind, MouseEventRightUp);
    }
    EXPECT_FALSE(PopMouseEvent(entry));
}

TEST(InputQueues, KeyDownBitsCoverEveryKeyAndNoMore) {
    ResetInputQueues();
    SetKeyDown(0);
    SetKeyDown(31);
    SetKeyDown(32);
    SetKeyDown(255);
    // 256 is one past the last key and must be ignored. 31 and 32 lie on either side of a 32-bit
    // boundary, where a wrong word or shift would show.
    SetKeyDown(256);
    EXPECT_TRUE(IsKeyDown(0));
    EXPECT_TRUE(IsKeyDown(31));
    EXPECT_TRUE(IsKeyDown(32));
    EXPECT_TRUE(IsKeyDown(255));
    EXPECT_FALSE(IsKeyDown(33));
    EXPECT_FALSE(IsKeyDown(256));
    SetKeyUp(32);
    EXPECT_TRUE(IsKeyDown(31));
    EXPECT_FALSE(IsKeyDown(32));
}
