// The window system over a 1024 x 768 screen: a full-screen main view of the built-up map with
// six windows over it (the toolbars, three windows and the translucent error window). Measures a full redraw of the screen, and a scroll of the
// main view by 8 pixels (moved pixels and the strips uncovered), with its ratio to the full redraw.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "built_up_park.h"
#include "draw/draw_rect.h"
#include "draw/screen.h"
#include "ui/window.h"
#include "ui/window_redraw.h"
#include "ui/window_viewport.h"

namespace {

constexpr int Width = 1024;
constexpr int Height = 768;

std::vector<std::uint8_t> Pixels(Width * Height);

void PaintMainView(WindowRecord& window, WindowPaintMode mode, const DrawingArea* area, int) {
    if (mode == WindowPaintDraw) DrawWindowViewport(window, *area);
}

void PaintPanel(WindowRecord& window, WindowPaintMode mode, const DrawingArea* area, int) {
    if (mode != WindowPaintDraw) return;
    const std::uint32_t colour = (window.flags & WindowFlagTranslucent) ? FillRecolour | 45 : 100u + window.number;
    FillRectangle(window.x, static_cast<std::int16_t>(window.x + window.width - 1), window.y,
                  static_cast<std::int16_t>(window.y + window.height - 1), colour, area);
}

void OpenScreenAndWindows() {
    SetUpBuiltUpPark();
    ScreenDrawingArea = DrawingArea{.bits = Pixels.data(), .x = 0, .y = 0, .width = Width, .height = Height};
    ScreenWidth = Width;
    ScreenHeight = Height;
    ScreenReady = 1;
    RedrawBlockWidthShift = 6;
    RedrawBlocksPerRow = Width / 64;
    RedrawBlockRows = Height / 8;
    ClearWindowTable();
    ResetViewports();
    WindowRecord* main = CreateWindowAt(0, 0, Width, Height, WindowClassMainView, WindowFlagStickToBack, nullptr, PaintMainView);
    CreateViewport(*main, 0, 0, Width, Height, 0, ViewportFocus{.x = 2048, .y = 2048, .z = 32});
    struct Panel {
        int x, y, w, h;
        std::uint16_t flags;
    };
    // The two toolbars, three windows of the sizes the ride, guest and park windows have, and the
    // translucent error window in the middle.
    const Panel panels[] = {
        {0, 0, Width, 28, WindowFlagStickToFront},
        {0, Height - 34, Width, 34, WindowFlagStickToFront},
        {10, 40, 316, 207, 0},
        {700, 60, 192, 157, 0},
        {120, 430, 230, 174, 0},
        {(Width - 240) / 2, (Height - 42) / 2, 240, 42, WindowFlagStickToFront | WindowFlagTranslucent},
    };
    std::uint16_t number = 1;
    for (const Panel& panel : panels) {
        CreateWindowAt(panel.x, panel.y, panel.w, panel.h, WindowClassAbout, panel.flags, nullptr, PaintPanel)->number = number++;
    }
    for (int slot = 0; slot < WindowCount; ++slot) WindowTable[slot].flags &= static_cast<std::uint16_t>(~WindowFlagFlashMask);
}

void FullRedraw() {
    InvalidateScreen();
    DrawDirtyBlocks();
}

void BM_FullRedraw(benchmark::State& state) {
    OpenScreenAndWindows();
    for (auto _ : state) {
        FullRedraw();
        benchmark::DoNotOptimize(Pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void ScrollBy(WindowRecord& main, int dx) { SetViewportPosition(main, main.viewport->viewX + dx, main.viewport->viewY); }

// The fastest of several rounds of `count` calls, in seconds per call: the machine's other load
// only ever adds time.
template <typename Work>
double FastestPerCall(Work work, int rounds, int count) {
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) work(i);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count);
    }
    return best;
}

void BM_ScrollMainView8(benchmark::State& state) {
    OpenScreenAndWindows();
    FullRedraw();
    WindowRecord& main = *GetMainWindow();
    int step = 8;
    for (auto _ : state) {
        ScrollBy(main, step);
        step = -step;   // back and forth over the same ground
        benchmark::DoNotOptimize(Pixels.data());
        benchmark::ClobberMemory();
    }
    // Both timed here in alternating rounds, so that the ratio comes out of one run.
    double full = 1e9;
    double scroll = 1e9;
    for (int round = 0; round < 200; ++round) {
        full = std::min(full, FastestPerCall([](int) { FullRedraw(); }, 1, 2));
        scroll = std::min(scroll, FastestPerCall([&](int i) { ScrollBy(main, i % 2 ? -8 : 8); }, 1, 4));
    }
    state.counters["full_ms"] = full * 1e3;
    state.counters["scroll_ms"] = scroll * 1e3;
    state.counters["ratio_to_full"] = scroll / full;
}
BENCHMARK(BM_ScrollMainView8)->Unit(benchmark::kMillisecond);

}  // namespace
