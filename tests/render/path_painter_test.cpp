/*
 * Paints one footpath tile on level land and checks which images the painter enters, in what order
 * and with which sort boxes. PutPath writes the map element, Paint records the tile for a rotation
 * and zoom and keeps the path's images, and Numbers drops the boxes where they do not matter.
 * Several tests also read the globals that painting leaves behind, such as segment heights and
 * tunnel lists. Those belong to the latest Paint call, so they must be read before the next one.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/park_state.h"
#include "draw/image_store.h"
#include "draw/sign_cache.h"
#include "render/paint_recording.h"
#include "render/paint_session_internal.h"
#include "render/path_painter.h"
#include "render/support_painter.h"
#include "render/viewport.h"
#include "world/footpath_element.h"
#include "world/land.h"
#include "world/map_selection.h"
#include "world/map_store.h"
#include "world/view_rotation.h"

namespace {

constexpr int TileX = 40 * TileSize;
constexpr int TileY = 40 * TileSize;
constexpr int LandBase = 8;   // height units; z 32

// What the painter entered for the path, in order, without the land's own images.
struct Entered {
    int number = 0;
    int boxX = 0;          // the box's first corner in the tile's painter frame
    int boxY = 0;
    int boxZ = 0;          // from the path's base z
    int lengthX = 0;
    int lengthY = 0;
    int lengthZ = 0;
    int kind = 0;
    bool operator==(const Entered&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Entered& e) {
    return out << "{0x" << std::hex << e.number << std::dec << " (" << e.boxX << "," << e.boxY << "," << e.boxZ << ") "
               << e.lengthX << "x" << e.lengthY << "x" << e.lengthZ << " kind " << e.kind << "}";
}

// The images of paths, additions, rails, signs and undersides.
bool IsPathImage(int number) {
    // Three separate ranges: paths with additions, rails and signs, then undersides, then text
    // images. Paint drops any number outside them, so a path image beyond these ranges would go
    // unnoticed by the tests.
    return (number >= 0x8753 && number <= 0x8C6F) || (number >= 0x8DBF && number <= 0x8DC4) ||
           (number >= static_cast<int>(TextImageFirst) && number <= static_cast<int>(TextImageZoomedOut));
}

class PathPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        UnloadSpriteData();
        ResetParkStateBlock();
        InitMapElements();
        ResetMapSelection();
        ResetTextImageCache();
        for (int y = TileY - TileSize; y <= TileY + TileSize; y += TileSize) {
            for (int x = TileX - TileSize; x <= TileX + TileSize; x += TileSize) {
                MapElement& surface = *GetSurfaceElement(x, y);
                surface.baseHeight = surface.clearanceHeight = LandBase;
            }
        }
        ViewRotation = 0;
    }
    void TearDown() override {
        // Rotation and the sign hooks outlive a test; a hook left in place would go on answering
        // for later tests.
        ViewRotation = 0;
        ResetRideSignHooks();
    }
    // A path at `base` with `edges` and `corners` (world), of `type` and variant 0.
    static MapElement& PutPath(int base, int type, int edges, int corners = 0) {
        MapElement* path = InsertMapElement(TileX, TileY, base, 0);
        EXPECT_NE(path, nullptr);
        path->typeAndDirection = static_cast<std::uint8_t>(MapElementTypePath << 2);
        path->clearanceHeight = static_cast<std::uint8_t>(base + PathHeightUnits);
        path->data[0] = static_cast<std::uint8_t>(type << PathTypeShift);
        // The shift binds tighter than the or: edges fill the low four bits, corners the bits from
        // PathCornersShift up. Edges 0x0F with corners 0x01 make a four-way path with one filled
        // corner.
        path->data[2] = static_cast<std::uint8_t>(edges | corners << PathCornersShift);
        path->data[3] = PathRideNone;
        return *path;
    }
    static std::vector<Entered> Paint(int rotation, int zoom = 0, std::uint16_t flags = 0) {
        std::vector<Entered> out;
        // The recording also holds the land's images, which the number check removes; records with
        // a nonzero parent are left out too. Recording order is kept, and tests rely on it when
        // they index the result.
        for (const PaintRecordedImage& r : RecordTilePaint(TileX, TileY, rotation, flags, nullptr, zoom)) {
            int number = static_cast<int>(r.image & ImageIdNumberMask);
            if (IsPathImage(number) && r.parent == 0) {
                out.push_back({number, r.boxX, r.boxY, r.boxZ, r.lengthX, r.lengthY, r.lengthZ, r.kind});
            }
        }
        return out;
    }
    static std::vector<int> Numbers(const std::vector<Entered>& entered) {
        std::vector<int> numbers;
        for (const Entered& e : entered) {
            numbers.push_back(e.number);
        }
        return numbers;
    }
};

constexpr int Path = InteractionKindPath;
constexpr int Addition = InteractionKindPathAddition;

// An index packs the joined edges in its low four bits and the filled corners in its high four. An
// offset below 16 must repeat the edges, so the corners are ignored; from 16 up each offset may
// occur once. Index 0x13 joins edges 0 and 1 with corner 0 between them and may have such an
// offset; index 0x11 lacks edge 1 and must give offset 1.
TEST(PathPatternTable, TheCornerPatternsMapOneToOntoTwentyToFifty) {
    std::set<int> offsets;
    for (int index = 0; index < 256; ++index) {
        int offset = PathPatternImageOffsets[static_cast<std::size_t>(index)];
        if (offset >= 16) {
            EXPECT_TRUE(offsets.insert(offset).second) << "offset " << offset << " twice";
            int edges = index & 15;
            int corners = index >> 4;
            // A filled corner lies between two joined edges: corner c between edges c and c + 1.
            for (int c = 0; c < 4; ++c) {
                if ((corners >> c) & 1) {
                    EXPECT_TRUE((edges >> c) & 1 && (edges >> ((c + 1) & 3)) & 1) << index;
                }
            }
        } else {
            EXPECT_EQ(offset, index & 15) << index;
        }
    }
    // There are 31 whole numbers from 20 to 50, so these three checks together rule out gaps. It
    // is also the count of valid fillings: 4 with two adjacent edges, 4 times 3 with three edges
    // and 15 with all four.
    EXPECT_EQ(offsets.size(), 31u);
    EXPECT_EQ(*offsets.begin(), 20);
    EXPECT_EQ(*offsets.rbegin(), 50);
}

TEST_F(PathPainterTest, AnIsolatedFlatPathFlushAndRaised) {
    MapElement& path = PutPath(LandBase, 1, 0);
    EXPECT_EQ(Paint(0), (std::vector<Entered>{{0x87F3, 3, 3, 1, 26, 26, 0, Path}}));
    EXPECT_EQ(PaintSegmentSupportHeights[4].height, PaintHeightNone) << "a flush path closes the centre";
    EXPECT_NE(PaintSegmentSupportHeights[0].height, PaintHeightNone) << "and leaves the corners";
    EXPECT_EQ(PaintTileSupportHeight, LandBase * 4 + 32);

    path.baseHeight = LandBase + 2;   // one step up: an underside, the surface chained to it, no edging
    std::vector<Entered> entered = Paint(0);
    EXPECT_EQ(entered, (std::vector<Entered>{{0x8DBF, 3, 3, 1, 26, 26, 0, Path}, {0x87F3, 3, 3, 1, 26, 26, 0, Path}}));
    for (int segment = 0; segment < PaintSupportSegmentCount; ++segment) {
        EXPECT_EQ(PaintSegmentSupportHeights[segment].height, PaintHeightNone) << segment;
    }
    // The surface is drawn right after its underside.
    const PaintEntry* underside = nullptr;
    // PaintEntries still holds the session of the last Paint call, which lets the chain pointer
    // and the full image id be checked.
    for (int i = 0; i < PaintEntryCount; ++i) {
        if ((PaintEntries[i].image & ImageIdNumberMask) == 0x8DBF) underside = &PaintEntries[i];
    }
    ASSERT_NE(underside, nullptr);
    EXPECT_EQ(underside->image, MakeImageId(0x8DBF, PathSupportColour, 0, ImageIdRemap));
    ASSERT_NE(underside->chained, nullptr);
    EXPECT_EQ(underside->chained->image & ImageIdNumberMask, 0x87F3u);
}

TEST_F(PathPainterTest, EdgingOnlyOnARaisedFootpathAndRailsOnEveryQueue) {
    MapElement& path = PutPath(LandBase, 1, 0x05);   // joined toward 0 and 2: along x
    // Unjoined sides keep a 3 unit margin, 3 + 26 + 3 = 32; a joined edge stretches the box to the
    // tile border, so x runs 0 to 32 here.
    EXPECT_EQ(Paint(0), (std::vector<Entered>{{0x87F3 + 5, 0, 3, 1, 32, 26, 0, Path}}));
    path.baseHeight = LandBase + 2;
    EXPECT_EQ(Paint(0), (std::vector<Entered>{{0x8DBF, 0, 3, 1, 32, 26, 0, Path},
                                              {0x87F3 + 5, 0, 3, 1, 32, 26, 0, Path},
                                              {0x8C63, 0, 0, 0, 32, 1, 7, Path},
                                              {0x8C63, 0, 0, 0, 32, 1, 7, Path}}));
    // A queue has its rails lying on the land too, and closes every segment.
    path.baseHeight = LandBase;
    // The height went back to the land first, so the rails below come from the queue type and not
    // from raising. Their boxes are 23 high against 7 for edging.
    SetPathType(path, PathTypeQueue);
    EXPECT_EQ(Paint(0), (std::vector<Entered>{{0x8753 + 5, 0, 3, 1, 32, 26, 0, Path},
                                              {0x8C55, 0, 0, 0, 32, 1, 23, Path},
                                              {0x8C55, 0, 0, 0, 32, 1, 23, Path}}));
    EXPECT_EQ(PaintSegmentSupportHeights[0].height, PaintHeightNone);
}

TEST_F(PathPainterTest, ABinShowsFullOnlyOnTheSideWhoseValueIsZero) {
    MapElement& path = PutPath(LandBase, 1, 0);
    SetPathAddition(path, 3);
    // Each side has two bits. 0xFC is 11111100 in binary, so side 0 reads 0 and the other three
    // read 3.
    SetPathRide(path, 0xFC);   // world side 0 full
    // Rotation 0: world side 0 is rotated edge 0; rotation 1 turns it to rotated edge 1.
    std::vector<Entered> r0 = Paint(0);
    // The surface comes first, then one bin for each rotated edge 0 to 3. The ordinary bins are
    // 0x8C06, 0x8C07, 0x8C04 and 0x8C05, and a full one is 4 higher: 0x8C0A at edge 0, 0x8C0B at
    // edge 1.
    ASSERT_EQ(r0.size(), 5u);
    EXPECT_EQ(r0[1], (Entered{0x8C0A, 0, 0, 2, 1, 1, 7, Addition}));
    EXPECT_EQ(Numbers(r0), (std::vector<int>{0x87F3, 0x8C0A, 0x8C07, 0x8C04, 0x8C05}));
    EXPECT_EQ(Numbers(Paint(1)), (std::vector<int>{0x87F3, 0x8C06, 0x8C0B, 0x8C04, 0x8C05}));
}

TEST_F(PathPainterTest, TheQueueSignsTextShowsOnlyFacingTheViewer) {
    MapElement& path = PutPath(LandBase, PathTypeQueue, 0x01);
    SetQueueEndMark(path, true);
    SetQueueSignDirection(path, 0);
    SetPathRide(path, 5);
    // Static, so the lambda can write it without a capture; -1 means no text was asked for.
    static int asked = -1;
    RideSignHooks.rideSignText = [](int ride, std::span<std::uint8_t, TextImageArgBytes>) {
        asked = ride;
        return QueueSignClosedText;
    };
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(rotation);
        asked = -1;
        std::vector<Entered> entered = Paint(rotation);
        // The sign's own direction is 0, so its rotated direction equals the rotation.
        int rd = rotation;
        std::vector<Entered> signs;
        for (const Entered& e : entered) {
            if (e.kind == InteractionKindRide) signs.push_back(e);
        }
        bool text = rd == 1 || rd == 2;
        ASSERT_EQ(signs.size(), text ? 3u : 2u);
        EXPECT_EQ(signs[0].number, 0x8C4C + 2 * rd);
        EXPECT_EQ(signs[1].number, 0x8C4D + 2 * rd);
        EXPECT_EQ(signs[0].boxX, QueueSignBoxes[rd][0].x);
        EXPECT_EQ(signs[0].boxY, QueueSignBoxes[rd][0].y);
        EXPECT_EQ(signs[1].boxX, QueueSignBoxes[rd][1].x);
        EXPECT_EQ(signs[1].lengthZ, 21);
        EXPECT_EQ(signs[1].boxZ, 2);
        EXPECT_EQ(asked, text ? 5 : -1);
        if (text) {
            EXPECT_GE(signs[2].number, static_cast<int>(TextImageFirst));
            EXPECT_EQ(signs[2].boxZ, 2 - 7) << "the text sits 7 up in the sign's box";
        }
    }
    SetPathRide(path, PathRideNone);   // not linked: no text in any rotation
    asked = -1;
    // Rotation 1 showed the text above, so an unasked hook here comes from the missing ride and
    // not from the view.
    Paint(1);
    EXPECT_EQ(asked, -1);
}

TEST_F(PathPainterTest, FarAwayOnlyTheSurfaceTunnelsSupportsAndSegmentsRemain) {
    MapElement& path = PutPath(LandBase + 4, 1, 0x06);   // two steps up, joined toward 1 and 2
    SetPathAddition(path, 1);
    std::vector<Entered> near = Paint(0);
    EXPECT_GT(near.size(), 2u) << "lamps and edging close by";
    for (int zoom : {2}) {
        std::vector<Entered> far = Paint(0, zoom);
        EXPECT_EQ(Numbers(far), (std::vector<int>{0x87F3 + 6})) << "no underside, additions or edging";
        EXPECT_TRUE(PaintSupportsDrawn);
        ASSERT_EQ(TunnelCountA, 1);
        ASSERT_EQ(TunnelCountB, 1);
        // Base 12 gives z 48, so both tunnels lie at 48 / 16 = 3 and the tile's support height is
        // 80.
        int z = (LandBase + 4) * 4;
        EXPECT_EQ(TunnelListB[0].height, z / 16);
        EXPECT_EQ(TunnelListB[0].kind, 10);
        EXPECT_EQ(TunnelListA[0].height, z / 16);
        EXPECT_EQ(TunnelListA[0].kind, 10);
        EXPECT_EQ(PaintSegmentSupportHeights[4].height, PaintHeightNone);
        EXPECT_EQ(PaintTileSupportHeight, z + 32);
    }
    // Joined toward 0 and 1 a tunnel through edge 1 has the other kind.
    path.data[2] = 0x03;
    Paint(0, 2);
    ASSERT_EQ(TunnelCountB, 1);
    EXPECT_EQ(TunnelListB[0].kind, 11);
    // List A belongs to edge 2, which is no longer joined; list B belongs to edge 1.
    EXPECT_EQ(TunnelCountA, 0);
}

TEST_F(PathPainterTest, AFourWayPathWithOneFilledCornerInEveryRotation) {
    MapElement& path = PutPath(LandBase + 2, 1, 0x0F, 0x01);
    // At rotation r the corner bits become 1 << r, and with four edges the offset is 35 plus those
    // bits: 36, 37, 39 and 43.
    constexpr int Patterns[4] = {36, 37, 39, 43};
    // Rotated corner r is world corner 0; its post (the r-th of +11, +12, +13, +10) is left out.
    constexpr int Posts[4] = {0x8C6D, 0x8C6E, 0x8C6F, 0x8C6C};
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(rotation);
        std::vector<Entered> entered = Paint(rotation);
        ASSERT_GE(entered.size(), 2u);
        EXPECT_EQ(entered[0], (Entered{0x8DBF, 0, 0, 1, 32, 32, 0, Path})) << "orientation 0 for four ways";
        EXPECT_EQ(entered[1], (Entered{0x87F3 + Patterns[rotation], 0, 0, 1, 32, 32, 0, Path}));
        std::vector<int> posts;
        for (int post : Posts) {
            if (post != Posts[rotation]) posts.push_back(post);
        }
        EXPECT_EQ(Numbers({entered.begin() + 2, entered.end()}), posts);
    }
    // A damaged type is painted in style 4, whatever its variant.
    path.data[0] = static_cast<std::uint8_t>(7 << PathTypeShift);
    // The whole byte was replaced above, so the variant has to be set after it. The expected
    // surface is the same image as for type 1, variant 0.
    SetPathVariant(path, 1);
    EXPECT_EQ(Paint(0)[1].number, 0x87F3 + 36);
}

TEST_F(PathPainterTest, HeightMarksAndTheUndergroundView) {
    MapElement& path = PutPath(LandBase + 2, 1, 0);
    bool marked = false;
    for (const PaintRecordedImage& r : RecordTilePaint(TileX, TileY, 0, ViewportFlagPathHeights)) {
        // The whole id is compared, colour included, which Paint would mask away. For base 10 the
        // sum is (40 + 3) / 16 = 2, so the mark is image 39499.
        if (r.image == MakeImageId(39'497 + ((LandBase + 2) * 4 + 3) / 16, 1, 0, ImageIdRemap)) marked = true;
    }
    EXPECT_TRUE(marked);
    // Above the land in the underground view: the see-through member, and no underside.
    EXPECT_EQ(Numbers(Paint(0, 0, ViewportFlagUnderground)), (std::vector<int>{0x8826}));
    SetPathType(path, 0);
    // The low bits give the slope direction, and 2 selects the +2 image. Unlike the flat path
    // above, this sloped one keeps its rails in the underground view.
    path.data[0] |= PathSloped | 2;
    EXPECT_EQ(Numbers(Paint(0, 0, ViewportFlagUnderground)), (std::vector<int>{0x8767 + 16 + 2, 0x8C54 + 9, 0x8C54 + 9}));
}

}  // namespace
