// Drawing the contact sheet.
#include "contact_sheet.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "asset_tables.h"
#include "draw/image_draw.h"
#include "draw/image_store.h"
#include "font_glyphs.h"
#include "image_files.h"
#include "palette_art.h"
#include "png_writer.h"

namespace {

constexpr int SheetWidth = 960;
constexpr int CellMaxSize = 256;
constexpr int Gap = 4;
constexpr int GlyphCellHeight = 19;   // the rows below a text's drawing point that glyphs keep to
constexpr int GlyphTop = 0;

// A canvas of palette entries with a fixed width of SheetWidth and a height that grows as rows of
// cells are added.
struct Sheet {
    std::vector<std::uint8_t> pixels;
    int height = 0;

    // Pixels are stored row by row at a fixed width, so resizing only adds rows at the bottom and
    // what was drawn before keeps its place. A smaller height is ignored.
    void Grow(int newHeight, std::uint8_t background) {
        if (newHeight > height) {
            pixels.resize(static_cast<std::size_t>(SheetWidth * newHeight), background);
            height = newHeight;
        }
    }
    // Clips at the right edge only; the rows must already exist, so Grow has to come first.
    void Fill(int x, int y, int width, int height, std::uint8_t colour) {
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width && column < SheetWidth; ++column) {
                pixels[static_cast<std::size_t>(row * SheetWidth + column)] = colour;
            }
        }
    }
};

struct CellContent {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> swatches;   // one palette entry per swatch, row by row
    int swatchColumns = 0;
    int swatchSize = 0;
};

CellContent Swatches(std::vector<std::uint8_t> entries, int columns, int size) {
    // Rounds up so that a partly filled last row gets its space: 17 entries in 16 columns give (17
    // + 15) / 16 = 2 rows.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    return CellContent{.width = columns * size, .height = rows * size, .swatches = std::move(entries),
                       .swatchColumns = columns, .swatchSize = size};
}

// What a table image shows as swatches; empty for pictures.
CellContent TableContent(const AssetRow* row, const ImageRecord& record) {
    // Null stands for a number without a catalogue row; its placeholder is shown as a picture.
    if (!row) {
        return {};
    }
    switch (row->art) {
    case AssetArtPalette: {
        std::vector<std::uint8_t> entries;
        for (int colour = 0; colour < record.width; ++colour) {
            const std::uint8_t* bgr = record.data + 3 * colour;
            // The game palette's colours are shown by their own entry numbers, counted from
            // xOffset. The cycles' colours need not be in the palette, so each is shown as its
            // nearest entry, with the stored blue, green, red bytes turned round.
            entries.push_back(row->param == AssetPaletteGame ? static_cast<std::uint8_t>(record.xOffset + colour)
                                                             : NearestPaletteEntry({bgr[2], bgr[1], bgr[0]}));
        }
        return Swatches(std::move(entries), 16, 8);
    }
    case AssetArtColourMap:
        return Swatches(std::vector<std::uint8_t>(record.data, record.data + ColourMapBytes), 16, 5);
    case AssetArtTextColours:
        // Eight columns put two text colours of four entries each on one line.
        return Swatches(std::vector<std::uint8_t>(record.data, record.data + record.width * record.height), 8, 6);
    default:
        return {};
    }
}

}  // namespace

bool WriteContactSheet(int first, int last, int scale, const std::string& path, std::string& error) {
    const int Scale = std::clamp(scale, 1, 8);
    // The range is cut to the images that exist, so only a range wholly outside them, or one given
    // backwards, is an error.
    first = std::max(first, 0);
    last = std::min(last, ImageCount - 1);
    if (first > last) {
        error = "the range holds no images";
        return false;
    }
    AssetCatalogue catalogue;
    ImageFiles files;
    if (!BuildGameAssetCatalogue(catalogue, error) || !BuildImageFiles(catalogue, files, error)) {
        return false;
    }
    // The table must be installed before the loop, which reads ImageTable and draws by image
    // number.
    if (!InstallImageTable(files.index, files.data)) {
        error = "the generated image set fails the image store's checks";
        return false;
    }
    const std::uint8_t background = ObjectColourShade(1, 2);
    const std::uint8_t cellBackground = ObjectColourShade(1, 9);
    const std::uint8_t glyphBackground = ObjectColourShade(1, 5);
    // Lookup for the glyphs' pixel values: 1 becomes the white body and 2 the black outline.
    std::array<std::uint8_t, ColourMapBytes> glyphMap{};
    glyphMap[1] = PaletteWhite;
    glyphMap[2] = PaletteBlack;
    Sheet sheet;
    int x = Gap;
    int y = Gap;
    int rowHeight = 0;
    int usedWidth = 0;
    for (int number = first; number <= last; ++number) {
        const ImageRecord& record = ImageTable[number];
        const AssetSlot& slot = catalogue.slots[static_cast<std::size_t>(number)];
        const AssetRow* row = slot.row >= 0 ? &catalogue.rows[static_cast<std::size_t>(slot.row)] : nullptr;
        const bool glyph = row && row->art == AssetArtGlyph;
        CellContent content = TableContent(row, record);
        if (glyph) {
            content.width = std::max<int>(record.width, 1);
            // All glyph cells share one height, so letters keep their places relative to each
            // other along a row.
            content.height = GlyphCellHeight;
        } else if (content.width == 0) {
            // Pictures larger than 256 either way are cropped to their top left part, and an empty
            // one still gets a cell of one pixel.
            content.width = std::clamp<int>(record.width, 1, CellMaxSize);
            content.height = std::clamp<int>(record.height, 1, CellMaxSize);
        }
        const std::string label = std::to_string(number);
        // One pixel of margin on each side of the content or the label, whichever is wider.
        const int cellWidth = std::max(content.width, SmallTextWidth(label)) + 2;
        const int cellHeight = content.height + 2 + SmallTextHeight;
        // Starts a new row below the tallest cell of the current one. The x > Gap test keeps a
        // cell that opens a row from wrapping again.
        if (x + cellWidth + Gap > SheetWidth && x > Gap) {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, cellHeight);
        // Growing can move the pixel buffer, so it happens before the cell is filled and before
        // the drawing area takes a pointer into it. That pointer is made anew for each cell.
        sheet.Grow(y + rowHeight + Gap, background);
        sheet.Fill(x, y, cellWidth, cellHeight, glyph ? glyphBackground : cellBackground);
        if (!content.swatches.empty()) {
            for (std::size_t i = 0; i < content.swatches.size(); ++i) {
                const int column = static_cast<int>(i) % content.swatchColumns;
                const int swatchRow = static_cast<int>(i) / content.swatchColumns;
                sheet.Fill(x + 1 + column * content.swatchSize, y + 1 + swatchRow * content.swatchSize,
                           content.swatchSize, content.swatchSize, content.swatches[i]);
            }
        } else {
            // The area is a window into the sheet just inside the cell's margin. lineSkip is the
            // distance from the end of one of its rows to the start of the next: 960 - 32 = 928
            // for content 32 wide.
            DrawingArea area{.bits = sheet.pixels.data() + (y + 1) * SheetWidth + x + 1,
                             .x = 0, .y = 0,
                             .width = static_cast<std::int16_t>(content.width),
                             .height = static_cast<std::int16_t>(content.height),
                             .lineSkip = static_cast<std::int16_t>(SheetWidth - content.width), .zoom = 0};
            // Drawing at the negated offset cancels it: an image with xOffset -12 is drawn at 12
            // and starts at column 0 of the cell. Glyphs keep their vertical offset, which shows
            // where they sit in a line of text.
            const auto drawX = static_cast<std::int16_t>(-record.xOffset);
            const auto drawY = static_cast<std::int16_t>(glyph ? GlyphTop : -record.yOffset);
            if (glyph) {
                // These globals select the remap that DrawSpriteImage applies, so they are set
                // before the call.
                SpriteDrawMode = ImageIdRemap;
                CurrentRemapTable = glyphMap.data();
                CurrentRemapBytes = ColourMapBytes;
                DrawSpriteImage(static_cast<ImageId>(number), drawX, drawY, &area);
            } else {
                DrawImage(static_cast<ImageId>(number), drawX, drawY, &area);
            }
        }
        DrawSmallText(label, x + 1, y + content.height + 1, PaletteBlack, sheet.pixels, SheetWidth, sheet.height);
        x += cellWidth + Gap;
        // x has already moved past the cell and its gap, so the used width includes a right
        // margin.
        usedWidth = std::max(usedWidth, x);
    }
    ResetImageDrawState();
    // A short range makes a narrower picture.
    const int width = std::min(usedWidth, SheetWidth) * Scale;
    std::vector<std::uint8_t> scaled(static_cast<std::size_t>(width * sheet.height * Scale));
    for (int row = 0; row < sheet.height * Scale; ++row) {
        for (int column = 0; column < width; ++column) {
            // Each sheet pixel becomes a square of Scale by Scale: at scale 2, columns 4 and 5
            // both read sheet column 2.
            scaled[static_cast<std::size_t>(row * width + column)] =
                sheet.pixels[static_cast<std::size_t>((row / Scale) * SheetWidth + column / Scale)];
        }
    }
    std::array<std::uint32_t, 256> palette{};
    for (int entry = 0; entry < 256; ++entry) {
        const Rgb& colour = GamePalette()[static_cast<std::size_t>(entry)];
        // Packs blue in the low byte, green above it and red in bits 16 to 23: red 10, green 20,
        // blue 30 gives 0x0A141E.
        palette[static_cast<std::size_t>(entry)] = colour.b | colour.g << 8 | static_cast<std::uint32_t>(colour.r) << 16;
    }
    // The result is kept so that the sprite data is unloaded whether or not the writing succeeded.
    const bool written = WritePalettePng(path, width, sheet.height * Scale, scaled, palette, error);
    UnloadSpriteData();
    return written;
}
