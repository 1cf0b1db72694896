// Image drawing throughput in image pixels per second, next to memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "draw/image_codec.h"
#include "draw/image_draw.h"
#include "draw/image_store.h"

namespace {

constexpr int CanvasWidth = 1024;
constexpr int CanvasHeight = 768;

enum BenchImage { LandTile, WindowSized, Speckled, BenchImageCount };
constexpr int Widths[] = {64, 256, 256};
constexpr int Heights[] = {32, 200, 200};
constexpr const char* Labels[] = {"land tile 64x32", "window 256x200", "speckled 256x200"};

constexpr int PlainOpaqueImage = 1000;
constexpr int PlainTransparentImage = 1010;
constexpr int RowRunImage = 1020;

std::vector<std::uint8_t> Canvas(CanvasWidth * CanvasHeight, 3);
std::vector<std::vector<std::uint8_t>> Keep;

// A land-tile diamond; a window-sized shape (an object with a hole through it, a few runs a row);
// and the worst case, a window-sized picture speckled with one-pixel runs.
std::vector<std::uint8_t> Covered(int kind) {
    int width = Widths[kind];
    int height = Heights[kind];
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(width * height));
    std::mt19937 random(4);
    for (int row = 0; row < height; ++row) {
        int half = 2 * (std::min(row, height - 1 - row) + 1);
        for (int column = 0; column < width; ++column) {
            bool in = false;
            if (kind == LandTile) {
                in = std::abs(2 * column - (width - 1)) <= 2 * half;
            } else if (kind == WindowSized) {
                int dx = column - width / 2;
                int dy = row - height / 2;
                in = dx * dx + dy * dy < 120 * 120 && !(std::abs(dx) < 30 && std::abs(dy) < 20);
            } else {
                in = (column / 16 + row / 8) % 2 == 0 || random() % 8 == 0;
            }
            covered[static_cast<std::size_t>(row * width + column)] = in ? 1 : 0;
        }
    }
    return covered;
}

void Install(int number, int kind, std::uint16_t flags) {
    int width = Widths[kind];
    int height = Heights[kind];
    std::vector<std::uint8_t> covered = Covered(kind);
    std::vector<std::uint8_t> pixels(covered.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = (flags & ImageFlagTransparent) && !covered[i] ? 0 : static_cast<std::uint8_t>(10 + i % 200);
    }
    std::vector<std::uint8_t> data = pixels;
    if (flags & ImageFlagRowRuns) {
        EncodeRowRunImage(pixels, covered, width, height, data);
    }
    Keep.push_back(data);
    ImageTable[number] = ImageRecord{.data = Keep.back().data(), .dataBytes = static_cast<std::uint32_t>(data.size()),
                                     .width = static_cast<std::int16_t>(width), .height = static_cast<std::int16_t>(height),
                                     .xOffset = 0, .yOffset = 0, .flags = flags, .smallerImage = 0};
}

void SetUpImages() {
    if (!Keep.empty()) return;
    Keep.reserve(16);
    for (int kind = 0; kind < BenchImageCount; ++kind) {
        Install(PlainOpaqueImage + kind, kind, 0);
        Install(PlainTransparentImage + kind, kind, ImageFlagTransparent);
        Install(RowRunImage + kind, kind, ImageFlagRowRuns);
    }
    std::vector<std::uint8_t> map(256);
    for (int i = 0; i < 256; ++i) map[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(255 - i);
    Keep.push_back(map);
    ImageTable[RemapImageTable[5]] = ImageRecord{.data = Keep.back().data(), .dataBytes = 256, .width = 256, .height = 1,
                                                 .xOffset = 0, .yOffset = 0, .flags = 0, .smallerImage = 0};
}

DrawingArea ScreenArea(int zoom) {
    return DrawingArea{.bits = Canvas.data(), .x = 0, .y = 0, .width = static_cast<std::int16_t>(CanvasWidth << zoom),
                       .height = static_cast<std::int16_t>(CanvasHeight << zoom), .lineSkip = 0,
                       .zoom = static_cast<std::uint16_t>(zoom)};
}

// Draws at positions that walk over the screen, as a view full of tiles does.
void RunDraw(benchmark::State& state, ImageId id, int zoom) {
    SetUpImages();
    int kind = static_cast<int>(state.range(0));
    DrawingArea area = ScreenArea(zoom);
    int step = 1 << zoom;
    int x = 0;
    int y = 0;
    for (auto _ : state) {
        DrawImage(id + static_cast<ImageId>(kind), static_cast<std::int16_t>(x * step), static_cast<std::int16_t>(y * step), &area);
        x += 37;
        if (x > CanvasWidth - Widths[kind]) { x = 0; y = (y + 11) % (CanvasHeight - Heights[kind]); }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Widths[kind] * Heights[kind]);
    state.SetLabel(Labels[kind]);
}

void MemcpyRows(benchmark::State& state) {
    SetUpImages();
    int kind = static_cast<int>(state.range(0));
    const std::uint8_t* source = ImageTable[PlainOpaqueImage + kind].data;
    int x = 0;
    int y = 0;
    for (auto _ : state) {
        for (int row = 0; row < Heights[kind]; ++row) {
            std::memcpy(Canvas.data() + (y + row) * CanvasWidth + x, source + row * Widths[kind], static_cast<std::size_t>(Widths[kind]));
        }
        x += 37;
        if (x > CanvasWidth - Widths[kind]) { x = 0; y = (y + 11) % (CanvasHeight - Heights[kind]); }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Widths[kind] * Heights[kind]);
    state.SetLabel(Labels[kind]);
}

void PlainOpaque(benchmark::State& state) { RunDraw(state, PlainOpaqueImage, 0); }
void PlainTransparent(benchmark::State& state) { RunDraw(state, PlainTransparentImage, 0); }
void RowRunTransparent(benchmark::State& state) { RunDraw(state, RowRunImage, 0); }
void RowRunRemap(benchmark::State& state) { RunDraw(state, MakeImageId(RowRunImage, 5, 0, ImageIdRemap), 0); }
void PlainRemap(benchmark::State& state) { RunDraw(state, MakeImageId(PlainTransparentImage, 5, 0, ImageIdRemap), 0); }
void RowRunGlass(benchmark::State& state) { RunDraw(state, MakeImageId(RowRunImage, 5, 0, ImageIdGlass), 0); }
void RowRunZoom1(benchmark::State& state) { RunDraw(state, RowRunImage, 1); }
void RowRunZoom2(benchmark::State& state) { RunDraw(state, RowRunImage, 2); }
void PlainTransparentZoom1(benchmark::State& state) { RunDraw(state, PlainTransparentImage, 1); }

}  // namespace

BENCHMARK(MemcpyRows)->Arg(LandTile)->Arg(WindowSized)->Arg(Speckled);
BENCHMARK(PlainOpaque)->Arg(LandTile)->Arg(WindowSized)->Arg(Speckled);
BENCHMARK(PlainTransparent)->Arg(LandTile)->Arg(WindowSized)->Arg(Speckled);
BENCHMARK(RowRunTransparent)->Arg(LandTile)->Arg(WindowSized)->Arg(Speckled);
BENCHMARK(RowRunRemap)->Arg(LandTile)->Arg(WindowSized)->Arg(Speckled);
BENCHMARK(PlainRemap)->Arg(LandTile)->Arg(WindowSized)->Arg(Speckled);
BENCHMARK(RowRunGlass)->Arg(LandTile)->Arg(WindowSized)->Arg(Speckled);
BENCHMARK(RowRunZoom1)->Arg(LandTile)->Arg(WindowSized)->Arg(Speckled);
BENCHMARK(RowRunZoom2)->Arg(LandTile)->Arg(WindowSized)->Arg(Speckled);
BENCHMARK(PlainTransparentZoom1)->Arg(LandTile)->Arg(WindowSized)->Arg(Speckled);
