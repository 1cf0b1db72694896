// The headless runner.
#include "runner.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/core_install.h"
#include "core/frame.h"
#include "core/saved_game.h"
#include "core/settings_file.h"
#include "core/start_check.h"
#include "input_script.h"
#include "park/park_install.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/headless_sound.h"
#include "platform/hook_slots.h"
#include "platform/shell.h"
#include "platform/sound_wave.h"
#include "png_writer.h"
#include "render/render_install.h"
#include "rides/rides_install.h"
#include "ui/ui_install.h"
#include "world/world_install.h"

namespace {

#ifdef VELLORAMA_BUILD_DATA
// The folder used when no --root is given: the data folder fixed at build time, or else the
// current one.
constexpr const char* RunnerDefaultRoot = VELLORAMA_BUILD_DATA;
#else
constexpr const char* RunnerDefaultRoot = ".";
#endif

// Lives in a global because RunnerFrame is called through a hook without arguments. RunHeadless
// resets it at the start of each run.
struct RunnerState {
    // Kept apart from frameLimit so that a limit of 0 frames differs from no limit.
    bool limitFrames = false;
    std::uint32_t frameLimit = 0;
    std::uint32_t framesRun = 0;
    bool limitReached = false;
    std::vector<ScriptEvent> frameEvents = {};   // by frame
    std::size_t nextFrameEvent = 0;
};

RunnerState Runner;

// Queues the script's events for the pump before `frame`.
void QueueEventsBefore(std::uint32_t frame) {
    // Relies on frameEvents being sorted by frame. The index only moves forward, so each event is
    // pushed once, and the <= also takes events left from an earlier frame.
    while (Runner.nextFrameEvent < Runner.frameEvents.size() && Runner.frameEvents[Runner.nextFrameEvent].when <= frame) {
        HeadlessPushEvent(Runner.frameEvents[Runner.nextFrameEvent].message);
        ++Runner.nextFrameEvent;
    }
}

// Stands in for the game's frame routine: runs the frame, counts it, and prepares the input for
// the next one. With --frames 3 the quit is requested after the third frame has finished.
void RunnerFrame() {
    RunGameFrame();
    ++Runner.framesRun;
    // When the game has already asked to quit, limitReached stays false, so the exit reason reads
    // quit even if that happened on the last allowed frame.
    if (Runner.limitFrames && Runner.framesRun >= Runner.frameLimit && !QuitRequested) {
        Runner.limitReached = true;
        RequestQuit();
    }
    QueueEventsBefore(Runner.framesRun + 1);
}

bool LoadScript(const std::string& path, std::string& error) {
    std::error_code failure;
    // Opening a folder as a stream can succeed on Linux and fail only on reading, so it is tested
    // first to give a clear reason.
    if (std::filesystem::is_directory(path, failure)) {
        error = path + ": is a folder, not a script";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad() || !text) {
        error = path + ": cannot be read";
        return false;
    }
    std::vector<ScriptEvent> events;
    if (!ParseInputScript(text.str(), events, error)) {
        error = path + ": " + error;
        return false;
    }
    for (const ScriptEvent& event : events) {
        // Timed events go to the host at once, which delivers them by its clock. Frame events wait
        // in Runner until RunnerFrame reaches their frame.
        if (event.timing == ScriptTimingAtMilliseconds) {
            HeadlessPushEventAt(event.when, event.message);
        } else {
            Runner.frameEvents.push_back(event);
        }
    }
    // The sort must be stable: a click's press and release share a frame and would otherwise be
    // free to change places.
    std::stable_sort(Runner.frameEvents.begin(), Runner.frameEvents.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.when < b.when; });
    return true;
}

// Makes the game's folder the working folder of the whole process. Relative paths from the command
// line mean something else afterwards, so the caller resolves them or uses them up first.
bool EnterRoot(const std::string& root, std::string& error) {
    std::error_code failure;
    std::filesystem::path folder = std::filesystem::absolute(root, failure);
    if (failure || !std::filesystem::is_directory(folder, failure)) {
        error = root + ": not a folder";
        return false;
    }
    // The root given wins over a setup file named in the environment: with none of its own, the
    // absent name makes the game run without a setup record rather than on another install.
    std::filesystem::path setup = folder / "vellorama-setup.ini";
    // The path is absolute, so it still holds after the chdir, and the last argument replaces a
    // value already set.
    setenv("VELLORAMA_SETUP", setup.c_str(), 1);
    if (chdir(folder.c_str()) != 0) {
        error = root + ": cannot be entered";
        return false;
    }
    return true;
}

// The PNG's folder must exist and take a new file, so that a long run never ends unwritten.
bool CheckOutputPath(const std::string& path, std::string& error) {
    // The error_code overloads report failure through their result instead of throwing.
    std::error_code failure;
    std::filesystem::path file(path);
    if (std::filesystem::is_directory(file, failure)) {
        error = path + ": is a folder";
        return false;
    }
    std::filesystem::path folder = file.parent_path();
    // A bare file name has no parent path and means the current folder.
    if (folder.empty()) folder = ".";
    if (!std::filesystem::is_directory(folder, failure)) {
        error = path + ": its folder does not exist";
        return false;
    }
    // A new file needs a writable folder; a file that is already there must be writable itself as
    // well.
    if (access(folder.c_str(), W_OK) != 0 || (std::filesystem::exists(file, failure) && access(file.c_str(), W_OK) != 0)) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

// Reports on stderr and builds the summary for a run that stops before the game is started.
RunnerSummary BadUse(const std::string& error) {
    std::fprintf(stderr, "vellorama-headless: %s\n", error.c_str());
    return RunnerSummary{.exitReason = "bad-use", .exitCode = RunnerExitBadUse};
}

bool WriteCapturedWave(const std::string& path, std::string& error) {
    std::span<const std::int16_t> samples = HeadlessCapturedAudio();
    std::vector<std::uint8_t> pcm(samples.size() * sizeof(std::int16_t));
    // The samples are copied as raw 16-bit values. The guard avoids handing memcpy the null
    // pointers that empty buffers may have.
    if (!pcm.empty()) std::memcpy(pcm.data(), samples.data(), pcm.size());
    const WaveFormat format = MakePcmFormat(static_cast<std::uint16_t>(HeadlessCaptureChannels()),
                                            static_cast<std::uint32_t>(HeadlessCaptureRate()), 16);
    const std::vector<std::uint8_t> file = EncodeWaveFile(format, pcm);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Closed before the test, so that a failure while flushing the last bytes is noticed too.
    out.close();
    if (!out) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

// A normal end covers two cases, told apart by limitReached after the switch. Codes without a case
// of their own count as interrupted.
const char* ExitReason(ShellExitCode code) {
    switch (code) {
    case ShellExitFatalError: return "fatal-error";
    case ShellExitCrash: return "crash";
    case ShellExitNoHost: return "no-host";
    case ShellExitNormal: break;
    default: return "interrupted";
    }
    return Runner.limitReached ? "frame-limit" : "quit";
}

}  // namespace

// Goes through all the arguments even after --help, so an unknown one later on is still an error.
// An option given twice keeps its last value.
bool ParseRunnerArguments(int argc, const char* const* argv, RunnerOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (option == "--save-settings") {
            options.saveSettings = true;
            continue;
        }
        // Names are checked before the value is looked for, so a misspelt option at the end is
        // called unknown and not blamed for a missing value.
        if (option != "--root" && option != "--frames" && option != "--events" && option != "--png" &&
            option != "--wav" && option != "--save") {
            error = "unknown argument " + option;
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        // Takes the next argument whatever it looks like: --root --png sets the root to --png.
        std::string value = argv[++i];
        if (option == "--frames") {
            const char* end = value.data() + value.size();
            auto [stop, failure] = std::from_chars(value.data(), end, options.frames);
            // The whole value must be digits, so 10x is refused. limitFrames is set only after
            // that, which makes --frames 0 a real limit.
            if (failure != std::errc{} || stop != end || value.empty()) {
                error = "--frames takes a count";
                return false;
            }
            options.limitFrames = true;
        } else if (value.empty()) {
            error = option + " needs a value";
            return false;
        } else if (option == "--root") {
            options.root = value;
        } else if (option == "--events") {
            options.eventsPath = value;
        } else if (option == "--wav") {
            options.wavPath = value;
        } else if (option == "--png") {
            options.pngPath = value;
        } else {
            options.savePath = value;
        }
    }
    return true;
}

// Runs one game from start to end: checks the paths, loads the script, enters the root, installs
// the game's parts, runs the shell, then writes the files asked for. Bad use is reported before
// the installs begin.
RunnerSummary RunHeadless(const RunnerOptions& options) {
    Host = &HeadlessHost;
    HeadlessReset();
    // Must come before LoadScript, which fills Runner.frameEvents; a later reset would lose the
    // script.
    Runner = RunnerState{.limitFrames = options.limitFrames, .frameLimit = options.frames};

    std::string error;
    std::string pngPath = options.pngPath;
    // Output paths are made absolute here because EnterRoot changes the working folder long before
    // they are written. The script's path needs no such care, as it is read before that.
    if (!pngPath.empty()) pngPath = std::filesystem::absolute(pngPath).string();
    std::string wavPath = options.wavPath;
    if (!wavPath.empty()) wavPath = std::filesystem::absolute(wavPath).string();
    if (!pngPath.empty() && !CheckOutputPath(pngPath, error)) return BadUse(error);
    std::string savePath = options.savePath;
    if (!savePath.empty()) savePath = std::filesystem::absolute(savePath).string();
    if (!savePath.empty() && !CheckOutputPath(savePath, error)) return BadUse(error);
    // The comparison is >= because the buffer must also hold the closing zero: a buffer of 260
    // would take a path of 259 characters.
    if (savePath.size() >= sizeof FileNameBuffer) return BadUse(savePath + ": the path is too long");
    if (!options.eventsPath.empty() && !LoadScript(options.eventsPath, error)) return BadUse(error);
    if (!EnterRoot(options.root.empty() ? RunnerDefaultRoot : options.root, error)) return BadUse(error);
    ConfigFileWritable = options.saveSettings;
    if (!Runner.limitFrames) {
        std::fputs("vellorama-headless: no --frames given: runs until the game or the script quits\n", stderr);
    }
    // RunnerFrame checks the limit only after a frame has run, so a limit of 0 has to be met by a
    // quit message due at time 0. Setting limitReached makes the exit reason frame-limit.
    if (Runner.limitFrames && Runner.frameLimit == 0) {
        Runner.limitReached = true;
        HeadlessPushEventAt(0, WindowMessage{.kind = WindowMessageQuit});
    }
    // RunnerFrame queues events only for the frame after the one it has run, so those for frame 1
    // are queued here.
    QueueEventsBefore(1);

    InstallCore();
    InstallWorld();
    InstallRender();
    InstallUi();
    InstallPark();
    InstallRides();
    // Routes the frame hook through RunnerFrame, which calls RunGameFrame itself. Without it no
    // frames would be counted, the limit would not work and frame events after the first would
    // stay in the queue.
    FillHook(HookSlotGameFrameRoutine, GameFrameRoutine, &RunnerFrame);
    // A row that no install call filled ends the run here, with its folder, table and name, before
    // the shell starts.
    if (UnfilledStartRow row; FindUnfilledStartRow(row)) {
        std::fprintf(stderr, "vellorama-headless: the %s folder filled no routine for the %s %s\n", row.folder,
                     row.table, row.name);
        return RunnerSummary{.exitReason = "crash", .exitCode = ShellExitCrash};
    }

    // The summary reports the ticks of this run as a difference, so the counter need not start at
    // 0.
    std::uint32_t ticksBefore = TicksRun;
    if (!wavPath.empty()) HeadlessCaptureAudio(true);
    ShellExitCode code = RunShell("");
    RunnerSummary summary{.frames = Runner.framesRun,
                          .ticks = TicksRun - ticksBefore,
                          .exitReason = ExitReason(code),
                          .exitCode = code};

    if (!pngPath.empty()) {
        HeadlessFrameView frame = HeadlessFrame();
        if (frame.presentCount == 0) {
            std::fprintf(stderr, "vellorama-headless: no frame was presented; %s not written\n", pngPath.c_str());
            // A failed output changes the exit code only if the run itself ended well, so that the
            // code of a crash or fatal error is kept.
            if (summary.exitCode == 0) summary.exitCode = RunnerExitBadUse;
        } else if (!WritePalettePng(pngPath, frame.width, frame.height, frame.pixels, frame.palette, error)) {
            std::fprintf(stderr, "vellorama-headless: %s\n", error.c_str());
            if (summary.exitCode == 0) summary.exitCode = RunnerExitBadUse;
        }
    }
    // A run that ended in a fatal error or a crash leaves no park worth checking.
    if (!savePath.empty() && summary.exitCode == ShellExitNormal) {
        // SaveGameFile takes no path, so it is put into FileNameBuffer right before the call. The
        // length was checked before the run, and the + 1 copies the closing zero.
        std::memcpy(FileNameBuffer, savePath.c_str(), savePath.size() + 1);
        if (!SaveGameFile()) {
            std::fprintf(stderr, "vellorama-headless: the park could not be saved to %s\n", savePath.c_str());
            summary.exitCode = RunnerExitBadUse;
        }
    }
    // Unlike the saved park, the sound is written after a crash or fatal error too, as is the
    // picture.
    if (!wavPath.empty() && !WriteCapturedWave(wavPath, error)) {
        std::fprintf(stderr, "vellorama-headless: %s\n", error.c_str());
        if (summary.exitCode == 0) summary.exitCode = RunnerExitBadUse;
    }
    return summary;
}

// Gives a single line of key=value pairs for scripts to read, such as frames=120 ticks=120
// exit=frame-limit.
std::string FormatRunnerSummary(const RunnerSummary& summary) {
    return "frames=" + std::to_string(summary.frames) + " ticks=" + std::to_string(summary.ticks) +
           " exit=" + summary.exitReason;
}
