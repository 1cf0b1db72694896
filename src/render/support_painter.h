// The support painters: whole-tile support stacks and single pillars under the pieces that paths,
// entrances and track stand on. They start from the support heights the surface painter (and
// earlier supports) left in the paint context and raise them, so later pieces stand on them.
// They only add paint entries. Frames and heights as in paint_session.h.
#pragma once

#include <array>
#include <cstdint>

#include "draw/image_store.h"
#include "render/paint_steps.h"

// Whether the last support call entered any image.
extern bool PaintSupportsDrawn;

// ---- Tile supports -----------------------------------------------------------------------------

inline constexpr int TileSupportTypeCount = 12;
inline constexpr int TileSupportSlopeImages = 22;   // 18 slope offsets, the last four + 4 for steep tops
inline constexpr int TileSupportTopPieceCount = 48;

struct TileSupportTypeRow {
    std::uint16_t twoStep = 0;
    std::uint16_t oneStep = 0;
    std::uint16_t flatTop = 0;
    std::uint16_t slopeBase = 0;      // 0: none
    std::uint16_t topPieces = 0;      // first of the 48 top pieces; 0: none
};
inline constexpr TileSupportTypeRow TileSupportTypes[] = {
    {36'284, 36'285, 36'286, 36'367, 36'297}, {36'282, 36'283, 36'286, 36'345, 36'297},
    {36'389, 36'390, 36'391, 36'401, 0},      {36'392, 36'393, 36'394, 36'423, 0},
    {36'395, 36'396, 36'397, 36'445, 0},      {36'398, 36'399, 36'400, 36'467, 0},
    {36'508, 36'509, 36'511, 36'570, 36'512}, {36'506, 36'507, 36'510, 36'548, 36'512},
    {36'592, 36'593, 36'594, 36'604, 0},      {36'595, 36'596, 36'597, 36'626, 0},
    {36'598, 36'599, 36'600, 36'648, 0},      {36'601, 36'602, 36'603, 36'670, 0},
};
static_assert(std::size(TileSupportTypes) == TileSupportTypeCount);

// Slope offset within a type's slope images by view slope; -1 for slopes without one.
inline constexpr std::array<std::int8_t, 32> TileSupportSlopeOffset = {
    -1, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, -1,
    -1, -1, -1, -1, -1, -1, -1, 14, -1, -1, -1, 17, -1, 16, 15, -1,
};
inline constexpr int TileSupportSteepTopOffset = 4;   // the upper half of a steep slope piece

struct TopPieceBox {
    std::int8_t offsetX = 0;
    std::int8_t offsetY = 0;
    std::int8_t offsetZ = 0;
    std::uint8_t lengthX = 1;
    std::uint8_t lengthY = 1;
    std::uint8_t lengthZ = 8;
    bool chained = false;             // drawn right after PaintSupportParentEntry
};
// By top piece number 1..48 (index 0 unused).
extern const std::array<TopPieceBox, TileSupportTopPieceCount + 1> TopPieceBoxes;

// A support stack of `type` from the tile support height up to `height` (the piece's underside,
// world z), with top piece `topPiece` (1..48, 0 none); `colour` is ORed into every image. False
// when `height` lies below the support base; true (nothing drawn) before the surface was painted
// or with invisible supports. Raises nothing in the context: the caller sets the heights it needs.
bool PaintTileSupports(int type, ImageId colour, int height, int topPiece);
// The same with lower boxes under the first slope piece, and no flat top on a sloped foot when
// nothing stands on it.
bool PaintTileSupportsLowBox(int type, ImageId colour, int height, int topPiece);

// ---- Segment supports --------------------------------------------------------------------------

inline constexpr int SegmentSupportTypeCount = 12;
inline constexpr int SegmentPillarImages = 17;        // pieces 1..16 high, then the braced full piece
inline constexpr int SegmentFootImages = 19;

struct SegmentPosition {
    std::int8_t x = 0;
    std::int8_t y = 0;
};
inline constexpr SegmentPosition SupportSegmentPositions[] = {
    {4, 4}, {28, 4}, {4, 28}, {28, 28}, {16, 16}, {16, 4}, {4, 16}, {28, 16}, {16, 28},
};

struct SegmentSupportTypeRow {
    std::uint16_t foot = 0;           // 0: none
    std::uint16_t pillar = 0;
    std::uint16_t hangingPillar = 0;  // pieces under a negative extension
    std::uint8_t depth = 0;           // a crossbeam hangs this far under the piece
    std::uint16_t crossbeams[8] = {};
};
extern const std::array<SegmentSupportTypeRow, SegmentSupportTypeCount> SegmentSupportTypes;

struct CrossbeamKindRow {
    std::int8_t offsetX = 0;
    std::int8_t offsetY = 0;
    std::uint8_t lengthX = 0;
    std::uint8_t lengthY = 0;
};
inline constexpr CrossbeamKindRow CrossbeamKinds[] = {
    {-15, -1, 18, 3}, {0, -2, 3, 18}, {-2, -1, 18, 3}, {-1, -15, 3, 18},
    {-26, -1, 32, 3}, {0, -2, 3, 32}, {-2, -1, 32, 3}, {-1, -26, 3, 32},
};
inline constexpr int ShortCrossbeamKinds = 4;

// Foot offset within a type's foot images by view slope (0 for slopes without one).
inline constexpr std::array<std::uint8_t, 32> SegmentFootSlopeOffset = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0,
    0, 0, 0, 0, 0, 0, 0, 15, 0, 0, 0, 16, 0, 17, 18, 0,
};

// A pillar of `type` under segment `segment` (0..8) from the segment's recorded height up to
// `height`, then continued upward by `extension` (negative: with the hanging pieces). Where the
// segment is already higher, a crossbeam to the first lower neighbour segment instead. Closes the
// segment. False when no crossbeam can reach a lower segment; true (nothing drawn) before the
// surface was painted, with invisible supports, or when a crossbeam would go below the ground.
bool PaintSegmentSupports(int segment, int type, ImageId colour, int height, int extension);
// The same with short crossbeams only (a long one ends the call, nothing changed) and no
// hanging extension.
bool PaintSegmentSupportsAlt(int segment, int type, ImageId colour, int height, int extension);
