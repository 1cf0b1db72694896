/*
 * Exercises the cursor cache and the progress window against the headless host, which records what
 * would have been shown. The cursor tests load resources, set one as current and send a window
 * message; the progress test opens, moves and closes the bar. Each expectation compares the
 * module's answer with the recorded device state, which is reset before each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/cursors.h"
#include "platform/headless/headless_host.h"
#include "platform/progress_window.h"
#include "platform/window_proc.h"
#include "platform_reset.h"

namespace {

class CursorsAndProgress : public ::testing::Test {
protected:
    // The creation count is compared with an exact total, so cursors cached by an earlier test
    // must be gone.
    void SetUp() override {
        ResetPlatformForTest();
        ResetCursors();
        ResetProgressWindow();
    }
};

}  // namespace

TEST_F(CursorsAndProgress, EachCursorResourceIsMadeOnce) {
    std::set<std::int32_t> handles;
    for (std::int32_t number : CursorResourceNumbers) {
        std::int32_t cursor = LoadCursorResource(number);
        EXPECT_NE(cursor, HostArrowCursor) << number;
        handles.insert(cursor);
        // Asking again must give the cached handle; the creation count after the loop would be
        // twice as high if it made a new one.
        EXPECT_EQ(LoadCursorResource(number), cursor) << "the same cursor again";
    }
    EXPECT_EQ(handles.size(), static_cast<std::size_t>(CursorResourceCount));
    EXPECT_EQ(HeadlessDeviceState().cursorsCreated, CursorResourceCount);
    // An unknown number falls back to the arrow instead of failing, so callers get a usable
    // handle.
    EXPECT_EQ(LoadCursorResource(111), HostArrowCursor) << "not a cursor resource";
    EXPECT_EQ(LoadCursorResource(-1), HostArrowCursor);
}

TEST_F(CursorsAndProgress, TheCurrentCursorShowsAtOnceAndAtEveryCursorRequest) {
    std::int32_t cursor = LoadCursorResource(130);
    SetCurrentCursor(cursor);
    EXPECT_EQ(HeadlessDeviceState().cursor, cursor);
    EXPECT_EQ(CurrentCursor, cursor);
    // This puts the arrow on the device, and the direct write that follows changes only the
    // variable. The two now disagree, so the message has to apply CurrentCursor again to pass.
    SetCurrentCursor(HostArrowCursor);
    CurrentCursor = cursor;   // as if the host had shown another cursor meanwhile
    DispatchWindowMessage({.kind = WindowMessageSetCursor, .inClientArea = true});
    EXPECT_EQ(HeadlessDeviceState().cursor, cursor);
}

TEST_F(CursorsAndProgress, ProgressFollowsRangeAndPosition) {
    EXPECT_EQ(CreateProgressBarWindow("Please wait...", 1), 1);
    EXPECT_TRUE(HeadlessDeviceState().progressOpen);
    // A new bar starts with a maximum of 255 until SetProgressBarRange changes it.
    EXPECT_EQ(HeadlessDeviceState().progressMaximum, 255);
    EXPECT_EQ(HeadlessDeviceState().progressPosition, 0);
    SetProgressBarRange(256);
    for (int k = 0; k < 5; ++k) {
        // Integer division gives the positions 0, 51, 102, 153 and 204, all inside the range of
        // 256.
        SetProgressBarPosition(k * 256 / 5);
        EXPECT_EQ(HeadlessDeviceState().progressPosition, k * 256 / 5);
        EXPECT_EQ(HeadlessDeviceState().progressMaximum, 256);
    }
    SetProgressBarPosition(300);
    EXPECT_EQ(HeadlessDeviceState().progressPosition, 256) << "shown within the range";
    SetProgressBarPosition(-4);
    EXPECT_EQ(HeadlessDeviceState().progressPosition, 0);
    DestroyProgressBarWindow();
    EXPECT_FALSE(HeadlessDeviceState().progressOpen);
    EXPECT_EQ(IsProgressBarWindowOpen(), 0);
    SetProgressBarPosition(10);
    EXPECT_EQ(HeadlessDeviceState().progressPosition, 0) << "nothing shows with the window closed";
    // Closing a window that is already closed must simply return.
    DestroyProgressBarWindow();
}
