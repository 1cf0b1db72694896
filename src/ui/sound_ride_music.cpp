// Ride music: the ride update lists the rides whose music is heard; the two loudest stream
// (at most one of them from the source folder).
#include <algorithm>
#include <cstdlib>

#include "core/data_files.h"
#include "draw/config_block.h"
#include "draw/screen.h"
#include "platform/sound_streams.h"
#include "render/viewport.h"
#include "ui/sound_internal.h"

namespace {

// Indexed by zoom and subtracted three times over from a loudness of at most 255: a ride in
// mid-view drops to 165 at zoom 1 and 75 at zoom 2.
constexpr std::uint8_t MusicZoomAttenuation[MaxViewportZoom + 1] = {0, 30, 60};
// Opening a stream takes a moment: start a little before where the ride's music has got to.
constexpr std::uint32_t StreamLeadBytes = 10'000;

// Full loudness while the point is on the screen, then a straight fall to 0 at three times that
// distance from the centre: a pan of 4,096 gives 128. The cap at 6,143 keeps the result from going
// negative farther out.
int AxisLoudness(std::int32_t pan) {
    const int distance = std::min(std::abs(pan), 6143);
    if (distance <= 2048) return 255;
    return std::min(255, (1024 - (distance - 2048) / 4) / 4);
}

// Both ride and track must match, so a ride that has changed tracks does not pick up its old
// stream.
int ChannelPlaying(std::uint8_t ride, std::uint8_t track) {
    for (int channel = 0; channel < 2; ++channel) {
        if (RideMusicChannels[channel].ride == ride && RideMusicChannels[channel].track == track) return channel;
    }
    return -1;
}

bool FromSourceFolder(const RideMusicSource& source) {
    return DataFileRootFlags[MusicTrackTable[source.track].dataFile] == DataFileRootSource;
}

// The quietest listed source (the later one among equals) that `among` accepts, or -1.
template <typename Accept>
int QuietestSource(Accept among) {
    int quietest = -1;
    for (int index = 0; index < RideMusicSourceCount; ++index) {
        if (!among(RideMusicSources[index])) continue;
        if (quietest < 0 || RideMusicSources[index].volume <= RideMusicSources[quietest].volume) quietest = index;
    }
    return quietest;
}

void DropSource(int index) {
    // Closes the gap and keeps the order of the rest. The index must be that of a listed source;
    // UpdateRideMusic drops only while its test still accepts at least two, so -1 never arrives
    // here.
    std::copy(RideMusicSources + index + 1, RideMusicSources + RideMusicSourceCount, RideMusicSources + index);
    --RideMusicSourceCount;
}

bool IsListed(const RideMusicChannel& channel) {
    for (int index = 0; index < RideMusicSourceCount; ++index) {
        if (RideMusicSources[index].ride == channel.ride && RideMusicSources[index].track == channel.track) return true;
    }
    return false;
}

void StopChannel(int channel) {
    SoundCall([&] { StopStream(channel); });
    RideMusicChannels[channel] = RideMusicChannel{};
}

// False when the stream could not be opened: ride music is then off.
bool StartChannel(int channel, const RideMusicSource& source) {
    const MusicTrack& track = MusicTrackTable[source.track];
    // Counts as success, because a false result would make UpdateRideMusic switch ride music off.
    // The channel stays free.
    if (track.length == 0) return true;   // a placeholder file: nothing to stream
    const std::uint32_t lead = source.position > StreamLeadBytes ? source.position - StreamLeadBytes : 0;
    // Rounds down to a multiple of 16 and keeps the value within a signed 32-bit range. A position
    // of 25,000 leads to 15,000 and then 14,992; positions up to 10,000 start at 0.
    const auto offset = static_cast<std::int32_t>(std::min<std::uint32_t>(lead & ~15u, 0x7FFF'FFF0u));
    const SoundPath path = SoundDataFilePath(track.dataFile);
    if (!SoundCall([&] { return OpenStream(channel, path.text, offset); })) return false;
    SoundCall([&] {
        StartStream(channel, 0, source.volume, source.pan, source.frequency);
        if (track.loops) QueueStreamFile(channel, path.text, 1, 0);
    });
    // Remembers what the stream was given, so later updates send only the values that changed.
    RideMusicChannels[channel] = RideMusicChannel{
        .ride = source.ride,
        .track = source.track,
        .volume = source.volume,
        .pan = source.pan,
        .frequency = source.frequency,
    };
    return true;
}

}  // namespace

// Has to run before the rides are walked: AddRideMusicSource relies on the empty list, the view
// and the attenuation set here. With no view the old attenuation stays, but it is not read.
void ResetRideMusicSources() {
    RideMusicSourceCount = 0;
    SoundViewport = FindSoundViewport();
    if (SoundViewport) {
        SoundZoomAttenuation = MusicZoomAttenuation[std::min<int>(SoundViewport->zoom, MaxViewportZoom)];
    }
}

RideMusicPlay AddRideMusicSource(std::uint8_t ride, std::uint8_t track, int x, int y, int z, std::uint32_t position,
                                 std::int32_t frequency) {
    // A track number from a saved park that names no track ends at once: the ride picks another.
    if (track >= MusicTrackCount || ride == RideMusicChannelFree) return {.position = 0, .ended = true};
    // Handing the position back unchanged makes the music wait where it is during a pause or
    // without a hearing view.
    if (SoundsPaused() || !SoundViewport) return {.position = position};
    const Viewport& view = *SoundViewport;
    const ViewPoint point = ProjectToView(x, y, z, ViewRotation);
    const int w = view.viewWidth;
    const int h = view.viewHeight;
    // Music carries beyond the view: two view widths to either side, and one view width, not
    // height, above and below.
    bool audible = view.viewX - 2 * w < point.x && point.x <= view.viewX + 3 * w && view.viewY - w < point.y &&
                   point.y <= view.viewY + h + w;
    std::int32_t volume = 0;
    std::int32_t pan = 0;
    if (audible) {
        const std::int32_t panX = ScreenPan(((point.x - view.viewX) >> view.zoom) + view.screenX, ScreenWidth);
        const std::int32_t panY = ScreenPan(((point.y - view.viewY) >> view.zoom) + view.screenY, ScreenHeight);
        // The worse of the two axes decides, so being far off in one direction is enough to fade
        // the music.
        const int loudness = std::min(AxisLoudness(panX), AxisLoudness(panY)) - 3 * SoundZoomAttenuation;
        // Loudness 255 gives -700 and 128 gives -1,708. The quietest that still counts is 26, at
        // -3,977; 25 would give -4,006, below the limit.
        volume = -((255 - loudness) * (255 - loudness) / 16) - 700;
        audible = loudness > 0 && volume >= -4000;
        pan = OutputPan(std::clamp(panX, SoundPanLeft, SoundPanRight));
    }
    const MusicTrack& music = MusicTrackTable[track];
    // An unheard ride's place in the track is estimated by a fixed advance per tick. The sum is
    // 64-bit, so a large saved position cannot wrap round and pass the length check.
    std::uint64_t next = static_cast<std::uint64_t>(position) + music.bytesPerTick;
    if (audible) {
        if (const int channel = ChannelPlaying(ride, track); channel >= 0) {
            // A stream that has stopped means the track is over. While it plays, its real position
            // replaces the estimate.
            if (!SoundCall([&] { return IsStreamPlaying(channel); })) return {.position = 0, .ended = true};
            next = SoundCall([&] { return GetStreamPosition(channel); });
        }
    }
    if (next >= music.length) return {.position = 0, .ended = true};
    const auto played = static_cast<std::uint32_t>(next);
    // The list takes rides in the order they come, so once it is full a louder ride is left out
    // too, though its position still advances.
    if (audible && RideMusicSourceCount < MaxRideMusicSources) {
        RideMusicSources[RideMusicSourceCount++] = RideMusicSource{
            .ride = ride, .track = track, .position = played, .volume = volume, .pan = pan, .frequency = frequency};
    }
    return {.position = played};
}

// Expects the list that AddRideMusicSource has filled since the last reset. It trims the list,
// stops channels no longer wanted, then adjusts or starts the rest.
void UpdateRideMusic() {
    if (!(SoundStateBits & SoundStateStreams) || SoundsPaused() || !SoundIsOn() || !GameConfig.rideMusicOn ||
        OnTitleScreen()) {
        return;
    }
    // Source-folder tracks are thinned out before the general cut to two. The other way round, two
    // of them could fill both places and one would then be lost, leaving a channel unused.
    for (;;) {
        int fromSource = 0;
        for (int index = 0; index < RideMusicSourceCount; ++index) fromSource += FromSourceFolder(RideMusicSources[index]);
        if (fromSource <= 1) break;
        DropSource(QuietestSource(FromSourceFolder));
    }
    while (RideMusicSourceCount > 2) DropSource(QuietestSource([](const RideMusicSource&) { return true; }));

    for (int channel = 0; channel < 2; ++channel) {
        if (RideMusicChannels[channel].ride == RideMusicChannelFree) continue;
        // Stopping comes before starting, so a channel freed here can take a new source in the
        // same update.
        if (!IsListed(RideMusicChannels[channel]) || !SoundCall([&] { return IsStreamPlaying(channel); })) {
            StopChannel(channel);
        }
    }

    for (int index = 0; index < RideMusicSourceCount; ++index) {
        const RideMusicSource& source = RideMusicSources[index];
        // A source already streaming keeps its channel and is only adjusted, never restarted.
        if (const int playing = ChannelPlaying(source.ride, source.track); playing >= 0) {
            RideMusicChannel& channel = RideMusicChannels[playing];
            if (channel.volume != source.volume) SoundCall([&] { SetStreamVolume(playing, source.volume); });
            if (channel.pan != source.pan) SoundCall([&] { SetStreamPan(playing, source.pan); });
            if (channel.frequency != source.frequency) SoundCall([&] { SetStreamFrequency(playing, source.frequency); });
            channel.volume = source.volume;
            channel.pan = source.pan;
            channel.frequency = source.frequency;
            continue;
        }
        int free = -1;
        for (int channel = 0; channel < 2; ++channel) {
            // The last match wins, so with both channels free, channel 1 is used first.
            if (RideMusicChannels[channel].ride == RideMusicChannelFree) free = channel;
        }
        if (free < 0) continue;
        if (!StartChannel(free, source)) {
            GameConfig.rideMusicOn = 0;   // for the rest of the run; the settings file keeps its choice
            return;
        }
    }
}

void StopRideMusic() {
    for (int channel = 0; channel < 2; ++channel) {
        // Free channels are skipped, so no stop is sent for a stream that is not in use.
        if (RideMusicChannels[channel].ride != RideMusicChannelFree) StopChannel(channel);
    }
}
