// The isometric canvas of the generated art.
#include "iso_canvas.h"

#include <algorithm>
#include <cmath>

#include "draw/image_store.h"
#include "palette_art.h"

namespace {

// Projects world polygons, boxes and lines into a buffer of 256 x 288 palette entries around the
// reference point, then crops what was drawn into an image. Polygon fills and lines both end in
// Set, which clips and keeps colour and coverage in step. No depth is kept, so a later shape
// covers an earlier one and callers must draw from back to front. Finish only reads the buffers,
// so it can be called as a probe and drawing can go on. The canvas spans view x -128 to 127 and y
// -192 to 95.
constexpr int CanvasLeft = -128;
constexpr int CanvasTop = -192;
constexpr int CanvasWidth = 256;
constexpr int CanvasHeight = 288;
// Pixel centres are sampled a hair off the exact centre, so a centre never lies on a shared edge.
constexpr double SampleX = 0.5 + 1.0 / 1024;
// The y offset is half the x offset, so an edge running at y = x between whole coordinates cannot
// pass through a sample either.
constexpr double SampleY = 0.5 + 1.0 / 2048;

// Twice the signed area of the triangle a, b, p. The sign tells on which side of the line from a
// to b the point lies, and zero means on it.
double Cross(ViewPointF a, ViewPointF b, ViewPointF p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

std::uint8_t RampColour(int ramp, int shade) {
    // Clamping first lets callers add light to a shade freely; without it, shade 12 would land in
    // the next ramp.
    shade = std::clamp(shade, 0, RampShades - 1);
    if (ramp == RemapRamp) {
        return static_cast<std::uint8_t>(PrimaryRemapFirst + shade);
    }
    return static_cast<std::uint8_t>(FirstRampEntry + ramp * RampShades + shade);
}

int ArtNoise(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, where signed products would overflow. The result
    // depends only on the three arguments, so the art repeats exactly.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374'761'393u + static_cast<std::uint32_t>(y) * 668'265'263u +
                      static_cast<std::uint32_t>(seed) * 2'147'483'647u;
    h = (h ^ (h >> 13)) * 1'274'126'177u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

IsoCanvas::IsoCanvas()
    : pixels_(static_cast<std::size_t>(CanvasWidth * CanvasHeight), 0),
      covered_(static_cast<std::size_t>(CanvasWidth * CanvasHeight), 0) {}

void IsoCanvas::Set(int viewX, int viewY, std::uint8_t colour) {
    int x = viewX - CanvasLeft;
    int y = viewY - CanvasTop;
    // Colour 0 is dropped, so a covered pixel is never 0 and a shade callback can return 0 to
    // leave a hole.
    if (x < 0 || y < 0 || x >= CanvasWidth || y >= CanvasHeight || colour == 0) {
        return;
    }
    // View point (0, 0) becomes x 128, y 192, which is entry 192 * 256 + 128 = 49,280.
    auto at = static_cast<std::size_t>(y * CanvasWidth + x);
    pixels_[at] = colour;
    covered_[at] = 1;
}

std::uint8_t IsoCanvas::Get(int viewX, int viewY) const {
    int x = viewX - CanvasLeft;
    int y = viewY - CanvasTop;
    if (x < 0 || y < 0 || x >= CanvasWidth || y >= CanvasHeight) {
        return 0;
    }
    return pixels_[static_cast<std::size_t>(y * CanvasWidth + x)];
}

// Works from the colour alone because Set never stores 0. Points off the canvas count as not
// covered.
bool IsoCanvas::Covered(int viewX, int viewY) const { return Get(viewX, viewY) != 0; }

void IsoCanvas::FillPolygon(std::span<const WorldPoint> corners,
                            const std::function<std::uint8_t(const WorldPoint&)>& shade) {
    if (corners.size() < 3) {
        return;
    }
    std::vector<ViewPointF> view;
    std::vector<WorldPoint> kept;
    for (const WorldPoint& corner : corners) {
        ViewPointF p = ProjectPoint(corner);
        if (!view.empty() && std::abs(p.x - view.back().x) < 1e-9 && std::abs(p.y - view.back().y) < 1e-9) {
            continue;   // a repeated corner would make an edge of no length
        }
        view.push_back(p);
        kept.push_back(corner);
    }
    // The outline is closed, so a last corner equal to the first is a repeat as well.
    while (view.size() > 1 && std::abs(view.front().x - view.back().x) < 1e-9 && std::abs(view.front().y - view.back().y) < 1e-9) {
        view.pop_back();
        kept.pop_back();
    }
    if (view.size() < 3) {
        return;
    }
    // Sums a fan of triangles from the first corner. The sign gives the winding, so corners may
    // come in either order; a sum near zero means the polygon is seen edge-on and shows nothing.
    double area = 0;
    for (std::size_t i = 0; i < view.size(); ++i) {
        area += Cross(view[0], view[i], view[(i + 1) % view.size()]);
    }
    if (std::abs(area) < 1e-9) {
        return;
    }
    double sign = area > 0 ? 1 : -1;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const ViewPointF& p : view) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The world point under a view point: on the plane of the first three corners.
    const WorldPoint& a = kept[0];
    const WorldPoint& b = kept[1];
    const WorldPoint& c = kept[2];
    ViewPointF va = view[0], vb = view[1], vc = view[2];
    // Solves p = a + u(b - a) + v(c - a) in the view and applies u and v to the world corners. All
    // corners must therefore lie in one plane.
    double det = (vb.x - va.x) * (vc.y - va.y) - (vc.x - va.x) * (vb.y - va.y);
    for (int py = static_cast<int>(std::floor(minY)) - 1; py <= static_cast<int>(std::ceil(maxY)); ++py) {
        for (int px = static_cast<int>(std::floor(minX)) - 1; px <= static_cast<int>(std::ceil(maxX)); ++px) {
            ViewPointF p{px + SampleX, py + SampleY};
            bool inside = true;
            for (std::size_t i = 0; i < view.size() && inside; ++i) {
                // The sample must be strictly on the inner side of every edge, which is why the
                // polygon has to be convex.
                inside = sign * Cross(view[i], view[(i + 1) % view.size()], p) > 0;
            }
            if (!inside) {
                continue;
            }
            WorldPoint world = a;
            // If the first three corners project onto one line there is no solution, and every
            // pixel is shaded as the first corner.
            if (std::abs(det) > 1e-9) {
                double u = ((p.x - va.x) * (vc.y - va.y) - (vc.x - va.x) * (p.y - va.y)) / det;
                double v = ((vb.x - va.x) * (p.y - va.y) - (p.x - va.x) * (vb.y - va.y)) / det;
                world = {a.x + u * (b.x - a.x) + v * (c.x - a.x), a.y + u * (b.y - a.y) + v * (c.y - a.y),
                         a.z + u * (b.z - a.z) + v * (c.z - a.z)};
            }
            Set(px, py, shade(world));
        }
    }
}

void IsoCanvas::FillPolygon(std::span<const WorldPoint> corners, std::uint8_t colour) {
    FillPolygon(corners, [colour](const WorldPoint&) { return colour; });
}

void IsoCanvas::FillBox(const WorldPoint& low, const WorldPoint& high, int ramp, int shade) {
    const WorldPoint top[] = {{low.x, low.y, high.z}, {high.x, low.y, high.z}, {high.x, high.y, high.z}, {low.x, high.y, high.z}};
    const WorldPoint sideX[] = {{high.x, low.y, low.z}, {high.x, high.y, low.z}, {high.x, high.y, high.z}, {high.x, low.y, high.z}};
    const WorldPoint sideY[] = {{low.x, high.y, low.z}, {high.x, high.y, low.z}, {high.x, high.y, high.z}, {low.x, high.y, high.z}};
    // Only the faces turned to the viewer are drawn. With shade 5, the high-x side gets 5, the
    // high-y side 2 and the top 8.
    FillPolygon(sideX, RampColour(ramp, shade));
    FillPolygon(sideY, RampColour(ramp, shade - 3));
    FillPolygon(top, RampColour(ramp, shade + 3));
}

void IsoCanvas::DrawLine(const WorldPoint& a, const WorldPoint& b, std::uint8_t colour, double width) {
    ViewPointF va = ProjectPoint(a);
    ViewPointF vb = ProjectPoint(b);
    double length = std::hypot(vb.x - va.x, vb.y - va.y);
    // Two steps per pixel of length leave no gaps, and the minimum of one keeps a line of no
    // length from dividing by zero.
    int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double x = va.x + (vb.x - va.x) * t;
        double y = va.y + (vb.y - va.y) * t;
        // Extra width goes downward in the view: width 2 colours the row of the line and the one
        // below it.
        for (double dy = 0; dy < width; dy += 1) {
            Set(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y + dy)), colour);
        }
    }
}

PaintedImage IsoCanvas::Finish() const {
    int minX = CanvasWidth, maxX = -1, minY = CanvasHeight, maxY = -1;
    for (int y = 0; y < CanvasHeight; ++y) {
        for (int x = 0; x < CanvasWidth; ++x) {
            if (covered_[static_cast<std::size_t>(y * CanvasWidth + x)]) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    // With nothing drawn, maxX keeps its start value. The single uncovered pixel returned here
    // still has a valid size.
    if (maxX < 0) {
        return PaintedImage{.width = 1, .height = 1, .encoding = PaintedRowRuns, .pixels = {0}, .covered = {0}};
    }
    // The crop's corner is turned back into view coordinates, so the image stays in place relative
    // to the reference point.
    PaintedImage image{.width = static_cast<std::int16_t>(maxX - minX + 1),
                       .height = static_cast<std::int16_t>(maxY - minY + 1),
                       .xOffset = static_cast<std::int16_t>(minX + CanvasLeft),
                       .yOffset = static_cast<std::int16_t>(minY + CanvasTop), .encoding = PaintedRowRuns};
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            auto at = static_cast<std::size_t>(y * CanvasWidth + x);
            image.pixels.push_back(pixels_[at]);
            image.covered.push_back(covered_[at]);
        }
    }
    return image;
}
