// The one rotation of all views and the projection in it.
#include "world/view_rotation.h"

std::uint8_t ViewRotation;

ViewPoint ProjectToView(int x, int y, int z, int rotation) {
    switch (rotation & 3) {
    case 0: return {y - x, ((x + y) >> 1) - z};
    case 1: return {-x - y, ((y - x) >> 1) - z};
    case 2: return {x - y, ((-x - y) >> 1) - z};
    default: return {x + y, ((x - y) >> 1) - z};
    }
}

MapPoint ViewToMapAtHeight(int viewX, int viewY, int z, int rotation) {
    // Undoes ProjectToView with half the view x and the height added back: in rotation 0, (32, 64,
    // 16) projects to (32, 32), which gives h = 16, d = 48 and again (32, 64).
    int h = static_cast<std::int16_t>(viewX) >> 1;
    int d = viewY + z;
    switch (rotation & 3) {
    case 0: return {d - h, d + h};
    case 1: return {-d - h, d - h};
    case 2: return {h - d, -d - h};
    default: return {h + d, h - d};
    }
}
