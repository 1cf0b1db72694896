// The sound logic's fixed tables: per sound id its base volume and whether it loops, the sounds
// kept loaded while the device is open, and the music tracks with their streamed files.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>

#include "core/data_file_sizes.h"

inline constexpr int SoundIdCount = 48;
inline constexpr std::uint16_t SoundIdNone = 0xFFFF;

enum SoundId : std::uint16_t {
    SoundIdButtonPress = 4,
    SoundIdButtonRelease = 5,
    SoundIdRain = 28,
    SoundIdThunder1 = 29,
    SoundIdThunder2 = 30,
    SoundIdBalloonPop = 33,
    SoundIdDuck = 38,
    SoundIdWindowOpen = 40,
};

// Attenuation in hundredths of a decibel added to every play of the sound.
constexpr std::array<std::int16_t, SoundIdCount> MakeSoundBaseVolumes() {
    std::array<std::int16_t, SoundIdCount> volumes{};
    volumes[13] = -400;
    volumes[20] = -1000;
    volumes[22] = -800;
    volumes[23] = -1700;
    for (int id = 24; id <= 27; ++id) volumes[id] = -700;
    volumes[34] = -700;
    volumes[36] = -1000;
    for (int id = 41; id <= 43; ++id) volumes[id] = -900;
    volumes[45] = -600;
    volumes[46] = -700;
    volumes[47] = -700;
    return volumes;
}
inline constexpr std::array<std::int16_t, SoundIdCount> SoundBaseVolumes = MakeSoundBaseVolumes();

constexpr std::array<bool, SoundIdCount> MakeSoundLoops() {
    std::array<bool, SoundIdCount> loops{};
    for (int id : {0, 1, 2, 12, 21, 28, 31, 32}) loops[static_cast<std::size_t>(id)] = true;
    return loops;
}
inline constexpr std::array<bool, SoundIdCount> SoundLoops = MakeSoundLoops();

// Loaded when the device opens so that every later play duplicates them instead of copying.
inline constexpr std::uint16_t KeptSoundIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 37, 39, 40};
inline constexpr int KeptSoundCount = static_cast<int>(std::size(KeptSoundIds));

struct MusicTrack {
    std::uint32_t length = 0;          // data bytes; 0: a placeholder file, never streamed
    std::uint16_t bytesPerTick = 0;
    std::uint16_t spare = 0;
    std::uint8_t dataFile = 0;         // the streamed file
    std::uint8_t loops = 0;            // queued again when it ends
};

inline constexpr int MusicTrackCount = 33;
inline constexpr std::uint8_t MusicTrackNone = 0xFF;
inline constexpr std::uint32_t MusicTrackEndless = 0xFFFF'FFFFu;
inline constexpr int TitleMusicTrack = 14;
// All our streams share one format (16-bit mono), so every track advances alike.
inline constexpr std::uint16_t MusicBytesPerTick = 1378;

// Track n plays the n-th streamed music file in data-file order. The tracks of the styles with
// one track of their own (13 and 15 onwards) loop.
constexpr std::array<MusicTrack, MusicTrackCount> MakeMusicTracks() {
    std::array<MusicTrack, MusicTrackCount> tracks{};
    for (int track = 0; track < MusicTrackCount; ++track) {
        int file = track <= 12 ? 4 + track
                   : track == 13 ? 17
                   : track == 14 ? 21
                   : track <= 19 ? 23 + (track - 15)
                   : track <= 30 ? 30 + (track - 20)
                                 : 48 + (track - 31);
        tracks[static_cast<std::size_t>(track)] = MusicTrack{
            .length = track == TitleMusicTrack ? MusicTrackEndless : StreamPcmBytes(StreamDataFileBytes(file)),
            .bytesPerTick = MusicBytesPerTick,
            .dataFile = static_cast<std::uint8_t>(file),
            .loops = static_cast<std::uint8_t>(track == 13 || track >= 15),
        };
    }
    return tracks;
}
inline constexpr std::array<MusicTrack, MusicTrackCount> MusicTrackRows = MakeMusicTracks();
// The tracks in force: a placeholder file found at start-up sets its track's length to 0.
extern std::array<MusicTrack, MusicTrackCount> MusicTrackTable;
