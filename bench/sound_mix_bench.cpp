// Mixing 16 looping voices (mixed rates, formats, volumes and pans) into one second of the game's
// output, in the 512-frame pieces an audio device asks for. Target: under 2% of one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/host.h"
#include "platform/sound.h"
#include "platform/sound_mixer.h"

namespace {

constexpr std::int32_t OutputRate = 22050;
constexpr std::int32_t Voices = 16;
constexpr std::size_t PieceFrames = 512;

void MakeVoices() {
    for (std::int32_t voice = 0; voice < Voices; ++voice) {
        std::uint32_t rate = voice % 4 == 0 ? 11025 : 22050;
        std::uint16_t bits = voice % 3 == 0 ? 8 : 16;
        WaveFormat format = MakePcmFormat(1, rate, bits);
        std::vector<std::uint8_t> pcm(rate * format.blockAlign);
        for (std::uint32_t frame = 0; frame < rate; ++frame) {
            double wave = std::sin(frame * (0.01 + 0.003 * voice));
            if (bits == 8) {
                pcm[frame] = static_cast<std::uint8_t>(128 + 100 * wave);
            } else {
                auto sample = static_cast<std::int16_t>(8000 * wave);
                std::memcpy(&pcm[frame * 2], &sample, 2);
            }
        }
        SoundBufferHandle buffer = CreateSoundBuffer(format, pcm.size(), true);
        WriteSoundBuffer(buffer, 0, pcm);
        SetSoundBufferVolume(buffer, -100 * voice);
        SetSoundBufferPan(buffer, voice * 1200 - 9000);
        // Vehicle sounds run off their own rate: a third of the voices are resampled freely.
        if (voice % 3 == 1) SetSoundBufferFrequency(buffer, 15000 + 700 * voice);
        PlaySoundBuffer(buffer, true);
    }
}

void MixOneSecondOfSixteenVoices(benchmark::State& state) {
    Host = &HeadlessHost;
    HeadlessReset();
    ResetSoundState();
    OpenSoundDevice(0, 0, 2, OutputRate, 16);
    MakeVoices();
    std::vector<std::int16_t> piece(PieceFrames * 2);
    for (auto _ : state) {
        for (std::size_t done = 0; done < OutputRate; done += PieceFrames) {
            std::size_t frames = std::min<std::size_t>(PieceFrames, OutputRate - done);
            MixSoundBuffers(std::span(piece).first(frames * 2));
            benchmark::DoNotOptimize(piece.data());
        }
    }
    // One iteration is one second of sound: the share of a core it takes, in percent.
    state.counters["percent_of_a_core"] =
        benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    ReleaseSoundSystem();
}
BENCHMARK(MixOneSecondOfSixteenVoices)->Unit(benchmark::kMillisecond);

}  // namespace
