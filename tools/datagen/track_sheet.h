// A picture of every track piece from above, for people to look over: each piece in direction 0
// in a cell of its own, its blocks by quarter, the first and last blocks marked, its centre path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Sheet colours (palette indexes).
enum TrackSheetColour : std::uint8_t {
    TrackSheetColourBackground,
    TrackSheetColourGrid,
    TrackSheetColourQuarterEven,
    TrackSheetColourQuarterOdd,
    TrackSheetColourFirstBlock,
    TrackSheetColourLastBlock,
    TrackSheetColourPath,
    TrackSheetColourPathStart,
    TrackSheetColourLabel,
    TrackSheetColourCount,
};

struct TrackSheet {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;   // width x height, TrackSheetColour values
};
inline constexpr int TrackSheetTilePixels = 16;
inline constexpr int TrackSheetColumns = 16;
inline constexpr int TrackSheetCellTilesX = 9;    // tiles -6..2 across
inline constexpr int TrackSheetCellTilesY = 11;   // tiles -5..5 down
inline constexpr int TrackSheetOriginTileX = 6;   // the piece's first tile within its cell
inline constexpr int TrackSheetOriginTileY = 5;
inline constexpr int TrackSheetLabelRows = 8;

// Draws the sheet (builds the path tables first).
TrackSheet DrawTrackSheet();
// The pixel of a piece-relative point (units, direction 0) of `piece` on the sheet.
void GetTrackSheetPixel(int piece, int unitsX, int unitsY, int* px, int* py);
// Draws the sheet into a PNG. False with the reason in `error`.
bool WriteTrackSheet(const std::string& path, std::string& error);
