// The height marks' image numbers.
#include "render/height_marks.h"

#include <algorithm>

ImageId HeightMarkImage(int markZ, std::uint8_t colour) {
    // The division drops the remainder: markZ 47 gives step 2. Negative heights take the first
    // image.
    int step = std::clamp(markZ / 16, 0, HeightMarkImageCount - 1);
    return MakeImageId(static_cast<std::uint32_t>(HeightMarkImages + step), colour, 0, ImageIdRemap);
}
