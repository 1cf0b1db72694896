/*
 * Reads back what X holds for an SDL window and passes on a close request. Both public functions
 * first turn the SDL window into its Xlib display and handle, and give up with an empty screenshot
 * or false when that fails.
 */
#include "x11_probe.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "x11_close_box.h"

namespace {

bool X11Window(SDL_Window* window, Display*& display, Window& handle) {
    SDL_SysWMinfo info;
    // SDL compares this version with its own before filling the struct, so it must be set before
    // the call below.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    handle = info.info.x11.window;
    return true;
}

}  // namespace

WindowScreenshot TakeWindowScreenshot(SDL_Window* window) {
    WindowScreenshot shot;
    Display* display = nullptr;
    Window handle = 0;
    if (!X11Window(window, display, handle)) return shot;
    XWindowAttributes attributes{};
    // XGetImage raises a BadMatch error on an unmapped window, so one that isn't viewable returns
    // early with an empty screenshot.
    if (!XGetWindowAttributes(display, handle, &attributes) || attributes.map_state != IsViewable) return shot;
    XImage* image = XGetImage(display, handle, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return shot;
    shot.width = attributes.width;
    shot.height = attributes.height;
    shot.pixels.reserve(static_cast<std::size_t>(shot.width * shot.height));
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            shot.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
        }
    }
    XDestroyImage(image);
    return shot;
}

bool SendCloseBoxClick(SDL_Window* window) {
    Display* display = nullptr;
    Window handle = 0;
    if (!X11Window(window, display, handle)) return false;
    SendDeleteWindow(display, handle);
    return true;
}
