// The tool selection on the map: a rectangle of tiles, a list of tiles and the construction
// arrow, shown by the land painter and the paint session.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t MapSelectionFlagArea = 0x01;    // MapSelectionRect is shown
inline constexpr std::uint16_t MapSelectionFlagList = 0x02;    // MapSelectionTiles are shown
inline constexpr std::uint16_t MapSelectionFlagArrow = 0x04;   // the construction arrow is shown
inline constexpr std::uint16_t MapSelectionFlagListHighlight = 0x08;   // the list in its second colour
extern std::uint16_t MapSelectionFlags;

// How the land painter marks the tiles of MapSelectionRect: 0-3 a quarter (as the land tool's
// quarters), 4 the whole tile, 5 the water level, 6-9 an edge (6 + the land tool's edge), 10 and
// up the quarter type - 9 in the outline form.
enum MapSelectionKind : std::uint8_t {
    MapSelectionKindQuarter0,
    MapSelectionKindWholeTile = 4,
    MapSelectionKindWaterLevel = 5,
    MapSelectionKindEdge0 = 6,
    MapSelectionKindOutline = 10,
};
extern std::uint8_t MapSelectionType;

struct MapSelectionArea {              // world units of tile corners, inclusive
    std::int16_t x1;
    std::int16_t y1;
    std::int16_t x2;
    std::int16_t y2;
};
extern MapSelectionArea MapSelectionRect;

inline constexpr std::uint16_t MapSelectionListEnd = 0xFFFF;   // x of the entry after the last
inline constexpr int MapSelectionTileSlots = 300;
struct MapSelectionTile {
    std::uint16_t x;                   // world units of the tile's corner
    std::uint16_t y;
};
extern MapSelectionTile MapSelectionTiles[MapSelectionTileSlots + 1];   // room for the end entry

// Invalidate every tile of the rectangle / of the list, when that part of the selection is shown.
// Every tool calls them before it changes the selection.
void InvalidateSelectionArea();
void InvalidateSelectionList();

// No selection shown and an empty list.
void ResetMapSelection();
