// vellorama-headless: runs the game on the headless host (see runner.h and input_script.h).
#include <cstdio>
#include <string>

#include "platform/error_trapper.h"
#include "runner.h"

int main(int argc, char** argv) {
    RunnerOptions options;
    std::string error;
    // Wrong arguments print the reason and the usage on stderr; asked-for help goes to stdout and
    // counts as success. Both end before the crash handlers are installed or a game is started.
    if (!ParseRunnerArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "vellorama-headless: %s\n%s", error.c_str(), RunnerUsage);
        return RunnerExitBadUse;
    }
    if (options.help) {
        std::fputs(RunnerUsage, stdout);
        return 0;
    }
    InstallCrashHandlers();
    RunnerSummary summary = RunHeadless(options);
    std::printf("%s\n", FormatRunnerSummary(summary).c_str());
    return summary.exitCode;
}
