// The executable's start-up: chooses the host backend, installs the game's frame routine and
// runs the shell.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/frame.h"
#include "platform/display.h"
#include "platform/error_trapper.h"
#include "platform/host.h"
#include "platform/shell.h"

namespace {

constexpr std::uint32_t StandInFrameMs = 25;

// TODO: the game's start-up is to select the video mode, and its frame routine to turn a close
// request into the quit and to pace itself; until it does, the executable stands in for all three.
void RunFrameWithStandIns() {
    static bool displayTried = false;
    if (!displayTried) {
        displayTried = true;
        if (!SwitchDisplayMode(DisplayModeWindowed)) {
            std::fprintf(stderr, "vellorama: no window could be opened: %s\n", Host->lastError());
            RequestQuit();
        }
    }
    RunGameFrame();
    if (CloseRequested) RequestQuit();
    SleepMilliseconds(StandInFrameMs);
}

const HostBackend* ChooseHost() {
    const char* requested = std::getenv("VELLORAMA_PLATFORM");
    if (requested && std::strcmp(requested, "headless") == 0) return &HeadlessHost;
#ifdef VELLORAMA_HAVE_SDL
    return &SdlHost;
#else
    return nullptr;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const HostBackend* host = ChooseHost();
    if (!host) {
        std::fputs("vellorama: this build has no display backend; set VELLORAMA_PLATFORM=headless to run without one\n",
                   stderr);
        return ShellExitNoHost;
    }
    Host = host;
    GameFrameRoutine = RunFrameWithStandIns;
    InstallCrashHandlers();
    return RunShell(argc > 1 ? argv[1] : "");
}
