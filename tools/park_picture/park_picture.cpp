// Park pictures through the paint session.
#include "park_picture.h"

#include <fstream>
#include <iterator>

#include "draw/image_store.h"
#include "png_writer.h"
#include "render/paint_render.h"
#include "render/viewport.h"
#include "world/view_rotation.h"

namespace {

// Renders one view of the current park into an 8-bit frame and writes it as a PNG with the palette
// found in the image table. LoadPictureImages has to succeed before RenderParkPicture, which reads
// ImageTable for the colours. WriteParkPicture then takes its pixels and colours from the finished
// picture alone. ViewRotation and the two file buffers are globals, so they outlast each call.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The image table points into these for the rest of the run.
std::vector<std::uint8_t> IndexFile;
std::vector<std::uint8_t> DataFile;

}  // namespace

bool LoadPictureImages(const std::string& root, std::string& error) {
    if (!ReadFile(root + "/Data/ZPG1I.DAT", IndexFile) || !ReadFile(root + "/Data/ZPG1.DAT", DataFile)) {
        error = root + ": the image files cannot be read";
        return false;
    }
    if (!InstallImageTable(IndexFile, DataFile)) {
        error = root + ": the image files are refused";
        return false;
    }
    return true;
}

ParkPicture RenderParkPicture(int x, int y, int z, int rotation, int zoom, std::uint16_t viewFlags, int width, int height) {
    ParkPicture picture{.width = width, .height = height,
                        .pixels = std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), 0)};
    // Masked to a quarter turn, so 5 becomes 1. Set before the projection and the render, neither
    // of which gets a rotation argument.
    ViewRotation = static_cast<std::uint8_t>(rotation & 3);
    // One frame pixel spans 1 << zoom view units: 1024 x 768 at zoom 2 shows 4096 x 3072.
    Viewport viewport{.width = static_cast<std::uint16_t>(width), .height = static_cast<std::uint16_t>(height),
                      .viewWidth = static_cast<std::uint16_t>(width << zoom),
                      .viewHeight = static_cast<std::uint16_t>(height << zoom),
                      .zoom = static_cast<std::uint8_t>(zoom), .flags = viewFlags};
    ViewPoint view = MapToScreen(viewport, x, y, z);
    viewport.viewX = static_cast<std::int16_t>(view.x);
    viewport.viewY = static_cast<std::int16_t>(view.y);
    DrawingArea area{.bits = picture.pixels.data(), .x = 0, .y = 0, .width = static_cast<std::int16_t>(width),
                     .height = static_cast<std::int16_t>(height)};
    RenderViewportArea(area, viewport);
    picture.viewport = viewport;
    // The record's xOffset is the first palette index and its width the entry count: with first
    // 10, i = 2 reads bytes 6 to 8 and sets colour 12. Without data the palette stays zero.
    const ImageRecord& palette = ImageTable[PaletteImage];
    int first = palette.xOffset;
    for (int i = 0; i < palette.width && palette.data != nullptr; ++i) {
        const std::uint8_t* bgr = palette.data + 3 * i;
        if (first + i < 256) {
            picture.palette[static_cast<std::size_t>(first + i)] = bgr[0] | bgr[1] << 8 | bgr[2] << 16;
        }
    }
    return picture;
}

bool WriteParkPicture(const std::string& path, const ParkPicture& picture, std::string& error) {
    return WritePalettePng(path, picture.width, picture.height, picture.pixels, picture.palette, error);
}
