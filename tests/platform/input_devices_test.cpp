/*
 * Feeds window messages through the pump and checks the keyboard and mouse state that results.
 * Messages are pushed onto the headless host, PumpMessages takes them in, and the outcome lands in
 * globals such as DirectInputMouseState. The exclusive mouse decides the route: while it is on,
 * motion goes into relative sums and stays out of MousePosition and the mouse queue. Losing the
 * application's focus makes both devices invalid until it comes back.
 */
#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "platform/window_proc.h"
#include "platform_reset.h"

namespace {

class InputDevicesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetPlatformForTest(); }

    // The pump runs once per message, so tests that need several messages in one pump push them
    // directly. A failed ASSERT here returns from this helper, not from the calling test.
    static void Send(const WindowMessage& message) {
        HeadlessPushEvent(message);
        ASSERT_TRUE(PumpMessages());
    }
    // The position stays at 400, 300 whatever the deltas are, so the expected sums can come only
    // from deltaX and deltaY.
    static WindowMessage Nudge(std::int32_t dx, std::int32_t dy) {
        return {.kind = WindowMessageMouseMove, .x = 400, .y = 300, .deltaX = dx, .deltaY = dy};
    }
};

}  // namespace

TEST_F(InputDevicesTest, KeyboardStateFollowsTheKeysByDirectInputNumber) {
    Send({.kind = WindowMessageKeyDown, .key = VirtualKeyShift, .scanCode = DirectInputKeyLeftShift});
    EXPECT_EQ(DirectInputKeyStateValid, 1u);
    EXPECT_EQ(DirectInputKeyState[DirectInputKeyLeftShift], 0x80);
    // Up goes down before Shift comes up, so the release must clear one entry and leave the other
    // at 0x80.
    Send({.kind = WindowMessageKeyDown, .key = VirtualKeyUp, .scanCode = DirectInputKeyUp});
    Send({.kind = WindowMessageKeyUp, .key = VirtualKeyShift, .scanCode = DirectInputKeyLeftShift});
    EXPECT_EQ(DirectInputKeyState[DirectInputKeyLeftShift], 0);
    EXPECT_EQ(DirectInputKeyState[DirectInputKeyUp], 0x80);
}

TEST_F(InputDevicesTest, ExclusiveMouseSumsRelativeMotionBetweenPumps) {
    Send({.kind = WindowMessageMouseMove, .x = 40, .y = 30});
    BeginExclusiveMouse();
    EXPECT_TRUE(HeadlessDeviceState().relativeMouse);
    // Two moves in one pump add up: 3 - 1 = 2 across and 4 + 2 = 6 down.
    HeadlessPushEvent(Nudge(3, 4));
    HeadlessPushEvent(Nudge(-1, 2));
    HeadlessPushEvent({.kind = WindowMessageMouseWheel, .wheel = 120});
    HeadlessPushEvent({.kind = WindowMessageLeftButtonDown, .x = 400, .y = 300});
    ASSERT_TRUE(PumpMessages());
    EXPECT_EQ(DirectInputMouseStateValid, 1u);
    EXPECT_EQ(DirectInputMouseState.x, 2);
    EXPECT_EQ(DirectInputMouseState.y, 6);
    EXPECT_EQ(DirectInputMouseState.wheel, 120);
    EXPECT_EQ(DirectInputMouseState.buttons[0], 0x80);
    EXPECT_EQ(DirectInputMouseState.anyButton, 0x80);
    // The cursor messages stay away from the game while the mouse is exclusive.
    EXPECT_EQ(MousePosition.x, 40);
    EXPECT_EQ(MousePosition.y, 30);
    MouseQueueEntry event;
    EXPECT_FALSE(PopMouseEvent(event));
    EXPECT_EQ(MouseButtonEventSeen, 0u);

    // A pump without new messages leaves the state valid but puts the sums back to zero, so motion
    // is reported once.
    ASSERT_TRUE(PumpMessages());
    EXPECT_EQ(DirectInputMouseStateValid, 1u);
    EXPECT_EQ(DirectInputMouseState.x, 0);
    EXPECT_EQ(DirectInputMouseState.y, 0);
    EXPECT_EQ(DirectInputMouseState.wheel, 0);
}

TEST_F(InputDevicesTest, WithoutTheExclusiveMouseTheDeviceIsNotRead) {
    Send(Nudge(5, 5));
    EXPECT_EQ(DirectInputMouseStateValid, 0u);
    EXPECT_EQ(DirectInputMouseState.x, 0);
    BeginExclusiveMouse();
    ASSERT_TRUE(PumpMessages());
    EXPECT_EQ(DirectInputMouseState.x, 0) << "motion from before the exclusive mouse is not counted";
}

TEST_F(InputDevicesTest, BeginTwiceEndOncePutsTheCursorBackWhereItFirstWas) {
    Send({.kind = WindowMessageMouseMove, .x = 100, .y = 50});
    BeginExclusiveMouse();
    // The second begin finds the cursor at 300, 200 and must not overwrite the 100, 50 remembered
    // by the first. One end then undoes both begins.
    SetCursorScreenPos(300, 200);
    BeginExclusiveMouse();
    EndExclusiveMouse();
    EXPECT_EQ(ExclusiveMouseOn, 0u);
    EXPECT_FALSE(HeadlessDeviceState().relativeMouse);
    std::int32_t x = 0, y = 0;
    ASSERT_TRUE(GetCursorScreenPos(x, y));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    // An end when the mouse is no longer exclusive leaves the cursor where it is.
    EndExclusiveMouse();
    ASSERT_TRUE(GetCursorScreenPos(x, y));
    EXPECT_EQ(x, 100);
}

TEST_F(InputDevicesTest, FocusLostDuringADragIsReacquiredWhenActiveAgain) {
    BeginExclusiveMouse();
    Send({.kind = WindowMessageActivateApp, .active = false});
    EXPECT_EQ(DirectInputMouseStateValid, 0u);
    EXPECT_EQ(DirectInputKeyStateValid, 0u);
    EXPECT_FALSE(HeadlessDeviceState().relativeMouse);
    Send(Nudge(7, 7));
    EXPECT_EQ(DirectInputMouseStateValid, 0u) << "re-acquiring fails in the background";

    // Activation re-acquires both devices without a new call to BeginExclusiveMouse. The
    // background motion of 7 is dropped, so the next move reads -2 and not 5.
    Send({.kind = WindowMessageActivateApp, .active = true});
    EXPECT_EQ(DirectInputMouseStateValid, 1u);
    EXPECT_EQ(DirectInputKeyStateValid, 1u);
    EXPECT_TRUE(HeadlessDeviceState().relativeMouse);
    EXPECT_EQ(DirectInputMouseState.x, 0) << "motion in the background is lost";
    Send(Nudge(-2, 1));
    EXPECT_EQ(DirectInputMouseState.x, -2);
}

TEST_F(InputDevicesTest, ReleasingTheDragButtonWhileExclusiveEndsTheHoldAndCapture) {
    Send({.kind = WindowMessageRightButtonDown, .x = 10, .y = 10});
    MouseQueueEntry event;
    // Takes the press off the queue, so that the empty queue at the end proves the release was not
    // queued.
    ASSERT_TRUE(PopMouseEvent(event));
    BeginExclusiveMouse();
    EXPECT_EQ(DirectInputMouseState.buttons[1], 0x80) << "the begin reads the buttons as they are";
    // The press came before exclusive mode and the release during it. The hold and the capture
    // begun by the ordinary path must still be undone, or the button would seem held afterwards.
    Send({.kind = WindowMessageRightButtonUp, .x = 10, .y = 10});
    EXPECT_EQ(DirectInputMouseState.buttons[1], 0);
    EXPECT_EQ(DirectInputMouseState.anyButton, 0);
    EXPECT_EQ(RightButtonHeld, 0u);
    EXPECT_EQ(MouseCaptured, 0u);
    EXPECT_FALSE(HeadlessDeviceState().mouseCaptured);
    EXPECT_FALSE(PopMouseEvent(event));
}
