// park-picture ROOT OUTDIR [FLAGS [TILE-X TILE-Y]]: pictures of the test park in the four rotations
// at the three zooms (park_r<rotation>_z<zoom>.png), with the viewport flags FLAGS (a number),
// centred on the given tile.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "park_picture.h"
#include "test_park.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4 && argc != 6) {
        std::fputs("usage: park-picture ROOT OUTDIR [VIEWPORT-FLAGS [TILE-X TILE-Y]]\n", stderr);
        return 2;
    }
    std::string error;
    if (!LoadPictureImages(argv[1], error)) {
        std::fprintf(stderr, "park-picture: %s\n", error.c_str());
        return 1;
    }
    auto flags = static_cast<std::uint16_t>(argc >= 4 ? std::strtoul(argv[3], nullptr, 0) : 0);
    TestParkCentre centre = BuildTestPark();
    if (argc == 6) {
        centre = {.x = std::atoi(argv[4]) * 32 + 16, .y = std::atoi(argv[5]) * 32 + 16, .z = 64};
    }
    for (int rotation = 0; rotation < 4; ++rotation) {
        for (int zoom = 0; zoom < 3; ++zoom) {
            ParkPicture picture = RenderParkPicture(centre.x, centre.y, centre.z, rotation, zoom, flags, 1024, 768);
            std::string path = std::string(argv[2]) + "/park_r" + std::to_string(rotation) + "_z" + std::to_string(zoom) + ".png";
            if (!WriteParkPicture(path, picture, error)) {
                std::fprintf(stderr, "park-picture: %s\n", error.c_str());
                return 1;
            }
        }
    }
    return 0;
}
