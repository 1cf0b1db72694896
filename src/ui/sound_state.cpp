// The sound logic's state, its tables in force and the helpers its parts share.
#include <algorithm>
#include <cstdio>

#include "core/data_files.h"
#include "core/game_start.h"
#include "draw/config_block.h"
#include "render/viewport.h"
#include "ui/sound_internal.h"
#include "ui/sound_sources.h"
#include "ui/window.h"

// Holds the globals the sound parts share, with small helpers that read them; nothing here plays a
// sound. Each update refills the heard-vehicle list and counts its entries afresh, while the
// channel records carry what is playing from one update to the next. ResetSoundLogic puts the
// state back to its start values but leaves SoundSourceHooks as installed.
std::int32_t SoundDevice = -1;
std::uint8_t SoundOptions = SoundOptionOn;
std::uint8_t SoundPauseCount;
std::uint8_t SoundStateBits;
Viewport* SoundViewport;
std::uint8_t SoundZoomAttenuation;
EffectChannel SoundVolumeChannels[SoundChannelSlots];
VehicleChannel SoundEffectChannels[SoundChannelSlots];
HeardVehicle HeardVehicles[MaxHeardVehicles];
int HeardVehicleCount;
RideMusicSource RideMusicSources[MaxRideMusicSources];
int RideMusicSourceCount;
RideMusicChannel RideMusicChannels[2];
std::int32_t CrowdSoundVolume = SoundSilentMark;
std::uint8_t TitleMusicStarted;
WeatherSoundState WeatherSounds;
std::array<MusicTrack, MusicTrackCount> MusicTrackTable = MusicTrackRows;

SoundSourceTable SoundSourceHooks = {
    .carSound = [](std::uint16_t, CarSound&) { return false; },
    .personCrowdWeight = [](std::uint16_t) { return CrowdWeightWalking; },
};

std::int32_t OutputPan(std::int32_t pan) { return GameConfig.stereoSound ? pan : 0; }
bool SoundIsOn() { return (SoundOptions & SoundOptionOn) != 0; }
bool SoundsPaused() { return SoundPauseCount != 0; }
bool OnTitleScreen() { return (ScreenModeFlags & ScreenModeFlagTitle) != 0; }

// Returns a copy, so the caller doesn't depend on the buffer behind GetDataFilePath. A path too
// long for the array is cut but still ends in 0.
SoundPath SoundDataFilePath(int fileNumber) {
    SoundPath path{};
    std::snprintf(path.text, sizeof path.text, "%s", GetDataFilePath(fileNumber));
    return path;
}

// Maps 0..extent to -2048..2048 with the middle at 0: on an extent of 640, 320 gives 0 and 640
// gives 2048. Positions off the screen go beyond that range, which AxisLoudness relies on. The
// floor of 64 rules out a division by zero.
std::int32_t ScreenPan(std::int32_t screen, std::int32_t extent) {
    const std::int64_t scaled = static_cast<std::int64_t>(screen) * 65'536 / std::max(extent, 64);
    return static_cast<std::int32_t>((scaled - 32'768) >> 4);
}

// Searches from the last window down, so the later of two main views wins. Null when there is
// none.
Viewport* FindSoundViewport() {
    for (int index = WindowCount - 1; index >= 0; --index) {
        Viewport* viewport = WindowTable[index].viewport;
        if (viewport && viewport->width != 0 && (viewport->flags & ViewportFlagMainView)) return viewport;
    }
    return nullptr;
}

// Overwrites the channel records without releasing their buffers, so voices must be released
// beforehand. The two source arrays need no clearing because their counts drop to 0.
void ResetSoundLogic() {
    SoundDevice = -1;
    SoundOptions = SoundOptionOn;
    SoundPauseCount = 0;
    SoundStateBits = 0;
    SoundViewport = nullptr;
    SoundZoomAttenuation = 0;
    for (EffectChannel& channel : SoundVolumeChannels) channel = EffectChannel{};
    for (VehicleChannel& channel : SoundEffectChannels) channel = VehicleChannel{};
    HeardVehicleCount = 0;
    RideMusicSourceCount = 0;
    for (RideMusicChannel& channel : RideMusicChannels) channel = RideMusicChannel{};
    CrowdSoundVolume = SoundSilentMark;
    TitleMusicStarted = 0;
    WeatherSounds = WeatherSoundState{};
    MusicTrackTable = MusicTrackRows;
}
