// The stored layout of the map element, its constants and its layout checks. The routines that
// read and write elements are world's (world/map_store.h and the element types' own headers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

inline constexpr int MapSizeTiles = 128;                        // tiles along each side
inline constexpr int MapTileCount = MapSizeTiles * MapSizeTiles;
inline constexpr int TileSize = 32;                             // world units along a tile
inline constexpr int MapSizeWorld = MapSizeTiles * TileSize;    // 4,096 world units
inline constexpr int MapElementSlots = 49'152;

enum MapElementType : std::uint8_t {
    MapElementTypeSurface,         // exactly one per tile
    MapElementTypePath,
    MapElementTypeTrack,
    MapElementTypeSmallScenery,
    MapElementTypeEntrance,
    MapElementTypeWall,
    MapElementTypeLargeScenery,
    MapElementTypeBanner,
    MapElementTypeCount,           // sizes tables; the marker below lies outside them
    MapElementTypeSkip = 15,       // put on a surface while the land-height command checks clearance
};

// Byte 0.
inline constexpr std::uint8_t MapElementDirectionMask = 0x03;
inline constexpr std::uint8_t MapElementTypeMask = 0x3C;        // four times the type
inline constexpr std::uint8_t MapElementFreeMarker = 0xFF;      // a whole byte 0 of 0xFF: free slot
// Byte 1.
inline constexpr std::uint8_t MapElementQuarterMask = 0x0F;     // bits as the MapQuarter* below
inline constexpr std::uint8_t MapElementFlagProvisional = 0x10; // a tool's preview; clearance ignores it
inline constexpr std::uint8_t MapElementFlagLast = 0x80;        // last element of its tile

// Quarters of a tile ("high" = offset 16 to 31 within the tile).
inline constexpr std::uint8_t MapQuarterHighXHighY = 0x01;
inline constexpr std::uint8_t MapQuarterHighXLowY = 0x02;
inline constexpr std::uint8_t MapQuarterLowXLowY = 0x04;
inline constexpr std::uint8_t MapQuarterLowXHighY = 0x08;

// Heights count in height units of 4 world z; a land step is 4 units.
struct MapElement {                    // stored: 8 bytes
    std::uint8_t typeAndDirection;     // direction bits 0-1, MapElementType bits 2-5, bits 6-7 the type's
    std::uint8_t flags;                // quarters bits 0-3, provisional bit 4, last bit 7
    std::uint8_t baseHeight;
    std::uint8_t clearanceHeight;
    std::uint8_t data[4];              // bytes 4 to 7: laid out by the element's own type
};
static_assert(sizeof(MapElement) == 8 && alignof(MapElement) == 1);
static_assert(offsetof(MapElement, flags) == 1 && offsetof(MapElement, baseHeight) == 2 &&
              offsetof(MapElement, clearanceHeight) == 3 && offsetof(MapElement, data) == 4);
static_assert(std::is_trivially_copyable_v<MapElement>);
