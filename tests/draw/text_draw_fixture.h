// A small test font and colour set for the text drawing tests, installed straight into the
// image table: every glyph's size and pixels follow simple rules the tests can work out by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "draw/glyph_font.h"
#include "draw/image_draw.h"
#include "draw/image_store.h"
#include "draw/sign_cache.h"
#include "draw/text_draw_colours.h"
#include "draw/text_format.h"
#include "support/image_set.h"

struct TestGlyphSize {
    int width = 0;
    int height = 0;
    int yOffset = 0;
};

// Font 0: 5 wide; font 224: 6 wide (space 3, '.' 3, 'i' 2, 'W' 8), one row down; font 448:
// 3 wide (space and '.' 1); font 672: 9 wide (space 4, '.' 3), 'g' filling all the rows the drawer
// allows for. '#' in font 224 reaches one row past them at both ends, so that only a line the
// drawer skipped loses pixels the blitter would have shown; only the culling test draws it. The
// codes 123..158 have no image, except 150, which has one that must still count as width 0.
inline TestGlyphSize TestGlyph(int font, int character) {
    if (character == 150) return {4, 4, 0};
    if (character >= 123 && character <= 158) return {};
    switch (font) {
    case 0: return {5, 7, 0};
    case 224:
        if (character == ' ' || character == '.') return {3, 8, 1};
        if (character == 'i') return {2, 8, 1};
        if (character == 'W') return {8, 8, 1};
        if (character == '#') return {6, GlyphRows + 2, -1};
        return {6, 8, 1};
    case 448: return {character == ' ' || character == '.' ? 1 : 3, 5, 0};
    default:
        if (character == 'g') return {9, GlyphRows, 0};
        return {character == ' ' ? 4 : character == '.' ? 3 : 9, 16, 0};
    }
}

// Glyph pixel values 0 (transparent), 1 (body) and 2 (outline) in a pattern that differs from
// glyph to glyph.
inline std::uint8_t TestGlyphPixel(int font, int character, int x, int y) {
    return static_cast<std::uint8_t>((x + 2 * y + character + font / 224) % 3);
}

inline constexpr int TestInlineImage = 100;          // 4 x 3, every pixel 7
inline constexpr int TestInlineImageWidth = 4;
inline constexpr std::uint8_t TestInlinePixel = 7;

// Text colour n has the entries 100 + 4n + k.
inline std::uint8_t TestTextColour(int colour, int entry) { return static_cast<std::uint8_t>(100 + 4 * colour + entry); }

inline ImageSet MakeTextTestImages() {
    ImageSet set;
    set.AddColourMaps();
    for (int font : {0, 224, 448, 672}) {
        for (int character = 32; character < 256; ++character) {
            const TestGlyphSize size = TestGlyph(font, character);
            if (size.width == 0) continue;
            std::vector<std::uint8_t> pixels;
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) pixels.push_back(TestGlyphPixel(font, character, x, y));
            }
            set.Add({.number = static_cast<int>(GlyphFirstImage) + font + character - 32,
                     .width = static_cast<std::int16_t>(size.width), .height = static_cast<std::int16_t>(size.height),
                     .xOffset = 0, .yOffset = static_cast<std::int16_t>(size.yOffset), .flags = ImageFlagTransparent,
                     .pixels = pixels},
                    ImageSetPlain);
        }
    }
    std::vector<std::uint8_t> table;
    for (int colour = 0; colour < TextColourTableEntries; ++colour) {
        for (int entry = 0; entry < 4; ++entry) table.push_back(TestTextColour(colour, entry));
    }
    set.Add({.number = TextColourTableImage, .width = 4, .height = TextColourTableEntries, .pixels = table}, ImageSetPlain);
    set.Add({.number = TestInlineImage, .width = TestInlineImageWidth, .height = 3, .flags = ImageFlagTransparent,
             .pixels = std::vector<std::uint8_t>(12, TestInlinePixel)},
            ImageSetPlain);
    for (int slot = 0; slot <= TextImageSlotCount; ++slot) {
        set.Add({.number = static_cast<int>(TextImageFirst) + slot, .width = TextImageWidth, .height = TextImageHeight,
                 .flags = ImageFlagTransparent, .pixels = std::vector<std::uint8_t>(TextImagePixels, 0)},
                ImageSetPlain);
    }
    return set;
}

// The text engine's state over the test images; each test starts from the start-up state.
class TextDrawTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Images = new ImageSet(MakeTextTestImages());
    }
    static void TearDownTestSuite() {
        delete Images;
        Images = nullptr;
    }
    void SetUp() override {
        UnloadSpriteData();
        ASSERT_TRUE(InstallImageTable(Images->IndexBytes(), Images->DataBytes()));
        ResetImageDrawState();
        ResetTextEngine();
        ResetTextColours();
        ResetTextFont();
        BuildGlyphWidthTable();
    }
    void TearDown() override {
        UnloadSpriteData();
        ResetImageDrawState();
        ResetTextColours();
        ResetTextFont();
    }

    static inline ImageSet* Images = nullptr;
};

// Text bytes from a string literal, with its zero; "\x17" style escapes give control bytes.
inline std::vector<std::uint8_t> TextOf(std::string_view text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// An inline image control sequence for `id`, its argument bytes (zeros among them) included.
inline std::string InlineImageText(ImageId id) {
    std::string text(1, '\x17');
    for (int shift = 0; shift < 32; shift += 8) text += static_cast<char>(id >> shift & 0xFF);
    return text;
}

// A canvas with a drawing area over part of it.
struct TestCanvas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    TestCanvas(int w, int h, std::uint8_t background = 0xEE)
        : width(w), height(h), pixels(static_cast<std::size_t>(w * h), background) {}
    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    // The area over columns [left, left + w) and rows [top, top + h), with view coordinates
    // (viewX, viewY) at its top-left.
    DrawingArea Area(int left, int top, int w, int h, int viewX = 0, int viewY = 0) {
        return DrawingArea{.bits = pixels.data() + top * width + left, .x = static_cast<std::int16_t>(viewX),
                           .y = static_cast<std::int16_t>(viewY), .width = static_cast<std::int16_t>(w),
                           .height = static_cast<std::int16_t>(h), .lineSkip = static_cast<std::int16_t>(width - w),
                           .zoom = 0};
    }
    DrawingArea Whole() { return Area(0, 0, width, height); }
};
