/*
 * Tests the chunk coder by writing streams to a temporary file, reading the bytes back and
 * decoding them. The coder works through globals, so the file handle and, where it matters, the
 * file kind are set before a stream begins. A file is the coded packets followed by a four-byte
 * trailer: the checksum of the coded bytes plus a constant for the kind. Expected packets come
 * from hand-written tables or from ReferenceChunkEncode, and the decoder must give back the image.
 * Damaged, truncated and unwritable files cover the failures.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/chunk_coder.h"
#include "core/chunk_constants.h"
#include "core/park_state.h"
#include "support/chunk_reference.h"
#include "support/playable_park.h"
#include "support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes `image` as a chunk stream of `kind` (or the track kind) and returns the file's bytes.
Bytes EncodeToFile(const std::string& path, const Bytes& image, std::uint8_t kind = ChunkFileKindGame,
                   bool track = false) {
    ChunkFileHandle = CreateFileForWrite(path.c_str());
    EXPECT_NE(ChunkFileHandle, NoFileHandle);
    ChunkFileKind = kind;
    BeginChunkWrite();
    WriteChunkBytes(image.data(), image.size());
    // The stream must be ended before the checksum is written, since the trailer follows the last
    // packet.
    EndChunkWrite();
    track ? WriteChecksumTrack() : WriteChecksumGame();
    EXPECT_EQ(ChunkWriteError, 0);
    // The file is closed before it is read back by path, so that the comparison sees the finished
    // file.
    EXPECT_NE(CloseFileHandle(ChunkFileHandle), 0);
    return ReadWholeFile(path);
}

// The same, with the image handed to the encoder in pieces.
Bytes EncodePiecesToFile(const std::string& path, const std::vector<Bytes>& pieces) {
    ChunkFileHandle = CreateFileForWrite(path.c_str());
    EXPECT_NE(ChunkFileHandle, NoFileHandle);
    ChunkFileKind = ChunkFileKindGame;
    BeginChunkWrite();
    // BeginChunkWrite and EndChunkWrite enclose all the pieces, so they form one stream, and a run
    // may continue from one piece into the next.
    for (const Bytes& piece : pieces) WriteChunkBytes(piece.data(), piece.size());
    EndChunkWrite();
    WriteChecksumGame();
    EXPECT_EQ(ChunkWriteError, 0);
    EXPECT_NE(CloseFileHandle(ChunkFileHandle), 0);
    return ReadWholeFile(path);
}

// Drops the four trailer bytes; the file must have at least that many.
Bytes CodedPart(const Bytes& file) { return Bytes(file.begin(), file.end() - 4); }

std::uint32_t Trailer(const Bytes& file) {
    std::uint32_t value;
    // Copies the bytes in the machine's own order. This agrees with the tests that build a trailer
    // low byte first only on a little-endian machine.
    std::memcpy(&value, file.data() + file.size() - 4, 4);
    return value;
}

// Runs over the coded bytes, not the image, starting from 0. Adding the constant of the kind gives
// the expected trailer.
std::uint32_t ChecksumOf(const Bytes& coded) {
    std::uint32_t checksum = 0;
    for (std::uint8_t byte : coded) {
        checksum = AddChunkChecksumByte(checksum, byte);
    }
    return checksum;
}

// Verifies and decodes `length` bytes of the file at `path`; reports each stage's outcome.
struct DecodeResult {
    bool verified = false;
    bool decoded = false;
    bool atEnd = false;
    Bytes image;
};

DecodeResult DecodeFile(const std::string& path, std::size_t length, std::uint8_t kind = ChunkFileKindGame) {
    DecodeResult result;
    ChunkFileHandle = OpenFileForRead(path.c_str());
    EXPECT_NE(ChunkFileHandle, NoFileHandle);
    ChunkFileKind = kind;
    result.verified = VerifyChecksumGame();
    if (result.verified) {
        BeginChunkRead();
        // Sixteen extra bytes hold 0xEE, and the loop below finds any write past the requested
        // length. They are cut off before the image is returned.
        result.image.assign(length + 16, 0xEE);   // a guard past the caller's length
        result.decoded = ReadChunkBytes(result.image.data(), length);
        result.atEnd = ChunkReadAtEnd();
        for (std::size_t i = length; i < result.image.size(); ++i) {
            EXPECT_EQ(result.image[i], 0xEE) << "decoder wrote past the caller's length";
        }
        result.image.resize(length);
    }
    CloseFileHandle(ChunkFileHandle);
    return result;
}

Bytes FromText(const std::string& text) { return Bytes(text.begin(), text.end()); }

class ChunkCoderTest : public ::testing::Test {
protected:
    // Must be declared before path, whose initialiser uses it; members are initialised in the
    // order of their declaration.
    TempFolder folder;
    std::string path = folder.File("stream.bin");
};

}  // namespace

TEST_F(ChunkCoderTest, CodesKnownInputsByteForByte) {
    Bytes distinct126;
    for (int i = 0; i < 126; ++i) distinct126.push_back(static_cast<std::uint8_t>(i));
    Bytes expected126(128);
    // A control byte below 128 announces control + 1 literal bytes. 0x7C is 124, so 125 bytes
    // follow, and the last of the 126 needs a packet of its own with control 0.
    expected126[0] = 0x7C;
    for (int i = 0; i < 125; ++i) expected126[1 + i] = static_cast<std::uint8_t>(i);
    expected126[126] = 0x00;
    expected126[127] = 125;

    struct Case {
        const char* what;
        Bytes input;
        Bytes coded;
    };
    // A control byte from 128 up stands for 257 - control copies of the next byte: 0xFE gives 3,
    // 0xFC gives 5 and 0x84 gives 125, the longest run written. A single byte left after a run
    // becomes a literal packet.
    const Case cases[] = {
        {"run then a single byte", FromText("aaab"), {0xFE, 0x61, 0x00, 0x62}},
        {"130 copies: a run of 125 then 5", Bytes(130, 'a'), {0x84, 0x61, 0xFC, 0x61}},
        {"two different bytes", FromText("ab"), {0x01, 0x61, 0x62}},
        {"one byte", FromText("a"), {0x00, 0x61}},
        {"literal cut before the run", FromText("abcc"), {0x01, 0x61, 0x62, 0xFF, 0x63}},
        {"126 different bytes", distinct126, expected126},
        {"empty stream", {}, {}},
        {"run of exactly 125", Bytes(125, 7), {0x84, 0x07}},
        {"run of 126: 125 then a single", Bytes(126, 7), {0x84, 0x07, 0x00, 0x07}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = EncodeToFile(path, c.input);
        EXPECT_EQ(CodedPart(file), c.coded);
        // The sum is unsigned and may wrap around 32 bits, in the test as in the trailer.
        EXPECT_EQ(Trailer(file), ChecksumOf(c.coded) + ChunkTrailerGame.current);
        DecodeResult back = DecodeFile(path, c.input.size());
        // Short inputs give files too small to pass: "ab" codes to 3 bytes, 7 with the trailer,
        // while "aaab" just reaches 8.
        if (file.size() < 8) {
            EXPECT_FALSE(back.verified) << "a game-kind file under 8 bytes is bad";
            continue;
        }
        EXPECT_TRUE(back.verified && back.decoded && back.atEnd);
        EXPECT_EQ(back.image, c.input);
    }
}

TEST_F(ChunkCoderTest, ChecksumOfOneByte) {
    // The byte is added, then the value moves left by three bits: 0x61 times 8 is 0x308.
    EXPECT_EQ(AddChunkChecksumByte(0, 0x61), 0x00000308u);
    // The add stays in the low byte: 0xFF + 0x02 wraps to 0x01 with no carry into bit 8.
    EXPECT_EQ(AddChunkChecksumByte(0x000000FF, 0x02), 0x00000008u);
}

TEST_F(ChunkCoderTest, EmptyStreamTrailerIsTheConstantAlone) {
    for (std::uint8_t kind : {ChunkFileKindGame, ChunkFileKindScenario}) {
        Bytes file = EncodeToFile(path, {}, kind);
        // No packets at all, so the file is the trailer alone and its checksum part is 0.
        ASSERT_EQ(file.size(), 4u);
        EXPECT_EQ(Trailer(file), kind == ChunkFileKindGame ? ChunkTrailerGame.current : ChunkTrailerScenario.current);
    }
    Bytes track = EncodeToFile(path, {}, ChunkFileKindGame, true);
    EXPECT_EQ(Trailer(track), ChunkTrailerTrack.current);
}

TEST_F(ChunkCoderTest, VerificationRefusesDamageAndWrongKind) {
    Bytes image(300, 0);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 / 3);
    Bytes good = EncodeToFile(path, image);

    // Each damaged file is made from a fresh copy of the good one, so that a refusal has a single
    // cause.
    Bytes damagedTrailer = good;
    damagedTrailer.back() ^= 0x01;
    WriteWholeFile(path, damagedTrailer);
    EXPECT_FALSE(DecodeFile(path, image.size()).verified);

    Bytes damagedData = good;
    // Byte 10 lies in the coded part, so here the trailer is intact and the recomputed checksum
    // differs.
    damagedData[10] ^= 0x40;
    WriteWholeFile(path, damagedData);
    EXPECT_FALSE(DecodeFile(path, image.size()).verified);

    // The undamaged file is restored, which leaves the kind as the only thing wrong.
    WriteWholeFile(path, good);
    EXPECT_FALSE(DecodeFile(path, image.size(), ChunkFileKindScenario).verified) << "a game file is not a scenario";

    WriteWholeFile(path, Bytes(good.begin(), good.begin() + 7));
    EXPECT_FALSE(DecodeFile(path, image.size()).verified) << "under 8 bytes";
}

TEST_F(ChunkCoderTest, AcceptsTheEarlierConstant) {
    // Built by hand, because the encoder's trailers carry the current constant. The packets give
    // aaa, b, ab and c, 7 bytes in all; neighbouring literal packets need not be merged for the
    // decoder to accept them.
    Bytes coded = {0xFE, 0x61, 0x00, 0x62, 0x01, 0x61, 0x62, 0x00, 0x63};
    std::uint32_t trailer = ChecksumOf(coded) + ChunkTrailerGame.earlier;
    Bytes file = coded;
    // Appends the trailer low byte first.
    for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<std::uint8_t>(trailer >> shift));
    WriteWholeFile(path, file);
    DecodeResult back = DecodeFile(path, 7);
    EXPECT_TRUE(back.verified && back.decoded && back.atEnd);
    EXPECT_EQ(back.image, FromText("aaababc"));
}

TEST_F(ChunkCoderTest, TrackKindNeedsFourteenBytes) {
    // Twelve alternating bytes make one literal packet of 13 bytes, 17 with the trailer. The four
    // equal bytes further down code to 2, which gives 6. The track check is called directly
    // because DecodeFile uses the game check.
    Bytes file = EncodeToFile(path, FromText("abababababab"), ChunkFileKindGame, true);
    ChunkFileHandle = OpenFileForRead(path.c_str());
    EXPECT_TRUE(VerifyChecksumTrack());
    CloseFileHandle(ChunkFileHandle);
    Bytes small = EncodeToFile(path, FromText("aaaa"), ChunkFileKindGame, true);
    ASSERT_LT(small.size(), 14u);
    ChunkFileHandle = OpenFileForRead(path.c_str());
    EXPECT_FALSE(VerifyChecksumTrack());
    CloseFileHandle(ChunkFileHandle);
}

// A crafted file with a valid trailer whose packets end early or carry more than the image.
TEST_F(ChunkCoderTest, TruncatedAndOverlongStreamsAreBadFiles) {
    // Takes the packets by value, so the trailer is appended to a copy and the table stays
    // unchanged.
    auto withTrailer = [](Bytes coded) {
        std::uint32_t trailer = ChecksumOf(coded) + ChunkTrailerGame.current;
        for (int shift = 0; shift < 32; shift += 8) coded.push_back(static_cast<std::uint8_t>(trailer >> shift));
        return coded;
    };
    struct Case {
        const char* what;
        Bytes coded;
        std::size_t length;
        bool decoded;
        bool atEnd;
    };
    // The trailer is valid throughout, so verification passes and only the packets decide. In the
    // second case four trailer bytes follow the run control, and none of them may serve as its
    // missing value. In the third, 2 literals and 125 copies make exactly 127. In the last, 0x80
    // means 129 copies: the decoder takes longer runs than the encoder writes.
    const Case cases[] = {
        {"literal packet promises more bytes than the file has", {0x7F, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 128, false, false},
        {"run control with its value missing", {0x01, 1, 2, 0x84}, 20, false, false},
        {"exactly the image", {0x01, 1, 2, 0x84, 9}, 127, true, true},
        {"a packet left half used", {0x01, 1, 2, 0x84, 9}, 50, true, false},
        {"whole packets beyond the image", {0x01, 1, 2, 0x84, 9, 0x00, 5}, 127, true, false},
        {"long run of 129 from control 0x80", {0x80, 4, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0}, 129, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(path, withTrailer(c.coded));
        DecodeResult back = DecodeFile(path, c.length);
        EXPECT_TRUE(back.verified);
        EXPECT_EQ(back.decoded, c.decoded);
        // After a failed read the position in the stream has no expected value.
        if (c.decoded) {
            EXPECT_EQ(back.atEnd, c.atEnd);
        }
    }
}

TEST_F(ChunkCoderTest, DecodesAcrossSeveralReads) {
    Bytes image;
    // Stretches of 37 equal bytes alternate with 74 counting ones, so the stream holds both kinds
    // of packet.
    for (int i = 0; i < 5000; ++i) image.push_back(static_cast<std::uint8_t>((i / 37) % 3 == 0 ? 9 : i));
    EncodeToFile(path, image);
    ChunkFileHandle = OpenFileForRead(path.c_str());
    ChunkFileKind = ChunkFileKindGame;
    ASSERT_TRUE(VerifyChecksumGame());
    BeginChunkRead();
    Bytes back(image.size());
    std::size_t position = 0;
    // The pieces add up to 5000. The first read takes one byte of the opening run of 37 and the
    // second takes two more, so the decoder must keep the rest of a packet between calls.
    for (std::size_t piece : {1u, 2u, 125u, 126u, 1000u, 3746u}) {
        ASSERT_TRUE(ReadChunkBytes(back.data() + position, piece));
        position += piece;
    }
    // Holds only if the last read used up the last packet exactly.
    EXPECT_TRUE(ChunkReadAtEnd());
    CloseFileHandle(ChunkFileHandle);
    EXPECT_EQ(back, image);
}

TEST_F(ChunkCoderTest, RandomRoundTripsOverMixedRunsAndLiterals) {
    // A fixed seed makes a failing trial repeatable; the trace below names its number.
    std::mt19937 random(12345);
    // Lengths around 125 and its double, where a run must be cut into packets.
    const int runLengths[] = {1, 2, 3, 124, 125, 126, 127, 128, 129, 130, 250, 251, 1000};
    for (int trial = 0; trial < 60; ++trial) {
        Bytes image;
        int pieces = 1 + static_cast<int>(random() % 40);
        for (int piece = 0; piece < pieces; ++piece) {
            if (random() % 2) {
                int length = runLengths[random() % std::size(runLengths)];
                image.insert(image.end(), static_cast<std::size_t>(length), static_cast<std::uint8_t>(random() % 4));
            } else {
                int length = 1 + static_cast<int>(random() % 300);
                // Only three values, so short repeats turn up by chance among the literals.
                for (int i = 0; i < length; ++i) image.push_back(static_cast<std::uint8_t>(random() % 3));
            }
        }
        SCOPED_TRACE(trial);
        Bytes file = EncodeToFile(path, image);
        // The writer never emits a packet over 125 bytes.
        Bytes coded = CodedPart(file);
        // Walks from control byte to control byte: a literal packet takes control + 2 bytes, a run
        // packet always 2.
        for (std::size_t i = 0; i < coded.size();) {
            std::uint8_t control = coded[i];
            if (control < 128) {
                EXPECT_LE(control + 1, 125);
                i += control + 2u;
            } else {
                EXPECT_LE(257 - control, 125);
                EXPECT_GE(257 - control, 2);
                i += 2;
            }
        }
        DecodeResult back = DecodeFile(path, image.size());
        ASSERT_TRUE(back.verified && back.decoded && back.atEnd);
        EXPECT_EQ(back.image, image);
    }
}

TEST_F(ChunkCoderTest, ShortWriteSetsTheWriteError) {
    WriteWholeFile(path, {1, 2, 3});
    ChunkFileHandle = OpenFileForRead(path.c_str());   // writes to a read-only handle fail
    ASSERT_NE(ChunkFileHandle, NoFileHandle);
    BeginChunkWrite();
    Bytes image(5000, 1);
    // Every third byte varies, so the image does not shrink to a few long runs and there is plenty
    // to write.
    for (std::size_t i = 0; i < image.size(); i += 3) image[i] = static_cast<std::uint8_t>(i);
    WriteChunkBytes(image.data(), image.size());
    EndChunkWrite();
    WriteChecksumGame();
    // Checked only at the end, so the error must survive EndChunkWrite and the checksum as well.
    EXPECT_EQ(ChunkWriteError, 1);
    CloseFileHandle(ChunkFileHandle);
}

// The encoder cuts whole packets at a time; its output must stay the byte machine's, whatever the
// data and however the caller splits them. The data are made of the pieces that meet the cuts:
// runs about the packet limit, literals ending in a repeat, and bytes that alternate.
TEST_F(ChunkCoderTest, CodesLikeTheByteMachineOnRandomBlocksAndSplits) {
    std::mt19937 random(2024);
    const int lengths[] = {1, 2, 3, 4, 7, 8, 9, 15, 16, 17, 123, 124, 125, 126, 127, 140, 141, 142, 250, 251, 252, 600};
    for (int trial = 0; trial < 300; ++trial) {
        Bytes image;
        int segments = 1 + static_cast<int>(random() % 60);
        for (int segment = 0; segment < segments; ++segment) {
            int length = lengths[random() % std::size(lengths)];
            std::uint8_t value = static_cast<std::uint8_t>(random() % 3);
            // The four kinds of segment are a run, a counting sequence, two alternating values and
            // random bytes from a set of three. Neighbouring segments may join into longer runs.
            switch (random() % 4) {
            case 0:
                image.insert(image.end(), static_cast<std::size_t>(length), value);
                break;
            case 1:
                for (int i = 0; i < length; ++i) image.push_back(static_cast<std::uint8_t>(i));
                break;
            case 2:
                for (int i = 0; i < length; ++i) image.push_back(static_cast<std::uint8_t>(i % 2 ? value : value + 1));
                break;
            default:
                for (int i = 0; i < length; ++i) image.push_back(static_cast<std::uint8_t>(random() % 3));
                break;
            }
        }
        std::vector<Bytes> pieces;
        for (std::size_t at = 0; at < image.size();) {
            // A third of the pieces hold 1 to 3 bytes, the others a length from the table. The
            // minimum below trims the last piece, so the pieces together are exactly the image.
            std::size_t size = random() % 3 == 0 ? 1 + random() % 3 : static_cast<std::size_t>(lengths[random() % std::size(lengths)]);
            size = std::min(size, image.size() - at);
            pieces.emplace_back(image.begin() + static_cast<std::ptrdiff_t>(at),
                                image.begin() + static_cast<std::ptrdiff_t>(at + size));
            at += size;
        }
        SCOPED_TRACE(trial);
        Bytes expected = ReferenceChunkEncode(image.data(), image.size());
        // Shows first that the reference itself does not depend on the split, so one expected
        // result serves for both the whole and the divided writes.
        ASSERT_EQ(ReferenceChunkEncode(pieces), expected);
        ASSERT_EQ(CodedPart(EncodeToFile(path, image)), expected);
        Bytes file = EncodePiecesToFile(path, pieces);
        ASSERT_EQ(CodedPart(file), expected) << "split into " << pieces.size() << " writes";
        EXPECT_EQ(Trailer(file), ChecksumOf(expected) + ChunkTrailerGame.current);
    }
}

// A whole park block, as a save writes it, codes as the byte machine codes it and comes back.
TEST_F(ChunkCoderTest, CodesAParkBlockLikeTheByteMachine) {
    BuildPlayablePark();
    // Reads the live state as raw bytes. It must stay unchanged until the last comparison, as the
    // reference encoder and memcmp both read it again.
    const auto* block = reinterpret_cast<const std::uint8_t*>(&ParkState);
    Bytes file = EncodeToFile(path, Bytes(block, block + sizeof ParkState));
    Bytes expected = ReferenceChunkEncode(block, sizeof ParkState);
    ASSERT_EQ(CodedPart(file), expected);
    EXPECT_EQ(Trailer(file), ChecksumOf(expected) + ChunkTrailerGame.current);
    DecodeResult back = DecodeFile(path, sizeof ParkState);
    ASSERT_TRUE(back.verified && back.decoded && back.atEnd);
    // Compares the whole block, including any padding between its fields.
    EXPECT_EQ(std::memcmp(back.image.data(), block, sizeof ParkState), 0);
}

TEST_F(ChunkCoderTest, ChecksumOverSpansMatchesByteByByte) {
    std::mt19937 random(77);
    Bytes bytes(5000);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    for (std::size_t length : {0u, 1u, 2u, 3u, 8u, 9u, 10u, 17u, 18u, 19u, 64u, 4999u, 5000u}) {
        // A random start value shows that the span version continues a running checksum; for
        // length 0 it must return that value unchanged.
        std::uint32_t start = static_cast<std::uint32_t>(random());
        std::uint32_t expected = start;
        for (std::size_t i = 0; i < length; ++i) expected = AddChunkChecksumByte(expected, bytes[i]);
        EXPECT_EQ(AddChunkChecksumBytes(start, bytes.data(), length), expected) << length;
    }
}
