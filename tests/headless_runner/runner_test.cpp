#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "draw/config_block.h"
#include "support/data_set.h"
#include "support/image_set.h"
#include "support/temp_folder.h"

extern char** environ;

namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built runner with the arguments, its output into files of the folder.
Outcome RunRunner(const TempFolder& folder, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), VELLORAMA_HEADLESS_RUNNER);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::string outPath = folder.File("stdout"), errPath = folder.File("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    Outcome outcome;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    auto read = [](const std::string& path) {
        std::vector<std::uint8_t> bytes = ReadWholeFile(path);
        return std::string(bytes.begin(), bytes.end());
    };
    outcome.out = read(outPath);
    outcome.err = read(errPath);
    return outcome;
}

void WriteScript(const TempFolder& folder, const std::string& text) {
    WriteWholeFile(folder.File("events.txt"), std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace

TEST(HeadlessRunner, RunsAHundredFramesAndSaysSo) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "100"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "frames=100 ticks=0 exit=frame-limit\n") << "still in the intro";
}

TEST(HeadlessRunner, RunsTheIntroThenTicksOnTheTitleScreen) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "1000"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    // One frame starts the game and the cursor probe, 80 probe (the last also starts the intro),
    // the intro takes 703, and each of the 217 frames left runs one tick of its 25 ms.
    EXPECT_EQ(outcome.out, "frames=1000 ticks=217 exit=frame-limit\n");
    std::vector<std::uint8_t> settings = ReadWholeFile(folder.File("Data/GAME.CFG"));
    ASSERT_EQ(settings.size(), sizeof(ConfigBlock));
    EXPECT_EQ(settings[offsetof(ConfigBlock, cursorProbeState)], 1) << "the probe's answer is kept";
}

TEST(HeadlessRunner, AMissingDataSetIsAFatalError) {
    TempFolder folder;
    Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "10"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "frames=1 ticks=0 exit=fatal-error\n");
    EXPECT_NE(outcome.err.find("Missing or inaccessible data file"), std::string::npos) << outcome.err;
}

TEST(HeadlessRunner, AScriptedQuitEndsTheRunBeforeItsFrame) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    WriteScript(folder, "frame 2 click left 10 10\nframe 5 quit\n");
    Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "100", "--events", folder.File("events.txt")});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "frames=4 ticks=0 exit=quit\n");
}

TEST(HeadlessRunner, BadUseIsRefusedWithAReason) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    WriteScript(folder, "frame 1 move 1 1\nframe 1 fly\n");
    struct Case { std::vector<std::string> arguments; const char* reason; };
    const Case cases[] = {
        {{"--frames", "ten"}, "--frames takes a count"},
        {{"--frames"}, "--frames needs a value"},
        {{"park.SV4"}, "unknown argument park.SV4"},
        {{"--events", folder.File("events.txt")}, "line 2: unknown command fly"},
        {{"--events", folder.File("missing.txt")}, "cannot be read"},
        {{"--root", folder.File("nowhere")}, "not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Outcome outcome = RunRunner(folder, c.arguments);
        EXPECT_EQ(outcome.exitCode, 4);
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
    }
}
