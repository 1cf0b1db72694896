// The shapes of a single family of pieces each, and the three tables of rows they fill.
// Included only by the row files and the piece lookup.
#pragma once

#include <array>

#include "rides/track_piece_build_internal.h"

namespace track_build {

constexpr int Up = TrackBankUpsideDown;

constexpr LineSpec TurnLine2(const TrackPieceRow& row, int radius, int turn, int leadIn, int leadOut) {
    const int bank0 = row.shape.startBank;
    const int bank1 = row.shape.endBank;
    return Segments({Banked(Line(leadIn, 0), bank0), Banked(Arc(radius, turn), bank0, bank0, bank1),
                     Banked(Line(leadOut, 0), bank1)});
}
constexpr LineSpec DiagonalLine(const TrackPieceRow& row) {
    return WithBanks(Grade(45, row.coords.endZ - row.coords.startZ, row.shape.startSlope, row.shape.endSlope),
                     row.shape.startBank, row.shape.endBank);
}
constexpr LineSpec CorkscrewLine(const TrackPieceRow& row, int turn, int via) {
    const int b0 = row.shape.startBank;
    const int b1 = row.shape.endBank;
    return Segments({Banked(Line(16, 0), b0), Banked(Arc(32, turn, row.coords.endZ - row.coords.startZ), b0, via, b1),
                     Banked(Line(16, 0), b1)});
}
constexpr LineSpec HeartlineLine(int via, int back) {
    return Segments({Line(16, 0), Banked(Line(80, 0), TrackBankNone, via, Up), Banked(Line(80, 0), Up, back, TrackBankNone),
                     Line(16, 0)});
}
constexpr LineSpec BaseLine() { return Segments({Line(32, 0)}); }
// Up from level into a vertical climb over the middle of the first tile.
constexpr LineSpec TowerBaseLine() { return Segments({Loop(16, 16, 0, 1024), Line(0, 80)}); }

// Vertical loop: a climb onto the loop, the loop moving one tile aside, a descent off it.
constexpr LineSpec LoopLine(int side) {
    const int drift = 8 * side;
    return Segments({Line(32, 16), Loop(18, 52, 0, 1024, drift), Reversed(Banked(Loop(18, 52, 1024, 2048, drift), Up)),
                     Reversed(Banked(Loop(18, 52, 2048, 3072, drift), Up)), Loop(18, 52, 3072, 4096, drift),
                     Line(32, -16)});
}
constexpr Footprint VerticalLoop = Tiles({{0, 0, 15, 0, 0, 16}, {-1, 0, 15, 0, 16, 32}, {-1, 0, 15, 0, 48, 48},
                                          {-1, 0, 15, 0, 96, 32}, {0, 0, 0x0C, 0, 96, 32}, {-1, -1, 0x03, 0, 96, 32},
                                          {0, -1, 15, 0, 96, 32}, {0, -1, 15, 0, 48, 48}, {0, -1, 15, 0, 16, 32},
                                          {-1, -1, 15, 0, 0, 16}});

// Half loops: up and over onto the way back, or down from the top.
constexpr LineSpec HalfLoopUpLine(const TrackPieceRow& row) {
    const int up = (row.coords.endZ - 16) / 2;
    return Segments({Line(32, 16), Loop(24, up, 0, 1024), Reversed(Banked(Loop(24, up, 1024, 2048), Up))});
}
constexpr Footprint HalfLoopUp(int endZ) {
    const int middle = (endZ - 24) / 16 * 8;
    return Tiles({{0, 0, 15, 0, 0, 16}, {-1, 0, 15, 0, 16, middle}, {-1, 0, 15, 0, 16 + middle, middle},
                  {-1, 0, 15, 0, endZ - 8, 16}});
}
constexpr LineSpec HalfLoopDownLine(const TrackPieceRow& row) {
    const int up = (-row.coords.endZ - 16) / 2;
    return Segments({Reversed(Banked(Loop(24, up, 2048, 3072), row.shape.startBank)),
                     Banked(Loop(24, up, 3072, 4096), row.shape.endBank), Banked(Line(32, -16), row.shape.endBank)});
}
constexpr Footprint HalfLoopDown(int endZ) {
    const int middle = (-endZ - 8) / 16 * 8;
    return Tiles({{0, 0, 15, 0, 0, 16}, {0, 0, 15, 0, -middle, middle}, {0, 0, 15, 0, -2 * middle, middle},
                  {1, 0, 15, 0, endZ, 16}});
}
// Large half loops: a steep climb moving one tile aside, vertical, and over the top.
constexpr LineSpec LargeHalfLoopUpLine(int drift) {
    return Segments({Line(4, 2), Line(65, 130, drift), Loop(32, 32, 724, 1024), Line(0, 126),
                     Reversed(Banked(Loop(8, 8, 1024, 2048), Up))});
}
constexpr Footprint LargeHalfLoopUp = Tiles({{0, 0, 15, 0, 0, 40}, {-1, 0, 15, 0, 40, 40}, {-1, -1, 15, 0, 64, 48},
                                             {-2, -1, 15, 0, 96, 48}, {-2, -1, 15, 0, 144, 48},
                                             {-2, -1, 15, 0, 192, 48}, {-2, -1, 15, 0, 240, 48}});
constexpr LineSpec LargeHalfLoopDownLine(int drift) {
    return Segments({Reversed(Banked(Loop(8, 8, 2048, 3072), Up)), Line(0, -126), Loop(32, 32, 3072, 3372),
                     Line(65, -130, drift), Line(4, -2)});
}
constexpr Footprint LargeHalfLoopDown = Tiles({{0, 0, 15, 0, 0, 16}, {0, 0, 15, 0, -64, 64}, {0, 0, 15, 0, -128, 64},
                                               {0, 0, 15, 0, -176, 48}, {1, 0, 15, 0, -216, 48},
                                               {1, -1, 15, 0, -248, 48}, {2, -1, 15, 0, -280, 48}});

// Transfers: out, a tight turn back and up (or down) onto the tile behind.
constexpr LineSpec TransferLine(int sign) {
    return Segments({Line(48, 8 * sign), Arc(7, -2048, 16 * sign), Arc(45, -370, 4 * sign), Arc(45, 370, 4 * sign)});
}
constexpr Footprint Transfer(int sign) {
    return sign > 0 ? Tiles({{0, 0, 15, 0, 0, 8}, {-1, 0, 15, 0, 0, 8}, {-1, 0, 15, 0, 8, 24}, {0, 0, 15, 0, 24, 16}})
                    : Tiles({{0, 0, 15, 0, 0, 0}, {-1, 0, 15, 0, -8, 8}, {-1, 0, 15, 0, -24, 16},
                             {0, 0, 15, 0, -32, 8}});
}

// Vertical track stands on its first tile; the second block lies on the tile behind, the one the
// end offset names, and holds no quarters.
constexpr Footprint VerticalUp(int height) {
    return Tiles({{0, 0, 15, 0, 0, height}, {1, 0, 0, 0, height, 0}});
}
constexpr Footprint SlopeToVertical = Tiles({{0, 0, 15, 0, 0, 0}, {-1, 0, 15, 0, 0, 8}, {-2, 0, 15, 0, 8, 16},
                                             {-3, 0, 15, 0, 24, 16}, {-4, 0, 15, 0, 40, 40},
                                             {-6, 0, 15, 0, 144, 96}, {-5, 0, 15, 0, 80, 64}});

// Flat ride bases and the like: level tiles, the first one where the piece is placed.
constexpr Footprint Base3x3(int clearance) {
    return Tiles({{0, 0, 15, 0, 0, clearance}, {-1, -1, 15, 0, 0, 0}, {0, -1, 15, 0, 0, 0}, {1, -1, 15, 0, 0, 0},
                  {-1, 0, 15, 0, 0, 0}, {-1, 1, 15, 0, 0, 0}, {0, 1, 15, 0, 0, 0}, {1, 1, 15, 0, 0, 0},
                  {1, 0, 15, 0, 0, 0}});
}
constexpr Footprint Level(std::initializer_list<TileSpec> specs) {
    Footprint fp = Tiles(specs);
    for (int i = 0; i < fp.count; ++i) fp.tiles[i].z = fp.tiles[i].clearance = 0;
    return fp;
}
constexpr Footprint Base2x2 = Level({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
constexpr Footprint Base4x4 = Level({{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {2, -1}, {-1, 0}, {1, 0}, {2, 0},
                                     {-1, 1}, {1, 1}, {2, 1}, {-1, 2}, {0, 2}, {1, 2}, {2, 2}, {0, 1}});
constexpr Footprint Base2x4 = Level({{0, 0}, {-1, 0}, {1, 0}, {2, 0}, {-1, 1}, {1, 1}, {2, 1}, {0, 1}});
constexpr Footprint Base5x1 = Level({{0, 0}, {0, -2}, {0, -1}, {0, 2}, {0, 1}});
constexpr Footprint Base4x1 = Level({{0, 0}, {0, -1}, {0, 2}, {0, 1}});
// Reversing sections: the main line and the siding beside it.
constexpr Footprint Reverser = Level({{0, 0}, {0, -1}, {-1, 0}, {-1, -1}, {-2, -1}, {-2, 0}});

}  // namespace track_build

extern const std::array<TrackPieceRow, 66> TrackPieceRowsLevel;
extern const std::array<TrackPieceRow, 67> TrackPieceRowsSpecial;
extern const std::array<TrackPieceRow, 80> TrackPieceRowsDiagonal;
