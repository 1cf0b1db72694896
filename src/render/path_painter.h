// The footpath painter: a path's surface, its additions, rails or edging, the queue's end sign,
// its supports, and the tunnels and closed segments it leaves to the land and later supports.
// It only adds paint entries. Everything is drawn in the tile's rotated frame: edges, corners
// and the slope direction are turned by the view rotation first.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <span>

#include "draw/sign_cache.h"
#include "draw/text_format.h"
#include "render/paint_session.h"

// ---- Surface images ----------------------------------------------------------------------------

struct PathImageBaseRow {
    std::uint16_t normal = 0;
    std::uint16_t underground = 0;   // a path above the land, seen in the underground view
};
inline constexpr int PathStyleCount = 24;       // path type x 4 + variant
inline constexpr int QueueStyleImages = 20;     // 16 edge patterns, then 4 slopes
inline constexpr int FootpathStyleImages = 51;  // the same, then 31 filled-corner patterns
inline constexpr int PathSlopeImageOffset = 16;
// A damaged type beyond the last (a bad save) is painted in this style.
inline constexpr int PathFallbackStyle = 4;
inline constexpr PathImageBaseRow PathImageBases[PathStyleCount] = {
    {0x8753, 0x8767}, {0x877B, 0x878F}, {0x87A3, 0x87B7}, {0x87CB, 0x87DF},
    {0x87F3, 0x8826}, {0x8859, 0x888C}, {0x88BF, 0x88F2}, {0x8925, 0x8958},
    {0x8ABD, 0x8AF0}, {0x8B23, 0x8B56}, {0x8ABD, 0x8AF0}, {0x8ABD, 0x8AF0},
    {0x8B89, 0x8BBC}, {0x8B89, 0x8BBC}, {0x8B89, 0x8BBC}, {0x8B89, 0x8BBC},
    {0x8A57, 0x8A8A}, {0x8A57, 0x8A8A}, {0x8A57, 0x8A8A}, {0x8A57, 0x8A8A},
    {0x898B, 0x89BE}, {0x89F1, 0x8A24}, {0x898B, 0x89BE}, {0x898B, 0x89BE},
};

// The filled-corner patterns of a flat footpath: with these corners and edges (bit values) its
// image is `offset`; every other combination uses the edges alone.
struct PathCornerPattern {
    std::uint8_t corners = 0;
    std::uint8_t edges = 0;
    std::uint8_t offset = 0;
};
inline constexpr PathCornerPattern PathCornerPatterns[] = {
    {1, 3, 20},   {1, 7, 22},   {1, 11, 26},  {1, 15, 36},  {2, 6, 21},   {2, 7, 23},   {2, 14, 33},
    {2, 15, 37},  {3, 7, 24},   {3, 15, 38},  {4, 12, 29},  {4, 13, 30},  {4, 14, 34},  {4, 15, 39},
    {5, 15, 40},  {6, 14, 35},  {6, 15, 41},  {7, 15, 42},  {8, 9, 25},   {8, 11, 27},  {8, 13, 31},
    {8, 15, 43},  {9, 11, 28},  {9, 15, 44},  {10, 15, 45}, {11, 15, 46}, {12, 13, 32}, {12, 15, 47},
    {13, 15, 48}, {14, 15, 49}, {15, 15, 50},
};
static_assert(std::size(PathCornerPatterns) == 31);

// The image offset of a flat path by rotated edges + 16 x rotated corners.
inline constexpr std::array<std::uint8_t, 256> PathPatternImageOffsets = [] {
    std::array<std::uint8_t, 256> table{};
    for (int index = 0; index < 256; ++index) {
        table[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(index & 0x0F);
    }
    for (const PathCornerPattern& pattern : PathCornerPatterns) {
        table[static_cast<std::size_t>(pattern.edges + 16 * pattern.corners)] = pattern.offset;
    }
    return table;
}();

// The land slope a path sloped toward direction 0..3 lies flush on.
inline constexpr std::uint8_t PathLandSlopeForPathSlope[4] = {12, 9, 3, 6};

// The underside's and the supports' orientation by rotated edges.
inline constexpr std::uint8_t PathSupportOrientation[16] = {0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0};

inline constexpr std::uint16_t PathUndersideFlatImages = 0x8DBF;    // + orientation
inline constexpr std::uint16_t PathUndersideSlopeImages = 0x8DC1;   // + rotated slope direction
inline constexpr int PathUndersideImageCount = 6;
inline constexpr std::uint8_t PathSupportColour = 19;
inline constexpr std::uint8_t PathHeightMarkColour = 1;
inline constexpr int PathSupportSlopeTopPiece = 25;                 // + rotated slope direction

// ---- Additions ---------------------------------------------------------------------------------

inline constexpr std::uint16_t PathAdditionImagesFirst = 0x8BEF;
inline constexpr int PathAdditionImageCount = 0x8C1B - 0x8BEF + 1;
inline constexpr int PathBinFullImageOffset = 4;

enum PathAdditionShape : std::uint8_t {
    PathAdditionShapeNone,
    PathAdditionShapeLamp,
    PathAdditionShapeBin,
    PathAdditionShapeBench,
    PathAdditionShapeFountain,
};

struct PathAdditionLook {
    PathAdditionShape shape = PathAdditionShapeNone;
    std::uint16_t images[4] = {};   // by rotated edge
    bool fillsUp = false;           // a bin: + PathBinFullImageOffset on a full side
};
// By addition value 0..13.
inline constexpr PathAdditionLook PathAdditionLooks[] = {
    {},
    {PathAdditionShapeLamp, {0x8BEF, 0x8BEF, 0x8BEF, 0x8BEF}},
    {PathAdditionShapeLamp, {0x8BF8, 0x8BF9, 0x8BF8, 0x8BF9}},
    {PathAdditionShapeBin, {0x8C06, 0x8C07, 0x8C04, 0x8C05}, true},
    {PathAdditionShapeBench, {0x8C12, 0x8C13, 0x8C10, 0x8C11}},
    {PathAdditionShapeFountain, {0x8C18, 0x8C19, 0x8C1A, 0x8C1B}},
    {PathAdditionShapeLamp, {0x8BFC, 0x8BFD, 0x8BFE, 0x8BFF}},
    {PathAdditionShapeLamp, {0x8BF4, 0x8BF5, 0x8BF4, 0x8BF5}},
    {PathAdditionShapeLamp, {0x8BF1, 0x8BF2, 0x8BF3, 0x8BF0}},
    {PathAdditionShapeLamp, {0x8BFA, 0x8BFB, 0x8BFA, 0x8BFB}},
    {PathAdditionShapeBin, {0x8C0E, 0x8C0F, 0x8C0C, 0x8C0D}},
    {PathAdditionShapeBench, {0x8C16, 0x8C17, 0x8C14, 0x8C15}},
    {PathAdditionShapeLamp, {0x8C00, 0x8C01, 0x8C02, 0x8C03}},
    {PathAdditionShapeLamp, {0x8BF6, 0x8BF7, 0x8BF6, 0x8BF7}},
};
static_assert(std::size(PathAdditionLooks) == 14);

// Where an addition's image stands on rotated edge 0..3 (fountains: the four nozzles).
struct PathAdditionPlace {
    std::int8_t offsetX = 0;
    std::int8_t offsetY = 0;
    std::int8_t boxX = 0;
    std::int8_t boxY = 0;
    std::uint8_t lengthX = 0;
    std::uint8_t lengthY = 0;
    std::uint8_t lengthZ = 0;
};
inline constexpr PathAdditionPlace PathAdditionPlaces[][4] = {
    {},
    {{2, 16, 3, 16, 1, 1, 23}, {16, 30, 16, 29, 1, 1, 23}, {30, 16, 29, 16, 1, 1, 23}, {16, 2, 16, 3, 1, 1, 23}},
    {{7, 16, 7, 16, 1, 1, 7}, {16, 25, 16, 25, 1, 1, 7}, {25, 16, 25, 16, 1, 1, 7}, {16, 7, 16, 7, 1, 1, 7}},
    {{7, 16, 6, 8, 0, 16, 7}, {16, 25, 8, 23, 16, 0, 7}, {25, 16, 23, 8, 0, 16, 7}, {16, 7, 8, 6, 16, 0, 7}},
    {{0, 0, 3, 3, 1, 1, 2}, {0, 0, 3, 29, 1, 1, 2}, {0, 0, 29, 29, 1, 1, 2}, {0, 0, 29, 3, 1, 1, 2}},
};
static_assert(std::size(PathAdditionPlaces) == PathAdditionShapeFountain + 1);

// ---- Rails, edging and the queue sign ------------------------------------------------------------

inline constexpr std::uint16_t QueueRailBase = 0x8C54;
inline constexpr std::uint16_t PathEdgingBase = 0x8C62;
inline constexpr int PathRailImageCount = 14;
inline constexpr int QueueRailHeight = 23;
inline constexpr int PathEdgingHeight = 7;

// One piece of rail or edging: image offset within the set and where its box starts.
struct PathRailPiece {
    std::uint8_t image = 0;
    std::uint8_t x = 0;
    std::uint8_t y = 0;
};
inline constexpr int PathRailFirstPost = 10;
inline constexpr int PathRailPiecesPerEdges = 4;
struct PathRailLayout {
    std::uint8_t count = 0;
    PathRailPiece pieces[PathRailPiecesPerEdges] = {};
    bool footpathOnly = false;   // a queue has no more than two edges and draws nothing here
};
// By rotated edges of a flat path.
inline constexpr PathRailLayout PathRailLayouts[16] = {
    {},
    {2, {{3, 0, 4}, {3, 0, 28}}},
    {2, {{4, 4, 4}, {4, 28, 4}}},
    {3, {{3, 0, 4}, {4, 28, 4}, {11, 0, 28}}},
    {2, {{5, 4, 4}, {5, 4, 28}}},
    {2, {{1, 0, 4}, {1, 0, 28}}},
    {3, {{4, 4, 4}, {5, 4, 4}, {12, 28, 28}}},
    {3, {{1, 0, 4}, {11, 0, 28}, {12, 28, 28}}, true},
    {2, {{2, 4, 0}, {2, 28, 0}}},
    {3, {{2, 28, 0}, {3, 0, 28}, {10, 0, 0}}},
    {2, {{0, 4, 0}, {0, 28, 0}}},
    {3, {{0, 28, 0}, {11, 0, 28}, {10, 0, 0}}, true},
    {3, {{2, 4, 0}, {5, 4, 28}, {13, 28, 0}}},
    {3, {{1, 0, 28}, {13, 28, 0}, {10, 0, 0}}, true},
    {3, {{0, 4, 0}, {12, 28, 28}, {13, 28, 0}}, true},
    {4, {{11, 0, 28}, {12, 28, 28}, {13, 28, 0}, {10, 0, 0}}, true},
};
// The sloped path's pieces by rotated slope direction; each is drawn on both sides.
inline constexpr std::uint8_t PathRailSlopePieces[4] = {8, 7, 9, 6};
// The rotated corner a footpath's post needs clear: post +10 + i needs corner PathPostCorners[i].
inline constexpr std::uint8_t PathPostCorners[4] = {3, 0, 1, 2};

inline constexpr std::uint16_t QueueSignImages = 0x8C4C;   // + 2 rd and + 2 rd + 1
inline constexpr int QueueSignImageCount = 8;
struct QueueSignBox {
    std::int8_t x = 0;
    std::int8_t y = 0;
};
inline constexpr QueueSignBox QueueSignBoxes[4][2] = {
    {{1, 2}, {1, 29}}, {{2, 32}, {29, 32}}, {{32, 2}, {32, 29}}, {{2, 1}, {29, 1}},
};
inline constexpr TextId QueueSignOpenText = 137;     // "{147}{130} - - ": the ride's name
inline constexpr TextId QueueSignClosedText = 138;   // "{145}Closed - - "

// What the queue sign of `ride` shows: its name's arguments written into `args` and the open
// text while the ride is open and not broken down, else the closed text. Filled by rides (slot
// HookSlotRideSignText); until then every ride's sign reads closed.
struct RideSignHookTable {
    TextId (*rideSignText)(int ride, std::span<std::uint8_t, TextImageArgBytes> args);
};
extern RideSignHookTable RideSignHooks;
void ResetRideSignHooks();

// The painter of path elements in MapElementPainters.
void PaintPathElement(int direction, int z, const MapElement& path);
