// Sound output as the shell sees it: the device, the stream timer and the shut-down steps.
#pragma once

#include <cstdint>

extern std::int32_t SoundDeviceCount;
extern std::uint32_t SoundDeviceOpen;
extern std::uint32_t StreamTimerRunning;

// Kind 0 opens device 0 (the default) or the listed device of that number with the given
// output format. 1 on success, 0 on failure.
std::int32_t OpenSoundDevice(std::int32_t kind, std::int32_t device, std::int32_t channels, std::int32_t rate,
                             std::int32_t bits);
std::int32_t CloseSoundDevice();
// Starts the 50 ms refill timer once; 1 when it runs.
std::int32_t StartStreamTimer();
// Stops the streams and the timer, returning only when no refill runs any more.
void StopAllStreams();

// Used by the shell.
void InitSoundDevices();       // start-up: only lists the devices
void SaveMidiState();          // Linux has no MIDI output volume to keep: nothing
void RestoreMidiState();
void RestoreSampleBuffers();   // the application became active
void ReleaseSoundSystem();     // shut-down, after StopAllStreams

void ResetSoundState();
