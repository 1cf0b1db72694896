// What X shows of an SDL window, and the window manager's close request sent to it. Kept apart
// from the platform's headers, whose names Xlib's would clash with.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

struct WindowScreenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;   // 0xRRGGBB
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Empty when the window is not an X window.
WindowScreenshot TakeWindowScreenshot(SDL_Window* window);
// WM_DELETE_WINDOW, as a click on the close box sends it; false when the window is not an X one.
bool SendCloseBoxClick(SDL_Window* window);
