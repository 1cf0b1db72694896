/*
 * Tests the headless runner from outside, as a separate process. A test lays out a temporary
 * install root, perhaps with an event script, starts the runner through RunRunner, and compares
 * the exit code, the one-line summary on standard output and the messages on standard error. The
 * frame and tick counts in the summary are exact because the runner goes by a virtual clock. Exit
 * code 0 stands for a normal end, 1 for a fatal error in the game and 4 for bad use of the command
 * line.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "draw/config_block.h"
#include "platform/sound_wave.h"
#include "platform/single_instance.h"
#include "support/data_set.h"
#include "support/image_set.h"
#include "support/temp_folder.h"

// POSIX leaves it to the program to declare this. Passing it on gives the child whatever a test
// has set with setenv.
extern char** environ;

namespace {

// The exit code stays -1 when the runner could not be started, which no test expects.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built runner with the arguments, its output into files of the folder.
Outcome RunRunner(const TempFolder& folder, std::vector<std::string> arguments) {
    UsePrivateInstanceLockFolder();
    arguments.insert(arguments.begin(), VELLORAMA_HEADLESS_RUNNER);
    // The pointers borrow the strings' own buffers, so the arguments must not change from here
    // until the spawn. The closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::string outPath = folder.File("stdout"), errPath = folder.File("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncating lets a test run the runner several times in one folder and still read only the
    // latest output.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    Outcome outcome;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child killed by a signal gives 128 plus its number, such as 139 for signal 11, so a
        // crash cannot pass for the exit codes 0, 1 or 4.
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

// The script has one fixed name in the folder; tests pass it on as --events, and a later call
// takes the place of an earlier script.
void WriteScript(const TempFolder& folder, const std::string& text) {
    WriteWholeFile(folder.File("events.txt"), std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace

// The summary counts ticks apart from frames: the cursor probe and the intro use up frames without
// a tick.
TEST(HeadlessRunner, RunsAHundredFramesAndSaysSo) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "100"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "frames=100 ticks=0 exit=frame-limit\n") << "still in the intro";
}

// The probe's last frame is also the intro's first, so 1 + 80 + 703 - 1 = 783 frames pass before
// the title screen, and 1000 - 783 leaves 217 ticks.
TEST(HeadlessRunner, RunsTheIntroThenTicksOnTheTitleScreen) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "1000", "--save-settings"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    // One frame starts the game and the cursor probe, 80 probe (the last also starts the intro),
    // the intro takes 703, and each of the 217 frames left runs one tick of its 25 ms.
    EXPECT_EQ(outcome.out, "frames=1000 ticks=217 exit=frame-limit\n");
    std::vector<std::uint8_t> settings = ReadWholeFile(folder.File("Data/GAME.CFG"));
    // The size has to be right before the byte at the field's offset is read.
    ASSERT_EQ(settings.size(), sizeof(ConfigBlock));
    EXPECT_EQ(settings[offsetof(ConfigBlock, cursorProbeState)], 1) << "the probe's answer is kept";
}

// The folder is left empty. It exists, so the command line is accepted and the game itself fails
// in its first frame: exit code 1, not 4.
TEST(HeadlessRunner, AMissingDataSetIsAFatalError) {
    TempFolder folder;
    Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "10"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "frames=1 ticks=0 exit=fatal-error\n");
    EXPECT_NE(outcome.err.find("Missing or inaccessible data file"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("/Data/ZPG1.DAT: missing"), std::string::npos) << "the log names the file and why";
}

TEST(HeadlessRunner, ADataFileOfTheWrongSizeIsNamedWithItsSize) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    // Cut short only after the root is complete, so this file alone is at fault.
    std::filesystem::resize_file(folder.File("Data/ZPS1.DAT"), 10);
    Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "10"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find("Game Initialization Failed: Missing or inaccessible data file"), std::string::npos)
        << outcome.err;
    // The text stops before the expected size, so the test does not depend on that number.
    EXPECT_NE(outcome.err.find("/Data/ZPS1.DAT: readable, but the wrong size: 10 bytes where"), std::string::npos)
        << outcome.err;
}

// Events for a frame come before it is run: a quit at frame 5 leaves four frames counted.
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

// The title screen's music through the whole game: silent through the intro, which a click ends,
// then data file 21 centred at full volume, in the --wav file at the virtual clock's pace.
TEST(HeadlessRunner, TheTitleMusicIsHeardCentredAtFullVolumeAfterTheIntro) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    constexpr std::int16_t Level = 1000;
    const std::uint32_t size = ManifestSize(21);
    // Rounded down to an even number of bytes, as a 16-bit sample takes two.
    std::vector<std::uint8_t> pcm((size - WaveHeaderBytes) & ~1u);
    for (std::size_t at = 0; at + 1 < pcm.size(); at += 2) std::memcpy(&pcm[at], &Level, 2);
    std::vector<std::uint8_t> music = EncodeWaveFile(MakePcmFormat(1, 22050, 16), pcm);
    // Puts back the byte that rounding may have dropped, so the file has exactly the size in the
    // manifest; a data file of another size can be a fatal error.
    music.resize(size, 0);
    WriteWholeFile(folder.File("Data/ZPS17.DAT"), music);
    // Frame 100 is past the 81 frames of the probe, so the click reaches the intro.
    WriteScript(folder, "frame 100 click left 100 100\n");

    Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "300", "--events", folder.File("events.txt"),
                                         "--wav", folder.File("out.wav")});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    std::vector<std::uint8_t> wave = ReadWholeFile(folder.File("out.wav"));
    ASSERT_GT(wave.size(), WaveHeaderBytes);
    WaveFormat format;
    // The format data starts at byte 20, after the 12-byte RIFF header and the 8-byte chunk
    // header. The last two bytes of the structure are not read from the file.
    std::memcpy(&format, wave.data() + 20, sizeof format - 2);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.samplesPerSec, 22050u);
    // Four bytes a frame: a 16-bit sample for each of two sides.
    const std::size_t frames = (wave.size() - WaveHeaderBytes) / 4;
    // 300 frames of 25 ms are 7500 ms, which makes 165375 sample frames at 22050 a second.
    EXPECT_EQ(frames, 300u * 25 * 22050 / 1000) << "one frame of 25 ms each on the virtual clock";
    // Copies the samples out, since the byte buffer promises no alignment for 16-bit reads.
    auto frameAt = [&](std::size_t frame) {
        std::int16_t sides[2];
        std::memcpy(sides, wave.data() + WaveHeaderBytes + frame * 4, sizeof sides);
        return std::pair{sides[0], sides[1]};
    };
    // The intro closes two frames after the click; the music starts with the first tick after.
    EXPECT_EQ(frameAt(95 * 25 * 22050 / 1000), std::pair(std::int16_t{0}, std::int16_t{0})) << "the intro is silent";
    // The source is mono at a constant level, so finding that same level on both sides shows that
    // neither volume nor panning changed it.
    EXPECT_EQ(frameAt(290 * 25 * 22050 / 1000), std::pair(Level, Level)) << "centred, at full volume";
}

TEST(HeadlessRunner, AKeyOrALeftClickSkipsTheIntro) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    // Both inputs must give the same summary: 81 + 19 + 2 = 102 frames without a tick, and 300 -
    // 102 = 198 with one.
    for (const char* input : {"key SPACE", "click left 100 100"}) {
        SCOPED_TRACE(input);
        WriteScript(folder, std::string("frame 100 ") + input + "\n");
        Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "300", "--events", folder.File("events.txt")});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        // The probe's 81 frames, 19 of the intro, two to close it, then a tick each frame.
        EXPECT_EQ(outcome.out, "frames=300 ticks=198 exit=frame-limit\n");
    }
}

TEST(HeadlessRunner, ASecondInstanceStopsWithItsErrorWhileTheFirstRuns) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    // Has to run before this process takes the lock. It shows that the root works and that nothing
    // else holds the lock, so the second run can fail only because of the lock taken here.
    Outcome first = RunRunner(folder, {"--root", folder.path(), "--frames", "2"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // This process holds the game's lock as a running game does.
    ASSERT_EQ(CheckSingleInstance("Vellorama"), 0);
    Outcome second = RunRunner(folder, {"--root", folder.path(), "--frames", "10"});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.out, "frames=1 ticks=0 exit=fatal-error\n");
    EXPECT_NE(second.err.find("Game Initialization Failed: Another instance of Vellorama is already running"),
              std::string::npos)
        << second.err;
}

// The counterpart of the run with --save-settings, which does leave this file behind.
TEST(HeadlessRunner, WritesNoSettingsIntoTheRootUnlessAsked) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "100"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_FALSE(std::filesystem::exists(folder.File("Data/GAME.CFG")));
}

// The setup file points to a folder without game data, so a runner that followed it would stop
// with a fatal error; exit code 0 shows that --root was used.
TEST(HeadlessRunner, TheRootGivenWinsOverAnExportedSetupFile) {
    TempFolder folder;
    TempFolder other;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    std::string text = "Path=" + other.path() + "\nSetupPath=" + other.path() + "\n";
    WriteWholeFile(other.File("setup.ini"), std::vector<std::uint8_t>(text.begin(), text.end()));
    setenv("VELLORAMA_SETUP", other.File("setup.ini").c_str(), 1);
    Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "2"});
    // Cleared before the checks, so that runs started by later tests do not inherit it.
    unsetenv("VELLORAMA_SETUP");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
}

TEST(HeadlessRunner, WithoutARootItRunsOnTheBuildsDataAndSaysHowItStops) {
    TempFolder folder;
    // The quit is what ends this run: without --frames there is no limit, and RunRunner waits for
    // the child.
    WriteScript(folder, "frame 3 quit\n");
    Outcome outcome = RunRunner(folder, {"--events", folder.File("events.txt")});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "frames=2 ticks=0 exit=quit\n");
    EXPECT_NE(outcome.err.find("no --frames given: runs until the game or the script quits"), std::string::npos)
        << outcome.err;
}

TEST(HeadlessRunner, HelpPrintsTheUsage) {
    TempFolder folder;
    Outcome outcome = RunRunner(folder, {"--help"});
    EXPECT_EQ(outcome.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix.
    EXPECT_EQ(outcome.out.rfind("usage: vellorama-headless", 0), 0u) << outcome.out;
}

TEST(HeadlessRunner, ScriptsAndPngPathsThatCannotServeAreRefusedBeforeTheRun) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    // A good script, so that in the two --png cases only the picture's path is wrong.
    WriteScript(folder, "frame 1 quit\n");
    std::filesystem::create_directory(folder.File("folder.txt"));
    struct Case { std::vector<std::string> arguments; const char* reason; };
    const Case cases[] = {
        {{"--events", folder.File("folder.txt")}, "is a folder, not a script"},
        {{"--events", folder.File("events.txt"), "--png", folder.File("nowhere/out.png")}, "its folder does not exist"},
        {{"--events", folder.File("events.txt"), "--png", folder.File("folder.txt")}, "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::vector<std::string> arguments = c.arguments;
        // A valid root is added to every case, so that the root cannot be the reason for the
        // refusal.
        arguments.insert(arguments.end(), {"--root", folder.path()});
        Outcome outcome = RunRunner(folder, arguments);
        EXPECT_EQ(outcome.exitCode, 4);
        // No frame was run: the paths are checked before the game starts.
        EXPECT_EQ(outcome.out, "frames=0 ticks=0 exit=bad-use\n");
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
    }
}

// Each letter makes a press, a character and a release, so 80000 letters are 240000 events, all
// due before frame 2. The run must still reach its limit of three frames.
TEST(HeadlessRunner, ALongTypedLineIsTakenInOneGo) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    WriteScript(folder, "frame 2 type " + std::string(80000, 'a') + "\n");
    Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "3", "--events", folder.File("events.txt")});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "frames=3 ticks=0 exit=frame-limit\n");
}

TEST(HeadlessRunner, SavesTheParkWhenTheRunEnds) {
    TempFolder folder;
    WriteInstallRoot(folder.path(), MinimalImageSet());
    // 900 frames outlast the 783 of probe and intro, so the park saved is the one behind the title
    // screen.
    Outcome outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "900", "--save", folder.File("end.SV4")});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    std::vector<std::uint8_t> saved = ReadWholeFile(folder.File("end.SV4"));
    EXPECT_GT(saved.size(), 1000u) << "a whole park state block, coded";

    // A file that cannot be written is refused before the run.
    outcome = RunRunner(folder, {"--root", folder.path(), "--frames", "10", "--save", folder.File("none/end.SV4")});
    EXPECT_EQ(outcome.exitCode, 4);
    EXPECT_EQ(outcome.out, "frames=0 ticks=0 exit=bad-use\n");
    EXPECT_NE(outcome.err.find("its folder does not exist"), std::string::npos) << outcome.err;
}
