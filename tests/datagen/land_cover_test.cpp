// The generated land art through the game's painters: over the test park, in every rotation, no
// pixel inside a tile's silhouette may be left showing the frame buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "asset_art.h"
#include "asset_tables.h"
#include "draw/image_store.h"
#include "park_picture.h"
#include "render/paint_recording.h"
#include "support/image_set.h"
#include "test_park.h"
#include "world/land.h"
#include "world/map_store.h"
#include "world/sprite_table.h"
#include "world/view_rotation.h"

namespace {

// Renders the test park in the four rotations and checks that pixels inside the tiles' projected
// outlines were painted. The suite setup builds the park once, records which image numbers its
// tiles paint, generates just those images and keeps the resulting bytes in static members; each
// test installs them and unloads them afterwards. The test projects each inner tile to a convex
// hull on screen, marks the pixels whose centres lie in it, then looks for marked pixels still
// holding 0 in the rendered picture.
struct ScreenPoint {
    double x = 0;
    double y = 0;
};

// Positive when o, a, b turn from +x towards +y: (0,0), (1,0), (0,1) gives 1. Zero means the three
// lie on one line.
double Cross(ScreenPoint o, ScreenPoint a, ScreenPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Monotone chain: after sorting by x, then y, one pass builds each side of the hull. Popping on a
// cross product of zero or less drops duplicates and points along an edge, so the remaining
// corners all turn in the positive direction, which the inside test relies on. The input must not
// be empty, as points.size() - 1 would wrap.
std::vector<ScreenPoint> ConvexHull(std::vector<ScreenPoint> points) {
    std::sort(points.begin(), points.end(), [](ScreenPoint a, ScreenPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<ScreenPoint> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // With t one past the first chain's end, the pops here cannot eat into that chain.
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The second pass ends by adding points[0] again, so the last entry repeats the first and is
    // cut off.
    hull.resize(k - 1);
    return hull;
}

class LandCoverTest : public ::testing::Test {
protected:
    // The images the test park's painters enter, learnt by recording every tile in every rotation.
    static void SetUpTestSuite() {
        AssetCatalogue catalogue;
        std::string error;
        ASSERT_TRUE(BuildGameAssetCatalogue(catalogue, error)) << error;
        // The park must stand before the recording below, which reads its tiles.
        Centre = BuildTestPark();
        std::set<int> numbers;
        for (int rotation = 0; rotation < 4; ++rotation) {
            for (int y = 0; y < MapSizeWorld; y += TileSize) {
                for (int x = 0; x < MapSizeWorld; x += TileSize) {
                    for (const PaintRecordedImage& record : RecordTilePaint(x, y, rotation, 0)) {
                        // The mask keeps only the number, so one image recorded with different
                        // upper bits is generated once.
                        numbers.insert(static_cast<int>(record.image & ImageIdNumberMask));
                    }
                }
            }
        }
        numbers.insert(PaletteImage);   // for pictures of a failure
        ImageSet set;
        set.AddColourMaps();
        for (int number : numbers) {
            PaintedImage image = PaintAsset(catalogue, number);
            // The entry must be stored in the encoding the picture was painted in, since only row
            // runs go by the covered mask.
            set.Add(ImageSetEntry{.number = number, .width = image.width, .height = image.height,
                                  .xOffset = image.xOffset, .yOffset = image.yOffset, .flags = image.flags,
                                  .pixels = image.pixels, .covered = image.covered},
                    image.encoding == PaintedRowRuns ? ImageSetRowRuns : ImageSetPlain);
        }
        Index = set.IndexBytes();
        Data = set.DataBytes();
    }
    // Only the images are installed per test; the park stays as the suite setup left it.
    void SetUp() override { ASSERT_TRUE(InstallImageTable(Index, Data)); }
    void TearDown() override {
        ViewRotation = 0;
        UnloadSpriteData();
    }
    static inline std::vector<std::uint8_t> Index;
    static inline std::vector<std::uint8_t> Data;
    static inline TestParkCentre Centre;
};

// A tile's silhouette: its top and, under it, its column down to the lowest land, where the
// faces of the tile and of its neighbours in front must cover it.
TEST_F(LandCoverTest, NoPixelInsideATileShowsTheFrameBufferInAnyRotation) {
    constexpr int Width = 1024;
    constexpr int Height = 768;
    constexpr int CornerX[4] = {TileSize, TileSize, 0, 0};   // corners in slope-bit order
    constexpr int CornerY[4] = {TileSize, 0, 0, TileSize};
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(::testing::Message() << "rotation " << rotation);
        ParkPicture picture = RenderParkPicture(Centre.x, Centre.y, Centre.z, rotation, 0, 0, Width, Height);
        std::vector<std::uint8_t> inside(Width * Height, 0);
        // Silhouettes overlap because the columns reach down behind nearer tiles, so this holds
        // the last tile in loop order that claimed the pixel, or -1 for none.
        std::vector<int> tileOf(Width * Height, -1);
        // The outermost ring of tiles is left out.
        for (int ty = 1; ty < MapSizeTiles - 1; ++ty) {
            for (int tx = 1; tx < MapSizeTiles - 1; ++tx) {
                const MapElement& surface = *GetSurfaceElement(tx * TileSize, ty * TileSize);
                int base = surface.baseHeight * 4;
                std::vector<ScreenPoint> points;
                for (int c = 0; c < 4; ++c) {
                    int x = tx * TileSize + CornerX[c];
                    int y = ty * TileSize + CornerY[c];
                    // Each corner gives a point on the land and one at OffMapLandZ below it, so
                    // the hull is taken over eight points.
                    for (int z : {base + SlopeCornerSteps(GetSurfaceSlope(surface), c) * LandStepZ, OffMapLandZ}) {
                        ViewPoint view = ProjectToView(x, y, z, rotation);
                        ViewPoint screen = ViewToScreen(picture.viewport, view.x, view.y);
                        points.push_back({static_cast<double>(screen.x), static_cast<double>(screen.y)});
                    }
                }
                std::vector<ScreenPoint> hull = ConvexHull(points);
                // The bounds start inside out, so a hull wholly off the picture leaves an empty
                // pixel range once clamped below.
                double left = Width, right = -1, top = Height, bottom = -1;
                for (ScreenPoint p : hull) {
                    left = std::min(left, p.x), right = std::max(right, p.x);
                    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
                }
                for (int py = std::max(0, static_cast<int>(top)); py <= std::min(Height - 1, static_cast<int>(bottom)); ++py) {
                    for (int px = std::max(0, static_cast<int>(left)); px <= std::min(Width - 1, static_cast<int>(right)); ++px) {
                        // Sampling at the pixel's centre with a strict comparison leaves out
                        // pixels whose centre falls exactly on an edge.
                        ScreenPoint centre{px + 0.5, py + 0.5};
                        bool in = true;
                        for (std::size_t i = 0; i < hull.size() && in; ++i) {
                            in = Cross(hull[i], hull[(i + 1) % hull.size()], centre) > 0;
                        }
                        if (in) {
                            inside[static_cast<std::size_t>(py * Width + px)] = 1;
                            tileOf[static_cast<std::size_t>(py * Width + px)] = ty * MapSizeTiles + tx;
                        }
                    }
                }
            }
        }
        int uncovered = 0;
        for (int i = 0; i < Width * Height; ++i) {
            if (inside[static_cast<std::size_t>(i)] != 0 && picture.pixels[static_cast<std::size_t>(i)] == 0) {
                // Only the first five are reported one by one, while the count goes on for the
                // check at the end. Index 2058, for instance, is reported as pixel (10, 2), as
                // rows are 1024 wide.
                if (++uncovered <= 5) {
                    int tile = tileOf[static_cast<std::size_t>(i)];
                    ADD_FAILURE() << "pixel (" << i % Width << ", " << i / Width << ") uncovered, in the silhouette of tile ("
                                  << tile % MapSizeTiles << ", " << tile / MapSizeTiles << ")";
                }
            }
        }
        EXPECT_EQ(uncovered, 0);
    }
}

}  // namespace
