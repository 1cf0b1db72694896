// Filled rectangles: plain, checkered and recoloured, clipped to the area.
#include "draw/draw_rect.h"

#include <algorithm>
#include <cstring>

namespace {

// Writes solid, checkered or remapped pixels straight into an area's bits. Positions and sizes
// arrive in unzoomed units and are shifted right by the zoom to become pixels, and each row starts
// one pitch after the last: the visible columns plus lineSkip. FillRectangle rejects what lies
// outside, clips the rest and then runs the one loop its mode bits pick; ClearDrawingArea covers
// the area whole.
int PixelColumns(const DrawingArea& area) { return std::max<int>(area.width, 0) >> area.zoom; }
int PixelRows(const DrawingArea& area) { return std::max<int>(area.height, 0) >> area.zoom; }
int Pitch(const DrawingArea& area) { return PixelColumns(area) + area.lineSkip; }

// The colour map of a recolour, or null when the colour names none that can be read whole.
const std::uint8_t* RecolourMap(std::uint32_t colourAndMode) {
    const std::uint32_t colour = colourAndMode & 0x7F;
    if (colour >= static_cast<std::uint32_t>(RemapColourCount)) return nullptr;
    const ImageRecord& map = ImageTable[RemapImageTable[colour]];
    return map.data != nullptr && map.dataBytes >= ColourMapBytes ? map.data : nullptr;
}

}  // namespace

void ClearDrawingArea(DrawingArea* area, std::uint8_t colour) {
    if (area == nullptr || area->bits == nullptr) return;
    const int columns = PixelColumns(*area);
    std::uint8_t* row = area->bits;
    for (int y = 0; y < PixelRows(*area); ++y, row += Pitch(*area)) {
        // Only the visible columns are set; the lineSkip bytes between rows keep their contents.
        std::memset(row, colour, static_cast<std::size_t>(columns));
    }
}

void FillRectangle(std::int16_t left, std::int16_t right, std::int16_t top, std::int16_t bottom,
                   std::uint32_t colourAndMode, const DrawingArea* area) {
    if (area == nullptr || area->bits == nullptr || left > right || top > bottom) return;
    const int areaRight = area->x + area->width - 1;
    const int areaBottom = area->y + area->height - 1;
    if (right < area->x || left > areaRight || bottom < area->y || top > areaBottom) return;
    const int clippedLeft = std::max<int>(left, area->x);
    const int clippedTop = std::max<int>(top, area->y);
    const int zoom = area->zoom;
    const int firstColumn = (clippedLeft - area->x) >> zoom;
    const int firstRow = (clippedTop - area->y) >> zoom;
    // The corners are inclusive, hence the + 1, and the shift rounds down: at zoom 1, columns 10
    // to 14 give 5 >> 1 = 2 pixels, and a rectangle one unit wide gives none.
    const int columns = (std::min(static_cast<int>(right), areaRight) - clippedLeft + 1) >> zoom;
    const int rows = (std::min(static_cast<int>(bottom), areaBottom) - clippedTop + 1) >> zoom;
    const int pitch = Pitch(*area);
    std::uint8_t* row = area->bits + firstRow * pitch + firstColumn;
    const auto colour = static_cast<std::uint8_t>(colourAndMode & FillColourMask);

    // Checkered is tested first, so it wins when both mode bits are set.
    if (colourAndMode & FillCheckered) {
        // The parity counts from the unclipped corner, so clipping never shifts the pattern.
        const int cornerColumn = (left - area->x) >> zoom;
        const int cornerRow = (top - area->y) >> zoom;
        for (int y = 0; y < rows; ++y, row += pitch) {
            // With left = -3 on an area at 0, top and zoom 0, the first row has skip (0 + 3) & 1 =
            // 1: column 1 is four from the corner.
            const int skip = (firstColumn - cornerColumn + firstRow + y - cornerRow) & 1;
            for (int x = skip; x < columns; x += 2) row[x] = colour;
        }
    } else if (colourAndMode & FillRecolour) {
        const std::uint8_t* map = RecolourMap(colourAndMode);
        if (map == nullptr) return;
        for (int y = 0; y < rows; ++y, row += pitch) {
            for (int x = 0; x < columns; ++x) row[x] = map[row[x]];
        }
    } else {
        for (int y = 0; y < rows; ++y, row += pitch) {
            // An area of negative width can get past the tests above with a negative count, which
            // would turn into a huge size here.
            std::memset(row, colour, static_cast<std::size_t>(std::max(columns, 0)));
        }
    }
}
