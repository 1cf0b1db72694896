// What the headless sink hears, read back for tests and scripted runs: each sample buffer's and
// stream's sound, volume, pan, frequency, looping and playing state, and the run's mixed output
// captured along the virtual clock.
#pragma once

#include <cstdint>
#include <span>

#include "platform/sound_bank.h"
#include "platform/sound_streams.h"

struct HeadlessSound {
    bool present = false;            // the record or channel holds a buffer
    std::int32_t sample = -1;        // sample buffers: the bank's sample
    char file[MaxStreamPath] = {};   // streams: the file streamed now
    std::int32_t volume = 0;
    std::int32_t pan = 0;
    std::int32_t frequency = 0;      // 0: the sound's own rate
    bool looping = false;            // streams: the stream goes on past its data's end
    bool playing = false;            // streams: IsStreamPlaying
};
HeadlessSound HeadlessSampleSound(const SampleChannel& channel);
HeadlessSound HeadlessStreamSound(std::int32_t channel);

// From now on every advance of the virtual clock pulls the mixer's output for the time passed
// (silence while no device is open) and keeps it; off drops what was kept.
void HeadlessCaptureAudio(bool on);
// Interleaved 16-bit samples at the device's format (stereo, 22,050 Hz unless opened otherwise).
std::span<const std::int16_t> HeadlessCapturedAudio();
std::int32_t HeadlessCaptureChannels();
std::int32_t HeadlessCaptureRate();
