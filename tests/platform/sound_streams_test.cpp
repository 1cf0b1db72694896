// The streamed channels heard through the headless sink: each turn mixes 50 ms of output
// (1,102 or 1,103 frames at 22,050 Hz), then the virtual clock fires the refill timer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/sound.h"
#include "platform/sound_mixer.h"
#include "platform/sound_streams.h"
#include "platform/sound_wave.h"
#include "sound_test_support.h"
#include "support/temp_folder.h"

namespace {

// How far the stream's data runs ahead of the sound: a file's end is written into the buffer up to
// this many frames before it is heard.
constexpr std::int32_t BufferFrames = 26460;   // 1.2 s at 22,050 Hz

// Each test runs with an open device and a running refill timer, both of which OpenStream needs.
// The tests write ramps whose sample values identify the frame, play them turn by turn into
// `heard`, and compare the whole recording with a formula, so a lost, repeated or misplaced frame
// shows up.
class StreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatformForTest();
        OpenSoundWithTimer();
    }
    void TearDown() override { CloseSoundAndReset(); }

    // A mono 16-bit file whose frame i holds first + i × step.
    std::string WriteRamp(const std::string& name, std::int32_t frames, std::int32_t first, std::int32_t step = 1,
                          std::uint32_t rate = 22050, std::uint16_t channels = 1) {
        std::vector<std::int16_t> samples;
        for (std::int32_t frame = 0; frame < frames; ++frame) {
            for (std::uint16_t channel = 0; channel < channels; ++channel) {
                // The right sample is one less than the left, so the two channels can be told
                // apart. Values have to stay within 16 bits: 30,000 frames counting up from 1 end
                // at 30000.
                samples.push_back(static_cast<std::int16_t>(first + frame * step - channel));
            }
        }
        std::string path = folder.File(name);
        WriteWholeFile(path, EncodeWaveFile(MakePcmFormat(channels, rate, 16), Pcm16(samples)));
        return path;
    }

    // Mixes one turn and lets the timer refill; the left samples heard are kept.
    void PlayTurn() {
        // 50 ms at 22,050 Hz are 1,102.5 frames, so turns alternate between 1,102 and 1,103 and
        // each pair makes exactly 2,205, keeping the sound in step with the clock.
        std::size_t frames = 1102 + (turns++ % 2);
        std::vector<std::int16_t> out(frames * 2);
        HeadlessRunAudio(out);
        for (std::size_t frame = 0; frame < frames; ++frame) heard.push_back(out[frame * 2]);
        // The clock moves after the mix, so the refill finds the turn's frames already played and
        // can replace them.
        HeadlessAdvanceClock(StreamRefillIntervalMs);
    }
    void PlayTurns(int count) {
        for (int turn = 0; turn < count; ++turn) PlayTurn();
    }

    TempFolder folder;
    // Left samples of all turns in order. Tests clear it to start counting frames from zero at a
    // new point.
    std::vector<std::int16_t> heard;
    // Keeps counting when `heard` is cleared, so the alternation of turn lengths goes on
    // undisturbed.
    int turns = 0;
};

// The first frame index at which `heard` differs from `expected(frame)`, or -1.
template <typename Expected>
std::int64_t FirstMismatch(const std::vector<std::int16_t>& heard, Expected expected) {
    // Checks only what was recorded; a test therefore has to play enough turns to get past the
    // point it is about. The index tells where the sound went wrong.
    for (std::size_t frame = 0; frame < heard.size(); ++frame) {
        if (heard[frame] != expected(static_cast<std::int64_t>(frame))) return static_cast<std::int64_t>(frame);
    }
    return -1;
}

}  // namespace

TEST_F(StreamTest, ALoopGoesBackToTheStartOffset) {
    std::string path = WriteRamp("loop.wav", 30000, 1);   // longer than the buffer: loops in the refill
    // Byte 20001 becomes 20000, which is frame 10000 and holds the value 10001. The loop returns
    // to that offset, not to the file's start, so it is 20,000 frames long.
    ASSERT_EQ(OpenStream(0, path.c_str(), 2 * 10000 + 1), 1) << "an odd offset is taken down to a whole frame";
    ASSERT_EQ(StartStream(0, 1, 0, 0, 0), 1);
    // 60 turns are 66,150 frames, which takes the loop round three times.
    PlayTurns(60);   // three seconds
    EXPECT_EQ(FirstMismatch(heard, [](std::int64_t frame) { return 10001 + frame % 20000; }), -1);
    EXPECT_EQ(IsStreamPlaying(0), 1);
    // The position keeps growing over the loops instead of jumping back: 20000 + 2 × 66,150 =
    // 152,300.
    EXPECT_EQ(GetStreamPosition(0), 2u * 10000 + 2u * heard.size()) << "the offset and the bytes played";
}

TEST_F(StreamTest, AShortLoopRepeatsInsideTheFirstFill) {
    // 26,460 frames of buffer hold this file more than 37 times, so a single fill has to go back
    // to the start again and again.
    std::string path = WriteRamp("short.wav", 700, -350);
    ASSERT_EQ(OpenStream(1, path.c_str(), 0), 1);
    ASSERT_EQ(StartStream(1, 1, 0, 0, 0), 1);
    // 33,075 frames run past the end of the first fill, so the seam between it and the refills is
    // checked too.
    PlayTurns(30);
    EXPECT_EQ(FirstMismatch(heard, [](std::int64_t frame) { return -350 + frame % 700; }), -1);
}

TEST_F(StreamTest, AnEndedStreamStopsReportingAtOnceWhileItsTailPlays) {
    struct Case { const char* what; std::uint16_t channels; };
    constexpr Case cases[] = {{"mono", 1}, {"stereo", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        constexpr std::int32_t Frames = 30000;
        std::string path = WriteRamp("once.wav", Frames, 1, 1, 22050, c.channels);
        ASSERT_EQ(OpenStream(2, path.c_str(), 0), 1);
        ASSERT_EQ(StartStream(2, 0, 0, 0, 0), 1);
        // The end is written once 1.2 s of buffer plus what has played covers the file.
        std::size_t endReported = 0;
        // Runs well beyond the 30,000 frames of the file, so the silence after it is recorded as
        // well.
        while (heard.size() < 50000) {
            PlayTurn();
            // Zero stands for "not reported yet"; it can't be a real value since a turn has been
            // heard by then.
            if (!endReported && !IsStreamPlaying(2)) endReported = heard.size();
        }
        EXPECT_GE(endReported, static_cast<std::size_t>(Frames - BufferFrames));
        // The report may come up to one turn late, as the end is noticed in a refill. It is due at
        // 30000 - 26460 = 3540 frames: three turns make 3,307, so the fourth, at 4,410, reports
        // it.
        EXPECT_LT(endReported, static_cast<std::size_t>(Frames - BufferFrames + 1103));
        EXPECT_EQ(GetStreamPosition(2), 0u) << "ended";
        // Although the stream has reported its end, the buffered rest is heard to the last frame
        // and followed by silence, not by old buffer contents.
        EXPECT_EQ(FirstMismatch(heard, [](std::int64_t frame) { return frame < Frames ? frame + 1 : 0; }), -1);
        StopStream(2);
    }
}

TEST_F(StreamTest, TheQueuedFileTakesOverAndBringsItsOwnLoop) {
    std::string first = WriteRamp("first.wav", 30000, 1);
    std::string next = WriteRamp("next.wav", 9000, -1, -1);
    ASSERT_EQ(OpenStream(3, first.c_str(), 0), 1);
    ASSERT_EQ(StartStream(3, 0, 0, 0, 0), 1);
    // Offset 2000 is frame 1000, worth -1001, and this offset is also where the queued file loops
    // to, so each round has 8,000 frames. The falling negative ramp can't be mistaken for the
    // first file.
    ASSERT_EQ(QueueStreamFile(3, next.c_str(), 1, 2 * 1000), 1);
    PlayTurns(80);
    EXPECT_EQ(FirstMismatch(heard,
                            [](std::int64_t frame) {
                                // Frame 29999 gives 30000, frame 30000 gives -1001 without a gap,
                                // and frame 38000 is back at -1001.
                                return frame < 30000 ? frame + 1 : -1001 - (frame - 30000) % 8000;
                            }),
              -1);
    EXPECT_EQ(IsStreamPlaying(3), 1);
}

TEST_F(StreamTest, AQueuedFileOfAnotherFormatEndsTheStream) {
    std::string first = WriteRamp("first.wav", 30000, 1);
    std::string slower = WriteRamp("slower.wav", 9000, -1, -1, 11025);
    ASSERT_EQ(OpenStream(0, first.c_str(), 0), 1);
    // The first file is started as a loop, but with a file queued it plays just once.
    ASSERT_EQ(StartStream(0, 1, 0, 0, 0), 1);
    // Queuing succeeds even though 11,025 Hz differs from the playing rate; the formats matter
    // only when the queued file's turn comes.
    ASSERT_EQ(QueueStreamFile(0, slower.c_str(), 1, 0), 1);
    PlayTurns(60);
    EXPECT_EQ(FirstMismatch(heard, [](std::int64_t frame) { return frame < 30000 ? frame + 1 : 0; }), -1)
        << "neither the queued file nor a loop";
    EXPECT_EQ(IsStreamPlaying(0), 0);
}

TEST_F(StreamTest, TheTimerSkipsItsTurnWhileTheLockIsTakenAndCatchesUp) {
    std::string path = WriteRamp("loop.wav", 30000, 1);
    ASSERT_EQ(OpenStream(0, path.c_str(), 0), 1);
    ASSERT_EQ(StartStream(0, 1, 0, 0, 0), 1);
    PlayTurns(4);
    std::uint32_t before = GetStreamPosition(0);
    // Stands in for another user of the streams; while the value is nonzero the timer leaves the
    // channels alone.
    StreamLock.store(1);
    // Six turns use 6,615 frames, far fewer than the buffer holds, so the sound goes on without a
    // refill. The position stands still because it advances only in refills.
    PlayTurns(6);
    EXPECT_EQ(GetStreamPosition(0), before) << "no refill ran";
    StreamLock.store(0);
    PlayTurns(30);
    // All 40 turns are counted, 44,100 frames or 88,200 bytes, including those played while the
    // lock was taken.
    EXPECT_EQ(GetStreamPosition(0), 2u * heard.size());
    EXPECT_EQ(FirstMismatch(heard, [](std::int64_t frame) { return 1 + frame % 30000; }), -1)
        << "the skipped turns' bytes are refilled by the next";
}

TEST_F(StreamTest, StartingAnotherFileOnAPlayingChannelStopsTheFirst) {
    std::string first = WriteRamp("first.wav", 30000, 1);
    std::string second = WriteRamp("second.wav", 30000, -1, -1);
    ASSERT_EQ(OpenStream(0, first.c_str(), 0), 1);
    ASSERT_EQ(StartStream(0, 1, 0, 0, 0), 1);
    ASSERT_EQ(QueueStreamFile(0, second.c_str(), 1, 0), 1);
    PlayTurns(3);
    // Opening replaces the playing stream at once and drops its queue. Offset 10 is frame 5 of the
    // falling ramp, so the new file begins at -6 and has 29,995 frames left.
    ASSERT_EQ(OpenStream(0, second.c_str(), 2 * 5), 1);
    EXPECT_EQ(IsStreamPlaying(0), 0) << "opened, not started";
    heard.clear();
    PlayTurn();
    EXPECT_EQ(FirstMismatch(heard, [](std::int64_t) { return 0; }), -1) << "the first file is gone";
    ASSERT_EQ(StartStream(0, 0, 0, 0, 0), 1);
    heard.clear();
    // 44,100 frames go past the end of the unlooped file; a queue entry left over from before
    // would be heard there instead of silence.
    PlayTurns(40);
    EXPECT_EQ(FirstMismatch(heard, [](std::int64_t frame) { return frame < 29995 ? -6 - frame : 0; }), -1)
        << "the old queue was forgotten";
}

TEST_F(StreamTest, ControlsReachTheStreamsBuffer) {
    // A step of 0 makes every sample 20000, so the output depends on volume and pan alone,
    // whatever the frequency or position.
    std::string path = WriteRamp("loop.wav", 30000, 20000, 0);
    ASSERT_EQ(OpenStream(0, path.c_str(), 0), 1);
    ASSERT_EQ(StartStream(0, 1, -600, SoundPanLeft, 0), 1);
    std::vector<std::int16_t> out(4);
    HeadlessRunAudio(out);
    EXPECT_EQ(out, (std::vector<std::int16_t>{10023, 0, 10023, 0}));
    ASSERT_EQ(SetStreamVolume(0, 0), 1);
    ASSERT_EQ(SetStreamPan(0, SoundPanRight), 1);
    ASSERT_EQ(SetStreamFrequency(0, 44100), 1);
    // The clock isn't advanced between the two mixes: the new settings act on the very next
    // samples, without a refill.
    HeadlessRunAudio(out);
    EXPECT_EQ(out, (std::vector<std::int16_t>{0, 20000, 0, 20000}));
    EXPECT_EQ(SetStreamVolume(1, 0), 0) << "nothing open there";
    EXPECT_EQ(SetStreamVolume(4, 0), 0);
}

TEST_F(StreamTest, TheOpenStepReportsWhatFailed) {
    std::string good = WriteRamp("good.wav", 100, 1);
    std::vector<std::uint8_t> wave = ReadWholeFile(good);
    std::vector<std::uint8_t> float32 = wave;
    // Byte 20 is the low byte of the format tag: 12 bytes of RIFF header and 8 of chunk header
    // come before it.
    float32[20] = 3;   // format tag: IEEE float
    std::vector<std::uint8_t> noData = wave;
    // 12 + 8 + 16 = 36 bytes end the file right after the format chunk, before the data chunk's
    // header.
    noData.resize(36);
    std::vector<std::uint8_t> notWave = wave;
    // Bytes 8 to 11 hold the form type, WAVE in a valid file; the RIFF mark in front is kept.
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    WriteWholeFile(folder.File("float.wav"), float32);
    WriteWholeFile(folder.File("nodata.wav"), noData);
    WriteWholeFile(folder.File("notwave.wav"), notWave);

    struct Case { const char* what; std::string path; std::int32_t offset; StreamOpenResult result; };
    // The good file has 100 frames, 200 bytes: offset 198 still leaves one frame to play, 200
    // leaves none.
    const Case cases[] = {
        {"a good file", good, 0, StreamOpenOk},
        {"the last frame", good, 2 * 99, StreamOpenOk},
        {"missing", folder.File("missing.wav"), 0, StreamOpenNoFile},
        {"not PCM", folder.File("float.wav"), 0, StreamOpenNotPcm},
        {"not a WAVE file", folder.File("notwave.wav"), 0, StreamOpenNotPcm},
        {"no data chunk", folder.File("nodata.wav"), 0, StreamOpenNoData},
        {"offset at the end of the data", good, 2 * 100, StreamOpenNoData},
        {"negative offset", good, -2, StreamOpenNoData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // OpenStreamFile names the reason; OpenStream and QueueStreamFile reduce it to 1 or 0.
        EXPECT_EQ(OpenStreamFile(0, c.path.c_str(), c.offset), c.result);
        EXPECT_EQ(OpenStream(1, c.path.c_str(), c.offset), c.result == StreamOpenOk ? 1 : 0);
        EXPECT_EQ(StartStream(1, 0, 0, 0, 0), c.result == StreamOpenOk ? 1 : 0) << "a failed open leaves it empty";
        EXPECT_EQ(QueueStreamFile(2, c.path.c_str(), 1, c.offset), c.result == StreamOpenOk ? 1 : 0);
    }
    EXPECT_EQ(QueueStreamFile(2, std::string(MaxStreamPath, 'a').c_str(), 1, 0), 0) << "path too long";

    CloseSoundDevice();
    // With the timer running, the missing device is the one thing left to fail. The lines below
    // turn this round: a device, but no timer.
    ASSERT_EQ(StartStreamTimer(), 1);
    EXPECT_EQ(OpenStreamFile(0, good.c_str(), 0), StreamOpenNoBuffer) << "no device";
    StopAllStreams();
    ASSERT_EQ(OpenSoundDevice(0, 0, 2, 22050, 16), 1);
    EXPECT_EQ(OpenStream(0, good.c_str(), 0), 0) << "no timer";
}

TEST_F(StreamTest, StoppingAllStopsTheTimerAndEveryChannel) {
    std::string path = WriteRamp("loop.wav", 30000, 1);
    for (std::int32_t channel = 0; channel < MaxStreamChannels; ++channel) {
        ASSERT_EQ(OpenStream(channel, path.c_str(), 0), 1);
        ASSERT_EQ(StartStream(channel, 1, 0, 0, 0), 1);
    }
    PlayTurns(2);
    StopAllStreams();
    // Stopping the streams also ends the timer, which is why a channel can't be opened again until
    // StartStreamTimer has run.
    EXPECT_FALSE(HeadlessDeviceState().timerRunning);
    for (std::int32_t channel = 0; channel < MaxStreamChannels; ++channel) EXPECT_EQ(IsStreamPlaying(channel), 0);
    heard.clear();
    PlayTurn();
    EXPECT_EQ(FirstMismatch(heard, [](std::int64_t) { return 0; }), -1);
    EXPECT_EQ(OpenStream(0, path.c_str(), 0), 0) << "the timer is off";
    EXPECT_EQ(StartStreamTimer(), 1);
    EXPECT_EQ(OpenStream(0, path.c_str(), 0), 1);
}
