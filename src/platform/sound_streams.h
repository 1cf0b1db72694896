// The four streamed WAVE channels: a 1.2-second looping buffer each, refilled every 50 ms by the
// stream timer (`TimeFunc` on the timer's thread).
//
// Threads: the timer takes StreamLock for its whole turn and skips the turn when it is taken. The
// main thread takes it only to stop a stream, to queue a file and to wait for a running refill;
// everything else runs without it. A channel's active flag is set last (release) and read by the
// timer first (acquire), so the timer sees a channel only once it is complete.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

inline constexpr std::int32_t MaxStreamChannels = 4;
inline constexpr std::uint32_t StreamRefillIntervalMs = 50;
inline constexpr std::uint32_t StreamStopRetryMs = 10;
inline constexpr std::uint32_t StreamWaitRetryMs = 100;
inline constexpr std::size_t MaxStreamPath = 260;

// 1 while taken. Taken with an exchange to 1 (acquire), given back with an exchange to 0 (release).
extern std::atomic<std::uint32_t> StreamLock;
extern std::uint32_t StreamTimerRunning;

// The inner open step's results.
enum StreamOpenResult : std::int32_t {
    StreamOpenOk = 0,
    StreamOpenNoFile = -100,     // the file cannot be opened
    StreamOpenNoBuffer = -102,   // no buffer (no device, or the table is full)
    StreamOpenNoData = 153,      // no data chunk, or the start offset lies outside it
    StreamOpenNotPcm = 155,      // not a WAVE file of a format the mixer plays
};

// Starts the periodic refill timer once, clearing the four active flags. 1 when it runs.
std::int32_t StartStreamTimer();
// Stops the timer (waiting until a running refill has finished), then stops the four channels.
void StopAllStreams();

// Opens `path` on `channel` with its data read from `startOffset` bytes (down to whole frames):
// the channel is stopped first when it holds a stream. 0 when the timer does not run or the inner
// step fails (the channel is then empty); on success a queued file is forgotten.
std::int32_t OpenStream(std::int32_t channel, const char* path, std::int32_t startOffset);
// The inner step: StreamOpenOk or the failure; leaves the channel empty on failure.
StreamOpenResult OpenStreamFile(std::int32_t channel, const char* path, std::int32_t startOffset);
// Sets the loop flag and the controls; on the first start fills the whole buffer, rewinds it and
// plays it looping; sets the active flag last. 0 for a channel with no open stream.
std::int32_t StartStream(std::int32_t channel, std::int32_t loop, std::int32_t volume, std::int32_t pan,
                         std::int32_t frequency);
// Clears the active flag, marks the channel ended, then under StreamLock (retrying every 10 ms)
// closes its files and releases its buffer.
std::int32_t StopStream(std::int32_t channel);
std::int32_t SetStreamVolume(std::int32_t channel, std::int32_t volume);
std::int32_t SetStreamPan(std::int32_t channel, std::int32_t pan);
std::int32_t SetStreamFrequency(std::int32_t channel, std::int32_t frequency);
// The file that continues the channel when its data runs out; until then the channel counts as
// looping. When it takes over, its loop flag and start offset become the channel's; a file of
// another format than the channel's ends the stream instead. Opened and checked here: 0 when it
// cannot be opened, is not a playable WAVE file, its offset lies outside its data or the path is
// longer than MaxStreamPath - 1.
std::int32_t QueueStreamFile(std::int32_t channel, const char* path, std::int32_t loop, std::int32_t startOffset);
// Where the play cursor is in the file's data: the start offset plus the bytes played since
// (growing on through loops and queued files), or 0 once the stream has ended.
std::uint32_t GetStreamPosition(std::int32_t channel);
// 1 while active and not ended; 0 as soon as the data has run out, while its last bytes still play.
std::int32_t IsStreamPlaying(std::int32_t channel);

// What a channel holds, for checks: the file it streams now (its game path), its buffer and
// whether it loops or has a file queued.
struct StreamChannelView {
    char path[MaxStreamPath] = {};   // "" when the channel holds no stream
    std::int32_t buffer = -1;        // a SoundBufferHandle
    bool loop = false;
    bool queued = false;
};
StreamChannelView ViewStreamChannel(std::int32_t channel);

// One turn of the timer: takes StreamLock or skips; refills every active channel.
void RunStreamTimerTurn() noexcept;
// The refill of one channel (timer's thread, StreamLock held).
void TimeFunc(std::int32_t channel);

// Back to the start state without calling the host: files closed, channels empty, lock free.
void ResetSoundStreams();
