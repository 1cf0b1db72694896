// One-shot effects placed in the park (heard through the main view) or on the screen.
#include <algorithm>

#include "draw/config_block.h"
#include "draw/screen.h"
#include "render/viewport.h"
#include "ui/sound_internal.h"
#include "world/land.h"
#include "world/map_store.h"

namespace {

// Sounds below a tile's land by more than this are underground.
constexpr int UndergroundMargin = 5;

struct EffectPlacement {
    bool audible = false;
    std::int32_t volume = 0;
    std::int32_t pan = 0;
};

// Finds whether, how loud and where across the screen a map sound is heard. A point outside the
// hearing view, or no such view, gives the default result, which is not audible.
EffectPlacement PlaceOnMap(std::uint16_t sound, const SoundPlace& place) {
    bool underground = false;
    // Off the map there is no tile to be under: the sound counts as above ground.
    if (IsOnMap(place.x, place.y)) {
        if (const MapElement* surface = GetSurfaceElement(place.x, place.y)) {
            // With a base height of 14 the limit is 14 * 4 - 5 = 51: a sound at z 50 is
            // underground, one at 51 is not.
            underground = surface->baseHeight * 4 - UndergroundMargin > place.z;
        }
    }
    const ViewPoint point = ProjectToView(place.x, place.y, place.z, ViewRotation);
    const Viewport* view = FindSoundViewport();
    if (!view || point.x < view->viewX || point.x >= view->viewX + view->viewWidth || point.y < view->viewY ||
        point.y >= view->viewY + view->viewHeight) {
        return {};
    }
    // The shift turns view units into screen pixels. The pan then spans the whole screen, not just
    // the viewport.
    const std::int32_t screenX = ((point.x - view->viewX) >> view->zoom) + view->screenX;
    std::int64_t volume = -1024 * static_cast<std::int64_t>(view->zoom);
    // At zoom 0 this gives -1,023; at zoom 1 it gives -1,049,599.
    if (underground) volume = (volume - 1) * 1024 + 1;
    volume += SoundBaseVolumes[sound];
    if (volume < SoundVolumeSilent) return {};
    return {.audible = true, .volume = static_cast<std::int32_t>(volume), .pan = ScreenPan(screenX, ScreenWidth)};
}

}  // namespace

// Screen sounds play at volume 0, without their base volume. The range check on the sound also
// guards the SoundBaseVolumes lookup in PlaceOnMap.
void PlaySoundAt(std::uint16_t sound, SoundPlace place) {
    if (SoundDevice == -1 || !SoundIsOn() || sound >= SoundIdCount) return;
    EffectPlacement placement{.audible = true};
    if (place.onMap) {
        placement = PlaceOnMap(sound, place);
        if (!placement.audible) return;
    } else if (place.x != SoundPlaceCentre) {
        placement.pan = ScreenPan(place.x, ScreenWidth);
    }
    // The player's limit can only lower the number of slots; with a limit of 0 nothing plays.
    const int usable = std::min<int>(GameConfig.effectSoundLimit, SoundChannelSlots);
    for (int slot = 0; slot < usable; ++slot) {
        EffectChannel& channel = SoundVolumeChannels[slot];
        // When all usable slots are taken the sound is dropped; none is cut off for it.
        if (channel.sound != SoundIdNone) continue;
        if (!SoundCall([&] { return CreateSampleBuffer(sound, channel.buffer, SampleBufferKindControlled, 1); })) return;
        // Claimed only once the buffer exists, so a failed creation leaves the slot free.
        // UpdateSoundVolumes frees it after the sound ends.
        channel.sound = sound;
        SoundCall([&] {
            PlaySampleBuffer(channel.buffer, SamplePlayModeOnce, placement.volume, OutputPan(placement.pan),
                             SoundFrequencyOwn);
        });
        return;
    }
}
