// The track sheet shows each piece's footprint and path where the piece rows put them.
#include <gtest/gtest.h>

#include "rides/track_paths.h"
#include "rides/track_piece.h"
#include "support/temp_folder.h"
#include "track_sheet.h"

namespace {

TEST(TrackSheet, EveryFootprintAndPathIsDrawnWhereThePieceLies) {
    const TrackSheet sheet = DrawTrackSheet();
    ASSERT_EQ(sheet.pixels.size(), static_cast<std::size_t>(sheet.width) * sheet.height);
    // Turns a point in the piece's own coordinates into its place on the sheet and reads the
    // colour there. Rows are packed without padding, so pixel (px, py) is entry py * width + px.
    auto at = [&](int piece, int x, int y) {
        int px = 0;
        int py = 0;
        GetTrackSheetPixel(piece, x, y, &px, &py);
        return sheet.pixels[static_cast<std::size_t>(py) * sheet.width + px];
    };
    for (int piece = 0; piece < TrackPieceCount; ++piece) {
        SCOPED_TRACE(piece);
        const TrackPieceRow& row = GetTrackPieceRow(piece);
        // A quarter held by the last block shows in its colour (unless the first block shares it).
        const TrackBlock& last = row.blocks[row.blockCount - 1];
        // Bit q of quarters stands for quarter q. A piece of one block is skipped, because its
        // last block is also its first.
        for (int q = 0; q < 4 && row.blockCount > 1; ++q) {
            if (!(last.quarters & (1 << q))) continue;
            // Samples a point 4 in from the quarter's low edges: quarter 0 reads (20, 20), 1 reads
            // (20, 4), 2 reads (4, 4) and 3 reads (4, 20).
            const int x = last.x + ((q == 0 || q == 1) ? 20 : 4);
            const int y = last.y + ((q == 0 || q == 3) ? 20 : 4);
            const auto colour = at(piece, x, y);
            // The path may run over the sampled point, so its two colours pass as well.
            EXPECT_TRUE(colour == TrackSheetColourLastBlock || colour == TrackSheetColourPath ||
                        colour == TrackSheetColourPathStart)
                << "quarter " << q;
        }
        const TrackPath path = GetVehicleTrackPath(TrackPathKindCentre, piece, 0);
        const TrackPathPoint& middle = path.points[path.count / 2];
        EXPECT_EQ(at(piece, middle.x, middle.y), TrackSheetColourPath);
    }
    TempFolder folder;
    std::string error;
    ASSERT_TRUE(WriteTrackSheet(folder.File("track.png"), error)) << error;
    const std::vector<std::uint8_t> bytes = ReadWholeFile(folder.File("track.png"));
    ASSERT_GT(bytes.size(), 8u);
    // A PNG file opens with an eight-byte signature whose second byte is 'P'.
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_FALSE(WriteTrackSheet(folder.File("missing/track.png"), error));
}

}  // namespace
