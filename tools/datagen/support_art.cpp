// The supports' generated art: trestles, slope pieces, top pieces, pillars, feet and beams, in
// the remap range so that the painters' colours recolour them.
#include <algorithm>
#include <array>
#include <cmath>

#include "iso_canvas.h"
#include "land_art.h"
#include "painter_boxes.h"
#include "render/assets.h"
#include "render/support_painter.h"
#include "world/land.h"

namespace {

// World units along a tile's edge. Apart from the pillars, feet and beams, the shapes below span 0
// to 32 in x and y.
constexpr double Tile = 32;
constexpr int Wood = RemapRamp;

// Builds a square frame: a post 2 units thick at each corner, crossed braces on the x = 32 and y =
// 32 faces, and a rim 2 units deep whose top lies at `height`. The pieces are drawn from the back
// to the front, so keep the order when adding one.
void Trestle(IsoCanvas& canvas, double height, int shade) {
    constexpr double Post = 2;
    auto post = [&](double x, double y) { canvas.FillBox({x, y, 0}, {x + Post, y + Post, height}, Wood, shade); };
    post(0, 0);
    post(Tile - Post, 0);
    post(0, Tile - Post);
    // Braces on the two faces toward the viewer, then the front post over them.
    std::uint8_t brace = RampColour(Wood, shade - 1);
    canvas.DrawLine({Tile, 0, 0}, {Tile, Tile, height}, brace, 1.5);
    canvas.DrawLine({Tile, Tile, 0}, {Tile, 0, height}, brace, 1.5);
    // Two shades below the braces on the x face, so that the two visible faces read as differently
    // lit; SlopeWedge darkens its y side for the same effect.
    canvas.DrawLine({0, Tile, 0}, {Tile, Tile, height}, RampColour(Wood, shade - 3), 1.5);
    canvas.DrawLine({Tile, Tile, 0}, {0, Tile, height}, RampColour(Wood, shade - 3), 1.5);
    // The rim's two back edges go in before the front post and its two front edges after it, so
    // the post covers the former and is capped by the latter.
    canvas.FillBox({0, 0, height - 2}, {Tile, Post, height}, Wood, shade + 1);
    canvas.FillBox({0, 0, height - 2}, {Post, Tile, height}, Wood, shade + 1);
    post(Tile - Post, Tile - Post);
    canvas.FillBox({Tile - Post, 0, height - 2}, {Tile, Tile, height}, Wood, shade + 1);
    canvas.FillBox({0, Tile - Post, height - 2}, {Tile, Tile, height}, Wood, shade + 1);
}

// A slope piece: a wedge whose top follows the slope; `upper` for the top half of a steep one.
void SlopeWedge(IsoCanvas& canvas, int viewSlope, bool upper, int shade) {
    // Corner 0 is (32, 32), nearest the viewer, then 1 is (32, 0), 2 is (0, 0) and 3 is (0, 32).
    // The order must match the corner numbers SlopeCornerSteps takes, and the side and top
    // polygons below index by it.
    constexpr double X[4] = {Tile, Tile, 0, 0};
    constexpr double Y[4] = {Tile, 0, 0, Tile};
    std::array<WorldPoint, 4> top{};
    for (int c = 0; c < 4; ++c) {
        double z = SlopeCornerSteps(viewSlope, c) * LandStepZ;
        // Cuts a steep slope into two pieces of one step each. A corner two steps up gives one
        // step in both the lower and the upper piece; a corner one step up gives one step below
        // and 0 above.
        z = upper ? std::max(0.0, z - LandStepZ) : std::min<double>(z, LandStepZ);
        top[static_cast<std::size_t>(c)] = {X[c], Y[c], z};
    }
    const WorldPoint sideX[] = {{Tile, 0, 0}, {Tile, Tile, 0}, top[0], top[1]};
    const WorldPoint sideY[] = {{0, Tile, 0}, {Tile, Tile, 0}, top[0], top[3]};
    canvas.FillPolygon(sideX, RampColour(Wood, shade));
    canvas.FillPolygon(sideY, RampColour(Wood, shade - 3));
    // Four corner heights need not lie in one plane, so the top is drawn as two triangles. With
    // corners 0 and 2 equally high the fold runs between them, otherwise between 1 and 3. If
    // corner 1 alone is raised, the fold is 0 to 2: triangle 1-2-0 tilts and 3-0-2 stays flat.
    bool level = top[0].z == top[2].z;
    const WorldPoint first[] = {top[level ? 1 : 2], top[level ? 2 : 3], top[level ? 0 : 1]};
    const WorldPoint second[] = {top[level ? 3 : 0], top[level ? 0 : 1], top[level ? 2 : 3]};
    canvas.FillPolygon(first, RampColour(Wood, shade + 3));
    canvas.FillPolygon(second, RampColour(Wood, shade + 2));
}

constexpr int SteepSlopesInOrder[4] = {23, 30, 29, 27};   // slope offsets 14..17

}  // namespace

PaintedImage PaintSupportArt(const AssetRow& row, int index, int number) {
    int part = row.param & 0x0F;
    int type = (row.param >> SupportArtTypeShift) & 0x0F;
    // Gives 5, 6 or 7, so types three apart share a shade. With the offsets used by the shapes,
    // the ramp steps stay within 2 to 10.
    int shade = 5 + type % 3;
    IsoCanvas canvas;
    switch (part) {
    case SupportArtTwoStep: Trestle(canvas, 2 * LandStepZ, shade); break;
    case SupportArtOneStep: Trestle(canvas, LandStepZ, shade); break;
    case SupportArtFlatTop: canvas.FillBox({0, 0, 0}, {Tile, Tile, 2}, Wood, shade + 1); break;
    case SupportArtSlopes: {
        bool upper = index >= 18;   // the top halves of the four steep pieces
        int offset = upper ? index - TileSupportSteepTopOffset : index;
        // Index 0 is slope 1 and index 13 is slope 14; offsets 14 to 17 go through the table, so
        // 14 gives slope 23. An offset above 17 would read past the table.
        int slope = offset < 14 ? offset + 1 : SteepSlopesInOrder[offset - 14];
        SlopeWedge(canvas, slope, upper, shade);
        break;
    }
    case SupportArtTopPieces: {
        // Index 0 takes box 1, as entry 0 is not used here. The clamp makes an index beyond the
        // last piece draw the last one instead of reading outside the table.
        const TopPieceBox& box = TopPieceBoxes[static_cast<std::size_t>(std::clamp(index + 1, 1, TileSupportTopPieceCount))];
        if (box.chained) {
            canvas.FillBox({static_cast<double>(box.offsetX), static_cast<double>(box.offsetY), static_cast<double>(box.offsetZ)},
                           {static_cast<double>(box.offsetX + box.lengthX), static_cast<double>(box.offsetY + box.lengthY),
                            static_cast<double>(box.offsetZ + box.lengthZ)},
                           Wood, shade);
        } else {
            canvas.FillBox({0, 0, 0}, {Tile, Tile, box.lengthZ == 4 ? 2.0 : 3.0}, Wood, shade + 1);
        }
        break;
    }
    case SupportArtPillars: {
        // Indexes 0 to 15 give heights 1 to 16. Index 16 is again 16 high, but gets a collar one
        // unit wider on each side at z 7 to 9.
        double height = index < 16 ? index + 1 : 16;
        canvas.FillBox({-2, -2, 0}, {2, 2, height}, Wood, shade);
        if (index == 16) {
            canvas.FillBox({-3, -3, 7}, {3, 3, 9}, Wood, shade + 2);
        }
        break;
    }
    case SupportArtFeet: canvas.FillBox({-4, -4, 0}, {4, 4, 5}, Wood, shade - 1); break;
    default: {   // crossbeams: along the box the segment painter gives each, thicker than it
        constexpr double BeamThickness = 3;
        const PainterBox* box = FindPainterBox(number);
        // A number without a painter box still gets a beam, with a 3 by 3 footprint. Only the
        // box's x and y extents are used; its height gives way to BeamThickness.
        PainterBox beam = box != nullptr ? *box : PainterBox{.lengthX = 3, .lengthY = 3};
        canvas.FillBox({static_cast<double>(beam.x), static_cast<double>(beam.y), 0},
                       {static_cast<double>(beam.x + beam.lengthX), static_cast<double>(beam.y + beam.lengthY), BeamThickness},
                       Wood, shade);
        break;
    }
    }
    return canvas.Finish();
}
