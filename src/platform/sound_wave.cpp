// PCM formats and the WAVE file form; the streams and the data generator read and write it here.
#include "platform/sound_wave.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

// Reads and builds PCM WAVE files. ReadWaveHeader walks the chunks from just after the 12-byte
// RIFF header until it meets the data, and accepts that data only once a format chunk has passed
// IsPlayableFormat. EncodeWaveFile goes the other way and builds the whole file in memory. Both
// copy numbers in the host's byte order, which matches the file's little-endian fields only on a
// little-endian machine.
constexpr std::uint32_t FormatChunkBytes = 16;   // the PCM fields, without the extra-size word

// Repeats pread until all bytes are in, since one call may return fewer. False means an error or
// the end of the file came first, and `out` may then be partly filled.
bool ReadExactly(int descriptor, void* out, std::size_t bytes, std::uint64_t offset) {
    auto* to = static_cast<std::uint8_t*>(out);
    while (bytes > 0) {
        ssize_t got = pread(descriptor, to, bytes, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        to += got;
        bytes -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

std::uint32_t LoadU32(const std::uint8_t* bytes) {
    std::uint32_t value;
    // Copies instead of casting the pointer, because the bytes may not be aligned for a 32-bit
    // read.
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void Append(std::vector<std::uint8_t>& out, const void* bytes, std::size_t count) {
    const auto* from = static_cast<const std::uint8_t*>(bytes);
    out.insert(out.end(), from, from + count);
}

void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) { Append(out, &value, sizeof value); }

}  // namespace

WaveFormat MakePcmFormat(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    // Two channels of 16 bits give 2 * (16 / 8) = 4 bytes a frame, and at 22050 frames a second an
    // average of 88200 bytes.
    auto blockAlign = static_cast<std::uint16_t>(channels * (bits / 8));
    return WaveFormat{
        .formatTag = WaveFormatPcm,
        .channels = channels,
        .samplesPerSec = rate,
        .avgBytesPerSec = rate * blockAlign,
        .blockAlign = blockAlign,
        .bitsPerSample = bits,
        .extraBytes = 0,
    };
}

// ReadWaveHeader relies on this before it divides by blockAlign: a format that passes has a block
// of 1, 2 or 4 bytes, never 0.
bool IsPlayableFormat(const WaveFormat& format) {
    std::uint16_t channels = format.channels;
    std::uint16_t bits = format.bitsPerSample;
    std::uint32_t rate = format.samplesPerSec;
    return format.formatTag == WaveFormatPcm && (channels == 1 || channels == 2) && (bits == 8 || bits == 16) &&
           format.blockAlign == channels * (bits / 8) && rate >= MinSoundFrequency && rate <= MaxSoundFrequency;
}

// `chunk` is written only when the result is WaveReadOk.
WaveReadResult ReadWaveHeader(int descriptor, WaveDataChunk& chunk) {
    struct stat info;
    if (fstat(descriptor, &info) != 0 || info.st_size < 12) return WaveReadNotWave;
    auto fileBytes = static_cast<std::uint64_t>(info.st_size);
    std::uint8_t header[12];
    if (!ReadExactly(descriptor, header, sizeof header, 0) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        return WaveReadNotWave;
    }
    bool haveFormat = false;
    WaveFormat format{};
    std::uint64_t position = 12;
    // Positions are 64-bit, so adding a 32-bit chunk size cannot wrap them back.
    while (position + 8 <= fileBytes) {
        std::uint8_t chunkHeader[8];
        if (!ReadExactly(descriptor, chunkHeader, sizeof chunkHeader, position)) break;
        std::uint32_t chunkBytes = LoadU32(chunkHeader + 4);
        std::uint64_t body = position + 8;
        if (std::memcmp(chunkHeader, "fmt ", 4) == 0) {
            if (chunkBytes < FormatChunkBytes || body + FormatChunkBytes > fileBytes) return WaveReadNotWave;
            std::uint8_t fields[FormatChunkBytes];
            if (!ReadExactly(descriptor, fields, sizeof fields, body)) return WaveReadNotWave;
            std::memcpy(&format, fields, sizeof fields);   // the stored fields, extra size left 0
            if (!IsPlayableFormat(format)) return WaveReadNotPcm;
            haveFormat = true;
        } else if (std::memcmp(chunkHeader, "data", 4) == 0) {
            if (!haveFormat || body > UINT32_MAX) return WaveReadNotWave;
            std::uint64_t available = fileBytes - body;
            std::uint64_t bytes = chunkBytes < available ? chunkBytes : available;
            // With 4-byte frames, a chunk that claims 10 bytes where 7 are left is cut to 7 and
            // then to 4.
            bytes -= bytes % format.blockAlign;
            chunk = WaveDataChunk{
                .format = format,
                .dataOffset = static_cast<std::uint32_t>(body),
                .dataBytes = static_cast<std::uint32_t>(bytes),
            };
            return WaveReadOk;
        }
        // A 5-byte chunk puts the next header at body + 6.
        position = body + chunkBytes + (chunkBytes & 1);   // chunks are padded to an even size
    }
    return haveFormat ? WaveReadNoData : WaveReadNotWave;
}

std::vector<std::uint8_t> EncodeWaveFile(const WaveFormat& format, std::span<const std::uint8_t> pcm) {
    auto dataBytes = static_cast<std::uint32_t>(pcm.size());
    std::uint32_t padding = dataBytes & 1;
    std::vector<std::uint8_t> out;
    out.reserve(WaveHeaderBytes + dataBytes + padding);
    Append(out, "RIFF", 4);
    // The RIFF size leaves out its own 8 header bytes: 5 data bytes give 36 + 5 + 1 = 42 in a
    // 50-byte file, while the data chunk's size stays 5.
    AppendU32(out, WaveHeaderBytes - 8 + dataBytes + padding);
    Append(out, "WAVE", 4);
    Append(out, "fmt ", 4);
    AppendU32(out, FormatChunkBytes);
    Append(out, &format, FormatChunkBytes);
    Append(out, "data", 4);
    AppendU32(out, dataBytes);
    Append(out, pcm.data(), pcm.size());
    if (padding) out.push_back(0);
    return out;
}
