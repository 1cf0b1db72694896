// Pictures of the park through the game's own paint session: a viewport of a given rotation,
// zoom and view flags rendered into an 8-bit frame with the image set's palette.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "render/viewport.h"

struct ParkPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels = {};
    std::array<std::uint32_t, 256> palette = {};   // blue, green, red, 0
    Viewport viewport = {};                        // the view it shows, at screen (0, 0)
};

// Loads Data/ZPG1.DAT and Data/ZPG1I.DAT under `root` into the image table; false with the reason.
bool LoadPictureImages(const std::string& root, std::string& error);

// The view centred on world (x, y, z): ViewRotation is set to `rotation` and left so.
ParkPicture RenderParkPicture(int x, int y, int z, int rotation, int zoom, std::uint16_t viewFlags, int width, int height);

bool WriteParkPicture(const std::string& path, const ParkPicture& picture, std::string& error);
