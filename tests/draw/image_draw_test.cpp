/*
 * Tests drawing and hit testing of images against pixels worked out by hand and against a
 * per-pixel reference model. Images are encoded and put straight into ImageTable, or in one test
 * written to files and loaded, then drawn into byte canvases described by a DrawingArea. An image
 * id carries the number, two colours and mode bits, so a result depends on the id, the table and
 * the installed colour maps together. Table and drawing state are global, and the fixture resets
 * them around a test. The comparisons with the model run on both the portable and the wide pixel
 * loops.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "draw/image_codec.h"
#include "draw/image_draw.h"
#include "draw/image_store.h"
#include "support/image_reference.h"
#include "support/image_set.h"
#include "support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// ---- Test images installed straight into the table. ----

class ImageDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        UnloadSpriteData();
        ResetImageDrawState();
        ResetReferenceModel();
    }
    void TearDown() override {
        // Runs before storage_ is destroyed, so the table is unloaded while its pointers into
        // storage_ are still valid.
        UnloadSpriteData();
        ResetImageDrawState();
    }

    // Installs an image in one of the three encodings; the data live as long as the test.
    void Install(int number, int width, int height, int xOffset, int yOffset, std::uint16_t flags, const Bytes& pixels,
                 const Bytes& covered = {}) {
        Bytes data;
        if (flags & ImageFlagRowRuns) {
            // A failed ASSERT leaves only this helper, so the test itself goes on with the table
            // entry as it was.
            ASSERT_TRUE(EncodeRowRunImage(pixels, covered, width, height, data));
        } else if (flags & ImageFlagBackReferences) {
            data = CompressBackReferences(pixels);
        } else {
            data = pixels;
        }
        // A deque that grows at its end keeps references to its elements valid, so the records of
        // earlier installs keep good pointers. Installing a number again leaves the old bytes in
        // storage_ until the fixture is destroyed.
        const Bytes& kept = storage_.emplace_back(std::move(data));
        ImageTable[number] = ImageRecord{
            .data = kept.empty() ? pixels.data() : kept.data(),
            .dataBytes = static_cast<std::uint32_t>(kept.size()),
            .width = static_cast<std::int16_t>(width),
            .height = static_cast<std::int16_t>(height),
            .xOffset = static_cast<std::int16_t>(xOffset),
            .yOffset = static_cast<std::int16_t>(yOffset),
            .flags = flags,
            .smallerImage = 0,
        };
        // An empty vector may have a null data pointer. An image without pixels gets the address
        // of a spare byte instead, while its dataBytes stays 0.
        if (kept.empty()) ImageTable[number].data = storage_.emplace_back(Bytes(1)).data();
    }

    void InstallColourMap(int colour, const Bytes& map) {
        // A colour map is itself a plain image one row high, reached through RemapImageTable.
        // Blend tables take the same route, with their 256-byte rows laid end to end.
        Install(RemapImageTable[colour], static_cast<int>(map.size()), 1, 0, 0, 0, map);
    }

    std::deque<Bytes> storage_;
};

// The same cases on the portable loops and on the wide ones (where the processor has them): the
// game takes the wide loops wherever it can, so the portable ones are reached only by forcing.
class ImageDrawPathTest : public ImageDrawTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ImageDrawTest::SetUp();
        // The skip comes before the switch because a processor without wide loops could not
        // satisfy the assertion below. That assertion keeps a run from passing unnoticed on the
        // wrong loops.
        if (GetParam() && !WidePixelPathAvailable()) GTEST_SKIP() << "this processor has no wide loops";
        ASSERT_EQ(UseWidePixelPath(GetParam()), GetParam());
    }
    void TearDown() override {
        // The choice of loops outlives the test, so wide loops are asked for again after a
        // portable run.
        UseWidePixelPath(true);
        ImageDrawTest::TearDown();
    }
};

std::string PathName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Wide" : "Portable"; }

// The area's bits point into pixels. Moving a Canvas keeps that pointer good, because the vector's
// buffer moves along, but the area of a copy would still point into the original.
struct Canvas {
    Bytes pixels;
    DrawingArea area;
};

// A 10 x 10 pixel canvas of colour 1 at zoom 0, area from (0, 0).
Canvas SmallCanvas(int zoom = 0) {
    Canvas canvas{Bytes(100, 1), {}};
    // The view size grows with the zoom, to 10, 20 or 40 units, so that the canvas stays 10 x 10
    // pixels.
    canvas.area = DrawingArea{.bits = canvas.pixels.data(), .x = 0, .y = 0,
                              .width = static_cast<std::int16_t>(10 << zoom), .height = static_cast<std::int16_t>(10 << zoom),
                              .lineSkip = 0, .zoom = static_cast<std::uint16_t>(zoom)};
    return canvas;
}

Bytes Counting(int count, int start = 10) {
    Bytes bytes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(start + i);
    return bytes;
}

}  // namespace

// Worked by hand: at zoom 1 a 5 x 5 image keeps rows 1 and 3 and columns 0 and 2.
TEST_F(ImageDrawTest, ZoomOneKeepsTheLaterRowsAndEvenColumns) {
    for (std::uint16_t encoding : {std::uint16_t{0}, std::uint16_t{ImageFlagBackReferences}}) {
        SCOPED_TRACE(encoding);
        // Pixels hold 10 + row * 5 + column, so a value tells its source. The transparent flag is
        // needed because plain opaque images are not drawn when zoomed.
        Install(200, 5, 5, 0, 0, ImageFlagTransparent | encoding, Counting(25));
        Canvas canvas = SmallCanvas(1);
        DrawImage(200, 4, 2, &canvas.area);   // top-left (4, 2): destination pixel (2, 1)
        Bytes expected(100, 1);
        expected[1 * 10 + 2] = 10 + 5;        // row 1, column 0
        expected[1 * 10 + 3] = 10 + 7;        // row 1, column 2
        expected[2 * 10 + 2] = 10 + 15;       // row 3, column 0
        expected[2 * 10 + 3] = 10 + 17;
        EXPECT_EQ(canvas.pixels, expected);
    }
}

TEST_F(ImageDrawTest, HalfOutsideDrawsTheVisiblePartOnly) {
    Install(200, 4, 3, 0, 0, 0, Counting(12));
    Canvas canvas = SmallCanvas();
    DrawImage(200, -2, 8, &canvas.area);   // columns 2, 3 and rows 0, 1 are visible
    Bytes expected(100, 1);
    // Source row 0, column 2 holds 10 + 2 and lands in column 0 of canvas row 8; below it comes 10
    // + 4 + 2 = 16. Source row 2 would fall on canvas row 10, just outside.
    expected[80] = 12;
    expected[81] = 13;
    expected[90] = 16;
    expected[91] = 17;
    EXPECT_EQ(canvas.pixels, expected);
}

TEST_F(ImageDrawTest, PackedImageOutsideLeavesTheDecodeBufferAlone) {
    Install(200, 4, 4, 0, 0, ImageFlagTransparent | ImageFlagBackReferences, Counting(16));
    Canvas canvas = SmallCanvas();
    std::memset(SpriteDecodeBuffer, 0x5A, sizeof SpriteDecodeBuffer);
    // These positions touch the canvas from outside: column 10 is the first past the right edge,
    // and four pixels starting at -4 end at -1.
    DrawImage(200, 10, 0, &canvas.area);
    DrawImage(200, -4, 0, &canvas.area);
    DrawImage(200, 0, -4, &canvas.area);
    EXPECT_EQ(canvas.pixels, Bytes(100, 1));
    EXPECT_EQ(SpriteDecodeBuffer[0], 0x5A);
    // With a single column visible the image is unpacked after all, which proves that the marker
    // check above is able to fail.
    DrawImage(200, 9, 0, &canvas.area);
    EXPECT_EQ(SpriteDecodeBuffer[0], 10);
}

TEST_F(ImageDrawTest, RemapSkipsMappedZeroOnPlainDataButWritesItFromRowRuns) {
    Bytes map = Counting(256, 0);
    map[7] = 0;
    map[8] = 99;
    InstallColourMap(3, map);
    Install(200, 2, 1, 0, 0, ImageFlagTransparent, {7, 8});
    Install(201, 2, 1, 0, 0, ImageFlagRowRuns, {7, 8}, {1, 1});
    Canvas canvas = SmallCanvas();
    DrawImage(MakeImageId(200, 3, 0, ImageIdRemap), 0, 0, &canvas.area);
    DrawImage(MakeImageId(201, 3, 0, ImageIdRemap), 0, 1, &canvas.area);
    EXPECT_EQ(canvas.pixels[0], 1) << "map[7] is 0: not drawn";
    EXPECT_EQ(canvas.pixels[1], 99);
    EXPECT_EQ(canvas.pixels[10], 0) << "row runs write map[s] even when it is 0";
    EXPECT_EQ(canvas.pixels[11], 99);
}

TEST_F(ImageDrawTest, TwoColourRemapCombinesRangesExceptForColour42) {
    Bytes first(256, 0);
    Bytes second(256, 0);
    Bytes only42(256, 0);
    for (int i = 0; i < 256; ++i) {
        // Flipping different bits keeps the two maps apart: 0xF3 becomes 0xF2 through the first
        // and 0xF1 through the second.
        first[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i ^ 1);
        second[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i ^ 2);
        only42[static_cast<std::size_t>(i)] = 42;
    }
    InstallColourMap(5, first);
    InstallColourMap(6, second);
    InstallColourMap(42, only42);
    Install(200, 3, 1, 0, 0, ImageFlagRowRuns, {0xF3, 0xCA, 0x10}, {1, 1, 1});
    Canvas canvas = SmallCanvas();
    // Entry 0xCA takes second[0xF3] and not second[0xCA], since the second colour's primary range
    // is what fills the secondary range. The pixel becomes 0xF1, where a direct lookup would give
    // 0xC8.
    DrawImage(MakeImageId(200, 5, 6, ImageIdRemap | ImageIdTwoColour), 0, 0, &canvas.area);
    EXPECT_EQ(canvas.pixels[0], 0xF3 ^ 1) << "primary range from the first colour";
    EXPECT_EQ(canvas.pixels[1], 0xF3 ^ 2) << "secondary range from the second colour's primary range";
    EXPECT_EQ(canvas.pixels[2], 0x10) << "other entries keep the identity";
    // Colour 42 uses its own map alone, so 0xCA also becomes 42, and the combined table stays as
    // the draw before built it.
    DrawImage(MakeImageId(200, 42, 6, ImageIdRemap | ImageIdTwoColour), 0, 1, &canvas.area);
    EXPECT_EQ(canvas.pixels[10], 42);
    EXPECT_EQ(canvas.pixels[11], 42);
    EXPECT_EQ(CombinedRemapTable[0xCA], 0xF3 ^ 2) << "kept until the next two-colour draw";
    EXPECT_EQ(CombinedRemapTable[0xF3], 0xF3 ^ 1);
}

TEST_F(ImageDrawTest, GlassRecoloursOnlyUnderTheShape) {
    Bytes darker = Counting(256, 0);
    // Glass looks up the colour already on the canvas, which is 1, and not the image's: darker[9]
    // is still 9, so a 50 can only come from the pixel underneath.
    darker[1] = 50;
    InstallColourMap(0, darker);
    Install(200, 3, 1, 0, 0, ImageFlagTransparent, {0, 9, 9});
    Install(201, 3, 1, 0, 0, ImageFlagRowRuns, {0, 0, 9}, {0, 1, 1});
    Canvas canvas = SmallCanvas();
    DrawImage(MakeImageId(200, 0, 0, ImageIdGlass), 0, 0, &canvas.area);
    DrawImage(MakeImageId(201, 0, 0, ImageIdGlass), 0, 1, &canvas.area);
    EXPECT_EQ((Bytes{canvas.pixels[0], canvas.pixels[1], canvas.pixels[2]}), (Bytes{1, 50, 50}));
    EXPECT_EQ((Bytes{canvas.pixels[10], canvas.pixels[11], canvas.pixels[12]}), (Bytes{1, 50, 50})) << "stored zero counts";
}

TEST_F(ImageDrawTest, BadNumbersColoursAndBlendZeroDrawNothing) {
    Bytes blend(2 * 256, 77);   // a table of two source rows
    InstallColourMap(9, blend);
    Install(200, 4, 1, 0, 0, ImageFlagRowRuns, {0, 1, 2, 3}, {1, 1, 1, 1});
    Canvas canvas = SmallCanvas();
    // With both modes set, the source value s picks a 256-byte row of the table: s = 1 uses row 0
    // and s = 2 row 1, while s = 3 would need row 2, beyond the 512 bytes.
    DrawImage(MakeImageId(200, 9, 0, ImageIdRemap | ImageIdGlass), 0, 0, &canvas.area);
    EXPECT_EQ((Bytes{canvas.pixels[0], canvas.pixels[1], canvas.pixels[2], canvas.pixels[3]}), (Bytes{1, 77, 77, 1}))
        << "s = 0 and rows past the table leave the pixel";
    // A bad colour suppresses the draw instead of falling back to the unmapped image. ImageCount
    // is the first number past the table.
    DrawImage(MakeImageId(200, 87, 0, ImageIdRemap), 0, 1, &canvas.area);
    DrawImage(ImageCount, 0, 1, &canvas.area);
    DrawImage(ImageIdNumberMask, 0, 1, &canvas.area);
    EXPECT_EQ(Bytes(canvas.pixels.begin() + 10, canvas.pixels.end()), Bytes(90, 1));
}

TEST_F(ImageDrawTest, OpaquePlainDataDrawOnlyUnzoomedWithoutAMode) {
    InstallColourMap(1, Counting(256, 0));
    Install(200, 4, 4, 0, 0, 0, Counting(16));
    for (int zoom = 0; zoom <= 2; ++zoom) {
        for (ImageId mode : {ImageId{0}, ImageIdRemap, ImageIdGlass, ImageIdRemap | ImageIdGlass}) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << " mode " << (mode >> 29));
            Canvas canvas = SmallCanvas(zoom);
            DrawImage(MakeImageId(200, 1, 0, mode), 0, 0, &canvas.area);
            EXPECT_EQ(canvas.pixels[0], zoom == 0 && mode == 0 ? 10 : 1);
            DrawingArea pixel = canvas.area;
            pixel.width = pixel.height = 1;
            // The hit test does not follow the drawing rule: at zoom 1 and 2 without a mode,
            // DrawImage leaves the pixel as it was and the flag is still 1.
            HitTestSprite(MakeImageId(200, 1, 0, mode), 0, 0, &pixel);
            EXPECT_EQ(SpriteHitFlag, (mode & ImageIdRemap) ? 0 : 1) << "a remapped opaque image is never hit";
        }
    }
}

TEST_F(ImageDrawTest, SmallerImageChainsDownToZoomZero) {
    // Distinct colours tell where the chain stopped. A link lowers the zoom by one, so from zoom 2
    // the draw goes from 200 through 201 to 202 and must leave colour 5.
    Install(200, 1, 1, 0, 0, ImageFlagTransparent | ImageFlagSmallerWhenZoomed, {3});
    Install(201, 1, 1, 0, 0, ImageFlagTransparent | ImageFlagSmallerWhenZoomed, {4});
    Install(202, 1, 1, 0, 0, ImageFlagTransparent, {5});
    ImageTable[200].smallerImage = 201;
    ImageTable[201].smallerImage = 202;
    Install(203, 1, 1, 0, 0, ImageFlagTransparent | ImageFlagHiddenWhenZoomed, {6});
    Canvas canvas = SmallCanvas(2);   // 40 x 40 view units
    DrawImage(200, 12, 20, &canvas.area);
    DrawImage(203, 0, 0, &canvas.area);
    Bytes expected(100, 1);
    expected[5 * 10 + 3] = 5;         // drawn at zoom 0 at a quarter of (12, 20)
    EXPECT_EQ(canvas.pixels, expected);
}

TEST_F(ImageDrawTest, TallImagesDrawWhole) {
    Bytes column(300);
    // Values run from 1 to 200 and stay clear of 0, which the transparent flag would skip. The 300
    // rows are more than a single byte can count.
    for (int i = 0; i < 300; ++i) column[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + i % 200);
    Install(200, 1, 300, 0, 0, ImageFlagTransparent, column);
    Bytes pixels(300, 0);
    DrawingArea area{.bits = pixels.data(), .x = 0, .y = 0, .width = 1, .height = 300, .lineSkip = 0, .zoom = 0};
    DrawImage(200, 0, 0, &area);
    EXPECT_EQ(pixels, column);
}

TEST_F(ImageDrawTest, DrawSpriteImageKeepsTheCallersMode) {
    InstallColourMap(2, Counting(256, 100));
    Install(200, 1, 1, 0, 0, ImageFlagTransparent, {5});
    // The id drawn below has no mode bits; the remap to colour 2 comes from this call alone. That
    // map starts at 100, so pixel 5 becomes 105.
    SelectImageRemap(MakeImageId(0, 2, 0, ImageIdRemap));
    Canvas canvas = SmallCanvas();
    DrawSpriteImage(200, 0, 0, &canvas.area);
    EXPECT_EQ(canvas.pixels[0], 105);
}

// The strongest check: the real blitter against the per-pixel model over random images, areas,
// positions, modes and zooms; whole canvases must agree byte for byte, so nothing is written
// outside the area either.
TEST_P(ImageDrawPathTest, AgreesWithTheReferenceModel) {
    std::mt19937 random(1234);
    auto pick = [&](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
    for (int colour = 0; colour < RemapColourCount; ++colour) {
        // Remap together with glass picks a table row by source value. Tables of 256, 3 and 1 rows
        // therefore give both sources that have a row and sources past the end.
        int rows = colour % 10 == 5 ? 256 : colour % 10 == 7 ? 3 : 1;   // a few blend tables
        Bytes map(static_cast<std::size_t>(256 * rows));
        // At least one map entry in six is forced to 0 to reach the mapped-zero rule, on which
        // plain data and row runs differ.
        for (auto& b : map) b = static_cast<std::uint8_t>(random() % 6 == 0 ? 0 : random());
        InstallColourMap(colour, map);
    }
    constexpr int FirstImage = 100;
    constexpr int ImagesMade = 80;
    for (int n = 0; n < ImagesMade; ++n) {
        int kind = pick(0, 2);
        // Row runs stop at width 256, since the start column of a run is a single byte; the other
        // encodings go up to 300.
        int width = pick(0, 12) == 0 ? pick(200, kind == 2 ? 256 : 300) : pick(0, 60);
        int height = pick(0, 15) == 0 ? pick(256, 300) : pick(0, 40);
        // Back-reference images are unpacked into SpriteDecodeBuffer, so their area is cut down to
        // what it holds.
        if (kind == 1 && width * height > SpriteDecodeBufferSize) height = SpriteDecodeBufferSize / std::max(width, 1);
        Bytes pixels(static_cast<std::size_t>(width * height));
        Bytes covered(pixels.size());
        // Some images nearly solid: long rows and runs take the word-at-a-time loops at every zoom.
        unsigned holeEvery = random() % 3 == 0 ? 40 : 3;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // With holeEvery at 40, about 2 pixels in 42 are 0 and 1 in 40 is uncovered; with 3,
            // it is about 2 in 5 and 1 in 3.
            pixels[i] = static_cast<std::uint8_t>(random() % (holeEvery + 2) < 2 ? 0 : random());
            covered[i] = static_cast<std::uint8_t>(random() % holeEvery != 0);
        }
        std::uint16_t flags = static_cast<std::uint16_t>(kind == 1 ? ImageFlagBackReferences : kind == 2 ? ImageFlagRowRuns : 0);
        if (random() % 10 < 7) flags |= ImageFlagTransparent;
        if (random() % 7 == 0) flags |= ImageFlagSmallerWhenZoomed;
        if (random() % 10 == 0) flags |= ImageFlagHiddenWhenZoomed;
        Install(FirstImage + n, width, height, pick(-30, 30), pick(-30, 30), flags, pixels, covered);
        // A link may name the image itself or close a ring. The draw still ends, because following
        // a link lowers the zoom and zoom 0 follows none.
        ImageTable[FirstImage + n].smallerImage =
            static_cast<std::uint16_t>(random() % 8 == 0 ? 60'000 : FirstImage + pick(0, ImagesMade - 1));
    }
    for (int round = 0; round < 6000; ++round) {
        int zoom = pick(0, 2);
        int step = 1 << zoom;
        int columns = pick(0, 90);
        int rows = pick(0, 70);
        int lineSkip = pick(0, 9);
        int margin = 64;
        // The 64 bytes on either side of the rows show writes before or after the area. The
        // lineSkip bytes that follow a row's columns must survive as well.
        std::size_t size = static_cast<std::size_t>(margin * 2 + rows * (columns + lineSkip));
        Bytes real(size);
        for (auto& b : real) b = static_cast<std::uint8_t>(random());
        Bytes model = real;
        // Width and height may include part of a pixel: at zoom 2, 10 columns give 40 to 43 view
        // units, while the buffer still has 10 bytes for them.
        DrawingArea area{.bits = real.data() + margin,
                         .x = static_cast<std::int16_t>(pick(-300, 300)),
                         .y = static_cast<std::int16_t>(pick(-300, 300)),
                         .width = static_cast<std::int16_t>(columns * step + pick(0, step - 1)),
                         .height = static_cast<std::int16_t>(rows * step + pick(0, step - 1)),
                         .lineSkip = static_cast<std::int16_t>(lineSkip),
                         .zoom = static_cast<std::uint16_t>(zoom)};
        // The image may start up to 80 pixels before the area or 40 past its far edge, so it can
        // be whole, clipped on a side or not visible.
        int x = area.x + pick(-80 * step, (columns + 40) * step);
        int y = area.y + pick(-80 * step, (rows + 40) * step);
        // About one number in twenty lies past the table. The others run from 98 to 181, two
        // beyond either end of the 80 images made above.
        std::uint32_t number = random() % 20 == 0 ? static_cast<std::uint32_t>(pick(ImageCount, 0x1FFFF))
                                                  : static_cast<std::uint32_t>(FirstImage - 2 + pick(0, ImagesMade + 3));
        ImageId id = MakeImageId(number, random() % 12 == 0 ? pick(87, 127) : pick(0, 86), pick(0, 31),
                                 static_cast<ImageId>(random() % 8) << 29);
        SCOPED_TRACE(testing::Message() << "round " << round << " image " << number << " zoom " << zoom << " id 0x"
                                        << std::hex << id);
        DrawImage(id, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), &area);
        // The model gets the same area over its own copy of the random background, so bytes that
        // neither draw should touch are compared too.
        DrawingArea modelArea = area;
        modelArea.bits = model.data() + margin;
        ReferenceDrawImage(id, x, y, modelArea);
        ASSERT_EQ(real, model);

        DrawingArea pixel = area;
        // The tested point lies within 40 view units of the image's position, on either side, so
        // that both hits and misses turn up.
        pixel.x = static_cast<std::int16_t>(x + pick(-40, 40));
        pixel.y = static_cast<std::int16_t>(y + pick(-40, 40));
        pixel.width = pixel.height = 1;
        HitTestSprite(id, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), &pixel);
        ASSERT_EQ(SpriteHitFlag != 0, ReferenceHit(id, x, y, pixel)) << "hit test";
    }
}

// A data set written with the encoders, loaded from files, and every one of its images drawn in
// every mode through the blitter and the model.
TEST_P(ImageDrawPathTest, DrawsEveryImageOfALoadedSetLikeTheModel) {
    std::mt19937 random(99);
    ImageSet set;
    set.AddColourMaps();
    for (int number = 3000; number < 3300; ++number) {
        ImageSetEntry entry{.number = number,
                            .width = static_cast<std::int16_t>(random() % 70),
                            .height = static_cast<std::int16_t>(random() % 50),
                            .xOffset = static_cast<std::int16_t>(static_cast<int>(random() % 40) - 20),
                            .yOffset = static_cast<std::int16_t>(static_cast<int>(random() % 40) - 20),
                            .flags = static_cast<std::uint16_t>(random() % 4 ? ImageFlagTransparent : 0),
                            .smallerImage = static_cast<std::uint16_t>(3000 + random() % 300)};
        if (random() % 6 == 0) entry.flags |= ImageFlagSmallerWhenZoomed;
        entry.pixels.resize(static_cast<std::size_t>(entry.width * entry.height));
        for (auto& p : entry.pixels) p = static_cast<std::uint8_t>(random() % 3 == 0 ? 0 : random());
        // Consecutive numbers cycle through the three encodings, which gives 100 images of each.
        set.Add(entry, static_cast<ImageSetEncoding>(number % 3));
    }
    TempFolder folder;
    set.WriteFiles(folder.path());
    PointImageStoreAt(folder.path());
    LoadSpriteData();
    PointImageStoreAt("");
    Bytes real(200 * 150);
    for (int number = 0; number < ImageCount; ++number) {
        if (!ImageTable[number].data || ImageTable[number].width == 0 || ImageTable[number].height == 0) continue;
        for (ImageId mode = 0; mode < 8; ++mode) {
            int zoom = static_cast<int>(random() % 3);
            // The background changes with image and mode because glass results depend on the
            // colour underneath. The cast wraps, so the values repeat after 32 images.
            std::fill(real.begin(), real.end(), static_cast<std::uint8_t>(number * 8 + mode));
            Bytes model = real;
            DrawingArea area{.bits = real.data(), .x = -10, .y = 5, .width = static_cast<std::int16_t>(200 << zoom),
                             .height = static_cast<std::int16_t>(150 << zoom), .lineSkip = 0,
                             .zoom = static_cast<std::uint16_t>(zoom)};
            ImageId id = MakeImageId(static_cast<std::uint32_t>(number), random() % 87, random() % 32, mode << 29);
            // Shifting by the zoom keeps the spread in pixels alike. At zoom 0, x reaches 219
            // while the area ends at 189, so some images start outside.
            int x = static_cast<int>(random() % 220) << zoom;
            int y = static_cast<int>(random() % 170) << zoom;
            DrawImage(id, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), &area);
            // Only the buffer is swapped, so that the model sees the same position, size and zoom
            // as the blitter.
            area.bits = model.data();
            ReferenceDrawImage(id, x, y, area);
            ASSERT_EQ(real, model) << "image " << number << " mode " << mode << " zoom " << zoom;
        }
    }
}

// Bool supplies false and true, which PathName turns into the suffixes Portable and Wide in the
// test names.
INSTANTIATE_TEST_SUITE_P(Paths, ImageDrawPathTest, ::testing::Bool(), PathName);
