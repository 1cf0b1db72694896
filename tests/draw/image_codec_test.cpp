/*
 * Tests two byte codecs from both ends: hand-written data fix the formats, round trips check that
 * encoder and decoder agree, and malformed or random input checks the refusals. A back-reference
 * stream mixes literal runs with copies of earlier output and does not state its length, so the
 * caller gives the output size. A row-run image starts with a table of 16-bit row offsets, and its
 * rows list runs of stored pixels. The random cases use fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

#include "draw/image_codec.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Expand(const Bytes& stream, std::size_t size, bool& ok, std::size_t* used = nullptr) {
    // The 0xEE fill makes bytes that the decoder did not write show up in comparisons.
    Bytes out(size, 0xEE);
    ok = ExpandBackReferenceStream(stream, out, used);
    return out;
}

Bytes Sequence(std::size_t size) {
    Bytes bytes(size);
    // The byte counter wraps after 255, so longer sequences repeat with a period of 256.
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

}  // namespace

// Streams built by hand from the format: literals, overlapping repeats, both length ends and
// the farthest distance.
TEST(BackReferenceStream, HandBuiltStreamsExpand) {
    Bytes farthest;
    Bytes farthestExpected = Sequence(2047);
    // A literal run holds at most 127 bytes, as its control byte must stay below 0x80. The 2047
    // bytes therefore take 16 full runs, 2032 bytes, and a last one of 15.
    for (std::size_t at = 0; at < 2047; at += 127) {
        std::size_t count = std::min<std::size_t>(127, 2047 - at);
        farthest.push_back(static_cast<std::uint8_t>(count));
        farthest.insert(farthest.end(), farthestExpected.begin() + static_cast<long>(at),
                        farthestExpected.begin() + static_cast<long>(at + count));
    }
    farthest.push_back(0x87);   // length 16, distance high bits 7
    farthest.push_back(0xFF);   // distance 2047: back to the first byte
    farthestExpected.insert(farthestExpected.end(), farthestExpected.begin(), farthestExpected.begin() + 16);

    struct Case {
        const char* what;
        Bytes stream;
        Bytes expected;
    };
    // A control byte from 0x80 up is a repeat: its length is 32 minus the control byte shifted
    // right by three, and its low three bits head an 11-bit distance. 0xD8 gives 32 - 27 = 5, and
    // with distance 3 abc grows to abcabcab, the copy reading bytes that it has just written.
    const Case cases[] = {
        {"literal then overlapping repeat", {0x03, 'a', 'b', 'c', 0xD8, 0x03}, {'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b'}},
        {"distance 1, length 16", {0x01, 7, 0x80, 0x01}, Bytes(17, 7)},
        {"length 1", {0x02, 1, 2, 0xF8, 0x02}, {1, 2, 1}},
        {"distance 2047", farthest, farthestExpected},
        {"nothing to produce", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ok = false;
        std::size_t used = 0;
        EXPECT_EQ(Expand(c.stream, c.expected.size(), ok, &used), c.expected);
        EXPECT_TRUE(ok);
        EXPECT_EQ(used, c.stream.size());
    }
}

TEST(BackReferenceStream, RefusesMalformedStreams) {
    struct Case {
        const char* what;
        Bytes stream;
        std::size_t outSize;
    };
    // The output size decides some of these cases: {0x01, 5} is a good stream for one byte of
    // output but ends early for three, and {0x03, 1, 2, 3} has one literal too many for two.
    const Case cases[] = {
        {"zero control byte", {0x00, 1}, 1},
        {"reference before the start", {0x01, 5, 0xF8, 0x02}, 3},
        {"distance 0", {0x01, 5, 0xF8, 0x00}, 3},
        {"literals past the stream's end", {0x05, 1, 2}, 5},
        {"literals past the output's end", {0x03, 1, 2, 3}, 2},
        {"repeat past the output's end", {0x01, 5, 0x80, 0x01}, 5},
        {"distance byte missing", {0x01, 5, 0x80}, 5},
        {"stream ends early", {0x01, 5}, 3},
        {"empty stream", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ok = true;
        Expand(c.stream, c.outSize, ok);
        EXPECT_FALSE(ok);
    }
}

TEST(BackReferenceStream, CompressionRoundTrips) {
    std::mt19937 random(11);
    auto noise = [&](std::size_t size, int range) {
        Bytes bytes(size);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random() % static_cast<unsigned>(range));
        return bytes;
    };
    // A chance match of 40 bytes in noise is practically impossible, so the tail can only be
    // copied from the start of the buffer, at distance 2047 here and 2048 below. The second is one
    // more than 11 bits hold, and the data must still come back intact.
    Bytes repeatAt2047 = noise(2047, 256);
    repeatAt2047.insert(repeatAt2047.end(), repeatAt2047.begin(), repeatAt2047.begin() + 40);
    Bytes repeatAt2048 = noise(2048, 256);
    repeatAt2048.insert(repeatAt2048.end(), repeatAt2048.begin(), repeatAt2048.begin() + 40);
    struct Case {
        const char* what;
        Bytes plain;
    };
    const Case cases[] = {
        {"empty", {}},
        {"one byte", {9}},
        {"literal run of 127", Sequence(127)},
        {"literal run of 128", Sequence(128)},
        {"long run of one colour", Bytes(1000, 3)},
        {"repeat at distance 2047", repeatAt2047},
        {"repeat past the farthest distance", repeatAt2048},
        {"few colours", noise(5000, 3)},
        {"noise filling the decode buffer", noise(32768, 256)},
        {"rows of 256", [&] { Bytes b; for (int r = 0; r < 20; ++r) { Bytes row = Sequence(256); b.insert(b.end(), row.begin(), row.end()); } return b; }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes stream = CompressBackReferences(c.plain);
        bool ok = false;
        std::size_t used = 0;
        EXPECT_EQ(Expand(stream, c.plain.size(), ok, &used), c.plain);
        EXPECT_TRUE(ok);
        EXPECT_EQ(used, stream.size());
    }
    // One literal run of 2 bytes and 63 repeats of up to 16 bytes, at 2 bytes each, come to 128;
    // literals alone would take more than 1000.
    EXPECT_LT(CompressBackReferences(Bytes(1000, 3)).size(), 200u) << "repeats are found";
}

// Random streams never hang or write past the output, and a success is reproducible.
TEST(BackReferenceStream, RandomStreamsAreSafe) {
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        Bytes stream(random() % 48);
        for (auto& b : stream) b = static_cast<std::uint8_t>(random());
        std::size_t size = random() % 200;
        // Eight guard bytes follow the span given to the decoder; an overrun would change them.
        Bytes out(size + 8, 0xAB);
        bool ok = ExpandBackReferenceStream(stream, std::span(out.data(), size));
        for (std::size_t guard = size; guard < out.size(); ++guard) {
            ASSERT_EQ(out[guard], 0xAB);
        }
        // The second pass starts from a fill of 0xEE instead of 0xAB, so equal results also show
        // that a success writes the whole output.
        if (ok) {
            bool again = false;
            EXPECT_EQ(Expand(stream, size, again), Bytes(out.begin(), out.begin() + static_cast<long>(size)));
            EXPECT_TRUE(again);
        }
    }
}

TEST(RowRuns, EncodesTheFormatByHand) {
    struct Case {
        const char* what;
        int width;
        int height;
        Bytes pixels;
        Bytes covered;
        Bytes expected;
    };
    // A row's two-byte offset, low byte first, counts from the start of the data. A run is a count
    // byte, with 0x80 set on the row's last run, then the start column and the pixels. In the
    // first case 0x02, 0x01, 7, 8 puts two pixels at column 1, and 0x81, 0x04, 9 ends the row.
    // With no coverage given, zero pixels are left out.
    const Case cases[] = {
        {"two runs, the last flagged", 5, 1, {0, 7, 8, 0, 9}, {}, {0x02, 0x00, 0x02, 0x01, 7, 8, 0x81, 0x04, 9}},
        {"empty rows are one empty run", 3, 2, {0, 0, 0, 0, 0, 0}, {}, {0x04, 0x00, 0x06, 0x00, 0x80, 0x00, 0x80, 0x00}},
        {"stored zero pixels", 2, 1, {0, 0}, {1, 1}, {0x02, 0x00, 0x82, 0x00, 0, 0}},
        {"last column of width 256", 256, 1, [] { Bytes b(256, 0); b[255] = 4; return b; }(), {}, {0x02, 0x00, 0x81, 0xFF, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes out;
        ASSERT_TRUE(EncodeRowRunImage(c.pixels, c.covered, c.width, c.height, out));
        EXPECT_EQ(out, c.expected);
    }
}

TEST(RowRuns, RoundTripsAndSplitsLongRuns) {
    std::mt19937 random(8);
    for (int width : {1, 2, 127, 128, 130, 255, 256}) {
        for (int density : {0, 1, 2, 4}) {
            int height = 1 + static_cast<int>(random() % 4);
            std::size_t area = static_cast<std::size_t>(width * height);
            Bytes pixels(area);
            Bytes covered(area);
            for (std::size_t i = 0; i < area; ++i) {
                pixels[i] = static_cast<std::uint8_t>(random() % 4);
                // Density 0 covers nothing, 1 about a quarter, 2 about half and 4 everything.
                // Pixel values include 0, so coverage cannot be told from them.
                covered[i] = density == 4 ? 1 : static_cast<std::uint8_t>(random() % 4 < static_cast<unsigned>(density));
            }
            Bytes data;
            ASSERT_TRUE(EncodeRowRunImage(pixels, covered, width, height, data));
            Bytes gotPixels(area);
            Bytes gotCovered(area);
            ASSERT_TRUE(DecodeRowRunImage(data, width, height, gotPixels, gotCovered));
            for (std::size_t i = 0; i < area; ++i) {
                ASSERT_EQ(gotCovered[i], covered[i]) << width << " " << i;
                // The format keeps no value for uncovered pixels, so only covered ones can be
                // compared.
                if (covered[i]) {
                    ASSERT_EQ(gotPixels[i], pixels[i]);
                }
            }
        }
    }
    Bytes full(130, 5);
    Bytes data;
    ASSERT_TRUE(EncodeRowRunImage(full, {}, 130, 1, data));
    Bytes expectedHead = {0x02, 0x00, 127, 0};
    EXPECT_TRUE(std::equal(expectedHead.begin(), expectedHead.end(), data.begin()));
    // Offset 131 is the 2-byte row table, the 2-byte run header and 127 pixels. The second header
    // is 0x80 for the last run plus the 130 - 127 = 3 pixels left.
    EXPECT_EQ(data[2 + 2 + 127], 0x83) << "the rest of the run starts at column 127";
    EXPECT_EQ(data[2 + 2 + 127 + 1], 127);
}

TEST(RowRuns, EncoderRefusesWhatTheFormatCannotHold) {
    Bytes wide(300, 0);
    wide[280] = 1;
    Bytes data;
    EXPECT_FALSE(EncodeRowRunImage(wide, {}, 300, 1, data)) << "a run cannot start past column 255";
    for (int column = 200; column < 300; ++column) wide[static_cast<std::size_t>(column)] = 1;
    EXPECT_TRUE(EncodeRowRunImage(wide, {}, 300, 1, data)) << "a run from column 200 reaches column 299";
    // A full row takes runs of 127, 127 and 1 pixels, so 6 + 255 = 261 bytes. After the 1400-byte
    // table, row 246 would start at 65606, beyond 65535.
    Bytes tall(255 * 700, 1);
    EXPECT_FALSE(EncodeRowRunImage(tall, {}, 255, 700, data)) << "row lists past 16-bit offsets";
}

TEST(RowRuns, CheckRefusesDamagedData) {
    struct Case {
        const char* what;
        int width;
        int height;
        Bytes data;
    };
    // In the width case, column 4 plus 2 pixels ends at 6 in an image 5 wide. In the case without
    // a last run, 0x01 lacks the 0x80 flag, so the row goes on and the data end where its next
    // header should be.
    const Case cases[] = {
        {"row table cut short", 5, 2, {0x04, 0x00, 0x80}},
        {"row offset past the end", 5, 1, {0x10, 0x00, 0x80, 0x00}},
        {"run past the image's width", 5, 1, {0x02, 0x00, 0x82, 0x04, 1, 1}},
        {"run pixels past the end", 5, 1, {0x02, 0x00, 0x83, 0x00, 1}},
        {"no last run", 5, 1, {0x02, 0x00, 0x01, 0x00, 1}},
        {"header cut short", 5, 1, {0x02, 0x00, 0x81}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(CheckRowRunImage(c.data, c.width, c.height));
        Bytes pixels(static_cast<std::size_t>(c.width * c.height));
        Bytes covered(pixels.size());
        EXPECT_FALSE(DecodeRowRunImage(c.data, c.width, c.height, pixels, covered));
    }
    std::size_t used = 0;
    // The row ends after 2 table bytes, 2 header bytes and 2 pixels; the trailing 0xEE is accepted
    // and not counted.
    EXPECT_TRUE(CheckRowRunImage(Bytes{0x02, 0x00, 0x82, 0x03, 1, 1, 0xEE}, 5, 1, &used));
    EXPECT_EQ(used, 6u);
}

TEST(RowRuns, RandomDataIsCheckedSafely) {
    std::mt19937 random(21);
    for (int round = 0; round < 3000; ++round) {
        Bytes data(random() % 40);
        // About seven bytes in eight are below 12, which gives offsets, counts and columns a
        // chance to fit so small an image; evenly spread bytes would rarely pass the check.
        for (auto& b : data) b = static_cast<std::uint8_t>(random() % 8 == 0 ? random() : random() % 12);
        int width = static_cast<int>(random() % 10);
        int height = static_cast<int>(random() % 5);
        std::size_t used = 0;
        // Passing the check has to be enough for decoding to succeed, so the two must accept the
        // same data.
        if (CheckRowRunImage(data, width, height, &used)) {
            EXPECT_LE(used, data.size());
            Bytes pixels(static_cast<std::size_t>(width * height));
            Bytes covered(pixels.size());
            EXPECT_TRUE(DecodeRowRunImage(data, width, height, pixels, covered));
        }
    }
}
