/*
 * Drives the text prompt with synthetic keys and clicks, and checks which input it keeps, what it
 * writes back and what it draws. Opening hands it a buffer, its capacity and two variables for the
 * outcome; the buffer changes on OK, while done goes from 0 to 1 on either way out. While the
 * prompt has the focus, typing goes to it and not to KeyQueue; a click outside hands the keyboard
 * back to the game. The prompt is drawn over a finished frame and can be taken off it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/display_dirty_blocks.h"
#include "platform/input_queues.h"
#include "platform/prompt_dialog.h"
#include "platform/screen_overlay.h"
#include "platform/setup_record.h"
#include "platform/virtual_keys.h"
#include "platform/window_proc.h"
#include "platform_reset.h"
#include "synthetic_input.h"

namespace {


class PromptDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatformForTest();
        ResetPromptDialog();
        ResetScreenOverlays();
        ResetSetupRecordState();
    }
    // The prompt writes through the pointers it was opened with, and most tests pass fixture
    // members. It must be closed before the fixture is destroyed, even when a failed ASSERT leaves
    // a test early.
    void TearDown() override { ResetPromptDialog(); }

    // These helpers are static so that the captureless lambdas in the cancel cases can call them
    // without a fixture object.
    static void Send(const WindowMessage& message) { SendMessage(message); }
    static void Press(std::uint32_t key, std::uint32_t character = 0) { PressKey(key, character); }
    static void Type(const std::string& text) { TypeText(text); }
    static void Click(std::int32_t x, std::int32_t y) { ClickAt(x, y); }

    char text[256] = {};
    // 7 is neither the 0 set on opening nor the 1 set on closing, so a test can tell that done was
    // really written.
    std::uint32_t done = 7;
    std::uint32_t result = 7;
};

// The prompt sits centred on the 640 x 480 screen: 285 x 138 from (177, 171).
constexpr std::int32_t DialogLeft = (640 - 285) / 2;
constexpr std::int32_t DialogTop = (480 - 138) / 2;
// Points inside the buttons: OK at x = 177 + 3 + 40 = 220 and Cancel at x = 177 + 3 + 230 = 410,
// both at y = 171 + 21 + 95 = 287.
constexpr std::int32_t OkX = DialogLeft + 3 + 40;
constexpr std::int32_t ButtonY = DialogTop + 21 + 95;
constexpr std::int32_t CancelX = DialogLeft + 3 + 230;

}  // namespace

TEST_F(PromptDialog, TypingReplacesThePrefilledTextAndOkDeliversIt) {
    std::strcpy(text, "Park 1");
    ASSERT_EQ(OpenPromptDialog("Park Name", "Type new name for park:-", text, sizeof text, &done, &result), 1);
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(IsPromptDialogOpen(), 1);
    // The prefilled text starts out selected, so the first letter replaces "Park 1" and the others
    // follow it.
    Type("Zoo");
    EXPECT_STREQ(text, "Park 1") << "the caller's buffer changes only on OK";
    EXPECT_EQ(KeyQueue.head, KeyQueue.tail) << "the game saw none of the typing";
    ASSERT_EQ(SwitchDisplayMode(DisplayModeWindowed), 1);
    // Emptied here so that the blocks counted below were marked after this point, by the prompt
    // going away.
    ClearDirtyBlocks();
    Press(VirtualKeyReturn, '\r');
    EXPECT_STREQ(text, "Zoo");
    EXPECT_EQ(result, PromptResultOk);
    EXPECT_EQ(done, 1u);
    EXPECT_EQ(IsPromptDialogOpen(), 0);
    EXPECT_GT(DirtyBlockCount, 0) << "the area it covered is shown again";
    EXPECT_EQ(KeyQueue.head, KeyQueue.tail) << "the Enter that closed it is not the game's either";
}

TEST_F(PromptDialog, ASecondOpenIsRefusedAndLeavesTheFirstAlone) {
    std::strcpy(text, "Guest 1");
    ASSERT_EQ(OpenPromptDialog("Guest's Name", "Type new name for this guest:-", text, sizeof text, &done, &result), 1);
    Type("A");
    char other[32] = "other";
    std::uint32_t otherDone = 5;
    std::uint32_t otherResult = 5;
    EXPECT_EQ(OpenPromptDialog("Second", "Second", other, sizeof other, &otherDone, &otherResult), 0);
    EXPECT_EQ(otherDone, 5u);
    // Enter must finish the first prompt. The untouched 5s and "other" show that the refused call
    // stored nothing, not even the 0 that a successful open puts in done.
    Press(VirtualKeyReturn);
    EXPECT_STREQ(text, "A") << "the first prompt kept its text and its buffer";
    EXPECT_EQ(result, PromptResultOk);
    EXPECT_EQ(otherResult, 5u);
    EXPECT_STREQ(other, "other");
}

TEST_F(PromptDialog, CancelLeavesTheTextAsItWas) {
    struct Case { const char* what; void (*close)(); };
    const Case cases[] = {
        {"Escape", [] { Press(VirtualKeyEscape, 27); }},
        {"CancelPromptDialog", [] { EXPECT_EQ(CancelPromptDialog(), 1); }},
        {"Tab twice to Cancel, then Enter", [] {
             // The focus starts in the text field; one Tab reaches OK and the next reaches Cancel.
             // Enter then presses the focused button instead of accepting the text.
             Press(VirtualKeyTab, '\t');
             Press(VirtualKeyTab, '\t');
             Press(VirtualKeyReturn, '\r');
         }},
        {"a click on Cancel", [] { Click(CancelX, ButtonY); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::strcpy(text, "Ride 1");
        // done is still 1 from the round before. Opening puts it back to 0, so the 1 checked below
        // comes from this round's close.
        ASSERT_EQ(OpenPromptDialog("Ride", "Name:", text, sizeof text, &done, &result), 1);
        Type("xyz");
        c.close();
        EXPECT_STREQ(text, "Ride 1");
        EXPECT_EQ(result, PromptResultCancel);
        EXPECT_EQ(done, 1u);
        EXPECT_EQ(IsPromptDialogOpen(), 0);
    }
    EXPECT_EQ(CancelPromptDialog(), 1) << "none open: closed already";
}

TEST_F(PromptDialog, AClickOnOkAcceptsAndAPressDraggedOffDoesNot) {
    ASSERT_EQ(OpenPromptDialog("T", "P", text, sizeof text, &done, &result), 1);
    Type("Ok");
    Send({.kind = WindowMessageLeftButtonDown, .x = OkX, .y = ButtonY});
    // A button acts when press and release both fall on it. The release at 5, 5 is outside the
    // prompt, yet it must still clear LeftButtonHeld.
    Send({.kind = WindowMessageMouseMove, .x = 5, .y = 5});
    Send({.kind = WindowMessageLeftButtonUp, .x = 5, .y = 5});
    EXPECT_EQ(IsPromptDialogOpen(), 1) << "released away from the button";
    EXPECT_EQ(LeftButtonHeld, 0u);
    Click(OkX, ButtonY);
    EXPECT_EQ(result, PromptResultOk);
    EXPECT_STREQ(text, "Ok");
}

TEST_F(PromptDialog, TheCallersCapacityBoundsTheText) {
    char small[8];
    std::memset(small, '#', sizeof small);
    // Copies the two letters and their zero. The '#' at index 5, the first byte past the capacity
    // passed below, must survive as proof that nothing was written there.
    std::memcpy(small, "ab", 3);
    ASSERT_EQ(OpenPromptDialog("T", "P", small, 5, &done, &result), 1);
    Press(VirtualKeyRight);   // keep "ab", add after it
    // Two of the six letters fit: a, b, c, d and the zero fill indexes 0 to 4, and the rest are
    // dropped.
    Type("cdefgh");
    Press(VirtualKeyReturn);
    EXPECT_STREQ(small, "abcd") << "four characters and the zero fit in five bytes";
    EXPECT_EQ(small[5], '#');

    // There is no zero to stop at, so the capacity has to end the read. Three characters are
    // taken, and OK writes them back with a zero in place of the 'z'.
    char unterminated[4] = {'w', 'x', 'y', 'z'};
    ASSERT_EQ(OpenPromptDialog("T", "P", unterminated, sizeof unterminated, &done, &result), 1);
    Press(VirtualKeyReturn);
    EXPECT_EQ(std::string(unterminated, 3), "wxy") << "read no further than the capacity";
    EXPECT_EQ(unterminated[3], '\0');
}

TEST_F(PromptDialog, TypingKeepsOnlyTheGamesPrintableCharacters) {
    ASSERT_EQ(OpenPromptDialog("T", "P", text, sizeof text, &done, &result), 1);
    // Seven of the sixteen get through: 65, 163, 233, 122, 191, 171 and 187. 8 must not erase the
    // A typed before it, since it comes as a character and not as the Backspace key. 0x152 must be
    // refused at full width; cut to one byte it would be 0x52, an 'R'.
    for (std::uint32_t c : {'A'+0u, 1u, 8u, 31u, 127u, 123u, 126u, 142u, 163u, 0xE9u, 0x152u, 'z'+0u, 191u, 171u, 187u, 162u}) {
        Send({.kind = WindowMessageKeyDown, .key = 0x41});
        Send({.kind = WindowMessageChar, .character = c});
    }
    Press(VirtualKeyReturn);
    EXPECT_STREQ(text, "A\xA3\xE9z\xBF\xAB\xBB");
}

TEST_F(PromptDialog, AButtonTheGameHeldComesUpForTheGameEvenOverThePrompt) {
    Send({.kind = WindowMessageLeftButtonDown, .x = OkX, .y = ButtonY});   // the click opens the prompt
    ASSERT_EQ(OpenPromptDialog("T", "P", text, sizeof text, &done, &result), 1);
    // The press was handled before the prompt existed, so the game holds the button and the
    // capture. The matching release must reach that state although it falls on OK, or the button
    // would stay held.
    Send({.kind = WindowMessageLeftButtonUp, .x = OkX, .y = ButtonY});
    EXPECT_EQ(LeftButtonHeld, 0u);
    EXPECT_EQ(MouseCaptured, 0u);
    EXPECT_EQ(IsPromptDialogOpen(), 1) << "a release alone presses nothing";
}

TEST_F(PromptDialog, CaretAndSelectionEditing) {
    std::strcpy(text, "Big Wheel");
    ASSERT_EQ(OpenPromptDialog("T", "P", text, sizeof text, &done, &result), 1);
    Press(VirtualKeyEnd);                       // caret after "Big Wheel", nothing selected
    Press(VirtualKeyBack, 8);                   // "Big Whee"
    Press(VirtualKeyHome);
    Press(VirtualKeyDelete);                    // "ig Whee"
    Send({.kind = WindowMessageKeyDown, .key = VirtualKeyShift});
    Press(VirtualKeyRight);
    Press(VirtualKeyRight);                     // "ig" selected
    // Shift must come up before the two Lefts. Still held, they would select "ll", and "-" would
    // replace it instead of going in front of it.
    Send({.kind = WindowMessageKeyUp, .key = VirtualKeyShift});
    Type("Small");                              // replaces the selection
    // From the end of "Small", two steps left put the caret between "Sma" and "ll".
    Press(VirtualKeyLeft);
    Press(VirtualKeyLeft);
    Type("-");
    Press(VirtualKeyReturn);
    EXPECT_STREQ(text, "Sma-ll Whee");
}

TEST_F(PromptDialog, AClickOutsideGivesTheKeyboardBackToTheGame) {
    ASSERT_EQ(OpenPromptDialog("T", "P", text, sizeof text, &done, &result), 1);
    Type("a");
    // 10, 10 lies outside the prompt, so the press and the release are both queued: those are the
    // two entries counted below.
    Click(10, 10);
    EXPECT_FALSE(PromptHasFocus());
    EXPECT_EQ(MouseEventQueue.head - MouseEventQueue.tail, 2u) << "the click was the game's";
    // Keys follow the focus, not whether a prompt is open.
    Press('B', 'b');
    KeyQueueEntry entry;
    ASSERT_TRUE(PopKeyPress(entry)) << "the game got the key";
    EXPECT_EQ(entry.virtualKey, 'B');
    EXPECT_EQ(entry.character, 'b');
    EXPECT_EQ(IsPromptDialogOpen(), 1) << "the prompt stays open meanwhile";
    // Five pixels below the top edge, on the prompt but on no button. It brings the focus back and
    // keeps the earlier "a", so "c" is added after it.
    Click(DialogLeft + 100, DialogTop + 5);     // its caption
    EXPECT_TRUE(PromptHasFocus());
    EXPECT_EQ(MouseEventQueue.head - MouseEventQueue.tail, 2u) << "a click on the prompt is not the game's";
    Type("c");
    Press(VirtualKeyReturn);
    EXPECT_STREQ(text, "ac");
}

TEST_F(PromptDialog, TheOverlayIsDrawnAtPresentAndTheGamesPixelsComeBack) {
    // With one flat value everywhere, a pixel that is not 77 must have been drawn, and a full
    // count of 77 proves the restore.
    std::vector<std::uint8_t> screen(640 * 480, 77);
    OverlayFrame frame{.pixels = screen.data(), .pitch = 640, .width = 640, .height = 480};
    EXPECT_TRUE(IsEmptyRect(DrawScreenOverlays(frame))) << "nothing open, nothing drawn";
    std::strcpy(text, "Name");
    ASSERT_EQ(OpenPromptDialog("Title", "Prompt", text, sizeof text, &done, &result), 1);
    WindowRect drawn = DrawScreenOverlays(frame);
    EXPECT_EQ(drawn.left, DialogLeft);
    EXPECT_EQ(drawn.top, DialogTop);
    EXPECT_EQ(drawn.right, DialogLeft + 285);
    EXPECT_EQ(drawn.bottom, DialogTop + 138);
    std::size_t changed = 0;
    std::size_t outside = 0;
    for (std::int32_t y = 0; y < 480; ++y) {
        for (std::int32_t x = 0; x < 640; ++x) {
            bool differs = screen[static_cast<std::size_t>(y * 640 + x)] != 77;
            if (differs && RectHolds(drawn, x, y)) ++changed;
            if (differs && !RectHolds(drawn, x, y)) ++outside;
        }
    }
    // 285 x 138 is 39330 pixels, so more than 19665 must differ. The full area is not demanded,
    // because the overlay may itself draw some pixels in 77.
    EXPECT_GT(changed, std::size_t{285 * 138 / 2});
    EXPECT_EQ(outside, 0u);
    // Undoes the draw above, so it is given the same frame while the prompt is still open.
    RestoreUnderScreenOverlays(frame);
    EXPECT_EQ(std::count(screen.begin(), screen.end(), 77), 640 * 480);
    CancelPromptDialog();
}
