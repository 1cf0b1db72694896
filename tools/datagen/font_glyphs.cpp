// Building the four fonts' glyph images from the hand-drawn shapes. Fonts 0 and 224 are the
// medium shapes with an outline to the lower right inside their advance; font 448 is the small
// shapes, tight; font 672 is the medium shapes at twice the size, with an outline.
#include "font_glyphs.h"

#include <algorithm>
#include <cstring>

#include "font_shapes.h"

namespace {

struct Pixel {
    int x = 0;
    int y = 0;
};

struct Shape {
    int width = 0;
    std::vector<Pixel> pixels;   // y from the top of the capitals
};

Shape ParseRows(const char* rows) {
    Shape shape;
    int x = 0;
    int y = 0;
    for (const char* at = rows; *at; ++at) {
        if (*at == '/') {
            ++y;
            x = 0;
            continue;
        }
        if (*at == '#') {
            shape.pixels.push_back({x, y});
        }
        ++x;
        shape.width = std::max(shape.width, x);
    }
    return shape;
}

const HandGlyph* FindHandGlyph(const FontShapeSet& set, int character) {
    if (character == 1) {
        return &set.dotlessI;
    }
    if (!set.hasLowercase && character >= 'a' && character <= 'z') {
        character -= 'a' - 'A';
    }
    for (const HandGlyph& glyph : set.glyphs) {
        if (glyph.character == character) {
            return &glyph;
        }
    }
    return nullptr;
}

int TopRow(const Shape& shape) {
    int top = 1 << 20;
    for (const Pixel& pixel : shape.pixels) {
        top = std::min(top, pixel.y);
    }
    return shape.pixels.empty() ? 0 : top;
}

// A letter with its mark, both centred on the wider of the two.
Shape Compose(const FontShapeSet& set, const ComposedGlyph& composed) {
    const HandGlyph* base = FindHandGlyph(set, composed.base);
    if (!base) {
        return {};
    }
    Shape letter = ParseRows(base->rows);
    Shape mark = ParseRows(set.marks[composed.accent].rows);
    Shape result;
    result.width = std::max(letter.width, mark.width);
    const int letterShift = (result.width - letter.width) / 2;
    const int markShift = (result.width - mark.width + 1) / 2;
    for (const Pixel& pixel : letter.pixels) {
        result.pixels.push_back({pixel.x + letterShift, pixel.y});
    }
    int markRows = 0;
    for (const Pixel& pixel : mark.pixels) {
        markRows = std::max(markRows, pixel.y + 1);
    }
    const int markTop = composed.accent == AccentCedilla ? set.capitalHeight : TopRow(letter) - markRows;
    for (const Pixel& pixel : mark.pixels) {
        result.pixels.push_back({pixel.x + markShift, pixel.y + markTop});
    }
    return result;
}

bool IsCodeCharacter(int character) { return character >= 123 && character <= 158; }

// The shape of a character, or an empty shape of width 0 when the set has none.
Shape FindShape(const FontShapeSet& set, int character) {
    if (const HandGlyph* glyph = FindHandGlyph(set, character)) {
        return ParseRows(glyph->rows);
    }
    for (const ComposedGlyph& composed : ComposedGlyphs) {
        if (composed.character == character) {
            ComposedGlyph folded = composed;
            if (!set.hasLowercase && folded.base >= 'a' && folded.base <= 'z') {
                folded.base = static_cast<std::uint8_t>(folded.base - ('a' - 'A'));
            }
            return Compose(set, folded);
        }
    }
    return {};
}

// Lays the body pixels (already at the font's scale) into an image of the given width, with the
// outline one pixel to the lower right where the body leaves room. `topRow` is the row drawn at
// the text's top.
GlyphImage LayOut(const std::vector<Pixel>& body, int width, bool outline, int topRow) {
    GlyphImage image;
    image.width = static_cast<std::int16_t>(width);
    if (body.empty()) {
        image.height = 1;
        image.pixels.assign(static_cast<std::size_t>(width), GlyphPixelEmpty);
        return image;
    }
    int top = body.front().y;
    int bottom = body.front().y;
    for (const Pixel& pixel : body) {
        top = std::min(top, pixel.y);
        bottom = std::max(bottom, pixel.y);
    }
    if (outline) {
        ++bottom;
    }
    image.height = static_cast<std::int16_t>(bottom - top + 1);
    image.yOffset = static_cast<std::int16_t>(top - topRow);
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(image.height), GlyphPixelEmpty);
    auto at = [&](int x, int y) -> std::uint8_t& {
        return image.pixels[static_cast<std::size_t>((y - top) * width + x)];
    };
    for (const Pixel& pixel : body) {
        at(pixel.x, pixel.y) = GlyphPixelBody;
    }
    if (outline) {
        for (const Pixel& pixel : body) {
            if (pixel.x + 1 < width && at(pixel.x + 1, pixel.y + 1) == GlyphPixelEmpty) {
                at(pixel.x + 1, pixel.y + 1) = GlyphPixelOutline;
            }
        }
    }
    return image;
}

}  // namespace

GlyphImage MakeGlyphImage(int font, int character) {
    if (IsCodeCharacter(character) || character < GlyphFirstCharacter || character > 255) {
        return {};
    }
    // The capitals start one row below the text's top, leaving a row for marks above them.
    constexpr int CapitalTopRow = 1;
    if (font == 448) {
        Shape shape = FindShape(SmallShapeSet, character);
        return LayOut(shape.pixels, shape.width, false, -CapitalTopRow);
    }
    Shape shape = FindShape(MediumShapeSet, character);
    if (font == 672) {
        std::vector<Pixel> doubled;
        for (const Pixel& pixel : shape.pixels) {
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    doubled.push_back({2 * pixel.x + dx, 2 * pixel.y + dy});
                }
            }
        }
        return LayOut(doubled, 2 * shape.width + 1, true, -CapitalTopRow);
    }
    return LayOut(shape.pixels, shape.width + 1, true, -CapitalTopRow);
}

int SmallTextWidth(std::string_view text) {
    int width = 0;
    for (char c : text) {
        width += FindShape(SmallShapeSet, static_cast<std::uint8_t>(c)).width + 1;
    }
    return width > 0 ? width - 1 : 0;
}

void DrawSmallText(std::string_view text, int x, int y, std::uint8_t colour, std::vector<std::uint8_t>& pixels,
                   int width, int height) {
    for (char c : text) {
        Shape shape = FindShape(SmallShapeSet, static_cast<std::uint8_t>(c));
        for (const Pixel& pixel : shape.pixels) {
            const int px = x + pixel.x;
            const int py = y + 1 + pixel.y;
            if (px >= 0 && px < width && py >= 0 && py < height) {
                pixels[static_cast<std::size_t>(py * width + px)] = colour;
            }
        }
        x += shape.width + 1;
    }
}
