// Test helper: waits for a top-level window of the given name to be mapped, then does what a
// window manager does for a click on its close box (WM_DELETE_WINDOW).
// Usage: x11-window-close NAME [TIMEOUT_MS]. Exit 0 when sent, 1 when no such window appeared.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "x11_close_box.h"

namespace {

// Windows come and go while the tree is walked; a vanished one is simply not the one sought.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

Window FindMappedWindow(Display* display, Window parent, const char* name) {
    Window root = 0;
    Window parentOut = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* title = nullptr;
        XWindowAttributes attributes{};
        if (XFetchName(display, children[i], &title) && title) {
            if (std::strcmp(title, name) == 0 && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable) {
                found = children[i];
            }
            XFree(title);
        }
        if (!found) found = FindMappedWindow(display, children[i], name);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    long timeoutMs = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 5000;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    XSetErrorHandler(IgnoreErrors);
    Window window = 0;
    for (long waited = 0; !window && waited <= timeoutMs; waited += 50) {
        window = FindMappedWindow(display, DefaultRootWindow(display), argv[1]);
        if (!window) usleep(50 * 1000);
    }
    if (!window) {
        std::fprintf(stderr, "x11-window-close: no window named %s\n", argv[1]);
        return 1;
    }
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    std::printf("window %dx%d\n", attributes.width, attributes.height);
    usleep(500 * 1000);   // let the program run a little with its window up
    SendDeleteWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
