/*
 * Checks the built-in cursor pictures: each known resource number gives a square image with its
 * hot spot inside, and other numbers give a null picture.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/cursor_images.h"

TEST(CursorImages, EveryCursorResourceHasAPictureOfItsOwn) {
    // The set compares pixel contents, so two identical pictures collapse into one entry and the
    // final count falls short.
    std::set<std::vector<std::uint8_t>> pictures;
    for (std::int32_t resource : GameCursorResources) {
        SCOPED_TRACE(resource);
        HostCursorImage image = CursorImageForResource(resource);
        // This has to be an ASSERT: the copy below reads through the pointer, and the loop would
        // go on after a mere EXPECT.
        ASSERT_NE(image.pixels, nullptr);
        ASSERT_EQ(image.width, CursorImageSize);
        ASSERT_EQ(image.height, CursorImageSize);
        ASSERT_GE(image.hotX, 0);
        ASSERT_LT(image.hotX, image.width);
        ASSERT_GE(image.hotY, 0);
        ASSERT_LT(image.hotY, image.height);
        // One byte per pixel with no padding between rows, so width times height bytes are the
        // whole picture.
        std::vector<std::uint8_t> pixels(image.pixels, image.pixels + image.width * image.height);
        int shown = 0;
        for (std::uint8_t pixel : pixels) {
            EXPECT_LE(pixel, 2) << "clear, black or white";
            shown += pixel != 0;
        }
        EXPECT_GT(shown, 20) << "something to see";
        pictures.insert(pixels);
    }
    EXPECT_EQ(pictures.size(), static_cast<std::size_t>(GameCursorCount)) << "each can be told apart";
}

TEST(CursorImages, TheArrowComesFirstAndPointsFromItsTip) {
    HostCursorImage arrow = CursorImageForResource(GameCursorResources[0]);
    EXPECT_EQ(GameCursorResources[0], 116);
    EXPECT_EQ(arrow.hotX, 0);
    EXPECT_EQ(arrow.hotY, 0);
    // Pixel 0 is row 0, column 0, the same place as the hot spot; a clear pixel there would make
    // the arrow point from empty space.
    EXPECT_NE(arrow.pixels[0], 0) << "the tip is the hot spot";
}

TEST(CursorImages, ANumberThatIsNoCursorHasNoPicture) {
    for (std::int32_t resource : {0, 108, 111, 160, -1}) {
        EXPECT_EQ(CursorImageForResource(resource).pixels, nullptr) << resource;
    }
}
