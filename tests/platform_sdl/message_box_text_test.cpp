/*
 * Checks how the game's one-byte text becomes UTF-8 with its formatting codes removed, and how the
 * program ends when it has no display to open. The second test runs the real executable as a child
 * process with a trimmed environment, then judges it by its exit status and by what it wrote to
 * stderr.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "platform/sdl/sdl_host_internal.h"
#include "support/temp_folder.h"

extern char** environ;

TEST(SdlMessageBoxText, TheGamesLettersBecomeUtf8AndItsCodesAreDropped) {
    struct Case {
        const char* what;
        std::string game;
        std::string utf8;
    };
    // A letter above 0x7F grows to two bytes: 0xE9 becomes C3 A9. The 0x01 code takes the
    // following byte with it, so 0x05 must vanish too.
    const Case cases[] = {
        {"plain text and lines", "Missing file\nError Location: Unknown", "Missing file\nError Location: Unknown"},
        {"accented letters and the pound sign", "Caf\xE9 \xA3" "5", "Caf\xC3\xA9 \xC2\xA3" "5"},
        {"a colour code", "\x8E" "Red", "Red"},
        {"a control byte with its argument", std::string("A\x01\x05" "B"), "AB"},
    };
    for (const Case& c : cases) {
        char out[64];
        GameTextToUtf8(c.game.c_str(), out, sizeof out);
        EXPECT_EQ(std::string(out), c.utf8) << c.what;
    }
    // Room for "a", one more byte and the terminator, while the accented letter needs two. Writing
    // half of it would leave invalid UTF-8.
    char small[3];
    GameTextToUtf8("a\xE9", small, sizeof small);
    EXPECT_STREQ(small, "a") << "a letter that does not fit whole is left out";
}

TEST(SdlWithoutDisplay, TheGameSaysThereIsNoDisplayAndExits) {
    TempFolder folder;
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        std::string variable = *entry;
        // rfind with position 0 matches only at the start, so this is a prefix test. Any of these
        // variables could give the child a display or choose its platform or video driver, and it
        // would then not fail as expected.
        if (variable.rfind("DISPLAY=", 0) == 0 || variable.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            variable.rfind("VELLORAMA_PLATFORM=", 0) == 0 || variable.rfind("SDL_VIDEODRIVER=", 0) == 0) {
            continue;
        }
        environment.push_back(variable);
    }
    std::vector<char*> envp;
    // The pointers are taken only once the list is complete, as a growing vector would move its
    // strings and leave them dangling.
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = VELLORAMA_EXECUTABLE;
    char* argv[] = {program.data(), nullptr};
    std::string errPath = folder.File("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The child must have ended before its stderr file is read, or the message could be
    // incomplete.
    waitpid(child, &status, 0);
    std::vector<std::uint8_t> bytes = ReadWholeFile(errPath);
    std::string err(bytes.begin(), bytes.end());
    // The exit code below has a meaning only after a normal exit, not after a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << err;
    EXPECT_NE(err.find("there is no display"), std::string::npos) << err;
}
