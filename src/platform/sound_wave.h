// PCM formats and WAVE files: the format record the sample bank and the streams share, reading a
// WAVE file's format and data chunk, and writing one (for the data generator). No playing here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

// WAVEFORMATEX as stored in the sample bank: these exact bytes.
struct [[gnu::packed]] WaveFormat {
    std::uint16_t formatTag;
    std::uint16_t channels;
    std::uint32_t samplesPerSec;
    std::uint32_t avgBytesPerSec;
    std::uint16_t blockAlign;
    std::uint16_t bitsPerSample;
    std::uint16_t extraBytes;
};
static_assert(sizeof(WaveFormat) == 18);
static_assert(offsetof(WaveFormat, channels) == 2);
static_assert(offsetof(WaveFormat, samplesPerSec) == 4);
static_assert(offsetof(WaveFormat, avgBytesPerSec) == 8);
static_assert(offsetof(WaveFormat, blockAlign) == 12);
static_assert(offsetof(WaveFormat, bitsPerSample) == 14);
static_assert(offsetof(WaveFormat, extraBytes) == 16);
static_assert(std::is_trivially_copyable_v<WaveFormat>);

inline constexpr std::uint16_t WaveFormatPcm = 1;
// The playing rates a buffer accepts; a frequency outside them is clamped.
inline constexpr std::uint32_t MinSoundFrequency = 100;
inline constexpr std::uint32_t MaxSoundFrequency = 100'000;

// A PCM format with its derived fields filled in.
WaveFormat MakePcmFormat(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits);

// True for what the mixer plays: PCM, 1 or 2 channels of 8 or 16 bits, a block size that agrees
// with them and a rate between MinSoundFrequency and MaxSoundFrequency. The average byte rate is
// not trusted and not checked.
bool IsPlayableFormat(const WaveFormat& format);

// The header of the plain 44-byte WAVE form the game's streamed files use.
inline constexpr std::uint32_t WaveHeaderBytes = 44;

// A WAVE file's format and where its data lies in the file.
struct WaveDataChunk {
    WaveFormat format{};
    std::uint32_t dataOffset;   // from the start of the file
    std::uint32_t dataBytes;    // whole frames only, never past the end of the file
};

enum WaveReadResult : std::int8_t {
    WaveReadOk,
    WaveReadNotWave,      // no RIFF WAVE header, or no format chunk before the data
    WaveReadNotPcm,       // a format the mixer does not play
    WaveReadNoData,       // no data chunk after the format
    WaveReadResultCount,
};

// Walks the chunks of the open file `descriptor` (positioned reads only: the file position is
// left alone). Chunk sizes are checked against the file's size; a data chunk that claims more
// than the file holds is cut to what is there.
WaveReadResult ReadWaveHeader(int descriptor, WaveDataChunk& chunk);

// The 44-byte form: RIFF header, a 16-byte format chunk, the data chunk (padded to an even size).
std::vector<std::uint8_t> EncodeWaveFile(const WaveFormat& format, std::span<const std::uint8_t> pcm);
