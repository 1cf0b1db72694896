// The mixer and its buffer table; the only code that reads sample data on the audio thread.
#include "platform/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/host.h"

namespace {

// Upper limit of one mixing pass, which fixes the accumulator's size. MixSoundBuffers cuts longer
// requests up: 600 frames become 256, 256 and 88.
constexpr std::size_t MixChunkFrames = 256;

// Sample data, shared by a buffer and its duplicates.
struct SoundData {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
    std::int32_t users = 0;   // 0 marks a free slot
};

// One voice: its controls, the values derived from them, and its place in the sound. The default
// values describe a free slot. `data` indexes Mixer.data and is -1 only while the slot is free;
// several buffers may carry the same index. The gains have 16 fractional bits, which MixVoice
// shifts out again.
struct MixerBuffer {
    bool used = false;
    bool controls = false;
    bool playing = false;
    bool looping = false;
    std::int32_t data = -1;
    std::uint32_t frames = 0;
    std::uint16_t channels = 1;
    std::uint16_t bits = 16;
    std::uint16_t blockAlign = 2;
    std::uint32_t ownRate = 0;
    std::int32_t volume = SoundVolumeFull;
    std::int32_t pan = 0;
    std::int32_t frequency = SoundFrequencyOwn;
    std::int32_t gainLeft = SoundGainUnity;    // mono output uses gainMono
    std::int32_t gainRight = SoundGainUnity;
    std::int32_t gainMono = SoundGainUnity;
    // A 44,100 Hz sound on a 22,050 Hz output steps 2.0 frames, stored as 2 << 32; an 11,025 Hz
    // one steps half a frame, 0x80000000.
    std::uint64_t step = 0;       // source frames per output frame, 32.32
    std::uint64_t position = 0;   // source frames, 32.32
};

// State shared by the calling thread and the audio callback. `attached` both permits new buffers
// and tells AudioLock to take the host's lock. The output format stays fixed while buffers exist,
// since each buffer's step is computed from it.
struct MixerState {
    bool attached = false;
    std::int32_t outputChannels = 2;
    std::int32_t outputRate = 22'050;
    MixerBuffer buffers[MaxSoundBuffers];
    SoundData data[MaxSoundBuffers];   // at most one store per buffer
};

MixerState Mixer;
// Wider than the 16-bit output, so that voices can add up past its range before MixChunk clamps
// the sum. Sized for two output channels.
std::int32_t MixAccumulator[MixChunkFrames * 2];

// Holds the host's audio lock while the device is open (with no device the mixer does not run).
struct AudioLock {
    // Remembered from the constructor, so that the destructor unlocks exactly when a lock was
    // taken.
    bool held;
    AudioLock() : held(Mixer.attached) {
        if (held) Host->lockAudio();
    }
    ~AudioLock() {
        if (held) Host->unlockAudio();
    }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;
};

// Callers take the AudioLock first and use the pointer only while they hold it. Null covers a
// handle out of range and a slot that has been released.
MixerBuffer* Find(SoundBufferHandle handle) {
    if (handle < 0 || handle >= MaxSoundBuffers || !Mixer.buffers[handle].used) return nullptr;
    return &Mixer.buffers[handle];
}

SoundBufferHandle FreeBufferSlot() {
    for (SoundBufferHandle slot = 0; slot < MaxSoundBuffers; ++slot) {
        if (!Mixer.buffers[slot].used) return slot;
    }
    return NoSoundBuffer;
}

// Each store in use has at least one buffer, so whenever a buffer slot is free a store is free
// too.
std::int32_t FreeDataSlot() {
    for (std::int32_t slot = 0; slot < MaxSoundBuffers; ++slot) {
        if (Mixer.data[slot].users == 0) return slot;
    }
    return -1;
}

// Gains and step follow the controls; recomputed on every change, never per sample.
void UpdateDerived(MixerBuffer& buffer) {
    // Pan only weakens the side it moves away from and never boosts the other. With volume -200
    // and pan 600 the left side gets -200 - 600 = -800 and the right stays at -200.
    std::int32_t leftDb = buffer.volume + std::min(0, -buffer.pan);
    std::int32_t rightDb = buffer.volume + std::min(0, buffer.pan);
    buffer.gainLeft = SoundGainOfAttenuation(leftDb);
    buffer.gainRight = SoundGainOfAttenuation(rightDb);
    buffer.gainMono = SoundGainOfAttenuation(buffer.volume);
    std::uint32_t rate = buffer.frequency == SoundFrequencyOwn ? buffer.ownRate : static_cast<std::uint32_t>(buffer.frequency);
    // AttachSoundMixer refuses rates below MinSoundFrequency and clears the buffers before
    // changing the rate, so a step never outlives the rate it was computed for.
    buffer.step = (static_cast<std::uint64_t>(rate) << 32) / static_cast<std::uint64_t>(Mixer.outputRate);
}

template <int Bits>
std::int32_t SampleAt(const std::uint8_t* bytes, std::size_t index) {
    if constexpr (Bits == 8) {
        // 8-bit PCM is unsigned around 128. Centring and scaling bring it to the 16-bit range: 0
        // becomes -32,768, 128 becomes 0 and 255 becomes 32,512.
        return (static_cast<std::int32_t>(bytes[index]) - 128) * 256;
    } else {
        std::int16_t value;
        std::memcpy(&value, bytes + index * 2, sizeof value);
        return value;
    }
}

// Adds `frames` output frames of one buffer to the accumulator. Interpolation uses a 15-bit
// fraction so that the product stays inside 32 bits.
template <int Bits, int SourceChannels, int OutputChannels>
void MixVoice(MixerBuffer& buffer, const std::uint8_t* bytes, std::int32_t* out, std::size_t frames) {
    const std::uint32_t total = buffer.frames;
    const std::uint64_t step = buffer.step;
    const bool looping = buffer.looping;
    // Locals, so that the stores into `out` cannot make the compiler read them again.
    const std::int32_t gainLeft = buffer.gainLeft;
    const std::int32_t gainRight = buffer.gainRight;
    const std::int32_t gainMono = buffer.gainMono;
    std::uint64_t position = buffer.position;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        auto index = static_cast<std::uint32_t>(position >> 32);
        // The end is noticed when a frame beyond it is due, so a one-shot that finishes exactly
        // with a chunk still counts as playing until the next one. It is then rewound, and the
        // frames left in the chunk get nothing from this voice.
        if (index >= total) {
            if (!looping) {
                buffer.playing = false;
                position = 0;
                break;
            }
            // A remainder, not one subtraction, because a large step can jump over a short loop
            // more than once. The fraction is kept: in a loop of 3 frames, position 7.25 becomes
            // 1.25. `total` must not be 0, which MixChunk sees to.
            index %= total;
            position = (static_cast<std::uint64_t>(index) << 32) | (position & 0xFFFF'FFFFu);
        }
        // The last frame blends into the first one when looping, which avoids a step at the seam;
        // a one-shot blends it with itself.
        std::uint32_t next = index + 1 < total ? index + 1 : (looping ? 0 : index);
        // The top 15 bits of the 32-bit fraction: half a frame gives 16,384. The largest product
        // is 65,535 * 32,767 = 2,147,385,345, just below the signed 32-bit limit.
        auto fraction = static_cast<std::int32_t>((position >> 17) & 0x7FFF);
        std::int32_t left0 = SampleAt<Bits>(bytes, std::size_t{index} * SourceChannels);
        std::int32_t left1 = SampleAt<Bits>(bytes, std::size_t{next} * SourceChannels);
        std::int32_t left = left0 + (((left1 - left0) * fraction) >> 15);
        std::int32_t right = left;
        if constexpr (SourceChannels == 2) {
            std::int32_t right0 = SampleAt<Bits>(bytes, std::size_t{index} * 2 + 1);
            std::int32_t right1 = SampleAt<Bits>(bytes, std::size_t{next} * 2 + 1);
            right = right0 + (((right1 - right0) * fraction) >> 15);
        }
        if constexpr (OutputChannels == 2) {
            out[frame * 2] += (left * gainLeft) >> 16;
            out[frame * 2 + 1] += (right * gainRight) >> 16;
        } else {
            // Halving the sum keeps two loud channels within the range of one. gainMono comes from
            // the volume alone, so pan has no effect on mono output.
            out[frame] += (((left + right) / 2) * gainMono) >> 16;
        }
        position += step;
    }
    // May lie beyond the last frame here; the next chunk, or SoundBufferPlayCursor, folds it back.
    buffer.position = position;
}

using VoiceMixer = void (*)(MixerBuffer&, const std::uint8_t*, std::int32_t*, std::size_t);

// Indexed by [8 or 16 bits][source channels - 1][output channels - 1].
constexpr VoiceMixer VoiceMixers[2][2][2] = {
    {{MixVoice<8, 1, 1>, MixVoice<8, 1, 2>}, {MixVoice<8, 2, 1>, MixVoice<8, 2, 2>}},
    {{MixVoice<16, 1, 1>, MixVoice<16, 1, 2>}, {MixVoice<16, 2, 1>, MixVoice<16, 2, 2>}},
};

void MixChunk(std::span<std::int16_t> samples, std::size_t frames) {
    std::size_t count = frames * static_cast<std::size_t>(Mixer.outputChannels);
    std::fill_n(MixAccumulator, count, 0);
    for (MixerBuffer& buffer : Mixer.buffers) {
        if (!buffer.used || !buffer.playing || buffer.frames == 0) continue;
        // The table holds two entries per dimension, so this relies on source and output channels
        // being 1 or 2.
        VoiceMixer mix = VoiceMixers[buffer.bits == 16][buffer.channels - 1][Mixer.outputChannels - 1];
        mix(buffer, Mixer.data[buffer.data].bytes.get(), MixAccumulator, frames);
    }
    for (std::size_t index = 0; index < count; ++index) {
        // Clamped once, after all voices are in: 30,000 + 10,000 - 15,000 comes out as 25,000,
        // whereas clamping after each addition would have lost part of it.
        samples[index] = static_cast<std::int16_t>(std::clamp(MixAccumulator[index], -32'768, 32'767));
    }
}

// Frees a slot that must be in use, since a free one has -1 as its data index. The last user's
// bytes are moved to `freed`, which lets the caller decide when the memory goes; while other
// buffers share the data, `freed` is left as it was.
void ClearBuffer(SoundBufferHandle handle, std::unique_ptr<std::uint8_t[]>& freed) {
    MixerBuffer& buffer = Mixer.buffers[handle];
    SoundData& data = Mixer.data[buffer.data];
    if (--data.users == 0) {
        freed = std::move(data.bytes);
        data = SoundData{};
    }
    buffer = MixerBuffer{};
}

}  // namespace

std::int32_t SoundGainOfAttenuation(std::int32_t hundredthsDb) {
    if (hundredthsDb <= SoundVolumeSilent) return 0;
    if (hundredthsDb >= 0) return SoundGainUnity;
    // The input is in hundredths of a decibel and 20 dB is a factor of ten in amplitude, hence the
    // 2000: -2000 gives a tenth of unity, -600 about half.
    return static_cast<std::int32_t>(std::lround(SoundGainUnity * std::pow(10.0, hundredthsDb / 2000.0)));
}

bool AttachSoundMixer(std::int32_t channels, std::int32_t rate) {
    if ((channels != 1 && channels != 2) || rate < static_cast<std::int32_t>(MinSoundFrequency) ||
        rate > static_cast<std::int32_t>(MaxSoundFrequency)) {
        return false;
    }
    // Drops any buffers made for an earlier output, whose steps were computed for its rate.
    DetachSoundMixer();
    Mixer.outputChannels = channels;
    Mixer.outputRate = rate;
    Mixer.attached = true;
    return true;
}

// Takes no lock, so the host must not be calling the mixer any more; CloseSoundDevice closes the
// host's audio first. Afterwards each old handle is refused by Find.
void DetachSoundMixer() {
    Mixer.attached = false;
    for (SoundBufferHandle handle = 0; handle < MaxSoundBuffers; ++handle) {
        if (!Mixer.buffers[handle].used) continue;
        std::unique_ptr<std::uint8_t[]> freed;
        ClearBuffer(handle, freed);
    }
}

SoundBufferHandle CreateSoundBuffer(const WaveFormat& format, std::size_t bytes, bool controls) {
    if (!Mixer.attached || !IsPlayableFormat(format)) return NoSoundBuffer;
    std::uint16_t blockAlign = format.blockAlign;
    bytes -= bytes % blockAlign;
    // The frame number has to fit the upper 32 bits of a position. Refusing empty sounds also
    // keeps the divisions by frame count and data size elsewhere from meeting a zero.
    if (bytes == 0 || bytes / blockAlign > 0xFFFF'FFFFu) return NoSoundBuffer;
    // Allocated before the lock is taken, so the audio thread never waits for the allocator.
    auto storage = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
    // Silence is 128 in unsigned 8-bit PCM and 0 in 16-bit, so a part that is not written yet
    // plays as silence.
    std::memset(storage.get(), format.bitsPerSample == 8 ? 128 : 0, bytes);
    AudioLock lock;
    SoundBufferHandle handle = FreeBufferSlot();
    std::int32_t dataSlot = FreeDataSlot();
    // On this return the unused storage is destroyed after the lock, because it was declared
    // before it.
    if (handle == NoSoundBuffer || dataSlot < 0) return NoSoundBuffer;
    Mixer.data[dataSlot] = SoundData{.bytes = std::move(storage), .size = bytes, .users = 1};
    MixerBuffer& buffer = Mixer.buffers[handle];
    buffer = MixerBuffer{
        .used = true,
        .controls = controls,
        .data = dataSlot,
        .frames = static_cast<std::uint32_t>(bytes / blockAlign),
        .channels = format.channels,
        .bits = format.bitsPerSample,
        .blockAlign = blockAlign,
        .ownRate = format.samplesPerSec,
    };
    UpdateDerived(buffer);
    return handle;
}

SoundBufferHandle DuplicateSoundBuffer(SoundBufferHandle source) {
    AudioLock lock;
    const MixerBuffer* original = Find(source);
    SoundBufferHandle handle = FreeBufferSlot();
    if (!original || handle == NoSoundBuffer) return NoSoundBuffer;
    MixerBuffer& buffer = Mixer.buffers[handle];
    // Copies the controls together with the gains and step derived from them, so nothing needs
    // recomputing. Only the playback state starts afresh.
    buffer = *original;
    buffer.playing = false;
    buffer.looping = false;
    buffer.position = 0;
    // The extra user keeps the data alive when the original buffer is released first.
    ++Mixer.data[buffer.data].users;
    return handle;
}

void ReleaseSoundBuffer(SoundBufferHandle handle) {
    // Locals are destroyed in reverse order, so this has to stay declared above the lock.
    std::unique_ptr<std::uint8_t[]> freed;   // freed after the lock is given back
    AudioLock lock;
    if (Find(handle)) ClearBuffer(handle, freed);
}

// Treats the data as a ring: 300 bytes at offset 900 of a 1000-byte buffer put 100 at the end and
// 200 at the start. More bytes than the whole buffer holds are refused, because the wrapped part
// would not fit. Duplicates share the data, so they play the new bytes too.
bool WriteSoundBuffer(SoundBufferHandle handle, std::size_t offset, std::span<const std::uint8_t> bytes) {
    AudioLock lock;
    const MixerBuffer* buffer = Find(handle);
    if (!buffer) return false;
    SoundData& data = Mixer.data[buffer->data];
    if (bytes.size() > data.size) return false;
    offset %= data.size;
    std::size_t first = std::min(bytes.size(), data.size - offset);
    std::memcpy(data.bytes.get() + offset, bytes.data(), first);
    std::memcpy(data.bytes.get(), bytes.data() + first, bytes.size() - first);
    return true;
}

// The position is left alone, so playing after StopSoundBuffer resumes where it stopped. A
// one-shot that ran out was rewound by MixVoice and starts over.
bool PlaySoundBuffer(SoundBufferHandle handle, bool looping) {
    AudioLock lock;
    MixerBuffer* buffer = Find(handle);
    if (!buffer) return false;
    buffer->playing = true;
    buffer->looping = looping;
    return true;
}

void StopSoundBuffer(SoundBufferHandle handle) {
    AudioLock lock;
    if (MixerBuffer* buffer = Find(handle)) buffer->playing = false;
}

bool IsSoundBufferPlaying(SoundBufferHandle handle) {
    AudioLock lock;
    const MixerBuffer* buffer = Find(handle);
    return buffer && buffer->playing;
}

bool SetSoundBufferVolume(SoundBufferHandle handle, std::int32_t volume) {
    AudioLock lock;
    MixerBuffer* buffer = Find(handle);
    if (!buffer || !buffer->controls) return false;
    buffer->volume = std::clamp(volume, SoundVolumeSilent, SoundVolumeFull);
    UpdateDerived(*buffer);
    return true;
}

bool SetSoundBufferPan(SoundBufferHandle handle, std::int32_t pan) {
    AudioLock lock;
    MixerBuffer* buffer = Find(handle);
    if (!buffer || !buffer->controls) return false;
    buffer->pan = std::clamp(pan, SoundPanLeft, SoundPanRight);
    UpdateDerived(*buffer);
    return true;
}

bool SetSoundBufferFrequency(SoundBufferHandle handle, std::int32_t frequency) {
    AudioLock lock;
    MixerBuffer* buffer = Find(handle);
    if (!buffer || !buffer->controls) return false;
    // The own-rate value is tested before clamping, which would otherwise raise it to the minimum
    // frequency.
    buffer->frequency = frequency == SoundFrequencyOwn
                            ? SoundFrequencyOwn
                            : std::clamp(frequency, static_cast<std::int32_t>(MinSoundFrequency),
                                         static_cast<std::int32_t>(MaxSoundFrequency));
    UpdateDerived(*buffer);
    return true;
}

std::uint32_t SoundBufferPlayCursor(SoundBufferHandle handle) {
    AudioLock lock;
    const MixerBuffer* buffer = Find(handle);
    if (!buffer) return 0;
    auto frame = static_cast<std::uint32_t>(buffer->position >> 32);
    // Folded because the stored position can have run past the end between chunks: frame 1003 of
    // 1000 reads as frame 3, or byte 12 with a blockAlign of 4.
    return (frame < buffer->frames ? frame : frame % buffer->frames) * buffer->blockAlign;
}

void SetSoundBufferPlayCursor(SoundBufferHandle handle, std::uint32_t offset) {
    AudioLock lock;
    if (MixerBuffer* buffer = Find(handle)) {
        // An offset inside a frame goes back to that frame's start, so 10 with a blockAlign of 4
        // means frame 2. An offset at or past the end restarts at 0.
        std::uint32_t frame = offset / buffer->blockAlign;
        buffer->position = static_cast<std::uint64_t>(frame < buffer->frames ? frame : 0) << 32;
    }
}

bool ReadSoundBufferState(SoundBufferHandle handle, SoundBufferState& state) {
    AudioLock lock;
    const MixerBuffer* buffer = Find(handle);
    if (!buffer) return false;
    state = SoundBufferState{
        .playing = buffer->playing,
        .looping = buffer->looping,
        .volume = buffer->volume,
        .pan = buffer->pan,
        .frequency = buffer->frequency,
        .ownRate = buffer->ownRate,
    };
    return true;
}

std::span<const std::uint8_t> SoundBufferData(SoundBufferHandle handle) {
    AudioLock lock;
    const MixerBuffer* buffer = Find(handle);
    if (!buffer) return {};
    const SoundData& data = Mixer.data[buffer->data];
    // The lock ends with this call but the span does not: it stays valid only until the last
    // buffer sharing the data is released.
    return {data.bytes.get(), data.size};
}

void MixSoundBuffers(std::span<std::int16_t> samples) noexcept {
    auto channels = static_cast<std::size_t>(Mixer.outputChannels);
    // Only whole frames are mixed. Of 7 samples in stereo, 6 make 3 frames and the last is set to
    // zero at the end, so the host gets no stale value.
    std::size_t frames = samples.size() / channels;
    std::size_t done = 0;
    while (done < frames) {
        std::size_t chunk = std::min(MixChunkFrames, frames - done);
        MixChunk(samples.subspan(done * channels, chunk * channels), chunk);
        done += chunk;
    }
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(frames * channels), samples.end(), std::int16_t{0});
}

// Clears the buffers and returns to the default output format without calling the host.
void ResetSoundMixer() {
    DetachSoundMixer();
    Mixer.outputChannels = 2;
    Mixer.outputRate = 22'050;
}
