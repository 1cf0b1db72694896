// The sample bank's format and the sample buffers made from it.
#include "platform/sound_bank.h"

#include <cstring>

#include "platform/file_mapping.h"

namespace {

// The bank and the live buffers in one place. The three arrays share one index, the mixer's buffer
// handle, and `samples` and `kinds` mean something only where `owners` is not null. `owners` keeps
// the address of the game's own record, so a live record must stay where it is until it is
// released; a copy of it does not count as the holder.
struct SampleBankState {
    MappedFileView view;
    // The live records by buffer handle: the list that the closes walk to empty them.
    SampleChannel* owners[MaxSoundBuffers] = {};
    std::int32_t samples[MaxSoundBuffers] = {};
    std::int32_t kinds[MaxSoundBuffers] = {};
};

SampleBankState Bank;

std::uint32_t LoadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

void StoreU32(std::vector<std::uint8_t>& out, std::size_t offset, std::uint32_t value) {
    std::memcpy(out.data() + offset, &value, sizeof value);
}

// Without a mapped bank the span is empty, so SampleBankCount gives 0 and ReadSampleBankEntry
// refuses each index.
std::span<const std::uint8_t> BankBytes() {
    return {static_cast<const std::uint8_t*>(Bank.view.view), Bank.view.view ? Bank.view.size : 0};
}

// The record's buffer when the record is the one that holds it; a stale handle gives none.
SoundBufferHandle OwnedBuffer(const SampleChannel& channel) {
    SoundBufferHandle handle = channel.buffer;
    if (handle < 0 || handle >= MaxSoundBuffers || Bank.owners[handle] != &channel) return NoSoundBuffer;
    return handle;
}

// The kind has to match as well as the sample, because a duplicate inherits whether its source has
// controls.
SoundBufferHandle LiveBufferOf(std::int32_t sample, std::int32_t kind) {
    for (SoundBufferHandle handle = 0; handle < MaxSoundBuffers; ++handle) {
        if (Bank.owners[handle] && Bank.samples[handle] == sample && Bank.kinds[handle] == kind) return handle;
    }
    return NoSoundBuffer;
}

// The slot must have an owner: the record is emptied through the stored pointer, so that pointer
// is cleared last.
void Unlink(SoundBufferHandle handle) {
    ReleaseSoundBuffer(handle);
    *Bank.owners[handle] = SampleChannel{};
    Bank.owners[handle] = nullptr;
}

}  // namespace

std::uint32_t SampleBankCount(std::span<const std::uint8_t> bank) {
    if (bank.size() < SampleBankCountBytes) return 0;
    std::uint32_t count = LoadU32(bank, 0);
    // Dividing the room left, rather than multiplying the count, keeps a huge count from
    // overflowing. A 12-byte bank has room for (12 - 4) / 4 = 2 offsets, so a count of 3 gives 0.
    return count <= (bank.size() - SampleBankCountBytes) / SampleBankOffsetBytes ? count : 0;
}

bool ReadSampleBankEntry(std::span<const std::uint8_t> bank, std::uint32_t index, SampleBankEntry& entry) {
    if (index >= SampleBankCount(bank)) return false;
    std::size_t offset = LoadU32(bank, SampleBankCountBytes + std::size_t{index} * SampleBankOffsetBytes);
    // The offset is compared first, so the subtraction cannot wrap below zero; the length check
    // further down relies on the same order.
    if (offset > bank.size() || bank.size() - offset < SampleHeaderBytes) return false;
    std::size_t length = LoadU32(bank, offset);
    WaveFormat format{};
    std::memcpy(&format, bank.data() + offset + 4, sizeof format);
    if (length > bank.size() - offset - SampleHeaderBytes || !IsPlayableFormat(format)) return false;
    // With a blockAlign of 4, a length of 1003 becomes 1000. The format check has to come before
    // blockAlign is used as a divisor.
    length -= length % format.blockAlign;
    if (length == 0) return false;
    entry = SampleBankEntry{.format = format, .pcm = bank.subspan(offset + SampleHeaderBytes, length)};
    return true;
}

std::vector<std::uint8_t> EncodeSampleBank(std::span<const SampleBankEntry> samples, std::size_t paddedBytes) {
    std::size_t size = SampleBankCountBytes + samples.size() * SampleBankOffsetBytes;
    for (const SampleBankEntry& sample : samples) size += SampleHeaderBytes + sample.pcm.size();
    // Offsets and lengths are stored in 32 bits, so a larger bank cannot be described and is
    // refused.
    if (size > 0xFFFF'FFFFu || (paddedBytes != 0 && size > paddedBytes)) return {};
    std::vector<std::uint8_t> out(paddedBytes != 0 ? paddedBytes : size, 0);
    StoreU32(out, 0, static_cast<std::uint32_t>(samples.size()));
    // Samples follow the offset table without gaps. For two samples of 10 and 6 PCM bytes the
    // table ends at 4 + 2 * 4 = 12, the first sample starts there, the second at 12 + 22 + 10 =
    // 44, and the bank is 72 bytes long.
    std::size_t at = SampleBankCountBytes + samples.size() * SampleBankOffsetBytes;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const SampleBankEntry& sample = samples[index];
        StoreU32(out, SampleBankCountBytes + index * SampleBankOffsetBytes, static_cast<std::uint32_t>(at));
        StoreU32(out, at, static_cast<std::uint32_t>(sample.pcm.size()));
        std::memcpy(out.data() + at + 4, &sample.format, sizeof sample.format);
        if (!sample.pcm.empty()) std::memcpy(out.data() + at + SampleHeaderBytes, sample.pcm.data(), sample.pcm.size());
        at += SampleHeaderBytes + sample.pcm.size();
    }
    return out;
}

std::int32_t OpenSampleFile(const char* path) {
    // While a bank is open the path is not looked at; another file needs CloseSampleFile first.
    if (Bank.view.view) return 1;
    MappedFileView view = MapFileIntoMemory(path, FileMapModeReadOnly, 0);
    if (!view.view) return 0;
    std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(view.view), view.size);
    // Tested here directly because SampleBankCount returns 0 for a bad count and for an empty bank
    // alike. A bank whose count really is 0 opens.
    if (bytes.size() < SampleBankCountBytes ||
        LoadU32(bytes, 0) > (bytes.size() - SampleBankCountBytes) / SampleBankOffsetBytes) {
        UnmapFileView(view.view);
        return 0;
    }
    Bank.view = view;
    return 1;
}

std::int32_t CloseSampleFile() {
    // The buffers hold copies of the PCM, not pointers into the mapping; releasing them here keeps
    // the records in step with the closed bank.
    ReleaseAllSampleBuffers();
    if (Bank.view.view) UnmapFileView(Bank.view.view);
    Bank.view = MappedFileView{};
    return 1;
}

std::int32_t CreateSampleBuffer(std::int32_t sample, SampleChannel& channel, std::int32_t kind, std::int32_t) {
    // Done before any check, so a failed call leaves the record empty, and the slot given back can
    // serve the new buffer. If this record was the last holder of the sample, its data is copied
    // in afresh.
    ReleaseSampleBuffer(channel);
    SampleBankEntry entry;
    if (kind < 0 || kind >= SampleBufferKindCount || sample < 0 ||
        !ReadSampleBankEntry(BankBytes(), static_cast<std::uint32_t>(sample), entry)) {
        return 0;
    }
    SoundBufferHandle handle = NoSoundBuffer;
    if (SoundBufferHandle live = LiveBufferOf(sample, kind); live != NoSoundBuffer) {
        // The duplicate also takes over the live buffer's current volume, pan and frequency, but
        // starts stopped at the beginning.
        handle = DuplicateSoundBuffer(live);
    } else {
        handle = CreateSoundBuffer(entry.format, entry.pcm.size(), kind == SampleBufferKindControlled);
        if (handle != NoSoundBuffer) WriteSoundBuffer(handle, 0, entry.pcm);
    }
    if (handle == NoSoundBuffer) return 0;
    Bank.owners[handle] = &channel;
    Bank.samples[handle] = sample;
    Bank.kinds[handle] = kind;
    channel = SampleChannel{
        .buffer = handle,
        .sample = sample,
        .kind = kind,
        .sizeBytes = static_cast<std::uint32_t>(entry.pcm.size()),
    };
    return 1;
}

std::int32_t ReleaseSampleBuffer(SampleChannel& channel) {
    // A handle that this record no longer holds is left alone, since the slot may belong to
    // another record by now; the record is emptied either way.
    if (SoundBufferHandle handle = OwnedBuffer(channel); handle != NoSoundBuffer) Unlink(handle);
    channel = SampleChannel{};
    return 1;
}

std::int32_t PlaySampleBuffer(SampleChannel& channel, std::int32_t mode, std::int32_t volume, std::int32_t pan,
                              std::int32_t frequency) {
    SoundBufferHandle handle = OwnedBuffer(channel);
    if (handle == NoSoundBuffer) return 0;
    SetSoundBufferFrequency(handle, frequency);   // a plain buffer refuses these and plays as it is
    SetSoundBufferPan(handle, pan);
    SetSoundBufferVolume(handle, volume);
    if (mode != SamplePlayModeOnce && mode != SamplePlayModeLoop) return 1;
    return PlaySoundBuffer(handle, mode == SamplePlayModeLoop) ? 1 : 0;
}

std::int32_t SetSampleVolume(SampleChannel& channel, std::int32_t volume) {
    // Going through OwnedBuffer keeps a stale record from changing a buffer that another record
    // holds. A plain buffer also gives 0.
    return SetSoundBufferVolume(OwnedBuffer(channel), volume) ? 1 : 0;
}

std::int32_t SetSamplePan(SampleChannel& channel, std::int32_t pan) {
    return SetSoundBufferPan(OwnedBuffer(channel), pan) ? 1 : 0;
}

std::int32_t SetSampleFrequency(SampleChannel& channel, std::int32_t frequency) {
    return SetSoundBufferFrequency(OwnedBuffer(channel), frequency) ? 1 : 0;
}

std::int32_t IsSampleBufferPlaying(const SampleChannel& channel) {
    return IsSoundBufferPlaying(OwnedBuffer(channel)) ? 1 : 0;
}

void ReleaseAllSampleBuffers() {
    for (SoundBufferHandle handle = 0; handle < MaxSoundBuffers; ++handle) {
        if (Bank.owners[handle]) Unlink(handle);
    }
}

// Forgets the owners without writing to their records. Old handles in those records are harmless
// afterwards, because OwnedBuffer no longer finds the record's address. ResetSoundState detaches
// the mixer first, which drops the buffers themselves.
void ResetSampleBank() {
    if (Bank.view.view) UnmapFileView(Bank.view.view);
    Bank = SampleBankState{};
}
