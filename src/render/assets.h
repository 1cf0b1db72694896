// The presentation's rows of the asset catalogue: the land, its edges, water, fences, overlays
// and the supports, at the numbers their painters name; and how the generator is to read each
// row's param.
#pragma once

#include <cstdint>
#include <span>

#include "draw/asset_catalogue.h"

// AssetArtLandTop: bits 0-3 the look, bit 4 grid lines, bits 8-9 the tile parity of long grass.
enum LandTopLook : std::uint8_t {
    LandTopLookStyleFirst = 0,          // terrain styles 0..7
    LandTopLookOddCheckerboard = 8,     // style 5 in rotations 1 and 3
    LandTopLookMownGrass = 9,
    LandTopLookMownGrassTurned = 10,    // mown stripes as seen in rotations 1 and 3
    LandTopLookLongGrass = 11,
    LandTopLookLongestGrass = 12,
};
inline constexpr std::int32_t LandTopGrid = 0x10;
inline constexpr int LandTopParityShift = 8;

// AssetArtLandOverlay: the overlay drawn over a tile of each slope (bits 0-3), and for the
// underground outline the terrain style (bits 4-7).
enum LandOverlayArt : std::uint8_t {
    LandOverlayUndergroundOutline,
    LandOverlayOwned,
    LandOverlayRightsOwned,
    LandOverlayPatrolArea,              // in the remap range
    LandOverlaySelection,               // the four quarters in their own remap shades
    LandOverlaySelectionOutline,        // the same as outlines
    LandOverlaySelectionEdges,          // the four edges in their own remap shades
};

// AssetArtLandEdge: bits 0-3 the edge style, bits 4-7 the part.
enum LandEdgePart : std::uint8_t {
    LandEdgeFaces,
    LandEdgeUndergroundFaces,
    LandEdgeBackOutline,
    LandEdgeTunnels,
};
inline constexpr int LandEdgePartShift = 4;

enum LandMarkerArt : std::uint8_t {
    LandMarkerHeightMarks,              // image i shows the number i, in the remap range
    LandMarkerForSaleSign,
    LandMarkerVerticalTunnel,
    LandMarkerParkFences,
    LandMarkerConstructionArrow,        // by view direction, then the four diagonals
};
inline constexpr int BoxArtShadeShift = 8;   // AssetArtBox: param = ramp | shade << 8
// AssetArtPath: bits 0-7 the ramp, 8-9 the surface pattern (plain, slabs, tarmac), bit 12 the
// see-through form of the underground view.
inline constexpr std::int32_t PathArtRampMask = 0xFF;
inline constexpr int PathArtPatternShift = 8;
inline constexpr std::int32_t PathArtUnderground = 0x1000;

// AssetArtSupport: bits 0-3 the part, bits 4-7 the support type.
enum SupportArtPart : std::uint8_t {
    SupportArtTwoStep,
    SupportArtOneStep,
    SupportArtFlatTop,
    SupportArtSlopes,                   // a type's 22 slope pieces
    SupportArtTopPieces,                // index = top piece number - 1
    SupportArtPillars,                  // 17 pillar pieces
    SupportArtFeet,                     // 19 feet by slope offset
    SupportArtCrossbeams,               // along the boxes the segment painters give them
};
inline constexpr int SupportArtTypeShift = 4;

// AssetArtEffect: the effect sprites and litter, one row per set; bits 8 and up the frame of the
// set that the row's first image shows.
inline constexpr int EffectArtFirstFrameShift = 8;
enum EffectArt : std::uint8_t {
    EffectArtCrashParticles,            // five sets of tumbling debris in the two remap ranges
    EffectArtPuff,
    EffectArtBalloon,                   // in the remap range: 8 floating, 5 bursting
    EffectArtCloud,
    EffectArtSplash,
    EffectArtFlare,
    EffectArtFountainJets,              // an arc over one tile per heading, 16 frames each
    EffectArtLitter,                    // two by litter type
    EffectArtWaterBird,                 // 14 poses by 4 directions
};

// The remap shades of the selection images: quarter or edge q uses entries 243 + 3q .. 245 + 3q,
// so that a colour map can show one quarter or edge alone.
inline constexpr int SelectionShadesPerPart = 3;

std::span<const AssetRow> RenderAssetRows();
