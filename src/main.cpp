// The executable's start-up: chooses the host backend, installs the game's frame routine and
// runs the shell.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/core_install.h"
#include "core/frame.h"
#include "core/start_check.h"
#include "park/park_install.h"
#include "platform/error_trapper.h"
#include "platform/hook_slots.h"
#include "platform/host.h"
#include "platform/shell.h"
#include "render/render_install.h"
#include "rides/rides_install.h"
#include "ui/ui_install.h"
#include "world/world_install.h"

namespace {

const HostBackend* ChooseHost() {
    const char* requested = std::getenv("VELLORAMA_PLATFORM");
    // Tested before the build's own backend, so the variable also selects the headless host in a
    // build with SDL. Other values are ignored.
    if (requested && std::strcmp(requested, "headless") == 0) return &HeadlessHost;
#ifdef VELLORAMA_HAVE_SDL
    return &SdlHost;
#else
    // Null tells main that there is nothing to run on; it then exits before anything is installed.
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
    InstallCore();
    InstallWorld();
    InstallRender();
    InstallUi();
    InstallPark();
    InstallRides();
    FillHook(HookSlotGameFrameRoutine, GameFrameRoutine, &RunGameFrame);
    // Must come after the installs and the hook filled just above, since rows they have yet to
    // fill would be reported as missing. Ending here names the gap at start instead of letting the
    // game run into it later.
    if (UnfilledStartRow row; FindUnfilledStartRow(row)) {
        std::fprintf(stderr, "vellorama: the %s folder filled no routine for the %s %s\n", row.folder, row.table,
                     row.name);
        return ShellExitCrash;
    }
    InstallCrashHandlers();
    // Without an argument the shell gets an empty string, not a null pointer.
    return RunShell(argc > 1 ? argv[1] : "");
}
