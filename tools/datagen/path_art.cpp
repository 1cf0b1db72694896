// The generated art of path surfaces: a centre with an arm toward each joined edge, the filled
// corners of wide paths, and the four slopes, in each style's colour and surface pattern.
#include "path_art.h"

#include <cmath>

#include "iso_canvas.h"
#include "render/assets.h"
#include "render/path_painter.h"

namespace {

constexpr double Near = 6;    // the path's sides in from the tile's edges
constexpr double Far = 26;
constexpr double Tile = 32;
constexpr double Rise = 16;   // a sloped path climbs one land step

struct Rect {
    double x0, y0, x1, y1;
};

// Edge e's arm, corner c's square (between edges c and c + 1).
constexpr Rect Arms[4] = {{0, Near, Near, Far}, {Near, Far, Far, Tile}, {Far, Near, Tile, Far}, {Near, 0, Far, Near}};
constexpr Rect Corners[4] = {{0, Far, Near, Tile}, {Far, Far, Tile, Tile}, {Far, 0, Tile, Near}, {0, 0, Near, Near}};

double SlopeZ(int direction, double x, double y) {
    switch (direction) {
    case 0: return Rise * (Tile - x) / Tile;
    case 1: return Rise * y / Tile;
    case 2: return Rise * x / Tile;
    case 3: return Rise * (Tile - y) / Tile;
    default: return 0;
    }
}

// The surface's pattern: plain, paving slabs or speckled tarmac.
std::uint8_t SurfaceColour(int ramp, int pattern, bool seeThrough, const WorldPoint& p) {
    int px = static_cast<int>(std::floor(p.x));
    int py = static_cast<int>(std::floor(p.y));
    if (seeThrough && ((px + py) & 1) != 0) {
        return 0;
    }
    int shade = 6;
    if (pattern == 1) {
        shade += ((px / 8 + py / 8) & 1) != 0 ? 1 : -1;
        if (px % 8 == 0 || py % 8 == 0) shade -= 2;
    } else if (pattern == 2) {
        shade += ArtNoise(px, py, ramp) % 3 - 1;
    }
    return RampColour(ramp, shade);
}

}  // namespace

PaintedImage PaintPathArt(const AssetRow& row, int index, int) {
    const int ramp = row.param & PathArtRampMask;
    const int pattern = (row.param >> PathArtPatternShift) & 3;
    const bool seeThrough = (row.param & PathArtUnderground) != 0;
    IsoCanvas canvas;
    auto fill = [&](const Rect& r, int slope) {
        auto z = [slope](double x, double y) { return slope < 0 ? 0.0 : SlopeZ(slope, x, y); };
        const WorldPoint corners[] = {{r.x0, r.y0, z(r.x0, r.y0)}, {r.x1, r.y0, z(r.x1, r.y0)},
                                      {r.x1, r.y1, z(r.x1, r.y1)}, {r.x0, r.y1, z(r.x0, r.y1)}};
        canvas.FillPolygon(corners, [&](const WorldPoint& p) { return SurfaceColour(ramp, pattern, seeThrough, p); });
    };
    if (index >= PathSlopeImageOffset && index < PathSlopeImageOffset + 4) {
        int direction = index - PathSlopeImageOffset;
        fill((direction & 1) == 0 ? Rect{0, Near, Tile, Far} : Rect{Near, 0, Far, Tile}, direction);
        return canvas.Finish();
    }
    int edges = index & 0x0F;
    int corners = 0;
    for (const PathCornerPattern& corner : PathCornerPatterns) {
        if (corner.offset == index) {
            edges = corner.edges;
            corners = corner.corners;
        }
    }
    fill({Near, Near, Far, Far}, -1);
    for (int e = 0; e < 4; ++e) {
        if ((edges >> e) & 1) fill(Arms[e], -1);
        if ((corners >> e) & 1) fill(Corners[e], -1);
    }
    return canvas.Finish();
}
