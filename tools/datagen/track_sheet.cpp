/*
 * Draws each track piece into its own cell of a 16-column sheet and writes the sheet as an
 * indexed-colour PNG. DrawTrackSheet builds the path tables, sizes the sheet for the piece count,
 * then paints each cell in layers: number, tile grid, blocks, centre path, with later layers
 * covering earlier ones. GetTrackSheetPixel turns piece units into sheet pixels for the blocks,
 * the paths and the cell's own corner, and Put does the writing and clips at the sheet's edge. The
 * pixels hold colour indexes, which gain real colours only in WriteTrackSheet's palette.
 */
#include "track_sheet.h"

#include <array>
#include <cstdio>

#include "png_writer.h"
#include "rides/track_paths.h"
#include "rides/track_piece.h"

namespace {

// With 16 pixels to a tile a cell is 9 * 16 = 144 pixels wide and 11 * 16 + 8 = 184 high, the 8
// being the label rows at its top.
constexpr int CellWidth = TrackSheetCellTilesX * TrackSheetTilePixels;
constexpr int CellHeight = TrackSheetCellTilesY * TrackSheetTilePixels + TrackSheetLabelRows;

// 3 x 5 digits, a row to a byte's low three bits.
constexpr std::uint8_t Digits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

void Put(TrackSheet& sheet, int x, int y, std::uint8_t colour) {
    // The clipping is needed: the closing grid line of the last column falls at x = width, one
    // past the sheet.
    if (x < 0 || y < 0 || x >= sheet.width || y >= sheet.height) return;
    sheet.pixels[static_cast<std::size_t>(y) * sheet.width + x] = colour;
}

// Each digit takes 4 pixels, 3 of shape and 1 of gap. The number must not be negative, as a minus
// sign would index outside Digits, and must fit in 7 digits.
void DrawNumber(TrackSheet& sheet, int x, int y, int number) {
    char text[8];
    const int length = std::snprintf(text, sizeof text, "%d", number);
    for (int i = 0; i < length; ++i) {
        const auto& digit = Digits[text[i] - '0'];
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Bit 2 is the leftmost pixel, so a row of 6 (binary 110) lights the left and
                // middle ones.
                if (digit[row] & (4 >> col)) Put(sheet, x + i * 4 + col, y + row, TrackSheetColourLabel);
            }
        }
    }
}

// Quarter bit -> (high x, high y).
constexpr int QuarterHighX[4] = {1, 1, 0, 0};
// Read with the x table, bit 0 is the high x, high y quarter, bit 1 high x, low y, bit 2 low in
// both, and bit 3 low x, high y.
constexpr int QuarterHighY[4] = {1, 0, 0, 1};

}  // namespace

// Piece 17 sits in column 1, row 1, so its tiles begin at (144, 184 + 8) and its unit origin lies
// at (144 + 96, 192 + 80) = (240, 272).
void GetTrackSheetPixel(int piece, int unitsX, int unitsY, int* px, int* py) {
    const int cellX = (piece % TrackSheetColumns) * CellWidth;
    const int cellY = (piece / TrackSheetColumns) * CellHeight + TrackSheetLabelRows;
    const int scale = 32 / TrackSheetTilePixels;
    // Rounds down for negative values too: at 2 units to a pixel, -1 gives -1 and -3 gives -2.
    // Plain division would turn -1 into 0 and squeeze the points either side of the origin into
    // one pixel.
    auto floorDiv = [](int v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); };
    *px = cellX + TrackSheetOriginTileX * TrackSheetTilePixels + floorDiv(unitsX, scale);
    *py = cellY + TrackSheetOriginTileY * TrackSheetTilePixels + floorDiv(unitsY, scale);
}

TrackSheet DrawTrackSheet() {
    BuildVehicleTrackPaths();
    TrackSheet sheet;
    sheet.width = TrackSheetColumns * CellWidth;
    // Rounds up, so that a last row that is only partly filled still gets its full height.
    sheet.height = ((TrackPieceCount + TrackSheetColumns - 1) / TrackSheetColumns) * CellHeight;
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, TrackSheetColourBackground);
    const int half = TrackSheetTilePixels / 2;
    for (int piece = 0; piece < TrackPieceCount; ++piece) {
        int x0 = 0;
        int y0 = 0;
        // The negative origin cancels the offset GetTrackSheetPixel adds, which leaves the top
        // left corner of the cell's tiles; the label goes in the rows above it.
        GetTrackSheetPixel(piece, -TrackSheetOriginTileX * 32, -TrackSheetOriginTileY * 32, &x0, &y0);
        DrawNumber(sheet, x0 + 1, y0 - TrackSheetLabelRows + 1, piece);
        // The tile grid.
        for (int ty = 0; ty <= TrackSheetCellTilesY; ++ty) {
            for (int px = 0; px < CellWidth; px += 2) Put(sheet, x0 + px, y0 + ty * TrackSheetTilePixels, TrackSheetColourGrid);
        }
        for (int tx = 0; tx <= TrackSheetCellTilesX; ++tx) {
            for (int py = 0; py < TrackSheetCellTilesY * TrackSheetTilePixels; py += 2) {
                Put(sheet, x0 + tx * TrackSheetTilePixels, y0 + py, TrackSheetColourGrid);
            }
        }
        const TrackPieceRow& row = GetTrackPieceRow(piece);
        for (int b = 0; b < row.blockCount; ++b) {
            const TrackBlock& block = row.blocks[b];
            int bx = 0;
            int by = 0;
            GetTrackSheetPixel(piece, block.x, block.y, &bx, &by);
            // The first block is tested before the last, so a piece with a single block shows the
            // first block's colour. Blocks in between alternate by odd and even number to keep
            // neighbours apart.
            const std::uint8_t fill = b == 0 ? TrackSheetColourFirstBlock
                                      : b == row.blockCount - 1 ? TrackSheetColourLastBlock
                                      : (b & 1) ? TrackSheetColourQuarterOdd
                                                : TrackSheetColourQuarterEven;
            for (int q = 0; q < 4; ++q) {
                if (!(block.quarters & (1 << q))) continue;
                // Starting at 1 fills 7 by 7 of the quarter's 8 by 8 pixels, which leaves the grid
                // dots and the seams between quarters visible.
                for (int y = 1; y < half; ++y) {
                    for (int x = 1; x < half; ++x) {
                        Put(sheet, bx + QuarterHighX[q] * half + x, by + QuarterHighY[q] * half + y, fill);
                    }
                }
            }
        }
        const TrackPath path = GetVehicleTrackPath(TrackPathKindCentre, piece, 0);
        for (int i = 0; i < path.count; ++i) {
            int px = 0;
            int py = 0;
            GetTrackSheetPixel(piece, path.points[i].x, path.points[i].y, &px, &py);
            // The first three points take the start colour, which shows the direction of travel.
            Put(sheet, px, py, i < 3 ? TrackSheetColourPathStart : TrackSheetColourPath);
        }
    }
    return sheet;
}

bool WriteTrackSheet(const std::string& path, std::string& error) {
    const TrackSheet sheet = DrawTrackSheet();
    // Blue, green, red, 0.
    std::array<std::uint32_t, 256> palette{};
    // Written as 0xRRGGBB, which is blue first in little-endian memory. Entries not set here stay
    // 0.
    palette[TrackSheetColourBackground] = 0x202020;
    palette[TrackSheetColourGrid] = 0x505050;
    palette[TrackSheetColourQuarterEven] = 0x6A8A3A;
    palette[TrackSheetColourQuarterOdd] = 0x4A6A2A;
    palette[TrackSheetColourFirstBlock] = 0xB07030;
    palette[TrackSheetColourLastBlock] = 0x3050B0;
    palette[TrackSheetColourPath] = 0xF0F0F0;
    palette[TrackSheetColourPathStart] = 0x30F0F0;
    palette[TrackSheetColourLabel] = 0xE0E0E0;
    return WritePalettePng(path, sheet.width, sheet.height, sheet.pixels, palette, error);
}
