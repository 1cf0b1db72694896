// The sign cache: lookup by key, least-recently-used replacement and the column renderer.
#include "draw/sign_cache.h"

#include <algorithm>
#include <cstring>

#include "draw/glyph_font.h"
#include "draw/image_draw.h"
#include "draw/sign_cache_paths.h"
#include "draw/text_draw_colours.h"
#include "draw/text_draw_format.h"
#include "draw/text_measure.h"

// Serves sign texts as images from a small set of slots. A lookup compares the whole key; on a
// miss the slot with the oldest use is given the new key, the text is formatted and its glyph
// columns are laid along the path into the slot's pixels. BuildColumnFont must have filled the
// column bits and ResetTextImageCache must have tied the image records to the slots before the
// results can be drawn. A returned image shows its text only until its slot is reused.
TextImageSlot TextImageCache[TextImageSlotCount];
std::uint32_t TextImageUseCounter;
std::uint8_t SignPenColour;
std::uint8_t ColumnFont[224][ColumnFontColumns];

namespace {

constexpr std::uint16_t NoPath = 0xFFFF;

bool HoldsKey(const TextImageSlot& slot, TextId id, std::uint16_t scrollOffset, std::uint16_t path,
              std::span<const std::uint8_t, TextImageArgBytes> args) {
    // The first test keeps an empty slot from matching a request for TextIdNone.
    return slot.textId != TextIdNone && slot.textId == id && slot.scrollOffset == scrollOffset &&
           slot.path == path && std::equal(args.begin(), args.end(), slot.args.begin());
}

// Lays the text's columns along the path, the first `scrollOffset` of them dropped, starting
// over at the text's start until the path ends. A pass over the text that yields no column ends
// the rendering too, so a text without glyphs cannot hold it up.
void RenderSign(TextImageSlot& slot, std::span<const std::uint8_t> text) {
    // Only set bits are drawn below, so the previous text must be wiped first.
    std::memset(slot.pixels, 0, sizeof slot.pixels);
    if (slot.path >= TextImagePathCount) {
        return;
    }
    const TextImagePath& path = TextImagePaths[slot.path];
    std::size_t step = 0;
    int toDrop = slot.scrollOffset;
    for (;;) {
        bool yielded = false;
        std::size_t position = 0;
        while (const std::size_t length = TextElementLength(text, position)) {
            const std::uint8_t byte = text[position];
            position += length;
            if (byte >= FirstTextColourCode && byte <= LastTextColourCode) {
                // Colour codes take effect even among dropped columns, so text that has scrolled
                // partly away keeps its colour.
                SignPenColour = TextColourEntry(byte - FirstTextColourCode, 0);
                continue;
            }
            if (byte < GlyphFirstCharacter) {
                continue;
            }
            const int glyph = byte - GlyphFirstCharacter;
            const int width = GlyphAdvance(TextFontSmall, byte);
            for (int column = 0; column < width; ++column) {
                yielded = true;
                // Dropped columns use no path step. With an offset of 10 and a text 4 columns
                // wide, two whole passes and two columns go, and the third column lands on the
                // first path entry.
                if (toDrop > 0) {
                    --toDrop;
                    continue;
                }
                const std::uint16_t entry = path[std::min(step++, path.size() - 1)];
                // The end value also lies in the skip range, so it has to be tested first.
                if (entry == TextImagePathEnd) {
                    return;
                }
                // A skipped column still uses up its step and its text column, so the text passes
                // behind a post instead of being pushed along.
                if (entry >= TextImagePathSkip) {
                    continue;
                }
                // An advance wider than the column font gives blank columns as spacing.
                const std::uint8_t bits = column < ColumnFontColumns ? ColumnFont[glyph][column] : 0;
                for (int row = 0; row < ColumnFontRows; ++row) {
                    // Path 2 starts at offset 772, row 12 and column 4; bit 7 then lands at 772 +
                    // 448 = 1220, row 19 of the same column.
                    const int pixel = entry + row * TextImageWidth;
                    if ((bits >> row & 1) && pixel < TextImagePixels) {
                        slot.pixels[pixel] = SignPenColour;
                    }
                }
            }
        }
        if (!yielded) {
            return;
        }
    }
}

}  // namespace

ImageId GetTextImage(TextId id, std::uint16_t scrollOffset, int path, std::span<const std::uint8_t, TextImageArgBytes> args,
                     int zoom) {
    if (zoom != 0) {
        return TextImageZoomedOut;
    }
    // Every path number outside the table becomes the same key, so such requests can share one
    // empty image.
    const std::uint16_t pathKey = path >= 0 && path < TextImagePathCount ? static_cast<std::uint16_t>(path) : NoPath;
    ++TextImageUseCounter;
    for (int index = 0; index < TextImageSlotCount; ++index) {
        TextImageSlot& slot = TextImageCache[index];
        if (HoldsKey(slot, id, scrollOffset, pathKey, args)) {
            slot.lastUse = TextImageUseCounter;
            return TextImageFirst + static_cast<ImageId>(index);
        }
    }
    int chosen = 0;
    for (int index = 0; index < TextImageSlotCount; ++index) {
        // Ties go to the higher index, so after a reset the slots fill from 15 down to 0.
        if (TextImageCache[index].lastUse <= TextImageCache[chosen].lastUse) {
            chosen = index;
        }
    }
    TextImageSlot& slot = TextImageCache[chosen];
    // The key is stored before rendering because RenderSign reads the path and scroll offset from
    // the slot.
    slot.textId = id;
    std::copy(args.begin(), args.end(), slot.args.begin());
    slot.scrollOffset = scrollOffset;
    slot.path = pathKey;
    slot.lastUse = TextImageUseCounter;
    // The key holds 8 argument bytes, so the text is formatted from those alone.
    std::uint8_t block[TextFormatArgsSize] = {};
    std::copy(args.begin(), args.end(), block);
    const std::uint8_t* end = FormatText(id, block, FormatBuffer, FormatBufferSize);
    RenderSign(slot, std::span<const std::uint8_t>(FormatBuffer, end));
    return TextImageFirst + static_cast<ImageId>(chosen);
}

void BuildColumnFont() {
    std::uint8_t scratch[ColumnFontColumns * ColumnFontRows];
    const DrawingArea area{.bits = scratch, .x = 0, .y = 0, .width = ColumnFontColumns, .height = ColumnFontRows,
                           .lineSkip = 0, .zoom = 0};
    for (int glyph = 0; glyph < GlyphsPerFont; ++glyph) {
        std::memset(scratch, 0, sizeof scratch);
        DrawImage(GlyphFirstImage + TextFontSmall + static_cast<ImageId>(glyph), 0, 0, &area);
        for (int column = 0; column < ColumnFontColumns; ++column) {
            std::uint8_t bits = 0;
            for (int row = 0; row < ColumnFontRows; ++row) {
                // Bit 0 of the drawn pixel decides whether it counts as body. If only rows 1 and 3
                // qualify, the column's byte is 2 + 8 = 10.
                if (scratch[row * ColumnFontColumns + column] & 1) {
                    bits = static_cast<std::uint8_t>(bits | 1 << row);
                }
            }
            ColumnFont[glyph][column] = bits;
        }
    }
}

void ResetTextImageCache() {
    for (int index = 0; index < TextImageSlotCount; ++index) {
        TextImageSlot& slot = TextImageCache[index];
        slot = TextImageSlot{};
        ImageRecord& image = ImageTable[TextImageFirst + static_cast<std::uint32_t>(index)];
        // The record points into the static cache array, so later renderings show up without
        // touching the image table again.
        image.data = slot.pixels;
        image.dataBytes = TextImagePixels;
        image.width = TextImageWidth;
        image.height = TextImageHeight;
        image.flags = ImageFlagTransparent;
        image.smallerImage = 0;
    }
    TextImageUseCounter = 0;
    SignPenColour = 0;
}
