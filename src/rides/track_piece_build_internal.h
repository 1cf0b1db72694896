// Builders for the piece rows: footprints and centre lines laid out once per shape and shared by
// the pieces of that shape. Included only by the row files.
#pragma once

#include <climits>
#include <initializer_list>

#include "rides/track_piece.h"

namespace track_build {

inline constexpr std::int16_t ZRule = SHRT_MIN;   // block height from the piece's start and end heights

struct TileSpec {
    int tx = 0;
    int ty = 0;
    std::uint8_t quarters = 15;
    std::uint8_t flag = 0;
    int z = ZRule;
    int clearance = ZRule;
};

struct Footprint {
    int count = 0;
    TileSpec tiles[TrackPieceMaxBlocks]{};
};

constexpr Footprint Tiles(std::initializer_list<TileSpec> specs) {
    Footprint fp{};
    for (const TileSpec& spec : specs) fp.tiles[fp.count++] = spec;
    return fp;
}

// The same footprint for the turn to the other side: y and the quarters mirrored.
constexpr std::uint8_t MirrorQuarters(std::uint8_t q) {
    auto nibble = [](unsigned n) {
        return ((n & 1) << 1) | ((n & 2) >> 1) | ((n & 4) << 1) | ((n & 8) >> 1);
    };
    return static_cast<std::uint8_t>(nibble(q & 15) | (nibble(q >> 4) << 4));
}
constexpr Footprint Mirror(Footprint fp) {
    for (int i = 0; i < fp.count; ++i) {
        fp.tiles[i].ty = -fp.tiles[i].ty;
        fp.tiles[i].quarters = MirrorQuarters(fp.tiles[i].quarters);
    }
    return fp;
}
constexpr Footprint Side(Footprint fp, bool right) { return right ? Mirror(fp) : fp; }

constexpr int FloorTo8(int v) { return v >= 0 ? v / 8 * 8 : -((-v + 7) / 8 * 8); }
constexpr int CeilTo8(int v) { return v >= 0 ? (v + 7) / 8 * 8 : -(-v / 8 * 8); }

// The catalogue columns of a row.
constexpr TrackPieceRow Catalogue(int startDir, int endDir, int endX, int endY, int startZ, int endZ,
                                  int startSlope, int endSlope, int startBank, int endBank,
                                  unsigned flags, int group, int next, int previous, unsigned price,
                                  TextId name) {
    TrackPieceRow row{};
    row.coords = {.startDirection = static_cast<std::uint8_t>(startDir),
                  .endDirection = static_cast<std::uint8_t>(endDir),
                  .startZ = static_cast<std::int16_t>(startZ), .endZ = static_cast<std::int16_t>(endZ),
                  .endX = static_cast<std::int16_t>(endX), .endY = static_cast<std::int16_t>(endY)};
    row.flags = static_cast<std::uint16_t>(flags);
    row.shape = {.requiredGroup = static_cast<std::uint8_t>(group),
                 .nextChoice = static_cast<std::uint8_t>(next),
                 .previousChoice = static_cast<std::uint8_t>(previous),
                 .endSlope = static_cast<std::uint8_t>(endSlope),
                 .startSlope = static_cast<std::uint8_t>(startSlope),
                 .endBank = static_cast<std::uint8_t>(endBank),
                 .startBank = static_cast<std::uint8_t>(startBank), .arrowZ = 0};
    row.name = name;
    row.price = price;
    return row;
}

// Lays the footprint into the row; heights left to the rule step evenly from the start height
// to the end height over the blocks, each tile's element at the lower of its two ends.
constexpr TrackPieceRow WithFootprint(TrackPieceRow row, const Footprint& fp) {
    row.blockCount = static_cast<std::uint8_t>(fp.count);
    const int z0 = row.coords.startZ;
    const int z1 = row.coords.endZ;
    const int low = z0 < z1 ? z0 : z1;
    for (int i = 0; i < fp.count; ++i) {
        const TileSpec& spec = fp.tiles[i];
        const int a = z0 + (z1 - z0) * i / fp.count;
        const int b = z0 + (z1 - z0) * (i + 1) / fp.count;
        const int lo = (a < b ? a : b) - low;
        const int hi = (a < b ? b : a) - low;
        const int z = spec.z != ZRule ? spec.z : (i == 0 ? 0 : FloorTo8(lo));
        const int clearance = spec.clearance != ZRule ? spec.clearance : CeilTo8(hi) - z;
        row.blocks[i] = {.x = static_cast<std::int16_t>(spec.tx * 32), .y = static_cast<std::int16_t>(spec.ty * 32),
                         .z = static_cast<std::int16_t>(z), .sequence = static_cast<std::uint8_t>(i),
                         .clearance = static_cast<std::uint8_t>(clearance), .quarters = spec.quarters,
                         .flag = spec.flag};
    }
    row.blocks[fp.count] = TrackBlock{};
    row.heightMarkers = 1u << (fp.count / 2);
    return row;
}

// Centre lines.
constexpr TrackSegment Line(int forward, int up, int right = 0) {
    return {.kind = TrackSegmentLine, .forward = static_cast<std::int16_t>(forward),
            .right = static_cast<std::int16_t>(right), .up = static_cast<std::int16_t>(up)};
}
constexpr TrackSegment Arc(int radius, int turn, int up = 0) {
    return {.kind = TrackSegmentArc, .forward = static_cast<std::int16_t>(radius),
            .right = static_cast<std::int16_t>(turn), .up = static_cast<std::int16_t>(up)};
}
constexpr TrackSegment Loop(int forwardRadius, int upRadius, int from, int to, int drift = 0) {
    return {.kind = TrackSegmentLoop, .forward = static_cast<std::int16_t>(forwardRadius),
            .right = static_cast<std::int16_t>(upRadius), .up = static_cast<std::int16_t>(drift),
            .pitchFrom = static_cast<std::int16_t>(from), .pitchTo = static_cast<std::int16_t>(to)};
}
constexpr TrackSegment Banked(TrackSegment s, int start, int middle, int end) {
    s.bankStart = static_cast<std::uint8_t>(start);
    s.bankMiddle = static_cast<std::uint8_t>(middle);
    s.bankEnd = static_cast<std::uint8_t>(end);
    return s;
}
constexpr TrackSegment Banked(TrackSegment s, int bank) { return Banked(s, bank, bank, bank); }
constexpr TrackSegment Reversed(TrackSegment s) {
    s.reversed = true;
    return s;
}

struct LineSpec {
    int count = 0;
    TrackSegment segments[TrackPieceMaxSegments]{};
};
constexpr LineSpec Segments(std::initializer_list<TrackSegment> list) {
    LineSpec spec{};
    for (const TrackSegment& s : list) spec.segments[spec.count++] = s;
    return spec;
}
constexpr LineSpec Then(LineSpec a, const LineSpec& b) {
    for (int i = 0; i < b.count; ++i) a.segments[a.count++] = b.segments[i];
    return a;
}
// Rise per 32 units along of a slope code.
constexpr int SlopeRise(int slope) {
    switch (slope) {
        case TrackSlopeUp: return 16;
        case TrackSlopeSteepUp: return 64;
        case TrackSlopeDown: return -16;
        case TrackSlopeSteepDown: return -64;
        default: return 0;
    }
}
// A straight run of `length` rising by `rise` that leaves at slope s0 and arrives at slope s1:
// one grade, or the first grade for as long as the total rise allows and then the second.
constexpr LineSpec Grade(int length, int rise, int s0, int s1) {
    const int r0 = SlopeRise(s0);
    const int r1 = SlopeRise(s1);
    if (r0 == r1) return Segments({Line(length, rise)});
    // a * r0 + (length - a) * r1 = rise * 32
    const int a = (rise * 32 - length * r1) / (r0 - r1);
    const int rise0 = a * r0 / 32;
    return Segments({Line(a, rise0), Line(length - a, rise - rise0)});
}
constexpr LineSpec WithBanks(LineSpec spec, int start, int end) {
    for (int i = 0; i < spec.count; ++i) {
        const bool first = i * 2 < spec.count;
        spec.segments[i].bankStart = static_cast<std::uint8_t>(i == 0 ? start : (first ? start : end));
        spec.segments[i].bankMiddle = static_cast<std::uint8_t>(first ? start : end);
        spec.segments[i].bankEnd = static_cast<std::uint8_t>(i == spec.count - 1 ? end : (first ? start : end));
    }
    return spec;
}

constexpr TrackPieceRow WithLine(TrackPieceRow row, const LineSpec& spec, int heading = 0, int startX2 = 63,
                                 int startY2 = 31, int points = 0) {
    row.line.startX2 = static_cast<std::int16_t>(startX2);
    row.line.startY2 = static_cast<std::int16_t>(startY2);
    row.line.startZ = row.coords.startZ;
    row.line.heading = static_cast<std::int16_t>(heading);
    row.line.pathPoints = static_cast<std::int16_t>(points);
    row.line.segmentCount = static_cast<std::uint8_t>(spec.count);
    for (int i = 0; i < spec.count; ++i) row.line.segments[i] = spec.segments[i];
    return row;
}

constexpr TrackPieceRow WithStation(TrackPieceRow row) {
    for (int i = 0; i < row.blockCount; ++i) row.sequenceFlags[i] = TrackSequenceStation | 0x0A;
    return row;
}
// Level straights take walls along their two long sides.
constexpr TrackPieceRow WithSideWalls(TrackPieceRow row) {
    for (int i = 0; i < row.blockCount; ++i) row.wallSides[i] = 0x0A;
    return row;
}
// Flat ride bases: a station on the first tile, entrances on every outer side of the footprint.
constexpr TrackPieceRow WithBaseSides(TrackPieceRow row, bool pathAtFront = false) {
    for (int i = 0; i < row.blockCount; ++i) {
        std::uint8_t sides = 0;
        for (int side = 0; side < 4; ++side) {
            const TrackDelta step = DirectionDeltas[side];
            bool inside = false;
            for (int j = 0; j < row.blockCount; ++j) {
                if (row.blocks[j].x == row.blocks[i].x + step.x && row.blocks[j].y == row.blocks[i].y + step.y) {
                    inside = true;
                }
            }
            if (!inside) sides = static_cast<std::uint8_t>(sides | (1 << side));
        }
        row.sequenceFlags[i] = sides;
    }
    row.sequenceFlags[0] = static_cast<std::uint8_t>(row.sequenceFlags[0] | TrackSequenceStation);
    if (pathAtFront) row.sequenceFlags[0] = TrackSequenceStation | TrackSequencePath | 0x01;
    return row;
}
constexpr TrackPieceRow WithSequenceFlags(TrackPieceRow row, std::uint8_t flags) {
    for (int i = 0; i < row.blockCount; ++i) row.sequenceFlags[i] = flags;
    return row;
}

// ---- Footprints (direction 0, the left-hand variant where there are two) ----
constexpr Footprint OneTile = Tiles({{0, 0}});
constexpr Footprint Straight(int tiles) {
    Footprint fp{};
    for (int i = 0; i < tiles; ++i) fp.tiles[fp.count++] = {-i, 0};
    return fp;
}
constexpr Footprint Turn5 = Tiles({{0, 0, 15}, {0, -1, 8, 1}, {-1, 0, 7}, {-1, -1, 13}, {-1, -2, 8, 1},
                                   {-2, -1, 7}, {-2, -2, 15}});
constexpr Footprint Turn3 = Tiles({{0, 0, 15}, {0, -1, 8, 1}, {-1, 0, 7}, {-1, -1, 15}});
constexpr Footprint SBend = Tiles({{0, 0, 15}, {-1, 0, 7}, {-1, -1, 13}, {-2, -1, 15}});
// Three tiles turning a quarter (the half corkscrews).
constexpr Footprint Turn2 = Tiles({{0, 0, 15}, {-1, 0, 15}, {-1, -1, 15}});
// Two quarter turns one after the other, the second rotated to direction 3.
constexpr Footprint Helix(const Footprint& quarter, int lastX, int lastY) {
    Footprint fp = quarter;
    for (int i = 0; i < quarter.count; ++i) {
        // direction 3 turns (x, y) into (-y, x); it starts one step (direction 3) past the last tile
        const TileSpec& t = quarter.tiles[i];
        TileSpec turned = t;
        turned.tx = lastX + (-t.ty);
        turned.ty = lastY - 1 + t.tx;
        turned.quarters = static_cast<std::uint8_t>(((t.quarters << 3) | (t.quarters >> 1)) & 0x0F);
        fp.tiles[fp.count++] = turned;
    }
    return fp;
}
// Diagonal pieces: a straight over two tiles and their two side quarters.
constexpr Footprint Diagonal = Tiles({{0, 0, 0x09}, {0, 1, 0x04}, {-1, 0, 0x01}, {-1, 1, 0x06}});
// From direction 0 to the diagonal on its left (direction 7), and from direction 4 to direction 0.
constexpr Footprint TurnToDiagonal = Tiles({{0, 0, 15}, {-1, 0, 15}, {-1, -1, 0x02}, {-2, 0, 0x04},
                                            {-2, -1, 0x03}});
constexpr Footprint TurnFromDiagonal = Tiles({{0, 0, 0x09}, {-1, 0, 0x01}, {0, 1, 0x04}, {-1, 1, 15},
                                              {-2, 1, 15}});
constexpr Footprint TurnFromDiagonalRight = Tiles({{0, 0, 0x09}, {0, 1, 0x04}, {-1, 0, 0x01}, {-1, 1, 15},
                                                   {-1, 2, 15}});

// ---- Centre lines shared by the shapes ----
// A straight run over `tiles` tiles with the row's heights, slopes and banks.
constexpr LineSpec StraightLine(const TrackPieceRow& row, int tiles) {
    return WithBanks(Grade(32 * tiles, row.coords.endZ - row.coords.startZ, row.shape.startSlope, row.shape.endSlope),
                     row.shape.startBank, row.shape.endBank);
}
// A lead-in, one arc and a lead-out; the leads keep the end slopes, the arc takes the rest.
constexpr LineSpec TurnLine(const TrackPieceRow& row, int radius, int turn, int lead) {
    const int rise0 = SlopeRise(row.shape.startSlope) * lead / 32;
    const int rise1 = SlopeRise(row.shape.endSlope) * lead / 32;
    const int riseArc = row.coords.endZ - row.coords.startZ - rise0 - rise1;
    return Segments({Banked(Line(lead, rise0), row.shape.startBank),
                     Banked(Arc(radius, turn, riseArc), row.shape.startBank, row.shape.startBank, row.shape.endBank),
                     Banked(Line(lead, rise1), row.shape.endBank)});
}
// Two quarter turns of `radius` with a straight between them, rising evenly.
constexpr LineSpec HelixLine(const TrackPieceRow& row, int radius, int turn) {
    const int rise = row.coords.endZ - row.coords.startZ;
    const int bank = row.shape.startBank;
    return Segments({Banked(Line(16, 0), bank), Banked(Arc(radius, turn, rise / 2), bank),
                     Banked(Line(32, 0), bank), Banked(Arc(radius, turn, rise - rise / 2), bank),
                     Banked(Line(16, 0), bank)});
}
// A level run that rolls from the start bank to the end bank by way of `via`, rising in the middle.
constexpr LineSpec RollLine(const TrackPieceRow& row, int tiles, int via) {
    const int rise = row.coords.endZ - row.coords.startZ;
    const int b0 = row.shape.startBank;
    const int b1 = row.shape.endBank;
    return Segments({Banked(Line(16, 0), b0), Banked(Line(32 * tiles - 32, rise), b0, via, b1),
                     Banked(Line(16, 0), b1)});
}

// Finished row: the list end, and the flags that follow from the shape.
constexpr TrackPieceRow Piece(TrackPieceRow row, const Footprint& fp, const LineSpec& line, int heading = 0,
                              int startX2 = 63, int startY2 = 31, int points = 0) {
    return WithLine(WithFootprint(row, fp), line, heading, startX2, startY2, points);
}

}  // namespace track_build
