// The sounds of the place: the crowd in view, rain and thunder, and the title music.
#include <algorithm>

#include "core/data_files.h"
#include "core/park_state.h"
#include "core/random.h"
#include "draw/palette.h"
#include "platform/sound_streams.h"
#include "render/viewport.h"
#include "ui/sound_internal.h"
#include "ui/sound_sources.h"
#include "world/sprite_table.h"

namespace {

// A crowd of this size or more is at full loudness; CrowdVolume works with the fourth power of the
// distance to it, hence 64-bit values.
constexpr std::int64_t CrowdFull = 120;
constexpr std::int64_t CrowdFull4 = CrowdFull * CrowdFull * CrowdFull * CrowdFull;
constexpr std::int32_t RainStartVolume = -4000;
constexpr std::int32_t RainFullVolume = -1400;
constexpr std::int32_t RainStep = 80;
constexpr std::uint32_t ThunderChance = 436;       // of 65,536 per tick in a storm
constexpr std::uint32_t LightningChance = 8192;

// Adds up the weights of the persons whose sprite rectangle overlaps the view, walking the linked
// list of persons. The walk is capped at MaxSprites steps, so a list that loops back on itself
// still ends.
int CrowdCount(const Viewport& view) {
    const int right = view.viewX + view.viewWidth;
    const int bottom = view.viewY + view.viewHeight;
    int count = 0;
    std::uint16_t index = SpriteListHeads[SpriteListSlot(SpriteListPersons)];
    for (int walked = 0; index < MaxSprites && walked < MaxSprites; ++walked) {
        const SpriteRecord& person = SpriteTable[index];
        if (person.x != SpriteOffMap && person.screenLeft != SpriteOffMap && person.screenRight >= view.viewX &&
            person.screenLeft < right && person.screenBottom >= view.viewY && person.screenTop < bottom) {
            count += SoundSourceHooks.personCrowdWeight(index);
        }
        index = person.nextInList;
    }
    return count;
}

// True once the buffer exists. The result of the play call is not looked at, so callers mark the
// sound as running even if playing it failed.
bool StartSample(SampleChannel& channel, std::uint16_t sound, std::int32_t mode, std::int32_t volume, std::int32_t pan) {
    if (!SoundCall([&] { return CreateSampleBuffer(sound, channel, SampleBufferKindControlled, 1); })) return false;
    SoundCall([&] { PlaySampleBuffer(channel, mode, volume, OutputPan(pan), SoundFrequencyOwn); });
    return true;
}

// Fades the rain by one step per tick. From -4,000 to -1,400 in steps of 80 takes 33 ticks, the
// last step cut short by the clamp. Any level other than 1 or 2 fades it back down and releases
// the buffer at the start volume.
void UpdateRain(std::uint8_t level) {
    WeatherSoundState& weather = WeatherSounds;
    if (level == 1 || level == 2) {
        if (weather.rainVolume == SoundSilentMark) {
            // When this fails the silent mark stays, so the next rainy tick tries again.
            if (StartSample(weather.rain, SoundIdRain, SamplePlayModeLoop, RainStartVolume, 0)) {
                weather.rainVolume = RainStartVolume;
            }
        } else if (weather.rainVolume < RainFullVolume) {
            weather.rainVolume = std::min(weather.rainVolume + RainStep, RainFullVolume);
            SoundCall([&] { SetSampleVolume(weather.rain, weather.rainVolume); });
        }
        return;
    }
    if (weather.rainVolume == SoundSilentMark) return;
    weather.rainVolume -= RainStep;
    if (weather.rainVolume <= RainStartVolume) {
        SoundCall([&] { ReleaseSampleBuffer(weather.rain); });
        weather.rainVolume = SoundSilentMark;
    } else {
        SoundCall([&] { SetSampleVolume(weather.rain, weather.rainVolume); });
    }
}

void Clap(ThunderVoice& voice, std::uint16_t sound, std::int32_t volume, std::int32_t pan, std::uint8_t state) {
    if (StartSample(voice.buffer, sound, SamplePlayModeOnce, volume, pan)) voice.state = state;
}

// Spends one random number on everything: bit 16 chooses a stereo clap, bit 17 the sample, bits 18
// to 25 a level of 0 to 255. A stereo clap uses the level for volume, 0 down to -2,040; a single
// clap uses it for pan, -2,048 to 2,032.
void StrikeThunder() {
    WeatherSoundState& weather = WeatherSounds;
    const std::uint32_t r = GetRandom();
    const std::int32_t level = static_cast<std::int32_t>((r >> 18) & 0xFF);
    ThunderVoice* voices = weather.thunder;
    if (r & (1u << 16)) {
        // A stereo clap needs both voices. If either is busy, this strike is dropped, not
        // postponed.
        if (voices[0].state != ThunderIdle || voices[1].state != ThunderIdle) return;
        weather.thunderSound = (r & (1u << 17)) ? SoundIdThunder1 : SoundIdThunder2;
        weather.thunderVolume = -8 * level;
        Clap(voices[0], weather.thunderSound, weather.thunderVolume, SoundPanLeft, ThunderClapFirstHalf);
    } else if (r & (1u << 17)) {
        if (voices[0].state == ThunderIdle) Clap(voices[0], SoundIdThunder1, 0, 16 * (level - 128), ThunderPlaying);
    } else if (voices[1].state == ThunderIdle) {
        Clap(voices[1], SoundIdThunder2, 0, 16 * (level - 128), ThunderPlaying);
    }
}

void UpdateThunder(std::uint8_t level) {
    WeatherSoundState& weather = WeatherSounds;
    // This test comes before the countdown, so the right half starts exactly one tick after the
    // left, with the sound and volume StrikeThunder stored.
    if (weather.thunder[0].state == ThunderClapFirstHalf) {
        Clap(weather.thunder[1], weather.thunderSound, weather.thunderVolume, SoundPanRight, ThunderPlaying);
        weather.thunder[0].state = ThunderPlaying;
    } else if (weather.thunderCountdown == 0) {
        if (level == 2) {
            const std::uint32_t r = GetRandom();
            // The bound itself passes too, so 437 of 65,536 values start a strike, about one tick
            // in 150.
            if ((r & 0xFFFF) <= ThunderChance) {
                // Thunder follows after 43 to 106 ticks and the lightning period lasts 0 to 31, so
                // the flashes end before the clap. Once set, the countdown runs on even if the
                // storm level drops.
                weather.thunderCountdown = static_cast<std::uint16_t>(43 + ((r >> 16) & 0x3F));
                weather.lightningCountdown = static_cast<std::uint8_t>((r >> 24) & 0x1F);
                PaletteFlashState = PaletteFlashRequested;
            }
        }
    } else {
        if (weather.lightningCountdown != 0) {
            --weather.lightningCountdown;
            // Asks for another flash only when none is under way, with about one chance in eight
            // per tick.
            if (PaletteFlashState == PaletteFlashNone && (GetRandom() & 0xFFFF) <= LightningChance) {
                PaletteFlashState = PaletteFlashRequested;
            }
        }
        if (--weather.thunderCountdown == 0) StrikeThunder();
    }
    for (ThunderVoice& voice : weather.thunder) {
        // A first half is left alone even if it has already finished: setting it idle here would
        // lose the right half.
        if (voice.state == ThunderIdle || voice.state == ThunderClapFirstHalf) continue;
        if (SoundCall([&] { return IsSampleBufferPlaying(voice.buffer); })) continue;
        SoundCall([&] { ReleaseSampleBuffer(voice.buffer); });
        voice.state = ThunderIdle;
    }
}

}  // namespace

std::int32_t CrowdVolume(int count, int zoom) {
    const std::int64_t c = std::min<std::int64_t>(count, CrowdFull);
    // The curve rises steeply for the first guests and flattens towards 120. At zoom 0, a count of
    // 0 gives -3,314, 60 gives -347 and 120 gives -150. Each zoom step halves the gain over an
    // empty view, so 120 at zoom 1 gives -1,732.
    const std::int64_t quiet = (CrowdFull - c) * (CrowdFull - c) * (CrowdFull - c) * (CrowdFull - c);
    return static_cast<std::int32_t>(-((CrowdFull4 - ((CrowdFull4 - quiet) >> zoom)) / 65'536) - 150);
}

void UpdateCrowdSound() {
    if (!(SoundStateBits & SoundStateStreams) || SoundsPaused() || !SoundIsOn()) return;
    SoundViewport = FindSoundViewport();
    if (!SoundViewport) return;
    // Halved weights less six: a total of 11 gives -1 and stops the crowd, 12 gives 0 and plays it
    // at its quietest.
    const int count = CrowdCount(*SoundViewport) / 2 - 6;
    if (count < 0) {
        StopCrowdSound();
        return;
    }
    const std::int32_t volume = CrowdVolume(count, std::min<int>(SoundViewport->zoom, MaxViewportZoom));
    // CrowdVolume never exceeds -150 for the counts passed here, so a real volume cannot be
    // mistaken for the silent mark.
    if (CrowdSoundVolume == SoundSilentMark) {
        const SoundPath path = SoundDataFilePath(DataFileCrowdNoise);
        const bool started = SoundCall([&] {
            return OpenStream(StreamChannelCrowd, path.text, 0) &&
                   StartStream(StreamChannelCrowd, 1, volume, 0, SoundFrequencyOwn);
        });
        // After a failed start the mark stays, and the next tick tries again.
        if (started) CrowdSoundVolume = volume;
    } else if (CrowdSoundVolume != volume) {
        SoundCall([&] { SetStreamVolume(StreamChannelCrowd, volume); });
        CrowdSoundVolume = volume;
    }
}

void UpdateWeatherSounds() {
    if (SoundDevice == -1 || SoundsPaused() || !SoundIsOn() || OnTitleScreen()) return;
    const std::uint8_t level = ParkState.weatherState.effectLevel;
    UpdateRain(level);
    UpdateThunder(level);
}

void UpdateTitleMusic() {
    if (!(SoundStateBits & SoundStateStreams)) return;
    // The pause count is not tested here, and PauseSounds leaves this stream alone, so title music
    // plays on through a pause.
    if (OnTitleScreen() && SoundIsOn()) {
        if (TitleMusicStarted) return;
        const SoundPath path = SoundDataFilePath(MusicTrackTable[TitleMusicTrack].dataFile);
        SoundCall([&] {
            if (OpenStream(StreamChannelTitle, path.text, 0)) StartStream(StreamChannelTitle, 1, 0, 0, SoundFrequencyOwn);
        });
        TitleMusicStarted = 1;   // even when it failed: no retry every tick
    } else {
        StopTitleMusic();
    }
}
