// Placeholder cursor pictures: the arrow, the hand, the resize arrow and the cross-hair drawn out;
// every other cursor is the cross-hair labelled with its load index, so that it can be told apart.
#include "platform/cursor_images.h"

#include <array>
#include <string_view>

namespace {

// Builds a table of cursor pictures from text drawings at compile time and looks them up by
// resource number. Draw turns rows of characters into pixel codes, LabelledCross adds a two-digit
// plate to the cross-hair, and MakeCursorPictures chooses between them by load index and stamps
// each picture with its resource. CursorImageForResource then hands out pointers into that table,
// so no picture is drawn or copied at run time. Clear has to stay 0, because pixels that no
// drawing reaches keep their zero initial value.
constexpr std::uint8_t Clear = 0;
constexpr std::uint8_t Black = 1;
constexpr std::uint8_t White = 2;

// Pixels run row by row from the top left, and the hot spot counts in the same pixels. The
// resource stays 0 until MakeCursorPictures fills it in.
struct CursorPicture {
    std::int32_t resource = 0;
    std::int32_t hotX = 0;
    std::int32_t hotY = 0;
    std::array<std::uint8_t, CursorImageSize * CursorImageSize> pixels{};
};

// 'X' black, 'o' white, anything else clear.
template <std::size_t Rows>
constexpr CursorPicture Draw(const std::string_view (&art)[Rows], std::int32_t hotX, std::int32_t hotY) {
    // Too many rows stop the build, while columns beyond the picture's width are cut off by the
    // loop.
    static_assert(Rows <= CursorImageSize);
    CursorPicture picture{.hotX = hotX, .hotY = hotY};
    for (std::size_t y = 0; y < Rows; ++y) {
        for (std::size_t x = 0; x < art[y].size() && x < CursorImageSize; ++x) {
            char c = art[y][x];
            // Row 2, column 1 of the arrow is 'o', so pixel 2 * 32 + 1 = 65 becomes White.
            picture.pixels[y * CursorImageSize + x] = c == 'X' ? Black : c == 'o' ? White : Clear;
        }
    }
    return picture;
}

constexpr std::string_view ArrowArt[] = {
    "X",
    "XX",
    "XoX",
    "XooX",
    "XoooX",
    "XooooX",
    "XoooooX",
    "XooooooX",
    "XoooooooX",
    "XooooooooX",
    "XoooooooooX",
    "XooooooXXXXX",
    "XoooXooX",
    "XooXXooX",
    "XoX  XooX",
    "XX   XooX",
    "X     XooX",
    "      XooX",
    "       XX",
};

// The hot spot (5, 0) is the left pixel of the fingertip in the top row.
constexpr std::string_view HandArt[] = {
    "     XX",
    "    XooX",
    "    XooX",
    "    XooX",
    "    XooXXX",
    "    XooXooXXX",
    "    XooXooXooXX",
    " XX XooXooXooXoX",
    "XooXXoooooooXooX",
    "XoooXooooooooooX",
    " XooXooooooooooX",
    "  XoooooooooooX",
    "  XoooooooooooX",
    "   XooooooooooX",
    "   XoooooooooX",
    "    XooooooooX",
    "    XooooooooX",
    "    XXXXXXXXXX",
};

// The drawing is 15 pixels square and its hot spot (7, 7) is the centre.
constexpr std::string_view ResizeArt[] = {
    "XXXXXXX",
    "XoooooX",
    "XooooX",
    "XoooX",
    "XooXoX",
    "XoX XoX",
    "XX   XoX",
    "      XoX",
    "       XoX   XX",
    "        XoX XoX",
    "         XoXooX",
    "          XoooX",
    "         XooooX",
    "        XoooooX",
    "        XXXXXXX",
};

// The empty strings are clear rows that keep the gap around the middle. Without them the centre
// pixel would leave row 8, where the hot spot (8, 8) expects it.
constexpr std::string_view CrossArt[] = {
    "       oXo",
    "       oXo",
    "       oXo",
    "       oXo",
    "       oXo",
    "       oXo",
    "",
    "oooooo     oooooo",
    "XXXXXX  X  XXXXXX",
    "oooooo     oooooo",
    "",
    "       oXo",
    "       oXo",
    "       oXo",
    "       oXo",
    "       oXo",
    "       oXo",
};

// Indexed by digit, then row, then column. Each digit is 3 wide and 5 high.
constexpr std::string_view DigitArt[10][5] = {
    {"XXX", "X X", "X X", "X X", "XXX"}, {" X ", "XX ", " X ", " X ", "XXX"}, {"XXX", "  X", "XXX", "X  ", "XXX"},
    {"XXX", "  X", "XXX", "  X", "XXX"}, {"X X", "X X", "XXX", "  X", "  X"}, {"XXX", "X  ", "XXX", "  X", "XXX"},
    {"XXX", "X  ", "XXX", "X X", "XXX"}, {"XXX", "  X", "  X", "  X", "  X"}, {"XXX", "X X", "XXX", "X X", "XXX"},
    {"XXX", "X X", "XXX", "  X", "XXX"},
};

// White digits on a black plate below and right of the cross-hair.
constexpr CursorPicture LabelledCross(std::int32_t index) {
    CursorPicture picture = Draw(CrossArt, 8, 8);
    // The cross-hair fills columns and rows 0 to 16, so a plate from 18 leaves one clear pixel
    // between them. It ends at column 26 and row 24, inside the 32-pixel picture.
    constexpr std::int32_t PlateX = 18;
    constexpr std::int32_t PlateY = 18;
    for (std::int32_t y = 0; y < 7; ++y) {
        for (std::int32_t x = 0; x < 9; ++x) picture.pixels[(PlateY + y) * CursorImageSize + PlateX + x] = Black;
    }
    // Two places are always drawn, so index 7 shows as 07. An index above 99 would run past
    // DigitArt.
    const std::int32_t digits[2] = {index / 10, index % 10};
    for (std::int32_t place = 0; place < 2; ++place) {
        for (std::int32_t y = 0; y < 5; ++y) {
            for (std::int32_t x = 0; x < 3; ++x) {
                if (DigitArt[digits[place]][y][x] == 'X') {
                    // A step of 4 is a digit's 3 columns and one black column between. With the
                    // border the digits cover columns 19 to 21 and 23 to 25.
                    picture.pixels[(PlateY + 1 + y) * CursorImageSize + PlateX + 1 + place * 4 + x] = White;
                }
            }
        }
    }
    return picture;
}

// Load indexes the game gives a meaning: the arrow, the hand over something clickable, the
// window-resize corner and the construction cross-hair.
constexpr std::int32_t ArrowIndex = 0;
// These are positions in GameCursorResources, not resource numbers: index 3 is resource 112, 5 is
// 119 and 11 is 130. Reordering that table would give the drawings to other cursors.
constexpr std::int32_t HandIndex = 3;
constexpr std::int32_t ResizeIndex = 5;
constexpr std::int32_t CrossIndex = 11;

constexpr std::array<CursorPicture, GameCursorCount> MakeCursorPictures() {
    std::array<CursorPicture, GameCursorCount> pictures{};
    for (std::int32_t index = 0; index < GameCursorCount; ++index) {
        pictures[index] = index == ArrowIndex    ? Draw(ArrowArt, 0, 0)
                          : index == HandIndex   ? Draw(HandArt, 5, 0)
                          : index == ResizeIndex ? Draw(ResizeArt, 7, 7)
                          : index == CrossIndex  ? Draw(CrossArt, 8, 8)
                                                 : LabelledCross(index);
        // Set after the drawing, since the assignment above replaces the whole picture, resource
        // included.
        pictures[index].resource = GameCursorResources[index];
    }
    return pictures;
}

// Being constexpr, the table has static storage, which keeps the pixel pointers handed out below
// valid for the whole run. An index outside a drawing or digit would stop the build.
constexpr auto CursorPictures = MakeCursorPictures();

}  // namespace

HostCursorImage CursorImageForResource(std::int32_t resource) {
    for (const CursorPicture& picture : CursorPictures) {
        if (picture.resource == resource) {
            return HostCursorImage{.pixels = picture.pixels.data(),
                                   .width = CursorImageSize,
                                   .height = CursorImageSize,
                                   .hotX = picture.hotX,
                                   .hotY = picture.hotY};
        }
    }
    // LoadCursorResource tests for the missing pixels and falls back to the host's arrow.
    return HostCursorImage{};
}
