// The game's sounds, synthesized: the sample bank and the streamed WAVE files.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int SampleCount = 48;   // every sound id the game plays
inline constexpr std::uint32_t SampleRate = 22'050;

// The sample bank: a u32 sample count, one u32 file offset per sample, then at each offset the
// u32 length of its PCM data, its 18-byte WAVEFORMATEX and the data; padded with zeros to the
// size the start-up check expects. Empty when the samples do not fit that size.
std::vector<std::uint8_t> BuildSampleBank();

// A streamed sound file of exactly `sizeBytes` bytes (header included) in the one stream format:
// crowd noise, the title music or a ride's music, by data file number.
std::vector<std::uint8_t> BuildStreamFile(int dataFileNumber, std::uint32_t sizeBytes);

// The 16-bit PCM of one sample (tests and the bank).
std::vector<std::int16_t> SynthesizeSample(int sample);
