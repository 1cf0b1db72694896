// The 19 scroll paths, laid out for the 64 x 32 sign faces of our sign art: level boards, and
// boards seen edge-on at the two slants of a tile edge (one row every two columns), with the
// text band of ColumnFontRows rows centred in the image. The art these follow is placeholder;
// when the signs are drawn, their faces must keep to these bands.
#include "draw/sign_cache_paths.h"

#include <iterator>

namespace {

struct SignFace {
    std::uint8_t firstColumn = 0;
    std::uint8_t columns = 0;
    std::int8_t slope = 0;          // +1: one row down every two columns; -1: one row up; 0: level
    std::uint8_t postColumn = 0;    // image columns [postColumn, postColumn + postColumns) lie
    std::uint8_t postColumns = 0;   // behind a post in front of the board: the text is hidden there
};

// Banners come in pairs: the odd path for an edge seen falling to the right, the even one for
// an edge rising to the right.
constexpr SignFace SignFaces[] = {
    {.firstColumn = 8, .columns = 32, .slope = +1},                                        // 0 queue sign, falling
    {.firstColumn = 24, .columns = 32, .slope = -1},                                       // 1 queue sign, rising
    {.firstColumn = 4, .columns = 56, .slope = 0},                                         // 2 ride entrance
    {.firstColumn = 8, .columns = 48, .slope = -1, .postColumn = 30, .postColumns = 4},    // 3 park entrance, rising
    {.firstColumn = 8, .columns = 48, .slope = +1, .postColumn = 30, .postColumns = 4},    // 4 park entrance, falling
    {.firstColumn = 16, .columns = 32, .slope = 0},                                        // 5 short level board
    {.firstColumn = 0, .columns = 64, .slope = 0},                                         // 6 full-width level board
    {.firstColumn = 14, .columns = 36, .slope = +1},                                       // 7 banner 1
    {.firstColumn = 14, .columns = 36, .slope = -1},                                       // 8
    {.firstColumn = 12, .columns = 40, .slope = +1},                                       // 9 banner 2
    {.firstColumn = 12, .columns = 40, .slope = -1},                                       // 10
    {.firstColumn = 16, .columns = 32, .slope = +1},                                       // 11 banner 3
    {.firstColumn = 16, .columns = 32, .slope = -1},                                       // 12
    {.firstColumn = 12, .columns = 40, .slope = +1},                                       // 13 banner 4
    {.firstColumn = 12, .columns = 40, .slope = -1},                                       // 14
    {.firstColumn = 14, .columns = 36, .slope = +1},                                       // 15 banner 5
    {.firstColumn = 14, .columns = 36, .slope = -1},                                       // 16
    {.firstColumn = 10, .columns = 44, .slope = +1},                                       // 17 banner 0
    {.firstColumn = 10, .columns = 44, .slope = -1},                                       // 18
};
static_assert(std::size(SignFaces) == TextImagePathCount);

constexpr std::array<TextImagePath, TextImagePathCount> MakePaths() {
    std::array<TextImagePath, TextImagePathCount> table{};
    for (int path = 0; path < TextImagePathCount; ++path) {
        const SignFace& face = SignFaces[static_cast<std::size_t>(path)];
        const int drop = face.slope == 0 ? 0 : (face.columns - 1) / 2;
        const int top = (TextImageHeight - ColumnFontRows - drop) / 2;
        const int firstRow = face.slope < 0 ? top + drop : top;
        int at = 0;
        for (int step = 0; step < face.columns; ++step) {
            const int column = face.firstColumn + step;
            const int row = firstRow + face.slope * (step / 2);
            const bool hidden = column >= face.postColumn && column < face.postColumn + face.postColumns;
            table[path][at++] =
                hidden ? TextImagePathSkip : static_cast<std::uint16_t>(row * TextImageWidth + column);
        }
        while (at < TextImagePathLength) {
            table[path][at++] = TextImagePathEnd;
        }
    }
    return table;
}

}  // namespace

constexpr std::array<TextImagePath, TextImagePathCount> TextImagePaths = MakePaths();
