// The footpath painter. Adds paint entries only; the session sorts and draws them.
#include "render/path_painter.h"

#include <algorithm>
#include <array>

#include "core/date.h"
#include "draw/glyph_font.h"
#include "draw/text_measure.h"
#include "render/height_marks.h"
#include "render/paint_steps.h"
#include "render/support_painter.h"
#include "render/viewport.h"
#include "world/footpath_element.h"
#include "world/land.h"
#include "world/view_rotation.h"

namespace {

// Turns one path element into paint entries, then records what it leaves for the rest of the tile.
// PaintPathElement fills a PathView once, with edges, corners and slope already turned into the
// view, and hands it to the helpers, which read it and don't change it. They share the globals
// PaintInteractionKind and PaintBoxOffset: a helper that switches the kind puts the path kind
// back, and the sign text relies on the box offset the sign boards have just set. The sign's
// wording comes through RideSignHooks, which starts out with the closed text.
TextId ClosedSign(int, std::span<std::uint8_t, TextImageArgBytes>) { return QueueSignClosedText; }

constexpr int SlopedHeightMarkLift = 8;
constexpr int LevelOverMark = 3;
constexpr int PathBoxInset = 3;
constexpr int PathBoxFar = 29;
constexpr int AdditionSlopeLift = 8;
constexpr int SignSlopeLift = 16;
constexpr int SignBoxHeight = 21;
constexpr int SignTextLift = 7;
constexpr int TileLength = 32;
constexpr int ShortRailLength = 28;
constexpr int PostSide = 4;
constexpr int SupportHeightOverPath = 32;
constexpr int SupportHeightOverSlope = 48;

ImageId Remapped(int number, std::uint8_t colour) {
    return MakeImageId(static_cast<std::uint32_t>(number), colour, 0, ImageIdRemap);
}

// Bits pushed out at the top of the four come back at the bottom: 9 (1001) turned by 1 is 3
// (0011). With rotation 0 the right shift by 4 yields 0, so the bits stay as they are.
std::uint8_t RotateFour(int bits, int rotation) {
    bits &= 0x0F;
    rotation &= 3;
    return static_cast<std::uint8_t>(((bits << rotation) | (bits >> (4 - rotation))) & 0x0F);
}

// Leaves PaintBoxOffset set after it returns; PaintSignText reads the z of the previous call from
// there.
PaintEntry* AddWithBox(ImageId image, int offsetX, int offsetY, int boxX, int boxY, int boxZ, int lengthX, int lengthY,
                       int lengthZ, int z, bool chained = false) {
    PaintBoxOffset = {.x = static_cast<std::int16_t>(boxX), .y = static_cast<std::int16_t>(boxY),
                      .z = static_cast<std::int16_t>(boxZ)};
    auto builder = chained ? &PaintAddImageChained : &PaintAddImageWithBox;
    return builder(image, static_cast<std::int8_t>(offsetX), static_cast<std::int8_t>(offsetY),
                   static_cast<std::uint16_t>(lengthX), static_cast<std::uint16_t>(lengthY),
                   static_cast<std::int8_t>(lengthZ), static_cast<std::int16_t>(z));
}

struct PathView {
    const MapElement* path = nullptr;
    int z = 0;
    int rotation = 0;
    std::uint8_t edges = 0;        // rotated
    std::uint8_t corners = 0;      // rotated
    bool sloped = false;
    int slopeDirection = 0;        // rotated
    bool queue = false;
    bool flush = false;
    bool surfacePainted = false;
    int zoom = 0;
};

// Compares in world directions, because the land slope is not turned by the view. Base heights
// must match first; then a level path needs flat land, and one sloped toward 0 needs land slope
// 12. A tile without a surface element counts as not flush.
bool LiesFlush(const MapElement& path, const MapElement* surface) {
    if (surface == nullptr || surface->baseHeight != path.baseHeight) {
        return false;
    }
    int landSlope = GetSurfaceSlope(*surface);
    if (!IsPathSloped(path)) {
        return landSlope == 0;
    }
    return landSlope == PathLandSlopeForPathSlope[GetPathSlopeDirection(path)];
}

// The row in PathImageBases: type 1 with variant 2 gives 1 * 4 + 2 = 6. The type is checked before
// the product so that a damaged one can't index past the table.
int PathStyle(const MapElement& path) {
    int type = GetPathType(path);
    if (type >= PathTypeCount) {
        return PathFallbackStyle;
    }
    return type * PathVariantCount + GetPathVariant(path);
}

void PaintSurface(const PathView& view, const MapElement* surface) {
    bool underground = (PaintViewportFlags & ViewportFlagUnderground) != 0;
    // Both pointers lie in the tile's one element list, so a lower address means the land comes
    // before the path.
    bool aboveLand = surface != nullptr && surface < view.path;
    const PathImageBaseRow& bases = PathImageBases[PathStyle(*view.path)];
    int first = underground && aboveLand ? bases.underground : bases.normal;
    // For a flat path with edges 3 and corner 1 the index is 3 + 16 = 19, which holds 20, a
    // filled-corner image. With no corners the same edges give image 3.
    int offset = view.sloped ? PathSlopeImageOffset + view.slopeDirection
                             : PathPatternImageOffsets[static_cast<std::size_t>(view.edges + 16 * view.corners)];
    // The box reaches the tile border on a joined edge and stops 3 short on an open one. Edges 5
    // (bits 0 and 2) give x 0 to 32 and y 3 to 29, so lengths of 32 and 26.
    int x0 = (view.edges & 0x1) != 0 ? 0 : PathBoxInset;
    int x1 = (view.edges & 0x4) != 0 ? TileLength : PathBoxFar;
    int y0 = (view.edges & 0x8) != 0 ? 0 : PathBoxInset;
    int y1 = (view.edges & 0x2) != 0 ? TileLength : PathBoxFar;
    if (!view.surfacePainted) {
        x0 = y0 = PathBoxInset;
        x1 = y1 = PathBoxFar;
    }
    bool underside = !view.flush && view.surfacePainted && !underground && view.zoom == 0;
    if (underside) {
        int number = view.sloped ? PathUndersideSlopeImages + view.slopeDirection
                                 : PathUndersideFlatImages + PathSupportOrientation[view.edges];
        AddWithBox(Remapped(number, PathSupportColour), 0, 0, x0, y0, view.z + 1, x1 - x0, y1 - y0, 0, view.z);
    }
    // The top is chained only when the underside was added just before it; both use the same box.
    AddWithBox(first + offset, 0, 0, x0, y0, view.z + 1, x1 - x0, y1 - y0, 0, view.z, underside);
}

void PaintAdditions(const PathView& view) {
    int addition = GetPathAddition(*view.path);
    if (addition == 0 || addition >= static_cast<int>(std::size(PathAdditionLooks))) {
        return;
    }
    const PathAdditionLook& look = PathAdditionLooks[addition];
    PaintInteractionKind = InteractionKindPathAddition;
    int z = view.z + (view.sloped ? AdditionSlopeLift : 0);
    const PathAdditionPlace (&places)[4] = PathAdditionPlaces[look.shape];
    // The byte that names the ride on a queue is read here as four two-bit bin levels, one per
    // edge. It turns by two bits for each view step, to line up with the rotated edges: 0x03 (edge
    // 0) becomes 0x0C (edge 1) at rotation 1.
    int rotation2 = (2 * view.rotation) & 7;
    int ride = GetPathRide(*view.path);
    int bins = ((ride << rotation2) | (ride >> (8 - rotation2))) & 0xFF;
    for (int edge = 0; edge < 4; ++edge) {
        // Lamps, bins and benches stand only on edges without a joined path; a fountain draws its
        // four nozzles whatever the edges are.
        bool standsHere = look.shape == PathAdditionShapeFountain || (view.edges & (1u << edge)) == 0;
        if (!standsHere) {
            continue;
        }
        int image = look.images[edge];
        // A level of 0 means full, not empty: image 0x8C04 then becomes 0x8C08.
        if (look.fillsUp && ((bins >> (2 * edge)) & 3) == 0) {
            image += PathBinFullImageOffset;
        }
        const PathAdditionPlace& place = places[edge];
        AddWithBox(image, place.offsetX, place.offsetY, place.boxX, place.boxY, z + 2, place.lengthX, place.lengthY,
                   place.lengthZ, z);
    }
    // PaintRails runs next and sets no kind of its own.
    PaintInteractionKind = InteractionKindPath;
}

void AddRailPiece(int first, int piece, int x, int y, int height, int z) {
    int lengthX = 1;
    int lengthY = 1;
    // The piece number fixes the footprint of the box: full-length sides, sides shortened to 28
    // because they start 4 in, and from 10 on the square posts.
    switch (piece) {
    case 0: case 6: case 8: lengthY = TileLength; break;
    case 1: case 7: case 9: lengthX = TileLength; break;
    case 2: case 4: lengthY = ShortRailLength; break;
    case 3: case 5: lengthX = ShortRailLength; break;
    default: lengthX = lengthY = PostSide; break;
    }
    PaintAddImage(static_cast<ImageId>(first + piece), static_cast<std::int8_t>(x), static_cast<std::int8_t>(y),
                  static_cast<std::uint16_t>(lengthX), static_cast<std::uint16_t>(lengthY),
                  static_cast<std::int8_t>(height), static_cast<std::int16_t>(z));
}

void PaintRails(const PathView& view) {
    bool edging = !view.queue;
    // Edging belongs to a footpath standing off painted land; queue rails are drawn in either
    // case.
    if (edging && (!view.surfacePainted || view.flush)) {
        return;
    }
    int first = view.queue ? QueueRailBase : PathEdgingBase;
    int height = view.queue ? QueueRailHeight : PathEdgingHeight;
    if (view.sloped) {
        int piece = PathRailSlopePieces[view.slopeDirection];
        // Toward 0 or 2 the path runs along x, so its sides stand at y 4 and 28.
        bool alongX = (view.slopeDirection & 1) == 0;
        for (int side : {4, 28}) {
            AddRailPiece(first, piece, alongX ? 0 : side, alongX ? side : 0, height, view.z);
        }
        return;
    }
    const PathRailLayout& layout = PathRailLayouts[view.edges];
    if (layout.footpathOnly && view.queue) {
        return;
    }
    for (int i = 0; i < layout.count; ++i) {
        const PathRailPiece& piece = layout.pieces[i];
        // A filled corner has no room for a footpath's post. With edges 3 the layout has post 11,
        // which looks up PathPostCorners[1] = 0 and is dropped when corner 0 is filled. Queues
        // keep their posts.
        if (piece.image >= PathRailFirstPost && edging) {
            int corner = PathPostCorners[piece.image - PathRailFirstPost];
            if ((view.corners & (1u << corner)) != 0) {
                continue;
            }
        }
        AddRailPiece(first, piece.image, piece.x, piece.y, height, view.z);
    }
}

// Needs rd 1 or 2, since rd - 1 picks the text image's direction, and must follow the sign boards,
// whose box z it reuses.
void PaintSignText(int rd, int z, int ride) {
    std::array<std::uint8_t, TextImageArgBytes> args{};
    TextId text = RideSignHooks.rideSignText(ride, std::span<std::uint8_t, TextImageArgBytes>(args));
    std::uint8_t block[TextFormatArgsSize] = {};
    std::copy(args.begin(), args.end(), block);
    std::uint8_t formatted[256];
    FormatText(text, block, formatted, sizeof formatted);
    // The width is measured in the global current font, so the small font is set for the call and
    // the old one put back.
    std::uint16_t font = CurrentFont;
    CurrentFont = TextFontSmall;
    int width = GetTextWidth(formatted);
    CurrentFont = font;
    // Moves one step every two ticks and starts over after the text's width: at tick 100 with
    // width 40 it is 50 % 41 = 9. The + 1 also keeps the divisor from being 0 for an empty text.
    auto scroll = static_cast<std::uint16_t>((DateTickCounter / 2) % static_cast<std::uint32_t>(width + 1));
    ImageId image = GetTextImage(text, scroll, rd - 1, args, CurrentDrawArea.zoom);
    const QueueSignBox& box = QueueSignBoxes[rd][1];
    AddWithBox(image, 0, 0, box.x, box.y, PaintBoxOffset.z, 1, 1, SignBoxHeight, z + SignTextLift, true);
}

void PaintQueueSign(const PathView& view) {
    int signDirection = GetQueueSignDirection(*view.path);
    int rd = (signDirection + view.rotation) & 3;
    int z = view.z;
    // Both directions are unrotated here. A sign at the uphill end stands 16 higher, the full rise
    // of the slope.
    if (view.sloped && GetPathSlopeDirection(*view.path) == signDirection) {
        z += SignSlopeLift;
    }
    PaintInteractionKind = InteractionKindRide;
    for (int i = 0; i < 2; ++i) {
        const QueueSignBox& box = QueueSignBoxes[rd][i];
        AddWithBox(QueueSignImages + 2 * rd + i, 0, 0, box.x, box.y, z + 2, 1, 1, SignBoxHeight, z);
    }
    int ride = GetPathRide(*view.path);
    // In the other two view directions, or with no ride set, the boards stay without text.
    if ((rd == 1 || rd == 2) && ride != PathRideNone) {
        PaintSignText(rd, z, ride);
    }
    PaintInteractionKind = InteractionKindPath;
}

void PushPathTunnels(const PathView& view) {
    // Rotated edge 1 crosses the view's direction-1 side, edge 2 its direction-2 side.
    for (int edge : {1, 2}) {
        if ((view.edges & (1u << edge)) == 0) {
            continue;
        }
        // An edge at the top of the slope is crossed one unit higher: z 48 gives 4 instead of 3.
        if (view.sloped && view.slopeDirection == edge) {
            PushTunnel(edge, (view.z + 16) / 16, 10);
        } else {
            // Edge 1 looks at edge 0 and edge 2 at edge 3; a path joined there selects kind 11
            // instead of 10.
            int beside = edge == 1 ? 0 : 3;
            bool besideJoined = (view.edges & (1u << beside)) != 0;
            PushTunnel(edge, view.z / 16, besideJoined ? 11 : 10);
        }
    }
}

void CloseSegments(const PathView& view) {
    if (view.queue || !view.flush) {
        BlockSupportSegments(SegmentsAll);
        return;
    }
    // Unrotated masks will do, because a full set of four bits is the same in every view.
    if (GetPathEdges(*view.path) == 0x0F && GetPathCorners(*view.path) == 0x0F) {
        BlockSupportSegments(SegmentBit(5) | SegmentBit(6) | SegmentBit(7) | SegmentBit(8));
        return;
    }
    constexpr int EdgeSegments[4] = {6, 8, 7, 5};
    // The centre, segment 4, is closed for any other flush footpath, plus one segment per joined
    // edge: edges 5 close 4, 6 and 7.
    std::uint16_t segments = SegmentBit(4);
    for (int edge = 0; edge < 4; ++edge) {
        if ((view.edges & (1u << edge)) != 0) {
            segments |= SegmentBit(EdgeSegments[edge]);
        }
    }
    BlockSupportSegments(segments);
}

}  // namespace

// PaintSignText calls the pointer unchecked, so it must not be null; the closed default fills it
// from the start.
RideSignHookTable RideSignHooks = {.rideSignText = ClosedSign};

void ResetRideSignHooks() { RideSignHooks = {.rideSignText = ClosedSign}; }

// The direction passed in is ignored: edges, corners and slope are turned here by ViewRotation.
// The tile context must already be set, as PaintTileX and PaintTileY locate the land.
void PaintPathElement(int, int z, const MapElement& path) {
    PaintInteractionKind = InteractionKindPath;
    PathView view;
    view.path = &path;
    view.z = z;
    view.rotation = ViewRotation & 3;
    view.edges = RotateFour(GetPathEdges(path), view.rotation);
    view.corners = RotateFour(GetPathCorners(path), view.rotation);
    view.sloped = IsPathSloped(path);
    view.slopeDirection = (GetPathSlopeDirection(path) + view.rotation) & 3;
    view.queue = GetPathType(path) == PathTypeQueue;
    // The tile walk clears these flags before its first element, so the bit tells whether one
    // painted earlier on this tile has set it.
    view.surfacePainted = (PaintTileFlags & PaintTileFlagSurfacePainted) != 0;
    view.zoom = CurrentDrawArea.zoom;
    const MapElement* surface = GetSurfaceElement(PaintTileX, PaintTileY);
    view.flush = LiesFlush(path, surface);

    if ((PaintViewportFlags & ViewportFlagPathHeights) != 0 && view.zoom == 0) {
        int markZ = z + (view.sloped ? SlopedHeightMarkLift : 0) + LevelOverMark;
        PaintAddImage(HeightMarkImage(markZ, PathHeightMarkColour), HeightMarkOffset, HeightMarkOffset, 1, 1, 0,
                      static_cast<std::int16_t>(markZ));
    }
    PaintSurface(view, surface);
    // Small details are left out from zoom 2 on; the tunnels, supports and closed segments below
    // are recorded at every zoom, since other painters build on them.
    if (view.zoom <= 1) {
        PaintAdditions(view);
        PaintRails(view);
        if (view.queue && HasQueueEndMark(path)) {
            PaintQueueSign(view);
        }
    }
    PushPathTunnels(view);
    int topPiece = view.sloped ? PathSupportSlopeTopPiece + view.slopeDirection : 0;
    PaintTileSupports(PathSupportOrientation[view.edges], MakeImageId(0, PathSupportColour, 0, ImageIdRemap), z,
                      topPiece);
    // A slope adds its rise of 16: at z 64 the height becomes at least 96 for a level path and 112
    // for a sloped one.
    RaiseTileSupportHeight(z + (view.sloped ? SupportHeightOverSlope : SupportHeightOverPath));
    CloseSegments(view);
}
