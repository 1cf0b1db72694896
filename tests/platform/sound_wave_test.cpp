// The WAVE file form: the 44-byte header the generator writes, and reading files with more in them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/data_file_sizes.h"
#include "platform/sound_wave.h"
#include "support/temp_folder.h"

namespace {

// Writes a chunk header with the size in little-endian order: 44100 = 0xAC44 gives the bytes 44 AC
// 00 00. The size is taken as given and not checked against what follows, so tests can state a
// wrong one.
void Put(std::vector<std::uint8_t>& out, const char* fourCc, std::uint32_t size) {
    out.insert(out.end(), fourCc, fourCc + 4);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(size >> shift));
}

// Relies on WaveFormat starting with the 16 bytes of a PCM format chunk in file order.
std::vector<std::uint8_t> FormatFields(const WaveFormat& format) {
    std::vector<std::uint8_t> bytes(16);
    std::memcpy(bytes.data(), &format, 16);
    return bytes;
}

// Every call overwrites the same file. The descriptor belongs to this helper, which closes it
// after the read, so `chunk` is all that remains for the caller.
WaveReadResult ReadBytes(const TempFolder& folder, const std::vector<std::uint8_t>& bytes, WaveDataChunk& chunk) {
    std::string path = folder.File("test.wav");
    WriteWholeFile(path, bytes);
    int descriptor = open(path.c_str(), O_RDONLY);
    EXPECT_GE(descriptor, 0);
    WaveReadResult result = ReadWaveHeader(descriptor, chunk);
    close(descriptor);
    return result;
}

}  // namespace

TEST(WaveFile, TheGeneratorsFilesHaveThePlainHeaderAndTheManifestsSize) {
    const WaveFormat format = MakePcmFormat(StreamChannelCount, StreamSampleRate, StreamBitsPerSample);
    // Mono at 16 bits, two bytes per sample, so one second is 44,100 bytes and the whole file
    // 44,144.
    std::vector<std::uint8_t> pcm(2 * StreamSampleRate, 0x11);   // one second
    std::vector<std::uint8_t> file = EncodeWaveFile(format, pcm);
    EXPECT_EQ(file.size(), StreamFileBytes(1));
    // Ties the header size used by the encoder to the one behind the expected file sizes, so a
    // change to just one stops the build.
    static_assert(WaveHeaderBytes == StreamWaveHeaderBytes);

    std::vector<std::uint8_t> expected;
    // The RIFF size counts everything after its own 8 bytes: 44 - 8 = 36 of header, plus the data.
    Put(expected, "RIFF", 36 + 44100);
    expected.insert(expected.end(), {'W', 'A', 'V', 'E'});
    Put(expected, "fmt ", 16);
    // Little-endian fields: tag 1 for PCM, 1 channel, 0x5622 = 22,050 frames and 0xAC44 = 44,100
    // bytes per second, 2 bytes per frame, 16 bits.
    expected.insert(expected.end(), {1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0, 2, 0, 16, 0});
    Put(expected, "data", 44100);
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + 44), expected);
    EXPECT_EQ(EncodeWaveFile(MakePcmFormat(1, 11025, 8), std::vector<std::uint8_t>(3)).size(), 44u + 4u)
        << "an odd data chunk is padded";
}

TEST(WaveFile, ReadsPastOtherChunksAndCutsAnOverlongDataChunk) {
    TempFolder folder;
    const WaveFormat stereo = MakePcmFormat(2, 22050, 16);
    struct Case { const char* what; std::vector<std::uint8_t> bytes; WaveReadResult result; std::uint32_t offset, bytesOfData; };
    auto wave = [&](auto&& body) {
        std::vector<std::uint8_t> out;
        // The RIFF size is left at 0, and files built this way are still read, so the reader must
        // not depend on it.
        Put(out, "RIFF", 0);
        out.insert(out.end(), {'W', 'A', 'V', 'E'});
        body(out);
        return out;
    };
    auto fmt = [&](std::vector<std::uint8_t>& out) {
        // 8 bytes of header and 18 of body make the 26 in the offsets below.
        Put(out, "fmt ", 18);   // with the extra-size word
        std::vector<std::uint8_t> fields = FormatFields(stereo);
        out.insert(out.end(), fields.begin(), fields.end());
        out.insert(out.end(), {0, 0});
    };
    // Offsets add up the parts: 12 for the RIFF header, 26 for the format chunk, 12 for the padded
    // LIST and 8 for the data header make 58. The junk chunk's body starts at 46, and 46 +
    // 0xFFFFFFF0 wraps round to 30 in 32 bits, back inside the format chunk, so the walk must end
    // there and report no data.
    const Case cases[] = {
        {"an odd chunk before the data",
         wave([&](auto& out) {
             fmt(out);
             Put(out, "LIST", 3);
             // The stated size of 3 leaves out the padding byte; a reader that skipped only 3
             // would look for the next header one byte early.
             out.insert(out.end(), {1, 2, 3, 0});   // padded to even
             Put(out, "data", 8);
             out.insert(out.end(), 8, 7);
         }),
         WaveReadOk, 12 + 26 + 12 + 8, 8},
        {"data longer than the file, cut to whole frames",
         wave([&](auto& out) {
             fmt(out);
             Put(out, "data", 1000);
             // Just 10 of the stated 1,000 bytes exist, and with 4-byte stereo frames 8 of them
             // are usable.
             out.insert(out.end(), 10, 7);
         }),
         WaveReadOk, 12 + 26 + 8, 8},
        {"data before the format",
         wave([&](auto& out) {
             Put(out, "data", 4);
             out.insert(out.end(), 4, 7);
             fmt(out);
         }),
         WaveReadNotWave, 0, 0},
        {"no data", wave([&](auto& out) { fmt(out); }), WaveReadNoData, 0, 0},
        {"a format chunk too short",
         wave([&](auto& out) {
             Put(out, "fmt ", 8);
             out.insert(out.end(), 8, 1);
         }),
         WaveReadNotWave, 0, 0},
        {"a chunk size near 4 GiB", wave([&](auto& out) { fmt(out); Put(out, "junk", 0xFFFF'FFF0); }), WaveReadNoData, 0, 0},
        {"too short for the RIFF header", std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}, WaveReadNotWave, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaveDataChunk chunk;
        ASSERT_EQ(ReadBytes(folder, c.bytes, chunk), c.result);
        // The zero offsets and sizes in the failing rows are fillers, so they are compared only
        // after a good read.
        if (c.result == WaveReadOk) {
            EXPECT_EQ(chunk.dataOffset, c.offset);
            EXPECT_EQ(chunk.dataBytes, c.bytesOfData);
            EXPECT_EQ(chunk.format.channels, 2);
        }
    }
}
