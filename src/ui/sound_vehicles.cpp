// The looping sounds of the trains nearest the main view: at most six cars heard, each with its
// running and second sound, panned, faded underground and pitched by its speed.
#include <algorithm>
#include <cstdlib>

#include "draw/config_block.h"
#include "draw/screen.h"
#include "platform/sound_wave.h"
#include "render/viewport.h"
#include "ui/sound_internal.h"
#include "ui/sound_sources.h"
#include "world/land.h"
#include "world/map_store.h"
#include "world/sprite_table.h"

namespace {

// Decides at each update which cars are heard and brings the playing voices in line with that.
// UpdateVehicleSounds lists the heard cars, frees the channels of cars no longer listed, then
// finds or claims a channel per car and passes both of its sounds to SoundVoice. Channels outlive
// the update and are tied to a car by its sprite index, so a sound carries on without a restart
// and the fade can move in small steps. Freeing comes before claiming so that a new car can take a
// slot just given up.
constexpr std::uint8_t VehicleZoomAttenuation[MaxViewportZoom + 1] = {0, 35, 70};
constexpr std::uint8_t UndergroundFade = 48;
constexpr std::uint8_t FadeStep = 4;

// A sprite without a place on the map is rejected first, as its box can't be compared.
bool BoxOverlaps(const SpriteRecord& sprite, int left, int top, int right, int bottom) {
    return sprite.screenLeft != SpriteOffMap && sprite.screenRight >= left && sprite.screenLeft < right &&
           sprite.screenBottom >= top && sprite.screenTop < bottom;
}

// A car counts as underground when the land surface lies above it: a base height of 14 gives 56,
// so a car at z 48 fades and one at z 56 does not. The map check must precede the surface lookup.
std::uint8_t UndergroundTarget(const SpriteRecord& car) {
    if (!IsOnMap(car.x, car.y)) return 0;
    const MapElement* surface = GetSurfaceElement(car.x, car.y);
    return surface && surface->baseHeight * 4 > car.z ? UndergroundFade : 0;
}

// Ids outside the tables become SoundIdNone, which keeps the later SoundLoops[sound] lookup within
// its 48 entries.
std::uint16_t CheckedSound(std::uint16_t sound) { return sound < SoundIdCount ? sound : SoundIdNone; }

// Walks the train list for cars of many (or of single) cars and lists those heard.
void ListHeardCars(const Viewport& view, bool multiCar) {
    // A quarter of the view's width is added on all four sides, so cars just outside the view are
    // listed too and can grow louder as they approach.
    const int quarter = view.viewWidth / 4;
    const int left = view.viewX - quarter;
    const int top = view.viewY - quarter;
    const int right = view.viewX + view.viewWidth + quarter;
    const int bottom = view.viewY + view.viewHeight + quarter;
    std::uint16_t index = SpriteListHeads[SpriteListSlot(SpriteListTrains)];
    // The count of steps bounds the walk even if the list were to loop back on itself.
    // HeardVehicleCount is not reset here, so the second pass only fills the room left by the
    // first.
    for (int walked = 0; index < MaxSprites && walked < MaxSprites && HeardVehicleCount < MaxHeardVehicles; ++walked) {
        const SpriteRecord& car = SpriteTable[index];
        const std::uint16_t next = car.nextInList;
        CarSound sound;
        // Exactly one of the two passes accepts a given car: a train of one car fails the test
        // when multiCar is true and passes when it is false.
        if (SoundSourceHooks.carSound(index, sound) && (sound.trainCarCount > 1) == multiCar) {
            const std::uint16_t running = CheckedSound(sound.runningSound);
            const std::uint16_t second = CheckedSound(sound.secondSound);
            if ((running != SoundIdNone || second != SoundIdNone) && BoxOverlaps(car, left, top, right, bottom)) {
                const int centreX = (car.screenLeft + car.screenRight) / 2;
                const int centreY = (car.screenTop + car.screenBottom) / 2;
                HeardVehicles[HeardVehicleCount++] = HeardVehicle{
                    .sprite = index,
                    .panX = ScreenPan(((centreX - view.viewX) >> view.zoom) + view.screenX, ScreenWidth),
                    .panY = ScreenPan(((centreY - view.viewY) >> view.zoom) + view.screenY, ScreenHeight),
                    .frequency = VehicleSoundFrequency(sound.velocity, sound.doubledVelocity, sound.frequencyShift),
                    .undergroundTarget = UndergroundTarget(car),
                    .sounds = {running, second},
                    .volumes = {sound.runningVolume, sound.secondVolume},
                };
            }
        }
        index = next;
    }
}

// Full loudness while the car is within the screen on this axis, then a fall to nothing over the
// next quarter of a screen: pan 2048 gives 255, 2560 gives 128 and 3072 gives 0.
int AxisLoudness(std::int32_t pan) {
    const int distance = std::min(std::abs(pan), 4095);
    if (distance <= 2048) return 255;
    return std::clamp((3072 - distance) / 4, 0, 255);
}

bool IsHeard(std::uint16_t sprite) {
    for (int heard = 0; heard < HeardVehicleCount; ++heard) {
        if (HeardVehicles[heard].sprite == sprite) return true;
    }
    return false;
}

// Safe to repeat: voice.sound tells whether the buffer is held, so a second call releases nothing.
void ReleaseVoice(VehicleVoice& voice) {
    if (voice.sound != SoundIdNone) SoundCall([&] { ReleaseSampleBuffer(voice.buffer); });
    voice.sound = SoundIdNone;
}

VehicleChannel* ChannelFor(std::uint16_t sprite) {
    const int usable = std::min<int>(GameConfig.vehicleSoundLimit, SoundChannelSlots);
    // All slots are searched for the car's own channel, even those above the configured limit.
    // Lowering the limit therefore cuts off no car already playing; it only restricts new claims
    // below.
    for (int slot = 0; slot < SoundChannelSlots; ++slot) {
        if (SoundEffectChannels[slot].sprite == sprite) return &SoundEffectChannels[slot];
    }
    for (int slot = 0; slot < usable; ++slot) {
        VehicleChannel& channel = SoundEffectChannels[slot];
        if (channel.sprite != 0xFFFF) continue;
        channel = VehicleChannel{};
        channel.sprite = sprite;
        // A new channel starts fully faded, so a car in the open swells in over 12 updates (48 /
        // 4) instead of starting at full volume.
        channel.fade = UndergroundFade;
        return &channel;
    }
    return nullptr;
}

// Compares the wanted settings with those last sent and calls the platform only for a difference.
// A sound that doesn't loop is started once and not again until the car reports another id or none
// in between.
void SoundVoice(VehicleVoice& voice, std::uint16_t sound, std::int32_t volume, std::int32_t pan,
                std::int32_t frequency, bool running) {
    if (sound == SoundIdNone) {
        ReleaseVoice(voice);
        return;
    }
    // Only the running sound follows the car's speed; the second sound keeps its own frequency.
    const std::int32_t ownFrequency = running ? frequency : SoundFrequencyOwn;
    if (voice.sound != sound) {
        ReleaseVoice(voice);
        // On failure voice.sound stays SoundIdNone, so the next update tries again.
        if (!SoundCall([&] { return CreateSampleBuffer(sound, voice.buffer, SampleBufferKindControlled, 1); })) return;
        voice.sound = sound;
        const std::int32_t mode = SoundLoops[sound] ? SamplePlayModeLoop : SamplePlayModeOnce;
        SoundCall([&] { PlaySampleBuffer(voice.buffer, mode, volume, OutputPan(pan), ownFrequency); });
        voice.volume = volume;
        voice.pan = pan;
        voice.frequency = ownFrequency;
        return;
    }
    if (voice.volume != volume) {
        SoundCall([&] { SetSampleVolume(voice.buffer, volume); });
        voice.volume = volume;
    }
    if (GameConfig.stereoSound && voice.pan != pan) {
        SoundCall([&] { SetSamplePan(voice.buffer, pan); });
        voice.pan = pan;
    }
    if (running && voice.frequency != ownFrequency) {
        SoundCall([&] { SetSampleFrequency(voice.buffer, ownFrequency); });
        voice.frequency = ownFrequency;
    }
}

}  // namespace

// At rest the result is 11025 plus 16 per step of shift. A velocity of 524288 gives 16384 after
// the shift by 5 and so adds 5512, making 16537; the doubled flag makes that 22049. Direction
// doesn't matter, and 64-bit arithmetic keeps the doubling from overflowing.
std::int32_t VehicleSoundFrequency(std::int32_t velocity, bool doubled, std::int8_t shift) {
    std::int64_t speed = std::abs(static_cast<std::int64_t>(velocity));
    if (doubled) speed *= 2;
    const std::int64_t frequency = (speed >> 5) * 5512 / 16'384 + 11'025 + 16 * static_cast<std::int64_t>(shift);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(frequency, MinSoundFrequency, MaxSoundFrequency));
}

void UpdateVehicleSounds() {
    if (SoundDevice == -1 || SoundsPaused() || !SoundIsOn()) return;
    SoundViewport = FindSoundViewport();
    if (!SoundViewport) return;
    const Viewport& view = *SoundViewport;
    SoundZoomAttenuation = VehicleZoomAttenuation[std::min<int>(view.zoom, MaxViewportZoom)];
    HeardVehicleCount = 0;
    // Trains of several cars are listed first and so get the limited places ahead of single cars.
    ListHeardCars(view, true);
    ListHeardCars(view, false);

    for (VehicleChannel& channel : SoundEffectChannels) {
        if (channel.sprite == 0xFFFF || IsHeard(channel.sprite)) continue;
        // The voices must be released before the record is overwritten, or their buffers would be
        // lost.
        for (VehicleVoice& voice : channel.voices) ReleaseVoice(voice);
        channel = VehicleChannel{};
    }

    for (int heard = 0; heard < HeardVehicleCount; ++heard) {
        const HeardVehicle& car = HeardVehicles[heard];
        // The quieter axis decides, so a car centred sideways but far above the view is still
        // faint.
        int loudness = std::max(0, std::min(AxisLoudness(car.panX), AxisLoudness(car.panY)) - SoundZoomAttenuation);
        VehicleChannel* channel = ChannelFor(car.sprite);
        if (!channel) continue;
        // Moves the fade at most 4 per update towards its target without overshooting, so entering
        // a tunnel muffles the sound gradually.
        if (channel->fade < car.undergroundTarget) {
            channel->fade = static_cast<std::uint8_t>(std::min<int>(channel->fade + FadeStep, car.undergroundTarget));
        } else if (channel->fade > car.undergroundTarget) {
            channel->fade = static_cast<std::uint8_t>(std::max<int>(channel->fade - FadeStep, car.undergroundTarget));
        }
        loudness = std::max(0, loudness - channel->fade);
        for (int voice = 0; voice < 2; ++voice) {
            // Turns loudness into attenuation: volume 255 at loudness 255 gives 8128 - 8191 = -63,
            // and at loudness 220 (zoom 1) 7012 - 8191 = -1179. The result is never below
            // SoundVolumeSilent.
            const std::int32_t volume = std::max(car.volumes[voice] * loudness / 8 - 8191, SoundVolumeSilent);
            SoundVoice(channel->voices[voice], car.sounds[voice], volume, car.panX, car.frequency, voice == 0);
        }
    }
}
