// The display's shell-facing operations.
// TODO: the drivers, the back buffer and the dirty-block grid are still to come; until then no
// mode opens, and a redraw request stands for any marked rectangle.
#include "platform/display.h"

#include "platform/host.h"

std::uint32_t DisplayMode;
std::uint32_t DisplayReady;
std::uint32_t FullRedrawRequested;
std::uint32_t PlatformSlowUpdate;
std::int32_t BackBufferWidth;
std::int32_t BackBufferHeight;

void InitDisplayDrivers() {}

void UpdateScreen() { FullRedrawRequested = 0; }

void MarkDirtyRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) { FullRedrawRequested = 1; }

void RepaintUpdateRegion(const WindowRect*) {
    FullRedrawRequested = 1;
    if (DisplayReady) UpdateScreen();
}

void RealizeDisplayPalette() {}

void CloseDisplay() {
    Host->closeWindow();
    DisplayMode = 0;
    DisplayReady = 0;
}

void ReleaseDisplayLibrary() {}

void ResetDisplayState() {
    DisplayMode = 0;
    DisplayReady = 0;
    FullRedrawRequested = 0;
    PlatformSlowUpdate = 0;
    BackBufferWidth = 0;
    BackBufferHeight = 0;
}
