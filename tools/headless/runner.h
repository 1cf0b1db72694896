// The headless runner: the whole game on the headless host for a number of frames, fed by an
// input script, ending with one summary line and optionally a PNG of the final frame and a WAVE file of what was heard.
#pragma once

#include <cstdint>
#include <string>

struct RunnerOptions {
    std::string root;          // install root to run in; "" for the current folder
    bool limitFrames = false;
    std::uint32_t frames = 0;
    std::string eventsPath;    // input script; "" for none
    std::string pngPath;       // final frame; "" for none
    std::string wavPath;       // the run's mixed sound along the virtual clock; "" for none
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
    "usage: vellorama-headless [--root DIR] [--frames N] [--events FILE] [--png FILE] [--wav FILE]\n";
