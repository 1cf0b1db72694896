/*
 * Drives the headless host through its simulated clock, its message queue and its stored frame.
 * Time moves when a test advances the clock or sleeps, so timer turns and timed messages come due
 * at exact milliseconds. The fixture resets the host and the turn counter before each test,
 * because both are global and would carry over.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/headless/headless_host.h"

namespace {

int TimerTurns;
std::uint32_t TurnTimes[8];

void CountTurn() noexcept {
    // Turns past the eighth are counted but not stored, which keeps the index inside TurnTimes.
    if (TimerTurns < 8) TurnTimes[TimerTurns] = HeadlessHost.milliseconds();
    ++TimerTurns;
}

class HeadlessHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        HeadlessReset();
        TimerTurns = 0;
    }
};

}  // namespace

TEST_F(HeadlessHostTest, TheTimerRunsOncePerIntervalAsTheClockAdvances) {
    ASSERT_TRUE(HeadlessHost.startTimer(50, CountTurn));
    EXPECT_FALSE(HeadlessHost.startTimer(50, CountTurn)) << "one timer";
    HeadlessAdvanceClock(49);
    EXPECT_EQ(TimerTurns, 0);
    // 49 + 71 puts the clock at 120, past two due times. The recorded 50 and 100 show that the
    // routine sees the clock at its due time, not already at 120.
    HeadlessAdvanceClock(71);
    EXPECT_EQ(TimerTurns, 2);
    EXPECT_EQ(TurnTimes[0], 50u);
    EXPECT_EQ(TurnTimes[1], 100u);
    // Sleeping moves the same clock, from 120 to 150, where the third turn is due.
    HeadlessHost.sleepMilliseconds(30);
    EXPECT_EQ(TimerTurns, 3);
    HeadlessHost.stopTimer();
    HeadlessAdvanceClock(500);
    EXPECT_EQ(TimerTurns, 3);
}

TEST_F(HeadlessHostTest, MessagesWaitForTheirTimeAndKeepTheirOrder) {
    // Key 1 is pushed later but due earlier, so it must overtake; keys 2 and 3 are both due at 100
    // and stay in push order.
    HeadlessPushEventAt(100, {.kind = WindowMessageKeyDown, .key = 2});
    HeadlessPushEventAt(50, {.kind = WindowMessageKeyDown, .key = 1});
    HeadlessPushEventAt(100, {.kind = WindowMessageKeyDown, .key = 3});
    WindowMessage message;
    EXPECT_FALSE(HeadlessHost.nextMessage(message));
    HeadlessAdvanceClock(100);
    std::vector<std::uint32_t> keys;
    while (HeadlessHost.nextMessage(message)) keys.push_back(message.key);
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST_F(HeadlessHostTest, PresentCopiesOnlyTheChangedRectanglesAndTheFrameOutlivesTheWindow) {
    ASSERT_TRUE(HeadlessHost.openWindow({.width = 4, .height = 3}));
    std::array<std::uint8_t, 5 * 3> frame;   // pitch 5, wider than the window
    frame.fill(9);
    std::array<std::uint32_t, 256> palette{};
    palette[9] = 0x00112233;
    HeadlessHost.setPalette(palette);
    // Right and bottom are exclusive. The first rectangle covers columns 1 and 2 of rows 0 and 1;
    // the second is cut to the 4 x 3 window, which leaves the single pixel at column 3, row 2.
    const WindowRect rects[] = {{.left = 1, .top = 0, .right = 3, .bottom = 2}, {.left = 3, .top = 2, .right = 9, .bottom = 9}};
    HeadlessHost.present({.pixels = frame.data(), .pitch = 5, .width = 5, .height = 3, .rects = rects});
    HeadlessHost.closeWindow();
    HeadlessFrameView view = HeadlessFrame();
    ASSERT_EQ(view.width, 4);
    ASSERT_EQ(view.height, 3);
    const std::uint8_t expected[] = {
        0, 9, 9, 0,
        0, 9, 9, 0,
        0, 0, 0, 9,
    };
    EXPECT_TRUE(std::equal(view.pixels.begin(), view.pixels.end(), std::begin(expected)));
    EXPECT_EQ(view.palette[9], 0x00112233u);
    EXPECT_EQ(view.presentCount, 1u);
}
