// The checker of the invented piece geometry: footprints, station and wall sides, and the path
// points, over every piece and direction, each with a matching successor laid at its end.
#include <gtest/gtest.h>

#include <cstdlib>

#include "rides/rides_install.h"
#include "rides/track_element.h"
#include "rides/track_navigation.h"
#include "rides/track_paths.h"
#include "rides/track_piece.h"
#include "support/test_circuit.h"
#include "world/map_store.h"

namespace {

// Tiles per piece as the catalogue gives them.
constexpr int CatalogueTiles[TrackPieceCount] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7, 7, 1, 1, 1, 1, 7, 7, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 7, 7, 7, 7, 4, 4, 10, 10, 4, 4, 4, 4, 4, 4, 4, 4, 1, 1, 3, 3, 3, 3, 4, 4, 3, 3,
    3, 3, 1, 1, 1, 1, 9, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7, 7, 4, 4, 4, 4, 8, 8, 8,
    8, 14, 14, 14, 14, 1, 1, 1, 1, 1, 1, 1, 7, 7, 7, 7, 7, 7, 7, 7, 4, 16, 1, 1, 1, 8, 5, 5, 1, 4,
    1, 1, 4, 9, 7, 2, 2, 2, 2, 1, 1, 2, 1, 5, 5, 5, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 1, 3, 3, 3, 3, 4, 4,
    4, 4, 1, 7, 7, 7, 7, 3, 3, 3, 3, 4, 4, 3, 3, 3, 3, 4, 4, 6, 6, 2, 2, 2, 3, 2, 2, 2, 2, 2,
    2, 6, 6,
};

// The corner of the tile holding a point (piece-relative units).
int FloorTile(int v) { return (v >= 0 ? v / 32 : -((-v + 31) / 32)) * 32; }

// A nextChoice of 255 marks a piece that takes no following track; such pieces are never picked as
// successors and the joint test leaves them out.
bool IsFlatBase(int piece) { return GetTrackPieceRow(piece).shape.nextChoice == 255; }
bool IsVertical(int slope) { return slope == TrackSlopeVerticalUp || slope == TrackSlopeVerticalDown; }

class TrackPieceChecker : public ::testing::Test {
protected:
    // gtest runs this once before the first test of the suite, so the paths are built a single
    // time and every test reads the same ones.
    static void SetUpTestSuite() { BuildVehicleTrackPaths(); }
};

// Checks each row's block list on its own terms: count, order, grid alignment, end tile, and that
// no two blocks claim the same space. Offsets are compared unrotated, as the table stores them.
TEST_F(TrackPieceChecker, BlocksFollowTheCatalogue) {
    for (int piece = 0; piece < TrackPieceCount; ++piece) {
        SCOPED_TRACE(piece);
        const TrackPieceRow& row = GetTrackPieceRow(piece);
        // An assertion rather than an expectation, because the indexing below, including the entry
        // one past the last block, relies on this count being right.
        ASSERT_EQ(row.blockCount, CatalogueTiles[piece]);
        const TrackBlock& first = row.blocks[0];
        EXPECT_TRUE(first.x == 0 && first.y == 0 && first.z == 0);
        // The list holds one entry more than blockCount, and that entry's sequence is the end
        // mark.
        EXPECT_EQ(row.blocks[row.blockCount].sequence, TrackBlockEnd);
        for (int i = 0; i < row.blockCount; ++i) {
            EXPECT_EQ(row.blocks[i].sequence, i);
            // The remainder test also works for negative offsets, since -64 % 32 is 0 in C++.
            EXPECT_EQ(row.blocks[i].x % 32, 0);
            EXPECT_EQ(row.blocks[i].y % 32, 0);
            EXPECT_EQ(row.blocks[i].z % 8, 0);
        }
        const TrackBlock& last = row.blocks[row.blockCount - 1];
        // A base of a single tile is exempt because its end offset need not name its own tile.
        // Larger bases and all ordinary track must finish on their last block.
        if (!(IsFlatBase(piece) && row.blockCount == 1)) {
            EXPECT_EQ(last.x, row.coords.endX);
            EXPECT_EQ(last.y, row.coords.endY);
        }
        // A piece that ends vertically may finish on a tile it only rises or drops over. If no
        // earlier block and no path point uses that tile, the last block must claim no quarters of
        // it.
        if (IsVertical(row.shape.endSlope) && piece != TrackPieceTowerBase) {
            // "Nothing else there": no other block and no point of the path.
            bool shared = false;
            for (int i = 0; i + 1 < row.blockCount; ++i) {
                shared = shared || (row.blocks[i].x == last.x && row.blocks[i].y == last.y);
            }
            // Direction 0 is the unrotated path, so its points can be compared directly with the
            // block offsets. FloorTile rounds downwards, which puts a point at x = -1 on the tile
            // at -32 and not on tile 0.
            const TrackPath path = GetVehicleTrackPath(TrackPathKindCentre, piece, 0);
            for (int i = 0; i < path.count; ++i) {
                shared = shared || (FloorTile(path.points[i].x) == last.x && FloorTile(path.points[i].y) == last.y);
            }
            if (!shared) { EXPECT_EQ(last.quarters, 0); }
        }
        // A piece that starts and ends flat at one height has no reason to leave the ground level
        // of its blocks. Inversions are excluded because they can come back to their starting
        // height by way of raised blocks.
        if (row.coords.startZ == row.coords.endZ && row.shape.startSlope == TrackSlopeFlat &&
            row.shape.endSlope == TrackSlopeFlat && !(row.flags & TrackPieceFlagInversion)) {
            for (int i = 0; i < row.blockCount; ++i) EXPECT_EQ(row.blocks[i].z, 0) << "block " << i;
        }
        // Compares each pair of blocks once. Sharing a tile is allowed when the quarters differ,
        // as with masks 8 and 7, whose AND is 0, or when one block ends at or below the height
        // where the other begins.
        for (int i = 0; i < row.blockCount; ++i) {
            for (int j = i + 1; j < row.blockCount; ++j) {
                const TrackBlock& a = row.blocks[i];
                const TrackBlock& b = row.blocks[j];
                if (a.x != b.x || a.y != b.y || !(a.quarters & b.quarters & 0x0F)) continue;
                // A clearance of 0 counts as 1, so that two such blocks at the same height still
                // collide. With z 0 and clearance 24 the top is 24, and a block starting at z 24
                // just fits above it.
                const int aTop = a.z + (a.clearance ? a.clearance : 1);
                const int bTop = b.z + (b.clearance ? b.clearance : 1);
                EXPECT_TRUE(aTop <= b.z || bTop <= a.z) << "blocks " << i << " and " << j << " overlap";
            }
        }
    }
}

// Pins a few footprints to exact values, where the general rules of the previous test would also
// accept other layouts.
TEST_F(TrackPieceChecker, TheGivenFootprintsHold) {
    const TrackPieceRow& turn = GetTrackPieceRow(TrackPieceLeftQuarterTurn5);
    // Offsets in whole tiles, multiplied by 32 for the comparison; the turn runs towards negative
    // x and y and ends two tiles away on both axes.
    const int tiles[7][2] = {{0, 0}, {0, -1}, {-1, 0}, {-1, -1}, {-1, -2}, {-2, -1}, {-2, -2}};
    // One bit per covered quarter of the tile: 15 is all four, 7 and 13 are three, and 8 is a
    // single one.
    const int quarters[7] = {15, 8, 7, 13, 8, 7, 15};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(turn.blocks[i].x, tiles[i][0] * 32);
        EXPECT_EQ(turn.blocks[i].y, tiles[i][1] * 32);
        EXPECT_EQ(turn.blocks[i].z, 0);
        EXPECT_EQ(turn.blocks[i].clearance, 0);
        EXPECT_EQ(turn.blocks[i].quarters, quarters[i]);
        // The flag belongs to blocks 1 and 4 alone, the two that cover just one quarter.
        EXPECT_EQ(turn.blocks[i].flag, (i == 1 || i == 4) ? 1 : 0);
    }
    for (int piece : {TrackPieceLeftVerticalLoop, TrackPieceRightVerticalLoop}) {
        SCOPED_TRACE(piece);
        const TrackPieceRow& loop = GetTrackPieceRow(piece);
        int top = 0;
        int highestClearance = 0;
        for (int i = 0; i < loop.blockCount; ++i) {
            top = std::max(top, loop.blocks[i].z + loop.blocks[i].clearance);
            highestClearance = std::max<int>(highestClearance, loop.blocks[i].clearance);
        }
        // Together these two limits force raised blocks: with no clearance above 96, a top of 120
        // or more needs a block that starts at z 24 or higher.
        EXPECT_GE(top, 120);
        EXPECT_LE(highestClearance, 96);
        // Blocks 3 and 6 are the top of the loop, over tiles that the loop stands on.
        for (int inner : {3, 6}) {
            const TrackBlock& b = loop.blocks[inner];
            bool standsOn = false;
            for (int i = 0; i < loop.blockCount; ++i) {
                // Equal heights pass, because blocks 3 and 6 must each be at least as high as
                // every other block and so share one height. The test for standing on another
                // block below is strict.
                EXPECT_LE(loop.blocks[i].z, b.z);
                standsOn = standsOn || (i != inner && loop.blocks[i].x == b.x && loop.blocks[i].y == b.y &&
                                        loop.blocks[i].z < b.z);
            }
            EXPECT_TRUE(standsOn) << "block " << inner;
        }
    }
    // The 2 x 2 base covers tiles 0..1 by 0..1.
    const TrackPieceRow& base = GetTrackPieceRow(TrackPieceFlatBase2x2);
    int covered = 0;
    for (int i = 0; i < base.blockCount; ++i) {
        const int x = base.blocks[i].x / 32;
        const int y = base.blocks[i].y / 32;
        EXPECT_TRUE(x >= 0 && x <= 1 && y >= 0 && y <= 1);
        // Gives each tile its own bit, x * 2 + y: tile (0, 0) sets bit 0, (0, 1) bit 1, (1, 0) bit
        // 2 and (1, 1) bit 3. All four together make 15, so a repeated tile cannot hide a gap.
        covered |= 1 << (x * 2 + y);
    }
    EXPECT_EQ(covered, 15);
}

// Checks the per-block side data: which blocks act as station, which sides of them are open, and
// which pieces may carry walls. The low four bits of both masks stand for the directions 0 to 3.
TEST_F(TrackPieceChecker, StationsEntrancesAndWalls) {
    // Piece numbers treated as bases here. The list is separate from IsFlatBase, so a new base has
    // to be added by hand.
    const int bases[] = {66, 110, 111, 115, 116, 118, 119, 121, 122, 123};
    for (int piece = 0; piece < TrackPieceCount; ++piece) {
        SCOPED_TRACE(piece);
        const TrackPieceRow& row = GetTrackPieceRow(piece);
        const bool isBase = std::find(std::begin(bases), std::end(bases), piece) != std::end(bases);
        for (int i = 0; i < row.blockCount; ++i) {
            const std::uint8_t flags = row.sequenceFlags[i];
            // Every block of a station piece carries the station bit, but a base carries it on
            // block 0 alone. The comparison works both ways, so a stray bit elsewhere fails too.
            const bool station = IsStationPiece(piece) || (isBase && i == 0);
            EXPECT_EQ((flags & TrackSequenceStation) != 0, station) << "block " << i;
            // 0x0A sets bits 1 and 3, leaving sides 0 and 2 clear.
            if (IsStationPiece(piece)) { EXPECT_EQ(flags & TrackSequenceSideMask, 0x0A); }
            if (isBase) {
                // only the outer sides of the footprint
                for (int side = 0; side < 4; ++side) {
                    // For each side that is set, the neighbouring tile on that side must not
                    // belong to the same base, otherwise the side would lie inside the footprint.
                    if (!(flags & (1 << side))) continue;
                    for (int j = 0; j < row.blockCount; ++j) {
                        EXPECT_FALSE(row.blocks[j].x == row.blocks[i].x + DirectionDeltas[side].x &&
                                     row.blocks[j].y == row.blocks[i].y + DirectionDeltas[side].y)
                            << "block " << i << " side " << side;
                    }
                }
            } else if (!IsStationPiece(piece) && piece != TrackPieceMaze) {
                EXPECT_EQ(flags, 0) << "block " << i;
            }
            // Walls are allowed just beside one-tile track that keeps its direction, height and
            // level banking from start to end. Even there a piece may have none, so the test
            // demands 0 elsewhere and 0x0A wherever a mask is set.
            const bool levelStraight = row.blockCount == 1 && row.coords.endX == 0 && row.coords.endY == 0 &&
                                       row.coords.startDirection == row.coords.endDirection &&
                                       row.coords.startZ == 0 && row.coords.endZ == 0 &&
                                       row.shape.startBank == TrackBankNone && row.shape.endBank == TrackBankNone &&
                                       !IsStationPiece(piece) && !isBase;
            if (!levelStraight) { EXPECT_EQ(row.wallSides[i], 0) << "block " << i; }
            if (row.wallSides[i]) { EXPECT_EQ(row.wallSides[i], 0x0A); }
        }
    }
    // Guards against a table with no walls at all, which would satisfy every check in the loop
    // above.
    EXPECT_EQ(GetTrackPieceRow(TrackPieceFlat).wallSides[0], 0x0A);
    for (int stall : {118, 121}) {
        // Both bits must be present, so the masked value is compared with the whole mask and not
        // merely with zero.
        EXPECT_EQ(GetTrackPieceRow(stall).sequenceFlags[0] & (TrackSequencePath | 0x01), TrackSequencePath | 0x01);
    }
}

// The successor a builder would most likely put after : the first piece whose start
// matches its end (banks ignored where none matches).
int FindSuccessor(int piece) {
    const TrackPieceRow& row = GetTrackPieceRow(piece);
    // The first pass insists on equal banking and the second drops that condition. Within a pass
    // the lowest piece number wins, which keeps the choice the same on every run.
    for (int pass = 0; pass < 2; ++pass) {
        for (int q = 0; q < TrackPieceCount; ++q) {
            const TrackPieceRow& next = GetTrackPieceRow(q);
            if (IsFlatBase(q)) continue;
            // Only the bit of value 4 has to agree. The low two bits are free, because the caller
            // can turn the successor to make them fit.
            if ((next.coords.startDirection & 4) != (row.coords.endDirection & 4)) continue;
            if (next.shape.startSlope != row.shape.endSlope) continue;
            if (pass == 0 && next.shape.startBank != row.shape.endBank) continue;
            return q;
        }
    }
    // No piece fits even without banking; the caller asserts on this before it uses the number as
    // an index.
    return -1;
}

struct Placed {
    int x = 0;
    int y = 0;
    int z = 0;
};

// Lays each piece in all four directions with its successor behind it, then walks the joint three
// ways: forwards from every block, backwards from the successor, and along the centre path.
TEST_F(TrackPieceChecker, EveryPieceMeetsItsSuccessor) {
    constexpr int Ride = 3;
    // Tile 64 and height 512 leave room on all sides, since offsets can be negative and a rotation
    // can send them along either axis.
    constexpr int OriginTile = 64;
    constexpr int OriginZ = 512;
    for (int piece = 0; piece < TrackPieceCount; ++piece) {
        if (IsFlatBase(piece)) continue;
        const int successor = FindSuccessor(piece);
        ASSERT_GE(successor, 0) << piece;
        const TrackPieceRow& row = GetTrackPieceRow(piece);
        const TrackPieceRow& nextRow = GetTrackPieceRow(successor);
        for (int direction = 0; direction < 4; ++direction) {
            SCOPED_TRACE(::testing::Message() << "piece " << piece << " direction " << direction << " successor "
                                              << successor);
            // Each combination starts from a freshly initialised map, so the searches below cannot
            // match elements left by the one before.
            InitMapElements();
            ASSERT_NE(PlaceTrackPiece(OriginTile, OriginTile, OriginZ, piece, direction, Ride), nullptr);
            // The successor's first tile and height, from the end offset.
            const TrackDelta end = RotateTrackOffset(row.coords.endX, row.coords.endY, direction);
            const int endDirection = RotateTrackDirection(row.coords.endDirection, direction);
            int nx = OriginTile * 32 + end.x;
            int ny = OriginTile * 32 + end.y;
            // The end offset names the piece's last tile. Without the 4 bit the successor begins
            // one tile further along the end direction; with it, the successor begins on that same
            // tile.
            if (!(endDirection & 4)) {
                nx += DirectionDeltas[endDirection].x;
                ny += DirectionDeltas[endDirection].y;
            }
            const int endZ = OriginZ + row.coords.endZ;
            // Subtracting the successor's own start height makes the two ends meet. If the piece
            // ends 16 up and the successor starts at 8, it is laid at 512 + 16 - 8 = 520.
            const int nextZ = endZ - nextRow.coords.startZ;
            // The successor is laid in the direction that turns its start onto our end.
            const int nextDirection = (endDirection - nextRow.coords.startDirection) & 3;
            ASSERT_EQ(RotateTrackDirection(nextRow.coords.startDirection, nextDirection), endDirection);
            MapElement* placed = PlaceTrackPiece(nx / 32, ny / 32, nextZ, successor, nextDirection, Ride);
            ASSERT_NE(placed, nullptr);
            // Next from every block of the piece finds the successor.
            for (int b = 0; b < row.blockCount; ++b) {
                const TrackDelta o = RotateTrackOffset(row.blocks[b].x, row.blocks[b].y, direction);
                const int bx = OriginTile * 32 + o.x;
                const int by = OriginTile * 32 + o.y;
                MapElement* element = nullptr;
                for (MapElement* e = GetTileElements(bx, by);; ++e) {
                    // A tile can hold elements of both pieces, so piece, sequence and height are
                    // all matched. Base heights count in units of 4, which makes z 512 a base
                    // height of 128.
                    if (IsTrackElement(*e) && GetTrackPiece(*e) == piece && GetTrackSequence(*e) == b &&
                        e->baseHeight * 4 == OriginZ + row.blocks[b].z) {
                        element = e;
                    }
                    // The last-element mark is what ends the walk, and it is tested after the
                    // match so that the final element is examined as well.
                    if (IsLastElement(*e)) break;
                }
                ASSERT_NE(element, nullptr) << "block " << b;
                TrackCursor next;
                ASSERT_TRUE(GetNextTrackElement(bx, by, *element, &next)) << "block " << b;
                EXPECT_EQ(GetTrackPiece(*next.element), successor);
                EXPECT_EQ(GetTrackSequence(*next.element), 0);
                EXPECT_EQ(next.x, nx);
                EXPECT_EQ(next.y, ny);
                // The cursor reports the direction of travel at the joint, not the direction the
                // successor was laid in; the two differ when the successor's start direction is
                // not 0.
                EXPECT_EQ(next.direction, endDirection);
            }
            // And back.
            MapElement* first = nullptr;
            for (MapElement* e = GetTileElements(nx, ny);; ++e) {
                if (IsTrackElement(*e) && GetTrackPiece(*e) == successor && GetTrackSequence(*e) == 0 &&
                    e->baseHeight * 4 == nextZ) {
                    first = e;
                }
                if (IsLastElement(*e)) break;
            }
            ASSERT_NE(first, nullptr);
            TrackCursor previous;
            TrackCursor origin;
            ASSERT_TRUE(GetPreviousTrackElement(nx, ny, *first, &previous, &origin));
            EXPECT_EQ(GetTrackPiece(*previous.element), piece);
            // Going back lands on the last block of the piece, while origin reports its first
            // block at the place and height given to PlaceTrackPiece.
            EXPECT_EQ(GetTrackSequence(*previous.element), row.blockCount - 1);
            EXPECT_EQ(origin.x, OriginTile * 32);
            EXPECT_EQ(origin.y, OriginTile * 32);
            EXPECT_EQ(origin.z, OriginZ);
            ASSERT_NE(origin.element, nullptr);
            EXPECT_EQ(GetTrackSequence(*origin.element), 0);
            // The path steps across the joint.
            const TrackPath path = GetVehicleTrackPath(TrackPathKindCentre, piece, direction);
            const TrackPath nextPath = GetVehicleTrackPath(TrackPathKindCentre, successor, nextDirection);
            ASSERT_GT(path.count, 0);
            ASSERT_GT(nextPath.count, 0);
            const TrackPathPoint& a = path.points[path.count - 1];
            const TrackPathPoint& b = nextPath.points[0];
            // Path points are relative to their own piece, so both are moved to map units first.
            // If one path ends at x 0 on tile 2048 and the next starts at 31 on tile 2016, dx is
            // 2047 - 2048 = -1.
            const int dx = (nx + b.x) - (OriginTile * 32 + a.x);
            const int dy = (ny + b.y) - (OriginTile * 32 + a.y);
            const int dz = (nextZ + b.z) - (OriginZ + a.z);
            // One unit at most on each axis, and not zero on all three, as a repeated point would
            // make the joint take an extra step without moving.
            EXPECT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && std::abs(dz) <= 1 && (dx || dy || dz))
                << "joint step " << dx << ", " << dy << ", " << dz;
        }
    }
}

// Continuity and equal counts are required of every path kind and piece, bases included. The
// checks of ends and footprint apply to the centre path of ordinary track alone.
TEST_F(TrackPieceChecker, PathsStepOneUnitAndShowTheirEnds) {
    for (int kind = 0; kind < TrackPathKindCount; ++kind) {
        for (int piece = 0; piece < TrackPieceCount; ++piece) {
            const TrackPieceRow& row = GetTrackPieceRow(piece);
            for (int direction = 0; direction < 4; ++direction) {
                SCOPED_TRACE(::testing::Message() << "kind " << kind << " piece " << piece << " direction " << direction);
                const TrackPath path = GetVehicleTrackPath(kind, piece, direction);
                ASSERT_GT(path.count, 0);
                for (int i = 1; i < path.count; ++i) {
                    const TrackPathPoint& a = path.points[i - 1];
                    const TrackPathPoint& b = path.points[i];
                    // Unlike the joint, two neighbouring points inside a path may share a
                    // position, so only the upper limit is tested.
                    ASSERT_TRUE(std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1 && std::abs(a.z - b.z) <= 1)
                        << "point " << i;
                }
                const TrackPath d0 = GetVehicleTrackPath(kind, piece, 0);
                EXPECT_EQ(path.count, d0.count);
                if (kind != TrackPathKindCentre || IsFlatBase(piece)) continue;
                // The first point on the entry edge, for a level start along the map.
                if (!(row.coords.startDirection & 4) && !IsVertical(row.shape.startSlope)) {
                    // Read from the unrotated path, because the entry edge lies at x = 31 in
                    // direction 0 and moves to another edge when the piece is turned.
                    EXPECT_EQ(d0.points[0].x, 31);
                }
                const TrackPathPoint& first = path.points[0];
                const TrackPathPoint& last = path.points[path.count - 1];
                // The end images must agree with the row's slopes and banks, so a vehicle crossing
                // to a piece with matching values does not change its picture at the joint.
                EXPECT_EQ(first.pitch, GetSlopePitchImage(row.shape.startSlope));
                EXPECT_EQ(first.bank, GetBankImage(row.shape.startBank));
                EXPECT_EQ(last.pitch, GetSlopePitchImage(row.shape.endSlope));
                EXPECT_EQ(last.bank, GetBankImage(row.shape.endBank));
                // Every point over a tile of the footprint.
                for (int i = 0; i < d0.count; ++i) {
                    // Uses the direction 0 path again, since the block offsets it is compared with
                    // are not rotated.
                    const int tx = FloorTile(d0.points[i].x);
                    const int ty = FloorTile(d0.points[i].y);
                    bool onPiece = false;
                    for (int b = 0; b < row.blockCount; ++b) {
                        onPiece = onPiece || (row.blocks[b].x == tx && row.blocks[b].y == ty);
                    }
                    ASSERT_TRUE(onPiece) << "point " << i << " at " << d0.points[i].x << ", " << d0.points[i].y;
                }
            }
        }
    }
}

TEST_F(TrackPieceChecker, PathLengthsKeepTheMotionSound) {
    // Direction 0 is enough here, as the previous test holds the count equal in all four
    // directions.
    auto count = [](int piece) { return GetVehicleTrackPath(TrackPathKindCentre, piece, 0).count; };
    for (int piece : {0, 1, 2, 3, 68, 99, 100, 114}) {
        EXPECT_EQ(count(piece), 32) << piece;
    }
    // These are two-tile pieces, so 64 points is the same 32 points a tile as the one-tile pieces
    // above.
    for (int piece : {201, 202, 203, 205, 210}) EXPECT_EQ(count(piece), 64) << piece;
    EXPECT_EQ(count(TrackPieceLeftVerticalLoop), 311);
    EXPECT_EQ(count(TrackPieceRightVerticalLoop), 311);
    for (int piece : {56, 57, 191, 192}) EXPECT_GE(count(piece), 156) << piece;
    for (int piece : {183, 184, 185, 186}) EXPECT_LE(count(piece), 312) << piece;
    for (int piece : {117, 197, 198}) EXPECT_GT(count(piece), 128) << piece;
    // The line's crossings of each block lie on that block's tile.
    for (int piece = 0; piece < TrackPieceCount; ++piece) {
        const TrackPieceRow& row = GetTrackPieceRow(piece);
        int crossed = 0;
        for (int b = 0; b < row.blockCount; ++b) {
            const TrackBlockCrossing& crossing = GetTrackBlockCrossing(piece, b);
            // The line need not pass over every block of a footprint, so uncrossed blocks are
            // skipped, but each piece must have at least one that is crossed.
            if (!crossing.crossed) continue;
            ++crossed;
            for (const TrackPathPoint& p : {crossing.entry, crossing.exit}) {
                EXPECT_EQ(FloorTile(p.x), row.blocks[b].x) << piece;
                EXPECT_EQ(FloorTile(p.y), row.blocks[b].y) << piece;
            }
        }
        EXPECT_GT(crossed, 0) << piece;
    }
}

}  // namespace
