// The land surface painter: the land's top by terrain style and slope, the grass, the overlays of
// the view flags and tools, the vertical faces with their tunnels, the water, the park fences and
// the support heights it leaves for the later painters of the tile. It only adds paint entries.
//
// Everything here is in the painter's frame (the view frame: x and y as they lie in rotation 0),
// where a tile's corners are numbered as slope bits: 0 (high x, high y) at the bottom of the
// diamond, 1 (high x, low y) at its left, 2 (low x, low y) at its top, 3 (low x, high y) at its
// right. The images are drawn from the tile's top corner at the height they are entered at.
#pragma once

#include <array>
#include <cstdint>

#include "core/records/map_element.h"
#include "draw/image_store.h"
#include "render/height_marks.h"
#include "render/paint_steps.h"

// ---- Images ------------------------------------------------------------------------------------

inline constexpr int SurfaceSlopeImageCount = 19;   // one slope set of every kind below

// View slope -> offset within a slope set.
inline constexpr std::array<std::uint8_t, 32> SurfaceSlopeImageIndex = {
    0, 2, 1, 3, 8, 10, 9, 11, 4, 6, 5, 7, 12, 14, 13, 15,   // 0-15
    0, 0, 0, 0, 0, 0, 0, 17, 0, 0, 0, 16, 0, 18, 15, 0,     // 16-31: the four steep slopes
};
// What each offset of a slope set depicts: the view slope it is chosen for.
inline constexpr std::array<std::uint8_t, SurfaceSlopeImageCount> SurfaceSlopeOfImage = {
    0, 2, 1, 3, 8, 10, 9, 11, 4, 6, 5, 7, 12, 14, 13, 30, 27, 23, 29,
};

struct SurfaceStyleImageRow {
    std::uint16_t plain = 0;
    std::uint16_t grid = 0;
    std::uint16_t underground = 0;   // the outline drawn in the underground view
};
// By terrain style 0..7, and 8: style 5 as seen in rotations 1 and 3.
inline constexpr int SurfaceStyleOddCheckerboard = 8;
inline constexpr SurfaceStyleImageRow SurfaceStyleImages[] = {
    {33'693, 33'712, 33'731}, {33'750, 33'769, 33'788}, {34'092, 34'111, 34'130}, {34'149, 34'168, 34'187},
    {33'921, 33'940, 33'959}, {33'978, 33'997, 34'016}, {33'807, 33'826, 33'845}, {33'864, 33'883, 33'902},
    {34'035, 34'054, 34'073},
};
static_assert(std::size(SurfaceStyleImages) == 9);

struct GrassImageRow {
    std::uint16_t plain = 0;
    std::uint16_t grid = 0;
};
inline constexpr GrassImageRow MownGrassImages[2] = {{34'301, 34'320}, {34'263, 34'282}};   // by rotation parity
inline constexpr GrassImageRow LongGrassImages[4] = {                                      // lengths 4, 5 by tile parity
    {34'339, 34'358}, {34'377, 34'396}, {34'415, 34'434}, {34'453, 34'472}};
inline constexpr GrassImageRow LongestGrassImages[4] = {                                   // length 6
    {34'491, 34'510}, {34'529, 34'548}, {34'567, 34'586}, {34'605, 34'624}};

struct EdgeStyleImageRow {
    std::uint16_t faces = 0;
    std::uint16_t undergroundFaces = 0;
    std::uint16_t backOutline = 0;
    std::uint16_t tunnels = 0;
    std::uint8_t tunnelKinds = 0;    // kinds with images of their own; the rest use kind 0's
};
inline constexpr EdgeStyleImageRow EdgeStyleImages[] = {
    {32'961, 32'981, 32'991, 32'997, 12}, {33'045, 33'065, 33'075, 33'081, 12}, {33'129, 33'149, 33'159, 33'165, 12},
    {33'297, 33'317, 33'327, 33'333, 12}, {33'589, 33'609, 33'619, 33'625, 17}, {33'485, 33'505, 33'515, 33'521, 17},
    {33'213, 33'233, 33'243, 33'249, 12}, {33'381, 33'401, 33'411, 33'417, 17},
};
static_assert(std::size(EdgeStyleImages) == 8);

// Face sets: the pieces of a face perpendicular to x from +0, perpendicular to y from +5.
// Piece +0 a full step; +1 and +2 the top step rising toward the face's start or its end; +3
// and +4 the bottom step over a neighbour whose start or whose end is the higher. A face's start
// is its low-coordinate end along the face. From +10 (and +15 perpendicular to y) the pieces
// where this tile's edge and the neighbour's cross within one step: +10 the triangle at the
// start (this tile higher there), +11 the one at the end.
inline constexpr int FacePieceFull = 0;
inline constexpr int FacePieceTopToStart = 1;
inline constexpr int FacePieceTopToEnd = 2;
inline constexpr int FacePieceBottomStartHigher = 3;
inline constexpr int FacePieceBottomEndHigher = 4;
inline constexpr int FacePieceCrossAtStart = 10;
inline constexpr int FacePieceCrossAtEnd = 11;
inline constexpr int FaceSetAlongX = 5;             // offset of the faces perpendicular to y
inline constexpr int FaceSetImages = 20;
inline constexpr int UndergroundFaceSetImages = 10;
// Back outlines: the rim of a back edge rising by -1, 0 or +1 step from its start to its end,
// from +0 for the smallest-x edge and from +3 for the smallest-y edge.
inline constexpr int BackOutlineSmallestY = 3;
inline constexpr int BackOutlineImages = 6;
// Tunnels: kind k from tunnels + 4k: +0, +1 the back and front parts in the largest-x face,
// +2, +3 in the largest-y face.
inline constexpr int TunnelImagesPerKind = 4;
// Face images are drawn 2 units in front of their face: from (30, 0) for the largest-x face.
inline constexpr int FaceImageInset = 2;

struct TunnelKindRow {
    std::uint8_t heightSteps = 0;
    std::uint8_t boxSteps = 0;
    std::int8_t boxZOffset = 0;
    std::uint8_t fallback = 0;       // used instead when the tunnel would rise above the land
};
inline constexpr TunnelKindRow TunnelKinds[] = {
    {2, 3, -16, 0}, {3, 3, 0, 0},   {3, 5, -32, 0}, {3, 4, -16, 3}, {4, 4, 0, 3},   {4, 6, -48, 3},
    {2, 3, -16, 6}, {3, 3, 0, 6},   {3, 5, -32, 6}, {3, 4, -16, 6}, {2, 3, -16, 10}, {2, 3, -16, 11},
    {2, 2, -16, 12}, {2, 2, -16, 13}, {2, 2, -16, 14}, {2, 2, -16, 15}, {2, 2, -16, 16},
};
inline constexpr int TunnelKindCount = 17;
static_assert(std::size(TunnelKinds) == TunnelKindCount);

inline constexpr std::uint16_t VerticalTunnelImage = 32'957;      // four rim images
inline constexpr std::uint16_t WaterImage = 37'827;               // five, by WaterSlopeImageIndex
inline constexpr std::uint16_t UnderwaterWaterImage = 37'822;     // the same five for the blend
inline constexpr int WaterImageCount = 5;
// Water images 1..4 cover only the half of the tile on the side of a low corner: 1 corner 1,
// 2 corner 3, 3 corner 2, 4 corner 0 (the land above one step of a steep slope is dry).
inline constexpr std::array<std::uint8_t, 16> WaterSlopeImageIndex = {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 3, 0, 1, 4, 0};
inline constexpr std::uint8_t WaterImageLowCorner[WaterImageCount] = {0xFF, 1, 3, 2, 0};

inline constexpr std::uint16_t PatrolAreaImages = 34'206;
inline constexpr std::uint16_t LandOwnedImages = 34'225;
inline constexpr std::uint16_t RightsOwnedImages = 34'244;
inline constexpr std::uint16_t ForSaleSignImage = 57'277;
inline constexpr std::uint16_t SelectionImages = 35'952;          // the whole tile and its quarters
inline constexpr std::uint16_t SelectionOutlineImages = 35'971;   // quarters as outlines
inline constexpr std::uint16_t SelectionEdgeImages = 35'990;      // the four edges

// Park fences: six images, along x or y, flat or rising toward one end.
inline constexpr std::uint16_t ParkFenceAlongXFlat = 56'464;
inline constexpr std::uint16_t ParkFenceAlongYFlat = 56'465;
inline constexpr std::uint16_t ParkFenceAlongXRisingToLowX = 56'466;
inline constexpr std::uint16_t ParkFenceAlongYRisingToLowY = 56'467;
inline constexpr std::uint16_t ParkFenceAlongXRisingToHighX = 56'468;
inline constexpr std::uint16_t ParkFenceAlongYRisingToHighY = 56'469;
inline constexpr int ParkFenceLength = 30;
inline constexpr int ParkFenceHeight = 9;

// Support heights the surface leaves per view slope: for each of the nine segments the height
// above the land's base (world z) and the slope code a support foot there stands on.
struct SurfaceSupportSegment {
    std::uint8_t heightOffset = 0;
    std::uint8_t slope = 0;
};
using SurfaceSupportRow = std::array<SurfaceSupportSegment, 9>;
extern const std::array<SurfaceSupportRow, 32> SurfaceSupportHeights;

// ---- The painter -------------------------------------------------------------------------------

// The painter of the surface element (row MapElementTypeSurface of MapElementPainters). Reads the
// paint context, the viewport flags, the map selection, the neighbours' surfaces and the tunnel
// lists; leaves the tile support height, the segment support heights and the water height.
void PaintSurfaceElement(int direction, int z, const MapElement& element);

// Whether a tile shows in a staff patrol area being highlighted: 0 not, else the remap colour of
// the highlight (6 the chosen person's area or a chosen type's, 1 the area of the person's type).
// The staff code installs its routine; the default highlights nothing.
// Filled with FillHook, slot HookSlotPatrolAreaHighlight (platform/hook_slots.h).
extern std::uint8_t (*PatrolAreaHighlightRoutine)(int worldX, int worldY);
