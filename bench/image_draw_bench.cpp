// Image drawing in image pixels per second, on the portable and the wide loops. Each case also
// reports `x_copy`: its time over a row-by-row memcpy of the same destination pixels, measured in
// the same run (the remap and glass blits aim at 8 or less).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "bench_baseline.h"
#include "draw/image_codec.h"
#include "draw/image_draw.h"
#include "draw/image_store.h"

namespace {

// Builds a small set of test pictures in three encodings, then times DrawImage on one of them as
// its position moves over an off-screen canvas. Draw picks picture, encoding, mode, zoom and loops
// from its arguments, measures the copy baseline first and divides its own time by it. Both walk
// the same kind of path from the same start. The image table points into buffers held by Keep,
// which are built on the first case and shared by the later ones.
constexpr int CanvasWidth = 1024;
constexpr int CanvasHeight = 768;

enum BenchImage : int { LandTile, WindowSized, Speckled, ColumnClipped, BenchImageCount };
// Indexed by BenchImage, as are Heights and Labels, so the three arrays must keep the enum's
// order.
constexpr int Widths[] = {64, 256, 256, 256};
constexpr int Heights[] = {32, 200, 200, 200};
constexpr const char* Labels[] = {"land tile 64x32", "window 256x200", "speckled 256x200", "window, left 3/4 clipped"};

enum BenchEncoding : int { EncodingRowRuns, EncodingPlainTransparent, EncodingPlainOpaque };
enum BenchMode : int { ModePlain, ModeRemap, ModeGlass };
constexpr const char* ModeNames[] = {"plain", "remap", "glass"};
constexpr const char* EncodingNames[] = {"row runs", "plain transparent", "opaque"};

// Encoding 1 with kind 2 gives image 1012; the step of 10 leaves room for ten kinds per encoding.
constexpr int FirstImage = 1000;   // + encoding * 10 + kind
constexpr int MapColour = 5;

std::vector<std::uint8_t> Canvas(CanvasWidth * CanvasHeight, 3);
// Owns the bytes that the ImageTable records point to, so entries must stay for as long as images
// are drawn. Being non-empty also marks the setup as done.
std::vector<std::vector<std::uint8_t>> Keep;

// A land-tile diamond; a window-sized shape (an object with a hole through it, a few runs a row);
// and the worst case, a window-sized picture speckled with one-pixel runs.
std::vector<std::uint8_t> Covered(int kind) {
    int width = Widths[kind];
    int height = Heights[kind];
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(width * height));
    // The fixed seed gives a kind the same mask on each call, so its three encodings hold the same
    // shape.
    std::mt19937 random(4);
    for (int row = 0; row < height; ++row) {
        // For the 32-row diamond, row 0 gives half = 2 and covers 4 columns; each row adds 4 until
        // rows 15 and 16 cover all 64.
        int half = 2 * (std::min(row, height - 1 - row) + 1);
        for (int column = 0; column < width; ++column) {
            bool in = false;
            if (kind == LandTile) {
                in = std::abs(2 * column - (width - 1)) <= 2 * half;
            } else if (kind == Speckled) {
                in = (column / 16 + row / 8) % 2 == 0 || random() % 8 == 0;
            } else {
                // A disc of radius 120, cut off at top and bottom by the 200-row height, with a
                // hole 59 columns by 39 rows in its middle.
                int dx = column - width / 2;
                int dy = row - height / 2;
                in = dx * dx + dy * dy < 120 * 120 && !(std::abs(dx) < 30 && std::abs(dy) < 20);
            }
            covered[static_cast<std::size_t>(row * width + column)] = in ? 1 : 0;
        }
    }
    return covered;
}

void Install(int number, int kind, int encoding) {
    int width = Widths[kind];
    int height = Heights[kind];
    std::vector<std::uint8_t> covered = Covered(kind);
    std::vector<std::uint8_t> pixels(covered.size());
    bool transparent = encoding != EncodingPlainOpaque;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Colours run from 10 to 209, so 0 occurs just where a transparent encoding has an
        // uncovered pixel. The opaque encoding gives uncovered pixels a colour too.
        pixels[i] = transparent && !covered[i] ? 0 : static_cast<std::uint8_t>(10 + i % 200);
    }
    std::vector<std::uint8_t> data = pixels;
    std::uint16_t flags = encoding == EncodingRowRuns ? ImageFlagRowRuns : transparent ? ImageFlagTransparent : 0;
    if (encoding == EncodingRowRuns) {
        EncodeRowRunImage(pixels, covered, width, height, data);
    }
    // The record must point at the kept copy, since the local buffer ends with this call.
    Keep.push_back(data);
    ImageTable[number] = ImageRecord{.data = Keep.back().data(), .dataBytes = static_cast<std::uint32_t>(data.size()),
                                     .width = static_cast<std::int16_t>(width), .height = static_cast<std::int16_t>(height),
                                     .xOffset = 0, .yOffset = 0, .flags = flags, .smallerImage = 0};
}

void SetUpImages() {
    if (!Keep.empty()) return;
    // Room for the 12 pictures and the colour map, so adding them never reallocates the outer
    // vector.
    Keep.reserve(32);
    for (int kind = 0; kind < BenchImageCount; ++kind) {
        for (int encoding : {EncodingRowRuns, EncodingPlainTransparent, EncodingPlainOpaque}) {
            Install(FirstImage + encoding * 10 + kind, kind, encoding);
        }
    }
    std::vector<std::uint8_t> map(256);
    // A reversing map: colour 0 becomes 255 and 255 becomes 0.
    for (int i = 0; i < 256; ++i) map[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(255 - i);
    Keep.push_back(map);
    ImageTable[RemapImageTable[MapColour]] = ImageRecord{.data = Keep.back().data(), .dataBytes = 256, .width = 256,
                                                         .height = 1, .xOffset = 0, .yOffset = 0, .flags = 0,
                                                         .smallerImage = 0};
}

// Walks the image over the screen as a view full of tiles does; the clipped case keeps it with
// three quarters of its columns left of the area.
struct Walk {
    int x = 0;
    int y = 0;
    // Positions are in canvas pixels. A land tile at zoom 0 steps through x = 0, 37, up to 925;
    // the next step, 962, passes the limit of 960, so x returns to 0 and y moves down 11. The
    // modulo keeps the image's bottom edge on the canvas.
    void Next(int kind, int zoom) {
        int columns = Widths[kind] >> zoom;
        x += 37;
        if (x > CanvasWidth - columns) {
            x = 0;
            y = (y + 11) % (CanvasHeight - (Heights[kind] >> zoom));
        }
    }
    int DrawX(int kind, int zoom) const {
        // Converts to unzoomed coordinates. The clipped image starts between -192 and -185 at zoom
        // 0, leaving 64 to 71 of its 256 columns inside the area.
        return kind == ColumnClipped ? -(Widths[kind] * 3 / 4) + (x % 8) * (1 << zoom) : x << zoom;
    }
};

// A row-by-row memcpy of the pixels the draw writes, over the same walk.
double CopyBaseline(int kind, int zoom) {
    int columns = Widths[kind] >> zoom;
    int rows = Heights[kind] >> zoom;
    // Just the quarter inside the area is copied: 64 columns at zoom 0, 16 at zoom 2.
    if (kind == ColumnClipped) columns /= 4;
    static std::vector<std::uint8_t> source(256 * 200, 7);
    Walk walk;
    return NanosecondsPerCall([&] {
        for (int row = 0; row < rows; ++row) {
            // The modulo keeps the copied row within one canvas line. The full rectangle is
            // copied, whatever the shape's transparent pixels.
            std::memcpy(Canvas.data() + (walk.y + row) * CanvasWidth + walk.x % (CanvasWidth - columns),
                        source.data() + row * Widths[kind], static_cast<std::size_t>(columns));
        }
        walk.Next(kind, zoom);
        benchmark::ClobberMemory();
    });
}

// Args: image kind, encoding, mode, zoom, wide loops.
void Draw(benchmark::State& state) {
    SetUpImages();
    int kind = static_cast<int>(state.range(0));
    int encoding = static_cast<int>(state.range(1));
    int mode = static_cast<int>(state.range(2));
    int zoom = static_cast<int>(state.range(3));
    bool wide = state.range(4) != 0;
    if (!ForcePixelLoops(state, wide)) {
        return;
    }
    ImageId modeBits = mode == ModeRemap ? ImageIdRemap : mode == ModeGlass ? ImageIdGlass : 0;
    ImageId id = MakeImageId(static_cast<std::uint32_t>(FirstImage + encoding * 10 + kind), MapColour, 0, modeBits);
    // The area's size is in unzoomed units, so at zoom 2 it is 4096 by 3072 while the canvas
    // behind it stays 1024 by 768.
    DrawingArea area{.bits = Canvas.data(), .x = 0, .y = 0, .width = static_cast<std::int16_t>(CanvasWidth << zoom),
                     .height = static_cast<std::int16_t>(CanvasHeight << zoom), .lineSkip = 0,
                     .zoom = static_cast<std::uint16_t>(zoom)};
    // This has to come before the RatioTimer, whose clock starts on construction and would
    // otherwise count the baseline too.
    double baseline = CopyBaseline(kind, zoom);
    Walk walk;
    RatioTimer timer(state);
    for (auto _ : state) {
        DrawImage(id, static_cast<std::int16_t>(walk.DrawX(kind, zoom)), static_cast<std::int16_t>(walk.y << zoom), &area);
        walk.Next(kind, zoom);
        benchmark::ClobberMemory();
    }
    timer.Report("x_copy", baseline);
    // The loop choice outlasts the case, so it is set back to wide here.
    UseWidePixelPath(true);
    // Counts the full image at any zoom or clipping: 51,200 pixels a draw for a 256x200 picture.
    state.SetItemsProcessed(state.iterations() * Widths[kind] * Heights[kind]);
    state.SetLabel(std::string(Labels[kind]) + ", " + EncodingNames[encoding] + ", " + ModeNames[mode] + ", zoom " +
                   std::to_string(zoom) + (wide ? ", wide" : ", portable"));
}

// Gives 12 cases per kind and loop choice, 96 in all. The values must follow the order in which
// Draw reads its ranges. Glass is timed just for row runs at zoom 0.
void Cases(benchmark::internal::Benchmark* bench) {
    for (int wide : {0, 1}) {
        for (int kind : {LandTile, WindowSized, Speckled, ColumnClipped}) {
            for (int mode : {ModePlain, ModeRemap, ModeGlass}) {
                bench->Args({kind, EncodingRowRuns, mode, 0, wide});
            }
            bench->Args({kind, EncodingPlainTransparent, ModePlain, 0, wide});
            bench->Args({kind, EncodingPlainTransparent, ModeRemap, 0, wide});
            bench->Args({kind, EncodingPlainOpaque, ModePlain, 0, wide});
            for (int zoom : {1, 2}) {
                bench->Args({kind, EncodingRowRuns, ModePlain, zoom, wide});
                bench->Args({kind, EncodingRowRuns, ModeRemap, zoom, wide});
                bench->Args({kind, EncodingPlainTransparent, ModePlain, zoom, wide});
            }
        }
    }
}

}  // namespace

BENCHMARK(Draw)->Apply(Cases);
