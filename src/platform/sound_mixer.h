// Our own mixer: a fixed table of sound buffers (PCM data with volume, pan, frequency and a play
// position) mixed into the device's interleaved 16-bit output with saturation. The sample
// buffers and the streams sit on it; nothing here knows about files.
//
// Threads: every routine but MixSoundBuffers may be called from the main thread or the stream
// timer's thread; each takes the host's audio lock while it touches the table, so the mixer
// (which the host calls with that lock held) never sees a half-made change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/sound_wave.h"

using SoundBufferHandle = std::int32_t;
inline constexpr SoundBufferHandle NoSoundBuffer = -1;
inline constexpr std::int32_t MaxSoundBuffers = 64;

// Volumes are attenuations in hundredths of a decibel; pans attenuate one side by as much.
inline constexpr std::int32_t SoundVolumeSilent = -10'000;
inline constexpr std::int32_t SoundVolumeFull = 0;
inline constexpr std::int32_t SoundPanLeft = -10'000;    // the right side silent
inline constexpr std::int32_t SoundPanRight = 10'000;    // the left side silent
inline constexpr std::int32_t SoundFrequencyOwn = 0;     // the buffer's own rate

// Gains are 16.16 fixed point: 65,536 plays a sample as it is.
inline constexpr std::int32_t SoundGainUnity = 65'536;
// The gain of an attenuation: 65,536 × 10^(hundredths / 2,000), rounded; 0 at -10,000 or below.
std::int32_t SoundGainOfAttenuation(std::int32_t hundredthsDb);

// The output the mixer fills: set when the device opens (channels 1 or 2, 16 bits).
// Buffers can be made only while it is attached.
bool AttachSoundMixer(std::int32_t channels, std::int32_t rate);
// After the device is closed (the mixer no longer called): releases every buffer.
void DetachSoundMixer();

// A buffer of `bytes` (cut to whole frames, at least one) of silence in `format`, stopped at
// position 0, full volume, centred, at its own rate. `controls` false: a plain buffer whose
// volume, pan and frequency cannot be changed. NoSoundBuffer when the format is not playable,
// the table is full or the mixer is not attached.
SoundBufferHandle CreateSoundBuffer(const WaveFormat& format, std::size_t bytes, bool controls);
// A new buffer that shares `source`'s data (not copied) and its controls, stopped at position 0.
SoundBufferHandle DuplicateSoundBuffer(SoundBufferHandle source);
// The data goes when the last buffer sharing it is released. An unknown handle is ignored.
void ReleaseSoundBuffer(SoundBufferHandle buffer);

// Copies `bytes` into the buffer's data starting at `offset`, wrapping around its end.
// False for an unknown handle or more bytes than the buffer holds.
bool WriteSoundBuffer(SoundBufferHandle buffer, std::size_t offset, std::span<const std::uint8_t> bytes);

// Plays from the current position; a looping buffer wraps around its end, a once buffer stops at
// its end and goes back to position 0. Playing a playing buffer only changes the looping.
bool PlaySoundBuffer(SoundBufferHandle buffer, bool looping);
void StopSoundBuffer(SoundBufferHandle buffer);
bool IsSoundBufferPlaying(SoundBufferHandle buffer);

// Controls, clamped to their ranges; false for a plain buffer or an unknown handle.
bool SetSoundBufferVolume(SoundBufferHandle buffer, std::int32_t volume);
bool SetSoundBufferPan(SoundBufferHandle buffer, std::int32_t pan);
bool SetSoundBufferFrequency(SoundBufferHandle buffer, std::int32_t frequency);

// The play cursor in bytes from the start of the data (whole frames); 0 for an unknown handle.
std::uint32_t SoundBufferPlayCursor(SoundBufferHandle buffer);
void SetSoundBufferPlayCursor(SoundBufferHandle buffer, std::uint32_t offset);

// What a buffer is doing, for checks: its controls as set (clamped), and whether it plays.
struct SoundBufferState {
    bool playing = false;
    bool looping = false;
    std::int32_t volume = SoundVolumeFull;
    std::int32_t pan = 0;
    std::int32_t frequency = SoundFrequencyOwn;
    std::uint32_t ownRate = 0;
};
// False (state untouched) for an unknown handle.
bool ReadSoundBufferState(SoundBufferHandle buffer, SoundBufferState& state);

// The data of a buffer, for checks: duplicates share it. Empty for an unknown handle.
std::span<const std::uint8_t> SoundBufferData(SoundBufferHandle buffer);

// The host's mixer: fills `samples` (interleaved in the attached channel count) with the sum of
// the playing buffers, each resampled to the output rate with linear interpolation and scaled by
// its side's gain, saturated to 16 bits. Called with the audio lock held; never allocates.
void MixSoundBuffers(std::span<std::int16_t> samples) noexcept;

// Back to the start state without calling the host: no buffers, not attached.
void ResetSoundMixer();
