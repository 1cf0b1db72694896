// The one rotation of all views and the one projection between the world and the views, used by
// the sprites' screen boxes, the paint session and the viewports alike. The viewport code turns
// the rotation.
#pragma once

#include <cstdint>

extern std::uint8_t ViewRotation;   // 0..3

// View coordinates: whole-view pixels at zoom 0.
struct ViewPoint {
    int x = 0;
    int y = 0;
};

struct MapPoint {
    int x = 0;   // world units
    int y = 0;
};

// World (x, y, z) to view coordinates in a rotation; halving rounds towards minus infinity.
ViewPoint ProjectToView(int x, int y, int z, int rotation);

// The world (x, y) at height z that projects to the view point: exact for view points with an
// even x; an odd x is taken as the even one below it.
MapPoint ViewToMapAtHeight(int viewX, int viewY, int z, int rotation);
