// The sizes manifest: the exact sizes of the size-checked data files. The start-up size check and
// the data generator both read this table, so the files the generator writes pass the check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

// Every streamed sound file is one WAVE file of this format: a 44-byte header, then PCM data.
inline constexpr std::uint32_t StreamWaveHeaderBytes = 44;
inline constexpr std::uint32_t StreamSampleRate = 22'050;
inline constexpr std::uint32_t StreamChannelCount = 1;
inline constexpr std::uint32_t StreamBitsPerSample = 16;

constexpr std::uint32_t StreamFileBytes(std::uint32_t seconds) {
    return StreamWaveHeaderBytes + seconds * StreamSampleRate * StreamChannelCount * (StreamBitsPerSample / 8);
}

// The sample bank is padded after its last sample to exactly this size.
inline constexpr std::uint32_t SampleBankFileBytes = 2 * 1024 * 1024;

struct DataFileSizeRow {
    std::uint8_t fileNumber = 0;   // index into DataFilePathTable
    std::uint32_t sizeBytes = 0;
};

// In the order the check walks them: the sample bank, then eighteen of the streamed music files.
inline constexpr DataFileSizeRow DataFileSizeManifest[] = {
    {.fileNumber = 2, .sizeBytes = SampleBankFileBytes},
    {.fileNumber = 4, .sizeBytes = StreamFileBytes(8)},
    {.fileNumber = 5, .sizeBytes = StreamFileBytes(9)},
    {.fileNumber = 6, .sizeBytes = StreamFileBytes(10)},
    {.fileNumber = 7, .sizeBytes = StreamFileBytes(8)},
    {.fileNumber = 8, .sizeBytes = StreamFileBytes(9)},
    {.fileNumber = 9, .sizeBytes = StreamFileBytes(10)},
    {.fileNumber = 10, .sizeBytes = StreamFileBytes(8)},
    {.fileNumber = 11, .sizeBytes = StreamFileBytes(9)},
    {.fileNumber = 12, .sizeBytes = StreamFileBytes(10)},
    {.fileNumber = 13, .sizeBytes = StreamFileBytes(8)},
    {.fileNumber = 14, .sizeBytes = StreamFileBytes(9)},
    {.fileNumber = 15, .sizeBytes = StreamFileBytes(10)},
    {.fileNumber = 16, .sizeBytes = StreamFileBytes(8)},
    {.fileNumber = 17, .sizeBytes = StreamFileBytes(9)},
    {.fileNumber = 21, .sizeBytes = StreamFileBytes(12)},
    {.fileNumber = 23, .sizeBytes = StreamFileBytes(8)},
    {.fileNumber = 24, .sizeBytes = StreamFileBytes(9)},
    {.fileNumber = 25, .sizeBytes = StreamFileBytes(10)},
};
static_assert(std::size(DataFileSizeManifest) == 19);

// The size of a streamed sound file: its manifest size when it is checked, else the one rule for
// the others (the crowd noise 10 seconds, the rest 8 to 10 by number). The generator writes these
// sizes and the music tracks take their lengths from them.
constexpr std::uint32_t StreamDataFileBytes(int fileNumber) {
    for (const DataFileSizeRow& row : DataFileSizeManifest) {
        if (row.fileNumber == fileNumber) return row.sizeBytes;
    }
    return StreamFileBytes(fileNumber == 3 ? 10 : 8 + static_cast<std::uint32_t>(fileNumber % 3));
}

// The PCM bytes of a streamed file of `sizeBytes`: whole 16-bit samples after the header.
constexpr std::uint32_t StreamPcmBytes(std::uint32_t sizeBytes) {
    return sizeBytes < StreamWaveHeaderBytes ? 0 : (sizeBytes - StreamWaveHeaderBytes) & ~1u;
}
