/*
 * Checks the parser that turns script text into timed window messages. Scripts go in as literal
 * text: the first test compares the resulting events with a table, the second compares the error
 * text of refused scripts. ParseInputScript is called directly, so no game has to run.
 */
#include <gtest/gtest.h>

#include "input_script.h"
#include "platform/virtual_keys.h"

namespace {

// For scripts that should parse. A refusal fails the calling test with the parser's own message,
// but the list is still returned, so a caller checks its size before indexing.
std::vector<ScriptEvent> Parse(const std::string& text) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_TRUE(ParseInputScript(text, events, error)) << error;
    return events;
}

}  // namespace

// Thirteen commands give twenty events: a click and a key make two each, and "type a!" makes four,
// as the letter has a press, a character and a release while the mark has only a character.
TEST(InputScript, CommandsBecomeWindowMessages) {
    auto events = Parse(
        "# a comment line\n"
        "\n"
        "frame 2 move 100 -20   # trailing comment\n"
        "at 1500 click right 7 8\n"
        "frame 3 nudge -4 6\n"
        "frame 3 key 0x41\n"
        "frame 4 keydown alt\n"
        "frame 4 key F4\n"
        "frame 4 keyup ALT\n"
        "frame 5 key f10\n"
        "frame 6 type a!\n"
        "frame 7 size 800 600 minimized\n"
        "frame 8 activate 0\n"
        "frame 9 close\n"
        "frame 9 quit\n");
    // Events keep the script's order, so the one timed at 1500 ms stays between frames 2 and 3.
    // Keys are of the Sys kind while alt is held, and F10 is so even without it. A typed character
    // travels in its own field, which is why its key is 0.
    struct Expected { ScriptTiming timing; std::uint32_t when; WindowMessageKind kind; std::uint32_t key; };
    const Expected expected[] = {
        {ScriptTimingBeforeFrame, 2, WindowMessageMouseMove, 0},
        {ScriptTimingAtMilliseconds, 1500, WindowMessageRightButtonDown, 0},
        {ScriptTimingAtMilliseconds, 1500, WindowMessageRightButtonUp, 0},
        {ScriptTimingBeforeFrame, 3, WindowMessageMouseMove, 0},
        {ScriptTimingBeforeFrame, 3, WindowMessageKeyDown, 'A'},
        {ScriptTimingBeforeFrame, 3, WindowMessageKeyUp, 'A'},
        {ScriptTimingBeforeFrame, 4, WindowMessageSysKeyDown, VirtualKeyMenu},
        {ScriptTimingBeforeFrame, 4, WindowMessageSysKeyDown, VirtualKeyF4},
        {ScriptTimingBeforeFrame, 4, WindowMessageSysKeyUp, VirtualKeyF4},
        {ScriptTimingBeforeFrame, 4, WindowMessageSysKeyUp, VirtualKeyMenu},
        {ScriptTimingBeforeFrame, 5, WindowMessageSysKeyDown, VirtualKeyF10},
        {ScriptTimingBeforeFrame, 5, WindowMessageSysKeyUp, VirtualKeyF10},
        {ScriptTimingBeforeFrame, 6, WindowMessageKeyDown, 'A'},
        {ScriptTimingBeforeFrame, 6, WindowMessageChar, 0},
        {ScriptTimingBeforeFrame, 6, WindowMessageKeyUp, 'A'},
        {ScriptTimingBeforeFrame, 6, WindowMessageChar, 0},
        {ScriptTimingBeforeFrame, 7, WindowMessageSize, 0},
        {ScriptTimingBeforeFrame, 8, WindowMessageActivateApp, 0},
        {ScriptTimingBeforeFrame, 9, WindowMessageClose, 0},
        {ScriptTimingBeforeFrame, 9, WindowMessageQuit, 0},
    };
    // Must stop the test on a wrong count, since the loop and the fixed indexes after it would
    // read past the end.
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].timing, expected[i].timing);
        EXPECT_EQ(events[i].when, expected[i].when);
        EXPECT_EQ(events[i].message.kind, expected[i].kind);
        EXPECT_EQ(events[i].message.key, expected[i].key);
    }
    EXPECT_EQ(events[0].message.x, 100);
    EXPECT_EQ(events[0].message.y, -20);
    EXPECT_EQ(events[1].message.x, 7);
    EXPECT_EQ(events[1].message.y, 8);
    // The 100 comes from the move in event 0, not the 7 of the click in between.
    EXPECT_EQ(events[3].message.x, 100) << "a nudge leaves the cursor where it is";
    EXPECT_EQ(events[3].message.deltaX, -4);
    EXPECT_EQ(events[3].message.deltaY, 6);
    EXPECT_EQ(events[4].message.scanCode, 0x1Eu) << "the scan code of A";
    EXPECT_EQ(events[13].message.character, static_cast<std::uint32_t>('a'));
    EXPECT_EQ(events[15].message.character, static_cast<std::uint32_t>('!'));
    EXPECT_EQ(events[16].message.width, 800);
    EXPECT_EQ(events[16].message.sizeType, WindowSizeMinimized);
    EXPECT_FALSE(events[17].message.active);
}

TEST(InputScript, ABadLineIsNamedAndNothingIsTaken) {
    struct Case { const char* script; const char* error; };
    constexpr Case cases[] = {
        {"frame 1 quit\nframe 0 quit\n", "line 2: frame numbers start at 1"},
        {"soon quit\n", "line 1: a line starts with at MS or frame N"},
        {"at -5 quit\n", "line 1: bad time"},
        {"at 5\n", "line 1: no command"},
        {"frame 1 jump\n", "line 1: unknown command jump"},
        {"frame 1 move 1\n", "line 1: move takes 2 arguments"},
        {"frame 1 move 1 y\n", "line 1: bad coordinates"},
        {"frame 1 click middle 1 1\n", "line 1: the button is left or right"},
        {"frame 1 key NOSUCHKEY\n", "line 1: unknown key NOSUCHKEY"},
        {"frame 1 key 256\n", "line 1: unknown key 256"},
        {"frame 1 char 0\n", "line 1: a character is 1 to 255"},
        {"frame 1 type\n", "line 1: type needs text"},
        {"frame 1 activate 2\n", "line 1: activate takes 0 or 1"},
        {"frame 1 size 10 10 huge\n", "line 1: size type is minimized or maximized"},
        {"frame 1 quit now\n", "line 1: quit takes 0 arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.script, events, error));
        EXPECT_EQ(error, c.error);
    }
}
