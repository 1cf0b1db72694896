// The sound device, the device list and the shell's sound steps.
#include "platform/sound.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/host.h"
#include "platform/sound_bank.h"
#include "platform/sound_mixer.h"

SoundDeviceRecord SoundDeviceTable[MaxSoundDevices];
std::int32_t SoundDeviceCount;
std::uint32_t SoundDeviceOpen;

namespace {

void CopyText(char* out, std::size_t capacity, const char* text) {
    std::snprintf(out, capacity, "%s", text);
}

// A stable id for a device from its description (FNV-1a, two seeds), so that the settings file
// finds the same device again.
void DeriveGuid(const char* description, std::uint8_t (&guid)[16]) {
    for (int half = 0; half < 2; ++half) {
        std::uint64_t hash = half == 0 ? 0xcbf2'9ce4'8422'2325ull : 0x8422'2325'cbf2'9ce4ull;
        for (const char* at = description; *at; ++at) {
            hash = (hash ^ static_cast<std::uint8_t>(*at)) * 0x0000'0100'0000'01b3ull;
        }
        std::memcpy(guid + half * 8, &hash, sizeof hash);
    }
}

}  // namespace

std::int32_t OpenSoundDevice(std::int32_t kind, std::int32_t device, std::int32_t channels, std::int32_t rate,
                             std::int32_t bits) {
    CloseSoundDevice();
    if (kind != 0 || device < 0 || (device > 0 && device >= SoundDeviceCount) || bits != 16) return 0;
    if (!AttachSoundMixer(channels, rate)) return 0;
    HostAudioFormat format{.channels = channels, .rate = rate, .bits = bits};
    if (!Host->openAudio(device, format, MixSoundBuffers)) {
        DetachSoundMixer();
        return 0;
    }
    SoundDeviceOpen = 1;
    return 1;
}

std::int32_t CloseSoundDevice() {
    StopAllStreams();
    ReleaseAllSampleBuffers();
    if (SoundDeviceOpen) Host->closeAudio();
    DetachSoundMixer();   // the mixer is no longer called: the rest goes without the lock
    SoundDeviceOpen = 0;
    return 1;
}

void EnumerateSoundDevices() {
    std::int32_t count = std::min(Host->audioDeviceCount(), MaxSoundDevices);
    SoundDeviceCount = 0;
    for (std::int32_t index = 0; index < count; ++index) {
        SoundDeviceRecord& record = SoundDeviceTable[index];
        record = SoundDeviceRecord{};
        if (!Host->audioDeviceName(index, record.description, sizeof record.description)) {
            std::snprintf(record.description, sizeof record.description, "Sound device %d", index + 1);
        }
        if (index > 0) DeriveGuid(record.description, record.guid);
        CopyText(record.module, sizeof record.module, Host->name);
        ++SoundDeviceCount;
    }
}

void InitSoundDevices() { EnumerateSoundDevices(); }

void SaveMidiState() {}
void RestoreMidiState() {}
void RestoreSampleBuffers() {}

void ReleaseSoundSystem() {
    CloseSoundDevice();
    CloseSampleFile();
    SoundDeviceCount = 0;
}

void ResetSoundState() {
    ResetSoundMixer();   // first: with the mixer detached nothing below takes the audio lock
    ResetSoundStreams();
    ResetSampleBank();
    for (SoundDeviceRecord& record : SoundDeviceTable) record = SoundDeviceRecord{};
    SoundDeviceCount = 0;
    SoundDeviceOpen = 0;
}
