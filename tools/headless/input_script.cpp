// The input script's parser.
#include "input_script.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "platform/virtual_keys.h"

namespace {

// What one command leaves behind for the next ones in the same script. `move` alone changes the
// cursor, and KeyMessage alone changes altHeld. The cursor starts at 0, 0, so the first move's
// delta equals its position.
struct ParseState {
    std::int32_t cursorX = 0;
    std::int32_t cursorY = 0;
    bool altHeld = false;
};

// Accepts a word only if all of it is a number. The sign and the 0x prefix are taken off by hand,
// because from_chars knows no prefix and the sign stands before it: -0x10 is read as 10 in base
// 16, then negated to -16.
bool ParseNumber(const std::string& word, std::int64_t& value) {
    const char* begin = word.data();
    const char* end = word.data() + word.size();
    int base = 10;
    bool negative = false;
    if (begin < end && *begin == '-') {
        negative = true;
        ++begin;
    }
    // Needs at least one character after the prefix. A bare 0x is therefore read as decimal, stops
    // at the x and is refused below.
    if (end - begin > 2 && begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X')) {
        begin += 2;
        base = 16;
    }
    auto [stop, failure] = std::from_chars(begin, end, value, base);
    // from_chars is content with a leading part, so 12a would pass as 12 without the test of
    // `stop`. A value too large for 64 bits arrives as a failure.
    if (failure != std::errc{} || stop != end || begin == end) return false;
    if (negative) value = -value;
    return true;
}

// Reads into 64 bits first, so a number too large for 32 is refused by the range test instead of
// wrapping round; 4294967296 would otherwise become 0. `value` is left as it was on failure.
bool ParseInt(const std::string& word, std::int32_t& value, std::int64_t low = INT32_MIN, std::int64_t high = INT32_MAX) {
    std::int64_t wide = 0;
    if (!ParseNumber(word, wide) || wide < low || wide > high) return false;
    value = static_cast<std::int32_t>(wide);
    return true;
}

// Names are tried first, so a word that is both a name and a number counts as the name. A number
// from 1 to 255 is accepted even when the key table has no row for it, and then carries scan code
// 0.
bool ParseKey(const std::string& word, std::uint32_t& virtualKey, std::uint32_t& scanCode) {
    if (const KeyNameRow* row = FindKeyByName(word.c_str())) {
        virtualKey = row->virtualKey;
        scanCode = row->scanCode;
        return true;
    }
    std::int32_t number = 0;
    if (!ParseInt(word, number, 1, 255)) return false;
    virtualKey = static_cast<std::uint32_t>(number);
    const KeyNameRow* row = FindKeyByVirtualKey(virtualKey);
    scanCode = row ? row->scanCode : 0;
    return true;
}

WindowMessage KeyMessage(ParseState& state, std::uint32_t virtualKey, std::uint32_t scanCode, bool down) {
    // The ALT key is listed by itself because its own press arrives while altHeld is still false.
    // ALT down, F down, F up, ALT up thus gives four system messages, and the key after them is a
    // plain one again.
    bool system = state.altHeld || virtualKey == VirtualKeyF10 || virtualKey == VirtualKeyMenu;
    if (virtualKey == VirtualKeyMenu) state.altHeld = down;
    WindowMessageKind kind = down ? (system ? WindowMessageSysKeyDown : WindowMessageKeyDown)
                                  : (system ? WindowMessageSysKeyUp : WindowMessageKeyUp);
    return WindowMessage{.kind = kind, .key = virtualKey, .scanCode = scanCode};
}

bool ButtonKinds(const std::string& word, WindowMessageKind& down, WindowMessageKind& up) {
    if (word == "left") {
        down = WindowMessageLeftButtonDown;
        up = WindowMessageLeftButtonUp;
        return true;
    }
    if (word == "right") {
        down = WindowMessageRightButtonDown;
        up = WindowMessageRightButtonUp;
        return true;
    }
    return false;
}

// The messages of one command; false with the reason in `error`.
bool ParseCommand(ParseState& state, const std::string& command, std::istringstream& rest,
                  std::vector<WindowMessage>& out, std::string& error) {
    std::vector<std::string> words;
    std::string remainder;
    // The rest of the line is taken unsplit, since `type` needs the spaces inside its text. The
    // other commands split it into words further down.
    std::getline(rest, remainder);
    if (command == "type") {
        // Spaces before the text are dropped, while those inside and after it are typed.
        std::size_t start = remainder.find_first_not_of(' ');
        remainder = start == std::string::npos ? "" : remainder.substr(start);
        if (remainder.empty()) {
            error = "type needs text";
            return false;
        }
        // The unsigned type matters: toupper and isalnum are undefined for negative values, which
        // a plain char above 127 may have.
        for (unsigned char c : remainder) {
            std::string name(1, static_cast<char>(std::toupper(c)));
            // The key is looked up in upper case but the character message keeps the case as
            // written: an a sends key A down, character 97, key A up. Other characters have no row
            // and send the character alone.
            const KeyNameRow* row = c == ' ' ? FindKeyByName("SPACE") : std::isalnum(c) ? FindKeyByName(name.c_str()) : nullptr;
            if (row) out.push_back(KeyMessage(state, row->virtualKey, row->scanCode, true));
            out.push_back(WindowMessage{.kind = WindowMessageChar, .character = c});
            if (row) out.push_back(KeyMessage(state, row->virtualKey, row->scanCode, false));
        }
        return true;
    }
    std::istringstream wordStream(remainder);
    for (std::string word; wordStream >> word;) words.push_back(word);
    // Requires the exact number of words and writes the error itself, so callers just return
    // false. It must run before words[0] and the like are read.
    auto expect = [&](std::size_t count) {
        if (words.size() == count) return true;
        error = command + " takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s");
        return false;
    };

    if (command == "move" || command == "nudge") {
        std::int32_t a = 0, b = 0;
        if (!expect(2)) return false;
        if (!ParseInt(words[0], a) || !ParseInt(words[1], b)) {
            error = "bad coordinates";
            return false;
        }
        if (command == "move") {
            // The delta is counted from the last `move`, so the cursor may be updated only after
            // the message is built. After move 100 50, move 110 45 sends the delta 10, -5.
            out.push_back(WindowMessage{.kind = WindowMessageMouseMove, .x = a, .y = b,
                                        .deltaX = a - state.cursorX, .deltaY = b - state.cursorY});
            state.cursorX = a;
            state.cursorY = b;
        } else {
            // The position stays as it was and state is not touched, so a nudge has no effect on
            // the delta of a later move.
            out.push_back(WindowMessage{.kind = WindowMessageMouseMove, .x = state.cursorX, .y = state.cursorY,
                                        .deltaX = a, .deltaY = b});
        }
        return true;
    }
    if (command == "press" || command == "release" || command == "click") {
        WindowMessageKind down{}, up{};
        std::int32_t x = 0, y = 0;
        if (!expect(3)) return false;
        if (!ButtonKinds(words[0], down, up)) {
            error = "the button is left or right";
            return false;
        }
        if (!ParseInt(words[1], x) || !ParseInt(words[2], y)) {
            error = "bad coordinates";
            return false;
        }
        // A click passes both tests and sends down, then up. The position goes into the messages
        // only; the next move still counts its delta from the last move.
        if (command != "release") out.push_back(WindowMessage{.kind = down, .x = x, .y = y});
        if (command != "press") out.push_back(WindowMessage{.kind = up, .x = x, .y = y});
        return true;
    }
    if (command == "wheel") {
        std::int32_t amount = 0;
        if (!expect(1)) return false;
        if (!ParseInt(words[0], amount)) {
            error = "bad wheel amount";
            return false;
        }
        out.push_back(WindowMessage{.kind = WindowMessageMouseWheel, .wheel = amount});
        return true;
    }
    if (command == "keydown" || command == "keyup" || command == "key") {
        std::uint32_t virtualKey = 0, scanCode = 0;
        if (!expect(1)) return false;
        if (!ParseKey(words[0], virtualKey, scanCode)) {
            error = "unknown key " + words[0];
            return false;
        }
        // As with the buttons, `key` passes both tests. A `keydown` of ALT without its `keyup`
        // keeps the following keys system keys for the rest of the script.
        if (command != "keyup") out.push_back(KeyMessage(state, virtualKey, scanCode, true));
        if (command != "keydown") out.push_back(KeyMessage(state, virtualKey, scanCode, false));
        return true;
    }
    if (command == "char") {
        std::int32_t code = 0;
        if (!expect(1)) return false;
        if (!ParseInt(words[0], code, 1, 255)) {
            error = "a character is 1 to 255";
            return false;
        }
        out.push_back(WindowMessage{.kind = WindowMessageChar, .character = static_cast<std::uint32_t>(code)});
        return true;
    }
    if (command == "size") {
        std::int32_t width = 0, height = 0;
        if (words.size() != 2 && words.size() != 3) {
            error = "size takes a width, a height and maybe minimized or maximized";
            return false;
        }
        // Without a third word the window counts as restored; the word restored itself is not
        // accepted.
        WindowSizeType type = WindowSizeRestored;
        if (words.size() == 3) {
            if (words[2] == "minimized") type = WindowSizeMinimized;
            else if (words[2] == "maximized") type = WindowSizeMaximized;
            else {
                error = "size type is minimized or maximized";
                return false;
            }
        }
        // The limits are those of WM_SIZE, which packs width and height into 16 bits each. Zero is
        // allowed.
        if (!ParseInt(words[0], width, 0, 65535) || !ParseInt(words[1], height, 0, 65535)) {
            error = "bad size";
            return false;
        }
        out.push_back(WindowMessage{.kind = WindowMessageSize, .width = width, .height = height, .sizeType = type});
        return true;
    }
    if (command == "activate") {
        std::int32_t active = 0;
        if (!expect(1)) return false;
        if (!ParseInt(words[0], active, 0, 1)) {
            error = "activate takes 0 or 1";
            return false;
        }
        out.push_back(WindowMessage{.kind = WindowMessageActivateApp, .active = active == 1});
        return true;
    }
    if (command == "close" || command == "quit") {
        if (!expect(0)) return false;
        out.push_back(WindowMessage{.kind = command == "close" ? WindowMessageClose : WindowMessageQuit});
        return true;
    }
    error = "unknown command " + command;
    return false;
}

}  // namespace

// Appends to `events` in line order. The cursor and ALT states also follow line order, not
// delivery time, so a script whose lines are out of time order gets deltas that match the text
// rather than the run. When a line fails, the events of the lines before it are already in
// `events`.
bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
    ParseState state;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Comes before the command is known, so a # ends the text of `type` as well; char 35 sends
        // that character.
        if (std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string timingWord, whenWord, command;
        if (!(words >> timingWord)) continue;
        ScriptEvent event;
        std::int32_t when = 0;
        std::string reason;
        if (timingWord != "at" && timingWord != "frame") {
            reason = "a line starts with at MS or frame N";
        } else if (!(words >> whenWord) || !ParseInt(whenWord, when, timingWord == "frame" ? 1 : 0, INT32_MAX)) {
            reason = timingWord == "frame" ? "frame numbers start at 1" : "bad time";
        } else if (!(words >> command)) {
            reason = "no command";
        } else {
            // Collected apart from `events`, so a command that fails halfway adds nothing. The
            // messages of one line share its time and keep their order.
            std::vector<WindowMessage> messages;
            if (ParseCommand(state, command, words, messages, reason)) {
                for (const WindowMessage& message : messages) {
                    events.push_back(ScriptEvent{
                        .timing = timingWord == "at" ? ScriptTimingAtMilliseconds : ScriptTimingBeforeFrame,
                        .when = static_cast<std::uint32_t>(when),
                        .message = message});
                }
                continue;
            }
        }
        // Reached only with a reason set, as a good line has continued the loop above.
        error = "line " + std::to_string(number) + ": " + reason;
        return false;
    }
    return true;
}
