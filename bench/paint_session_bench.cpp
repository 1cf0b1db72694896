// Painting and drawing a 1024 x 768 main view of a full, built-up map at zoom 0 (built_up_park.h).
// Reports milliseconds per frame and entries per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "built_up_park.h"
#include "core/park_state.h"
#include "draw/image_draw.h"
#include "render/paint_render.h"
#include "render/paint_session.h"
#include "render/viewport.h"
#include "world/view_rotation.h"

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
std::vector<std::uint8_t> Screen(ScreenWidth * ScreenHeight);
long long EntriesThisFrame;

void BM_PaintMainView(benchmark::State& state) {
    SetUpBuiltUpPark();
    ResetViewports();
    ViewRotation = static_cast<std::uint8_t>(state.range(0));
    int viewport = ClaimViewport(0, 0, ScreenWidth, ScreenHeight, 0, 2048, 2048, 32);
    DrawingArea screen{.bits = Screen.data(), .x = 0, .y = 0, .width = ScreenWidth, .height = ScreenHeight};
    for (auto _ : state) {
        RenderViewportArea(screen, ViewportTable[viewport]);
        benchmark::DoNotOptimize(Screen.data());
        benchmark::ClobberMemory();
    }
    // Entries per frame: the same view painted column by column, counting what the builders kept.
    EntriesThisFrame = 0;
    const Viewport& view = ViewportTable[viewport];
    for (int top = 0; top < view.viewHeight; top += 384) {
        for (int left = 0; left < view.viewWidth; left += 32) {
            CurrentDrawArea = DrawingArea{.x = static_cast<std::int16_t>(view.viewX + left),
                                          .y = static_cast<std::int16_t>(view.viewY + top), .width = 32,
                                          .height = static_cast<std::int16_t>(std::min(384, view.viewHeight - top))};
            ResetPaintSession();
            PaintTilesUnderArea();
            for (PaintEntry* entry = SortPaintList(); entry != nullptr; entry = entry->next) {
                for (PaintEntry* link = entry; link != nullptr; link = link->chained) {
                    ++EntriesThisFrame;
                }
            }
        }
    }
    state.counters["entries"] = static_cast<double>(EntriesThisFrame);
    state.SetLabel("rotation " + std::to_string(state.range(0)));
}
BENCHMARK(BM_PaintMainView)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
