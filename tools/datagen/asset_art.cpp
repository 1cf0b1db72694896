// The painters of each kind of art, and the self-labelling placeholders.
#include "asset_art.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "draw/image_store.h"
#include "font_glyphs.h"
#include "iso_canvas.h"
#include "land_art.h"
#include "path_art.h"
#include "painter_boxes.h"
#include "palette_art.h"
#include "render/assets.h"

namespace {

using AssetPainter = PaintedImage (*)(const AssetRow& row, int index, int number);

// Row runs start at a column below 256, so every box up to that width can be held as runs.
constexpr int RowRunMaxWidth = 256;

// A box with a border, its number and, where there is room, what it depicts, as row runs so that
// it shows in every drawing mode. Boxes too wide for row runs are transparent plain images.
PaintedImage PaintLabelledBox(int number, int width, int height, std::int16_t xOffset, std::int16_t yOffset,
                              const char* depicts, std::uint8_t fill, std::uint8_t border) {
    PaintedImage image{.width = static_cast<std::int16_t>(width), .height = static_cast<std::int16_t>(height),
                       .xOffset = xOffset, .yOffset = yOffset};
    std::vector<std::uint8_t>& pixels = image.pixels;
    // Every pixel gets the fill first; the loop then overwrites only the outermost row and column
    // on each side, and the text goes on top of both.
    pixels.assign(static_cast<std::size_t>(width * height), fill);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1) {
                pixels[static_cast<std::size_t>(y * width + x)] = border;
            }
        }
    }
    DrawSmallText(std::to_string(number), 2, 1, PaletteExtraWhite, pixels, width, height);
    // What the box depicts, word by word, on the lines below the number.
    std::string text = depicts;
    int lineY = 1 + SmallTextHeight;
    std::string line;
    // Ends the pending line. It is drawn only if its whole height still fits in the box, but lineY
    // moves on either way, so once one line is dropped for lack of room the later ones are dropped
    // too.
    auto flush = [&] {
        if (!line.empty() && lineY + SmallTextHeight <= height) {
            DrawSmallText(line, 2, lineY, PaletteExtraWhite, pixels, width, height);
        }
        lineY += SmallTextHeight;
        line.clear();
    };
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        std::string word = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        std::string candidate = line.empty() ? word : line + " " + word;
        // Text starts at column 2 and two columns stay free on the right, hence width - 4: in a
        // box 40 wide, a candidate of 37 pixels starts a new line. A single word that is too wide
        // is not split, because the line is still empty then; DrawSmallText cuts it off at the
        // box's edge.
        if (!line.empty() && SmallTextWidth(candidate) > width - 4) {
            flush();
            candidate = word;
        }
        line = candidate;
        at = end == std::string::npos ? text.size() : end + 1;
    }
    // The loop flushes only when a word overflows, so the last line is still pending here. With an
    // empty text this draws nothing.
    flush();
    if (width <= RowRunMaxWidth) {
        // All pixels are marked as covered, so the fill is stored along with the border and text
        // and the box has no holes.
        image.encoding = PaintedRowRuns;
        image.covered.assign(pixels.size(), 1);
    } else {
        image.flags = ImageFlagTransparent;
    }
    return image;
}

PaintedImage PaintUnregistered(int number) {
    // Two columns of margin on each side of the number, matching the text's start at column 2.
    const int width = SmallTextWidth(std::to_string(number)) + 4;
    constexpr int Height = 9;
    // The offsets centre the box on the drawing point. The minus applies before the division,
    // which rounds toward zero: a width of 15 gives -7 and the height of 9 gives -4.
    return PaintLabelledBox(number, width, Height, static_cast<std::int16_t>(-width / 2),
                            static_cast<std::int16_t>(-Height / 2), "", PaletteMarkerDark, PaletteMarker);
}

PaintedImage PaintPlaceholder(const AssetRow& row, int, int number) {
    // A row without a usable size can't be painted as its own box, since the pixel count comes
    // from width times height; it gets the box sized to its number instead.
    if (row.width <= 0 || row.height <= 0) {
        return PaintUnregistered(number);
    }
    return PaintLabelledBox(number, row.width, row.height, row.xOffset, row.yOffset, row.depicts,
                            ObjectColourShade(1, 3), ObjectColourShade(1, 8));
}

PaintedImage PaintPalette(const AssetRow& row, int index, int) {
    std::vector<Rgb> colours;
    int firstEntry = 0;
    if (row.param == AssetPaletteGame) {
        colours.assign(GamePalette().begin(), GamePalette().end());
    } else {
        // Cycles count from 1, so a param equal to AssetPaletteCycle1 gives cycle 1. The image's
        // index within its row is passed on to CycleColours.
        const int cycle = row.param - AssetPaletteCycle1 + 1;
        colours = CycleColours(cycle, index);
        firstEntry = cycle == 1 ? 230 : cycle == 2 ? 235 : 240;
    }
    // Here width is the number of colours and height the three bytes of each, so width x height is
    // still the byte count. xOffset carries the palette entry the first colour belongs to, not a
    // position.
    PaintedImage image{.width = static_cast<std::int16_t>(colours.size()), .height = 3,
                       .xOffset = static_cast<std::int16_t>(firstEntry)};
    for (const Rgb& colour : colours) {
        // Blue comes first and red last; the contact sheet's TableContent reads the bytes back in
        // this order.
        image.pixels.insert(image.pixels.end(), {colour.b, colour.g, colour.r});
    }
    return image;
}

PaintedImage PaintColourMap(const AssetRow& row, int index, int) {
    PaintedImage image;
    // Successive images of one row hold successive colour maps, starting at the row's param. Each
    // 256 bytes make one row of the image.
    image.pixels = ColourMapData(row.param + index);
    image.width = 256;
    image.height = static_cast<std::int16_t>(image.pixels.size() / 256);
    return image;
}

PaintedImage PaintTextColours(const AssetRow&, int, int) {
    // One row per text colour, holding its four entries side by side, so a colour's entries start
    // at byte 4 * colour.
    PaintedImage image{.width = 4, .height = TextColourCount};
    for (int colour = 0; colour < TextColourCount; ++colour) {
        std::array<std::uint8_t, 4> entries = TextColourEntries(colour);
        image.pixels.insert(image.pixels.end(), entries.begin(), entries.end());
    }
    return image;
}

PaintedImage PaintGlyph(const AssetRow& row, int index, int) {
    // The row's param is the font, and the index counts characters up from GlyphFirstCharacter, so
    // the images of a font must stay in character order. MakeGlyphImage returns a default image
    // for the code characters 123 to 158.
    GlyphImage glyph = MakeGlyphImage(row.param, GlyphFirstCharacter + index);
    return PaintedImage{.width = glyph.width, .height = glyph.height, .xOffset = 0, .yOffset = glyph.yOffset,
                        .flags = ImageFlagTransparent, .pixels = std::move(glyph.pixels)};
}

PaintedImage PaintBlank(const AssetRow& row, int, int) {
    return PaintedImage{.width = row.width, .height = row.height, .xOffset = row.xOffset, .yOffset = row.yOffset,
                        .flags = ImageFlagTransparent,
                        .pixels = std::vector<std::uint8_t>(static_cast<std::size_t>(row.width * row.height), 0)};
}

// The box the painters give the image, shaded like every other box; a labelled placeholder when
// no recorded painter enters the image.
PaintedImage PaintBoxArt(const AssetRow& row, int index, int number) {
    const PainterBox* box = FindPainterBox(number);
    if (box == nullptr) {
        return PaintPlaceholder(row, index, number);
    }
    IsoCanvas canvas;
    const WorldPoint low{static_cast<double>(box->x), static_cast<double>(box->y), static_cast<double>(box->z)};
    // A negative height is raised to 0, which leaves a flat box at the low corner's z.
    const WorldPoint high{low.x + box->lengthX, low.y + box->lengthY, low.z + std::max(box->lengthZ, 0)};
    // The param packs two values: the low byte is the colour ramp and the byte at BoxArtShadeShift
    // is the shade.
    canvas.FillBox(low, high, row.param & 0xFF, (row.param >> BoxArtShadeShift) & 0xFF);
    return canvas.Finish();
}

// Diagonal ridges in the bottom-right corner, dark then light, in the remap range so that the
// window colour shows through.
PaintedImage PaintSizeGrip(const AssetRow&, int, int) {
    constexpr int Size = 16;
    constexpr std::uint8_t Dark = 245;
    constexpr std::uint8_t Light = 252;
    PaintedImage image{.width = Size, .height = Size, .xOffset = 0, .yOffset = 0, .flags = ImageFlagTransparent};
    image.pixels.assign(Size * Size, 0);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const int diagonal = x + y;
            if (diagonal < Size - 1) continue;
            // Pixels with the same x + y lie on one ridge. Sum 15, the long diagonal, is phase 0
            // and dark; 16 is light; 17 and 18 stay 0; 19 is dark again. Everything above the long
            // diagonal was skipped and stays 0 as well.
            const int phase = (diagonal - (Size - 1)) % 4;
            image.pixels[static_cast<std::size_t>(y * Size + x)] = phase == 0 ? Dark : phase == 1 ? Light : 0;
        }
    }
    return image;
}

// PaintAsset indexes this array with a row's art value, so the entries must stand in the order of
// the AssetArt values named beside them.
constexpr AssetPainter AssetPainters[] = {
    PaintPlaceholder,   // AssetArtPlaceholder
    PaintPalette,       // AssetArtPalette
    PaintColourMap,     // AssetArtColourMap
    PaintTextColours,   // AssetArtTextColours
    PaintGlyph,         // AssetArtGlyph
    PaintBlank,         // AssetArtBlank
    PaintLandTopArt,       // AssetArtLandTop
    PaintLandOverlayArt,   // AssetArtLandOverlay
    PaintLandEdgeArt,      // AssetArtLandEdge
    PaintWaterArt,         // AssetArtWater
    PaintLandMarkerArt,    // AssetArtLandMarker
    PaintSupportArt,       // AssetArtSupport
    PaintBoxArt,           // AssetArtBox
    PaintLandToolArt,      // AssetArtLandTool
    PaintSizeGrip,         // AssetArtSizeGrip
    PaintPathArt,          // AssetArtPath
    PaintEffectArt,        // AssetArtEffect
};
// Stops the build when a kind of art is added without a painter. It compares only the count, so
// two swapped entries would still compile.
static_assert(std::size(AssetPainters) == AssetArtCount);

}  // namespace

PaintedImage PaintAsset(const AssetCatalogue& catalogue, int number) {
    // The number is used as an index directly, so callers must pass one that has a slot in the
    // catalogue. A negative row in the slot marks a number that no table registered.
    const AssetSlot& slot = catalogue.slots[static_cast<std::size_t>(number)];
    if (slot.row < 0) {
        return PaintUnregistered(number);
    }
    const AssetRow& row = catalogue.rows[static_cast<std::size_t>(slot.row)];
    return AssetPainters[row.art](row, slot.index, number);
}
