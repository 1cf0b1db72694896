// Piece rows 133 to 212: diagonal pieces, rolls, large half loops, transfers and the golf holes.
#include "rides/track_piece_rows_internal.h"

using namespace track_build;

namespace {

// Fills the table slot by slot, the slot being the piece number less 133, so piece 212 lands in
// slot 79. Each block first builds the catalogue row, then hands it to Piece with a footprint and
// a centre line. That order matters because many of the line builders read heights, slopes and
// banks back out of the row. The blocks keep each c local, so one piece cannot pick up another's
// row.
constexpr std::array<TrackPieceRow, 80> MakeRows() {
    // Every slot starts value-initialised, so a piece left out below would stay an empty row and
    // still compile.
    std::array<TrackPieceRow, 80> rows{};
    {  // 133
        const TrackPieceRow c = Catalogue(0, 7, -64, -32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0002, 0, 7, 7, 180151, 0);
        // The run is 21 ahead, then an eighth of a turn at radius 64, which goes about 45 ahead
        // and 19 aside, then 19 along the diagonal, about 13 each way. That makes about 80 by 32.
        // Counted from the entry edge, 16 before the tile's middle, it ends near the -64, -32 of
        // the row. Changing the radius or a lead alone would break that fit.
        rows[0] = Piece(c, TurnToDiagonal, TurnLine2(c, 64, -512, 21, 19));
    }
    {  // 134
        const TrackPieceRow c = Catalogue(0, 4, -64, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0004, 0, 8, 8, 180151, 0);
        // The right turn is the left one with the sideways sign flipped three times: in the end
        // offset, in the footprint through Mirror and in the arc. All three must agree.
        rows[1] = Piece(c, Mirror(TurnToDiagonal), TurnLine2(c, 64, 512, 21, 19));
    }
    {  // 135
        const TrackPieceRow c = Catalogue(4, 0, -64, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0002, 0, 7, 7, 180151, 0);
        // The leads are swapped against piece 133, since the straight along the diagonal now comes
        // first: 19 there, then 21 after the arc. Every piece that begins on a diagonal passes the
        // same four last arguments; pieces that begin square to the grid do not pass them.
        rows[2] = Piece(c, TurnFromDiagonal, TurnLine2(c, 64, -512, 19, 21), 512, 31, 31, 0);
    }
    {  // 136
        const TrackPieceRow c = Catalogue(4, 1, -32, 64, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0004, 0, 8, 8, 180151, 0);
        // This has its own footprint instead of a mirrored one. From the same diagonal the left
        // turn ends at -64, 32 and the right turn at -32, 64, so the pair swaps x and y, which
        // flipping one sign would not give.
        rows[3] = Piece(c, TurnFromDiagonalRight, TurnLine2(c, 64, 512, 19, 21), 512, 31, 31, 0);
    }
    {  // 137
        const TrackPieceRow c = Catalogue(0, 7, -64, -32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankLeft, 0x000A, 0, 7, 7, 190960, 0);
        // The line and footprint are those of piece 133. The bank comes from the row: TurnLine2
        // puts the start bank on the lead in and the end bank on the lead out, and here both are
        // left, so the tilt is held throughout.
        rows[4] = Piece(c, TurnToDiagonal, TurnLine2(c, 64, -512, 21, 19));
    }
    {  // 138
        const TrackPieceRow c = Catalogue(0, 4, -64, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankRight, 0x000C, 0, 8, 8, 190960, 0);
        rows[5] = Piece(c, Mirror(TurnToDiagonal), TurnLine2(c, 64, 512, 21, 19));
    }
    {  // 139
        const TrackPieceRow c = Catalogue(4, 0, -64, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankLeft, 0x000A, 0, 7, 7, 190960, 0);
        rows[6] = Piece(c, TurnFromDiagonal, TurnLine2(c, 64, -512, 19, 21), 512, 31, 31, 0);
    }
    {  // 140
        const TrackPieceRow c = Catalogue(4, 1, -32, 64, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankRight, 0x000C, 0, 8, 8, 190960, 0);
        rows[7] = Piece(c, TurnFromDiagonalRight, TurnLine2(c, 64, 512, 19, 21), 512, 31, 31, 0);
    }
    {  // 141
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x1000, 0, 0, 0, 92681, 0);
        // The next 31 pieces, up to 171, share this call word for word and differ only in their
        // catalogue rows. DiagonalLine uses a run of 45 for all of them, the rounded diagonal of a
        // 32 by 32 tile (about 45.25).
        rows[8] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 142
        // The rise is the end height less the start height, here 16 - 0 over the run of 45. The
        // steep piece after it rises 64 over the same run.
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 16, TrackSlopeUp, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x1140, 0, 0, 0, 111820, 0);
        rows[9] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 143
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 64, TrackSlopeSteepUp, TrackSlopeSteepUp, TrackBankNone, TrackBankNone, 0x1540, 0, 0, 0, 147456, 0);
        rows[10] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 144
        // Easing into a slope rises half as much as the full slope piece: 8 here against 16. The
        // step from gentle to steep rises 32, half of the steep 64.
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 8, TrackSlopeFlat, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x1040, 0, 0, 0, 102400, 0);
        rows[11] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 145
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 32, TrackSlopeUp, TrackSlopeSteepUp, TrackBankNone, TrackBankNone, 0x1540, 0, 0, 0, 129024, 0);
        rows[12] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 146
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 32, TrackSlopeSteepUp, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x1540, 0, 0, 0, 129024, 0);
        rows[13] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 147
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 8, TrackSlopeUp, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x1140, 0, 0, 0, 102400, 0);
        rows[14] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 148
        // Diagonal descents keep the lower end at 0 and put the height in the start, so
        // DiagonalLine gets 0 - 16 = -16. The rolls, half loops and corkscrews further down do the
        // opposite, starting at 0 and ending below it. Keep to the form used by each family, as
        // HalfLoopDownLine looks at the end height alone.
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 16, 0, TrackSlopeDown, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x1120, 0, 0, 0, 111820, 0);
        rows[15] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 149
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 64, 0, TrackSlopeSteepDown, TrackSlopeSteepDown, TrackBankNone, TrackBankNone, 0x1120, 0, 0, 0, 147456, 0);
        rows[16] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 150
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 8, 0, TrackSlopeFlat, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x1120, 0, 0, 0, 102400, 0);
        rows[17] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 151
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 32, 0, TrackSlopeDown, TrackSlopeSteepDown, TrackBankNone, TrackBankNone, 0x1120, 0, 0, 0, 129024, 0);
        rows[18] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 152
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 32, 0, TrackSlopeSteepDown, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x1120, 0, 0, 0, 129024, 0);
        rows[19] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 153
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 8, 0, TrackSlopeDown, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x1020, 0, 0, 0, 102400, 0);
        rows[20] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 154
        // Going from level to steep in one piece rises 24, where passing through the gentle slope
        // takes two pieces and rises 8 + 32 = 40. The two routes therefore do not end at the same
        // height or on the same tile.
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 24, TrackSlopeFlat, TrackSlopeSteepUp, TrackBankNone, TrackBankNone, 0x1440, 0, 0, 0, 107008, 0);
        rows[21] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 155
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 24, TrackSlopeSteepUp, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x1540, 0, 0, 0, 107008, 0);
        rows[22] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 156
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 24, 0, TrackSlopeFlat, TrackSlopeSteepDown, TrackBankNone, TrackBankNone, 0x1120, 0, 0, 0, 107008, 0);
        rows[23] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 157
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 24, 0, TrackSlopeSteepDown, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x1020, 0, 0, 0, 107008, 0);
        rows[24] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 158
        // For the diagonal pieces with a bank, the pair of numbers before the last two follows the
        // banks: the first goes with the end and the second with the start, 7 for left and 8 for
        // right. Here only the end is banked, giving 7, 0; piece 160 runs the other way and has 0,
        // 7.
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankLeft, 0x0000, 0, 7, 0, 96777, 0);
        rows[25] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 159
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankRight, 0x0000, 0, 8, 0, 96777, 0);
        rows[26] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 160
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankNone, 0x0000, 0, 0, 7, 96777, 0);
        rows[27] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 161
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankNone, 0x0000, 0, 0, 8, 96777, 0);
        rows[28] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 162
        // In pieces 162 to 169 the bank is found only at the level end. This one starts level and
        // banked and is upright by the time it slopes; 164 starts sloped and upright and takes up
        // its bank as it levels out.
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 8, TrackSlopeFlat, TrackSlopeUp, TrackBankLeft, TrackBankNone, 0x0040, 0, 0, 7, 106496, 0);
        rows[29] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 163
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 8, TrackSlopeFlat, TrackSlopeUp, TrackBankRight, TrackBankNone, 0x0040, 0, 0, 8, 106496, 0);
        rows[30] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 164
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 8, TrackSlopeUp, TrackSlopeFlat, TrackBankNone, TrackBankLeft, 0x0140, 0, 7, 0, 106496, 0);
        rows[31] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 165
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 8, TrackSlopeUp, TrackSlopeFlat, TrackBankNone, TrackBankRight, 0x0140, 0, 8, 0, 106496, 0);
        rows[32] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 166
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 8, 0, TrackSlopeFlat, TrackSlopeDown, TrackBankLeft, TrackBankNone, 0x0120, 0, 0, 7, 106496, 0);
        rows[33] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 167
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 8, 0, TrackSlopeFlat, TrackSlopeDown, TrackBankRight, TrackBankNone, 0x0120, 0, 0, 8, 106496, 0);
        rows[34] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 168
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 8, 0, TrackSlopeDown, TrackSlopeFlat, TrackBankNone, TrackBankLeft, 0x0020, 0, 7, 0, 106496, 0);
        rows[35] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 169
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 8, 0, TrackSlopeDown, TrackSlopeFlat, TrackBankNone, TrackBankRight, 0x0020, 0, 8, 0, 106496, 0);
        rows[36] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 170
        // Both ends carry the same bank, so the tilt is held along the tile instead of changing as
        // in 158 to 161.
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankLeft, 0x0000, 0, 7, 7, 96777, 0);
        rows[37] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 171
        const TrackPieceRow c = Catalogue(4, 4, -32, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankRight, 0x0000, 0, 8, 8, 96777, 0);
        rows[38] = Piece(c, Diagonal, DiagonalLine(c), 512, 31, 31, 0);
    }
    {  // 172
        // The piece starts and ends on one tile, so the end offset is 0, 0 although the track
        // crosses the whole tile. Offsets here name the last tile and not the distance covered.
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 33, 0, 0, 282624, 656);
        rows[39] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 173
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 178, 0, 0, 217088, 692);
        rows[40] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 174
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, 32, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x4080, 29, 192, 0, 221184, 693);
        // Three tiles in a row end two tiles on, hence -64. The last argument of RollLine picks
        // the side of the roll, and the next piece differs in shape by that alone.
        rows[41] = Piece(c, Straight(3), RollLine(c, 3, TrackBankLeft));
    }
    {  // 175
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, 32, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x4080, 29, 193, 0, 221184, 694);
        rows[42] = Piece(c, Straight(3), RollLine(c, 3, TrackBankRight));
    }
    {  // 176
        // This takes back what 174 does: it starts upside down, ends upright and drops the same
        // 32. The start height stays 0 and the end goes negative.
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, -32, TrackSlopeFlat, TrackSlopeFlat, TrackBankUpsideDown, TrackBankNone, 0x4000, 29, 0, 190, 221184, 693);
        rows[43] = Piece(c, Straight(3), RollLine(c, 3, TrackBankLeft));
    }
    {  // 177
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, -32, TrackSlopeFlat, TrackSlopeFlat, TrackBankUpsideDown, TrackBankNone, 0x4000, 29, 0, 191, 221184, 694);
        rows[44] = Piece(c, Straight(3), RollLine(c, 3, TrackBankRight));
    }
    {  // 178
        // The bank belongs to the level end again, so the turn unwinds from left to upright while
        // it climbs 24. Pieces 180 and 181 are the descents, with the 24 held as the start height.
        const TrackPieceRow c = Catalogue(0, 3, -32, -32, 0, 24, TrackSlopeFlat, TrackSlopeUp, TrackBankLeft, TrackBankNone, 0x0052, 0, 3, 3, 270226, 0);
        rows[45] = Piece(c, Turn3, TurnLine(c, 32, -1024, 16));
    }
    {  // 179
        const TrackPieceRow c = Catalogue(0, 1, -32, 32, 0, 24, TrackSlopeFlat, TrackSlopeUp, TrackBankRight, TrackBankNone, 0x0054, 0, 4, 4, 270226, 0);
        rows[46] = Piece(c, Mirror(Turn3), TurnLine(c, 32, 1024, 16));
    }
    {  // 180
        const TrackPieceRow c = Catalogue(0, 3, -32, -32, 24, 0, TrackSlopeDown, TrackSlopeFlat, TrackBankNone, TrackBankLeft, 0x0032, 0, 3, 3, 270226, 0);
        rows[47] = Piece(c, Turn3, TurnLine(c, 32, -1024, 16));
    }
    {  // 181
        const TrackPieceRow c = Catalogue(0, 1, -32, 32, 24, 0, TrackSlopeDown, TrackSlopeFlat, TrackBankNone, TrackBankRight, 0x0034, 0, 4, 4, 270226, 0);
        rows[48] = Piece(c, Mirror(Turn3), TurnLine(c, 32, 1024, 16));
    }
    {  // 182
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 16, TrackSlopeUp, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x0140, 30, 198, 198, 96384, 654);
        rows[49] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 183
        const TrackPieceRow c = Catalogue(0, 2, -64, -32, 0, 280, TrackSlopeUp, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x41C0, 31, 202, 0, 884736, 695);
        // The line is made of fixed numbers and takes only the sideways drift from here. Its rises
        // add up to the row's height: 2 + 130, about 14 on the partial loop, 126 straight up and 8
        // over the top make 280. A new height in the row would need a new line and footprint too.
        // The drift of -32 matches the row's sideways offset.
        rows[50] = Piece(c, LargeHalfLoopUp, LargeHalfLoopUpLine(-32));
    }
    {  // 184
        const TrackPieceRow c = Catalogue(0, 2, -64, 32, 0, 280, TrackSlopeUp, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x41C0, 31, 201, 0, 884736, 696);
        rows[51] = Piece(c, Mirror(LargeHalfLoopUp), LargeHalfLoopUpLine(32));
    }
    {  // 185
        const TrackPieceRow c = Catalogue(0, 2, 64, -32, 0, -280, TrackSlopeFlat, TrackSlopeDown, TrackBankUpsideDown, TrackBankNone, 0x4020, 31, 0, 200, 884736, 695);
        // The drift has the opposite sign to the row's -32 because the piece sets off the other
        // way round, so its sideways direction is reversed against the grid. Piece 186 flips both
        // signs together.
        rows[52] = Piece(c, LargeHalfLoopDown, LargeHalfLoopDownLine(32), 2048, 63, 31, 0);
    }
    {  // 186
        const TrackPieceRow c = Catalogue(0, 2, 64, 32, 0, -280, TrackSlopeFlat, TrackSlopeDown, TrackBankUpsideDown, TrackBankNone, 0x4020, 31, 0, 199, 884736, 696);
        rows[53] = Piece(c, Mirror(LargeHalfLoopDown), LargeHalfLoopDownLine(-32), 2048, 63, 31, 0);
    }
    {  // 187
        // Pieces 187 to 190 all start upright and end upside down, whether they drop 16 or climb
        // 16. Unlike in 174 to 177, the sign of the height change does not tell which end is
        // inverted.
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, -16, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x4080, 190, 0, 0, 221184, 664);
        rows[54] = Piece(c, Straight(3), RollLine(c, 3, TrackBankLeft));
    }
    {  // 188
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, -16, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x4080, 190, 0, 0, 221184, 665);
        rows[55] = Piece(c, Straight(3), RollLine(c, 3, TrackBankRight));
    }
    {  // 189
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, 16, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x4000, 192, 0, 0, 221184, 664);
        rows[56] = Piece(c, Straight(3), RollLine(c, 3, TrackBankLeft));
    }
    {  // 190
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, 16, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x4000, 192, 0, 0, 221184, 665);
        rows[57] = Piece(c, Straight(3), RollLine(c, 3, TrackBankRight));
    }
    {  // 191
        const TrackPieceRow c = Catalogue(0, 2, -32, 0, 0, 120, TrackSlopeUp, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x41C0, 190, 0, 0, 294912, 647);
        // Both helpers work from the row's 120. The line climbs 16, then two quarters of (120 -
        // 16) / 2 = 52. The footprint's middle blocks are (120 - 24) / 16 * 8 = 48 high, so they
        // fill 16 to 64 and 64 to 112, where the top block begins.
        rows[58] = Piece(c, HalfLoopUp(c.coords.endZ), HalfLoopUpLine(c));
    }
    {  // 192
        const TrackPieceRow c = Catalogue(0, 2, 32, 0, 0, -120, TrackSlopeFlat, TrackSlopeDown, TrackBankNone, TrackBankUpsideDown, 0x4020, 192, 0, 0, 294912, 647);
        // The end height must be negative here, since both helpers negate it: quarters of (120 -
        // 16) / 2 = 52 and blocks of (120 - 8) / 16 * 8 = 56. The banks come from the row, so the
        // upper quarter is upright and the lower quarter and the run off it are upside down.
        rows[59] = Piece(c, HalfLoopDown(c.coords.endZ), HalfLoopDownLine(c), 2048, 63, 31, 0);
    }
    {  // 193
        const TrackPieceRow c = Catalogue(0, 3, -32, -32, 0, 48, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x40C0, 190, 0, 0, 229376, 666);
        // The line goes 16 straight, a quarter turn at radius 32 and 16 straight, so it covers 48
        // each way, a tile and a half from the entry edge. All of the 48 rise happens on the arc,
        // while the bank goes from upright through left to upside down.
        rows[60] = Piece(c, Turn2, CorkscrewLine(c, -1024, TrackBankLeft));
    }
    {  // 194
        const TrackPieceRow c = Catalogue(0, 1, -32, 32, 0, 48, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x40C0, 190, 0, 0, 229376, 667);
        rows[61] = Piece(c, Mirror(Turn2), CorkscrewLine(c, 1024, TrackBankRight));
    }
    {  // 195
        const TrackPieceRow c = Catalogue(0, 3, -32, -32, 0, -48, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x4020, 192, 0, 0, 229376, 666);
        // The same call as the climb serves the descent, because CorkscrewLine takes its rise from
        // the row: -48 - 0. The bank still runs from upright to upside down.
        rows[62] = Piece(c, Turn2, CorkscrewLine(c, -1024, TrackBankLeft));
    }
    {  // 196
        const TrackPieceRow c = Catalogue(0, 1, -32, 32, 0, -48, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankUpsideDown, 0x4020, 192, 0, 0, 229376, 667);
        rows[63] = Piece(c, Mirror(Turn2), CorkscrewLine(c, 1024, TrackBankRight));
    }
    {  // 197
        const TrackPieceRow c = Catalogue(0, 2, 0, 0, 0, 32, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 194, 0, 0, 294912, 697);
        // The fixed line rises 8 + 16 + 4 + 4 = 32, which must stay equal to the row's end height.
        // After the half turn its two shallow arcs cancel, so the track comes back to its first
        // tile facing the other way, hence the 0, 0 offset and end direction 2.
        rows[64] = Piece(c, Transfer(1), TransferLine(1), 0, 63, 31, 140);
    }
    {  // 198
        const TrackPieceRow c = Catalogue(0, 2, 0, 0, 0, -32, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 194, 0, 0, 294912, 698);
        // The sign passed to both helpers must agree with the sign of the row's height, as neither
        // of them reads the row.
        rows[65] = Piece(c, Transfer(-1), TransferLine(-1), 0, 63, 31, 140);
    }
    {  // 199
        const TrackPieceRow c = Catalogue(0, 0, -160, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x4080, 34, 0, 0, 417792, 699);
        // The line is 16 + 80 + 80 + 16 = 192 long, six tiles of 32. Passing left on the way over
        // and right on the way back makes one full roll in a single sense; the same side twice
        // would rock over and return. Piece 200 swaps the two to roll the other way.
        rows[66] = Piece(c, Straight(6), HeartlineLine(TrackBankLeft, TrackBankRight));
    }
    {  // 200
        const TrackPieceRow c = Catalogue(0, 0, -160, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x4080, 34, 0, 0, 417792, 700);
        rows[67] = Piece(c, Straight(6), HeartlineLine(TrackBankRight, TrackBankLeft));
    }
    {  // 201
        const TrackPieceRow c = Catalogue(0, 0, -32, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0080, 195, 0, 0, 159744, 701);
        // Pieces 201 to 203 have the same two-tile shape and differ only in the last two catalogue
        // numbers.
        rows[68] = Piece(c, Straight(2), StraightLine(c, 2));
    }
    {  // 202
        const TrackPieceRow c = Catalogue(0, 0, -32, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0080, 195, 0, 0, 167936, 702);
        rows[69] = Piece(c, Straight(2), StraightLine(c, 2));
    }
    {  // 203
        const TrackPieceRow c = Catalogue(0, 0, -32, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0080, 195, 0, 0, 172032, 703);
        rows[70] = Piece(c, Straight(2), StraightLine(c, 2));
    }
    {  // 204
        const TrackPieceRow c = Catalogue(0, 1, -32, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0080, 195, 0, 0, 184320, 704);
        // The only one of these ten two-tile pieces, 201 to 210, that bends: it takes the mirrored
        // quarter turn and ends at -32, 32 in direction 1.
        rows[71] = Piece(c, Mirror(Turn2), TurnLine(c, 32, 1024, 16));
    }
    {  // 205
        const TrackPieceRow c = Catalogue(0, 0, -32, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0080, 0, 0, 0, 159744, 705);
        // From here to 210 the rows are alike except for the last catalogue number, which goes up
        // by one each time, from 705 to 710.
        rows[72] = Piece(c, Straight(2), StraightLine(c, 2));
    }
    {  // 206
        const TrackPieceRow c = Catalogue(0, 0, -32, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0080, 0, 0, 0, 159744, 706);
        rows[73] = Piece(c, Straight(2), StraightLine(c, 2));
    }
    {  // 207
        const TrackPieceRow c = Catalogue(0, 0, -32, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0080, 0, 0, 0, 159744, 707);
        rows[74] = Piece(c, Straight(2), StraightLine(c, 2));
    }
    {  // 208
        const TrackPieceRow c = Catalogue(0, 0, -32, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0080, 0, 0, 0, 159744, 708);
        rows[75] = Piece(c, Straight(2), StraightLine(c, 2));
    }
    {  // 209
        const TrackPieceRow c = Catalogue(0, 0, -32, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0080, 0, 0, 0, 159744, 709);
        rows[76] = Piece(c, Straight(2), StraightLine(c, 2));
    }
    {  // 210
        const TrackPieceRow c = Catalogue(0, 0, -32, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0080, 0, 0, 0, 159744, 710);
        rows[77] = Piece(c, Straight(2), StraightLine(c, 2));
    }
    {  // 211
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 35, 0, 0, 393216, 711);
        // The line follows only the straight main track of three tiles, while the footprint claims
        // six, so that the siding's three tiles are taken as well. Piece 212 mirrors the footprint
        // to put the siding on the other side and keeps the same line.
        rows[78] = Piece(c, Reverser, StraightLine(c, 3));
    }
    {  // 212
        const TrackPieceRow c = Catalogue(0, 0, -64, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 35, 0, 0, 393216, 712);
        rows[79] = Piece(c, Mirror(Reverser), StraightLine(c, 3));
    }
    return rows;
}

}  // namespace

// The table is worked out at compile time, so an out-of-range slot in MakeRows would stop the
// build. The header's extern declaration has to be seen first: without it a constexpr object at
// this scope would be private to this file and the piece lookup could not link to it. The size of
// 80 must match that declaration.
constexpr std::array<TrackPieceRow, 80> TrackPieceRowsDiagonal = MakeRows();
