// The PNG writer, through libpng.
#include "png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// libpng reports errors by longjmp: nothing here may need a destructor.
bool WriteImage(std::FILE* file, std::int32_t width, std::int32_t height, const std::uint8_t* pixels,
                const png_color* colours) {
    // With no error handlers of our own, libpng prints its message and jumps to the setjmp below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // The jump target must be set before the first call that can fail. A later error returns here
    // with a non-zero value, and both structs are freed; the same branch handles a missing info
    // struct.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    for (std::int32_t y = 0; y < height; ++y) {
        // Rows are packed without padding, so row y starts at y * width. The multiplication is
        // widened so that a large picture does not overflow 32 bits.
        png_write_row(png, pixels + static_cast<std::ptrdiff_t>(y) * width);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePalettePng(const std::string& path, std::int32_t width, std::int32_t height,
                     std::span<const std::uint8_t> pixels, std::span<const std::uint32_t, 256> palette,
                     std::string& error) {
    // The signs are checked before the casts, as a negative size would turn into a huge unsigned
    // one.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        error = "no frame to write";
        return false;
    }
    png_color colours[256];
    for (std::size_t i = 0; i < 256; ++i) {
        // The casts keep the low byte: 0xB07030 gives red 0xB0, green 0x70 and blue 0x30.
        colours[i] = png_color{.red = static_cast<png_byte>(palette[i] >> 16),
                               .green = static_cast<png_byte>(palette[i] >> 8),
                               .blue = static_cast<png_byte>(palette[i])};
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    bool written = WriteImage(file, width, height, pixels.data(), colours);
    // Closing flushes what is still buffered, so a full disk may show only here. It must also come
    // before the removal of a failed file.
    if (std::fclose(file) != 0) written = false;
    if (!written) {
        std::remove(path.c_str());
        error = path + ": the PNG could not be written";
    }
    return written;
}
