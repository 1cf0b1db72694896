// Helpers shared by the sound tests: PCM bytes, the headless sink, opening and closing sound.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/sound.h"
#include "platform_reset.h"

inline std::vector<std::uint8_t> Pcm16(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

// `samples` interleaved samples pulled from the open device's mixer.
inline std::vector<std::int16_t> MixFromSink(std::size_t samples) {
    std::vector<std::int16_t> out(samples, 0x5555);
    EXPECT_TRUE(HeadlessRunAudio(out));
    return out;
}

// The game's output (stereo, 22,050 Hz, 16 bits) on the host in use, and the stream timer.
inline void OpenSoundWithTimer() {
    ASSERT_EQ(OpenSoundDevice(0, 0, 2, 22050, 16), 1);
    ASSERT_EQ(StartStreamTimer(), 1);
}

inline void CloseSoundAndReset() {
    StopAllStreams();
    ReleaseSoundSystem();
    ResetPlatformForTest();
}
