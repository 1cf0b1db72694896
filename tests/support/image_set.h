// Builds small image data sets (index and data file) with the game's own encoders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "draw/image_store.h"

struct ImageSetEntry {
    int number = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t xOffset = 0;
    std::int16_t yOffset = 0;
    std::uint16_t flags = 0;             // ImageFlagTransparent, ...SmallerWhenZoomed, ...HiddenWhenZoomed
    std::uint16_t smallerImage = 0;
    std::vector<std::uint8_t> pixels = {};    // width x height
    std::vector<std::uint8_t> covered = {};   // row runs: stored pixels (empty: the non-zero ones)
};

enum ImageSetEncoding { ImageSetPlain, ImageSetBackReferences, ImageSetRowRuns };

class ImageSet {
public:
    ImageSet();
    // Adds an image in the given encoding (the matching flag is set); fails the test if the
    // encoder refuses it.
    void Add(const ImageSetEntry& entry, ImageSetEncoding encoding);
    // Adds raw data bytes for a record (for damaged sets).
    void AddRaw(int number, const ImageFileRecord& record, const std::vector<std::uint8_t>& bytes);
    // Every colour map: colour c sends p to (p + c) mod 256, and 0 to 0 for odd colours.
    void AddColourMaps();

    std::vector<std::uint8_t> IndexBytes() const;
    const std::vector<std::uint8_t>& DataBytes() const { return data_; }
    ImageFileRecord& Record(int number) { return records_[static_cast<std::size_t>(number)]; }

    // Writes Data/ZPG1.DAT and Data/ZPG1I.DAT under `root`.
    void WriteFiles(const std::string& root) const;

private:
    std::vector<ImageFileRecord> records_;
    std::vector<std::uint8_t> data_;
};

// Points LoadSpriteData at Data/ZPG1.DAT and Data/ZPG1I.DAT under `root` (empty: at nothing).
void PointImageStoreAt(const std::string& root);

// The colour map that AddColourMaps stores for a colour.
std::uint8_t TestColourMap(int colour, int pixel);
