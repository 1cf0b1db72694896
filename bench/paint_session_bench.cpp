// Painting and drawing a main view of a full park of real land: the generated image set (from
// the build's data folder), the land painters as the game installs them, varied heights, slopes
// and terrain, and a few hundred person sprites drawn with a stand-in guest image in two remapped
// colours (paths, scenery and rides are not painted yet). At zoom 0, 1 and 2, at 640x480 and
// 1024x768. Counters: `ms` per frame, `x_fill` the frame's time over one memset of the frame
// measured in the same run, `entries` the paint entries kept per frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bench_baseline.h"
#include "core/park_state.h"
#include "draw/image_codec.h"
#include "draw/image_draw.h"
#include "draw/image_store.h"
#include "render/paint_render.h"
#include "render/paint_session.h"
#include "render/sprite_paint.h"
#include "render/viewport.h"
#include "world/land.h"
#include "world/map_store.h"
#include "world/sprite_table.h"
#include "world/view_rotation.h"

namespace {

constexpr int PersonCount = 400;

std::vector<std::uint8_t> IndexFile;
std::vector<std::uint8_t> DataFile;
std::vector<std::uint8_t> PersonImageData;
std::vector<std::uint8_t> Screen(1024 * 768);
int PersonImage = 0;
bool Ready = false;
std::string Problem;

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The build writes its data set beside the benchmarks, in data/Data.
std::string DataFolder() {
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string folder = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string("./x");
    return folder.substr(0, folder.rfind('/')) + "/data/Data/";
}

// A guest-sized figure, 12 x 28, in the primary and secondary remap ranges like a person image.
void InstallPersonImage() {
    PersonImage = ImageCount - 1;   // the set's last image: nothing on the land draws it
    constexpr int Width = 12;
    constexpr int Height = 28;
    std::vector<std::uint8_t> pixels(Width * Height);
    std::vector<std::uint8_t> covered(pixels.size());
    for (int row = 0; row < Height; ++row) {
        int half = row < 6 ? 2 + row / 3 : row < 18 ? 5 : 3;
        for (int column = 0; column < Width; ++column) {
            bool in = std::abs(2 * column + 1 - Width) <= 2 * half && !(row >= 18 && column >= 5 && column <= 6);
            covered[static_cast<std::size_t>(row * Width + column)] = in;
            pixels[static_cast<std::size_t>(row * Width + column)] =
                static_cast<std::uint8_t>(!in ? 0 : row < 6 ? 0x6B + row % 3 : row < 18 ? 0xF3 + row % 6 : 0xCA + row % 4);
        }
    }
    EncodeRowRunImage(pixels, covered, Width, Height, PersonImageData);
    ImageTable[PersonImage] = ImageRecord{.data = PersonImageData.data(),
                                          .dataBytes = static_cast<std::uint32_t>(PersonImageData.size()),
                                          .width = Width, .height = Height, .xOffset = -Width / 2,
                                          .yOffset = -Height + 2, .flags = ImageFlagRowRuns, .smallerImage = 0};
}

void PaintPerson(std::uint16_t spriteIndex, int z, int) {
    int colours = spriteIndex * 7;
    ImageId id = MakeImageId(static_cast<std::uint32_t>(PersonImage), colours % 32, (colours / 3) % 32,
                             ImageIdRemap | ImageIdTwoColour);
    PaintAddImage(id, 0, 0, 1, 1, 11, static_cast<std::int16_t>(z));
}

// Corner heights of rolling land, in land steps; each tile takes the lowest of its corners as its
// base and raises the corners above it (at most one step: the sharper ones are cut down).
int CornerHeight(int x, int y) {
    double h = 6 + 3.0 * std::sin(x / 9.0) + 2.5 * std::cos(y / 11.0) + 1.5 * std::sin((x + y) / 5.0);
    return std::max(1, static_cast<int>(std::lround(h)));
}

void BuildLand() {
    ResetParkStateBlock();
    InitMapElements();
    ResetSprites();
    for (int ty = 1; ty < MapSizeTiles - 1; ++ty) {
        for (int tx = 1; tx < MapSizeTiles - 1; ++tx) {
            MapElement* surface = MapTilePointers[ty * MapSizeTiles + tx];
            int corners[4] = {CornerHeight(tx + 1, ty + 1), CornerHeight(tx + 1, ty), CornerHeight(tx, ty),
                              CornerHeight(tx, ty + 1)};
            int base = std::min({corners[0], corners[1], corners[2], corners[3]});
            int slope = 0;
            for (int corner = 0; corner < 4; ++corner) {
                if (corners[corner] > base) slope |= 1 << corner;   // HighXHighY, HighXLowY, LowXLowY, LowXHighY
            }
            if (slope == SlopeCornersMask) {
                ++base;
                slope = 0;
            }
            surface->baseHeight = static_cast<std::uint8_t>(base * LandStepUnits);
            surface->clearanceHeight = static_cast<std::uint8_t>(surface->baseHeight + (slope ? LandStepUnits : 0));
            SetSurfaceSlope(*surface, slope);
            SetTerrainStyle(*surface, ((tx / 16) + (ty / 16) * 3) % TerrainStyleCount);
            SetEdgeStyle(*surface, ((tx / 32) + (ty / 32)) % EdgeStyleCount);
            SetGrassLength(*surface, (tx * 3 + ty) % 7);
            surface->data[3] = OwnershipLandOwned;
        }
    }
}

// Persons scattered over the middle of the map, where the views look.
void PlacePersons() {
    std::mt19937 random(11);
    for (int i = 0; i < PersonCount; ++i) {
        std::uint16_t index = CreateSprite(false);
        if (index == SpriteIndexNone) break;
        SpriteRecord& person = ParkState.spriteTable[index];
        person.spriteKind = SpriteKindPerson;
        person.drawHalfWidth = 8;
        person.drawHeightBelow = 28;
        person.drawHeightAbove = 4;
        MoveSpriteToList(index, SpriteListPersons);
        int x = 1'500 + static_cast<int>(random() % 1'100);
        int y = 1'500 + static_cast<int>(random() % 1'100);
        const MapElement* surface = MapTilePointers[(y / 32) * MapSizeTiles + x / 32];
        MoveSprite(index, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                   static_cast<std::int16_t>(surface->baseHeight * 4 + 8));
    }
}

bool SetUp() {
    if (Ready || !Problem.empty()) return Ready;
    std::string folder = DataFolder();
    IndexFile = ReadFile(folder + "ZPG1I.DAT");
    DataFile = ReadFile(folder + "ZPG1.DAT");
    if (!InstallImageTable(IndexFile, DataFile)) {
        Problem = "no generated image set in " + folder + " (build the data first)";
        return false;
    }
    InstallPersonImage();
    SpritePaintHandlers[SpriteKindPerson] = PaintPerson;
    BuildLand();
    PlacePersons();
    Ready = true;
    return true;
}

// Args: width, height, zoom, wide loops.
void PaintMainView(benchmark::State& state) {
    if (!SetUp()) {
        state.SkipWithError(Problem.c_str());
        return;
    }
    int width = static_cast<int>(state.range(0));
    int height = static_cast<int>(state.range(1));
    int zoom = static_cast<int>(state.range(2));
    bool wide = state.range(3) != 0;
    if (!ForcePixelLoops(state, wide)) {
        return;
    }
    ResetViewports();
    ViewRotation = 0;
    int viewport = ClaimViewport(0, 0, width, height, zoom, 2'048, 2'048, 64);
    DrawingArea screen{.bits = Screen.data(), .x = 0, .y = 0, .width = static_cast<std::int16_t>(width),
                       .height = static_cast<std::int16_t>(height)};
    std::size_t frameBytes = static_cast<std::size_t>(width * height);
    double fill = NanosecondsPerCall([&] {
        std::memset(Screen.data(), 10, frameBytes);
        benchmark::ClobberMemory();
    });
    RatioTimer timer(state);
    for (auto _ : state) {
        RenderViewportArea(screen, ViewportTable[viewport]);
        benchmark::DoNotOptimize(Screen.data());
        benchmark::ClobberMemory();
    }
    timer.Report("x_fill", fill);
    state.counters["ms"] = state.counters["x_fill"] * fill / 1e6;
    // Entries per frame: the same view painted column by column, counting what the builders kept.
    long long entries = 0;
    const Viewport& view = ViewportTable[viewport];
    for (int top = 0; top < view.viewHeight; top += 384 << zoom) {
        for (int left = 0; left < view.viewWidth; left += 32 << zoom) {
            CurrentDrawArea = DrawingArea{.x = static_cast<std::int16_t>(view.viewX + left),
                                          .y = static_cast<std::int16_t>(view.viewY + top),
                                          .width = static_cast<std::int16_t>(32 << zoom),
                                          .height = static_cast<std::int16_t>(std::min(384 << zoom, view.viewHeight - top)),
                                          .zoom = static_cast<std::uint16_t>(zoom)};
            ResetPaintSession();
            PaintTilesUnderArea();
            for (PaintEntry* entry = SortPaintList(); entry != nullptr; entry = entry->next) {
                for (PaintEntry* link = entry; link != nullptr; link = link->chained) ++entries;
            }
        }
    }
    state.counters["entries"] = static_cast<double>(entries);
    UseWidePixelPath(true);
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height) + " zoom " + std::to_string(zoom) +
                   (wide ? ", wide loops" : ", portable loops"));
}

void Views(benchmark::internal::Benchmark* bench) {
    for (int wide : {0, 1}) {
        for (int zoom : {0, 1, 2}) {
            bench->Args({640, 480, zoom, wide});
            bench->Args({1024, 768, zoom, wide});
        }
    }
}

}  // namespace

BENCHMARK(PaintMainView)->Apply(Views)->Unit(benchmark::kMillisecond);
