// The asset catalogue: every image number a subsystem uses, with what it depicts and the kind of
// art the data generator paints for it. Only the generator reads it; the game never does.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The kinds of art the generator knows how to paint. A row names one kind for all its images.
enum AssetArt : std::uint8_t {
    AssetArtPlaceholder,   // a box of the row's size labelled with its number: the art is to come
    AssetArtPalette,       // a palette image; param: AssetPaletteKind, the row's images the weather levels
    AssetArtColourMap,     // a colour map; param: the colour number of the row's first image
    AssetArtTextColours,   // the text colour table
    AssetArtGlyph,         // a font; param: its glyph offset; the row's images are characters 32..255
    AssetArtBlank,         // a transparent image of the row's size that shows nothing
    AssetArtLandTop,       // a land top per slope; param: LandTopArt bits (render/assets.h)
    AssetArtLandOverlay,   // an overlay per slope; param: LandOverlayArt
    AssetArtLandEdge,      // faces, outlines and tunnels of an edge style; param: LandEdgeArt bits
    AssetArtWater,         // the water surfaces; param: 0 plain, 1 for the underwater blend
    AssetArtLandMarker,    // marks, signs, rims and fences; param: LandMarkerArt
    AssetArtSupport,       // support pieces; param: SupportArt bits
    AssetArtBox,           // a shaded box of the box the painters give the image, learnt by running
                           // them in recording mode; param: ramp | shade << 8
    AssetArtLandTool,      // the land tool window's pictures; param: LandToolArt (world/assets.h)
    AssetArtSizeGrip,      // the size grip of resizable windows: ridges in the remap range
    AssetArtPath,          // path surfaces of a style by image offset; param: PathArt bits (render/assets.h)
    AssetArtEffect,        // effect sprites and litter; param: EffectArt
    AssetArtCount,
};

enum AssetPaletteKind : std::uint8_t {
    AssetPaletteGame,      // the whole game palette
    AssetPaletteCycle1,    // the colour cycles, one image per weather level 0..2
    AssetPaletteCycle2,
    AssetPaletteCycle3,
    AssetPaletteKindCount,
};

inline constexpr std::int32_t AssetNumberAllocated = -1;

struct AssetRow {
    std::int32_t first = AssetNumberAllocated;   // fixed first number, or chosen by the catalogue
    std::int32_t count = 1;
    AssetArt art = AssetArtPlaceholder;
    std::int32_t param = 0;
    std::int16_t width = 0;                      // placeholders and blanks; 0: the label's size
    std::int16_t height = 0;
    std::int16_t xOffset = 0;                    // with a size: where the box sits from the drawing point
    std::int16_t yOffset = 0;
    const char* depicts = "";                    // what the images show, for review
};

// Where each image number comes from once the catalogue is built.
struct AssetSlot {
    std::int32_t row = -1;     // index into AssetCatalogue::rows; -1: no one registered it
    std::int32_t index = 0;    // the image's place within its row
};

struct AssetCatalogue {
    std::vector<AssetRow> rows;     // every row, allocated rows with their numbers filled in
    std::vector<AssetSlot> slots;   // one per image number
};

// Collects the subsystems' tables: fixed rows first, in table order; then each allocated row
// takes the lowest run of unclaimed numbers that holds it. False, with the reason in `error`,
// when a row has no images, lies outside the image table, overlaps another row or finds no room.
bool BuildAssetCatalogue(std::span<const std::span<const AssetRow>> tables, AssetCatalogue& catalogue,
                         std::string& error);
