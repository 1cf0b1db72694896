/*
 * Writes small palette images with WritePalettePng and reads them back through libpng, so the file
 * is judged by an independent decoder. A second test gives sizes and paths that must be refused
 * with an error.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <array>
#include <filesystem>
#include <vector>

#include "png_writer.h"
#include "support/temp_folder.h"

TEST(PngWriter, PixelsComeBackThroughThePalette) {
    TempFolder folder;
    std::string path = folder.File("frame.png");
    std::array<std::uint32_t, 256> palette{};
    palette[0] = 0x00000000;
    palette[1] = 0x00FF0000;   // red (blue, green, red, 0 in memory order)
    palette[2] = 0x0000FF00;   // green
    palette[255] = 0x00102030;
    // Index 255 takes in the last palette entry, and the two rows differ, so swapped or flipped
    // rows would show.
    const std::uint8_t pixels[] = {0, 1, 2, 255, 2, 1};   // 3 x 2
    std::string error;
    ASSERT_TRUE(WritePalettePng(path, 3, 2, pixels, palette, error)) << error;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    // Set between the two read calls: it makes libpng expand the palette to three bytes a pixel,
    // and PNG_IMAGE_SIZE depends on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    const std::vector<std::uint8_t> expected = {
        0, 0, 0,         0xFF, 0, 0,  0, 0xFF, 0,
        0x10, 0x20, 0x30, 0, 0xFF, 0,  0xFF, 0, 0,
    };
    EXPECT_EQ(rgb, expected);
}

// The four pixels are too few for 3 x 2 but enough for 2 x 2, so the last call can fail only for
// its path.
TEST(PngWriter, RefusesAnEmptyFrameAndAnUnwritablePath) {
    TempFolder folder;
    std::array<std::uint32_t, 256> palette{};
    const std::uint8_t pixels[4] = {};
    std::string error;
    EXPECT_FALSE(WritePalettePng(folder.File("none.png"), 0, 0, pixels, palette, error));
    EXPECT_FALSE(std::filesystem::exists(folder.File("none.png")));
    EXPECT_FALSE(WritePalettePng(folder.File("short.png"), 3, 2, pixels, palette, error)) << "fewer pixels than the size";
    EXPECT_FALSE(WritePalettePng(folder.File("no/such/folder.png"), 2, 2, pixels, palette, error));
    EXPECT_NE(error.find("no/such/folder.png"), std::string::npos);
}
