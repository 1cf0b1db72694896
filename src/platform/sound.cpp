// The sound device's life and the stream timer.
// TODO: the sample bank, the mixer and the four streams are still to come; until then the device
// plays silence and the timer refills nothing.
#include "platform/sound.h"

#include <algorithm>
#include <span>

#include "platform/host.h"

std::int32_t SoundDeviceCount;
std::uint32_t SoundDeviceOpen;
std::uint32_t StreamTimerRunning;

namespace {

constexpr std::uint32_t StreamRefillIntervalMs = 50;

void MixSilence(std::span<std::int16_t> samples) noexcept { std::fill(samples.begin(), samples.end(), std::int16_t{0}); }

void RefillStreams() noexcept {}

}  // namespace

std::int32_t OpenSoundDevice(std::int32_t kind, std::int32_t device, std::int32_t channels, std::int32_t rate,
                             std::int32_t bits) {
    if (kind != 0 || device < 0 || device >= std::max(SoundDeviceCount, 1)) return 0;
    CloseSoundDevice();
    HostAudioFormat format{.channels = channels, .rate = rate, .bits = bits};
    if (!Host->openAudio(device, format, MixSilence)) return 0;
    SoundDeviceOpen = 1;
    return 1;
}

std::int32_t CloseSoundDevice() {
    if (SoundDeviceOpen) Host->closeAudio();
    SoundDeviceOpen = 0;
    return 1;
}

std::int32_t StartStreamTimer() {
    if (!StreamTimerRunning && Host->startTimer(StreamRefillIntervalMs, RefillStreams)) StreamTimerRunning = 1;
    return static_cast<std::int32_t>(StreamTimerRunning);
}

void StopAllStreams() {
    if (StreamTimerRunning) Host->stopTimer();
    StreamTimerRunning = 0;
}

void InitSoundDevices() { SoundDeviceCount = Host->audioDeviceCount(); }

void SaveMidiState() {}
void RestoreMidiState() {}
void RestoreSampleBuffers() {}

void ReleaseSoundSystem() {
    CloseSoundDevice();
    SoundDeviceCount = 0;
}

void ResetSoundState() {
    SoundDeviceCount = 0;
    SoundDeviceOpen = 0;
    StreamTimerRunning = 0;
}
