// Overlay drawing: clipped fills and a 5 x 7 font, accents composed over their base letters.
#include "platform/overlay_draw.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Glyph columns, left to right; bit 0 is the top row of the seven.
using GlyphColumns = std::uint8_t[5];

constexpr GlyphColumns AsciiGlyphs[] = {   // 32 to 122
    {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x5F, 0x00, 0x00}, {0x00, 0x07, 0x00, 0x07, 0x00},
    {0x14, 0x7F, 0x14, 0x7F, 0x14}, {0x24, 0x2A, 0x7F, 0x2A, 0x12}, {0x23, 0x13, 0x08, 0x64, 0x62},
    {0x36, 0x49, 0x55, 0x22, 0x50}, {0x00, 0x05, 0x03, 0x00, 0x00}, {0x00, 0x1C, 0x22, 0x41, 0x00},
    {0x00, 0x41, 0x22, 0x1C, 0x00}, {0x08, 0x2A, 0x1C, 0x2A, 0x08}, {0x08, 0x08, 0x3E, 0x08, 0x08},
    {0x00, 0x50, 0x30, 0x00, 0x00}, {0x08, 0x08, 0x08, 0x08, 0x08}, {0x00, 0x60, 0x60, 0x00, 0x00},
    {0x20, 0x10, 0x08, 0x04, 0x02}, {0x3E, 0x51, 0x49, 0x45, 0x3E}, {0x00, 0x42, 0x7F, 0x40, 0x00},
    {0x42, 0x61, 0x51, 0x49, 0x46}, {0x21, 0x41, 0x45, 0x4B, 0x31}, {0x18, 0x14, 0x12, 0x7F, 0x10},
    {0x27, 0x45, 0x45, 0x45, 0x39}, {0x3C, 0x4A, 0x49, 0x49, 0x30}, {0x01, 0x71, 0x09, 0x05, 0x03},
    {0x36, 0x49, 0x49, 0x49, 0x36}, {0x06, 0x49, 0x49, 0x29, 0x1E}, {0x00, 0x36, 0x36, 0x00, 0x00},
    {0x00, 0x56, 0x36, 0x00, 0x00}, {0x08, 0x14, 0x22, 0x41, 0x00}, {0x14, 0x14, 0x14, 0x14, 0x14},
    {0x00, 0x41, 0x22, 0x14, 0x08}, {0x02, 0x01, 0x51, 0x09, 0x06}, {0x32, 0x49, 0x79, 0x41, 0x3E},
    {0x7E, 0x11, 0x11, 0x11, 0x7E}, {0x7F, 0x49, 0x49, 0x49, 0x36}, {0x3E, 0x41, 0x41, 0x41, 0x22},
    {0x7F, 0x41, 0x41, 0x22, 0x1C}, {0x7F, 0x49, 0x49, 0x49, 0x41}, {0x7F, 0x09, 0x09, 0x01, 0x01},
    {0x3E, 0x41, 0x41, 0x51, 0x32}, {0x7F, 0x08, 0x08, 0x08, 0x7F}, {0x00, 0x41, 0x7F, 0x41, 0x00},
    {0x20, 0x40, 0x41, 0x3F, 0x01}, {0x7F, 0x08, 0x14, 0x22, 0x41}, {0x7F, 0x40, 0x40, 0x40, 0x40},
    {0x7F, 0x02, 0x04, 0x02, 0x7F}, {0x7F, 0x04, 0x08, 0x10, 0x7F}, {0x3E, 0x41, 0x41, 0x41, 0x3E},
    {0x7F, 0x09, 0x09, 0x09, 0x06}, {0x3E, 0x41, 0x51, 0x21, 0x5E}, {0x7F, 0x09, 0x19, 0x29, 0x46},
    {0x46, 0x49, 0x49, 0x49, 0x31}, {0x01, 0x01, 0x7F, 0x01, 0x01}, {0x3F, 0x40, 0x40, 0x40, 0x3F},
    {0x1F, 0x20, 0x40, 0x20, 0x1F}, {0x7F, 0x20, 0x18, 0x20, 0x7F}, {0x63, 0x14, 0x08, 0x14, 0x63},
    {0x03, 0x04, 0x78, 0x04, 0x03}, {0x61, 0x51, 0x49, 0x45, 0x43}, {0x00, 0x7F, 0x41, 0x41, 0x00},
    {0x02, 0x04, 0x08, 0x10, 0x20}, {0x00, 0x41, 0x41, 0x7F, 0x00}, {0x04, 0x02, 0x01, 0x02, 0x04},
    {0x40, 0x40, 0x40, 0x40, 0x40}, {0x00, 0x01, 0x02, 0x04, 0x00}, {0x20, 0x54, 0x54, 0x54, 0x78},
    {0x7F, 0x48, 0x44, 0x44, 0x38}, {0x38, 0x44, 0x44, 0x44, 0x20}, {0x38, 0x44, 0x44, 0x48, 0x7F},
    {0x38, 0x54, 0x54, 0x54, 0x18}, {0x08, 0x7E, 0x09, 0x01, 0x02}, {0x08, 0x14, 0x54, 0x54, 0x3C},
    {0x7F, 0x08, 0x04, 0x04, 0x78}, {0x00, 0x44, 0x7D, 0x40, 0x00}, {0x20, 0x40, 0x44, 0x3D, 0x00},
    {0x00, 0x7F, 0x10, 0x28, 0x44}, {0x00, 0x41, 0x7F, 0x40, 0x00}, {0x7C, 0x04, 0x18, 0x04, 0x78},
    {0x7C, 0x08, 0x04, 0x04, 0x78}, {0x38, 0x44, 0x44, 0x44, 0x38}, {0x7C, 0x14, 0x14, 0x14, 0x08},
    {0x08, 0x14, 0x14, 0x18, 0x7C}, {0x7C, 0x08, 0x04, 0x04, 0x08}, {0x48, 0x54, 0x54, 0x54, 0x20},
    {0x04, 0x3F, 0x44, 0x40, 0x20}, {0x3C, 0x40, 0x40, 0x20, 0x7C}, {0x1C, 0x20, 0x40, 0x20, 0x1C},
    {0x3C, 0x40, 0x30, 0x40, 0x3C}, {0x44, 0x28, 0x10, 0x28, 0x44}, {0x0C, 0x50, 0x50, 0x50, 0x3C},
    {0x44, 0x64, 0x54, 0x4C, 0x44},
};
static_assert(std::size(AsciiGlyphs) == 122 - 32 + 1);

constexpr GlyphColumns BoxGlyph = {0x7F, 0x41, 0x41, 0x41, 0x7F};
constexpr GlyphColumns DotlessI = {0x00, 0x44, 0x7C, 0x40, 0x00};

enum Accent : std::uint8_t {
    AccentNone, AccentGrave, AccentAcute, AccentCircumflex, AccentTilde, AccentDiaeresis, AccentRing,
    AccentCedilla, AccentCount,
};

// Accent marks: two rows, bit 0 the upper; the cedilla hangs below the glyph instead.
constexpr GlyphColumns AccentMarks[] = {
    {0, 0, 0, 0, 0}, {0, 1, 2, 0, 0}, {0, 0, 2, 1, 0}, {0, 2, 1, 2, 0},
    {2, 1, 1, 2, 1}, {0, 1, 0, 1, 0}, {0, 3, 1, 3, 0}, {0, 0, 1, 3, 0},
};
static_assert(std::size(AccentMarks) == AccentCount);

struct LatinRow {
    char base = 0;                    // the letter carrying the accent; 0: `own` is the glyph
    Accent accent = AccentNone;
    GlyphColumns own = {};
};

// 191 to 255.
constexpr LatinRow LatinGlyphs[] = {
    {.own = {0x30, 0x48, 0x45, 0x40, 0x20}},                                       // 191
    {'A', AccentGrave}, {'A', AccentAcute}, {'A', AccentCircumflex}, {'A', AccentTilde},
    {'A', AccentDiaeresis}, {'A', AccentRing}, {.own = {0x7E, 0x09, 0x7F, 0x49, 0x41}},
    {'C', AccentCedilla}, {'E', AccentGrave}, {'E', AccentAcute}, {'E', AccentCircumflex},
    {'E', AccentDiaeresis}, {'I', AccentGrave}, {'I', AccentAcute}, {'I', AccentCircumflex},
    {'I', AccentDiaeresis}, {.own = {0x08, 0x7F, 0x49, 0x22, 0x1C}}, {'N', AccentTilde},
    {'O', AccentGrave}, {'O', AccentAcute}, {'O', AccentCircumflex}, {'O', AccentTilde},
    {'O', AccentDiaeresis}, {.own = {0x22, 0x14, 0x08, 0x14, 0x22}}, {.own = {0x5E, 0x31, 0x49, 0x46, 0x3D}},
    {'U', AccentGrave}, {'U', AccentAcute}, {'U', AccentCircumflex}, {'U', AccentDiaeresis},
    {'Y', AccentAcute}, {.own = {0x7F, 0x22, 0x22, 0x22, 0x1C}}, {.own = {0x7E, 0x01, 0x4D, 0x52, 0x20}},
    {'a', AccentGrave}, {'a', AccentAcute}, {'a', AccentCircumflex}, {'a', AccentTilde},
    {'a', AccentDiaeresis}, {'a', AccentRing}, {.own = {0x24, 0x54, 0x78, 0x54, 0x58}},
    {'c', AccentCedilla}, {'e', AccentGrave}, {'e', AccentAcute}, {'e', AccentCircumflex},
    {'e', AccentDiaeresis}, {'i', AccentGrave}, {'i', AccentAcute}, {'i', AccentCircumflex},
    {'i', AccentDiaeresis}, {.own = {0x30, 0x4A, 0x4D, 0x4A, 0x3C}}, {'n', AccentTilde},
    {'o', AccentGrave}, {'o', AccentAcute}, {'o', AccentCircumflex}, {'o', AccentTilde},
    {'o', AccentDiaeresis}, {.own = {0x08, 0x08, 0x2A, 0x08, 0x08}}, {.own = {0x58, 0x64, 0x54, 0x4C, 0x34}},
    {'u', AccentGrave}, {'u', AccentAcute}, {'u', AccentCircumflex}, {'u', AccentDiaeresis},
    {'y', AccentAcute}, {.own = {0x7F, 0x24, 0x24, 0x24, 0x18}}, {'y', AccentDiaeresis},
};
static_assert(std::size(LatinGlyphs) == 255 - 191 + 1);

struct ExtraGlyph {
    std::uint8_t code = 0;
    GlyphColumns columns = {};
};

constexpr ExtraGlyph ExtraGlyphs[] = {
    {.code = 163, .columns = {0x48, 0x7E, 0x49, 0x41, 0x42}},   // pound
    {.code = 171, .columns = {0x08, 0x14, 0x2A, 0x14, 0x22}},   // left guillemet
    {.code = 187, .columns = {0x22, 0x14, 0x2A, 0x14, 0x08}},   // right guillemet
};

struct Glyph {
    const std::uint8_t* columns = BoxGlyph;
    Accent accent = AccentNone;
    bool capital = false;   // the accent goes above the cell's glyph rows, not into them
};

Glyph GlyphFor(std::uint8_t character) {
    if (character >= 32 && character <= 122) return {.columns = AsciiGlyphs[character - 32]};
    for (const ExtraGlyph& extra : ExtraGlyphs) {
        if (extra.code == character) return {.columns = extra.columns};
    }
    if (character < 191) return {};
    const LatinRow& row = LatinGlyphs[character - 191];
    if (row.base == 0) return {.columns = row.own};
    const std::uint8_t* base = row.base == 'i' ? DotlessI : AsciiGlyphs[row.base - 32];
    return {.columns = base, .accent = row.accent, .capital = row.base >= 'A' && row.base <= 'Z'};
}

void PutPixel(const OverlayFrame& frame, const WindowRect& clip, std::int32_t x, std::int32_t y, std::uint8_t colour) {
    if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom && x >= 0 && y >= 0 &&
        x < frame.width && y < frame.height) {
        frame.pixels[static_cast<std::ptrdiff_t>(y) * frame.pitch + x] = colour;
    }
}

void DrawColumns(const OverlayFrame& frame, const WindowRect& clip, std::int32_t x, std::int32_t y,
                 const std::uint8_t* columns, std::int32_t rows, std::uint8_t colour) {
    for (std::int32_t column = 0; column < 5; ++column) {
        for (std::int32_t row = 0; row < rows; ++row) {
            if (columns[column] & (1u << row)) PutPixel(frame, clip, x + column, y + row, colour);
        }
    }
}

}  // namespace

WindowRect IntersectRects(const WindowRect& a, const WindowRect& b) {
    return {.left = std::max(a.left, b.left), .top = std::max(a.top, b.top),
            .right = std::min(a.right, b.right), .bottom = std::min(a.bottom, b.bottom)};
}

bool IsEmptyRect(const WindowRect& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

WindowRect UniteRects(const WindowRect& a, const WindowRect& b) {
    if (IsEmptyRect(a)) return b;
    if (IsEmptyRect(b)) return a;
    return {.left = std::min(a.left, b.left), .top = std::min(a.top, b.top),
            .right = std::max(a.right, b.right), .bottom = std::max(a.bottom, b.bottom)};
}

bool RectHolds(const WindowRect& rect, std::int32_t x, std::int32_t y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

void FillOverlayRect(const OverlayFrame& frame, const WindowRect& rect, std::uint8_t colour, const WindowRect& clip) {
    WindowRect area = IntersectRects(IntersectRects(rect, clip), {.right = frame.width, .bottom = frame.height});
    for (std::int32_t y = area.top; y < area.bottom; ++y) {
        std::uint8_t* line = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch;
        std::fill(line + std::max(area.left, 0), line + area.right, colour);
    }
}

void DrawOverlayBevel(const OverlayFrame& frame, const WindowRect& rect, bool sunken, const WindowRect& clip) {
    std::uint8_t light = sunken ? OverlayColourShadow : OverlayColourWhite;
    std::uint8_t dark = sunken ? OverlayColourWhite : OverlayColourShadow;
    std::uint8_t outerDark = sunken ? OverlayColourFace : OverlayColourBlack;
    std::uint8_t innerLight = sunken ? OverlayColourBlack : OverlayColourFace;
    auto edges = [&](WindowRect r, std::uint8_t topLeft, std::uint8_t bottomRight) {
        FillOverlayRect(frame, {r.left, r.top, r.right, r.top + 1}, topLeft, clip);
        FillOverlayRect(frame, {r.left, r.top, r.left + 1, r.bottom}, topLeft, clip);
        FillOverlayRect(frame, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight, clip);
        FillOverlayRect(frame, {r.right - 1, r.top, r.right, r.bottom}, bottomRight, clip);
    };
    edges(rect, light, outerDark);
    edges({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, innerLight, dark);
}

void DrawOverlayText(const OverlayFrame& frame, std::int32_t x, std::int32_t y, const char* text,
                     std::size_t length, std::uint8_t colour, const WindowRect& clip) {
    for (std::size_t i = 0; i < length && text[i]; ++i, x += OverlayCharacterWidth) {
        if (x >= clip.right) break;
        Glyph glyph = GlyphFor(static_cast<std::uint8_t>(text[i]));
        DrawColumns(frame, clip, x, y + 2, glyph.columns, 7, colour);
        if (glyph.accent == AccentCedilla) {
            DrawColumns(frame, clip, x, y + 9, AccentMarks[AccentCedilla], 2, colour);
        } else if (glyph.accent != AccentNone) {
            DrawColumns(frame, clip, x, glyph.capital ? y : y + 2, AccentMarks[glyph.accent], 2, colour);
        }
    }
}

std::int32_t DrawOverlayWindow(const OverlayFrame& frame, const WindowRect& rect, const char* title, const WindowRect& clip) {
    FillOverlayRect(frame, rect, OverlayColourFace, clip);
    DrawOverlayBevel(frame, rect, false, clip);
    WindowRect caption{rect.left + 3, rect.top + 3, rect.right - 3, rect.top + OverlayCaptionBottom - 1};
    FillOverlayRect(frame, caption, OverlayColourNavy, clip);
    DrawOverlayText(frame, caption.left + 4, caption.top + 3, title, std::strlen(title), OverlayColourWhite,
                    IntersectRects(clip, {caption.left + 2, caption.top, caption.right - 2, caption.bottom}));
    return OverlayCaptionBottom;
}

void DrawOverlayButton(const OverlayFrame& frame, const WindowRect& rect, const char* label, bool pressed,
                       bool isDefault, bool focused, const WindowRect& clip) {
    WindowRect face = rect;
    FillOverlayRect(frame, face, OverlayColourFace, clip);
    if (isDefault) {
        DrawOverlayBevel(frame, face, false, clip);   // its outer edge is overdrawn in black below
        FillOverlayRect(frame, {face.left, face.top, face.right, face.top + 1}, OverlayColourBlack, clip);
        FillOverlayRect(frame, {face.left, face.bottom - 1, face.right, face.bottom}, OverlayColourBlack, clip);
        FillOverlayRect(frame, {face.left, face.top, face.left + 1, face.bottom}, OverlayColourBlack, clip);
        FillOverlayRect(frame, {face.right - 1, face.top, face.right, face.bottom}, OverlayColourBlack, clip);
        face = {face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
    }
    if (pressed) {
        FillOverlayRect(frame, face, OverlayColourShadow, clip);
        FillOverlayRect(frame, {face.left + 1, face.top + 1, face.right - 1, face.bottom - 1}, OverlayColourFace, clip);
    } else {
        DrawOverlayBevel(frame, face, false, clip);
    }
    std::size_t length = std::strlen(label);
    std::int32_t width = static_cast<std::int32_t>(length) * OverlayCharacterWidth - 1;
    std::int32_t shift = pressed ? 1 : 0;
    std::int32_t x = (face.left + face.right - width) / 2 + shift;
    std::int32_t y = (face.top + face.bottom - OverlayLineHeight) / 2 + shift;
    WindowRect inside = IntersectRects(clip, {face.left + 2, face.top + 2, face.right - 2, face.bottom - 2});
    DrawOverlayText(frame, x, y, label, length, OverlayColourBlack, inside);
    if (focused) {
        WindowRect ring{face.left + 4, face.top + 4, face.right - 4, face.bottom - 4};
        for (std::int32_t px = ring.left; px < ring.right; px += 2) {
            FillOverlayRect(frame, {px, ring.top, px + 1, ring.top + 1}, OverlayColourBlack, clip);
            FillOverlayRect(frame, {px, ring.bottom - 1, px + 1, ring.bottom}, OverlayColourBlack, clip);
        }
        for (std::int32_t py = ring.top; py < ring.bottom; py += 2) {
            FillOverlayRect(frame, {ring.left, py, ring.left + 1, py + 1}, OverlayColourBlack, clip);
            FillOverlayRect(frame, {ring.right - 1, py, ring.right, py + 1}, OverlayColourBlack, clip);
        }
    }
}
