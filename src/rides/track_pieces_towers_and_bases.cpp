// Piece rows 66 to 132: towers, helices, flat ride bases, water pieces and vertical track.
#include "rides/track_piece_rows_internal.h"

using namespace track_build;

namespace {

// Fills 67 slots with pieces 66 to 132, so a slot is the piece number less 66 and piece 132 lands
// in rows[66]. The number beside each opening brace is the piece number, not the index. As c is
// complete before Piece is called, several rows read their heights back from c.coords when they
// build tiles and path. The helpers that add walls, sides or flags take a finished row, which is
// why they are outermost. The unnamed namespace keeps this function apart from the one of the same
// name that builds the level rows.
constexpr std::array<TrackPieceRow, 67> MakeRows() {
    std::array<TrackPieceRow, 67> rows{};
    {  // 66
        const TrackPieceRow c = Catalogue(0, 0, 32, 0, 0, 96, TrackSlopeFlat, TrackSlopeVerticalUp, TrackBankNone, TrackBankNone, 0x0000, 20, 83, 0, 524288, 668);
        // The height is written twice: 96 for the tiles here and 96 as endZ in c, where the exit
        // turns vertical. They have to change together. Row 67 carries on upwards from that exit.
        rows[0] = WithBaseSides(Piece(c, Base3x3(96), TowerBaseLine()));
    }
    {  // 67
        // The end x of 32 comes from a path that covers no ground. A straight of n tiles ends at
        // 32 - 32n, so one tile gives 0 and the five tiles of row 117 give -128, while a vertical
        // section has n = 0 and gives 32. A 0 here would count a tile of forward travel that the
        // line does not make.
        const TrackPieceRow c = Catalogue(0, 0, 32, 0, 0, 32, TrackSlopeVerticalUp, TrackSlopeVerticalUp, TrackBankNone, TrackBankNone, 0x0000, 20, 83, 0, 65536, 669);
        // Tiles and path both take their height from c.coords.endZ, so the number is changed in
        // one place. The rows that enter on a vertical slope pass the extra 0, 31, 31, 0 to Piece;
        // rows 128 and 131 enter on a steep slope and leave them out.
        rows[1] = Piece(c, VerticalUp(c.coords.endZ), Segments({Line(0, c.coords.endZ)}), 0, 31, 31, 0);
    }
    {  // 68
        // Rows 68 to 86 repeat the shapes of the level table: 68 is row 0, 69 to 82 are rows 4 to
        // 17, 83 and 84 are rows 38 and 39, and 85 and 86 are rows 42 and 43. The fifteenth
        // argument is 4096 higher throughout, for example 69632 against 65536, and flag 0x1000 is
        // not set. A change of shape in one set has to be made in the other as well.
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 0, 0, 0, 69632, 0);
        rows[2] = WithSideWalls(Piece(c, OneTile, StraightLine(c, 1)));
    }
    {  // 69
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 16, TrackSlopeUp, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x0140, 0, 0, 0, 83968, 0);
        rows[3] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 70
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 64, TrackSlopeSteepUp, TrackSlopeSteepUp, TrackBankNone, TrackBankNone, 0x0140, 0, 0, 0, 118784, 0);
        rows[4] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 71
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 8, TrackSlopeFlat, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x0040, 0, 0, 0, 77824, 0);
        rows[5] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 72
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 32, TrackSlopeUp, TrackSlopeSteepUp, TrackBankNone, TrackBankNone, 0x0140, 0, 0, 0, 100352, 0);
        rows[6] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 73
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 32, TrackSlopeSteepUp, TrackSlopeUp, TrackBankNone, TrackBankNone, 0x0140, 0, 0, 0, 100352, 0);
        rows[7] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 74
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 8, TrackSlopeUp, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0140, 0, 0, 0, 77824, 0);
        rows[8] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 75
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 16, 0, TrackSlopeDown, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x0120, 0, 0, 0, 83968, 0);
        rows[9] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 76
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 64, 0, TrackSlopeSteepDown, TrackSlopeSteepDown, TrackBankNone, TrackBankNone, 0x0120, 0, 0, 0, 118784, 0);
        rows[10] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 77
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 8, 0, TrackSlopeFlat, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x0120, 0, 0, 0, 77824, 0);
        rows[11] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 78
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 32, 0, TrackSlopeDown, TrackSlopeSteepDown, TrackBankNone, TrackBankNone, 0x0120, 0, 0, 0, 100352, 0);
        rows[12] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 79
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 32, 0, TrackSlopeSteepDown, TrackSlopeDown, TrackBankNone, TrackBankNone, 0x0120, 0, 0, 0, 100352, 0);
        rows[13] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 80
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 8, 0, TrackSlopeDown, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0020, 0, 0, 0, 77824, 0);
        rows[14] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 81
        const TrackPieceRow c = Catalogue(0, 3, -64, -64, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0002, 0, 1, 1, 261455, 0);
        rows[15] = Piece(c, Turn5, TurnLine(c, 64, -1024, 16));
    }
    {  // 82
        const TrackPieceRow c = Catalogue(0, 1, -64, 64, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0004, 0, 2, 2, 261455, 0);
        rows[16] = Piece(c, Mirror(Turn5), TurnLine(c, 64, 1024, 16));
    }
    {  // 83
        const TrackPieceRow c = Catalogue(0, 0, -64, -32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 0, 0, 0, 233472, 660);
        rows[17] = Piece(c, SBend, Segments({Arc(80, -420), Arc(80, 420)}));
    }
    {  // 84
        const TrackPieceRow c = Catalogue(0, 0, -64, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 0, 0, 0, 233472, 661);
        rows[18] = Piece(c, Mirror(SBend), Segments({Arc(80, 420), Arc(80, -420)}));
    }
    {  // 85
        const TrackPieceRow c = Catalogue(0, 3, -32, -32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0002, 0, 3, 3, 158511, 0);
        rows[19] = Piece(c, Turn3, TurnLine(c, 32, -1024, 16));
    }
    {  // 86
        const TrackPieceRow c = Catalogue(0, 1, -32, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0004, 0, 4, 4, 158511, 0);
        rows[20] = Piece(c, Mirror(Turn3), TurnLine(c, 32, 1024, 16));
    }
    {  // 87
        const TrackPieceRow c = Catalogue(0, 2, 0, -96, 0, 16, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankLeft, 0x0802, 21, 103, 103, 328192, 670);
        // Two quarter turns to the same side make a half turn, hence direction 2. Each quarter
        // adds a 16 lead and a radius of 32 to the sideways distance, so the end y is 2 x 48 = 96;
        // row 91 has 2 x 80 = 160. The pair -1, -1 is the end offset of Turn3, -32, -32, counted
        // in tiles, and the Turn5 helices use -2, -2.
        rows[21] = Piece(c, Helix(Turn3, -1, -1), HelixLine(c, 32, -1024));
    }
    {  // 88
        const TrackPieceRow c = Catalogue(0, 2, 0, 96, 0, 16, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankRight, 0x0804, 21, 104, 104, 328192, 670);
        // Mirror wraps the finished helix, so the offsets inside stay -1, -1 as in the left-hand
        // row although the end y is now 96. The sign of the angle is not covered by Mirror and is
        // flipped separately.
        rows[22] = Piece(c, Mirror(Helix(Turn3, -1, -1)), HelixLine(c, 32, 1024));
    }
    {  // 89
        // The downward helix has the same tiles and path call as row 87. Moving the 16 from endZ
        // to startZ is what turns the climb into a descent.
        const TrackPieceRow c = Catalogue(0, 2, 0, -96, 16, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankLeft, 0x0802, 21, 105, 105, 328192, 671);
        rows[23] = Piece(c, Helix(Turn3, -1, -1), HelixLine(c, 32, -1024));
    }
    {  // 90
        const TrackPieceRow c = Catalogue(0, 2, 0, 96, 16, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankRight, 0x0804, 21, 106, 106, 328192, 671);
        rows[24] = Piece(c, Mirror(Helix(Turn3, -1, -1)), HelixLine(c, 32, 1024));
    }
    {  // 91
        const TrackPieceRow c = Catalogue(0, 2, 0, -160, 0, 16, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankLeft, 0x0802, 21, 107, 107, 547072, 672);
        rows[25] = Piece(c, Helix(Turn5, -2, -2), HelixLine(c, 64, -1024));
    }
    {  // 92
        const TrackPieceRow c = Catalogue(0, 2, 0, 160, 0, 16, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankRight, 0x0804, 21, 108, 108, 547072, 672);
        rows[26] = Piece(c, Mirror(Helix(Turn5, -2, -2)), HelixLine(c, 64, 1024));
    }
    {  // 93
        const TrackPieceRow c = Catalogue(0, 2, 0, -160, 16, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankLeft, 0x0802, 21, 109, 109, 547072, 673);
        rows[27] = Piece(c, Helix(Turn5, -2, -2), HelixLine(c, 64, -1024));
    }
    {  // 94
        const TrackPieceRow c = Catalogue(0, 2, 0, 160, 16, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankRight, 0x0804, 21, 110, 110, 547072, 673);
        rows[28] = Piece(c, Mirror(Helix(Turn5, -2, -2)), HelixLine(c, 64, 1024));
    }
    {  // 95
        // Climbs 64 along a quarter arc of radius 16, about 25 units of ground, where the steep
        // straight of row 70 has 32. The end offset stays 0, 0 because the track enters and leaves
        // through edges of one tile.
        const TrackPieceRow c = Catalogue(0, 3, 0, 0, 0, 64, TrackSlopeSteepUp, TrackSlopeSteepUp, TrackBankNone, TrackBankNone, 0x0152, 0, 3, 3, 126976, 0);
        rows[29] = Piece(c, OneTile, TurnLine(c, 16, -1024, 0));
    }
    {  // 96
        const TrackPieceRow c = Catalogue(0, 1, 0, 0, 0, 64, TrackSlopeSteepUp, TrackSlopeSteepUp, TrackBankNone, TrackBankNone, 0x0154, 0, 4, 4, 126976, 0);
        rows[30] = Piece(c, OneTile, TurnLine(c, 16, 1024, 0));
    }
    {  // 97
        const TrackPieceRow c = Catalogue(0, 3, 0, 0, 64, 0, TrackSlopeSteepDown, TrackSlopeSteepDown, TrackBankNone, TrackBankNone, 0x0132, 0, 3, 3, 126976, 0);
        rows[31] = Piece(c, OneTile, TurnLine(c, 16, -1024, 0));
    }
    {  // 98
        const TrackPieceRow c = Catalogue(0, 1, 0, 0, 64, 0, TrackSlopeSteepDown, TrackSlopeSteepDown, TrackBankNone, TrackBankNone, 0x0134, 0, 4, 4, 126976, 0);
        rows[32] = Piece(c, OneTile, TurnLine(c, 16, 1024, 0));
    }
    {  // 99
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 24, 115, 115, 90112, 674);
        rows[33] = WithSideWalls(Piece(c, OneTile, StraightLine(c, 1)));
    }
    {  // 100
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 25, 116, 116, 196608, 675);
        rows[34] = WithSideWalls(Piece(c, OneTile, StraightLine(c, 1)));
    }
    {  // 101
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0200, 0, 0, 0, 65536, 0);
        // The 0x0F is put on the built row, separately from the 0x0200 that c carries.
        rows[35] = WithSequenceFlags(Piece(c, OneTile, StraightLine(c, 1)), 0x0F);
    }
    {  // 102
        // Both ends are flat although they differ by 16 in height, so this curve joins flat track
        // directly, with no easing piece. Four such quarters make a full circle and gain 64.
        const TrackPieceRow c = Catalogue(0, 3, -64, -64, 0, 16, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankLeft, 0x0802, 22, 118, 118, 273539, 672);
        rows[36] = Piece(c, Turn5, TurnLine(c, 64, -1024, 16));
    }
    {  // 103
        const TrackPieceRow c = Catalogue(0, 1, -64, 64, 0, 16, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankRight, 0x0804, 22, 119, 119, 273539, 672);
        rows[37] = Piece(c, Mirror(Turn5), TurnLine(c, 64, 1024, 16));
    }
    {  // 104
        const TrackPieceRow c = Catalogue(0, 3, -64, -64, 16, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankLeft, TrackBankLeft, 0x0802, 22, 120, 120, 273539, 673);
        rows[38] = Piece(c, Turn5, TurnLine(c, 64, -1024, 16));
    }
    {  // 105
        const TrackPieceRow c = Catalogue(0, 1, -64, 64, 16, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankRight, TrackBankRight, 0x0804, 22, 121, 121, 273539, 673);
        rows[39] = Piece(c, Mirror(Turn5), TurnLine(c, 64, 1024, 16));
    }
    {  // 106
        // Rows 106 to 109 repeat the tiles, path and heights of rows 102 to 105 without the bank,
        // so they connect to level track where the earlier four need banked neighbours.
        const TrackPieceRow c = Catalogue(0, 3, -64, -64, 0, 16, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0802, 23, 122, 122, 273539, 676);
        rows[40] = Piece(c, Turn5, TurnLine(c, 64, -1024, 16));
    }
    {  // 107
        const TrackPieceRow c = Catalogue(0, 1, -64, 64, 0, 16, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0804, 23, 123, 123, 273539, 677);
        rows[41] = Piece(c, Mirror(Turn5), TurnLine(c, 64, 1024, 16));
    }
    {  // 108
        const TrackPieceRow c = Catalogue(0, 3, -64, -64, 16, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0802, 23, 124, 124, 273539, 678);
        rows[42] = Piece(c, Turn5, TurnLine(c, 64, -1024, 16));
    }
    {  // 109
        const TrackPieceRow c = Catalogue(0, 1, -64, 64, 16, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0804, 23, 125, 125, 273539, 679);
        rows[43] = Piece(c, Mirror(Turn5), TurnLine(c, 64, 1024, 16));
    }
    {  // 110
        // A base has no travel of its own: the heights are equal, the slopes are flat and BaseLine
        // takes no arguments. The BaseLine rows from here to 122 share direction 2 and end y 32.
        // Their fifteenth argument is 65536 times the number of tiles: 4 for 2x2, 16 for 4x4, 8
        // for 2x4, 5 for 5x1. A new size needs that value set by hand.
        const TrackPieceRow c = Catalogue(0, 2, 0, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 0, 255, 255, 262144, 680);
        rows[44] = WithBaseSides(Piece(c, Base2x2, BaseLine()));
    }
    {  // 111
        const TrackPieceRow c = Catalogue(0, 2, 0, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 0, 255, 255, 1048576, 681);
        rows[45] = WithBaseSides(Piece(c, Base4x4, BaseLine()));
    }
    {  // 112
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 152, 128, 128, 143360, 682);
        rows[46] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 113
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 152, 129, 129, 118784, 683);
        rows[47] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 114
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0200, 26, 0, 0, 196608, 684);
        rows[48] = WithSideWalls(Piece(c, OneTile, StraightLine(c, 1)));
    }
    {  // 115
        const TrackPieceRow c = Catalogue(0, 2, 0, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0200, 0, 255, 255, 524288, 685);
        rows[49] = WithBaseSides(Piece(c, Base2x4, BaseLine()));
    }
    {  // 116
        const TrackPieceRow c = Catalogue(0, 2, 0, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 0, 255, 255, 327680, 686);
        rows[50] = WithBaseSides(Piece(c, Base5x1, BaseLine()));
    }
    {  // 117
        const TrackPieceRow c = Catalogue(0, 0, -128, 0, 16, 16, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 27, 0, 0, 393216, 651);
        // The steps must agree with c. Forward, 16 + 32 + 64 + 32 + 16 = 160, which is five tiles
        // and an end x of -128. In height the path starts at 16, drops to 0 for the middle 64
        // units and climbs back to 16, the value of both startZ and endZ.
        rows[51] = Piece(c, Straight(5), Segments({Line(16, 0), Line(32, -16), Line(64, 0), Line(32, 16), Line(16, 0)}));
    }
    {  // 118
        // Row 121 is identical to this one and row 122 to row 119. Each still needs its own slot,
        // since the position gives the piece number. Rows 118 and 121 are also the two that pass
        // true to WithBaseSides.
        const TrackPieceRow c = Catalogue(0, 2, 0, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 0, 255, 255, 65536, 0);
        rows[52] = WithBaseSides(Piece(c, OneTile, BaseLine()), true);
    }
    {  // 119
        const TrackPieceRow c = Catalogue(0, 2, 0, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 0, 255, 255, 262144, 687);
        rows[53] = WithBaseSides(Piece(c, Base4x1, BaseLine()));
    }
    {  // 120
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 152, 0, 0, 126976, 688);
        rows[54] = Piece(c, OneTile, StraightLine(c, 1));
    }
    {  // 121
        const TrackPieceRow c = Catalogue(0, 2, 0, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 0, 255, 255, 65536, 0);
        rows[55] = WithBaseSides(Piece(c, OneTile, BaseLine()), true);
    }
    {  // 122
        const TrackPieceRow c = Catalogue(0, 2, 0, 32, 0, 0, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 0, 255, 255, 262144, 687);
        rows[56] = WithBaseSides(Piece(c, Base4x1, BaseLine()));
    }
    {  // 123
        // Uses the same 3x3 tiles and height as row 66 but leaves flat instead of vertical, and
        // takes BaseLine. It differs from the other BaseLine rows in its offsets, and its
        // fifteenth argument is 8 x 65536, not 9.
        const TrackPieceRow c = Catalogue(0, 0, 32, 0, 0, 96, TrackSlopeFlat, TrackSlopeFlat, TrackBankNone, TrackBankNone, 0x0000, 0, 255, 255, 524288, 0);
        rows[57] = WithBaseSides(Piece(c, Base3x3(96), BaseLine()));
    }
    {  // 124
        const TrackPieceRow c = Catalogue(0, 0, -160, 0, 0, 240, TrackSlopeFlat, TrackSlopeVerticalUp, TrackBankNone, TrackBankNone, 0x0040, 170, 141, 0, 491520, 689);
        // The rises add up to endZ: 0 + 48 + 128 + 64 = 240. The forward steps add up to 208,
        // which is six tiles and a half, so the vertical part stands in the middle of the seventh
        // tile. The end x of -160 counts the six full tiles: 32 - 6 x 32.
        rows[58] = Piece(c, SlopeToVertical, Segments({Line(48, 0), Line(96, 48), Line(64, 128), Line(0, 64)}));
    }
    {  // 125
        const TrackPieceRow c = Catalogue(0, 0, 32, 0, 0, 80, TrackSlopeVerticalUp, TrackSlopeVerticalUp, TrackBankNone, TrackBankNone, 0x0040, 170, 141, 141, 65536, 690);
        rows[59] = Piece(c, VerticalUp(c.coords.endZ), Segments({Line(0, c.coords.endZ)}), 0, 31, 31, 0);
    }
    {  // 126
        const TrackPieceRow c = Catalogue(0, 0, 32, 0, 0, 32, TrackSlopeVerticalUp, TrackSlopeVerticalUp, TrackBankNone, TrackBankNone, 0x0040, 0, 0, 0, 69632, 0);
        rows[60] = Piece(c, VerticalUp(c.coords.endZ), Segments({Line(0, c.coords.endZ)}), 0, 31, 31, 0);
    }
    {  // 127
        const TrackPieceRow c = Catalogue(0, 0, 32, 0, 32, 0, TrackSlopeVerticalDown, TrackSlopeVerticalDown, TrackBankNone, TrackBankNone, 0x0020, 0, 0, 0, 69632, 0);
        // The tile helper is given the positive height in startZ, while the path takes it negated,
        // so the track descends 32 through the same tiles that row 126 climbs. Using endZ here
        // would give a height of 0.
        rows[61] = Piece(c, VerticalUp(c.coords.startZ), Segments({Line(0, -c.coords.startZ)}), 0, 31, 31, 0);
    }
    {  // 128
        const TrackPieceRow c = Catalogue(0, 0, 32, 0, 0, 56, TrackSlopeSteepUp, TrackSlopeVerticalUp, TrackBankNone, TrackBankNone, 0x0120, 0, 0, 0, 114688, 0);
        // The first step goes 16 forward to the middle of the tile while climbing 32, and the
        // second goes straight up by 24. Together they make the 56 that appears in c and in
        // VerticalUp, three numbers to keep equal.
        rows[62] = Piece(c, VerticalUp(56), Segments({Line(16, 32), Line(0, 24)}));
    }
    {  // 129
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 56, 0, TrackSlopeVerticalDown, TrackSlopeSteepDown, TrackBankNone, TrackBankNone, 0x0120, 0, 0, 0, 114688, 0);
        // This is row 128 travelled backwards: the steps come in reverse order with their heights
        // negated. The end x is 0 and not 32, because the path starts in the middle of the tile
        // and runs out to its edge, so the tile is OneTile and not VerticalUp.
        rows[63] = Piece(c, OneTile, Segments({Line(0, -24), Line(16, -32)}), 0, 31, 31, 0);
    }
    {  // 130
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 0, 56, TrackSlopeVerticalUp, TrackSlopeSteepUp, TrackBankNone, TrackBankNone, 0x0020, 0, 0, 0, 114688, 0);
        rows[64] = Piece(c, OneTile, Segments({Line(0, 24), Line(16, 32)}), 0, 31, 31, 0);
    }
    {  // 131
        const TrackPieceRow c = Catalogue(0, 0, 32, 0, 56, 0, TrackSlopeSteepDown, TrackSlopeVerticalDown, TrackBankNone, TrackBankNone, 0x0020, 0, 0, 0, 114688, 0);
        // Reverses row 130 in the same way, with 16 forward and 32 down, then 24 straight down. It
        // ends vertical inside its tile, which brings back the end x of 32 and the VerticalUp
        // tiles.
        rows[65] = Piece(c, VerticalUp(56), Segments({Line(16, -32), Line(0, -24)}));
    }
    {  // 132
        // Has the shape of row 64, from flat to steep down with a drop of 24. The values after the
        // banks differ, and 147456 is one and a half times the 98304 of that row.
        const TrackPieceRow c = Catalogue(0, 0, 0, 0, 24, 0, TrackSlopeFlat, TrackSlopeSteepDown, TrackBankNone, TrackBankNone, 0x0120, 172, 0, 0, 147456, 691);
        rows[66] = Piece(c, OneTile, StraightLine(c, 1));
    }
    return rows;
}

}  // namespace

// Slot 0 holds piece 66, so a lookup by piece number has to subtract 66 first. The size here, the
// return type of MakeRows and its local array must all say 67, or the build fails.
constexpr std::array<TrackPieceRow, 67> TrackPieceRowsSpecial = MakeRows();
