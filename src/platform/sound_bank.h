// The sample bank (ZPS1.DAT) and the game's sample buffers: the bank's format (read here and
// written here for the data generator), mapping it, and one mixer buffer per channel record.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/sound_mixer.h"
#include "platform/sound_wave.h"

// The bank, little-endian: u32 sample count n, n u32 offsets from the start of the file; at each
// offset a sample: u32 PCM length, its 18-byte WaveFormat, the PCM bytes.
inline constexpr std::size_t SampleBankCountBytes = 4;
inline constexpr std::size_t SampleBankOffsetBytes = 4;
inline constexpr std::size_t SampleHeaderBytes = 4 + sizeof(WaveFormat);
static_assert(SampleHeaderBytes == 22);

struct SampleBankEntry {
    WaveFormat format{};
    std::span<const std::uint8_t> pcm;   // whole frames, inside the bank
};

// The number of samples the bank's offset table claims; 0 when even that does not fit.
std::uint32_t SampleBankCount(std::span<const std::uint8_t> bank);
// Sample `index` of the bank; false (entry untouched) for an index beyond the bank, or an
// offset, length or format that does not check out against the bank's size: a bad entry is
// refused, never read past. The length is cut to whole frames; a sample without one is bad.
bool ReadSampleBankEntry(std::span<const std::uint8_t> bank, std::uint32_t index, SampleBankEntry& entry);
// The bank holding `samples` in order, zero-padded to `paddedBytes` (0: no padding). Empty when
// it does not fit in `paddedBytes`.
std::vector<std::uint8_t> EncodeSampleBank(std::span<const SampleBankEntry> samples, std::size_t paddedBytes = 0);

// Owned by the game, filled here. A record with a buffer is live: the sample file's close and the
// device's close empty it.
struct SampleChannel {
    SoundBufferHandle buffer = NoSoundBuffer;
    std::int32_t sample = -1;
    std::int32_t kind = 0;          // SampleBufferKind
    std::uint32_t sizeBytes = 0;
};

enum SampleBufferKind : std::int32_t {
    SampleBufferKindPlain = 0,        // no volume, pan or frequency control
    SampleBufferKindControlled = 1,   // volume, pan and frequency
    SampleBufferKindCount,
};

enum SamplePlayMode : std::int32_t {
    SamplePlayModeOnce = 0,
    SamplePlayModeLoop = 1,           // any other mode only sets the controls
};

// Maps the bank (once; 1 when it is open already). 0 when the file cannot be mapped or is too
// short for its own count.
std::int32_t OpenSampleFile(const char* path);
// Releases every sample buffer (emptying their records) and unmaps the bank.
std::int32_t CloseSampleFile();

// Fills `channel` with a buffer holding `sample`: a duplicate sharing the data of a live buffer
// that holds it already, else a new buffer with the sample copied in. A buffer the record held
// before is released first. 0 (record left empty) without the bank or the device, for a sample
// beyond the bank or a bad entry, or when the buffer table is full. The software flag changes
// nothing: every buffer is in our memory.
std::int32_t CreateSampleBuffer(std::int32_t sample, SampleChannel& channel, std::int32_t kind, std::int32_t software);
// Releases the record's buffer and empties the record.
std::int32_t ReleaseSampleBuffer(SampleChannel& channel);
// Sets the frequency (0: the sample's own), pan and volume, then plays from the current position
// once (mode 0) or looping (mode 1). A plain buffer plays without its controls. 0 without a buffer.
std::int32_t PlaySampleBuffer(SampleChannel& channel, std::int32_t mode, std::int32_t volume, std::int32_t pan,
                              std::int32_t frequency);
std::int32_t SetSampleVolume(SampleChannel& channel, std::int32_t volume);
std::int32_t SetSamplePan(SampleChannel& channel, std::int32_t pan);
std::int32_t SetSampleFrequency(SampleChannel& channel, std::int32_t frequency);
// 1 while the buffer plays or loops.
std::int32_t IsSampleBufferPlaying(const SampleChannel& channel);

// Releases every live sample buffer, emptying the records (the device is closing).
void ReleaseAllSampleBuffers();
// Back to the start state: the bank unmapped, no live records. Leaves the mixer alone.
void ResetSampleBank();
