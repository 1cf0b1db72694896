// The land: the surface element's own bytes, the height of the ground at a point, the park's
// ownership tests, the park fences and the land statistics of a loaded park. Nothing here draws.
#pragma once

#include <cstdint>
#include <iterator>

#include "draw/text_format.h"
#include "core/records/map_element.h"

inline constexpr TextId TextLandNotOwnedByPark = 120;   // "Land not owned by park!"

// Byte 0 (typeAndDirection), bit 6: track of a ride that floats on water lies on this tile.
inline constexpr std::uint8_t SurfaceFlagWaterRide = 0x40;

// Byte 4 (data[0]): slope bits 0-4, edge style bits 5-7.
inline constexpr std::uint8_t SurfaceSlopeMask = 0x1F;
inline constexpr std::uint8_t SlopeCornersMask = 0x0F;   // corner bits, named below
inline constexpr std::uint8_t SlopeSteep = 0x10;         // with three corners: the one opposite the low corner two steps up
inline constexpr std::uint8_t SlopeCornerHighXHighY = 0x01;
inline constexpr std::uint8_t SlopeCornerHighXLowY = 0x02;
inline constexpr std::uint8_t SlopeCornerLowXLowY = 0x04;
inline constexpr std::uint8_t SlopeCornerLowXHighY = 0x08;
inline constexpr int SurfaceEdgeStyleShift = 5;
// Byte 5 (data[1]): water level bits 0-4, terrain style bits 5-7.
inline constexpr std::uint8_t SurfaceWaterLevelMask = 0x1F;
inline constexpr int SurfaceTerrainStyleShift = 5;
inline constexpr int WaterLevelUnits = 16;               // world z per water level
// Byte 6 (data[2]): grass length bits 0-2, growth phase bit 3, growth counter bits 4-7.
inline constexpr std::uint8_t SurfaceGrassLengthMask = 0x07;
inline constexpr std::uint8_t SurfaceGrassPhase = 0x08;
inline constexpr int SurfaceGrassCounterShift = 4;
// Byte 7 (data[3]): park fences bits 0-3, ownership bits 4-7.
inline constexpr std::uint8_t ParkFenceMask = 0x0F;
inline constexpr std::uint8_t ParkFenceTowardHighY = 0x01;
inline constexpr std::uint8_t ParkFenceTowardHighX = 0x02;
inline constexpr std::uint8_t ParkFenceTowardLowY = 0x04;
inline constexpr std::uint8_t ParkFenceTowardLowX = 0x08;
inline constexpr std::uint8_t OwnershipRightsOwned = 0x10;
inline constexpr std::uint8_t OwnershipLandOwned = 0x20;
inline constexpr std::uint8_t OwnershipRightsForSale = 0x40;
inline constexpr std::uint8_t OwnershipLandForSale = 0x80;

inline constexpr int LandStepUnits = 4;                  // height units per land step
inline constexpr int LandStepZ = 16;                     // world z per land step
inline constexpr int OffMapLandZ = 16;                   // GetLandHeight off the map

enum TerrainStyle : std::uint8_t {
    TerrainStyleGrass,             // the only style on which grass grows
    TerrainStyleSand,
    TerrainStyleBrownDirt,
    TerrainStyleGreyRock,
    TerrainStyleMartian,
    TerrainStyleCheckerboard,
    TerrainStyleDirtAndGrass,
    TerrainStyleRoofingTiles,
    TerrainStyleCount,
};

enum EdgeStyle : std::uint8_t {
    EdgeStyleRock,
    EdgeStyleBrick,
    EdgeStyleRustyIron,
    EdgeStyleWood,
    EdgeStyleGreyWall,
    EdgeStyleYellowWall,
    EdgeStyleBlackWood,
    EdgeStyleRedWall,
    EdgeStyleCount,
};

// Price of changing one tile to a terrain style, tenths of the currency unit.
inline constexpr std::int32_t SurfaceStyleCosts[] = {300, 100, 80, 120, 100, 100, 110, 120};
static_assert(std::size(SurfaceStyleCosts) == TerrainStyleCount);
// The tooltip texts that name the styles in the land tool: text + style.
inline constexpr TextId TextTerrainStyleNameFirst = 104;   // "Grass Land" ..
inline constexpr TextId TextEdgeStyleNameFirst = 112;      // "Rock Edges" ..

inline std::uint8_t GetSurfaceSlope(const MapElement& surface) { return surface.data[0] & SurfaceSlopeMask; }
inline int GetEdgeStyle(const MapElement& surface) { return surface.data[0] >> SurfaceEdgeStyleShift; }
inline int GetWaterLevel(const MapElement& surface) { return surface.data[1] & SurfaceWaterLevelMask; }
inline int GetTerrainStyle(const MapElement& surface) { return surface.data[1] >> SurfaceTerrainStyleShift; }
inline int GetGrassLength(const MapElement& surface) { return surface.data[2] & SurfaceGrassLengthMask; }
inline std::uint8_t GetParkFences(const MapElement& surface) { return surface.data[3] & ParkFenceMask; }

inline void SetSurfaceSlope(MapElement& surface, int slope) {
    surface.data[0] = static_cast<std::uint8_t>((surface.data[0] & ~SurfaceSlopeMask) | (slope & SurfaceSlopeMask));
}
inline void SetEdgeStyle(MapElement& surface, int style) {
    surface.data[0] = static_cast<std::uint8_t>((surface.data[0] & SurfaceSlopeMask) | (style << SurfaceEdgeStyleShift));
}
inline void SetWaterLevel(MapElement& surface, int level) {
    surface.data[1] =
        static_cast<std::uint8_t>((surface.data[1] & ~SurfaceWaterLevelMask) | (level & SurfaceWaterLevelMask));
}
inline void SetTerrainStyle(MapElement& surface, int style) {
    surface.data[1] =
        static_cast<std::uint8_t>((surface.data[1] & SurfaceWaterLevelMask) | (style << SurfaceTerrainStyleShift));
}
inline void SetGrassLength(MapElement& surface, int length) {
    surface.data[2] =
        static_cast<std::uint8_t>((surface.data[2] & ~SurfaceGrassLengthMask) | (length & SurfaceGrassLengthMask));
}

// Land steps (0, 1 or 2) that each corner stands above the base, for a slope code whose corner
// bits are c: bit i of c gives corner i. Reads only the low five bits.
constexpr int SlopeCornerStepsByRule(int slope, int corner) {
    int corners = slope & SlopeCornersMask;
    if (corner < 0 || corner > 3 || (corners & (1 << corner)) == 0) {
        return 0;
    }
    // Steep: the corner opposite the one low corner is a second step up.
    bool steep = (slope & SlopeSteep) != 0 && (corners == 0x7 || corners == 0xB || corners == 0xD || corners == 0xE);
    return steep && (corners & (1 << ((corner + 2) & 3))) == 0 ? 2 : 1;
}

// The land painters ask this several times for every tile they draw: a table, not the rule.
struct SlopeCornerStepTable {
    std::uint8_t steps[32][4];
};
inline constexpr SlopeCornerStepTable SlopeCornerStepsTable = [] {
    SlopeCornerStepTable table{};
    for (int slope = 0; slope < 32; ++slope) {
        for (int corner = 0; corner < 4; ++corner) {
            table.steps[slope][corner] = static_cast<std::uint8_t>(SlopeCornerStepsByRule(slope, corner));
        }
    }
    return table;
}();

inline int SlopeCornerSteps(int slope, int corner) {
    return static_cast<unsigned>(corner) < 4 ? SlopeCornerStepsTable.steps[slope & 0x1F][corner] : 0;
}

// The land's top in height units: the base, + 4 with a raised corner, + 4 more when steep.
int SurfaceTopHeight(const MapElement& surface);

// The surface element of the tile holding the world point; null off the map (or for a run
// without one, which a checked store never holds).
MapElement* GetSurfaceElement(int worldX, int worldY);

struct LandHeight {
    int landZ = OffMapLandZ;   // world z of the land at the point
    int waterZ = 0;            // world z of the tile's water surface; 0 when dry
};

// The exact land height at the world point, by the tile's slope, and its water; off the map
// (x or y outside 0..4095) land 16 and no water.
LandHeight GetLandHeight(int worldX, int worldY);

// True when the point is on the map and the park owns its tile; otherwise CommandErrorReason is
// "Land not owned by park!".
bool CheckLandOwned(int worldX, int worldY);

// True when the park owns the tile, or holds its construction rights and height worldZ / 4 lies
// below the land's base or more than one land step above it. Otherwise (also off the map)
// CommandErrorReason is "Land not owned by park!".
bool CheckLandOwnedOrRights(int worldX, int worldY, int worldZ);

// Recomputes the fence bits of the tile holding the point: fences on the edges toward owned
// neighbours, none on an owned tile or one with the park entrance. Redraws the tile when they
// changed. Nothing off the map.
void UpdateParkFences(int worldX, int worldY);

// The statistics of a freshly loaded park, over the inner tiles 4..123: false when fewer than
// 100 tiles differ in base height from tile (4, 4) / fewer than 200 surfaces have something
// standing after them.
bool CountTilesOffBaseHeight();
bool CountBuiltTiles();
