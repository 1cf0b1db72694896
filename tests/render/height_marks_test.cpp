#include <gtest/gtest.h>

#include "render/height_marks.h"

namespace {

// One range serves every painter: the highest track piece still gets its own mark, and nothing
// reaches past the range.
TEST(HeightMarks, EveryHeightHasItsMarkInsideTheRange) {
    struct Case {
        int markZ;
        int step;
    };
    constexpr Case cases[] = {{0, 0}, {15, 0}, {16, 1}, {16 + 3, 1}, {255 * 4 + 8, 64}, {255 * 4 + 8 + 3, 64}, {-5, 0}, {5000, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markZ);
        ImageId image = HeightMarkImage(c.markZ, 6);
        EXPECT_EQ(image, MakeImageId(HeightMarkImages + c.step, 6, 0, ImageIdRemap));
    }
    EXPECT_EQ(HeightMarkImageCount, 65);
}

}  // namespace
