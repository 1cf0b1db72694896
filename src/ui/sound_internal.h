// What the sound logic's files share among themselves.
#pragma once

#include <cstdint>

#include "core/platform_call.h"
#include "ui/sound.h"

// Calls the platform with the sound error location set around it.
template <typename Call>
auto SoundCall(Call&& call) {
    return CallPlatform(ErrorLocationSound, static_cast<Call&&>(call));
}

// The pan the platform gets: 0 in mono.
std::int32_t OutputPan(std::int32_t pan);
bool SoundIsOn();
bool SoundsPaused();
bool OnTitleScreen();
// A data file's full path, copied (the shared path buffer is overwritten by the next call).
struct SoundPath {
    char text[300];
};
SoundPath SoundDataFilePath(int fileNumber);

void ReleaseVehicleVoices();
void ReleaseRainAndThunder();
void StopCrowdSound();
void StopTitleMusic();
