// Encoding the painted images with the game's own encoders.
#include "image_files.h"

#include <cstring>
#include <limits>

#include "asset_art.h"
#include "draw/image_codec.h"
#include "draw/image_store.h"

// Paints every image number in order, turns the ones marked for row runs into their encoded form,
// and appends the bytes to one growing data block. The index has its full size from the start, and
// each number's record is copied to its own slot, holding where its bytes begin. Images with
// another encoding go in as raw pixels. A failure returns with both buffers partly filled, so the
// caller must not use them.
bool BuildImageFiles(const AssetCatalogue& catalogue, ImageFiles& files, std::string& error) {
    files.index.assign(ImageIndexFileBytes, 0);
    files.data.clear();
    std::vector<std::uint8_t> encoded;
    for (int number = 0; number < ImageCount; ++number) {
        PaintedImage image = PaintAsset(catalogue, number);
        std::uint16_t flags = image.flags;
        const std::vector<std::uint8_t>* bytes = &image.pixels;
        if (image.encoding == PaintedRowRuns) {
            if (!EncodeRowRunImage(image.pixels, image.covered, image.width, image.height, encoded)) {
                error = "image " + std::to_string(number) + " cannot be held as row runs";
                return false;
            }
            flags |= ImageFlagRowRuns;
            bytes = &encoded;
        }
        // The record's offset has 32 bits, so the size is checked before the cast, which would
        // otherwise wrap without notice.
        if (files.data.size() + bytes->size() > std::numeric_limits<std::uint32_t>::max()) {
            error = "the image data pass 4 GB";
            return false;
        }
        const ImageFileRecord record{.dataOffset = static_cast<std::uint32_t>(files.data.size()),
                                     .width = image.width, .height = image.height, .xOffset = image.xOffset,
                                     .yOffset = image.yOffset, .flags = flags, .smallerImage = image.smallerImage};
        std::memcpy(files.index.data() + static_cast<std::size_t>(number) * sizeof record, &record, sizeof record);
        files.data.insert(files.data.end(), bytes->begin(), bytes->end());
    }
    return true;
}
