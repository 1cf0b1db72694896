// The game's sound logic: the device, one-shot effects placed in the park or on the screen,
// the vehicle sounds of the nearest trains, ride music, the crowd, rain and thunder, and the
// title music. It decides what is heard, how loud and where; the platform plays it.
#pragma once

#include <cstdint>

#include "platform/sound_bank.h"
#include "ui/sound_tables.h"

struct Viewport;

// --- state ------------------------------------------------------------------------------

extern std::int32_t SoundDevice;          // -1: none, and every routine here does nothing
enum SoundOption : std::uint8_t { SoundOptionOn = 1 << 0 };
extern std::uint8_t SoundOptions;         // toggled by the toolbar; not stored; on at start
extern std::uint8_t SoundPauseCount;      // paused while not 0
enum SoundStateBit : std::uint8_t { SoundStateStreams = 1 << 0 };
extern std::uint8_t SoundStateBits;       // the streamed channels are available
extern Viewport* SoundViewport;           // the hearing view found last; null for none
extern std::uint8_t SoundZoomAttenuation; // set by each user from the hearing view's zoom

inline constexpr int SoundChannelSlots = 6;

// The effects' channels (the name is the historical one).
struct EffectChannel {
    std::uint16_t sound = SoundIdNone;    // none: free
    SampleChannel buffer;
};
extern EffectChannel SoundVolumeChannels[SoundChannelSlots];

struct VehicleVoice {
    std::uint16_t sound = SoundIdNone;
    SampleChannel buffer;
    std::int32_t volume = 0;
    std::int32_t pan = 0;
    std::int32_t frequency = 0;
};
// The vehicles' channels (the name is the historical one).
struct VehicleChannel {
    std::uint16_t sprite = 0xFFFF;        // none: free
    std::uint8_t fade = 0;                // 0..48, towards the car's underground target
    VehicleVoice voices[2];               // the running sound, the second sound
};
extern VehicleChannel SoundEffectChannels[SoundChannelSlots];

struct HeardVehicle {
    std::uint16_t sprite = 0xFFFF;
    std::int32_t panX = 0;
    std::int32_t panY = 0;
    std::int32_t frequency = 0;
    std::uint8_t undergroundTarget = 0;
    std::uint16_t sounds[2] = {SoundIdNone, SoundIdNone};
    std::uint8_t volumes[2] = {};
};
inline constexpr int MaxHeardVehicles = 6;
extern HeardVehicle HeardVehicles[MaxHeardVehicles];
extern int HeardVehicleCount;

struct RideMusicSource {
    std::uint8_t ride = 0;
    std::uint8_t track = 0;
    std::uint32_t position = 0;
    std::int32_t volume = 0;
    std::int32_t pan = 0;
    std::int32_t frequency = 0;
};
inline constexpr int MaxRideMusicSources = 5;
extern RideMusicSource RideMusicSources[MaxRideMusicSources];
extern int RideMusicSourceCount;

inline constexpr std::uint8_t RideMusicChannelFree = 0xFF;
struct RideMusicChannel {
    std::uint8_t ride = RideMusicChannelFree;
    std::uint8_t track = 0;
    std::int32_t volume = 0;
    std::int32_t pan = 0;
    std::int32_t frequency = 0;
};
extern RideMusicChannel RideMusicChannels[2];   // streamed channels 0 and 1

inline constexpr std::int32_t StreamChannelCrowd = 2;
inline constexpr std::int32_t StreamChannelTitle = 3;
inline constexpr std::int32_t SoundSilentMark = 1;   // a volume of 1: not playing
extern std::int32_t CrowdSoundVolume;
extern std::uint8_t TitleMusicStarted;

enum ThunderState : std::uint8_t {
    ThunderPlaying = 0,
    ThunderClapFirstHalf = 1,   // the left half of a stereo clap; the right follows next tick
    ThunderIdle = 8,
};
struct ThunderVoice {
    std::uint8_t state = ThunderIdle;
    SampleChannel buffer;
};
struct WeatherSoundState {
    std::int32_t rainVolume = SoundSilentMark;
    SampleChannel rain;
    ThunderVoice thunder[2];
    std::uint16_t thunderCountdown = 0;     // ticks; 0: none pending
    std::uint8_t lightningCountdown = 0;
    std::uint16_t thunderSound = 0;
    std::int32_t thunderVolume = 0;
};
extern WeatherSoundState WeatherSounds;

// --- routines ----------------------------------------------------------------------------

// Where a one-shot sound plays: a map point, or with onMap 0 a screen x for its pan.
inline constexpr std::int32_t SoundPlaceCentre = 0x8001;   // a screen x that plays centred
struct SoundPlace {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::uint8_t onMap = 0;
};

// Start-up and after a display change: the remembered device (else the first) opened, and the
// music tracks whose files are placeholders marked unusable.
void SelectSoundDevice();
// Everything stopped, then the device, the sample bank, the kept sounds and the stream timer;
// the device is remembered in the settings file. On failure the game stays silent.
void OpenSoundSystem(std::int32_t device);
// Every sound stopped and the device closed (quit, a display change, the options window).
void StopAllSounds();
// The toolbar's sound button: off releases and stops everything the ticks would restart.
void ToggleSound();
// Nesting: the first pause silences rain, thunder, vehicles, ride music and the crowd; the ticks
// restart them once the count is back at 0.
void PauseSounds();
void ResumeSounds();
// The game's pause command toggled the pause: the sounds pause with it and resume after.
void FollowGamePause(bool paused);
void PlaySoundAt(std::uint16_t sound, SoundPlace place);
// Once per frame before the ticks: finished one-shot effects give their slots back.
void UpdateSoundVolumes();
// A car's playing rate: |velocity| (doubled for the car types that say so) over 32, scaled onto
// 11,025 Hz and up, plus 16 per step of the car's shift; clamped to the mixer's range.
std::int32_t VehicleSoundFrequency(std::int32_t velocity, bool doubled, std::int8_t shift);
// The crowd's volume for `count` guests in view (after the first six) at a zoom.
std::int32_t CrowdVolume(int count, int zoom);
// Once per tick, in this order, after the map animations.
void UpdateVehicleSounds();
void UpdateCrowdSound();
void UpdateWeatherSounds();
void UpdateTitleMusic();

// The ride update's calls: before it walks the rides, for each ride whose music runs, after it.
struct RideMusicPlay {
    std::uint32_t position = 0;
    bool ended = false;   // the track is over (or unusable): the ride chooses the next one
};
void ResetRideMusicSources();
RideMusicPlay AddRideMusicSource(std::uint8_t ride, std::uint8_t track, int x, int y, int z, std::uint32_t position,
                                 std::int32_t frequency);
void UpdateRideMusic();
// Both ride music channels stopped and freed (options, pause, sound off).
void StopRideMusic();

// The pan of a screen coordinate along an axis `extent` pixels long: -2,048 at 0 to about 2,047
// at the far edge.
std::int32_t ScreenPan(std::int32_t screen, std::int32_t extent);
// The viewport that hears: the one carrying ViewportFlagMainView, searched from the top window;
// null for none.
Viewport* FindSoundViewport();

// Back to the start state without calling the platform (tests and start-up).
void ResetSoundLogic();
