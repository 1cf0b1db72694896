// Piece rows 0 to 65: level, sloped, banked and turning pieces and the first inversions.
#include "rides/track_piece_rows_internal.h"

using namespace track_build;

namespace {

// Builds the table one block per piece, so that rows[n] describes piece n. Each block works in two
// steps: Catalogue packs the piece's fixed numbers into c, then Piece joins c to a list of tiles
// and a path line, which is often worked out from c itself. A few rows are then passed through a
// further helper. No block reads another row, so the order of the blocks is free, but the index is
// not: two blocks with the same index would leave another row at its default without any error.
constexpr std::array<TrackPieceRow, 66> MakeRows() {
    // The braces give every row a defined starting value, which a constexpr function had to do
    // before C++20. Because the table is built at compile time, an index past 65 stops the build
    // instead of writing outside the array.
    std::array<TrackPieceRow, 66> rows{};
    {  // 0
        // The arguments are positional and mostly plain integers, so two swapped values still
        // compile. After the first come the change of direction, the end offset in x and y, startZ
        // and endZ, then entry and exit slope, then entry and exit bank. Track runs towards
        // negative x, and the offset is that of the last tile: one tile ends at 0, three tiles end
        // at -64.
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x1000, 0, 0, 0, 65536, 0);
        rows[0] = WithSideWalls(Piece(c, OneTile, StraightLine(c, 1)));
    }
    {  // 1
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 2, 17, 17, 98304, 659);
        rows[1] = WithStation(Piece(c, OneTile, StraightLine(c, 1)));
    }
    {  // 2
        // Rows 2 and 3 hold the same values, yet both must stay, because the piece number is the
        // row index. Both have the flat one-tile shape of row 0 but go through WithStation in
        // place of WithSideWalls.
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 0, 17, 17, 98304, 0);
        rows[2] = WithStation(Piece(c, OneTile, StraightLine(c, 1)));
    }
    {  // 3
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 0, 17, 17, 98304, 0);
        rows[3] = WithStation(Piece(c, OneTile, StraightLine(c, 1)));
    }
    {  // 4
        // A climbing slope has startZ 0 and its rise in endZ. The gentle slope gains 16 over a
        // 32-unit tile and the steep one 64, while the pieces that ease between slopes have rises
        // of their own. Rows 6, 4 and 9 in sequence give 8 + 16 + 8 = 32, with each exit slope
        // equal to the next entry slope.
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 16, TrackSlopeUp, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x1140, 0, 0, 0, 79872, 0);
        rows[4] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 5
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 64, TrackSlopeSteepUp, TrackSlopeSteepUp, TrackBankNone, TrackBankNone, 0x1540, 0, 0, 0, 114688, 0);
        rows[5] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 6
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 8, TrackSlopeFlat, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x1040, 0, 0, 0, 73728, 0);
        rows[6] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 7
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 32, TrackSlopeUp, TrackSlopeSteepUp, TrackBankNone, TrackBankNone, 0x1540, 0, 0, 0, 96256, 0);
        rows[7] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 8
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 32, TrackSlopeSteepUp, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x1540, 0, 0, 0, 96256, 0);
        rows[8] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 9
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 8, TrackSlopeUp, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x1140, 0, 0, 0, 73728, 0);
        rows[9] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 10
        // Descending slopes put the drop in startZ and leave endZ at 0, so heights are measured
        // from the low end. Row 10 is row 4 travelled backwards, and in the same way 11 pairs with
        // 5, 12 with 9, 13 with 8, 14 with 7 and 15 with 6. A new height in one of a pair belongs
        // in its partner too.
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 16, 0, TrackSlopeDown, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x1120, 0, 0, 0, 79872, 0);
        rows[10] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 11
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 64, 0, TrackSlopeSteepDown, TrackSlopeSteepDown, TrackBankNone, TrackBankNone, 0x1120, 0, 0, 0, 114688, 0);
        rows[11] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 12
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 8, 0, TrackSlopeFlat, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x1120, 0, 0, 0, 73728, 0);
        rows[12] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 13
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 32, 0, TrackSlopeDown, TrackSlopeSteepDown, TrackBankNone, TrackBankNone, 0x1120, 0, 0, 0, 96256, 0);
        rows[13] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 14
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 32, 0, TrackSlopeSteepDown, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x1120, 0, 0, 0, 96256, 0);
        rows[14] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 15
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 8, 0, TrackSlopeDown, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x1020, 0, 0, 0, 73728, 0);
        rows[15] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 16
        const TrackPieceRow c = Catalogue(0, 3, -64, -64, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0002, 0, 1, 1, 257359, 0);
        // Angles count 4096 to the full circle, so -1024 is a quarter turn to the left. The two
        // lengths have to fit the tiles: a straight lead of 16 plus a radius of 64 is 80, the
        // distance from the entry edge to the middle of the third tile. Row 42 fits the same way
        // with 16 + 32 = 48, the middle of the second tile.
        rows[16] = Piece(c, Turn5, TurnLine(c, 64, -1024, 16));
    }
    {  // 17
        const TrackPieceRow c = Catalogue(0, 1, -64, 64, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0004, 0, 2, 2, 257359, 0);
        // Mirror flips the tile list alone. Everything else that depends on the side is flipped by
        // hand: direction 3 becomes 1, end y -64 becomes 64, the angle changes sign, flag 0x0002
        // becomes 0x0004, and in banked rows Left becomes Right. Changing just some of these would
        // make the tiles and the path bend opposite ways.
        rows[17] = Piece(c, Mirror(Turn5), TurnLine(c, 64, 1024, 16));
    }
    {  // 18
        // The thirteenth argument goes with the exit bank and the fourteenth with the entry bank,
        // the reverse of the order in which the banks are listed. Row 18 enters level and leaves
        // banked left, so it has 1 then 0, while row 20 does the opposite and has 0 then 1. A
        // right bank uses 2. The same holds for rows 24 to 33.
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankLeft, 0x0000, 0, 1, 0, 69632, 0);
        rows[18] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 19
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankRight, 0x0000, 0, 2, 0, 69632, 0);
        rows[19] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 20
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankNone, 0x0000, 0, 0, 1, 69632, 0);
        rows[20] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 21
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankNone, 0x0000, 0, 0, 2, 69632, 0);
        rows[21] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 22
        // The tiles and path are those of row 16. The value 273443 is 257359 times 1.0625, rounded
        // down, the same ratio as 69632 in the banked straight of row 32 to 65536 in row 0. Row 44
        // follows it too, with 164065 from 154415.
        const TrackPieceRow c = Catalogue(0, 3, -64, -64, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankLeft, 0x000A, 0, 1, 1, 273443, 0);
        rows[22] = Piece(c, Turn5, TurnLine(c, 64, -1024, 16));
    }
    {  // 23
        const TrackPieceRow c = Catalogue(0, 1, -64, 64, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankRight, 0x000C, 0, 2, 2, 273443, 0);
        rows[23] = Piece(c, Mirror(Turn5), TurnLine(c, 64, 1024, 16));
    }
    {  // 24
        // Bank and slope change within the same tile, so banked flat track can start to climb
        // without row 20 in between. In rows 24 to 31 the bank sits on the flat end and the sloped
        // end is level.
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 8, TrackSlopeFlat, TrackSlopeUp, TrackBankLeft, TrackBankNone, 0x0040, 0, 0, 1, 78336, 0);
        rows[24] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 25
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 8, TrackSlopeFlat, TrackSlopeUp, TrackBankRight, TrackBankNone, 0x0040, 0, 0, 2, 78336, 0);
        rows[25] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 26
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 8, TrackSlopeUp, TrackSlopeFlat, TrackBankNone, TrackBankLeft, 0x0140, 0, 1, 0, 78336, 0);
        rows[26] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 27
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 8, TrackSlopeUp, TrackSlopeFlat, TrackBankNone, TrackBankRight, 0x0140, 0, 2, 0, 78336, 0);
        rows[27] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 28
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 8, 0, TrackSlopeFlat, TrackSlopeDown, TrackBankLeft, TrackBankNone, 0x0120, 0, 0, 1, 78336, 0);
        rows[28] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 29
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 8, 0, TrackSlopeFlat, TrackSlopeDown, TrackBankRight, TrackBankNone, 0x0120, 0, 0, 2, 78336, 0);
        rows[29] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 30
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 8, 0, TrackSlopeDown, TrackSlopeFlat, TrackBankNone, TrackBankLeft, 0x0020, 0, 1, 0, 78336, 0);
        rows[30] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 31
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 8, 0, TrackSlopeDown, TrackSlopeFlat, TrackBankNone, TrackBankRight, 0x0020, 0, 2, 0, 78336, 0);
        rows[31] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 32
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankLeft, 0x0000, 0, 1, 1, 69632, 0);
        rows[32] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 33
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankRight, 0x0000, 0, 2, 2, 69632, 0);
        rows[33] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 34
        // The TurnLine call is the same as in row 16, so the climb of 64 can reach the path
        // through c alone. Both ends are sloped, which means that flat track needs an easing piece
        // before and after this curve.
        const TrackPieceRow c = Catalogue(0, 3, -64, -64, 0, 64, TrackSlopeUp, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x3152, 0, 1, 1, 313656, 0);
        rows[34] = Piece(c, Turn5, TurnLine(c, 64, -1024, 16));
    }
    {  // 35
        const TrackPieceRow c = Catalogue(0, 1, -64, 64, 0, 64, TrackSlopeUp, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x3154, 0, 2, 2, 313656, 0);
        rows[35] = Piece(c, Mirror(Turn5), TurnLine(c, 64, 1024, 16));
    }
    {  // 36
        const TrackPieceRow c = Catalogue(0, 3, -64, -64, 64, 0, TrackSlopeDown, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x3132, 0, 1, 1, 313656, 0);
        rows[36] = Piece(c, Turn5, TurnLine(c, 64, -1024, 16));
    }
    {  // 37
        const TrackPieceRow c = Catalogue(0, 1, -64, 64, 64, 0, TrackSlopeDown, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x3134, 0, 2, 2, 313656, 0);
        rows[37] = Piece(c, Mirror(Turn5), TurnLine(c, 64, 1024, 16));
    }
    {  // 38
        const TrackPieceRow c = Catalogue(0, 0, -64, -32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 13, 0, 0, 229376, 660);
        // The two arcs are opposite, so the direction is unchanged at the end. An angle of 420 is
        // about 36.9 degrees, and two such arcs of radius 80 go about 96 forward and 32 sideways.
        // That is three tiles of length and the end offset of -64, -32. The literals do not read
        // c, so a new offset means working them out again.
        rows[38] = Piece(c, SBend, Segments({Arc(80, -420), Arc(80, 420)}));
    }
    {  // 39
        const TrackPieceRow c = Catalogue(0, 0, -64, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 13, 0, 0, 229376, 661);
        rows[39] = Piece(c, Mirror(SBend), Segments({Arc(80, 420), Arc(80, -420)}));
    }
    {  // 40
        const TrackPieceRow c = Catalogue(0, 0, -32, -32, 0, 0, TrackSlopeUp, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x4180, 7, 0, 0, 491520, 662);
        // LoopLine receives just the side, not c, so editing the end offset above does not move
        // the path. The piece enters climbing, comes back to its entry height and leaves
        // descending one tile to the side; -1 agrees with the end y of -32.
        rows[40] = Piece(c, VerticalLoop, LoopLine(-1), 0, 63, 31, 311);
    }
    {  // 41
        const TrackPieceRow c = Catalogue(0, 0, -32, 32, 0, 0, TrackSlopeUp, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x4180, 7, 0, 0, 491520, 663);
        rows[41] = Piece(c, Mirror(VerticalLoop), LoopLine(1), 0, 63, 31, 311);
    }
    {  // 42
        const TrackPieceRow c = Catalogue(0, 3, -32, -32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0002, 0, 3, 3, 154415, 0);
        rows[42] = Piece(c, Turn3, TurnLine(c, 32, -1024, 16));
    }
    {  // 43
        const TrackPieceRow c = Catalogue(0, 1, -32, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0004, 0, 4, 4, 154415, 0);
        rows[43] = Piece(c, Mirror(Turn3), TurnLine(c, 32, 1024, 16));
    }
    {  // 44
        const TrackPieceRow c = Catalogue(0, 3, -32, -32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankLeft, 0x000A, 0, 3, 3, 164065, 0);
        rows[44] = Piece(c, Turn3, TurnLine(c, 32, -1024, 16));
    }
    {  // 45
        const TrackPieceRow c = Catalogue(0, 1, -32, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankRight, 0x000C, 0, 4, 4, 164065, 0);
        rows[45] = Piece(c, Mirror(Turn3), TurnLine(c, 32, 1024, 16));
    }
    {  // 46
        const TrackPieceRow c = Catalogue(0, 3, -32, -32, 0, 32, TrackSlopeUp, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x3152, 0, 3, 3, 270226, 0);
        rows[46] = Piece(c, Turn3, TurnLine(c, 32, -1024, 16));
    }
    {  // 47
        const TrackPieceRow c = Catalogue(0, 1, -32, 32, 0, 32, TrackSlopeUp, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x3154, 0, 4, 4, 270226, 0);
        rows[47] = Piece(c, Mirror(Turn3), TurnLine(c, 32, 1024, 16));
    }
    {  // 48
        const TrackPieceRow c = Catalogue(0, 3, -32, -32, 32, 0, TrackSlopeDown, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x3132, 0, 3, 3, 270226, 0);
        rows[48] = Piece(c, Turn3, TurnLine(c, 32, -1024, 16));
    }
    {  // 49
        const TrackPieceRow c = Catalogue(0, 1, -32, 32, 32, 0, TrackSlopeDown, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x3134, 0, 4, 4, 270226, 0);
        rows[49] = Piece(c, Mirror(Turn3), TurnLine(c, 32, 1024, 16));
    }
    {  // 50
        // Entry and exit are edges of the same tile, so the end offset is 0, 0. A radius of 16 is
        // half a tile and already reaches its middle, which leaves no room for a straight lead,
        // hence the final 0 in TurnLine.
        const TrackPieceRow c = Catalogue(0, 3, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0002, 0, 5, 5, 51471, 0);
        rows[50] = Piece(c, OneTile, TurnLine(c, 16, -1024, 0));
    }
    {  // 51
        const TrackPieceRow c = Catalogue(0, 1, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0004, 0, 6, 6, 51471, 0);
        rows[51] = Piece(c, OneTile, TurnLine(c, 16, 1024, 0));
    }
    {  // 52
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, 16, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x4080, 17, 70, 0, 212992, 664);
        // The bank passed to RollLine tells which way the track rolls. c cannot tell it, since
        // None at one end and UpsideDown at the other fit a roll to either side.
        rows[52] = Piece(c, Straight(3), RollLine(c, 3, TrackBankLeft));
    }
    {  // 53
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, 16, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x4080, 17, 71, 0, 212992, 665);
        rows[53] = Piece(c, Straight(3), RollLine(c, 3, TrackBankRight));
    }
    {  // 54
        // This undoes the 16 gained by row 52, so the two together end at the starting height. The
        // drop is a negative endZ with startZ 0, unlike the slopes of rows 10 to 15. Rows 55, 57,
        // 60 and 61 do the same, so code that uses these heights must accept an end below the
        // origin.
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, -16, TrackSlopeFlat, TrackSlopeFlat, TrackBankUpsideDown, TrackBankNone, 0x4000, 17, 0, 68, 212992, 664);
        rows[54] = Piece(c, Straight(3), RollLine(c, 3, TrackBankLeft));
    }
    {  // 55
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, -16, TrackSlopeFlat, TrackSlopeFlat, TrackBankUpsideDown, TrackBankNone, 0x4000, 17, 0, 69, 212992, 665);
        rows[55] = Piece(c, Straight(3), RollLine(c, 3, TrackBankRight));
    }
    {  // 56
        const TrackPieceRow c = Catalogue(0, 2, -32, 0, 0, 152, TrackSlopeUp, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x41C0, 18, 73, 0, 294912, 647);
        // The tile list depends on the height, so it reads the 152 from c instead of repeating it.
        // Direction 2 is a half turn: the piece leaves upside down, heading back the way it came.
        rows[56] = Piece(c, HalfLoopUp(c.coords.endZ), HalfLoopUpLine(c));
    }
    {  // 57
        const TrackPieceRow c = Catalogue(0, 2, 32, 0, 0, -152, TrackSlopeFlat, TrackSlopeDown, TrackBankUpsideDown, TrackBankNone, 0x4020, 18, 0, 72, 294912, 647);
        rows[57] = Piece(c, HalfLoopDown(c.coords.endZ), HalfLoopDownLine(c), 2048, 63, 31, 0);
    }
    {  // 58
        const TrackPieceRow c = Catalogue(0, 3, -32, -32, 0, 80, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x40C0, 19, 77, 0, 229376, 666);
        // Angle and bank have to name the same side: -1024 goes with Left and 1024 with Right. Row
        // 60 undoes the climb of 80 and still passes Left, because its own curve also turns left.
        rows[58] = Piece(c, Turn2, CorkscrewLine(c, -1024, TrackBankLeft));
    }
    {  // 59
        const TrackPieceRow c = Catalogue(0, 1, -32, 32, 0, 80, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x40C0, 19, 76, 0, 229376, 667);
        rows[59] = Piece(c, Mirror(Turn2), CorkscrewLine(c, 1024, TrackBankRight));
    }
    {  // 60
        const TrackPieceRow c = Catalogue(0, 3, -32, -32, 0, -80, TrackSlopeFlat, TrackSlopeFlat, TrackBankUpsideDown, TrackBankNone, 0x4020, 19, 0, 75, 229376, 666);
        rows[60] = Piece(c, Turn2, CorkscrewLine(c, -1024, TrackBankLeft));
    }
    {  // 61
        const TrackPieceRow c = Catalogue(0, 1, -32, 32, 0, -80, TrackSlopeFlat, TrackSlopeFlat, TrackBankUpsideDown, TrackBankNone, 0x4020, 19, 0, 74, 229376, 667);
        rows[61] = Piece(c, Mirror(Turn2), CorkscrewLine(c, 1024, TrackBankRight));
    }
    {  // 62
        // Reaches the steep slope in one tile and gains 24, where rows 6 and 7 take two tiles and
        // gain 8 + 32 = 40. The two are therefore not interchangeable in a layout whose heights
        // must meet.
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 24, TrackSlopeFlat, TrackSlopeSteepUp, TrackBankNone, TrackBankNone, 0x1440, 0, 0, 0, 98304, 0);
        rows[62] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 63
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 24, TrackSlopeSteepUp, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x1540, 0, 0, 0, 98304, 0);
        rows[63] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 64
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 24, 0, TrackSlopeFlat, TrackSlopeSteepDown, TrackBankNone, TrackBankNone, 0x1120, 0, 0, 0, 98304, 0);
        rows[64] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 65
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 24, 0, TrackSlopeSteepDown, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x1020, 0, 0, 0, 98304, 0);
        rows[65] = Piece(c, OneTile, StraightLine(c, 1));
    }
    return rows;
}

}  // namespace

// A constexpr variable at namespace scope has internal linkage unless an extern declaration comes
// before it, so such a declaration must be visible here for other source files to use the table.
constexpr std::array<TrackPieceRow, 66> TrackPieceRowsLevel = MakeRows();
