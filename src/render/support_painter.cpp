// The support painters. They add paint entries and update the support heights of the context.
#include "render/support_painter.h"

#include <algorithm>

#include "render/paint_session.h"
#include "render/viewport.h"
#include "world/view_rotation.h"

// Builds supports as stacks of images that start at the heights held in the paint context. One
// worker fills a whole tile in steps of 16, the other raises a single pillar or hangs a crossbeam
// for one segment, and the four public functions just pick a variant of these. Each worker clears
// this flag on entry and Note sets it per image, so it describes the latest call alone. The tile
// worker leaves the context heights as they are, while the segment worker changes its segment, so
// the order of segment calls on a tile affects the result.
bool PaintSupportsDrawn;

namespace {

constexpr int StepZ = 16;
constexpr int SlopePieceBoxHeight = 11;
constexpr int LowSlopePieceBoxHeight = 3;
constexpr int FullPillarPiece = 16;
constexpr int BracedPillarEvery = 4;

bool SupportsHidden() { return (PaintViewportFlags & ViewportFlagInvisibleSupports) != 0; }
bool SurfacePainted() { return (PaintTileSupportFlags & 0x01) != 0; }

// Keeps the colour and flag bits of `colour` and replaces its number bits. `number` is ORed in
// unmasked, so it must fit within ImageIdNumberMask.
ImageId WithColour(int number, ImageId colour) { return static_cast<ImageId>(number) | (colour & ~ImageIdNumberMask); }

void Note(const PaintEntry*) { PaintSupportsDrawn = true; }

void AddTileImage(int number, ImageId colour, int lengthZ, int z) {
    Note(PaintAddImage(WithColour(number, colour), 0, 0, 32, 32, static_cast<std::int8_t>(lengthZ), static_cast<std::int16_t>(z)));
}

// The sorting box starts 2 above the height the image is drawn at, unlike AddTileImage, which sets
// no box offset.
void AddSlopePiece(int number, ImageId colour, int lengthZ, int z) {
    PaintBoxOffset = {.x = 0, .y = 0, .z = static_cast<std::int16_t>(z + 2)};
    Note(PaintAddImageWithBox(WithColour(number, colour), 0, 0, 32, 32, static_cast<std::int8_t>(lengthZ),
                              static_cast<std::int16_t>(z)));
}

enum TileBoxes : std::uint8_t { TileBoxesNormal, TileBoxesLow };

// True covers both a finished stack and a call that had nothing to do; PaintSupportsDrawn tells
// these apart. False leaves before any image is added.
bool TileSupports(int type, ImageId colour, int height, int topPiece, TileBoxes boxes) {
    PaintSupportsDrawn = false;
    if (SupportsHidden() || !SurfacePainted() || type < 0 || type >= TileSupportTypeCount) {
        return true;
    }
    const TileSupportTypeRow& row = TileSupportTypes[type];
    // Rounds the ground up to a multiple of 16: 33 becomes 48, while 32 stays 32.
    int base = (PaintTileSupportHeight + StepZ - 1) & -StepZ;
    if (height < base) {
        return false;
    }
    // The division drops any remainder. With height 70 and base 48 there is one step, and the last
    // 6 units get no piece.
    int steps = (height - base) / StepZ;
    std::uint8_t slope = PaintTileSupportSlope;
    int firstPieceBox = boxes == TileBoxesLow ? LowSlopePieceBoxHeight : SlopePieceBoxHeight;
    // May be -1 for a slope without its own images, so the branches below test it before adding it
    // to an image number.
    int offset = TileSupportSlopeOffset[slope & 0x1F];
    if (slope == SupportSlopeFlatTop) {
        AddTileImage(row.flatTop, colour, 0, base - 2);
    } else if ((slope & 0x10) != 0) {
        // A steep foot takes two whole steps, whether it is drawn as slope pieces or as a flat
        // slab, so anything lower cannot hold it.
        if (steps < 2) {
            return false;
        }
        steps -= 2;
        if (row.slopeBase != 0 && offset >= 0) {
            // Lower half first, then the upper half one step higher and 4 images on. Slope 23 has
            // offset 14, so it uses slope images 14 and 18.
            AddSlopePiece(row.slopeBase + offset, colour, firstPieceBox, base);
            AddSlopePiece(row.slopeBase + offset + TileSupportSteepTopOffset, colour, SlopePieceBoxHeight, base + StepZ);
            base += 2 * StepZ;
        } else {
            base += 2 * StepZ;
            AddTileImage(row.flatTop, colour, 0, base - 2);
        }
    } else if ((slope & 0x0F) != 0) {
        if (steps < 1) {
            return false;
        }
        steps -= 1;
        if (row.slopeBase != 0 && offset >= 0) {
            AddSlopePiece(row.slopeBase + offset, colour, firstPieceBox, base);
            base += StepZ;
        } else {
            base += StepZ;
            // With low boxes and no steps left the slab is omitted, but base has still risen, so a
            // top piece sits at the same height either way.
            if (boxes == TileBoxesNormal || steps > 0) {
                AddTileImage(row.flatTop, colour, 0, base - 2);
            }
        }
    }
    while (steps > 0) {
        // Two-step pieces start on multiples of 32 and are not used where the water surface would
        // cut them in the middle. From base 48 with 4 steps: one step to 64, a double to 96, then
        // one step to 112. The piece that ends the stack gets a box 5 shorter than one with more
        // above it.
        if (base % (2 * StepZ) == 0 && steps >= 2 && base + StepZ != PaintTileWaterHeight) {
            AddTileImage(row.twoStep, colour, steps == 2 ? 23 : 28, base);
            base += 2 * StepZ;
            steps -= 2;
        } else {
            AddTileImage(row.oneStep, colour, steps == 1 ? 7 : 12, base);
            base += StepZ;
            steps -= 1;
        }
    }
    // Top piece numbers count from 1, hence the -1 in the image number. The piece stands on the
    // last full step, not on `height`.
    if (topPiece >= 1 && topPiece <= TileSupportTopPieceCount && row.topPieces != 0) {
        const TopPieceBox& box = TopPieceBoxes[static_cast<std::size_t>(topPiece)];
        ImageId image = WithColour(row.topPieces + topPiece - 1, colour);
        PaintBoxOffset = {.x = box.offsetX, .y = box.offsetY, .z = static_cast<std::int16_t>(base + box.offsetZ)};
        // A chained piece is entered unlinked and then hung on the parent entry, so it follows
        // that entry's place in the drawing order. Without a parent it is entered like any other
        // image with a box.
        if (box.chained && PaintSupportParentEntry != nullptr) {
            PaintEntry* entry = PaintAddImageUnlinked(image, 0, 0, box.lengthX, box.lengthY,
                                                      static_cast<std::int8_t>(box.lengthZ), static_cast<std::int16_t>(base));
            PaintChainEntry(PaintSupportParentEntry, entry);
            Note(entry);
        } else {
            Note(PaintAddImageWithBox(image, 0, 0, box.lengthX, box.lengthY, static_cast<std::int8_t>(box.lengthZ),
                                      static_cast<std::int16_t>(base)));
        }
    }
    return true;
}

// Pillar pieces from `from` up to `to`: the first to the next multiple of 16, then 16 each.
template <typename Add>
void PillarPieces(int from, int to, Add add) {
    int fullPieces = 0;
    for (int z = from; z < to;) {
        // The first piece ends at the next multiple of 16 and the last is cut at `to`. From 6 to
        // 70 the pieces are 10, 16, 16, 16 and 6 high. An empty range adds nothing.
        int piece = std::min(FullPillarPiece - (z & (FullPillarPiece - 1)), to - z);
        int image = piece - 1;
        // The count moves on full pieces alone, because the first test stops the increment for
        // short ones. Every fourth full piece takes image 16, the braced one, and each call starts
        // counting afresh.
        if (piece == FullPillarPiece && ++fullPieces % BracedPillarEvery == 0) {
            image = FullPillarPiece;
        }
        add(image, piece, z);
        z += piece;
    }
}

// The centre segment's crossbeam candidates turn with the view.
struct Candidate {
    // The neighbour the beam would reach, 0 to 8.
    std::uint8_t segment = 0;
    // Indexes both CrossbeamKinds and a type's crossbeam images; 0 to 3 are short, 4 to 7 long.
    std::uint8_t kind = 0;
};
constexpr Candidate CentreCandidates[4] = {{5, 3}, {6, 0}, {8, 1}, {7, 2}};
// Tried from left to right. Each filled row lists its short kinds before its long ones, so a long
// beam is chosen when no short one reaches. Row 4 is empty because CandidateOf takes the centre
// from CentreCandidates.
constexpr Candidate SegmentCandidates[9][4] = {
    {{5, 2}, {6, 1}, {1, 6}, {2, 5}}, {{7, 1}, {5, 0}, {3, 5}, {0, 4}}, {{6, 3}, {8, 2}, {0, 7}, {3, 6}},
    {{8, 0}, {7, 3}, {2, 4}, {1, 7}}, {},                               {{1, 2}, {0, 0}, {4, 1}, {8, 5}},
    {{0, 3}, {2, 1}, {4, 2}, {7, 6}}, {{3, 1}, {1, 3}, {4, 0}, {6, 4}}, {{2, 0}, {3, 2}, {4, 3}, {5, 7}},
};

Candidate CandidateOf(int segment, int choice) {
    if (segment == 4) {
        return CentreCandidates[(choice + ViewRotation) & 3];
    }
    return SegmentCandidates[segment][choice];
}

enum SegmentVariant : std::uint8_t { SegmentVariantNormal, SegmentVariantAlt };

// The recorded height picks the method: a crossbeam when the segment is already above `height`,
// otherwise a pillar from the ground. Both then share the extension at the end.
bool SegmentSupports(int segment, int type, ImageId colour, int height, int extension, SegmentVariant variant) {
    PaintSupportsDrawn = false;
    if (SupportsHidden() || !SurfacePainted() || segment < 0 || segment >= PaintSupportSegmentCount || type < 0 ||
        type >= SegmentSupportTypeCount) {
        return true;
    }
    const SegmentSupportTypeRow& row = SegmentSupportTypes[static_cast<std::size_t>(type)];
    const SegmentPosition at = SupportSegmentPositions[segment];
    PaintSupportSegment& recorded = PaintSegmentSupportHeights[segment];
    if (height < recorded.height) {
        int beamZ = height - row.depth;
        if (beamZ < 0) {
            return true;
        }
        int choice = 0;
        // A neighbour must lie strictly below the beam. With height 40 and depth 6 the beam is at
        // 34, so a neighbour at 33 will do and one at 34 will not.
        while (choice < 4 && PaintSegmentSupportHeights[CandidateOf(segment, choice).segment].height >= beamZ) {
            ++choice;
        }
        if (choice == 4) {
            return false;
        }
        Candidate candidate = CandidateOf(segment, choice);
        // Leaves before the extension too, with the segment's height untouched.
        if (variant == SegmentVariantAlt && candidate.kind >= ShortCrossbeamKinds) {
            return true;
        }
        const CrossbeamKindRow& beam = CrossbeamKinds[candidate.kind];
        Note(PaintAddImage(WithColour(row.crossbeams[candidate.kind], colour), static_cast<std::int8_t>(at.x + beam.offsetX),
                           static_cast<std::int8_t>(at.y + beam.offsetY), beam.lengthX, beam.lengthY, 1,
                           static_cast<std::int16_t>(beamZ)));
        // The segment now ends at the carried piece. Its slope and the neighbour's record stay as
        // they were.
        recorded.height = static_cast<std::uint16_t>(height);
    } else {
        int ground = recorded.height;
        int start = ground;
        // A foot fills 6 units, so it needs that much room. With ground 32 and height 80 the
        // pillar starts at 38 and its pieces are 10, 16 and 16 high; with height 37 there is no
        // foot and the pillar starts at 32.
        if (recorded.slope != SupportSlopeFlatTop && height - ground >= 6 && row.foot != 0) {
            Note(PaintAddImage(WithColour(row.foot + SegmentFootSlopeOffset[recorded.slope & 0x1F], colour), at.x, at.y, 0,
                               0, 5, static_cast<std::int16_t>(ground)));
            start = ground + 6;
        }
        PillarPieces(start, height, [&](int image, int piece, int z) {
            Note(PaintAddImage(WithColour(row.pillar + image, colour), at.x, at.y, 0, 0,
                               static_cast<std::int8_t>(piece - 1), static_cast<std::int16_t>(z)));
        });
        // Done even when `height` equals the ground and no piece was drawn.
        BlockSupportSegments(SegmentBit(segment));
    }
    if (extension != 0 && (extension > 0 || variant == SegmentVariantNormal)) {
        int pillar = extension > 0 ? row.pillar : row.hangingPillar;
        // Either sign runs upward; a hanging extension begins one unit lower. Height 64 with -8
        // covers 63 to 71, in pieces of 1 and 7.
        int from = extension > 0 ? height : height - 1;
        PaintBoxOffset = {.x = at.x, .y = at.y, .z = static_cast<std::int16_t>(height)};
        // All pieces share the box set above, a point at `height`, while their images climb.
        PillarPieces(from, from + std::abs(extension), [&](int image, int, int z) {
            Note(PaintAddImageWithBox(WithColour(pillar + image, colour), at.x, at.y, 0, 0, 0, static_cast<std::int16_t>(z)));
        });
    }
    return true;
}

// Numbers not set here keep the defaults of TopPieceBox, an unchained box of 1 by 1 by 8.
constexpr std::array<TopPieceBox, TileSupportTopPieceCount + 1> MakeTopPieceBoxes() {
    std::array<TopPieceBox, TileSupportTopPieceCount + 1> boxes{};
    for (int number = 25; number <= 28; ++number) {
        boxes[static_cast<std::size_t>(number)].lengthZ = 4;
    }
    constexpr TopPieceBox AlongY = {.offsetX = 10, .lengthX = 10, .lengthY = 32, .lengthZ = 44, .chained = true};
    constexpr TopPieceBox AlongX = {.offsetY = 10, .lengthX = 32, .lengthY = 10, .lengthZ = 44, .chained = true};
    boxes[14] = boxes[18] = AlongY;
    boxes[15] = boxes[19] = AlongX;
    boxes[22] = {.offsetX = 10, .offsetZ = 2, .lengthX = 10, .lengthY = 32, .lengthZ = 76, .chained = true};
    boxes[23] = {.offsetY = 10, .offsetZ = 2, .lengthX = 32, .lengthY = 10, .lengthZ = 76, .chained = true};
    return boxes;
}

// An array member cannot be initialised from another array, so the beams are copied one by one.
constexpr SegmentSupportTypeRow WithBeams(SegmentSupportTypeRow row, const std::uint16_t (&beams)[8]) {
    for (int i = 0; i < 8; ++i) {
        row.crossbeams[i] = beams[i];
    }
    return row;
}

// Indexed by crossbeam kind. In these six lists kinds 0 and 2, 1 and 3, 4 and 6, and 5 and 7 share
// an image, as each pair has the same size and differs in where it starts.
constexpr std::uint16_t BeamsA[8] = {36'262, 36'263, 36'262, 36'263, 36'264, 36'265, 36'264, 36'265};
constexpr std::uint16_t BeamsB[8] = {36'266, 36'267, 36'266, 36'267, 36'268, 36'269, 36'268, 36'269};
constexpr std::uint16_t BeamsC[8] = {36'270, 36'275, 36'270, 36'275, 36'272, 36'277, 36'272, 36'277};
constexpr std::uint16_t BeamsD[8] = {36'274, 36'271, 36'274, 36'271, 36'276, 36'273, 36'276, 36'273};
constexpr std::uint16_t BeamsE[8] = {36'270, 36'271, 36'270, 36'271, 36'272, 36'273, 36'272, 36'273};
constexpr std::uint16_t BeamsF[8] = {36'278, 36'279, 36'278, 36'279, 36'280, 36'281, 36'280, 36'281};

}  // namespace

const std::array<TopPieceBox, TileSupportTopPieceCount + 1> TopPieceBoxes = MakeTopPieceBoxes();

// A foot of 0 makes the pillar begin straight at the ground. The first and last rows have hanging
// pieces of their own; the others reuse the pillar images.
const std::array<SegmentSupportTypeRow, SegmentSupportTypeCount> SegmentSupportTypes = {
    WithBeams({.foot = 36'152, .pillar = 36'118, .hangingPillar = 36'135, .depth = 6}, BeamsA),
    WithBeams({.foot = 36'188, .pillar = 36'171, .hangingPillar = 36'171, .depth = 3}, BeamsB),
    WithBeams({.foot = 36'207, .pillar = 36'171, .hangingPillar = 36'171, .depth = 3}, BeamsB),
    WithBeams({.foot = 36'243, .pillar = 36'226, .hangingPillar = 36'226, .depth = 6}, BeamsA),
    WithBeams({.foot = 0, .pillar = 36'489, .hangingPillar = 36'489, .depth = 3}, BeamsB),
    WithBeams({.foot = 0, .pillar = 36'489, .hangingPillar = 36'489, .depth = 3}, BeamsB),
    WithBeams({.foot = 0, .pillar = 36'050, .hangingPillar = 36'050, .depth = 6}, BeamsC),
    WithBeams({.foot = 0, .pillar = 36'067, .hangingPillar = 36'067, .depth = 6}, BeamsC),
    WithBeams({.foot = 0, .pillar = 36'084, .hangingPillar = 36'084, .depth = 6}, BeamsD),
    WithBeams({.foot = 0, .pillar = 36'101, .hangingPillar = 36'101, .depth = 6}, BeamsD),
    WithBeams({.foot = 0, .pillar = 36'033, .hangingPillar = 36'033, .depth = 4}, BeamsE),
    WithBeams({.foot = 36'152, .pillar = 36'118, .hangingPillar = 36'135, .depth = 3}, BeamsF),
};

bool PaintTileSupports(int type, ImageId colour, int height, int topPiece) {
    return TileSupports(type, colour, height, topPiece, TileBoxesNormal);
}

bool PaintTileSupportsLowBox(int type, ImageId colour, int height, int topPiece) {
    return TileSupports(type, colour, height, topPiece, TileBoxesLow);
}

bool PaintSegmentSupports(int segment, int type, ImageId colour, int height, int extension) {
    return SegmentSupports(segment, type, colour, height, extension, SegmentVariantNormal);
}

bool PaintSegmentSupportsAlt(int segment, int type, ImageId colour, int height, int extension) {
    return SegmentSupports(segment, type, colour, height, extension, SegmentVariantAlt);
}
