/*
 * Draws and hit-tests images one pixel at a time, as a plain model to compare with faster code.
 * Both entry points pick a colour map from the id, move to smaller images while zoomed, decode the
 * whole image and pass its kept pixels to a visitor that applies the drawing or hit rule.
 * Two-colour ids write into one shared combined map, so ResetReferenceModel has to run before the
 * first of them.
 */
#include "support/image_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <vector>

#include "draw/image_codec.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Rounds towards minus infinity where plain division rounds towards zero: -3 by 2 gives -2, so
// positions left of or above the origin keep an even spacing.
int FloorDiv(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

struct ReferenceMap {
    const std::uint8_t* bytes = nullptr;
    std::size_t size = 0;
};

// Two-colour ids overwrite just two ranges of twelve entries. The rest stays as
// ResetReferenceModel left it, and is zero before the first reset.
std::array<std::uint8_t, 256> ReferenceCombined;

ReferenceMap ReferenceColourMap(int colour) {
    const ImageRecord& record = ImageTable[RemapImageTable[colour]];
    // A record shorter than 256 bytes counts as no map. Longer ones keep their full size, which
    // the combined remap and glass case needs.
    if (!record.data || record.dataBytes < 256) return {};
    return {record.data, record.dataBytes};
}

ReferenceMap ReferenceSelectMap(ImageId id) {
    if (!(id & (ImageIdRemap | ImageIdGlass))) return {};
    int first = static_cast<int>((id >> 17) & 0x7F);
    if (first > 86) return {};
    if ((id & ImageIdTwoColour) && first != 42) {
        int second = static_cast<int>((id >> 24) & 0x1F);
        ReferenceMap a = ReferenceColourMap(first);
        ReferenceMap b = ReferenceColourMap(second);
        if (!a.bytes || !b.bytes) return {};
        for (int i = 0; i < 12; ++i) {
            // The second colour's entries are read from the same 0xF3 range as the first's but
            // stored at 0xCA to 0xD5, so one map serves both colours.
            ReferenceCombined[0xF3 + i] = a.bytes[0xF3 + i];
            ReferenceCombined[0xCA + i] = b.bytes[0xF3 + i];
        }
        return {ReferenceCombined.data(), 256};
    }
    return ReferenceColourMap(first);
}

struct DecodedImage {
    Bytes pixels;
    Bytes stored;
};

DecodedImage Decode(const ImageRecord& record) {
    std::size_t area = static_cast<std::size_t>(record.width) * static_cast<std::size_t>(record.height);
    // Every pixel starts as stored; only the row-run decoder is handed this array to mark gaps.
    // The plain copy needs at least width times height bytes in the record.
    DecodedImage image{Bytes(area), Bytes(area, 1)};
    if (record.flags & ImageFlagRowRuns) {
        EXPECT_TRUE(DecodeRowRunImage(std::span(record.data, record.dataBytes), record.width, record.height, image.pixels, image.stored));
    } else if (record.flags & ImageFlagBackReferences) {
        EXPECT_TRUE(ExpandBackReferenceStream(std::span(record.data, record.dataBytes), image.pixels));
    } else {
        std::memcpy(image.pixels.data(), record.data, area);
    }
    return image;
}

struct ReferenceArea {
    std::uint8_t* bits;
    int x, y, width, height, lineSkip, zoom;
};

// Calls `visit(sourcePixel, destX, destY)` for every kept pixel of the image, in destination
// pixels of the area's zoom (unclipped). False when the image draws nothing at all.
template <typename Visit>
void ForEachKeptPixel(const ImageRecord& record, const DecodedImage& image, int x, int y, const ReferenceArea& area, Visit visit) {
    int step = 1 << area.zoom;
    // Snaps the position down to the zoom grid: with a step of 2, -3 becomes -4.
    int left = FloorDiv(x + record.xOffset, step) * step;
    int top = FloorDiv(y + record.yOffset, step) * step;
    bool rowRuns = record.flags & ImageFlagRowRuns;
    // Left-over rows are dropped from the top. A height of 5 with a step of 2 skips row 0 and
    // draws rows 1 and 3.
    int dropped = record.height % step;
    for (int row = dropped; row < record.height; row += step) {
        int destY = FloorDiv(top - area.y, step) + (row - dropped) / step;
        for (int column = 0; column < record.width; column += step) {
            // Left-over columns go at the right, but not for row-run images: a width of 5 with a
            // step of 2 keeps column 4 for row runs and drops it otherwise.
            if (!rowRuns && column / step >= record.width / step) continue;
            std::size_t at = static_cast<std::size_t>(row * record.width + column);
            if (!image.stored[at]) continue;
            visit(image.pixels[at], FloorDiv(left - area.x, step) + column / step, destY);
        }
    }
}

void ReferenceDraw(std::uint32_t number, int x, int y, ReferenceArea area, std::uint32_t modeBits, ReferenceMap map) {
    if (number >= static_cast<std::uint32_t>(ImageCount)) return;
    const ImageRecord& record = ImageTable[number];
    if (area.zoom > 0) {
        if (record.flags & ImageFlagHiddenWhenZoomed) return;
        if (record.flags & ImageFlagSmallerWhenZoomed) {
            ReferenceArea smaller = area;
            smaller.x = FloorDiv(area.x, 2);
            smaller.y = FloorDiv(area.y, 2);
            smaller.width = FloorDiv(area.width, 2);
            smaller.height = FloorDiv(area.height, 2);
            // Halving the area while lowering the zoom keeps the target size: a width of 64 at
            // zoom 1 and one of 32 at zoom 0 both give 32 columns.
            smaller.zoom = area.zoom - 1;
            ReferenceDraw(record.smallerImage, FloorDiv(x, 2), FloorDiv(y, 2), smaller, modeBits, map);
            return;
        }
    }
    if (!record.data || record.width <= 0 || record.height <= 0) return;
    bool remap = modeBits & ImageIdRemap;
    bool glass = modeBits & ImageIdGlass;
    if ((remap || glass) && !map.bytes) return;
    bool rowRuns = record.flags & ImageFlagRowRuns;
    bool transparent = record.flags & ImageFlagTransparent;
    // Opaque images without row runs draw only at zoom 0 and without a map.
    if (!rowRuns && !transparent && (area.zoom > 0 || remap || glass)) return;
    int columns = std::max(area.width, 0) >> area.zoom;
    int rows = std::max(area.height, 0) >> area.zoom;
    int pitch = columns + area.lineSkip;
    DecodedImage image = Decode(record);
    ForEachKeptPixel(record, image, x, y, area, [&](std::uint8_t s, int destX, int destY) {
        if (destX < 0 || destX >= columns || destY < 0 || destY >= rows) return;
        std::uint8_t& d = area.bits[destY * pitch + destX];
        if (!rowRuns && !transparent) {
            d = s;
        } else if (!rowRuns) {
            if (!remap && !glass) { if (s != 0) d = s; }
            else if (glass && !remap) { if (s != 0) d = map.bytes[d]; }
            else { if (map.bytes[s] != 0) d = map.bytes[s]; }
        } else {
            if (!remap && !glass) d = s;
            else if (remap && !glass) d = map.bytes[s];
            else if (glass && !remap) d = map.bytes[d];
            else {
                // The source picks one of several 256-entry tables and the destination indexes it:
                // s 3 over d 10 reads entry 522. For s 0 the index wraps, so s is tested before
                // the map is read.
                std::size_t at = (static_cast<std::size_t>(s) - 1) * 256 + d;
                if (s != 0 && at < map.size) d = map.bytes[at];
            }
        }
    });
}

}  // namespace

void ReferenceDrawImage(ImageId id, int x, int y, const DrawingArea& area) {
    ReferenceMap map = ReferenceSelectMap(id);
    ReferenceDraw(id & ImageIdNumberMask, x, y,
                  {area.bits, area.x, area.y, area.width, area.height, area.lineSkip, area.zoom},
                  id & (ImageIdRemap | ImageIdGlass), map);
}

bool ReferenceHit(ImageId id, int x, int y, const DrawingArea& target) {
    // With the glass bit cleared, a glass-only id selects no map and is tested like a plain image.
    id &= ~ImageIdGlass;
    ReferenceMap map = ReferenceSelectMap(id);
    ReferenceArea area{target.bits, target.x, target.y, target.width, target.height, target.lineSkip, target.zoom};
    std::uint32_t number = id & ImageIdNumberMask;
    for (;;) {
        if (number >= static_cast<std::uint32_t>(ImageCount)) return false;
        const ImageRecord& record = ImageTable[number];
        if (area.zoom == 0 || !(record.flags & (ImageFlagHiddenWhenZoomed | ImageFlagSmallerWhenZoomed))) break;
        if (record.flags & ImageFlagHiddenWhenZoomed) return false;
        // The same halving as in ReferenceDraw, though width and height are left alone because the
        // hit test does not clip.
        area.x = FloorDiv(area.x, 2);
        area.y = FloorDiv(area.y, 2);
        area.zoom -= 1;
        x = FloorDiv(x, 2);
        y = FloorDiv(y, 2);
        number = record.smallerImage;
    }
    const ImageRecord& record = ImageTable[number];
    if (!record.data || record.width <= 0 || record.height <= 0) return false;
    bool remap = id & ImageIdRemap;
    if (remap && !map.bytes) return false;
    bool rowRuns = record.flags & ImageFlagRowRuns;
    bool transparent = record.flags & ImageFlagTransparent;
    bool hit = false;
    DecodedImage image = Decode(record);
    ForEachKeptPixel(record, image, x, y, area, [&](std::uint8_t s, int destX, int destY) {
        // The tested point is the area's own origin, so only the pixel landing on (0, 0) counts.
        if (destX != 0 || destY != 0) return;
        if (rowRuns) hit = true;
        else if (!remap) hit = !transparent || s != 0;
        else hit = transparent && map.bytes[s] != 0;
    });
    return hit;
}


void ResetReferenceModel() {
    // Makes the combined map an identity, so colours outside the two replaced ranges come through
    // unchanged.
    for (int i = 0; i < 256; ++i) ReferenceCombined[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
}
