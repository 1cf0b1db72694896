// The read-back of the game's sound on the headless host.
#include "platform/headless/headless_sound.h"

#include <cstring>

#include "platform/sound_mixer.h"

namespace {

// Turns the mixer's buffer state into a HeadlessSound snapshot for sample channels and streams
// alike. When the buffer's state cannot be read, the result keeps its defaults and `present` stays
// false.
void ReadBuffer(SoundBufferHandle buffer, HeadlessSound& sound) {
    SoundBufferState state;
    if (!ReadSoundBufferState(buffer, state)) return;
    sound.present = true;
    sound.volume = state.volume;
    sound.pan = state.pan;
    sound.frequency = state.frequency;
    sound.looping = state.looping;
    sound.playing = state.playing;
}

}  // namespace

HeadlessSound HeadlessSampleSound(const SampleChannel& channel) {
    HeadlessSound sound;
    ReadBuffer(channel.buffer, sound);
    if (sound.present) sound.sample = channel.sample;
    return sound;
}

HeadlessSound HeadlessStreamSound(std::int32_t channel) {
    HeadlessSound sound;
    const StreamChannelView view = ViewStreamChannel(channel);
    ReadBuffer(view.buffer, sound);
    if (!sound.present) return sound;
    std::memcpy(sound.file, view.path, sizeof sound.file);
    // Replaces the buffer's own flags with the stream's: a queued stream also goes on past the end
    // of its data, even without looping.
    sound.looping = view.loop || view.queued;
    sound.playing = IsStreamPlaying(channel) != 0;
    return sound;
}
