// Path points from the pieces' centre lines. All arithmetic is on integers: positions in 1/65,536
// of a unit, angles in 4,096ths of a turn, a sine table made by an integer series at compile time.
#include "rides/track_paths.h"

#include <array>
#include <cstdint>

namespace {

using Fixed = std::int64_t;                  // 16.16
constexpr Fixed One = 65'536;
// A power of two, so that masking with TurnUnits - 1 wraps an angle, negative ones included: -1024
// becomes 3072.
constexpr int TurnUnits = 4'096;

// sin over a quarter turn in 2.30, by the series x - x^3/3! + ...
constexpr std::int64_t SeriesSine(std::int64_t x) {   // x in 2.30 radians
    std::int64_t term = x;
    std::int64_t sum = x;
    // Two 2.30 numbers multiply to 60 fraction bits, hence the shift by 30. At the largest x, pi /
    // 2, the product is about 2.8 x 10^18 and still fits in 64 bits.
    const std::int64_t x2 = (x * x) >> 30;
    // Each term comes from the one before: dividing by 2 x 3, then 4 x 5, builds the factorials,
    // and the minus alternates the sign. The loop stops when a term has shrunk to 0.
    for (int n = 1; term != 0; ++n) {
        term = -((term * x2) >> 30) / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}
constexpr std::int64_t HalfPi30 = 1'686'629'713;       // pi / 2 in 2.30
constexpr std::array<std::int32_t, 1025> MakeQuarterSine() {
    std::array<std::int32_t, 1025> table{};
    // Both ends of the quarter are stored, so Sin can read index 1024 directly when it mirrors the
    // table.
    for (int i = 0; i <= 1024; ++i) {
        const std::int64_t s = SeriesSine(HalfPi30 * i / 1024);
        table[i] = static_cast<std::int32_t>((s + (1 << 13)) >> 14);   // to 16.16, rounded
    }
    return table;
}
constexpr auto QuarterSine = MakeQuarterSine();
// Sine of 0 and of a quarter turn must be exact, or straight lines along the map would drift off
// their units.
static_assert(QuarterSine[1024] == One && QuarterSine[0] == 0);

Fixed Sin(int angle) {
    // The other three quarters are mirrored from the first: 1536 reads entry 512, and 3072 reads
    // entry 1024 with a minus, giving -65,536.
    angle &= TurnUnits - 1;
    if (angle <= 1024) return QuarterSine[angle];
    if (angle <= 2048) return QuarterSine[2048 - angle];
    if (angle <= 3072) return -QuarterSine[angle - 2048];
    return -QuarterSine[4096 - angle];
}
Fixed Cos(int angle) { return Sin(angle + 1024); }
// Angle of a fraction t (16.16) along from..to.
int Lerp(int from, int to, Fixed t) { return from + static_cast<int>(((to - from) * t) >> 16); }
// The shift rounds down, also for negative products, and the full product has to fit in 64 bits.
Fixed Mul(Fixed a, Fixed b) { return (a * b) >> 16; }

// Finds the root rounded down, one binary digit at a time, using powers of four. For 10: bit 4
// leaves 6 with r = 4, then bit 1 leaves 1 with r = 3. Zero shifts the bit away and returns 0.
std::uint64_t SquareRoot(std::uint64_t v) {
    std::uint64_t r = 0;
    std::uint64_t bit = std::uint64_t{1} << 62;
    while (bit > v) bit >>= 2;
    while (bit) {
        if (v >= r + bit) {
            v -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
        bit >>= 2;
    }
    return r;
}

// Along the heading, and to its right.
struct Vec {
    Fixed x = 0;
    Fixed y = 0;
    Fixed z = 0;
};
// Heading 0 runs towards smaller x and 1024 towards larger y. RightOf is the same vector a quarter
// turn on, so a right turn increases the heading.
Vec Ahead(int heading) { return {-Cos(heading), Sin(heading), 0}; }
Vec RightOf(int heading) { return {Sin(heading), Cos(heading), 0}; }

struct Sample {
    Vec at;
    int heading = 0;            // the way the cars face
    int frameHeading = 0;       // the way the line runs (differs over a loop's top)
    std::uint8_t bank = 0;
};

constexpr int SubSteps = 64;
// The first segment gives 65 samples and each later one 64, since their shared joint is stored
// once.
constexpr int MaxSamples = TrackPieceMaxSegments * SubSteps + 1;

// The centre line sampled densely, in direction 0.
int SampleCentreLine(const TrackCentreLine& line, Sample* samples) {
    // The start is kept in half units, so 31 stands for 15.5, the middle of a tile.
    Vec at{line.startX2 * One / 2, line.startY2 * One / 2, line.startZ * One};
    int heading = line.heading;
    int count = 0;
    for (int s = 0; s < line.segmentCount; ++s) {
        const TrackSegment& seg = line.segments[s];
        const Vec start = at;
        const int startHeading = heading;
        const Vec ahead = Ahead(startHeading);
        const Vec right = RightOf(startHeading);
        // Later segments skip k = 0, which would repeat the last point of the segment before and
        // make a step of no length.
        for (int k = (s == 0 ? 0 : 1); k <= SubSteps; ++k) {
            // 65,536 / 64 is exactly 1,024, so t has no rounding and reaches One at the last
            // sample.
            const Fixed t = One * k / SubSteps;
            Vec p = start;
            int h = startHeading;
            switch (seg.kind) {
                case TrackSegmentLine:
                    p.x += Mul(t, seg.forward * ahead.x + seg.right * right.x);
                    p.y += Mul(t, seg.forward * ahead.y + seg.right * right.y);
                    p.z += t * seg.up;
                    break;
                // An arc takes `forward` as its radius and `right` as the signed turn. The point
                // is swung round a centre on the turning side: radius 8 and turn 2048 from heading
                // 0 ends 16 units to the right, facing back.
                case TrackSegmentArc: {
                    h = startHeading + static_cast<int>((seg.right * t) >> 16);
                    const Fixed side = seg.right > 0 ? 1 : -1;   // centre to the right for a right turn
                    const Vec now = RightOf(h);
                    p.x += side * seg.forward * (right.x - now.x);
                    p.y += side * seg.forward * (right.y - now.y);
                    p.z += t * seg.up;
                    break;
                }
                // A loop takes `forward` as its radius along the track, `right` as its radius in
                // height and `up` as its sideways shift. Pitch 0 to 1024 moves one radius ahead
                // and one up; 0 to 2048 ends above the start at twice the height radius. The
                // heading does not change.
                case TrackSegmentLoop: {
                    const int phase = Lerp(seg.pitchFrom, seg.pitchTo, t);
                    const Fixed f = seg.forward * (Sin(phase) - Sin(seg.pitchFrom));
                    p.x += Mul(f, ahead.x) + Mul(t, seg.up * right.x);
                    p.y += Mul(f, ahead.y) + Mul(t, seg.up * right.y);
                    p.z += seg.right * (Cos(seg.pitchFrom) - Cos(phase));
                    break;
                }
                default: break;
            }
            Sample& sample = samples[count++];
            sample.at = p;
            sample.heading = (seg.reversed ? h + 2048 : h) & (TurnUnits - 1);
            sample.frameHeading = h & (TurnUnits - 1);
            // The bank changes in thirds of the segment: samples 0 to 21 take the first value, 22
            // to 42 the middle one and the rest the last.
            sample.bank = t * 3 < One ? seg.bankStart : (t * 3 < 2 * One ? seg.bankMiddle : seg.bankEnd);
            // The next segment continues from this point with the line's own heading; the half
            // turn of a reversed segment affects only how the cars face.
            if (k == SubSteps) {
                at = p;
                heading = h;
            }
        }
    }
    return count;
}

// A point's lateral offset in units (to the right of the way the cars face) for a path kind, at
// the fraction t along the piece.
Fixed LateralOffset(int kind, Fixed t) {
    switch (kind) {
        case TrackPathKindChairLeft:
        case TrackPathKindOffsetLeft: return -8 * One;
        case TrackPathKindChairRight:
        case TrackPathKindGolfPlayer: return 8 * One;
        case TrackPathKindLaneLeft: return -6 * One;
        case TrackPathKindLaneRight: return 6 * One;
        // Crosses from 6 units left to 6 units right as t goes from 0 to One; the next case runs
        // the other way.
        case TrackPathKindLaneToRight: return -6 * One + 12 * t;
        case TrackPathKindLaneToLeft: return 6 * One - 12 * t;
        default: return 0;
    }
}

TrackPitchImage PitchImage(Vec d, int heading) {
    // Forward distance is measured along the way the cars face, so a step that runs against it
    // comes out negative and is treated as vertical below, unless it is level.
    const Vec ahead = Ahead(heading);
    const Fixed forward = Mul(d.x, ahead.x) + Mul(d.y, ahead.y);
    const Fixed up = d.z < 0 ? -d.z : d.z;
    const bool rising = d.z > 0;
    // Slopes are compared as cross products to stay in integers and to avoid dividing by a zero
    // forward distance. Going from steepest to flattest, a rise of 16 over 32 passes the 0.236
    // limit but not 1, so it is an ordinary climb.
    if (forward <= 0 || up * 1000 > 4230 * forward) {
        if (up == 0) return TrackPitchImageFlat;
        return rising ? TrackPitchImageVerticalUp : TrackPitchImageVerticalDown;
    }
    if (up * 1000 <= 236 * forward) return TrackPitchImageFlat;
    if (up * 1000 <= 1000 * forward) return rising ? TrackPitchImageUp : TrackPitchImageDown;
    return rising ? TrackPitchImageSteepUp : TrackPitchImageSteepDown;
}

// Everything that is built, in one pool.
constexpr int PoolPoints = 800'000;
constexpr int StoredKinds = 11;
// Kinds marked 0, other than kind 0 itself, share its path and take no room in the pool.
// KindOfStored is the reverse table, so the two must be changed together: stored 10 is kind 15,
// and kind 15 maps to 10.
constexpr int StoredKindOf[TrackPathKindCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 10, 0};
constexpr int KindOfStored[StoredKinds] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15};

// Each entry of Paths points at a run inside this array, so the points must not be moved once
// paths are handed out.
TrackPathPoint Pool[PoolPoints];
int PoolUsed = 0;
TrackPath Paths[StoredKinds][TrackPieceCount][4];
TrackBlockCrossing Crossings[TrackPieceCount][TrackPieceMaxBlocks];
bool Built = false;

// Work buffers shared by the building functions; each kind and piece overwrites them, so two
// builds cannot run at once.
Sample Samples[MaxSamples];
Sample Shifted[MaxSamples];
Fixed Along[MaxSamples];
TrackPathPoint Scratch[4'096];

TrackPathPoint MakePoint(const Sample& a, const Sample& b, Fixed fraction) {
    const Vec d{b.at.x - a.at.x, b.at.y - a.at.y, b.at.z - a.at.z};
    const Vec p{a.at.x + Mul(d.x, fraction), a.at.y + Mul(d.y, fraction), a.at.z + Mul(d.z, fraction)};
    // Heading and bank are taken from the nearer sample, not blended, since averaging headings on
    // both sides of the wrap from 4095 to 0 would point the wrong way.
    const Sample& near = fraction < One / 2 ? a : b;
    auto round = [](Fixed v) { return static_cast<std::int16_t>((v + One / 2) >> 16); };
    TrackPathPoint point;
    point.x = round(p.x);
    point.y = round(p.y);
    // Heights are rounded down, with a small allowance for fixed-point loss: 7.999 becomes 8,
    // while 7.5 stays 7.
    point.z = static_cast<std::int16_t>((p.z + One / 256) >> 16);
    // Thirty-two directions of 128 angle units each, rounded to the nearest. Heading 4090 gives
    // 32, which the mask brings back to 0.
    point.direction = static_cast<std::uint8_t>(((near.heading + 64) / 128) & 31);
    point.pitch = PitchImage(d, near.heading);
    point.bank = GetBankImage(near.bank);
    return point;
}

// Whole units, the tile's middle at 15.5: along the map the cars keep half a unit to the right of
// it, so that they run on whole units; on a diagonal they run through it. A joint then falls
// between two units across the way the cars go, and between two heights.
void AddBias(Sample* samples, int count) {
    for (int i = 0; i < count; ++i) {
        // The cosine of twice the heading is 1 or -1 along the map and 0 on a diagonal, so its
        // size fades the shift out between them. At heading 0 a y of 15.5 becomes 16; at 2048 it
        // becomes 15.
        const Fixed across = Cos(2 * samples[i].heading);
        const Fixed lean = across < 0 ? -across : across;
        const Vec bias = RightOf(samples[i].heading);
        samples[i].at.x += Mul(bias.x, lean) / 2;
        samples[i].at.y += Mul(bias.y, lean) / 2;
    }
}

// Points at equal steps along the samples: one per unit of length, or `wanted` if that is more.
int SpacePoints(const Sample* samples, int count, int wanted, TrackPathPoint* out) {
    if (count < 2) return 0;
    Along[0] = 0;
    for (int i = 1; i < count; ++i) {
        const Fixed dx = samples[i].at.x - samples[i - 1].at.x;
        const Fixed dy = samples[i].at.y - samples[i - 1].at.y;
        const Fixed dz = samples[i].at.z - samples[i - 1].at.z;
        // The squares of 16.16 lengths carry 32 fraction bits, so the root is in 16.16 again.
        Along[i] = Along[i - 1] + static_cast<Fixed>(SquareRoot(static_cast<std::uint64_t>(dx * dx + dy * dy + dz * dz)));
    }
    const Fixed length = Along[count - 1];
    // Rounded up, so that the spacing is at most one unit: a length of 32.2 gives 33 points.
    int points = static_cast<int>((length + One - 1) / One);
    if (wanted > points) points = wanted;
    if (points < 1) points = 1;
    int j = 1;
    for (int i = 0; i < points; ++i) {
        // Points sit in the middle of equal parts, not on the ends: 4 points over 32 units lie at
        // 4, 12, 20 and 28. Joined pieces therefore do not repeat a point at their joint.
        const Fixed s = (2 * i + 1) * length / (2 * points);
        while (j < count - 1 && Along[j] < s) ++j;
        // Samples that coincide would give a span of 0, which must not be divided by.
        const Fixed span = Along[j] - Along[j - 1];
        const Fixed fraction = span > 0 ? (s - Along[j - 1]) * One / span : 0;
        out[i] = MakePoint(samples[j - 1], samples[j], fraction);
    }
    return points;
}

// The turns round the bullwheel, on the piece's first tile.
int BullwheelLine(int kind, Sample* samples) {
    TrackCentreLine line;
    line.segmentCount = 3;
    if (kind == TrackPathKindBullwheelOut) {
        line.startY2 = 31 - 16;
        line.heading = 0;
    } else {
        line.startX2 = -1;
        line.startY2 = 31 + 16;
        line.heading = 2048;
    }
    // In, half a circle of radius 8 to the right, and out again. The outward turn moves from y 7.5
    // to 23.5, and the one back starts at 23.5 and returns to 7.5.
    line.segments[0] = {.kind = TrackSegmentLine, .forward = 16};
    line.segments[1] = {.kind = TrackSegmentArc, .forward = 8, .right = 2048};
    line.segments[2] = {.kind = TrackSegmentLine, .forward = 16};
    return SampleCentreLine(line, samples);
}

int BuildKind(int kind, const TrackPieceRow& row, TrackPathPoint* out) {
    // The piece's row plays no part in these two kinds; they come out the same for every piece.
    if (kind == TrackPathKindBullwheelOut || kind == TrackPathKindBullwheelBack) {
        const int n = BullwheelLine(kind, Shifted);
        AddBias(Shifted, n);
        return SpacePoints(Shifted, n, 0, out);
    }
    // A line without segments gives no samples; the loop then does not run, so n - 1 is never
    // divided by, and SpacePoints returns 0.
    const int n = SampleCentreLine(row.line, Samples);
    for (int i = 0; i < n; ++i) {
        const Fixed t = One * i / (n - 1);
        const Fixed offset = LateralOffset(kind, t);
        // The shift follows the way the line runs, so it stays on one side of the track where a
        // reversed segment turns the cars round.
        const Vec right = RightOf(Samples[i].frameHeading);
        Shifted[i] = Samples[i];
        Shifted[i].at.x += Mul(offset, right.x);
        Shifted[i].at.y += Mul(offset, right.y);
    }
    AddBias(Shifted, n);
    // Only the centre kind takes the row's point count as a minimum; the others depend on their
    // own length.
    const int points = SpacePoints(Shifted, n, kind == TrackPathKindCentre ? row.line.pathPoints : 0, out);
    if (kind == TrackPathKindChairRight) {
        // run from the end back to the start, facing that way
        for (int i = 0, k = points - 1; i < k; ++i, --k) {
            const TrackPathPoint swap = out[i];
            out[i] = out[k];
            out[k] = swap;
        }
        for (int i = 0; i < points; ++i) {
            TrackPathPoint& p = out[i];
            p.direction = static_cast<std::uint8_t>((p.direction + 16) & 31);
            static constexpr std::uint8_t Mirrored[] = {0, 3, 4, 1, 2, 6, 5};
            // A climb run the other way is a descent, so 1 and 3, 2 and 4, and 5 and 6 change
            // places. The table is indexed by the pitch image and has to follow that enum's order.
            p.pitch = Mirrored[p.pitch];
        }
    }
    return points;
}

TrackPathPoint Rotate(TrackPathPoint p, int direction) {
    for (int i = 0; i < direction; ++i) {
        const std::int16_t x = p.x;
        p.x = p.y;
        p.y = static_cast<std::int16_t>(31 - x);
    }
    p.direction = static_cast<std::uint8_t>((p.direction + 8 * direction) & 31);
    return p;
}

// Plain division would put -1 in tile 0; this rounds down, so -1 and -32 give tile -1, and -33
// gives -2.
int FloorTile(int v) { return v >= 0 ? v / 32 : -((-v + 31) / 32); }

void BuildCrossings(int piece, const TrackPathPoint* points, int count) {
    const TrackPieceRow& row = GetTrackPieceRow(piece);
    for (int i = 0; i < count; ++i) {
        const TrackPathPoint& p = points[i];
        const int tx = FloorTile(p.x) * 32;
        const int ty = FloorTile(p.y) * 32;
        // Where blocks are stacked on a tile, the highest one not above the point is chosen, or
        // the lowest when all are above it. With blocks at 0 and 48, a point at 50 belongs to the
        // upper and one at 40 to the lower.
        int best = -1;
        for (int b = 0; b < row.blockCount; ++b) {
            const TrackBlock& block = row.blocks[b];
            if (block.x != tx || block.y != ty) continue;
            if (best < 0) {
                best = b;
            } else if (block.z <= p.z && (row.blocks[best].z > p.z || block.z > row.blocks[best].z)) {
                best = b;
            } else if (row.blocks[best].z > p.z && block.z < row.blocks[best].z) {
                best = b;
            }
        }
        if (best < 0) continue;
        TrackBlockCrossing& crossing = Crossings[piece][best];
        // The entry is set once and the exit overwritten by each later point, so a block that the
        // path leaves and meets again keeps its first entry and its last exit.
        if (!crossing.crossed) {
            crossing.crossed = true;
            crossing.entry = p;
        }
        crossing.exit = p;
    }
}

}  // namespace

TrackPitchImage GetSlopePitchImage(int slope) {
    switch (slope) {
        case TrackSlopeUp: return TrackPitchImageUp;
        case TrackSlopeSteepUp: return TrackPitchImageSteepUp;
        case TrackSlopeDown: return TrackPitchImageDown;
        case TrackSlopeSteepDown: return TrackPitchImageSteepDown;
        case TrackSlopeVerticalUp: return TrackPitchImageVerticalUp;
        case TrackSlopeVerticalDown: return TrackPitchImageVerticalDown;
        default: return TrackPitchImageFlat;
    }
}

TrackBankImage GetBankImage(int bank) {
    switch (bank) {
        case TrackBankLeft: return TrackBankImageLeft;
        case TrackBankRight: return TrackBankImageRight;
        case TrackBankUpsideDown: return TrackBankImageUpsideDown;
        default: return TrackBankImageNone;
    }
}

void BuildVehicleTrackPaths() {
    if (Built) return;
    PoolUsed = 0;
    for (int stored = 0; stored < StoredKinds; ++stored) {
        for (int piece = 0; piece < TrackPieceCount; ++piece) {
            // The points are made once in direction 0 and turned for the four directions, so each
            // direction has the same number of points. The crossings are taken from the unturned
            // points of stored kind 0.
            const int count = BuildKind(KindOfStored[stored], GetTrackPieceRow(piece), Scratch);
            if (stored == 0) BuildCrossings(piece, Scratch, count);
            for (int direction = 0; direction < 4; ++direction) {
                if (PoolUsed + count > PoolPoints) return;   // the checker test sees the missing paths
                TrackPathPoint* points = &Pool[PoolUsed];
                for (int i = 0; i < count; ++i) points[i] = Rotate(Scratch[i], direction);
                Paths[stored][piece][direction] = {points, count};
                PoolUsed += count;
            }
        }
    }
    // Set only when every path has found room; after an early return the next call starts again
    // from an empty pool.
    Built = true;
}

TrackPath GetVehicleTrackPath(int kind, int piece, int direction) {
    // The kind is checked before it indexes StoredKindOf; an argument out of range gives an empty
    // path.
    if (kind < 0 || kind >= TrackPathKindCount || !IsValidTrackPiece(piece) || direction < 0 || direction > 3) return {};
    return Paths[StoredKindOf[kind]][piece][direction];
}

const TrackBlockCrossing& GetTrackBlockCrossing(int piece, int block) {
    // Static, so that the reference returned for an invalid piece or block stays valid after the
    // call.
    static const TrackBlockCrossing none{};
    if (!IsValidTrackPiece(piece) || block < 0 || block >= TrackPieceMaxBlocks) return none;
    return Crossings[piece][block];
}
