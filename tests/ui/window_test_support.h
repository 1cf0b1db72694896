// The window tests' common start: a screen buffer of our own as the screen, an empty window
// system, flat land, and windows that paint colours or pictures that can be worked out per pixel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/frame.h"
#include "core/game_start.h"
#include "core/park_state.h"
#include "draw/screen.h"
#include "render/viewport.h"
#include "ui/window.h"
#include "ui/window_redraw.h"
#include "ui/window_update.h"
#include "ui/window_viewport.h"
#include "world/map_selection.h"
#include "world/view_rotation.h"

// What each test window paints, found by the window's number.
struct TestWindowLook {
    std::uint8_t colour = 0;   // opaque windows: every pixel this colour
    std::uint8_t mix = 0;      // translucent windows: p becomes (p * 5 + mix) & 0xFF
};
inline TestWindowLook TestLooks[64];
inline int TestPaintCalls = 0;
inline long TestOpaquePixels = 0;   // pixels painted by opaque windows

inline std::uint8_t TintPixel(std::uint8_t pixel, std::uint8_t mix) { return static_cast<std::uint8_t>(pixel * 5 + mix); }
// The picture a viewport shows at a view point (zoom 0).
inline std::uint8_t ViewPixel(int viewX, int viewY) {
    return static_cast<std::uint8_t>(1 + ((viewX * 7 + viewY * 13) & 0x7F) + ((viewX >> 5) & 1) * 0x80);
}

// Calls `pixel(x, y, byte)` for every screen pixel of the area inside the window.
template <typename Pixel>
void ForEachWindowPixel(const WindowRecord& window, const DrawingArea& area, Pixel pixel) {
    const int pitch = area.width + area.lineSkip;
    for (int row = 0; row < area.height; ++row) {
        const int y = area.y + row;
        if (y < window.y || y >= window.y + window.height) continue;
        for (int column = 0; column < area.width; ++column) {
            const int x = area.x + column;
            if (x < window.x || x >= window.x + window.width) continue;
            pixel(x, y, area.bits[row * pitch + column]);
        }
    }
}

inline void PaintTestWindow(WindowRecord& window, WindowPaintMode mode, const DrawingArea* area, int) {
    if (mode != WindowPaintDraw) return;
    ++TestPaintCalls;
    const TestWindowLook look = TestLooks[window.number % 64];
    const bool translucent = window.flags & WindowFlagTranslucent;
    ForEachWindowPixel(window, *area, [&](int, int, std::uint8_t& byte) {
        byte = translucent ? TintPixel(byte, look.mix) : look.colour;
        TestOpaquePixels += !translucent;
    });
}

// A window whose viewport fills it: each pixel shows ViewPixel of its view point.
inline void PaintViewWindow(WindowRecord& window, WindowPaintMode mode, const DrawingArea* area, int) {
    if (mode != WindowPaintDraw || !window.viewport) return;
    ++TestPaintCalls;
    const Viewport& view = *window.viewport;
    ForEachWindowPixel(window, *area, [&](int x, int y, std::uint8_t& byte) {
        byte = ViewPixel(view.viewX + x - view.screenX, view.viewY + y - view.screenY);
        ++TestOpaquePixels;
    });
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { OpenScreen(640, 480); }
    void TearDown() override {
        ResetWindowSystem();
        ResetViewports();
        ResetScreenState();
        LandHeightRoutine = [](int, int) { return 0; };
    }

    // The screen as the screen code would set it up for a back buffer of that size.
    void OpenScreen(int width, int height) {
        ResetWindowSystem();
        ResetViewports();
        ClearRedrawGrid();
        pixels.assign(static_cast<std::size_t>(width * height), 0);
        ScreenDrawingArea = DrawingArea{.bits = pixels.data(), .x = 0, .y = 0, .width = static_cast<std::int16_t>(width),
                                        .height = static_cast<std::int16_t>(height), .lineSkip = 0, .zoom = 0};
        ScreenWidth = static_cast<std::uint16_t>(width);
        ScreenHeight = static_cast<std::uint16_t>(height);
        ScreenReady = 1;
        RedrawBlockWidthShift = width % 64 == 0 ? 6 : 5;
        RedrawBlocksPerRow = static_cast<std::uint16_t>((width + (1 << RedrawBlockWidthShift) - 1) >> RedrawBlockWidthShift);
        RedrawBlockRows = static_cast<std::uint16_t>((height + 7) >> 3);
        LandHeightRoutine = [](int, int) { return 0; };
        ParkState.mapViewScrollLimit = 4'350;
        ScreenModeFlags = 0;
        ViewRotation = 0;
        FrameTimeMs = 31;
        TestPaintCalls = 0;
        for (TestWindowLook& look : TestLooks) look = {};
    }

    std::uint8_t& Pixel(int x, int y) { return pixels[static_cast<std::size_t>(y * ScreenWidth + x)]; }

    // Opens a test window of `number` with its look.
    WindowRecord* Open(int x, int y, int width, int height, std::uint16_t flags, std::uint16_t number,
                       WindowClass windowClass = WindowClassAbout, WindowEventRoutine events = nullptr) {
        WindowRecord* window = CreateWindowAt(x, y, width, height, windowClass, flags, events, PaintTestWindow);
        if (window) window->number = number;
        TestLooks[number % 64] = {.colour = static_cast<std::uint8_t>(100 + number), .mix = static_cast<std::uint8_t>(3 + 2 * number)};
        return window;
    }

    // A stick-to-back main view over the whole screen, looking at map (2048, 2048, 0).
    WindowRecord* OpenMainView() {
        WindowRecord* window = CreateWindowAt(0, 0, ScreenWidth, ScreenHeight, WindowClassMainView, WindowFlagStickToBack,
                                              nullptr, PaintViewWindow);
        CreateViewport(*window, 0, 0, ScreenWidth, ScreenHeight, 0, ViewportFocus{.x = 2048, .y = 2048, .z = 0});
        return window;
    }

    // The slow model: each pixel as the top-most opaque window over it paints it, then tinted by
    // every translucent window above that one; 0 where no opaque window lies.
    std::vector<std::uint8_t> ReferenceScreen() const {
        std::vector<std::uint8_t> screen(pixels.size(), 0);
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                auto inside = [&](const WindowRecord& w) { return x >= w.x && x < w.x + w.width && y >= w.y && y < w.y + w.height; };
                int opaque = -1;
                for (int slot = WindowCount - 1; slot >= 0; --slot) {
                    if (!(WindowTable[slot].flags & WindowFlagTranslucent) && inside(WindowTable[slot])) {
                        opaque = slot;
                        break;
                    }
                }
                if (opaque < 0) continue;
                const WindowRecord& base = WindowTable[opaque];
                std::uint8_t value = base.viewport ? ViewPixel(base.viewport->viewX + x - base.viewport->screenX,
                                                               base.viewport->viewY + y - base.viewport->screenY)
                                                   : TestLooks[base.number % 64].colour;
                for (int slot = opaque + 1; slot < WindowCount; ++slot) {
                    const WindowRecord& above = WindowTable[slot];
                    if ((above.flags & WindowFlagTranslucent) && inside(above)) value = TintPixel(value, TestLooks[above.number % 64].mix);
                }
                screen[static_cast<std::size_t>(y * ScreenWidth + x)] = value;
            }
        }
        return screen;
    }

    // The first pixel where the screen and the model differ, as text; empty when none does.
    std::string FirstDifference(const std::vector<std::uint8_t>& expected) const {
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                const std::size_t at = static_cast<std::size_t>(y * ScreenWidth + x);
                if (pixels[at] != expected[at]) {
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(pixels[at]) +
                           " instead of " + std::to_string(expected[at]);
                }
            }
        }
        return "";
    }

    bool BlockMarked(int x, int y) const {
        return RedrawBlockGrid[(y >> 3) * RedrawBlocksPerRow + (x >> RedrawBlockWidthShift)] == RedrawBlockMarked;
    }

    std::vector<std::uint8_t> pixels;
};
