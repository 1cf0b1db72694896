// The presentation's rows of the asset catalogue, read from the painters' own tables.
#include "render/assets.h"

#include <algorithm>
#include <vector>

#include "render/effect_paint.h"
#include "render/paint_session.h"
#include "render/path_painter.h"
#include "render/support_painter.h"
#include "render/surface_painter.h"

namespace {

// Builds the list of image ranges that the painters draw from, each row giving a first image
// number, a kind of art, a packed parameter and a description, with a count where there is more
// than one image. MakeRows runs one Add function per group, land first and effects last, and each
// appends to the same vector from the painters' own tables. Supports and paths share images
// between types, so those two keep a list of the ranges already taken. RenderAssetRows builds the
// whole list once and hands out a view of it.
void AddSlopeSet(std::vector<AssetRow>& rows, int first, AssetArt art, std::int32_t param, const char* depicts) {
    rows.push_back({.first = first, .count = SurfaceSlopeImageCount, .art = art, .param = param, .depicts = depicts});
}

// Packs what distinguishes one slope set from another into the parameter: the terrain style or a
// special look, plus a flag for grid lines. The plain and grid images of a style thus differ by
// the LandTopGrid bit alone.
void AddLand(std::vector<AssetRow>& rows) {
    for (int style = 0; style < static_cast<int>(std::size(SurfaceStyleImages)); ++style) {
        const SurfaceStyleImageRow& row = SurfaceStyleImages[style];
        AddSlopeSet(rows, row.plain, AssetArtLandTop, style, "land top of a terrain style, by slope");
        AddSlopeSet(rows, row.grid, AssetArtLandTop, style | LandTopGrid, "land top with grid lines, by slope");
        // The style moves up four bits to leave room for the overlay kind below it: style 3 adds 3
        // << 4 = 48.
        AddSlopeSet(rows, row.underground, AssetArtLandOverlay, LandOverlayUndergroundOutline | (style << 4),
                    "land outline of the underground view, by slope");
    }
    for (int turned = 0; turned < 2; ++turned) {
        int look = turned ? LandTopLookMownGrassTurned : LandTopLookMownGrass;
        AddSlopeSet(rows, MownGrassImages[turned].plain, AssetArtLandTop, look, "mown grass, by slope");
        AddSlopeSet(rows, MownGrassImages[turned].grid, AssetArtLandTop, look | LandTopGrid, "mown grass with grid lines");
    }
    // Both long grasses have four variants; the index goes into the parameter next to the look,
    // shifted by LandTopParityShift.
    for (int parity = 0; parity < 4; ++parity) {
        std::int32_t shifted = parity << LandTopParityShift;
        AddSlopeSet(rows, LongGrassImages[parity].plain, AssetArtLandTop, LandTopLookLongGrass | shifted, "long grass");
        AddSlopeSet(rows, LongGrassImages[parity].grid, AssetArtLandTop, LandTopLookLongGrass | LandTopGrid | shifted,
                    "long grass with grid lines");
        AddSlopeSet(rows, LongestGrassImages[parity].plain, AssetArtLandTop, LandTopLookLongestGrass | shifted,
                    "the longest grass");
        AddSlopeSet(rows, LongestGrassImages[parity].grid, AssetArtLandTop,
                    LandTopLookLongestGrass | LandTopGrid | shifted, "the longest grass with grid lines");
    }
    AddSlopeSet(rows, PatrolAreaImages, AssetArtLandOverlay, LandOverlayPatrolArea, "staff patrol area mark");
    AddSlopeSet(rows, LandOwnedImages, AssetArtLandOverlay, LandOverlayOwned, "land owned by the park");
    AddSlopeSet(rows, RightsOwnedImages, AssetArtLandOverlay, LandOverlayRightsOwned, "construction rights owned");
    AddSlopeSet(rows, SelectionImages, AssetArtLandOverlay, LandOverlaySelection, "tool selection: tile and quarters");
    AddSlopeSet(rows, SelectionOutlineImages, AssetArtLandOverlay, LandOverlaySelectionOutline,
                "tool selection: quarter outlines");
    AddSlopeSet(rows, SelectionEdgeImages, AssetArtLandOverlay, LandOverlaySelectionEdges, "tool selection: edges");
}

void AddEdges(std::vector<AssetRow>& rows) {
    for (int style = 0; style < static_cast<int>(std::size(EdgeStyleImages)); ++style) {
        const EdgeStyleImageRow& row = EdgeStyleImages[style];
        // Puts the part above the style in one number, so an edge row can be traced back to both.
        // `style` is captured by value for this turn of the loop.
        auto part = [style](LandEdgePart p) { return style | (p << LandEdgePartShift); };
        rows.push_back({.first = row.faces, .count = FaceSetImages, .art = AssetArtLandEdge, .param = part(LandEdgeFaces),
                        .depicts = "land faces of an edge style"});
        rows.push_back({.first = row.undergroundFaces, .count = UndergroundFaceSetImages, .art = AssetArtLandEdge,
                        .param = part(LandEdgeUndergroundFaces), .depicts = "land faces seen underground"});
        rows.push_back({.first = row.backOutline, .count = BackOutlineImages, .art = AssetArtLandEdge,
                        .param = part(LandEdgeBackOutline), .depicts = "rims of the back edges"});
        // The one count here that varies by style: a style with 3 kinds of tunnel gets 3 *
        // TunnelImagesPerKind images.
        rows.push_back({.first = row.tunnels, .count = row.tunnelKinds * TunnelImagesPerKind, .art = AssetArtLandEdge,
                        .param = part(LandEdgeTunnels), .depicts = "tunnel mouths in the land faces"});
    }
}

void AddMarkers(std::vector<AssetRow>& rows) {
    rows.push_back({.first = VerticalTunnelImage, .count = 4, .art = AssetArtLandMarker, .param = LandMarkerVerticalTunnel,
                    .depicts = "rims of a vertical tunnel"});
    // Both water rows share one art kind; the parameter tells them apart, 1 for the underwater
    // blend and 0 for the surface.
    rows.push_back({.first = UnderwaterWaterImage, .count = WaterImageCount, .art = AssetArtWater, .param = 1,
                    .depicts = "water for the underwater blend"});
    rows.push_back({.first = WaterImage, .count = WaterImageCount, .art = AssetArtWater, .param = 0,
                    .depicts = "water surface, whole and over a low corner"});
    rows.push_back({.first = HeightMarkImages, .count = HeightMarkImageCount, .art = AssetArtLandMarker,
                    .param = LandMarkerHeightMarks, .depicts = "land height marks"});
    rows.push_back({.first = ForSaleSignImage, .art = AssetArtLandMarker, .param = LandMarkerForSaleSign,
                    .depicts = "for sale sign"});
    rows.push_back({.first = ParkFenceAlongXFlat, .count = 6, .art = AssetArtLandMarker, .param = LandMarkerParkFences,
                    .depicts = "park fences, flat and sloping"});
    rows.push_back({.first = ConstructionArrowImages, .count = ConstructionArrowImageCount, .art = AssetArtLandMarker,
                    .param = LandMarkerConstructionArrow, .depicts = "construction arrow, straight and diagonal"});
    constexpr int VoidRamp = 1;
    constexpr int VoidShade = 1;
    // << binds tighter than |, so the shade is shifted before the ramp is joined in below it.
    rows.push_back({.first = VoidBorderImage, .art = AssetArtBox, .param = VoidRamp | VoidShade << BoxArtShadeShift,
                    .depicts = "the void beyond the map's border"});
}

// Walks the tile support types, then the segment types, and adds a row for each piece not seen
// before. The order matters: a shared piece is recorded under the first type that names it, with
// that type's part and description.
void AddSupports(std::vector<AssetRow>& rows) {
    std::vector<int> taken;
    auto add = [&](int first, int count, int part, int type, const char* depicts) {
        // 0 counts as no image, so such a piece gets no row.
        if (first == 0 || std::find(taken.begin(), taken.end(), first) != taken.end()) {
            return;   // a piece shared by several types is painted once
        }
        taken.push_back(first);
        rows.push_back({.first = first, .count = count, .art = AssetArtSupport,
                        .param = part | (type << SupportArtTypeShift), .depicts = depicts});
    };
    for (int type = 0; type < TileSupportTypeCount; ++type) {
        const TileSupportTypeRow& row = TileSupportTypes[type];
        add(row.twoStep, 1, SupportArtTwoStep, type, "tile support, two steps");
        add(row.oneStep, 1, SupportArtOneStep, type, "tile support, one step");
        add(row.flatTop, 1, SupportArtFlatTop, type, "tile support flat top");
        add(row.slopeBase, TileSupportSlopeImages, SupportArtSlopes, type, "tile support on sloped land");
    }
    // The top pieces of types 6 and 7 end where type 7's slope pieces begin.
    add(TileSupportTypes[0].topPieces, TileSupportTopPieceCount, SupportArtTopPieces, 0, "tile support top pieces");
    // The count is the gap between two table entries rather than a constant: were the top pieces
    // at 500 and type 7's slopes at 520, it would be 20. Type 7's slope base must therefore stay
    // the higher number.
    add(TileSupportTypes[6].topPieces, TileSupportTypes[7].slopeBase - TileSupportTypes[6].topPieces,
        SupportArtTopPieces, 6, "tile support top pieces");
    for (int type = 0; type < SegmentSupportTypeCount; ++type) {
        const SegmentSupportTypeRow& row = SegmentSupportTypes[static_cast<std::size_t>(type)];
        add(row.pillar, SegmentPillarImages, SupportArtPillars, type, "support pillar pieces");
        add(row.hangingPillar, SegmentPillarImages, SupportArtPillars, type, "hanging support pillar pieces");
        add(row.foot, SegmentFootImages, SupportArtFeet, type, "support pillar feet, by slope");
    }
    // Only type 0's first crossbeam entry is read; the 20 images from there make up the row.
    add(SegmentSupportTypes[0].crossbeams[0], 20, SupportArtCrossbeams, 0, "support crossbeams");
}

// AddPaths takes styles 0 to 3 as queues, so moving rows in PathImageBases would change their
// image count and colours.
constexpr int PathVariantCountForAssets = 4;   // the queue's styles come first

void AddPaths(std::vector<AssetRow>& rows) {
    auto box = [&rows](int first, int count, int ramp, int shade, const char* depicts) {
        rows.push_back({.first = first, .count = count, .art = AssetArtBox, .param = ramp | shade << BoxArtShadeShift,
                        .depicts = depicts});
    };
    std::vector<int> taken;
    for (int style = 0; style < PathStyleCount; ++style) {
        const PathImageBaseRow& bases = PathImageBases[style];
        // Only the normal base is compared, so a style that repeats it is skipped whole, its
        // underground base included.
        if (std::find(taken.begin(), taken.end(), bases.normal) != taken.end()) {
            continue;   // several styles share one set
        }
        taken.push_back(bases.normal);
        bool queue = style < PathVariantCountForAssets;
        int count = queue ? QueueStyleImages : FootpathStyleImages;
        // Queues take ramps 12 to 15. Other sets cycle through 6 to 11 by how many sets are
        // recorded, this one included: with five, the ramp is 6 + 5 % 6 = 11 and the pattern 5 % 3
        // = 2; with six they are 6 and 0. A set added earlier shifts the looks of those after it.
        int ramp = queue ? 12 + style : 6 + static_cast<int>(taken.size()) % 6;
        int pattern = queue ? 0 : static_cast<int>(taken.size()) % 3;
        const char* depicts = queue ? "queue line surface: edge patterns, slopes"
                                    : "footpath surface: edge patterns, slopes, filled corners";
        std::int32_t param = ramp | pattern << PathArtPatternShift;
        rows.push_back({.first = bases.normal, .count = count, .art = AssetArtPath, .param = param, .depicts = depicts});
        // The flag is the only difference in the parameter, so the ramp and pattern match the
        // normal surface.
        rows.push_back({.first = bases.underground, .count = count, .art = AssetArtPath, .param = param | PathArtUnderground,
                        .depicts = "path surface above the land in the underground view"});
    }
    box(PathAdditionImagesFirst, PathAdditionImageCount, 4, 6, "lamps, bins, benches and fountain nozzles by side");
    box(QueueSignImages, QueueSignImageCount, 9, 6, "queue end sign, two halves by direction");
    box(QueueRailBase, PathRailImageCount, 5, 6, "queue rails: pieces and posts");
    box(PathEdgingBase, PathRailImageCount, 11, 6, "footpath edging: pieces and posts");
    box(PathUndersideFlatImages, PathUndersideImageCount, 1, 4, "underside of a raised path, flat and sloped");
}

void AddEffects(std::vector<AssetRow>& rows) {
    auto add = [&](std::uint32_t first, int count, EffectArt art, const char* depicts) {
        rows.push_back({.first = static_cast<std::int32_t>(first), .count = count, .art = AssetArtEffect, .param = art,
                        .depicts = depicts});
    };
    add(CrashParticleImages, CrashParticleImageCount, EffectArtCrashParticles, "crash debris, five sets of 12 frames");
    // The row starts one past the base number, so the base image itself is not in it.
    add(RisingParticleImages + 1, RisingParticleImageCount, EffectArtPuff, "a puff rising from a car");
    add(BalloonImages, BalloonImageCount, EffectArtBalloon, "a balloon floating, then bursting");
    add(ExplosionCloudImages, ExplosionCloudImageCount, EffectArtCloud, "a crash's explosion cloud");
    add(CrashSplashImages, CrashSplashImageCount, EffectArtSplash, "a splash where a crashed car hits water");
    // The flare's frame 28 has the for-sale sign's number: the sign keeps it.
    constexpr int SignFrame = ForSaleSignImage - ExplosionFlareImages;
    // Above 0 keeps the first row from being empty; below the image count keeps the second row's
    // count from going negative.
    static_assert(SignFrame > 0 && SignFrame < ExplosionFlareImageCount);
    add(ExplosionFlareImages, SignFrame, EffectArtFlare, "a crash's explosion flare");
    // With the sign on frame 28, the row above holds frames 0 to 27 and this one starts at 29.
    // That 29 goes into the parameter, so the row still says which frame its first image is.
    rows.push_back({.first = ForSaleSignImage + 1, .count = ExplosionFlareImageCount - SignFrame - 1, .art = AssetArtEffect,
                    .param = EffectArtFlare | (SignFrame + 1) << EffectArtFirstFrameShift,
                    .depicts = "a crash's explosion flare, its last frames"});
    add(FountainJetImages, FountainJetImageCount, EffectArtFountainJets, "jumping fountain arcs by heading");
    add(LitterImages, LitterImageCount, EffectArtLitter, "litter: vomit, cans, rubbish, burger boxes");
    add(WaterBirdImages, WaterBirdImageCount, EffectArtWaterBird, "a water bird's poses by direction");
}

std::vector<AssetRow> MakeRows() {
    std::vector<AssetRow> rows;
    AddLand(rows);
    AddEdges(rows);
    AddMarkers(rows);
    AddSupports(rows);
    AddPaths(rows);
    AddEffects(rows);
    return rows;
}

}  // namespace

std::span<const AssetRow> RenderAssetRows() {
    // Built on the first call and never changed after, so the span stays valid for the rest of the
    // run. C++ lets one thread run this initialisation while others wait for it.
    static const std::vector<AssetRow> Rows = MakeRows();
    return Rows;
}
