// The sound device: choosing and opening it, stopping everything, the sound switch and pausing.
#include <cstring>

#include "core/data_files.h"
#include "core/settings_file.h"
#include "draw/config_block.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "ui/sound_internal.h"

namespace {

SampleChannel KeptSounds[KeptSoundCount];

// Empties the slots of both channel tables. The vehicle voices must be released before the table
// is reset, because the reset overwrites the buffer records that the release needs.
void FreeEffectAndVehicleSlots() {
    for (EffectChannel& channel : SoundVolumeChannels) {
        SoundCall([&] { ReleaseSampleBuffer(channel.buffer); });
        channel.sound = SoundIdNone;
    }
    ReleaseVehicleVoices();
    for (VehicleChannel& channel : SoundEffectChannels) channel = VehicleChannel{};
    HeardVehicleCount = 0;
}

// A track file whose first four bytes are "xxxx" stands in for music that is not there.
bool IsPlaceholderTrackFile(int fileNumber) {
    const SoundPath path = SoundDataFilePath(fileNumber);
    char head[4] = {};
    // A file that cannot be opened gives -1 and a short one fewer than 4, so neither counts as a
    // placeholder.
    const std::int32_t read = SoundCall([&] {
        FileHandle file = OpenFileForRead(path.text);
        if (file == NoFileHandle) return std::int32_t{-1};
        std::int32_t got = ReadFileBytes(file, head, sizeof head, sizeof head);
        CloseFileHandle(file);
        return got;
    });
    return read == 4 && std::memcmp(head, "xxxx", 4) == 0;
}

}  // namespace

void SelectSoundDevice() {
    // Device 0 is used when nothing was chosen before or the remembered identifier matches no
    // device in the table.
    std::int32_t device = 0;
    if (GameConfig.soundDeviceChosen) {
        for (std::int32_t index = 0; index < SoundDeviceCount; ++index) {
            if (std::memcmp(SoundDeviceTable[index].guid, GameConfig.soundDeviceGuid, sizeof GameConfig.soundDeviceGuid) == 0) {
                device = index;
                break;
            }
        }
    }
    OpenSoundSystem(device);
    for (MusicTrack& track : MusicTrackTable) {
        // With length 0, AddRideMusicSource reports the track as over at once and StartChannel
        // opens no stream for it.
        if (track.length != 0 && IsPlaceholderTrackFile(track.dataFile)) track.length = 0;
    }
}

void OpenSoundSystem(std::int32_t device) {
    // Does nothing when no device is open, which is why the slots are emptied separately on the
    // next line.
    StopAllSounds();
    FreeEffectAndVehicleSlots();
    if (!SoundCall([&] { return OpenSoundDevice(0, device, 2, 22'050, 16); })) return;
    const SoundPath bank = SoundDataFilePath(DataFileSampleBank);
    if (!SoundCall([&] { return OpenSampleFile(bank.text); })) {
        SoundCall([] { CloseSoundDevice(); });
        return;
    }
    // A kept sound that cannot be created is passed over; opening goes on without it.
    for (int kept = 0; kept < KeptSoundCount; ++kept) {
        SoundCall([&] { CreateSampleBuffer(KeptSoundIds[kept], KeptSounds[kept], SampleBufferKindControlled, 1); });
    }
    // Set only after both the device and the bank have opened, because the other routines take any
    // value but -1 as leave to call the platform. The settings are also saved only from here on,
    // so a device that failed is not remembered.
    SoundDevice = device;
    if (device >= 0 && device < SoundDeviceCount) {
        std::memcpy(GameConfig.soundDeviceGuid, SoundDeviceTable[device].guid, sizeof GameConfig.soundDeviceGuid);
    }
    GameConfig.soundDeviceChosen = 1;
    SaveConfigFile();
    // Without the timer the streams bit stays clear: effects, vehicles and weather still play, but
    // the crowd, ride music and title music do not.
    if (SoundCall([] { return StartStreamTimer(); })) {
        SoundStateBits |= SoundStateStreams;
        for (RideMusicChannel& channel : RideMusicChannels) channel = RideMusicChannel{};
    }
}

// Works from the users down to the device: streams and sample buffers go first, then the sample
// file and the device they depend on. SoundDevice becomes -1 last, which turns a second call into
// a no-op.
void StopAllSounds() {
    if (SoundDevice == -1) return;
    ReleaseRainAndThunder();
    StopCrowdSound();
    StopTitleMusic();
    if (SoundStateBits & SoundStateStreams) {
        SoundStateBits &= static_cast<std::uint8_t>(~SoundStateStreams);
        StopRideMusic();
        SoundCall([] { StopAllStreams(); });
    }
    FreeEffectAndVehicleSlots();
    SoundCall([] {
        CloseSampleFile();
        CloseSoundDevice();
    });
    SoundDevice = -1;
}

void ToggleSound() {
    // Switching on starts nothing here; the next ticks do. Switching off lets one-shot effects
    // already playing run to their end.
    SoundOptions ^= SoundOptionOn;
    if (SoundIsOn()) return;
    ReleaseRainAndThunder();
    ReleaseVehicleVoices();
    StopRideMusic();
    StopCrowdSound();
    StopTitleMusic();
}

void PauseSounds() {
    // The count stops at 255, since wrapping round to 0 would read as not paused.
    if (SoundPauseCount == 0xFF) return;
    if (++SoundPauseCount != 1) return;
    ReleaseRainAndThunder();
    ReleaseVehicleVoices();
    StopRideMusic();
    StopCrowdSound();
}

void ResumeSounds() {
    // A resume without a matching pause is ignored, so the count cannot wrap to 255.
    if (SoundPauseCount != 0) --SoundPauseCount;
}

void FollowGamePause(bool paused) {
    if (paused) {
        PauseSounds();
    } else {
        ResumeSounds();
    }
}

// Sets no volume. It tests neither the switch nor the pause, because effects started earlier still
// have to give their slots back.
void UpdateSoundVolumes() {
    if (SoundDevice == -1) return;
    for (EffectChannel& channel : SoundVolumeChannels) {
        if (channel.sound == SoundIdNone) continue;
        if (SoundCall([&] { return IsSampleBufferPlaying(channel.buffer); })) continue;
        SoundCall([&] { ReleaseSampleBuffer(channel.buffer); });
        channel.sound = SoundIdNone;
    }
}

void ReleaseVehicleVoices() {
    for (VehicleChannel& channel : SoundEffectChannels) {
        for (VehicleVoice& voice : channel.voices) {
            // A voice may hold a buffer while its sound is none, so both are checked. The
            // channel's sprite and fade are kept.
            if (voice.sound != SoundIdNone || voice.buffer.buffer != NoSoundBuffer) {
                SoundCall([&] { ReleaseSampleBuffer(voice.buffer); });
            }
            voice.sound = SoundIdNone;
        }
    }
}

// Leaves the thunder countdown as it is, so a strike pending at a pause goes on counting
// afterwards. A stereo clap caught between its halves loses the right one.
void ReleaseRainAndThunder() {
    WeatherSoundState& weather = WeatherSounds;
    if (weather.rainVolume != SoundSilentMark) {
        SoundCall([&] { ReleaseSampleBuffer(weather.rain); });
        weather.rainVolume = SoundSilentMark;
    }
    for (ThunderVoice& voice : weather.thunder) {
        if (voice.state == ThunderIdle) continue;
        SoundCall([&] { ReleaseSampleBuffer(voice.buffer); });
        voice.state = ThunderIdle;
    }
}

void StopCrowdSound() {
    // The mark makes repeated calls cheap: UpdateCrowdSound comes here on each tick with too few
    // guests.
    if (CrowdSoundVolume == SoundSilentMark) return;
    SoundCall([] { StopStream(StreamChannelCrowd); });
    CrowdSoundVolume = SoundSilentMark;
}

void StopTitleMusic() {
    // UpdateTitleMusic sets this flag even after a failed start, so the stop may be asked for a
    // stream that never opened.
    if (!TitleMusicStarted) return;
    SoundCall([] { StopStream(StreamChannelTitle); });
    TitleMusicStarted = 0;
}
