// The streamed channels and their refill; the only sound code that runs off the main thread.
#include "platform/sound_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/sound_mixer.h"
#include "platform/sound_wave.h"

std::atomic<std::uint32_t> StreamLock{0};
std::uint32_t StreamTimerRunning;

namespace {

struct StreamFile {
    int descriptor = -1;
    WaveDataChunk chunk{};
};

struct QueuedStream {
    bool queued = false;
    char path[MaxStreamPath] = {};
    bool loop = false;
    std::uint32_t startOffset = 0;
    StreamFile file{};
};

// The timer touches a channel only while its active flag is set; the main thread changes an
// active channel only under StreamLock.
struct StreamChannel {
    StreamFile file{};
    char path[MaxStreamPath] = {};   // of the file streamed now
    std::uint32_t startOffset = 0;   // into the data, where a loop goes back to
    std::uint32_t readPos = 0;       // into the data
    SoundBufferHandle buffer = NoSoundBuffer;
    std::uint32_t bufferBytes = 0;
    std::uint32_t writePos = 0;
    bool loop = false;
    bool started = false;            // filled and rewound by the first start
    bool finished = false;           // the refill's own end mark: silence from here on
    std::uint32_t tailBytes = 0;     // real bytes still ahead of the play cursor once finished
    QueuedStream queue{};
    std::atomic<std::uint32_t> bytesPlayed{0};
    std::atomic<bool> active{false};
    std::atomic<bool> ended{false};
};

StreamChannel StreamChannels[MaxStreamChannels];

constexpr std::size_t FillPieceBytes = 4096;   // a multiple of every block size

bool IsChannel(std::int32_t channel) { return channel >= 0 && channel < MaxStreamChannels; }

void TakeStreamLock(std::uint32_t retryMs) {
    while (StreamLock.exchange(1, std::memory_order_acquire) != 0) Host->sleepMilliseconds(retryMs);
}

void GiveStreamLock() { StreamLock.exchange(0, std::memory_order_release); }

void CloseStreamFile(StreamFile& file) {
    if (file.descriptor >= 0) close(file.descriptor);
    file = StreamFile{};
}

// Opens a WAVE file for streaming from `startOffset` bytes into its data (down to whole frames).
StreamOpenResult OpenWaveAt(const char* path, std::int32_t startOffset, StreamFile& file, std::uint32_t& offset) {
    char hostPath[PATH_MAX];
    if (!path || !ResolveGamePath(path, hostPath, sizeof hostPath)) return StreamOpenNoFile;
    int descriptor = open(hostPath, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return StreamOpenNoFile;
    WaveDataChunk chunk;
    WaveReadResult read = ReadWaveHeader(descriptor, chunk);
    StreamOpenResult result = read == WaveReadOk      ? StreamOpenOk
                              : read == WaveReadNoData ? StreamOpenNoData
                                                       : StreamOpenNotPcm;
    if (result == StreamOpenOk) {
        auto wanted = static_cast<std::uint32_t>(startOffset);
        offset = wanted - wanted % chunk.format.blockAlign;
        if (startOffset < 0 || offset >= chunk.dataBytes) result = StreamOpenNoData;
    }
    if (result != StreamOpenOk) {
        close(descriptor);
        return result;
    }
    file = StreamFile{.descriptor = descriptor, .chunk = chunk};
    return StreamOpenOk;
}

bool SameFormat(const WaveFormat& a, const WaveFormat& b) {
    return a.channels == b.channels && a.samplesPerSec == b.samplesPerSec && a.bitsPerSample == b.bitsPerSample;
}

// Where the data goes on when it runs out: the queued file (which takes the channel over) or,
// looping, the start offset. False: the stream ends here.
bool ContinueStream(StreamChannel& channel) {
    if (channel.queue.queued) {
        QueuedStream& queue = channel.queue;
        if (!SameFormat(queue.file.chunk.format, channel.file.chunk.format)) {
            CloseStreamFile(queue.file);
            queue = QueuedStream{};
            return false;
        }
        CloseStreamFile(channel.file);
        channel.file = queue.file;
        std::memcpy(channel.path, queue.path, sizeof channel.path);
        channel.loop = queue.loop;
        channel.startOffset = queue.startOffset;
        channel.readPos = queue.startOffset;
        queue = QueuedStream{};   // its file now belongs to the channel
        return true;
    }
    if (!channel.loop) return false;
    channel.readPos = channel.startOffset;   // never at the end: the offset lies inside the data
    return true;
}

// Reads up to `bytes` of the stream's data, going on through loops and the queue; sets the
// finished mark when the data runs out for good. Returns the bytes read.
std::uint32_t ReadStreamData(StreamChannel& channel, std::uint8_t* out, std::uint32_t bytes) {
    std::uint32_t got = 0;
    while (got < bytes) {
        std::uint32_t left = channel.file.chunk.dataBytes - channel.readPos;
        if (left == 0) {
            if (!ContinueStream(channel)) {
                channel.finished = true;
                break;
            }
            continue;
        }
        std::uint32_t take = std::min(bytes - got, left);
        ssize_t read = pread(channel.file.descriptor, out + got, take,
                             static_cast<off_t>(channel.file.chunk.dataOffset) + channel.readPos);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) {   // the file shrank or failed under us: end rather than loop on nothing
            channel.finished = true;
            break;
        }
        got += static_cast<std::uint32_t>(read);
        channel.readPos += static_cast<std::uint32_t>(read);
    }
    return got;
}

// Writes `bytes` of the stream into the buffer at the write position: data while there is some,
// then silence. Returns the bytes of real data written.
std::uint32_t FillStream(StreamChannel& channel, std::uint32_t bytes) {
    std::uint8_t piece[FillPieceBytes];
    std::uint8_t silence = channel.file.chunk.format.bitsPerSample == 8 ? 128 : 0;
    std::uint32_t real = 0;
    for (std::uint32_t done = 0; done < bytes;) {
        auto size = static_cast<std::uint32_t>(std::min<std::size_t>(bytes - done, sizeof piece));
        std::uint32_t got = channel.finished ? 0 : ReadStreamData(channel, piece, size);
        if (channel.finished) channel.ended.store(true, std::memory_order_relaxed);
        std::memset(piece + got, silence, size - got);
        WriteSoundBuffer(channel.buffer, channel.writePos + done, std::span(piece, size));
        real += got;
        done += size;
    }
    return real;
}

void ClearChannel(StreamChannel& channel) {
    ReleaseSoundBuffer(channel.buffer);
    CloseStreamFile(channel.file);
    CloseStreamFile(channel.queue.file);
    channel.queue = QueuedStream{};
    channel.path[0] = '\0';
    channel.startOffset = 0;
    channel.readPos = 0;
    channel.buffer = NoSoundBuffer;
    channel.bufferBytes = 0;
    channel.writePos = 0;
    channel.loop = false;
    channel.started = false;
    channel.finished = false;
    channel.tailBytes = 0;
    channel.bytesPlayed.store(0, std::memory_order_relaxed);
}

bool HoldsStream(const StreamChannel& channel) {
    return channel.buffer != NoSoundBuffer || channel.file.descriptor >= 0 || channel.queue.queued;
}

}  // namespace

std::int32_t StartStreamTimer() {
    if (!StreamTimerRunning) {
        for (StreamChannel& channel : StreamChannels) channel.active.store(false, std::memory_order_release);
        if (Host->startTimer(StreamRefillIntervalMs, RunStreamTimerTurn)) StreamTimerRunning = 1;
    }
    return static_cast<std::int32_t>(StreamTimerRunning);
}

void StopAllStreams() {
    for (StreamChannel& channel : StreamChannels) channel.active.store(false, std::memory_order_release);
    if (StreamTimerRunning) {
        Host->stopTimer();
        TakeStreamLock(StreamWaitRetryMs);   // a refill that is still inside its turn finishes first
        GiveStreamLock();
        StreamTimerRunning = 0;
    }
    for (std::int32_t channel = 0; channel < MaxStreamChannels; ++channel) StopStream(channel);
}

std::int32_t OpenStream(std::int32_t channel, const char* path, std::int32_t startOffset) {
    if (!IsChannel(channel) || !StreamTimerRunning) return 0;
    return OpenStreamFile(channel, path, startOffset) == StreamOpenOk ? 1 : 0;
}

StreamOpenResult OpenStreamFile(std::int32_t index, const char* path, std::int32_t startOffset) {
    if (!IsChannel(index)) return StreamOpenNoFile;
    StreamChannel& channel = StreamChannels[index];
    if (HoldsStream(channel)) StopStream(index);   // forgets a queued file too
    StreamFile file;
    std::uint32_t offset = 0;
    if (StreamOpenResult result = OpenWaveAt(path, startOffset, file, offset); result != StreamOpenOk) return result;
    const WaveFormat& format = file.chunk.format;
    std::uint32_t bytes = format.samplesPerSec * format.blockAlign * 6 / 5;   // 1.2 seconds
    bytes -= bytes % format.blockAlign;
    SoundBufferHandle buffer = CreateSoundBuffer(format, bytes, true);
    if (buffer == NoSoundBuffer) {
        CloseStreamFile(file);
        return StreamOpenNoBuffer;
    }
    channel.file = file;
    std::snprintf(channel.path, sizeof channel.path, "%s", path);
    channel.startOffset = offset;
    channel.readPos = offset;
    channel.buffer = buffer;
    channel.bufferBytes = bytes;
    channel.writePos = 0;
    channel.loop = false;
    channel.started = false;
    channel.finished = false;
    channel.tailBytes = 0;
    channel.bytesPlayed.store(offset, std::memory_order_relaxed);
    channel.ended.store(false, std::memory_order_relaxed);
    return StreamOpenOk;
}

std::int32_t StartStream(std::int32_t index, std::int32_t loop, std::int32_t volume, std::int32_t pan,
                         std::int32_t frequency) {
    if (!IsChannel(index) || StreamChannels[index].buffer == NoSoundBuffer) return 0;
    StreamChannel& channel = StreamChannels[index];
    if (channel.active.exchange(false, std::memory_order_acq_rel)) {
        TakeStreamLock(StreamStopRetryMs);   // no refill of this channel runs after this
        GiveStreamLock();
    }
    channel.loop = loop != 0;
    SetSoundBufferFrequency(channel.buffer, frequency);
    SetSoundBufferPan(channel.buffer, pan);
    SetSoundBufferVolume(channel.buffer, volume);
    if (!channel.started) {
        channel.writePos = 0;
        std::uint32_t real = FillStream(channel, channel.bufferBytes);
        if (channel.finished) channel.tailBytes = real;
        SetSoundBufferPlayCursor(channel.buffer, 0);
        channel.started = true;
    }
    PlaySoundBuffer(channel.buffer, true);
    channel.active.store(true, std::memory_order_release);
    return 1;
}

std::int32_t StopStream(std::int32_t index) {
    if (!IsChannel(index)) return 0;
    StreamChannel& channel = StreamChannels[index];
    channel.active.store(false, std::memory_order_release);
    channel.ended.store(true, std::memory_order_relaxed);
    TakeStreamLock(StreamStopRetryMs);
    ClearChannel(channel);
    GiveStreamLock();
    return 1;
}

std::int32_t SetStreamVolume(std::int32_t channel, std::int32_t volume) {
    return IsChannel(channel) && SetSoundBufferVolume(StreamChannels[channel].buffer, volume) ? 1 : 0;
}

std::int32_t SetStreamPan(std::int32_t channel, std::int32_t pan) {
    return IsChannel(channel) && SetSoundBufferPan(StreamChannels[channel].buffer, pan) ? 1 : 0;
}

std::int32_t SetStreamFrequency(std::int32_t channel, std::int32_t frequency) {
    return IsChannel(channel) && SetSoundBufferFrequency(StreamChannels[channel].buffer, frequency) ? 1 : 0;
}

std::int32_t QueueStreamFile(std::int32_t index, const char* path, std::int32_t loop, std::int32_t startOffset) {
    if (!IsChannel(index) || !path || std::strlen(path) >= MaxStreamPath) return 0;
    QueuedStream queue{.queued = true, .loop = loop != 0};
    std::memcpy(queue.path, path, std::strlen(path) + 1);
    if (OpenWaveAt(path, startOffset, queue.file, queue.startOffset) != StreamOpenOk) return 0;
    StreamChannel& channel = StreamChannels[index];
    TakeStreamLock(StreamStopRetryMs);
    CloseStreamFile(channel.queue.file);
    channel.queue = queue;
    GiveStreamLock();
    return 1;
}

std::uint32_t GetStreamPosition(std::int32_t channel) {
    if (!IsChannel(channel) || StreamChannels[channel].ended.load(std::memory_order_relaxed)) return 0;
    return StreamChannels[channel].bytesPlayed.load(std::memory_order_relaxed);
}

std::int32_t IsStreamPlaying(std::int32_t channel) {
    if (!IsChannel(channel)) return 0;
    const StreamChannel& stream = StreamChannels[channel];
    return stream.active.load(std::memory_order_acquire) && !stream.ended.load(std::memory_order_relaxed) ? 1 : 0;
}

StreamChannelView ViewStreamChannel(std::int32_t index) {
    StreamChannelView view;
    if (!IsChannel(index)) return view;
    TakeStreamLock(StreamStopRetryMs);   // the refill may be switching to the queued file
    const StreamChannel& channel = StreamChannels[index];
    std::memcpy(view.path, channel.path, sizeof view.path);
    view.buffer = channel.buffer;
    view.loop = channel.loop;
    view.queued = channel.queue.queued;
    GiveStreamLock();
    return view;
}

void RunStreamTimerTurn() noexcept {
    if (StreamLock.exchange(1, std::memory_order_acquire) != 0) return;   // the main thread holds it: skip
    for (std::int32_t channel = 0; channel < MaxStreamChannels; ++channel) {
        if (StreamChannels[channel].active.load(std::memory_order_acquire)) TimeFunc(channel);
    }
    GiveStreamLock();
}

void TimeFunc(std::int32_t index) {
    StreamChannel& channel = StreamChannels[index];
    // Our buffers live in our own memory and are never lost, so there is nothing to restore.
    std::uint32_t cursor = SoundBufferPlayCursor(channel.buffer);
    if (cursor == channel.writePos) return;
    std::uint32_t amount = (cursor + channel.bufferBytes - channel.writePos) % channel.bufferBytes;
    if (channel.finished) {
        FillStream(channel, amount);
        channel.tailBytes = channel.tailBytes > amount ? channel.tailBytes - amount : 0;
        if (channel.tailBytes == 0) StopSoundBuffer(channel.buffer);   // the last real byte has played
    } else {
        channel.bytesPlayed.fetch_add(amount, std::memory_order_relaxed);
        std::uint32_t real = FillStream(channel, amount);
        // What lies ahead of the cursor: the bytes written in earlier turns, then this turn's data.
        if (channel.finished) channel.tailBytes = channel.bufferBytes - amount + real;
    }
    channel.writePos = (channel.writePos + amount) % channel.bufferBytes;
}

void ResetSoundStreams() {
    for (StreamChannel& channel : StreamChannels) {
        CloseStreamFile(channel.file);
        CloseStreamFile(channel.queue.file);
        channel.buffer = NoSoundBuffer;   // the mixer's own reset drops the buffers
        ClearChannel(channel);
        channel.active.store(false, std::memory_order_relaxed);
        channel.ended.store(false, std::memory_order_relaxed);
    }
    StreamLock.store(0, std::memory_order_relaxed);
    StreamTimerRunning = 0;
}
