// The land's generated art.
#include "land_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "font_glyphs.h"
#include "iso_canvas.h"
#include "painter_boxes.h"
#include "palette_art.h"
#include "render/assets.h"
#include "render/surface_painter.h"
#include "world/assets.h"
#include "world/land.h"

namespace {

// Paints the land's images: tile tops, overlays, cliff faces and tunnels, water, markers and tool
// pictures. Each painter takes its variant from row.param and its place in the set from the index,
// draws on its own IsoCanvas and returns the canvas's Finish. Sloped tops go from TopCorners
// through FillTop, which splits them into two triangles, lights each one and asks a callback for
// every pixel's colour, 0 leaving it empty. Texture noise is computed from tile coordinates and a
// look or style number, so the same request gives the same image.
constexpr double Tile = 32;

// The corners of a tile top in the painter's frame: 0 (32, 32), 1 (32, 0), 2 (0, 0), 3 (0, 32).
std::array<WorldPoint, 4> TopCorners(int viewSlope, double lift = 0, double clampLow = -1e9, double clampHigh = 1e9) {
    // Corners with neighbouring numbers share a tile edge, so code that walks the rim can step
    // with (c + 1) & 3.
    constexpr double X[4] = {Tile, Tile, 0, 0};
    constexpr double Y[4] = {Tile, 0, 0, Tile};
    std::array<WorldPoint, 4> corners{};
    for (int c = 0; c < 4; ++c) {
        double z = SlopeCornerSteps(viewSlope, c) * LandStepZ + lift;
        corners[static_cast<std::size_t>(c)] = {X[c], Y[c], std::clamp(z, clampLow, clampHigh)};
    }
    return corners;
}

// The two triangles of a tile top, split along the diagonal whose corners stand level.
std::array<std::array<WorldPoint, 3>, 2> TopTriangles(const std::array<WorldPoint, 4>& c) {
    // Four corners of a slope need not lie in one plane, but three do, as FillPolygon needs. If
    // corners 0 and 2 differ in height, the other diagonal is used without a test.
    if (c[0].z == c[2].z) {
        return {{{c[1], c[2], c[0]}, {c[3], c[0], c[2]}}};
    }
    return {{{c[2], c[3], c[1]}, {c[0], c[1], c[3]}}};
}

// -1 .. +1: how much a triangle faces the light (from high x, a little from low y, above).
double Lighting(const std::array<WorldPoint, 3>& t) {
    double ux = t[1].x - t[0].x, uy = t[1].y - t[0].y, uz = t[1].z - t[0].z;
    double vx = t[2].x - t[0].x, vy = t[2].y - t[0].y, vz = t[2].z - t[0].z;
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (length < 1e-9) {
        return 0;
    }
    // The normal is turned upward, so the order of a triangle's corners does not affect its light.
    if (nz < 0) {
        nx = -nx, ny = -ny, nz = -nz;
    }
    constexpr double Lx = 0.55, Ly = -0.25, Lz = 0.8;
    double flat = Lz;
    // Subtracting the value of a level tile makes level ground 0. A slope that faces high x and
    // rises 16 over 32 gives (0.96 - 0.8) * 2.2, about 0.36; one facing low x gives about -0.73.
    return ((nx * Lx + ny * Ly + nz * Lz) / length - flat) * 2.2;
}

// Draws both triangles of a top, each pixel coloured from its world point and the light.
template <typename Shade>
void FillTop(IsoCanvas& canvas, const std::array<WorldPoint, 4>& corners, Shade shade) {
    for (const auto& triangle : TopTriangles(corners)) {
        // The light is found once per triangle, so a fold in the tile shows as a change of shade
        // along the diagonal.
        double light = Lighting(triangle);
        canvas.FillPolygon(triangle, [&](const WorldPoint& p) { return shade(p, light); });
    }
}

// An edge-on top covers no pixel centre: its rim is drawn instead, so it can still be seen and picked.
void OutlineIfEmpty(IsoCanvas& canvas, const std::array<WorldPoint, 4>& corners, std::uint8_t colour) {
    PaintedImage probe = canvas.Finish();
    // An empty canvas finishes as one uncovered pixel, so the coverage must be looked at to tell
    // it from a single drawn one. This only makes sense after the top has been filled.
    if (probe.width > 1 || probe.height > 1 || (!probe.covered.empty() && probe.covered[0] != 0)) {
        return;
    }
    for (int c = 0; c < 4; ++c) {
        canvas.DrawLine(corners[static_cast<std::size_t>(c)], corners[static_cast<std::size_t>((c + 1) & 3)], colour);
    }
}

// Light 0.36 adds one shade and -0.73 takes off three. The result may leave 0 to 11; RampColour
// clamps it.
int Shade(int base, double light) { return base + static_cast<int>(std::lround(light * 4)); }

struct Look {
    int ramp = 15;
    int shade = 6;
};

std::uint8_t StyleColour(int look, const WorldPoint& p, double light, int parity) {
    // Parity bit 0 moves the noise by a tile in x and bit 1 in y, so the four tiles of a 2 x 2
    // block have different grain.
    int x = static_cast<int>(std::floor(p.x)) + 32 * (parity & 1);
    int y = static_cast<int>(std::floor(p.y)) + 32 * (parity >> 1);
    int noise = ArtNoise(x, y, look);
    // One value for each 4 x 4 patch, with another seed so that patches do not follow the fine
    // grain.
    int coarse = ArtNoise(x / 4, y / 4, look + 20);
    switch (look) {
    // The comparisons count as 0 or 1: noise 20 gives shade 7, noise 100 gives 6 and noise 240
    // gives 5, before the light is added.
    case TerrainStyleGrass: return RampColour(15, Shade(6 + (noise < 40) - (noise > 225), light));
    case TerrainStyleSand: return RampColour(17, Shade(7 + (noise < 60) - (noise > 215), light));
    case TerrainStyleBrownDirt: return RampColour(7, Shade(5 + (coarse < 80) - (noise > 200), light));
    case TerrainStyleGreyRock: return RampColour(0, Shade(6 + (coarse < 70) - (coarse > 190) - (noise > 230), light));
    case TerrainStyleMartian: return RampColour(5, Shade(3 + (coarse < 90) - (noise > 210), light));
    case TerrainStyleCheckerboard:
    case LandTopLookOddCheckerboard: {
        // Fields are 16 units wide. Point (8, 8) is light in one look and dark in the other, so
        // the two are exact opposites. This `light` hides the parameter, and the shade is built
        // with 0, so the fields do not change with the slope.
        bool light = ((p.x < 16) == (p.y < 16)) == (look == TerrainStyleCheckerboard);
        return RampColour(0, Shade(light ? 9 : 3, 0));
    }
    case TerrainStyleDirtAndGrass:
        return coarse < 100 ? RampColour(15, Shade(5 + (noise < 60), light)) : RampColour(7, Shade(5 - (noise > 200), light));
    case TerrainStyleRoofingTiles: {
        int row = static_cast<int>(std::floor(p.x)) % 8;
        // Every second course is shifted by half a tile: joints lie at y 0 and 8 in the course
        // from x 0, and at y 4 and 12 in the one from x 8.
        int column = (static_cast<int>(std::floor(p.y)) + (static_cast<int>(std::floor(p.x)) / 8 % 2) * 4) % 8;
        return RampColour(9, Shade(row == 7 || column == 0 ? 3 : 5, light));
    }
    case LandTopLookMownGrass:
    case LandTopLookMownGrassTurned: {
        // Stripes 8 units wide alternate between shades 5 and 6; the turned look runs them across
        // the other axis.
        int band = static_cast<int>(std::floor(look == LandTopLookMownGrass ? p.y : p.x)) / 8 % 2;
        return RampColour(16, Shade(5 + band - (noise > 230), light));
    }
    case LandTopLookLongGrass: return RampColour(15, Shade(5 + (noise < 70) - (noise > 190), light));
    default: return RampColour(15, Shade(4 + (noise < 50) - (noise > 170) - (coarse > 220), light));   // longest
    }
}

}  // namespace

PaintedImage PaintLandTopArt(const AssetRow& row, int index, int) {
    int look = row.param & 0x0F;
    bool grid = (row.param & LandTopGrid) != 0;
    int parity = (row.param >> LandTopParityShift) & 3;
    // The index numbers images, not slopes, so it is translated first. It must lie within the
    // table, since nothing checks it here.
    int viewSlope = SurfaceSlopeOfImage[static_cast<std::size_t>(index)];
    IsoCanvas canvas;
    std::array<WorldPoint, 4> corners = TopCorners(viewSlope);
    FillTop(canvas, corners, [&](const WorldPoint& p, double light) {
        // Lines are drawn only along the two low edges, so neighbouring tiles share one line
        // between them rather than two side by side.
        if (grid && (p.x < 1.0 || p.y < 1.0)) {
            return RampColour(0, Shade(3, light));
        }
        return StyleColour(look, p, light, parity);
    });
    OutlineIfEmpty(canvas, corners, RampColour(0, 4));
    return canvas.Finish();
}

PaintedImage PaintLandOverlayArt(const AssetRow& row, int index, int) {
    int kind = row.param & 0x0F;
    int viewSlope = SurfaceSlopeOfImage[static_cast<std::size_t>(index)];
    IsoCanvas canvas;
    std::array<WorldPoint, 4> corners = TopCorners(viewSlope);
    // Distance to the nearest tile edge: point (5, 20) gives min(5, 27, 20, 12) = 5.
    auto band = [](const WorldPoint& p) { return std::min({p.x, Tile - p.x, p.y, Tile - p.y}); };
    // Quarters carry the number of the TopCorners corner they contain, so (20, 20) is quarter 0
    // and (20, 5) is quarter 1.
    auto quarter = [](const WorldPoint& p) { return p.x >= 16 ? (p.y >= 16 ? 0 : 1) : (p.y < 16 ? 2 : 3); };
    // Each part has its own run of remap entries, and the light picks one of three shades in it.
    // The clamp to 0 to 2 keeps a steep slope from reaching into the next part's run.
    auto selectionShade = [](int part, double light) {
        return static_cast<std::uint8_t>(PrimaryRemapFirst + part * SelectionShadesPerPart +
                                         std::clamp(1 + static_cast<int>(std::lround(light * 2)), 0, 2));
    };
    switch (kind) {
    case LandOverlayUndergroundOutline:
        for (int c = 0; c < 4; ++c) {
            canvas.DrawLine(corners[static_cast<std::size_t>(c)], corners[static_cast<std::size_t>((c + 1) & 3)],
                            RampColour(0, 10));
        }
        break;
    case LandOverlayOwned:
    case LandOverlayRightsOwned:
    case LandOverlayPatrolArea:
        FillTop(canvas, corners, [&](const WorldPoint& p, double light) -> std::uint8_t {
            double edge = band(p);
            if (kind == LandOverlayOwned) {
                return edge < 3 ? RampColour(4, Shade(9, light)) : 0;
            }
            if (kind == LandOverlayRightsOwned) {
                // The sum of x and y switches the border on and off every 4 units, which gives
                // dashes.
                return edge < 3 && static_cast<int>(std::floor(p.x + p.y)) / 4 % 2 == 0 ? RampColour(13, Shade(9, light)) : 0;
            }
            return edge < 4 ? RampColour(RemapRamp, Shade(7, light)) : 0;
        });
        break;
    case LandOverlaySelection:
        FillTop(canvas, corners, [&](const WorldPoint& p, double light) { return selectionShade(quarter(p), light); });
        break;
    case LandOverlaySelectionOutline:
        FillTop(canvas, corners, [&](const WorldPoint& p, double light) -> std::uint8_t {
            // Distance to the nearest edge of the 16-unit quarter: x 14.5 is 1.5 from the middle
            // line and is drawn, while x 14 is exactly 2 away and is not.
            double inQuarter = std::min({std::fmod(p.x, 16.0), 16 - std::fmod(p.x, 16.0), std::fmod(p.y, 16.0),
                                         16 - std::fmod(p.y, 16.0)});
            return inQuarter < 2 ? selectionShade(quarter(p), light) : 0;
        });
        break;
    default:   // LandOverlaySelectionEdges: 0 low x, 1 high y, 2 high x, 3 low y
        FillTop(canvas, corners, [&](const WorldPoint& p, double light) -> std::uint8_t {
            // The order of the tests settles the corners: a point near both low x and low y
            // belongs to part 0.
            if (p.x < 4) return selectionShade(0, light);
            if (p.y > Tile - 4) return selectionShade(1, light);
            if (p.x > Tile - 4) return selectionShade(2, light);
            if (p.y < 4) return selectionShade(3, light);
            return 0;
        });
        break;
    }
    return canvas.Finish();
}

namespace {

// How a cliff style looks: its ramp, its base shade and its pattern. The block length matters only
// to the block pattern; the others use fixed spacings.
struct EdgeLook {
    int ramp = 0;
    int shade = 6;
    int pattern = 0;   // 0 rock, 1 blocks, 2 planks, 3 rivets
    int block = 8;
};
// Indexed directly by edge style, so the order of the entries is the order of the styles.
constexpr EdgeLook EdgeLooks[] = {
    {7, 4, 0, 6}, {9, 5, 1, 8}, {5, 3, 3, 8}, {7, 6, 2, 6}, {0, 6, 1, 10}, {4, 6, 1, 10}, {0, 2, 2, 6}, {8, 5, 1, 10},
};
static_assert(std::size(EdgeLooks) == EdgeStyleCount);

std::uint8_t EdgeColour(int style, double along, double up, int shift) {
    const EdgeLook& look = EdgeLooks[style];
    int a = static_cast<int>(std::floor(along));
    int u = static_cast<int>(std::floor(up));
    int shade = look.shade + shift;
    switch (look.pattern) {
    case 0: shade += (ArtNoise(a / 3, u / 3, style) < 90) - (ArtNoise(a, u, style) > 220); break;
    case 1: {
        // Adding 64 keeps the remainder from going negative for heights down to -64, so courses go
        // on evenly below the reference height.
        int row = (u + 64) / 4;
        // Courses are 4 high and odd ones shift by half a block. With block 8, joints stand at 0
        // and 8 at height 0, and at 4 and 12 at height 4.
        bool joint = (u + 64) % 4 == 0 || (a + (row % 2) * look.block / 2) % look.block == 0;
        if (joint) return RampColour(0, 8 + shift / 2);
        break;
    }
    // A seam two shades darker every 6 units, with the grain stretched to 4 units high so that it
    // runs upright.
    case 2: shade += (a % 6 == 0) ? -2 : (ArtNoise(a, u / 4, style) > 200); break;
    // A bright spot every 8 units both ways; elsewhere patches of 2 x 2 may be one shade darker.
    default: shade += (a % 8 == 4 && (u + 64) % 8 == 4) ? 3 : -(ArtNoise(a / 2, u / 2, style) > 180); break;
    }
    return RampColour(look.ramp, shade);
}

// A face piece (0 full, 1 top to start, 2 top to end, 3 bottom with a higher start, 4 with a
// higher end) of a face perpendicular to x (alongX false) or to y, 2 units in front of the
// reference point, its start at 0 and end at 32 along the face.
std::array<double, 4> FacePieceHeights(int piece) {   // bottom at start, bottom at end, top at start, top at end
    // A slanted piece has no height at one end: {0, 0, 16, 0} is a triangle, full at the start.
    // The two corners that then coincide are merged by FillPolygon.
    switch (piece) {
    case FacePieceTopToStart: return {0, 0, 16, 0};
    case FacePieceTopToEnd: return {0, 0, 0, 16};
    case FacePieceBottomStartHigher: return {16, 0, 16, 16};
    case FacePieceBottomEndHigher: return {0, 16, 16, 16};
    default: return {0, 0, 16, 16};
    }
}

// Puts a point given by distance along the face and height into the world, so a shape is described
// once for both face directions.
WorldPoint OnFace(bool alongX, double along, double up) {
    return alongX ? WorldPoint{along, FaceImageInset, up} : WorldPoint{FaceImageInset, along, up};
}

}  // namespace

PaintedImage PaintLandEdgeArt(const AssetRow& row, int index, int) {
    int style = std::clamp(row.param & 0x0F, 0, EdgeStyleCount - 1);
    int part = (row.param >> LandEdgePartShift) & 0x0F;
    IsoCanvas canvas;
    if (part == LandEdgeFaces || part == LandEdgeUndergroundFaces) {
        // Indices come in runs of FaceSetAlongX, for faces along y and along x in turn. This takes
        // the direction out: FaceSetAlongX + 1 becomes piece 1, the same as index 1.
        int piece = index % FaceSetAlongX + index / (2 * FaceSetAlongX) * (2 * FaceSetAlongX);
        bool alongX = index % (2 * FaceSetAlongX) >= FaceSetAlongX;
        // Faces along x are darker than faces along y, and underground faces lose three more
        // shades.
        int shift = (alongX ? -2 : 1) + (part == LandEdgeUndergroundFaces ? -3 : 0);
        auto colour = [&](const WorldPoint& p) {
            double along = alongX ? p.x : p.y;
            return EdgeColour(style, along, p.z, shift);
        };
        if (piece == FacePieceCrossAtStart || piece == FacePieceCrossAtEnd) {
            // The edges cross halfway along, half a step up.
            double end = piece == FacePieceCrossAtStart ? 0 : Tile;
            // The triangle spans the full step at one end and narrows to the crossing point in the
            // middle.
            const WorldPoint corners[] = {OnFace(alongX, end, 0), OnFace(alongX, end, LandStepZ),
                                          OnFace(alongX, Tile / 2, LandStepZ / 2.0)};
            canvas.FillPolygon(corners, colour);
        } else {
            std::array<double, 4> h = FacePieceHeights(piece % FaceSetAlongX);
            // The heights list both bottoms, then both tops. Taking them as 0, 1, 3, 2 walks round
            // the outline; taken in order, the sides would cross.
            const WorldPoint corners[] = {OnFace(alongX, 0, h[0]), OnFace(alongX, Tile, h[1]), OnFace(alongX, Tile, h[3]),
                                          OnFace(alongX, 0, h[2])};
            canvas.FillPolygon(corners, colour);
        }
    } else if (part == LandEdgeBackOutline) {
        // Index 0 to 2 runs along y and 3 to 5 along x, each falling, level and rising. Index 5
        // ends at (32, 0, 16).
        int rise = index % 3 - 1;
        WorldPoint end = index / 3 == 0 ? WorldPoint{0, Tile, 16.0 * rise} : WorldPoint{Tile, 0, 16.0 * rise};
        canvas.DrawLine({0, 0, 0}, end, RampColour(0, 1), 1.0);
    } else {
        int kind = index / TunnelImagesPerKind;
        // Parts 0 and 1 are the back and front of a tunnel along y, 2 and 3 the same along x.
        int tunnelPart = index % TunnelImagesPerKind;
        bool alongX = tunnelPart >= 2;
        bool front = tunnelPart % 2 == 1;
        double height = TunnelKinds[std::min(kind, TunnelKindCount - 1)].heightSteps * LandStepZ - 4.0;
        // An opening from 6 to 26 at its foot that narrows to 10 to 22 at the crown. `grow` pushes
        // the sides and the crown outward, and the outline stays convex.
        auto arch = [&](double grow) {
            return std::array<WorldPoint, 6>{OnFace(alongX, 6 - grow, 0),       OnFace(alongX, 26 + grow, 0),
                                             OnFace(alongX, 26 + grow, height - 6), OnFace(alongX, 22 + grow, height + grow),
                                             OnFace(alongX, 10 - grow, height + grow), OnFace(alongX, 6 - grow, height - 6)};
        };
        auto insideInner = [&](const WorldPoint& p) {
            double along = alongX ? p.x : p.y;
            double up = p.z;
            if (along <= 6 || along >= 26 || up >= height) return false;
            if (up <= height - 6) return true;
            // Follows the slanted shoulders of arch(0): 3 units below the crown the taper is 2,
            // leaving 8 to 24 open.
            double taper = (up - (height - 6)) * 4.0 / 6.0;   // the arch's shoulders
            return along > 6 + taper && along < 26 - taper;
        };
        if (front) {
            auto outer = arch(3);
            // A ring is not convex, so the larger arch is filled and the callback leaves the
            // opening empty. Whatever was drawn behind the front stays visible through it.
            canvas.FillPolygon(outer, [&](const WorldPoint& p) -> std::uint8_t {
                if (insideInner(p)) return 0;
                return EdgeColour(style, alongX ? p.x : p.y, p.z, 3);
            });
        } else {
            auto inner = arch(0);
            canvas.FillPolygon(inner, [&](const WorldPoint& p) {
                // The darkness inside gets one shade lighter for each 16 units of height.
                return RampColour(0, 1 + static_cast<int>(p.z / 16));
            });
        }
    }
    return canvas.Finish();
}

PaintedImage PaintWaterArt(const AssetRow& row, int index, int) {
    bool blend = row.param != 0;
    IsoCanvas canvas;
    std::array<WorldPoint, 4> corners = TopCorners(0);
    auto colour = [&](const WorldPoint& p) -> std::uint8_t {
        int x = static_cast<int>(std::floor(p.x));
        int y = static_cast<int>(std::floor(p.y));
        if (blend) {
            return RampColour(13, 5 + (ArtNoise(x / 2, y, 7) > 200));
        }
        // The wave is 0 to 4, so most pixels take entries 230 to 234 and those with noise above
        // 250 take 235 to 239. Changing the count of five would make the two runs overlap.
        int wave = ((x + 2 * y) / 3 + ArtNoise(x / 4, y / 4, 5) / 64) % 5;
        return ArtNoise(x, y, 9) > 250 ? static_cast<std::uint8_t>(235 + wave) : static_cast<std::uint8_t>(230 + wave);
    };
    if (index == 0) {
        canvas.FillPolygon(corners, colour);
    } else {
        // Only the low corner and its two neighbours are used, which gives the half of the tile on
        // that corner's side of the diagonal. Larger indices fall back to the last entry.
        int low = WaterImageLowCorner[std::clamp(index, 0, WaterImageCount - 1)];
        const WorldPoint half[] = {corners[static_cast<std::size_t>(low)], corners[static_cast<std::size_t>((low + 1) & 3)],
                                   corners[static_cast<std::size_t>((low + 3) & 3)]};
        canvas.FillPolygon(half, colour);
    }
    return canvas.Finish();
}

namespace {

void PaintFence(IsoCanvas& canvas, bool alongX, int rising) {   // rising: 0 flat, -1 to the low end, +1 to the high end
    auto base = [&](double t) {
        // The fence's ground height at t: at 15 the fraction is 16/32, so the middle post stands
        // half a step up on either slope.
        double fraction = (t + 1) / Tile;
        return rising > 0 ? LandStepZ * fraction : rising < 0 ? LandStepZ * (1 - fraction) : 0.0;
    };
    auto at = [&](double t, double up) {
        return alongX ? WorldPoint{t, 0, base(t) + up} : WorldPoint{0, t, base(t) + up};
    };
    for (double rail : {4.0, 9.0}) {
        const WorldPoint quad[] = {at(0, rail), at(ParkFenceLength, rail), at(ParkFenceLength, rail + 1.6), at(0, rail + 1.6)};
        canvas.FillPolygon(quad, RampColour(7, 7));
    }
    // Posts come after the rails so that they cover them. Each stands upright from the ground
    // height at its own place.
    for (double t : {0.0, 15.0, 30.0}) {
        WorldPoint foot = at(t, 0);
        canvas.FillBox({foot.x - 0.7, foot.y - 0.7, foot.z}, {foot.x + 0.7, foot.y + 0.7, foot.z + 12}, 7, 5);
    }
}

// Directions in the painter's frame: 0 toward low x, 1 high y, 2 high x, 3 low y; diagonal d
// lies between d and d + 1.
void PaintConstructionArrow(IsoCanvas& canvas, const PainterBox& box, int direction, bool diagonal) {
    constexpr double StepX[4] = {-1, 0, 1, 0};
    constexpr double StepY[4] = {0, 1, 0, -1};
    double dx = StepX[direction];
    double dy = StepY[direction];
    // Adds two neighbouring unit steps; 0.7071 brings the sum back to length 1, so diagonal arrows
    // are as long as straight ones. Direction 3 pairs with 0.
    if (diagonal) {
        dx = (dx + StepX[(direction + 1) & 3]) * 0.7071;
        dy = (dy + StepY[(direction + 1) & 3]) * 0.7071;
    }
    const double centreX = box.x + box.lengthX / 2.0;
    const double centreY = box.y + box.lengthY / 2.0;
    const double z = box.z;
    // A box 32 units wide gives the arrow its full size, and one 16 wide gives half.
    const double scale = std::min(box.lengthX, box.lengthY) / 32.0;
    auto at = [&](double u, double v) {   // u along the arrow, v across it
        return WorldPoint{centreX + scale * (u * dx - v * dy), centreY + scale * (u * dy + v * dx), z};
    };
    // An arrow is not convex, so the shaft and the head are filled as two polygons. `grow` widens
    // both to make the rim.
    auto fill = [&](double grow, std::uint8_t colour) {
        const WorldPoint shaft[] = {at(-11 - grow, -3 - grow), at(1, -3 - grow), at(1, 3 + grow), at(-11 - grow, 3 + grow)};
        const WorldPoint head[] = {at(0, -9 - grow), at(12 + grow * 1.5, 0), at(0, 9 + grow)};
        canvas.FillPolygon(shaft, colour);
        canvas.FillPolygon(head, colour);
    };
    fill(1.2, RampColour(7, 2));   // a dark rim, then the arrow over it
    fill(0, RampColour(4, 8));
}

}  // namespace

PaintedImage PaintLandMarkerArt(const AssetRow& row, int index, int number) {
    IsoCanvas canvas;
    switch (row.param) {
    case LandMarkerConstructionArrow: {
        // Flat on the top of the box the session gives it, pointing along the view direction.
        const PainterBox* box = FindPainterBox(number);
        // Without a box for this image number, the arrow is drawn for a whole tile at height 0.
        PainterBox on = box != nullptr ? *box : PainterBox{.lengthX = 32, .lengthY = 32};
        PaintConstructionArrow(canvas, on, index % 4, index >= 4);
        break;
    }
    case LandMarkerHeightMarks: {
        std::string text = std::to_string(index);
        int width = SmallTextWidth(text) + 3;
        int height = SmallTextHeight + 1;
        std::vector<std::uint8_t> label(static_cast<std::size_t>(width * height), 0);
        DrawSmallText(text, 2, 1, PaletteExtraWhite, label, width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint8_t pixel = label[static_cast<std::size_t>(y * width + x)];
                // Pixels without text get a remap colour, so the label is a solid plate. It is
                // centred on the reference point and lies wholly above it, from -height to -1.
                canvas.Set(x - width / 2, y - height, pixel != 0 ? pixel : RampColour(RemapRamp, 3));
            }
        }
        break;
    }
    case LandMarkerForSaleSign:
        canvas.FillBox({-0.6, -0.6, 0}, {0.6, 0.6, 10}, 7, 5);
        // The board is set directly in view pixels, so it faces the viewer. It is drawn after the
        // post and covers its top.
        for (int y = -19; y <= -10; ++y) {
            for (int x = -6; x <= 6; ++x) {
                bool border = y == -19 || y == -10 || x == -6 || x == 6;
                canvas.Set(x, y, border ? RampColour(9, 6) : RampColour(0, 11));
            }
        }
        for (int y = -17; y <= -12; ++y) {
            canvas.Set(-1 + (y % 2 == 0), y, RampColour(9, 6));   // a mark on the board
        }
        break;
    case LandMarkerVerticalTunnel: {
        // Images 0 and 3 are the shaft's walls at low x and low y, 40 units deep; 1 and 2 are only
        // the rims at high y and high x, which leaves the shaft open to the viewer.
        if (index == 0 || index == 3) {
            const WorldPoint wall[] = {index == 0 ? WorldPoint{0, 1, -40} : WorldPoint{1, 0, -40},
                                       index == 0 ? WorldPoint{0, 31, -40} : WorldPoint{31, 0, -40},
                                       index == 0 ? WorldPoint{0, 31, 0} : WorldPoint{31, 0, 0},
                                       index == 0 ? WorldPoint{0, 1, 0} : WorldPoint{1, 0, 0}};
            canvas.FillPolygon(wall, RampColour(0, index == 0 ? 3 : 1));
        } else {
            WorldPoint from = index == 1 ? WorldPoint{1, 31, 0} : WorldPoint{31, 1, 0};
            WorldPoint to = index == 1 ? WorldPoint{31, 31, 0} : WorldPoint{31, 31, 0};
            canvas.DrawLine(from, to, RampColour(0, 8), 2);
        }
        break;
    }
    default: {   // park fences from ParkFenceAlongXFlat on
        // Two images for each slope, even indices along x and odd along y: index 3 is the fence
        // along y that rises to the low end.
        constexpr int Rising[6] = {0, 0, -1, -1, 1, 1};
        PaintFence(canvas, index % 2 == 0, Rising[std::clamp(index, 0, 5)]);
        break;
    }
    }
    return canvas.Finish();
}

PaintedImage PaintLandToolArt(const AssetRow& row, int index, int number) {
    if (row.param == LandToolArtTerrainSwatches) {
        // The index takes the place of the look, with no grid or parity bits set, and is painted
        // as the first slope image.
        return PaintLandTopArt(AssetRow{.art = AssetArtLandTop, .param = index}, 0, number);
    }
    if (row.param == LandToolArtEdgeSwatches) {
        // The index is the style and must fit the low four bits, or it would change the part.
        return PaintLandEdgeArt(AssetRow{.art = AssetArtLandEdge, .param = index | (LandEdgeFaces << LandEdgePartShift)},
                                FacePieceFull, number);
    }
    IsoCanvas canvas;
    const std::uint8_t line = RampColour(0, 2);
    if (index == 0) {
        // One tile with a hill in its middle: the smoothing tool.
        const WorldPoint apex{Tile / 2, Tile / 2, 12};
        const WorldPoint corners[] = {{0, 0, 0}, {Tile, 0, 0}, {Tile, Tile, 0}, {0, Tile, 0}};
        for (int side = 0; side < 4; ++side) {
            const WorldPoint triangle[] = {corners[side], corners[(side + 1) % 4], apex};
            // Gives the four sides shades 5, 7, 6 and 8, so each face of the hill stands out from
            // its neighbours.
            const int shade = 5 + (side % 2) * 2 + side / 2;
            canvas.FillPolygon(triangle, [&](const WorldPoint&) { return RampColour(2, shade); });
        }
        return canvas.Finish();
    }
    // An n x n grid of tiles.
    const WorldPoint flat[] = {{0, 0, 0}, {Tile, 0, 0}, {Tile, Tile, 0}, {0, Tile, 0}};
    // Index 0 has returned above, so this never divides by zero. Index 4 gives cells of 8 units.
    const double cell = Tile / index;
    canvas.FillPolygon(flat, [&](const WorldPoint& p) {
        const double u = std::fmod(p.x, cell);
        const double v = std::fmod(p.y, cell);
        // The remainders mark only the low side of each cell, so the two far edges of the tile
        // need their own tests.
        return u < 1.0 || v < 1.0 || p.x > Tile - 1.0 || p.y > Tile - 1.0 ? line : RampColour(2, 7);
    });
    return canvas.Finish();
}
