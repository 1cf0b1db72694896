// The executable's start-up: chooses the host backend, installs the game's frame routine and
// runs the shell.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/frame.h"
#include "core/game_steps.h"
#include "core/saved_game_checks.h"
#include "park/park_install.h"
#include "platform/error_trapper.h"
#include "platform/host.h"
#include "platform/shell.h"
#include "world/footpath_hooks.h"
#include "world/world_install.h"

namespace {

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
    InstallWorld();
    InstallPark();
    if (const GameStepRow* step = FindUnfilledGameStep()) {
        std::fprintf(stderr, "vellorama: the %s folder installed no routine for the game step %s\n", step->folder,
                     step->name);
        return ShellExitCrash;
    }
    if (const WorldHookRow* hook = FindUnfilledWorldHook()) {
        std::fprintf(stderr, "vellorama: the %s folder installed no routine for the hook %s\n", hook->folder,
                     hook->name);
        return ShellExitCrash;
    }
    if (const ParkCheckRow* check = FindUnfilledParkCheck()) {
        std::fprintf(stderr, "vellorama: the %s folder installed no routine for the park check %s\n", check->folder,
                     check->name);
        return ShellExitCrash;
    }
    GameFrameRoutine = RunGameFrame;
    InstallCrashHandlers();
    return RunShell(argc > 1 ? argv[1] : "");
}
