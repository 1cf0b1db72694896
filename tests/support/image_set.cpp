/*
 * Gathers image records and their encoded bytes in memory, then hands them out as an index block
 * and a data block, as vectors or as two files. Add encodes the pixels and passes the result to
 * AddRaw, which gives each record its offset into the shared data; the colour maps take the same
 * way in. PointImageStoreAt installs a path callback that names the same two files under a chosen
 * root.
 */
#include "support/image_set.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "draw/image_codec.h"
#include "support/temp_folder.h"

ImageSet::ImageSet() : records_(ImageCount, ImageFileRecord{}) {}

void ImageSet::Add(const ImageSetEntry& entry, ImageSetEncoding encoding) {
    std::vector<std::uint8_t> bytes;
    std::uint16_t flags = entry.flags;
    switch (encoding) {
    case ImageSetPlain:
        bytes = entry.pixels;
        break;
    case ImageSetBackReferences:
        bytes = CompressBackReferences(entry.pixels);
        flags |= ImageFlagBackReferences;
        break;
    case ImageSetRowRuns:
        EXPECT_TRUE(EncodeRowRunImage(entry.pixels, entry.covered, entry.width, entry.height, bytes));
        flags |= ImageFlagRowRuns;
        break;
    }
    AddRaw(entry.number,
           ImageFileRecord{.dataOffset = 0, .width = entry.width, .height = entry.height, .xOffset = entry.xOffset,
                           .yOffset = entry.yOffset, .flags = flags, .smallerImage = entry.smallerImage},
           bytes);
}

// The caller's dataOffset is ignored: the bytes go at the end of data_, so the offset must be
// taken before the insert. Adding a number twice repoints its record and leaves the earlier bytes
// in data_.
void ImageSet::AddRaw(int number, const ImageFileRecord& record, const std::vector<std::uint8_t>& bytes) {
    ImageFileRecord stored = record;
    stored.dataOffset = static_cast<std::uint32_t>(data_.size());
    records_[static_cast<std::size_t>(number)] = stored;
    data_.insert(data_.end(), bytes.begin(), bytes.end());
}

// The sum wraps at 256: colour 2 sends pixel 255 to 258 % 256 = 2. Odd colours keep pixel 0 at 0;
// even ones move it, colour 0 to 1.
std::uint8_t TestColourMap(int colour, int pixel) {
    if (pixel == 0 && colour % 2 == 1) {
        return 0;
    }
    return static_cast<std::uint8_t>((pixel + colour + 1) % 256);
}

void ImageSet::AddColourMaps() {
    for (int colour = 0; colour < RemapColourCount; ++colour) {
        std::vector<std::uint8_t> map(ColourMapBytes);
        for (int pixel = 0; pixel < ColourMapBytes; ++pixel) {
            map[static_cast<std::size_t>(pixel)] = TestColourMap(colour, pixel);
        }
        AddRaw(RemapImageTable[colour], ImageFileRecord{.dataOffset = 0, .width = 256, .height = 1, .xOffset = 0,
                                                        .yOffset = 0, .flags = 0, .smallerImage = 0},
               map);
    }
}

std::vector<std::uint8_t> ImageSet::IndexBytes() const {
    std::vector<std::uint8_t> bytes(records_.size() * sizeof(ImageFileRecord));
    std::memcpy(bytes.data(), records_.data(), bytes.size());
    return bytes;
}

void ImageSet::WriteFiles(const std::string& root) const {
    std::filesystem::create_directories(root + "/Data");
    WriteWholeFile(root + "/Data/ZPG1.DAT", data_);
    WriteWholeFile(root + "/Data/ZPG1I.DAT", IndexBytes());
}

namespace {
std::string StoreRoot;
std::string StorePath;
// The returned pointer refers to StorePath, so it holds only until the next call rewrites that
// string.
const char* StoreFilePath(int fileNumber) {
    StorePath = StoreRoot.empty() ? "" : StoreRoot + (fileNumber == 0 ? "/Data/ZPG1.DAT" : "/Data/ZPG1I.DAT");
    return StorePath.c_str();
}
}  // namespace

void PointImageStoreAt(const std::string& root) {
    StoreRoot = root;
    ImageStoreFilePath = StoreFilePath;
}
