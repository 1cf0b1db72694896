// Lines: an error-term walk along the longer axis, across-lines as clipped horizontal runs.
#include "draw/draw_line.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

struct LineClip {
    const DrawingArea& area;
    int right;    // exclusive, in the area's coordinates
    int bottom;
    int pitch;

    std::uint8_t* At(int x, int y) const { return area.bits + (y - area.y) * pitch + (x - area.x); }
    // Pixels firstX..lastX of row y that lie inside the area.
    void Run(int firstX, int lastX, int y, std::uint8_t colour) const {
        if (y < area.y || y >= bottom) return;
        firstX = std::max<int>(firstX, area.x);
        lastX = std::min(lastX, right - 1);
        if (firstX <= lastX) std::memset(At(firstX, y), colour, static_cast<std::size_t>(lastX - firstX + 1));
    }
};

}  // namespace

void DrawLine(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::uint8_t colour,
              const DrawingArea* area) {
    if (area == nullptr || area->bits == nullptr) return;
    // Lines are drawn pixel for pixel; a zoomed area is taken as its pixels, never overrun.
    const int columns = std::max<int>(area->width, 0) >> area->zoom;
    const LineClip clip{.area = *area,
                        .right = area->x + columns,
                        .bottom = area->y + (std::max<int>(area->height, 0) >> area->zoom),
                        .pitch = columns + area->lineSkip};
    if ((x1 < area->x && x2 < area->x) || (y1 < area->y && y2 < area->y) || (x1 >= clip.right && x2 >= clip.right) ||
        (y1 >= clip.bottom && y2 >= clip.bottom)) {
        return;
    }
    int dx = std::abs(x2 - x1);
    int dy = std::abs(y2 - y1);
    if (dx >= dy) {
        if (dx == 0) return;
        // Across-lines always run rightwards, which is why a leftward one keeps its end point.
        int x = x1;
        int y = y1;
        int yStep = y2 > y1 ? 1 : -1;
        if (x2 < x1) {
            x = x2;
            y = y2;
            yStep = -yStep;
        }
        int error = -(dx / 2);
        int runStart = x;
        for (int step = 0; step < dx; ++step, ++x) {
            error += dy;
            if (error > 0) {
                clip.Run(runStart, x, y, colour);
                runStart = x + 1;
                y += yStep;
                error -= dx;
            }
        }
        clip.Run(runStart, x - 1, y, colour);
        return;
    }
    const int xStep = x2 > x1 ? 1 : (x2 < x1 ? -1 : 0);
    const int yStep = y2 > y1 ? 1 : -1;
    int x = x1;
    int y = y1;
    int error = -(dy / 2);
    for (int step = 0; step < dy; ++step, y += yStep) {
        clip.Run(x, x, y, colour);
        error += dx;
        if (error > 0) {
            x += xStep;
            error -= dy;
        }
    }
}
