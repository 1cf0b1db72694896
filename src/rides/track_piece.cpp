// The piece lookup over the three row tables.
#include "rides/track_piece.h"

#include <cassert>

#include "rides/track_piece_rows_internal.h"

// Maps one run of piece numbers onto three tables laid end to end; the check covers only their
// total size, not where each one ends.
static_assert(std::size(TrackPieceRowsLevel) + std::size(TrackPieceRowsSpecial) + std::size(TrackPieceRowsDiagonal) ==
              TrackPieceCount);

// Piece 100 reads special row 34 and piece 212 diagonal row 79; 66 and 133 must change with the
// table sizes. With NDEBUG the range check is gone.
const TrackPieceRow& GetTrackPieceRow(int piece) {
    assert(IsValidTrackPiece(piece));
    if (piece < 66) return TrackPieceRowsLevel[piece];
    if (piece < 133) return TrackPieceRowsSpecial[piece - 66];
    return TrackPieceRowsDiagonal[piece - 133];
}
