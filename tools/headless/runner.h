// The headless runner: the whole game on the headless host for a number of frames, fed by an
// input script, ending with one summary line and optionally a PNG of the final frame and a WAVE file of what was heard.
#pragma once

#include <cstdint>
#include <string>

struct RunnerOptions {
    std::string root;          // install root to run in; "" for the build's generated data set
    bool limitFrames = false;
    std::uint32_t frames = 0;
    std::string eventsPath;    // input script; "" for none
    std::string pngPath;       // final frame; "" for none
    std::string savePath;      // the park saved when the run ends; "" for none
    std::string wavPath;       // the run's mixed sound along the virtual clock; "" for none
    bool saveSettings = false; // let the game write Data/GAME.CFG into the root
    bool help = false;         // print the usage and run nothing
};

inline constexpr int RunnerExitBadUse = 4;   // bad arguments, script, root or PNG

// False with the reason in `error`.
bool ParseRunnerArguments(int argc, const char* const* argv, RunnerOptions& options, std::string& error);

struct RunnerSummary {
    std::uint32_t frames = 0;
    std::uint32_t ticks = 0;
    const char* exitReason = "";   // frame-limit, quit, fatal-error, crash, no-host, bad-use
    int exitCode = 0;
};

// Runs the game as the options say; a fault signal ends the process in the crash handler.
RunnerSummary RunHeadless(const RunnerOptions& options);

// "frames=N ticks=N exit=REASON"
std::string FormatRunnerSummary(const RunnerSummary& summary);

inline constexpr const char* RunnerUsage =
    "usage: vellorama-headless [--root DIR] [--frames N] [--events FILE] [--png FILE] [--wav FILE]\n"
    "                          [--save FILE] [--save-settings]\n"
    "  --root DIR       the install root (default: the build's generated data set)\n"
    "  --frames N       stop after N frames (default: run until the game or the script quits)\n"
    "  --events FILE    an input script (commands listed in tools/headless/input_script.h)\n"
    "  --png FILE       write the final frame as a PNG\n"
    "  --save FILE      save the park to FILE when the run ends\n"
    "  --wav FILE       write what the run played, mixed along the virtual clock, as a WAVE file\n"
    "  --save-settings  let the game write Data/GAME.CFG into the root (default: never written)\n"
    "  --help           print this and exit\n";
