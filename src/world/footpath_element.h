// The path element's own bytes, read and written only through these accessors, the clearance
// masks of sloped paths and the table of path additions. Nothing here changes connections.
#pragma once

#include <cstdint>
#include <iterator>

#include "core/game_command.h"
#include "draw/text_format.h"
#include "core/records/map_element.h"

// Byte 0 (typeAndDirection): the variant in the direction bits 0-1, the queue sign's direction in
// bits 6-7.
inline constexpr std::uint8_t PathVariantMask = 0x03;
inline constexpr int QueueSignDirectionShift = 6;
// Byte 4 (data[0]).
inline constexpr std::uint8_t PathSlopeDirectionMask = 0x03;   // the direction whose edge is a land step higher
inline constexpr std::uint8_t PathSloped = 0x04;
inline constexpr std::uint8_t PathSlopeBits = 0x07;            // direction and sloped, as the place command gives them
inline constexpr std::uint8_t QueueEndMark = 0x08;             // far end of a linked queue: the sign and its animation
inline constexpr int PathTypeShift = 4;
// Byte 5 (data[1]).
inline constexpr std::uint8_t PathAdditionMask = 0x0F;
inline constexpr int QueueStationShift = 4;
inline constexpr std::uint8_t QueueStationMask = 0x70;
// Byte 6 (data[2]): bit d connected toward direction d; bit 4 + c the corner c filled.
inline constexpr std::uint8_t PathEdgesMask = 0x0F;
inline constexpr int PathCornersShift = 4;
// Byte 7 (data[3]): the linked ride on a queue, the bins' four fill levels on a litter bin path.
inline constexpr std::uint8_t PathRideNone = 0xFF;
inline constexpr std::uint8_t PathBinsEmpty = 0xFF;

inline constexpr int PathTypeQueue = 0;
inline constexpr int PathTypeCount = 6;      // the types the painter draws; 0 the queue line
inline constexpr int PathVariantCount = 4;
inline constexpr int PathHeightUnits = 8;    // clearance above the base; + 4 when sloped
inline constexpr int PathSlopeRiseUnits = 4;

inline int GetPathVariant(const MapElement& path) { return path.typeAndDirection & PathVariantMask; }
inline int GetQueueSignDirection(const MapElement& path) { return path.typeAndDirection >> QueueSignDirectionShift; }
inline int GetPathSlopeDirection(const MapElement& path) { return path.data[0] & PathSlopeDirectionMask; }
inline bool IsPathSloped(const MapElement& path) { return (path.data[0] & PathSloped) != 0; }
inline bool HasQueueEndMark(const MapElement& path) { return (path.data[0] & QueueEndMark) != 0; }
inline int GetPathType(const MapElement& path) { return path.data[0] >> PathTypeShift; }
inline bool IsQueuePath(const MapElement& path) { return GetPathType(path) == PathTypeQueue; }
inline int GetPathAddition(const MapElement& path) { return path.data[1] & PathAdditionMask; }
inline int GetQueueStation(const MapElement& path) { return (path.data[1] & QueueStationMask) >> QueueStationShift; }
inline std::uint8_t GetPathEdges(const MapElement& path) { return path.data[2] & PathEdgesMask; }
inline std::uint8_t GetPathCorners(const MapElement& path) { return path.data[2] >> PathCornersShift; }
inline int GetPathRide(const MapElement& path) { return path.data[3]; }

inline void SetPathVariant(MapElement& path, int variant) {
    path.typeAndDirection = static_cast<std::uint8_t>((path.typeAndDirection & ~PathVariantMask) | (variant & PathVariantMask));
}
inline void SetQueueSignDirection(MapElement& path, int direction) {
    path.typeAndDirection = static_cast<std::uint8_t>((path.typeAndDirection & 0x3F) | ((direction & 3) << QueueSignDirectionShift));
}
inline void SetQueueEndMark(MapElement& path, bool marked) {
    path.data[0] = static_cast<std::uint8_t>(marked ? path.data[0] | QueueEndMark : path.data[0] & ~QueueEndMark);
}
inline void SetPathType(MapElement& path, int type) {
    path.data[0] = static_cast<std::uint8_t>((path.data[0] & 0x0F) | (type << PathTypeShift));
}
inline void SetPathAddition(MapElement& path, int addition) {
    path.data[1] = static_cast<std::uint8_t>((path.data[1] & ~PathAdditionMask) | (addition & PathAdditionMask));
}
inline void SetQueueStation(MapElement& path, int station) {
    path.data[1] = static_cast<std::uint8_t>((path.data[1] & ~QueueStationMask) | ((station << QueueStationShift) & QueueStationMask));
}
inline void SetPathEdge(MapElement& path, int direction) { path.data[2] = static_cast<std::uint8_t>(path.data[2] | (1u << direction)); }
inline void ClearPathEdge(MapElement& path, int direction) { path.data[2] = static_cast<std::uint8_t>(path.data[2] & ~(1u << direction)); }
inline void SetPathCorner(MapElement& path, int corner) {
    path.data[2] = static_cast<std::uint8_t>(path.data[2] | (1u << (PathCornersShift + corner)));
}
inline void ClearPathCorner(MapElement& path, int corner) {
    path.data[2] = static_cast<std::uint8_t>(path.data[2] & ~(1u << (PathCornersShift + corner)));
}
inline void SetPathRide(MapElement& path, int ride) { path.data[3] = static_cast<std::uint8_t>(ride); }

inline bool IsPathElement(const MapElement& element) {
    return (element.typeAndDirection & MapElementTypeMask) == MapElementTypePath << 2;
}
// A path whose edge toward `direction` is a land step above its base.
inline bool PathRisesToward(const MapElement& path, int direction) {
    return IsPathSloped(path) && GetPathSlopeDirection(path) == (direction & 3);
}

// CheckClearance masks of a path sloped toward direction 0..3: all quarters, and the land under
// the raised side's corners may stand above the path's base. A flat path uses 0x0F.
inline constexpr std::uint8_t PathFlatClearanceMask = 0x0F;
inline constexpr std::uint8_t PathSlopeClearanceMasks[] = {0xCF, 0x9F, 0x3F, 0x6F};
static_assert(std::size(PathSlopeClearanceMasks) == 4);

enum PathAdditionFlag : std::uint8_t {
    PathAdditionFlagNotOnSlope = 0x01,
    PathAdditionFlagNotOnQueue = 0x02,
    PathAdditionFlagLitterBin = 0x04,
    PathAdditionFlagBench = 0x08,
    PathAdditionFlagVandalisable = 0x10,
    PathAdditionFlagBroken = 0x20,
};

inline constexpr int PathAdditionNone = 0;
inline constexpr int PathAdditionJumpingFountains = 5;
inline constexpr int PathAdditionCount = 14;
inline constexpr TextId TextPathAdditionNameFirst = 1714;   // "None", "Lamp", ..: + the addition

struct PathAdditionRow {
    Money price = 0;           // PathAdditionPrices: tenths of the currency unit
    std::uint8_t flags = 0;    // PathAdditionFlags: PathAdditionFlag bits
    TextId name = TextIdNone;
};

inline constexpr PathAdditionRow PathAdditions[] = {
    {.price = 0, .flags = 0, .name = TextPathAdditionNameFirst + 0},
    {.price = 40, .flags = PathAdditionFlagVandalisable, .name = TextPathAdditionNameFirst + 1},
    {.price = 50, .flags = PathAdditionFlagVandalisable, .name = TextPathAdditionNameFirst + 2},
    {.price = 30, .flags = PathAdditionFlagVandalisable | PathAdditionFlagNotOnQueue | PathAdditionFlagLitterBin,
     .name = TextPathAdditionNameFirst + 3},
    {.price = 50,
     .flags = PathAdditionFlagVandalisable | PathAdditionFlagNotOnSlope | PathAdditionFlagNotOnQueue | PathAdditionFlagBench,
     .name = TextPathAdditionNameFirst + 4},
    {.price = 200, .flags = PathAdditionFlagNotOnSlope | PathAdditionFlagNotOnQueue, .name = TextPathAdditionNameFirst + 5},
    {.price = 60, .flags = PathAdditionFlagVandalisable, .name = TextPathAdditionNameFirst + 6},
    {.price = 60, .flags = PathAdditionFlagVandalisable, .name = TextPathAdditionNameFirst + 7},
    {.price = 40, .flags = PathAdditionFlagBroken, .name = TextPathAdditionNameFirst + 8},
    {.price = 50, .flags = PathAdditionFlagBroken, .name = TextPathAdditionNameFirst + 9},
    {.price = 30, .flags = PathAdditionFlagBroken, .name = TextPathAdditionNameFirst + 10},
    {.price = 50, .flags = PathAdditionFlagBroken, .name = TextPathAdditionNameFirst + 11},
    {.price = 60, .flags = PathAdditionFlagBroken, .name = TextPathAdditionNameFirst + 12},
    {.price = 50, .flags = PathAdditionFlagBroken, .name = TextPathAdditionNameFirst + 13},
};
static_assert(std::size(PathAdditions) == PathAdditionCount);

// The PathAdditionFlag bits of the path's addition; 0 for a value no addition has (a damaged park).
inline std::uint8_t GetPathAdditionFlags(const MapElement& path) {
    int addition = GetPathAddition(path);
    return addition < PathAdditionCount ? PathAdditions[addition].flags : 0;
}

// The texts only the path commands leave as reasons (world/world_texts.h has the shared ones).
inline constexpr TextId TextLandSlopeUnsuitable = 132;         // "Land slope unsuitable"
inline constexpr TextId TextCantBuildOnSlopedFootpath = 133;   // "Can't build this on sloped footpath"
inline constexpr TextId TextCantPlaceOnQueueArea = 134;        // "Cannot place these on queue area"
inline constexpr TextId TextTooHighForSupports = 136;          // "Too high for supports!"
