/*
 * Paints the land surface of one tile at a time and checks the images, boxes and support data that
 * come out. The fixture lays a sand plateau around tile (40, 40); a test reshapes the tile or its
 * neighbours, paints through PaintAt, or through StartTile and PaintSurfaceOf when something must
 * be set in between, and reads back what was recorded. Expected images are mostly the first number
 * of a set plus an offset for the slope as the current rotation shows it. Heights come in three
 * units: z, base heights of 4 z, and steps of 16 z for water levels and tunnels.
 */
#include <gtest/gtest.h>

#include "land_paint_support.h"
#include "render/surface_painter.h"

namespace {

constexpr int TileX = 40;
constexpr int TileY = 40;
// The gridded set starts 19 images after the plain one, which leaves exactly the offsets 0 to 18
// that the slope table below reaches.
constexpr int SandPlain = 33'750;
constexpr int SandGrid = 33'769;
constexpr int RockFaces = 32'961;

class SurfacePainterTest : public LandPaintFixture {
protected:
    void SetUp() override {
        LandPaintFixture::SetUp();
        Plateau(TileX, TileY, 2, 8);   // z 32, two steps up
        // The neighbours share the tile's height and style, so an unchanged plateau gives no front
        // faces and no back outlines. A test sees those only after it changes a height itself.
        for (int y = TileY - 2; y <= TileY + 2; ++y) {
            for (int x = TileX - 2; x <= TileX + 2; ++x) {
                SetTerrainStyle(Surface(x, y), TerrainStyleSand);
            }
        }
    }
    // The result covers this one paint, and SeenEntries read afterwards describes the same paint
    // in more detail. Land, water and selection must be set before the call, because nothing can
    // be slipped in between the start of the tile and the paint.
    static std::vector<ImageId> PaintAt(int rotation, std::uint16_t flags = 0, int zoom = 0) {
        StartTile(TileX, TileY, rotation, flags, zoom);
        PaintSurfaceOf(TileX, TileY);
        return SeenImages();
    }
    static const SeenEntry* Find(const std::vector<SeenEntry>& entries, ImageId image) {
        for (const SeenEntry& entry : entries) {
            if (entry.image == image) {
                return &entry;
            }
        }
        return nullptr;
    }
};

// The rotated slope and its image offset, worked by hand: corner c of the world is corner
// (c + rotation) mod 4 of the view, then the slope set's order.
TEST_F(SurfacePainterTest, TopImageAndSupportSlopeFollowTheSlopeInEveryRotation) {
    // The offset is the view slope with bits 0 and 1 swapped and bits 2 and 3 swapped: view slope
    // 6 (bits 1 and 2) gives offset 9 (bits 0 and 3). The steep slopes, 16 and above, do not
    // follow this and take offsets 15 to 18.
    struct Case {
        int slope;
        int viewSlope[4];
        int offset[4];
    };
    constexpr Case cases[] = {
        {0, {0, 0, 0, 0}, {0, 0, 0, 0}},          {1, {1, 2, 4, 8}, {2, 1, 8, 4}},
        {2, {2, 4, 8, 1}, {1, 8, 4, 2}},          {3, {3, 6, 12, 9}, {3, 9, 12, 6}},
        {4, {4, 8, 1, 2}, {8, 4, 2, 1}},          {5, {5, 10, 5, 10}, {10, 5, 10, 5}},
        {6, {6, 12, 9, 3}, {9, 12, 6, 3}},        {7, {7, 14, 13, 11}, {11, 13, 14, 7}},
        {8, {8, 1, 2, 4}, {4, 2, 1, 8}},          {9, {9, 3, 6, 12}, {6, 3, 9, 12}},
        {10, {10, 5, 10, 5}, {5, 10, 5, 10}},     {11, {11, 7, 14, 13}, {7, 11, 13, 14}},
        {12, {12, 9, 3, 6}, {12, 6, 3, 9}},       {13, {13, 11, 7, 14}, {14, 7, 11, 13}},
        {14, {14, 13, 11, 7}, {13, 14, 7, 11}},   {23, {23, 30, 29, 27}, {17, 15, 18, 16}},
        {27, {27, 23, 30, 29}, {16, 17, 15, 18}}, {29, {29, 27, 23, 30}, {18, 16, 17, 15}},
        {30, {30, 29, 27, 23}, {15, 18, 16, 17}},
    };
    // Each entry is the world corner that the rotation turns into view corner 2, the one at the
    // back. In rotation 1 that is corner 1, at high x and low y, hence (32, 0).
    constexpr int CornerX[4] = {0, 32, 32, 0};
    constexpr int CornerY[4] = {0, 0, 32, 32};
    for (const Case& c : cases) {
        Shape(TileX, TileY, 8, c.slope);
        for (int rotation = 0; rotation < 4; ++rotation) {
            SCOPED_TRACE(::testing::Message() << "slope " << c.slope << " rotation " << rotation);
            for (bool grid : {false, true}) {
                PaintAt(rotation, grid ? ViewportFlagGridlines : 0);
                std::vector<SeenEntry> entries = SeenEntries();
                ASSERT_FALSE(entries.empty());
                // The land top is the first entry here because no height marks are switched on;
                // those are recorded ahead of it.
                EXPECT_EQ(entries[0].image, static_cast<ImageId>((grid ? SandGrid : SandPlain) + c.offset[rotation]));
                EXPECT_EQ(entries[0].kind, InteractionKindLand);
                EXPECT_EQ(entries[0].boxX, TileX * 32 + CornerX[rotation]);
                EXPECT_EQ(entries[0].boxY, TileY * 32 + CornerY[rotation]);
                EXPECT_EQ(entries[0].boxZ, 32);
                // The top is a box without thickness, so its maximum is 32 + 0 - 1, one below its
                // start.
                EXPECT_EQ(entries[0].boxZMax, 31);
                // Supports get the view slope itself, not the image offset: slope 1 in rotation 1
                // must store 2 although its image offset is 1.
                EXPECT_EQ(PaintTileSupportSlope, c.viewSlope[rotation]);
                EXPECT_EQ(PaintTileSupportHeight, 32);
                EXPECT_EQ(PaintTileSupportFlags & 1, 1);
                EXPECT_EQ(PaintTileFlags & PaintTileFlagSurfacePainted, PaintTileFlagSurfacePainted);
            }
        }
    }
}

TEST_F(SurfacePainterTest, GrassByLengthRotationAndTileParityOnlyCloseUp) {
    SetTerrainStyle(Surface(TileX, TileY), TerrainStyleGrass);
    Shape(TileX, TileY, 8, 1);   // offset 2 in rotation 0, 1 in rotation 1
    // Rotation 2 goes back to the set of rotation 0: 34'320 is 34'301 + 19 for the grid, and view
    // slope 4 adds offset 8. Length 2 draws from 33'693, the same set that length 6 falls back to
    // when zoomed out.
    struct Case {
        int length;
        int rotation;
        std::uint16_t flags;
        int zoom;
        ImageId image;
    };
    // Tile (40, 40): x / 32 and y / 32 both even, so the parity is 0.
    constexpr Case cases[] = {
        {0, 0, 0, 0, 34'301 + 2},
        {0, 1, 0, 0, 34'263 + 1},
        {0, 2, ViewportFlagGridlines, 0, 34'320 + 8},
        {2, 0, 0, 0, 33'693 + 2},
        {4, 0, 0, 0, 34'339 + 2},
        {6, 0, ViewportFlagGridlines, 0, 34'510 + 2},
        {6, 0, 0, 1, 33'693 + 2},   // zoomed out: the style's own image
        {6, 0, ViewportFlagGridlines, 2, 33'712 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "length " << c.length << " rotation " << c.rotation << " zoom " << c.zoom);
        SetGrassLength(Surface(TileX, TileY), c.length);
        EXPECT_EQ(PaintAt(c.rotation, c.flags, c.zoom)[0], c.image);
    }
    // This tile is still flat, so the offset is 0 and the expected number is the start of the set.
    // It must be turned to grass as well, since on sand the length changes nothing.
    SetGrassLength(Surface(TileX + 1, TileY + 1), 5);   // parity 3
    SetTerrainStyle(Surface(TileX + 1, TileY + 1), TerrainStyleGrass);
    StartTile(TileX + 1, TileY + 1, 0);
    PaintSurfaceOf(TileX + 1, TileY + 1);
    EXPECT_EQ(SeenImages()[0], 34'453u);
}

// Rotations 0 and 2 share one set, and rotations 1 and 3 use the one 57 images on, which is three
// sets of 19. The gridded image in rotation 3 is a further 19 up.
TEST_F(SurfacePainterTest, CheckerboardTurnsInOddRotations) {
    SetTerrainStyle(Surface(TileX, TileY), TerrainStyleCheckerboard);
    EXPECT_EQ(PaintAt(0)[0], 33'978u);
    EXPECT_EQ(PaintAt(1)[0], 34'035u);
    EXPECT_EQ(PaintAt(2)[0], 33'978u);
    EXPECT_EQ(PaintAt(3, ViewportFlagGridlines)[0], 34'054u);
}

TEST_F(SurfacePainterTest, UndergroundViewShowsTheLandAsGlassWithItsOutline) {
    Shape(TileX, TileY, 8, 3);   // offset 3
    // The style is still sand, so even the greatest length used here must leave the sand image in
    // place.
    SetGrassLength(Surface(TileX, TileY), 6);
    std::vector<ImageId> images = PaintAt(0, ViewportFlagUnderground);
    // The land image keeps its number and offset but is drawn as glass with colour 45. The outline
    // uses the same slope offset and hangs on the land entry instead of being an entry of its own.
    EXPECT_EQ(images[0], MakeImageId(SandPlain + 3, 45, 0, ImageIdGlass));
    EXPECT_EQ(SeenEntries()[0].attached, std::vector<ImageId>{33'788 + 3});
    // Hiding the base land removes the attached outline alone; the glass top must still be there.
    images = PaintAt(0, ViewportFlagUnderground | ViewportFlagHideBaseLand);
    EXPECT_EQ(images[0], MakeImageId(SandPlain + 3, 45, 0, ImageIdGlass));
    EXPECT_TRUE(SeenEntries()[0].attached.empty());
}

TEST_F(SurfacePainterTest, FacesStepDownToLowerNeighbours) {
    // In rotation 0 corner 0 lies at high x and high y, corner 1 at high x and low y, corner 2 at
    // low x and low y, corner 3 at low x and high y. The +x face therefore runs from this tile's
    // corner 1 (start) to corner 0 (end), and meets the neighbour's corners 2 and 3.
    struct Case {
        const char* what;
        int rotation;
        int neighbourDx;
        int neighbourDy;
        int neighbourBase;
        int neighbourSlope;
        int base;
        int slope;
        int set;                                   // the faces counted: 0 or FaceSetAlongX
        std::vector<std::pair<int, int>> faces;    // piece, z
    };
    // Pieces 3 and 4 fill the wedge above a sloping neighbour, pieces 1 and 2 the wedge below this
    // tile's own sloping edge. In "sloping over a sloping neighbour" the neighbour's edge falls
    // from 32 to 16 while this one rises from 32 to 48, so piece 3 sits at 16 and piece 2 at 32.
    const Case cases[] = {
        {"two steps lower at +x", 0, 1, 0, 0, 0, 8, 0, 0, {{0, 0}, {0, 16}}},
        {"higher at +x", 0, 1, 0, 12, 0, 8, 0, 0, {}},
        {"two steps lower at +y", 0, 0, 1, 0, 0, 8, 0, FaceSetAlongX, {{0, 0}, {0, 16}}},
        {"in rotation 1, +y faces the view's largest x", 1, 0, 1, 0, 0, 8, 0, 0, {{0, 0}, {0, 16}}},
        {"in rotation 1, -x faces the view's largest y", 1, -1, 0, 0, 0, 8, 0, FaceSetAlongX, {{0, 0}, {0, 16}}},
        {"in rotation 2, -x faces the view's largest x", 2, -1, 0, 4, 0, 8, 0, 0, {{0, 16}}},
        {"neighbour sloping up toward the face's start", 0, 1, 0, 0, 4, 8, 0, 0, {{3, 0}, {0, 16}}},
        {"neighbour sloping up toward the face's end", 0, 1, 0, 0, 8, 8, 0, 0, {{4, 0}, {0, 16}}},
        {"this tile rising toward the face's end", 0, 1, 0, 0, 0, 8, 1, 0, {{0, 0}, {0, 16}, {2, 32}}},
        {"this tile rising toward the face's start", 0, 1, 0, 0, 0, 8, 2, 0, {{0, 0}, {0, 16}, {1, 32}}},
        {"sloping over a sloping neighbour", 0, 1, 0, 4, 4, 8, 1, 0, {{3, 16}, {2, 32}}},
        // Edges one step apart sloping opposite ways cross halfway: one triangle at the end
        // where this tile is the higher.
        {"edges crossing, this tile higher at the end", 0, 1, 0, 4, 4, 4, 1, 0, {{11, 16}}},
        {"edges crossing, this tile higher at the start", 0, 1, 0, 4, 8, 4, 2, 0, {{10, 16}}},
        {"edges crossing on the largest-y face", 0, 0, 1, 4, 4, 4, 1, FaceSetAlongX, {{11, 16}}},
        {"slope 5 beside slope 6", 0, 1, 0, 4, 6, 4, 5, 0, {{11, 16}}},
        {"slope 5 beside slope 6 in the view of rotation 2", 2, -1, 0, 4, 9, 4, 5, 0, {{11, 16}}},
        {"the crossing's other half is the neighbour's and hidden", 0, 1, 0, 4, 1, 4, 4, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Laid again for every case, so that a neighbour lowered by the case before cannot leave a
        // second drop beside the tile.
        Plateau(TileX, TileY, 2, 8);
        Shape(TileX, TileY, c.base, c.slope);
        Shape(TileX + c.neighbourDx, TileY + c.neighbourDy, c.neighbourBase, c.neighbourSlope);
        PaintAt(c.rotation);
        std::vector<std::pair<int, int>> faces;
        for (const SeenEntry& entry : SeenEntries()) {
            // Taking off the set's start keeps the two front faces apart: pieces of the face not
            // under test fall below 0 or past the range. The crossing pieces lie outside the plain
            // range and have to be let in by name.
            int piece = static_cast<int>(entry.image & ImageIdNumberMask) - RockFaces - c.set;
            if ((piece >= 0 && piece < FaceSetAlongX) || piece == FacePieceCrossAtStart || piece == FacePieceCrossAtEnd) {
                faces.emplace_back(piece, entry.boxZ);
                // One piece covers one step, so its box spans 16 units.
                EXPECT_EQ(entry.boxZMax, entry.boxZ + 15);
            }
        }
        EXPECT_EQ(faces, c.faces);
    }
}

TEST_F(SurfacePainterTest, BackEdgesHangAnOutlineOnTheTopOrShowTheirFacesUnderground) {
    Shape(TileX, TileY - 1, 0);   // two steps lower at -y: the view's smallest y in rotation 0
    Shape(TileX, TileY, 8, 2);    // corner 1 (the edge's end) one step up
    PaintAt(0);
    std::vector<SeenEntry> entries = SeenEntries();
    // Only the smallest-y edge stands above its neighbour. At the smallest-x edge both tiles are
    // at z 32, so that edge must not add a second outline.
    ASSERT_EQ(entries[0].attached.size(), 1u);
    EXPECT_EQ(entries[0].attached[0], 32'991u + BackOutlineSmallestY + 2);   // rising by one step
    EXPECT_EQ(entries[0].attachedY[0], 0);

    // Corner 2 (both back edges' start) up: both rims fall from it and are lifted one step; the
    // smallest-x edge shows too, over its neighbour at the plateau's height.
    Shape(TileX, TileY, 8, 4);
    PaintAt(0);
    entries = SeenEntries();
    EXPECT_EQ(entries[0].attached, (std::vector<ImageId>{32'991 + BackOutlineSmallestY, 32'991}));
    EXPECT_EQ(entries[0].attachedY, (std::vector<int>{-16, -16}));

    // With the tile flat again the drop at -y is 32 to 0. That makes two back pieces, one for each
    // step, where the normal view would show only the outline.
    Shape(TileX, TileY, 8, 0);
    std::vector<ImageId> images = PaintAt(0, ViewportFlagUnderground);
    EXPECT_EQ(std::count(images.begin(), images.end(), 32'981u + FaceSetAlongX), 2);

    // The drop is still there, but hiding vertical faces takes the outline away too and leaves the
    // land top as the only entry.
    images = PaintAt(0, ViewportFlagHideVerticalFaces);
    EXPECT_EQ(images.size(), 1u);
    EXPECT_TRUE(SeenEntries()[0].attached.empty());
}

// The tunnel walls' boxes: z + the kind's offset, kind box height x 16 - 1; the first wall lifted
// a step when its box starts below 16, the second when it starts at 0.
TEST_F(SurfacePainterTest, TunnelsTakeTheirPlaceInTheFrontFaces) {
    struct Case {
        const char* what;
        int neighbourBase;
        // Entries run from low to high. The one at height 0 in the first case lies below the foot
        // of the face at 16 and has to be passed over, or the tunnel at height 2 would never be
        // reached.
        std::vector<std::pair<int, int>> tunnels;   // height / 16, kind
        // Rock resumes where the tunnel ends: kind 1 at z 0 takes three steps and leaves a piece
        // at 48, kind 0 takes two and leaves pieces at 32 and 48. The z given for a wall is the
        // tunnel's own and is not compared, since the wall's box may start elsewhere.
        std::vector<std::pair<ImageId, int>> seen;  // image, z
        int wallBoxZ[2];
        int wallBoxZMax[2];
    };
    // Kind 0's box starts 16 below the tunnel and is three steps high, so at z 32 it spans 16 to
    // 63 and at z 0 it spans -16 to 31. In the last case the first wall is lifted to 0 and the
    // second keeps -16, held in 16 bits as 0xFFF0. A lift moves the start but leaves the maximum.
    const Case cases[] = {
        {"one step up, after a dropped entry", 4, {{0, 3}, {2, 0}},
         {{RockFaces, 16}, {32'997, 32}, {32'998, 32}}, {16, 16}, {16 + 47, 16 + 47}},
        {"at the foot of the face", 0, {{0, 1}},
         {{32'997 + 4, 0}, {32'998 + 4, 0}, {RockFaces, 48}}, {16, 16}, {16 + 31, 16 + 31}},
        {"kind 0 at the foot: only the first wall lifts", 0, {{0, 0}},
         {{32'997, 0}, {32'998, 0}, {RockFaces, 32}, {RockFaces, 48}}, {0, 0xFFF0}, {31, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Plateau(TileX, TileY, 2, 16);   // four steps up
        Shape(TileX + 1, TileY, c.neighbourBase);
        // The tile is started and painted in separate calls because the tunnels have to go into
        // the list after the start and before the paint.
        StartTile(TileX, TileY, 0);
        for (auto [height, kind] : c.tunnels) {
            PushPaintTunnel(TunnelListA, TunnelCountA, static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(kind));
        }
        PaintSurfaceOf(TileX, TileY);
        std::vector<std::pair<ImageId, int>> seen;
        std::vector<SeenEntry> walls;
        for (const SeenEntry& entry : SeenEntries()) {
            if (entry.image != SandPlain) {
                seen.emplace_back(entry.image, entry.boxZ);
            }
            // The range holds 48 images, four for each of 12 kinds. The largest-x face uses the
            // first two of a kind and the largest-y face the other two.
            if (entry.image >= 32'997 && entry.image < 33'045) {
                walls.push_back(entry);
            }
        }
        EXPECT_EQ(seen.size(), c.seen.size());
        // The shorter length bounds the loop, so a wrong number of entries is reported above
        // without reading past either list.
        for (std::size_t i = 0; i < std::min(seen.size(), c.seen.size()); ++i) {
            EXPECT_EQ(seen[i].first, c.seen[i].first) << i;
            if (seen[i].first == RockFaces) {
                EXPECT_EQ(seen[i].second, c.seen[i].second) << i;
            }
        }
        ASSERT_EQ(walls.size(), 2u);
        for (int wall = 0; wall < 2; ++wall) {
            EXPECT_EQ(walls[static_cast<std::size_t>(wall)].boxZ, c.wallBoxZ[wall]) << wall;
            EXPECT_EQ(walls[static_cast<std::size_t>(wall)].boxZMax, c.wallBoxZMax[wall]) << wall;
        }
        // The two walls stand at opposite sides of the tile, at y 1280 and 1311, so that things
        // inside the tunnel can sort between them.
        EXPECT_EQ(walls[0].boxY, TileY * 32);
        EXPECT_EQ(walls[1].boxY, TileY * 32 + 31);
        // The list itself is left for the water edges.
        EXPECT_EQ(TunnelListA[0].height, c.tunnels[0].first);
    }
}

TEST_F(SurfacePainterTest, ATunnelTooTallForTheFaceUsesItsFallback) {
    Plateau(TileX, TileY, 2, 12);   // three steps up
    Shape(TileX, TileY + 1, 0);     // the largest-y face in rotation 0: list B
    StartTile(TileX, TileY, 0);
    // The opening starts one step up in a face of three, which leaves two steps. Kind 7 gives way
    // to kind 6, whose walls reach the top, so a single rock piece below them completes the face.
    PushPaintTunnel(TunnelListB, TunnelCountB, 1, 7);   // three steps high: 1 + 3 > 3
    PaintSurfaceOf(TileX, TileY);
    std::vector<ImageId> images = SeenImages();
    std::vector<ImageId> expected = {SandPlain, RockFaces + FaceSetAlongX, 32'997 + 6 * 4 + 2, 32'997 + 6 * 4 + 3};
    EXPECT_EQ(images, expected);

    // A door tunnel of a style without door images is drawn with kind 0's.
    StartTile(TileX, TileY, 0);
    PushPaintTunnel(TunnelListB, TunnelCountB, 1, 13);
    PaintSurfaceOf(TileX, TileY);
    // Index 2 is the first wall, after the land top and the one rock piece under the tunnel.
    EXPECT_EQ(SeenImages()[2], 32'997u + 2);
    // In a wall style it has its own.
    SetEdgeStyle(Surface(TileX, TileY), EdgeStyleGreyWall);
    StartTile(TileX, TileY, 0);
    PushPaintTunnel(TunnelListB, TunnelCountB, 1, 13);
    PaintSurfaceOf(TileX, TileY);
    EXPECT_EQ(SeenImages()[2], 33'625u + 13 * 4 + 2);
}

TEST_F(SurfacePainterTest, WaterSurfaceByDepthAndView) {
    struct Case {
        const char* what;
        int slope;
        int waterLevel;
        std::uint16_t flags;
        ImageId image;
    };
    // The tile's base is z 32, which is water level 2. Level 3 is z 48, as high as a raised corner
    // of an ordinary slope, and level 4 is above all the corners, so the slope no longer matters.
    const Case cases[] = {
        {"at the base of a slope 13 tile", 13, 2, 0, 37'828},
        {"one step over a slope 7 tile", 7, 3, 0, 37'829},
        {"two steps over a sloped tile: flat", 13, 4, 0, 37'827},
        {"over flat land", 0, 3, 0, 37'827},
        {"underwater view: the blend image", 14, 3, ViewportFlagUnderwater,
         MakeImageId(37'822 + 4, 30, 0, ImageIdRemap | ImageIdGlass)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shape(TileX, TileY, 8, c.slope);
        SetWaterLevel(Surface(TileX, TileY), c.waterLevel);
        PaintAt(0, c.flags);
        std::vector<SeenEntry> entries = SeenEntries();
        // Water is looked up by its kind because its place in the record depends on what else the
        // tile draws.
        auto water = std::find_if(entries.begin(), entries.end(), [](const SeenEntry& e) { return e.kind == InteractionKindWater; });
        ASSERT_NE(water, entries.end());
        EXPECT_EQ(water->image, c.image);
        EXPECT_EQ(water->boxZ, c.waterLevel * 16);
        EXPECT_EQ(PaintTileWaterHeight, c.waterLevel * 16);
        // The kind must be back to land once the water is painted, or what is painted next on the
        // tile would be taken for water.
        EXPECT_EQ(PaintInteractionKind, InteractionKindLand);
    }
}

TEST_F(SurfacePainterTest, WaterHasFacesOnlyWhereTheNeighbourIsLowerAndDry) {
    Plateau(TileX, TileY, 2, 0);
    for (int y = TileY - 2; y <= TileY + 2; ++y) {
        for (int x = TileX - 2; x <= TileX + 2; ++x) {
            SetWaterLevel(Surface(x, y), 2);
        }
    }
    // The land tops are all level and give no faces themselves. The drop runs from the water
    // surface at 32 down to the dry land at 0, which makes two rock pieces.
    SetWaterLevel(Surface(TileX + 1, TileY), 0);   // dry and lower at +x
    std::vector<ImageId> images = PaintAt(0);
    std::vector<ImageId> expected = {SandPlain, 37'827, RockFaces, RockFaces};
    EXPECT_EQ(images, expected);
}

TEST_F(SurfacePainterTest, ParkFencesFollowTheEdgeCorners) {
    struct Case {
        int slope;
        int rotation;
        std::uint8_t fences;   // world bits
        ImageId image;
        int z;
    };
    // The fence stands on the lower of its edge's two corners. The high-y edge has corners 0 and
    // 3: slope 9 raises both, so the flat image moves up to 48. Slope 29 puts corner 0 at 48 and
    // corner 3 at 64, so the fence starts at 48 with the image sloping up to corner 3; slope 27 is
    // the mirror case.
    constexpr Case cases[] = {
        {0, 0, ParkFenceTowardHighY, 56'464, 32},  {1, 0, ParkFenceTowardHighY, 56'468, 32},
        {8, 0, ParkFenceTowardHighY, 56'466, 32},  {9, 0, ParkFenceTowardHighY, 56'464, 48},
        {29, 0, ParkFenceTowardHighY, 56'466, 48}, {27, 0, ParkFenceTowardHighY, 56'468, 48},
        {0, 0, ParkFenceTowardHighX, 56'465, 32},  {1, 0, ParkFenceTowardHighX, 56'469, 32},
        {2, 0, ParkFenceTowardHighX, 56'467, 32},  {4, 0, ParkFenceTowardLowY, 56'466, 32},
        {8, 0, ParkFenceTowardLowX, 56'469, 32},   {0, 1, ParkFenceTowardHighY, 56'465, 32},
        {1, 1, ParkFenceTowardHighY, 56'467, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slope " << c.slope << " rotation " << c.rotation << " fences " << int(c.fences));
        Shape(TileX, TileY, 8, c.slope);
        // Ownership is kept in the same byte, so writing all of it clears the ownership bits and
        // leaves just the fence under test.
        Surface(TileX, TileY).data[3] = c.fences;
        PaintAt(c.rotation);
        std::vector<SeenEntry> entries = SeenEntries();
        auto fence = std::find_if(entries.begin(), entries.end(), [](const SeenEntry& e) { return e.kind == InteractionKindPark; });
        ASSERT_NE(fence, entries.end());
        EXPECT_EQ(fence->image, c.image);
        EXPECT_EQ(fence->boxZ, c.z + 1);
        EXPECT_EQ(fence->boxZMax, c.z + 10);
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const SeenEntry& e) { return e.kind == InteractionKindPark; }), 1);
    }
}

TEST_F(SurfacePainterTest, AFenceUnderWaterShowsOnlyInTheUnderwaterView) {
    Surface(TileX, TileY).data[3] = ParkFenceTowardHighX;
    // Level 3 puts the water at z 48, above the fence's foot at 32.
    SetWaterLevel(Surface(TileX, TileY), 3);
    std::vector<ImageId> images = PaintAt(0);
    EXPECT_EQ(std::count(images.begin(), images.end(), 56'465u), 0);
    images = PaintAt(0, ViewportFlagUnderwater);
    EXPECT_EQ(std::count(images.begin(), images.end(), 56'465u), 1);
    SetWaterLevel(Surface(TileX, TileY), 2);   // level with the fence's foot: shown
    images = PaintAt(0);
    EXPECT_EQ(std::count(images.begin(), images.end(), 56'465u), 1);
}

TEST_F(SurfacePainterTest, SupportHeightsOfTheViewSlope) {
    Shape(TileX, TileY, 8, 1);   // rotation 1: view slope 2
    PaintAt(1);
    // Each pair is a height above the base of 32 and a slope. Segment 1 is expected at 32 + 12 =
    // 44 with slope 23.
    constexpr std::pair<int, int> expected[9] = {{0, 2}, {12, 23}, {0, 0}, {0, 2}, {0, 2}, {6, 23}, {0, 0}, {6, 23}, {0, 0}};
    for (int segment = 0; segment < 9; ++segment) {
        SCOPED_TRACE(segment);
        EXPECT_EQ(PaintSegmentSupportHeights[segment].height, 32 + expected[segment].first);
        EXPECT_EQ(PaintSegmentSupportHeights[segment].slope, expected[segment].second);
    }
    Shape(TileX, TileY, 8, 30);   // rotation 0: steep, corner 2 highest
    PaintAt(0);
    EXPECT_EQ(PaintSegmentSupportHeights[0].height, 32 + 28);
    EXPECT_EQ(PaintSegmentSupportHeights[3].height, 32 + 4);
    // This segment takes the tile's whole view slope, steep bit included: 30 is 16 + 14.
    EXPECT_EQ(PaintSegmentSupportHeights[4].slope, 30);
}

TEST_F(SurfacePainterTest, OverlaysOfTheViewAndTheTools) {
    Shape(TileX, TileY, 8, 1);   // offsets 2, 1, 8, 4 by rotation; the raised corner is at the front
    // Height marks: the land at the centre is 32 + 0; (32 + 3) / 16 = 2.
    std::vector<SeenEntry> entries;
    PaintAt(0, ViewportFlagLandHeights);
    entries = SeenEntries();
    // The mark is an entry of its own, recorded before the land and placed 3 above it.
    EXPECT_EQ(entries[0].image, MakeImageId(39'497 + 2, 12, 0, ImageIdRemap));
    EXPECT_EQ(entries[0].boxZ, 35);
    // One zoom step out the marks are dropped, so the land is the first entry again.
    PaintAt(0, ViewportFlagLandHeights, 1);
    EXPECT_EQ(SeenEntries()[0].image, static_cast<ImageId>(SandPlain + 2));

    // Ownership: an owned tile is tinted; a tile for sale gets a sign, and later overlays still
    // hang on the land.
    Surface(TileX, TileY).data[3] = OwnershipLandOwned;
    PaintAt(0, ViewportFlagLandOwnership);
    EXPECT_EQ(SeenEntries()[0].attached, std::vector<ImageId>{34'225 + 2});
    Surface(TileX, TileY).data[3] = OwnershipLandForSale;
    MapSelectionFlags = MapSelectionFlagArea;
    MapSelectionRect = {.x1 = TileX * 32, .y1 = TileY * 32, .x2 = TileX * 32, .y2 = TileY * 32};
    MapSelectionType = MapSelectionKindWholeTile;
    PaintAt(0, ViewportFlagLandOwnership);
    entries = SeenEntries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[1].image, 57'277u);
    EXPECT_EQ(entries[1].boxZ, 35);
    // The sign is a separate entry, yet the selection must still attach to the land at index 0 and
    // not to the sign painted just before it.
    EXPECT_EQ(entries[0].attached, std::vector<ImageId>{MakeImageId(35'952 + 2, 35, 0, ImageIdRemap)});
    Surface(TileX, TileY).data[3] = OwnershipRightsOwned;
    // Cleared so that the rights tint is the only thing attached to the land.
    MapSelectionFlags = 0;
    PaintAt(0, ViewportFlagConstructionRights);
    EXPECT_EQ(SeenEntries()[0].attached, std::vector<ImageId>{34'244 + 2});

    // The selection kinds, turned by the rotation.
    MapSelectionFlags = MapSelectionFlagArea;
    struct Case {
        int type;
        int rotation;
        ImageId image;
    };
    // For types 1 and 3 the colour is 31 + (type + rotation) mod 4: type 1 in rotation 2 gives 34,
    // and type 3 in rotation 1 wraps round to 31. Types 7 and 9 turn in the same way, so 7 after
    // one turn and 9 after three meet at colour 39.
    constexpr Case cases[] = {
        {1, 0, MakeImageId(35'952 + 2, 32, 0, ImageIdRemap)},  {1, 2, MakeImageId(35'952 + 8, 34, 0, ImageIdRemap)},
        {3, 1, MakeImageId(35'952 + 1, 31, 0, ImageIdRemap)},  {7, 1, MakeImageId(35'990 + 1, 39, 0, ImageIdRemap)},
        {9, 3, MakeImageId(35'990 + 4, 39, 0, ImageIdRemap)},  {11, 0, MakeImageId(35'971 + 2, 33, 0, ImageIdRemap)},
        {4, 0, MakeImageId(35'952 + 2, 35, 0, ImageIdRemap)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " rotation " << c.rotation);
        MapSelectionType = static_cast<std::uint8_t>(c.type);
        PaintAt(c.rotation);
        std::vector<ImageId> attached = SeenEntries()[0].attached;
        ASSERT_FALSE(attached.empty());   // a back outline follows where the raised corner is at the back
        EXPECT_EQ(attached[0], c.image);
    }
    // Outside the rectangle nothing is marked.
    MapSelectionRect.x1 = MapSelectionRect.x2 = (TileX + 1) * 32;
    PaintAt(0);
    EXPECT_TRUE(SeenEntries()[0].attached.empty());

    // The selection list, in its second colour.
    MapSelectionFlags = MapSelectionFlagList | MapSelectionFlagListHighlight;
    MapSelectionTiles[0] = {.x = TileX * 32, .y = TileY * 32};
    // The list has no count; an x of MapSelectionListEnd closes it, so this entry has to follow
    // the last tile.
    MapSelectionTiles[1] = {.x = MapSelectionListEnd, .y = 0};
    PaintAt(0);
    EXPECT_EQ(SeenEntries()[0].attached, std::vector<ImageId>{MakeImageId(35'952 + 2, 41, 0, ImageIdRemap)});
}

TEST_F(SurfacePainterTest, TheWaterLevelSelectionSitsOnTheWater) {
    MapSelectionFlags = MapSelectionFlagArea;
    MapSelectionRect = {.x1 = TileX * 32, .y1 = TileY * 32, .x2 = TileX * 32, .y2 = TileY * 32};
    MapSelectionType = MapSelectionKindWaterLevel;
    struct Case {
        int slope;
        int waterLevel;
        int offset;
        int z;
    };
    // In the last case corners 0 and 2 of slope 23 are at 48, level with the water, and corner 1
    // is at 64. Only corner 1 stays dry, which is slope 2 and so offset 1.
    constexpr Case cases[] = {
        {3, 0, 3, 32},    // dry: on the land
        {3, 4, 0, 64},    // flooded: flat on the water
        {23, 3, 1, 48},   // one step over a steep slope: the dry corner's slope (corner 1: offset 1)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slope " << c.slope << " water " << c.waterLevel);
        Shape(TileX, TileY, 8, c.slope);
        SetWaterLevel(Surface(TileX, TileY), c.waterLevel);
        PaintAt(0);
        std::vector<SeenEntry> entries = SeenEntries();
        ASSERT_GE(entries.size(), 2u);
        // This selection is an entry after the land rather than an attachment, because its height
        // can differ from the land's.
        EXPECT_EQ(entries[1].image, MakeImageId(35'952 + c.offset, 36, 0, ImageIdRemap));
        EXPECT_EQ(entries[1].boxZ, c.z);
    }
}

TEST_F(SurfacePainterTest, PatrolAreasAreHighlightedThroughTheStaffRoutine) {
    auto saved = PatrolAreaHighlightRoutine;
    // The routine gets world units and returns a colour, with 0 for no highlight. The flat tile
    // adds no offset to 34'206.
    PatrolAreaHighlightRoutine = [](int x, int y) -> std::uint8_t { return x == TileX * 32 && y == TileY * 32 ? 6 : 0; };
    PaintAt(0);
    EXPECT_EQ(SeenEntries()[0].attached, std::vector<ImageId>{MakeImageId(34'206, 6, 0, ImageIdRemap)});
    // The routine is global, so it is put back for later tests. The check above is an EXPECT,
    // which lets this line run even when it fails.
    PatrolAreaHighlightRoutine = saved;
}

TEST_F(SurfacePainterTest, AVerticalTunnelOpensTheTop) {
    StartTile(TileX, TileY, 0);
    // Height 2 is z 32, level with the land, so the four pieces of the opening replace the land
    // top altogether.
    PaintVerticalTunnel = {.height = 2, .kind = 0};
    PaintSurfaceOf(TileX, TileY);
    std::vector<SeenEntry> entries = SeenEntries();
    ASSERT_EQ(entries.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(entries[static_cast<std::size_t>(i)].image, static_cast<ImageId>(32'957 + i));
    }
    // The first piece starts 40 below the land, at -8, which 16 bits hold as 65'528.
    EXPECT_EQ(entries[0].boxZ, (32 - 40) & 0xFFFF);
    EXPECT_EQ(entries[1].boxZ, 32);
}

}  // namespace
