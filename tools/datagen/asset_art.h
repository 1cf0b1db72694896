// Painting the catalogue's images: one painter per kind of art.
#pragma once

#include <cstdint>
#include <vector>

#include "draw/asset_catalogue.h"

enum PaintedEncoding : std::uint8_t {
    PaintedPlain,
    PaintedRowRuns,   // the covered pixels are stored; the rest are transparent
};

struct PaintedImage {
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t xOffset = 0;
    std::int16_t yOffset = 0;
    std::uint16_t flags = 0;                 // ImageFlag bits besides the encoding's
    std::uint16_t smallerImage = 0;
    PaintedEncoding encoding = PaintedPlain;
    std::vector<std::uint8_t> pixels = {};   // width x height, or a table's bytes
    std::vector<std::uint8_t> covered = {};  // row runs: 1 where a pixel is stored
};

// The image of a number: its row's art, or a placeholder labelled with the number when no one
// registered it.
PaintedImage PaintAsset(const AssetCatalogue& catalogue, int number);
