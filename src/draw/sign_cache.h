// The sign cache: scrolling texts of the park's signs rendered into the images 1,236 to 1,251,
// one per slot, for the painters of entrances, queue signs and banners.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "draw/image_store.h"
#include "draw/text_format.h"

inline constexpr int TextImageSlotCount = 16;
inline constexpr int TextImageWidth = 64;
inline constexpr int TextImageHeight = 32;
inline constexpr int TextImagePixels = TextImageWidth * TextImageHeight;
inline constexpr std::uint32_t TextImageFirst = 1236;
inline constexpr std::uint32_t TextImageZoomedOut = 1252;   // what a sign shows from afar
inline constexpr int TextImageArgBytes = 8;
inline constexpr int ColumnFontRows = 8;
inline constexpr int ColumnFontColumns = 8;

struct TextImageSlot {
    TextId textId = TextIdNone;                          // TextIdNone: the slot is empty
    std::array<std::uint8_t, TextImageArgBytes> args = {};
    std::uint16_t scrollOffset = 0;
    std::uint16_t path = 0;
    std::uint32_t lastUse = 0;
    std::uint8_t pixels[TextImagePixels] = {};
};

extern TextImageSlot TextImageCache[TextImageSlotCount];
extern std::uint32_t TextImageUseCounter;   // one more at every lookup
extern std::uint8_t SignPenColour;          // set by colour codes; carries over between renderings

// For each glyph of the small font, one byte per column: bit r set where row r is body.
extern std::uint8_t ColumnFont[224][ColumnFontColumns];

// The image of a scrolling sign text: `id` formatted with the 8 argument bytes, scrolled left by
// `scrollOffset` columns and laid along scroll path `path` (sign_cache_paths.h). A view zoomed
// out (zoom not 0) gets TextImageZoomedOut. Renders into the least recently used slot when no
// slot holds the same key; a path number outside the table gives an empty image.
ImageId GetTextImage(TextId id, std::uint16_t scrollOffset, int path, std::span<const std::uint8_t, TextImageArgBytes> args,
                     int zoom);

// Reads ColumnFont from the small font's glyph images (start-up, after the image store).
void BuildColumnFont();

// Empties every slot, points the slot images at the slots' pixels, and restarts the use counter
// and the pen colour (start-up and tests).
void ResetTextImageCache();
