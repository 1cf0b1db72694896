// Building the four fonts' glyph images from the hand-drawn shapes. Fonts 0 and 224 are the
// medium shapes with an outline to the lower right inside their advance; font 448 is the small
// shapes, tight; font 672 is the medium shapes at twice the size, with an outline. All of them
// stay within the 19 rows below the point a text is drawn at, the most the text drawer looks at.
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

bool IsCodeCharacter(int character) { return character >= 123 && character <= 158; }

// How a font draws the hand-drawn shapes: at what scale, where the capitals' top row sits below
// the point the text is drawn at, and whether it has an outline. Every glyph must stay within
// rows 0..18 below the drawing point.
struct FontStyle {
    const FontShapeSet* set = nullptr;
    bool doubled = false;   // twice as wide; capitals twice as tall, the lowest descender row once
    bool outline = false;
    int capitalTopRow = 0;
};

FontStyle StyleOf(int font) {
    // The capitals start one row below the text's top, leaving a row for marks above them.
    if (font == 448) {
        return {.set = &SmallShapeSet, .doubled = false, .outline = false, .capitalTopRow = 1};
    }
    return {.set = &MediumShapeSet, .doubled = font == 672, .outline = true, .capitalTopRow = 1};
}

// The rows a shape row becomes. Large print has room for 14 rows of capitals and 3 of descenders
// under a row for marks and over its outline, so the second descender row stays single.
int ScaledRowStart(const FontStyle& style, int row) {
    if (!style.doubled) {
        return row;
    }
    const int doubledRows = style.set->capitalHeight + 1;
    return row <= doubledRows ? 2 * row : 2 * doubledRows + (row - doubledRows);
}

int ScaledRowCount(const FontStyle& style, int row) {
    return style.doubled && row < style.set->capitalHeight + 1 ? 2 : 1;
}

Shape Scale(const FontStyle& style, const Shape& shape) {
    if (!style.doubled) {
        return shape;
    }
    Shape scaled{.width = 2 * shape.width, .pixels = {}};
    for (const Pixel& pixel : shape.pixels) {
        for (int dy = 0; dy < ScaledRowCount(style, pixel.y); ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                scaled.pixels.push_back({2 * pixel.x + dx, ScaledRowStart(style, pixel.y) + dy});
            }
        }
    }
    return scaled;
}

// Marks keep their height in large print: the rows above the capitals are few.
Shape ScaleMark(const FontStyle& style, const Shape& mark) {
    if (!style.doubled) {
        return mark;
    }
    Shape scaled{.width = 2 * mark.width, .pixels = {}};
    for (const Pixel& pixel : mark.pixels) {
        scaled.pixels.push_back({2 * pixel.x, pixel.y});
        scaled.pixels.push_back({2 * pixel.x + 1, pixel.y});
    }
    return scaled;
}

int RowCount(const Shape& shape) {
    int rows = 0;
    for (const Pixel& pixel : shape.pixels) {
        rows = std::max(rows, pixel.y + 1);
    }
    return rows;
}

// Takes one row out of the letter between its top and its baseline, from the longest run of
// equal rows (the highest of equal runs), and moves the rows above it down: the letter gets
// shorter and keeps its baseline.
void RemoveOneRow(Shape& letter, int baseline) {
    const int top = TopRow(letter);
    auto rowOf = [&](int y) {
        std::vector<int> columns;
        for (const Pixel& pixel : letter.pixels) {
            if (pixel.y == y) columns.push_back(pixel.x);
        }
        std::sort(columns.begin(), columns.end());
        return columns;
    };
    int bestRow = top;
    int bestRun = 0;
    for (int y = top; y < baseline;) {
        int end = y + 1;
        while (end < baseline && rowOf(end) == rowOf(y)) ++end;
        if (end - y > bestRun) {
            bestRun = end - y;
            bestRow = y;
        }
        y = end;
    }
    std::vector<Pixel> kept;
    for (const Pixel& pixel : letter.pixels) {
        if (pixel.y < bestRow) {
            kept.push_back({pixel.x, pixel.y + 1});
        } else if (pixel.y > bestRow) {
            kept.push_back(pixel);
        }
    }
    letter.pixels = std::move(kept);
}

// A letter with its mark, both centred on the wider of the two. A mark that would rise above the
// glyph's top row makes the letter shorter instead.
Shape Compose(const FontStyle& style, const ComposedGlyph& composed) {
    const HandGlyph* base = FindHandGlyph(*style.set, composed.base);
    if (!base) {
        return {};
    }
    Shape letter = Scale(style, ParseRows(base->rows));
    const Shape mark = ScaleMark(style, ParseRows(style.set->marks[composed.accent].rows));
    const int markRows = RowCount(mark);
    const int baseline = ScaledRowStart(style, style.set->capitalHeight);
    int markTop = baseline;
    if (composed.accent != AccentCedilla) {
        while (TopRow(letter) - markRows < -style.capitalTopRow && TopRow(letter) + 1 < baseline) {
            RemoveOneRow(letter, baseline);
        }
        markTop = TopRow(letter) - markRows;
    }
    Shape result;
    result.width = std::max(letter.width, mark.width);
    const int letterShift = (result.width - letter.width) / 2;
    const int markShift = (result.width - mark.width + 1) / 2;
    for (const Pixel& pixel : letter.pixels) {
        result.pixels.push_back({pixel.x + letterShift, pixel.y});
    }
    for (const Pixel& pixel : mark.pixels) {
        result.pixels.push_back({pixel.x + markShift, pixel.y + markTop});
    }
    return result;
}

// The shape of a character at the font's scale, or an empty shape of width 0 when the set has
// none.
Shape FindShape(const FontStyle& style, int character) {
    if (const HandGlyph* glyph = FindHandGlyph(*style.set, character)) {
        return Scale(style, ParseRows(glyph->rows));
    }
    for (const ComposedGlyph& composed : ComposedGlyphs) {
        if (composed.character == character) {
            ComposedGlyph folded = composed;
            if (!style.set->hasLowercase && folded.base >= 'a' && folded.base <= 'z') {
                folded.base = static_cast<std::uint8_t>(folded.base - ('a' - 'A'));
            }
            return Compose(style, folded);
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
    const FontStyle style = StyleOf(font);
    const Shape shape = FindShape(style, character);
    // The outline takes one more column inside the advance.
    return LayOut(shape.pixels, shape.width + (style.outline ? 1 : 0), style.outline, -style.capitalTopRow);
}

int SmallTextWidth(std::string_view text) {
    int width = 0;
    for (char c : text) {
        width += FindShape(StyleOf(448), static_cast<std::uint8_t>(c)).width + 1;
    }
    return width > 0 ? width - 1 : 0;
}

void DrawSmallText(std::string_view text, int x, int y, std::uint8_t colour, std::vector<std::uint8_t>& pixels,
                   int width, int height) {
    for (char c : text) {
        Shape shape = FindShape(StyleOf(448), static_cast<std::uint8_t>(c));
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
