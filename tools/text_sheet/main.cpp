// text-sheet: draws sample texts in every font, colour and layout, and the sign images, with
// the game's own text engine over the generated image set, into a PNG.
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "asset_tables.h"
#include "draw/glyph_font.h"
#include "draw/image_draw.h"
#include "draw/image_store.h"
#include "draw/sign_cache.h"
#include "draw/sign_cache_paths.h"
#include "draw/text_arg_strings.h"
#include "draw/text_draw.h"
#include "draw/text_draw_colours.h"
#include "draw/text_draw_format.h"
#include "image_files.h"
#include "palette_art.h"
#include "png_writer.h"

namespace {

// Paints a specimen sheet into an 8-bit frame and writes it enlarged as a PNG. The main function
// generates and installs the images, builds the glyph widths and only then calls DrawSheet. That
// function works down the frame with a running y: a section draws its heading, then its samples,
// and moves y past them. The font is the global CurrentFont, which Text sets on each call and
// leaves set for whatever is drawn next.
constexpr int SheetWidth = 640;
constexpr int SheetHeight = 620;
// Each sheet pixel becomes a 2 x 2 block, so the PNG is 1280 x 1240.
constexpr int Scale = 2;

// Owns the pixels that its own area points into. A copy would keep drawing into the first sheet's
// pixels, so sheets are passed by reference.
struct Sheet {
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(SheetWidth * SheetHeight, 0);
    DrawingArea area{.bits = nullptr, .x = 0, .y = 0, .width = SheetWidth, .height = SheetHeight, .lineSkip = 0, .zoom = 0};
    Sheet() { area.bits = pixels.data(); }

    // Cuts the rectangle to the sheet, right and bottom exclusive: x = -2 with width 5 fills
    // columns 0 to 2.
    void Fill(int x, int y, int width, int height, std::uint8_t colour) {
        for (int row = std::max(y, 0); row < std::min(y + height, SheetHeight); ++row) {
            for (int column = std::max(x, 0); column < std::min(x + width, SheetWidth); ++column) {
                pixels[static_cast<std::size_t>(row * SheetWidth + column)] = colour;
            }
        }
    }
    // The one-pixel border lies inside the rectangle: x = 4 with width 100 touches columns 4 and
    // 103.
    void Frame(int x, int y, int width, int height, std::uint8_t colour) {
        Fill(x, y, width, 1, colour);
        Fill(x, y + height - 1, width, 1, colour);
        Fill(x, y, 1, height, colour);
        Fill(x + width - 1, y, 1, height, colour);
    }
    // A piece of a wider area, for clipping demonstrations.
    DrawingArea Window(int x, int y, int width, int height) const {
        // Keeps sheet coordinates, so x and y mean the same here as in the full area. The skip
        // leads from the end of one row to the start of the next: 640 - 200 = 440 for a 200-pixel
        // window. No clipping to the sheet happens here, so the window has to lie inside it.
        return DrawingArea{.bits = const_cast<std::uint8_t*>(pixels.data()) + y * SheetWidth + x,
                           .x = static_cast<std::int16_t>(x), .y = static_cast<std::int16_t>(y),
                           .width = static_cast<std::int16_t>(width), .height = static_cast<std::int16_t>(height),
                           .lineSkip = static_cast<std::int16_t>(SheetWidth - width), .zoom = 0};
    }
};

// The iterators leave out the string's own terminator, so the closing zero is added by hand.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// The font stays selected afterwards; code that draws without this helper has to set CurrentFont
// itself or accept the last one used.
void Text(Sheet& sheet, const std::string& text, int x, int y, std::uint8_t colour, std::uint16_t font = TextFontMedium) {
    CurrentFont = font;
    DrawTextString(Bytes(text), x, y, colour, &sheet.area);
}

// The plain-string text with `text` as its argument.
const std::uint8_t* StringArgs(const char* text) {
    // One static buffer serves every call, so the result holds only until the next call and has to
    // be drawn before then.
    static std::uint8_t args[TextFormatArgsSize];
    std::memset(args, 0, sizeof args);
    // The handle fills the first four bytes, and the rest stay zero from the memset.
    const std::uint32_t handle = TextArgString(text);
    std::memcpy(args, &handle, sizeof handle);
    return args;
}
constexpr TextId TextPlainString = 1297;

void DrawSheet(Sheet& sheet) {
    const std::uint8_t background = ObjectColourShade(1, 5);
    const std::uint8_t light = ObjectColourShade(1, 8);
    const std::uint8_t dark = ObjectColourShade(1, 2);
    sheet.Fill(0, 0, SheetWidth, SheetHeight, background);
    const std::uint8_t title = 2 | TextColourOutlineBit;
    const std::uint8_t body = 0;
    int y = 4;

    // The four fonts, with the Latin-1 letters the texts may hold.
    const char* fontNames[] = {"Font 0 (medium, control byte 10)", "Font 224 (medium, the default)",
                               "Font 448 (small print)", "Font 672 (large print)"};
    // The names are indexed by font row, so the array needs an entry for each of the TextFontCount
    // rows, in the same order.
    for (int font = 0; font < TextFontCount; ++font) {
        const std::uint16_t offset = TextFontRows[font].offset;
        Text(sheet, fontNames[font], 4, y, title, TextFontSmall);
        y += 8;
        Text(sheet, "The quick brown fox jumps over the lazy dog. 0123456789 $%&()+-=?!", 4, y, body, offset);
        y += TextFontRows[font].lineHeight + 2;
        // Hex escapes give exactly one byte per letter, whatever the encoding of the source.
        Text(sheet, "\xC0\xC9\xCE\xD5\xDC\xC7\xD1 \xE0\xE9\xEE\xF5\xFC\xE7\xF1\xDF \xBF\xA1 \xA3\xA5\xA9\xAE\xB1\xB0 "
                    "\xAB\xBB \xAC\x80",
             4, y, 1 | TextColourOutlineBit, offset);
        y += TextFontRows[font].lineHeight + 4;
    }

    // Text colours 0..31, plain and outlined, and the colour codes.
    Text(sheet, "Text colours 0-31, plain and outlined", 4, y, title, TextFontSmall);
    y += 8;
    // Sixteen to a row, 39 pixels apart: colour 17 lands at x = 43, 22 pixels below the first row.
    // The outlined sample sits above the plain one.
    for (int colour = 0; colour < TextColourTableEntries; ++colour) {
        const int x = 4 + (colour % 16) * 39;
        const int row = y + (colour / 16) * 22;
        Text(sheet, std::to_string(colour), x, row, static_cast<std::uint8_t>(colour));
        Text(sheet, "Aa", x + 16, row, static_cast<std::uint8_t>(colour | TextColourOutlineBit));
        Text(sheet, "Aa", x + 16, row + 10, static_cast<std::uint8_t>(colour));
    }
    y += 46;
    std::string codes;
    // Each code byte goes in front of its own label, so the label shows the colour that the code
    // selects.
    for (int code = FirstTextColourCode; code <= LastTextColourCode; ++code) {
        codes += static_cast<char>(code);
        codes += "Code " + std::to_string(code) + " ";
    }
    Text(sheet, codes, 4, y, body | TextColourOutlineBit);
    y += 14;

    // Window colours: the greyed look of disabled widgets, on the window's own face.
    Text(sheet, "Window colours (disabled widget text) on their faces", 4, y, title, TextFontSmall);
    y += 8;
    // Takes every third colour from 0 to 27, with the same number for the face and for the text on
    // it.
    for (int colour = 0; colour < 10; ++colour) {
        const int x = 4 + colour * 63;
        sheet.Fill(x, y, 60, 14, WindowColourShade(colour * 3, 5));
        Text(sheet, "Disabled", x + 4, y + 2, static_cast<std::uint8_t>(TextColourWindowBit | colour * 3));
    }
    y += 20;

    // The format-and-draw entry points.
    Text(sheet, "Entry points: clipped, centred, right, underlined, wrapped (boxes show the widths)", 4, y, title,
         TextFontSmall);
    y += 8;
    // The frame covers columns 4 to 103. Text from column 6 with a limit of 96 ends by column 101,
    // two pixels inside either edge.
    sheet.Frame(4, y, 100, 12, light);
    DrawTextLeftClipped(TextPlainString, StringArgs("Left clipped with an ellipsis at 96"), body, 6, y + 1,
                        &sheet.area, 96);
    sheet.Frame(110, y, 100, 12, light);
    // Here x is the middle of the text, and 160 is the middle of the frame at 110.
    DrawTextCentredClipped(TextPlainString, StringArgs("Centred clipped"), body, 160, y + 1, &sheet.area, 96);
    sheet.Frame(216, y, 100, 12, light);
    // Here x is the right end, just inside the frame's last column, 315.
    DrawTextRight(TextPlainString, StringArgs("Right aligned"), body, 314, y + 1, &sheet.area);
    DrawTextCentredUnderlined(TextPlainString, StringArgs("Centred, underlined"), 2 | TextColourOutlineBit, 380, y + 1,
                              &sheet.area);
    DrawTextLeftUnderlined(TextPlainString, StringArgs("Left underlined"), 0, 450, y + 1, &sheet.area);
    y += 18;
    sheet.Frame(4, y, 312, 50, light);
    // The wrap widths leave two pixels on either side of their boxes: 312 - 4 = 308 and 150 - 4 =
    // 146.
    DrawTextWrappedCentred(970, nullptr, body, 160, y + 20, &sheet.area, 308);
    sheet.Frame(322, y, 150, 50, light);
    DrawTextWrapped(512, nullptr, 2, 324, y + 2, &sheet.area, 146);
    std::uint8_t args[TextFormatArgsSize] = {};
    const std::int32_t cash = 123456;
    std::memcpy(args, &cash, sizeof cash);
    DrawTextLeft(371, args, body, 480, y + 2, &sheet.area);                                // money in a text
    std::uint8_t imageArgs[TextFormatArgsSize] = {};
    const std::uint16_t rideName = 3;
    // Two 16-bit arguments packed back to back, at offsets 0 and 2, both with the same value.
    std::memcpy(imageArgs, &rideName, sizeof rideName);
    std::memcpy(imageArgs + 2, &rideName, sizeof rideName);
    DrawTextLeft(1576, imageArgs, body, 480, y + 16, &sheet.area);                         // an inline image
    y += 56;

    // Clipping at the edges of a small window.
    Text(sheet, "Clipped at a window's edges (the frame is the area)", 4, y, title, TextFontSmall);
    y += 8;
    sheet.Fill(20, y + 6, 200, 24, dark);
    // Shares the sheet's pixels but starts at column 20. The first text begins 16 pixels left of
    // it and 5 above, the second 8 pixels left, so both are cut.
    const DrawingArea clip = sheet.Window(20, y + 6, 200, 24);
    CurrentFont = TextFontLarge;
    DrawTextString(Bytes("Edges cut cleanly at every side"), 4, y + 1, 1 | TextColourOutlineBit, &clip);
    CurrentFont = TextFontMedium;
    DrawTextString(Bytes("Left edge"), 12, y + 22, 1 | TextColourOutlineBit, &clip);
    y += 36;

    // The sign cache: every scroll path, at two scroll offsets.
    Text(sheet, "Sign texts along the 19 scroll paths (scroll 0, then 12; boxes are the 64 x 32 images)", 4, y, title,
         TextFontSmall);
    y += 8;
    std::uint8_t signArgs[TextImageArgBytes] = {};
    const std::uint16_t signName = 2;
    std::memcpy(signArgs, &signName, sizeof signName);
    for (int path = 0; path < TextImagePathCount; ++path) {
        for (int pass = 0; pass < 2; ++pass) {
            // Nine cells to a row, two per path: path 5 unscrolled is cell 10, at x = 74 in the
            // second row. Path 4 is split across two rows.
            const int cell = path * 2 + pass;
            const int x = 4 + (cell % 9) * 70;
            const int row = y + (cell / 9) * 44;
            // The 66 x 34 backing leaves one pixel around the 64 x 32 image, which is drawn one
            // pixel in.
            sheet.Fill(x, row, 66, 34, dark);
            // The fixed-size span compiles only while TextImageArgBytes is 8.
            const ImageId image =
                GetTextImage(137, static_cast<std::uint16_t>(pass * 12), path, std::span<const std::uint8_t, 8>(signArgs), 0);
            DrawImage(image, static_cast<std::int16_t>(x + 1), static_cast<std::int16_t>(row + 1), &sheet.area);
            Text(sheet, std::to_string(path) + (pass ? " +12" : ""), x, row + 35, body, TextFontSmall);
        }
    }
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when building, installing or writing fails, and 0 once
// the PNG is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: text-sheet OUT.png\n", stderr);
        return 2;
    }
    std::string error;
    AssetCatalogue catalogue;
    // Declared at function level so that the buffers outlive the drawing, since the installed
    // image table points into them.
    ImageFiles files;
    if (!BuildGameAssetCatalogue(catalogue, error) || !BuildImageFiles(catalogue, files, error)) {
        std::fprintf(stderr, "text-sheet: %s\n", error.c_str());
        return 1;
    }
    if (!InstallImageTable(files.index, files.data)) {
        std::fputs("text-sheet: the generated image set fails the image store's checks\n", stderr);
        return 1;
    }
    BuildGlyphWidthTable();
    Sheet sheet;
    DrawSheet(sheet);
    std::vector<std::uint8_t> scaled(static_cast<std::size_t>(SheetWidth * Scale * SheetHeight * Scale));
    for (int row = 0; row < SheetHeight * Scale; ++row) {
        for (int column = 0; column < SheetWidth * Scale; ++column) {
            // Integer division repeats pixels: output row 5, column 7 reads sheet row 2, column 3.
            // The values are palette numbers, so they are copied and never blended.
            scaled[static_cast<std::size_t>(row * SheetWidth * Scale + column)] =
                sheet.pixels[static_cast<std::size_t>((row / Scale) * SheetWidth + column / Scale)];
        }
    }
    std::array<std::uint32_t, 256> palette{};
    for (int entry = 0; entry < 256; ++entry) {
        const Rgb& colour = GamePalette()[static_cast<std::size_t>(entry)];
        // Blue goes in the low byte: red 0x30, green 0x20, blue 0x10 give 0x302010.
        palette[static_cast<std::size_t>(entry)] = colour.b | colour.g << 8 | static_cast<std::uint32_t>(colour.r) << 16;
    }
    // The result is kept so that the sprite data is unloaded whether or not the write succeeded.
    const bool written = WritePalettePng(argv[1], SheetWidth * Scale, SheetHeight * Scale, scaled, palette, error);
    UnloadSpriteData();
    if (!written) {
        std::fprintf(stderr, "text-sheet: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
