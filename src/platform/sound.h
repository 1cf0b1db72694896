// Sound output as the shell and the options window see it: the device list, the device, and the
// start-up and shut-down steps. The sample buffers are in sound_bank.h, the streams in
// sound_streams.h; all of it runs over our own mixer (sound_mixer.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sound_streams.h"

// One record per output device; entry 0 is the host's default device.
struct SoundDeviceRecord {
    std::uint8_t guid[16];         // entry 0: all zero; others: derived from the description
    char description[256];
    char module[256];
};
static_assert(sizeof(SoundDeviceRecord) == 528);
static_assert(offsetof(SoundDeviceRecord, description) == 16);
static_assert(offsetof(SoundDeviceRecord, module) == 272);

inline constexpr std::int32_t MaxSoundDevices = 16;
extern SoundDeviceRecord SoundDeviceTable[MaxSoundDevices];
extern std::int32_t SoundDeviceCount;
extern std::uint32_t SoundDeviceOpen;

// Kind 0 opens device 0 (the default) or the listed device of that number, the mixer producing
// the given output (1 or 2 channels, 16 bits). Any device open before is closed first.
// 1 on success, 0 on failure (no device open then).
std::int32_t OpenSoundDevice(std::int32_t kind, std::int32_t device, std::int32_t channels, std::int32_t rate,
                             std::int32_t bits);
// Stops the streams and their timer before anything goes, then the sample buffers and the device.
std::int32_t CloseSoundDevice();

// Lists the host's devices into SoundDeviceTable (at most MaxSoundDevices).
void EnumerateSoundDevices();

// Used by the shell.
void InitSoundDevices();       // start-up: only lists the devices
void SaveMidiState();          // Linux has no MIDI output volume to keep: nothing
void RestoreMidiState();
void RestoreSampleBuffers();   // the application became active: our buffers are never lost
void ReleaseSoundSystem();     // shut-down, after StopAllStreams: the device, the sample file, the list

// Back to the start state without calling the host.
void ResetSoundState();
