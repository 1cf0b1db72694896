// The text prompt's answers, as the tick delivers them through the platform's prompt dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "draw/text_arg_strings.h"
#include "platform/platform_reset.h"
#include "platform/prompt_dialog.h"
#include "platform/screen_overlay.h"
#include "platform/synthetic_input.h"
#include "platform/virtual_keys.h"
#include "ui/text_prompt.h"
#include "window_test_support.h"

namespace {

// One text input event as the window received it. The text is held as a string of its own, so it
// can be compared after the handler has returned.
struct Answer {
    int window;
    int widget;
    bool accepted;
    std::string text;
};
// Shared by the handler and the tests, in order of delivery. SetUp empties it so that counts start
// from zero.
std::vector<Answer> Answers;

// Other events pass unrecorded, so the size of Answers counts prompt answers alone. A null text is
// stored as an empty string, because a std::string must not be built from a null pointer.
WindowEventResult RecordAnswers(WindowRecord& window, const WindowEventArgs& args) {
    if (args.event == WindowEventTextInput) {
        Answers.push_back({window.number, args.widgetIndex, args.accepted != 0, args.text ? args.text : ""});
    }
    return {};
}

// Serves as title, description and current text alike, so what each one shows comes entirely from
// its own argument block.
constexpr TextId TextString = 1297;   // "{132}"

class TextPromptTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ResetPlatformForTest();
        ResetPromptDialog();
        ResetScreenOverlays();
        Answers.clear();
    }
    // A test may end with its prompt still open, so the prompt is cancelled before the windows are
    // torn down.
    void TearDown() override {
        CancelTextInput();
        ResetPromptDialog();
        WindowTest::TearDown();
    }
    // The number spaces the windows 50 pixels apart, so two askers 40 wide do not overlap. It is
    // also the key by which Ask finds the window, so Ask needs a matching OpenAsker first.
    WindowRecord* OpenAsker(std::uint16_t number) {
        WindowRecord* window = CreateWindowAt(10 + number * 50, 10, 40, 40, WindowClassRide, 0, RecordAnswers, nullptr);
        window->number = number;
        return window;
    }
    // The title, the description and the current text as strings of the three blocks.
    void Ask(std::uint16_t number, const char* current) {
        // The blocks are 8 bytes apart, at 0, 8 and 16. Each begins with a 4-byte string argument
        // and the rest stays zero.
        std::uint8_t args[TextInputArgsSize] = {};
        const std::uint32_t title = TextArgString("Ride Name");
        const std::uint32_t description = TextArgString("Enter new name for this ride:");
        const std::uint32_t text = TextArgString(current);
        std::memcpy(args, &title, 4);
        std::memcpy(args + 8, &description, 4);
        std::memcpy(args + 16, &text, 4);
        ShowTextInput(*FindWindow(WindowClassRide, number), 3, TextString, TextString, TextString, args);
    }
};

}  // namespace

TEST_F(TextPromptTest, OkDeliversTheFilteredTextAndThenTheCancelledNotification) {
    OpenAsker(1);
    Ask(1, "Ride 1");
    ASSERT_EQ(IsPromptDialogOpen(), 1);
    EXPECT_STREQ(TextInputTitle, "Ride Name");
    EXPECT_STREQ(TextInputText, "Ride 1");
    UpdateWindowsFrame();
    EXPECT_TRUE(Answers.empty()) << "nothing while the dialog is open";
    // The typed text replaces the preset "Ride 1" instead of extending it, and the filter drops
    // the brace and the tilde. Return only closes the dialog; the answer arrives with the next
    // frame update.
    TypeText("{Zoo~ Land");
    PressKey(VirtualKeyReturn, '\r');
    UpdateWindowsFrame();
    ASSERT_EQ(Answers.size(), 2u);
    EXPECT_TRUE(Answers[0].accepted);
    EXPECT_EQ(Answers[0].widget, 3);
    EXPECT_EQ(Answers[0].text, "Zoo Land");
    EXPECT_FALSE(Answers[1].accepted);
    EXPECT_EQ(TextInputWindowClass, TextInputNone);
    UpdateWindowsFrame();
    EXPECT_EQ(Answers.size(), 2u) << "answered once";
}

TEST_F(TextPromptTest, CancelAWindowGoneAndASecondPromptEachEndThePromptOnce) {
    OpenAsker(1);
    Ask(1, "Ride 1");
    PressKey(VirtualKeyEscape, 27);
    UpdateWindowsFrame();
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_FALSE(Answers[0].accepted);

    Answers.clear();
    Ask(1, "Ride 1");
    // The asker no longer exists when the frame runs, so the prompt ends without an answer to
    // anyone.
    CloseWindow(FindWindow(WindowClassRide, 1));
    UpdateWindowsFrame();
    EXPECT_TRUE(Answers.empty());
    EXPECT_EQ(IsPromptDialogOpen(), 0) << "the window gone takes the dialog along";
    EXPECT_EQ(TextInputWindowClass, TextInputNone);

    OpenAsker(1);
    OpenAsker(2);
    Ask(1, "Ride 1");
    Ask(2, "Ride 2");
    // No frame has run since the second prompt opened: opening it cancels the first one at once,
    // and window 1 hears of it.
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_EQ(Answers[0].window, 1);
    EXPECT_FALSE(Answers[0].accepted);
    EXPECT_EQ(TextInputWindowNumber, 2);
    EXPECT_EQ(IsPromptDialogOpen(), 1);
    EXPECT_STREQ(TextInputText, "Ride 2");
}

TEST_F(TextPromptTest, TheFilterKeepsWhatTheTextEngineShowsAndStaysInItsBuffer) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: the 5 after
    // \xa3 and the c after \x8e would otherwise become part of the escape.
    const Case cases[] = {
        {"Plain 12", "Plain 12"},
        {"a{b|c}d~e", "abcde"},
        {"\x01\x1f" "tab\tend", "tabend"},
        {"\xa3" "5 \xab" "q\xbb \xbf\xe9", "\xa3" "5 \xab" "q\xbb \xbf\xe9"},
        {"\x8e" "colour\xa0", "colour"},
    };
    for (const Case& c : cases) {
        char text[32] = {};
        // Copying one byte less than the zeroed buffer holds keeps the text terminated.
        std::strncpy(text, c.typed, sizeof text - 1);
        FilterTypedText(text, sizeof text);
        EXPECT_STREQ(text, c.kept) << c.typed;
    }
    // The array is full and has no terminator, so the filter must stop at the capacity and give up
    // the last character to make room for the zero.
    char full[4] = {'a', 'b', 'c', 'd'};
    FilterTypedText(full, sizeof full);
    EXPECT_STREQ(full, "abc") << "terminated within its capacity";
}
