// The mixer's arithmetic against samples worked out by hand: gains of 65,536 × 10^(dB/20)
// rounded, applied as (sample × gain) >> 16; linear interpolation with a 15-bit fraction.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/sound_mixer.h"
#include "sound_test_support.h"

namespace {

// Each test gets a freshly reset platform and an open stereo device at 22,050 Hz and 16 bits, so a
// buffer at that rate plays one source frame per output frame and results can be compared sample
// by sample. A failed ASSERT in SetUp keeps the test body from running without a device.
class SoundMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatformForTest();
        ASSERT_EQ(OpenSoundDevice(0, 0, 2, 22050, 16), 1);
    }
    void TearDown() override { CloseSoundAndReset(); }
};

// Sizes the buffer to exactly the bytes given, so playback ends or wraps right after the last
// sample. The `true` asks for volume, pan and frequency controls. The checks are EXPECT because
// ASSERT can't be used in a function that returns a value.
SoundBufferHandle MakeBuffer(const WaveFormat& format, const std::vector<std::uint8_t>& bytes) {
    SoundBufferHandle buffer = CreateSoundBuffer(format, bytes.size(), true);
    EXPECT_NE(buffer, NoSoundBuffer);
    EXPECT_TRUE(WriteSoundBuffer(buffer, 0, bytes));
    return buffer;
}

SoundBufferHandle MakeMono16(const std::vector<std::int16_t>& samples, std::uint32_t rate = 22050) {
    return MakeBuffer(MakePcmFormat(1, rate, 16), Pcm16(samples));
}

// Left samples of interleaved stereo.
std::vector<std::int16_t> Lefts(const std::vector<std::int16_t>& stereo) {
    // The right samples are skipped by stepping two at a time, so the input has to start on a left
    // sample.
    std::vector<std::int16_t> left;
    for (std::size_t index = 0; index < stereo.size(); index += 2) left.push_back(stereo[index]);
    return left;
}

}  // namespace

TEST(SoundGain, FollowsTheDecibelScale) {
    struct Case { std::int32_t hundredthsDb; std::int32_t gain; };
    // -600 is -6 dB: 65,536 × 10^(-0.3) = 32,845.8, rounded to 32,846. -9999 still gives 0.656,
    // rounded to 1. The formula would round -10000 up to 1 as well, so 0 there shows that silence
    // is a case of its own. A positive value is held at full gain.
    constexpr Case cases[] = {
        {0, 65536}, {100, 65536}, {-100, 58409}, {-600, 32846}, {-2000, 6554}, {-9999, 1},
        {-10000, 0}, {-20000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hundredthsDb);
        EXPECT_EQ(SoundGainOfAttenuation(c.hundredthsDb), c.gain);
    }
}

TEST_F(SoundMixerTest, VolumeAndPanAttenuateEachSide) {
    struct Case { const char* what; std::int16_t sample; std::int32_t volume; std::int32_t pan; std::int16_t left; std::int16_t right; };
    // Worked example: 20000 × 32,846 / 65,536 = 10,023.8, cut to 10023, while the shift takes
    // -10,023.8 down to -10024. A pan adds its attenuation to one side only: volume -300 with pan
    // 300 makes -600 on the left and -300 on the right, hence 10023 and 14158. A sum of -10100 is
    // past the silence limit and gives 0.
    constexpr Case cases[] = {
        {"full and centred", 20000, 0, 0, 20000, 20000},
        {"6 dB down", 20000, -600, 0, 10023, 10023},
        {"negative samples round down", -20000, -600, 0, -10024, -10024},
        {"pan left takes 6 dB off the right", 20000, 0, -600, 20000, 10023},
        {"pan right takes 6 dB off the left", 20000, 0, 600, 10023, 20000},
        {"volume and pan add up", 20000, -300, 300, 10023, 14158},
        {"silent", 20000, -10000, 0, 0, 0},
        {"hard left", 20000, 0, -10000, 20000, 0},
        {"the sum below silence is silence", 20000, -200, -9900, 15886, 0},
        {"out of range values are clamped", 20000, 500, 20000, 0, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All 64 samples are equal and the buffer loops, so every output frame must show the same
        // pair whatever the play position.
        SoundBufferHandle buffer = MakeMono16(std::vector<std::int16_t>(64, c.sample));
        ASSERT_TRUE(SetSoundBufferVolume(buffer, c.volume));
        ASSERT_TRUE(SetSoundBufferPan(buffer, c.pan));
        ASSERT_TRUE(PlaySoundBuffer(buffer, true));
        // The argument counts interleaved samples, so 8 are four stereo frames.
        std::vector<std::int16_t> out = MixFromSink(8);
        for (std::size_t frame = 0; frame < 4; ++frame) {
            EXPECT_EQ(out[frame * 2], c.left);
            EXPECT_EQ(out[frame * 2 + 1], c.right);
        }
        // The looping buffer would otherwise go on sounding and be added to the next case's
        // output.
        ReleaseSoundBuffer(buffer);
    }
}

TEST_F(SoundMixerTest, FrequencyResamplesWithLinearInterpolation) {
    std::vector<std::int16_t> ramp;
    // The step of 21 is odd, so a half-way point always has a fraction to round, and the largest
    // value, 999 × 21 = 20979, still fits 16 bits.
    for (int index = 0; index < 1000; ++index) ramp.push_back(static_cast<std::int16_t>(index * 21));
    SoundBufferHandle buffer = MakeMono16(ramp);

    // At twice the device's rate the position moves two source frames per output frame: output n
    // reads source 2n, worth 42n, and the 1,000 frames last for 500 outputs.
    ASSERT_TRUE(SetSoundBufferFrequency(buffer, 44100));
    ASSERT_TRUE(PlaySoundBuffer(buffer, false));
    std::vector<std::int16_t> doubled = Lefts(MixFromSink(2 * 600));   // more than one mixing chunk
    for (int frame = 0; frame < 500; ++frame) ASSERT_EQ(doubled[frame], frame * 42) << frame;
    for (int frame = 500; frame < 600; ++frame) ASSERT_EQ(doubled[frame], 0) << "ended at " << frame;
    EXPECT_FALSE(IsSoundBufferPlaying(buffer));

    // Half speed: every other output sample lies half-way, 10.5 rounding down to 10.
    ASSERT_TRUE(SetSoundBufferFrequency(buffer, 11025));
    // The buffer ran to its end above, so this play starts from its first frame again, now at the
    // new rate.
    ASSERT_TRUE(PlaySoundBuffer(buffer, false));
    std::vector<std::int16_t> halved = Lefts(MixFromSink(2 * 600));
    for (int frame = 0; frame < 600; ++frame) {
        // Output 3 lies at source 1.5, between 21 and 42: 31.5 becomes 31, which is 1 × 21 + 10.
        ASSERT_EQ(halved[frame], frame / 2 * 21 + (frame % 2) * 10) << frame;
    }

    ReleaseSoundBuffer(buffer);
    buffer = MakeMono16(ramp, 11025);   // its own rate is half the output's
    // SoundFrequencyOwn selects the rate in the buffer's format, 11,025 Hz, so the output is the
    // same half-speed ramp as above without a rate being named.
    ASSERT_TRUE(SetSoundBufferFrequency(buffer, SoundFrequencyOwn));
    ASSERT_TRUE(PlaySoundBuffer(buffer, false));
    EXPECT_EQ(Lefts(MixFromSink(8)), (std::vector<std::int16_t>{0, 10, 21, 31}));
}

TEST_F(SoundMixerTest, OnceBuffersStopAtTheEndAndLoopsInterpolateAcrossTheWrap) {
    SoundBufferHandle once = MakeMono16({0, 1000});
    ASSERT_TRUE(SetSoundBufferFrequency(once, 11025));
    ASSERT_TRUE(PlaySoundBuffer(once, false));
    // The positions are 0, 0.5, 1 and 1.5. A buffer played once has nothing after its last frame,
    // so 1.5 repeats 1000 instead of sliding towards 0; then come zeros.
    EXPECT_EQ(Lefts(MixFromSink(2 * 6)), (std::vector<std::int16_t>{0, 500, 1000, 1000, 0, 0}));
    EXPECT_FALSE(IsSoundBufferPlaying(once));
    EXPECT_EQ(SoundBufferPlayCursor(once), 0u) << "a finished buffer starts again from the beginning";
    ASSERT_TRUE(PlaySoundBuffer(once, false));
    EXPECT_EQ(Lefts(MixFromSink(2 * 2)), (std::vector<std::int16_t>{0, 500}));
    ReleaseSoundBuffer(once);

    SoundBufferHandle loop = MakeMono16({0, 1000});
    ASSERT_TRUE(SetSoundBufferFrequency(loop, 11025));
    ASSERT_TRUE(PlaySoundBuffer(loop, true));
    // Here position 1.5 lies between the last frame, 1000, and the first, 0, so it gives 500, and
    // the next output is the first frame again.
    EXPECT_EQ(Lefts(MixFromSink(2 * 6)), (std::vector<std::int16_t>{0, 500, 1000, 500, 0, 500}));
    EXPECT_TRUE(IsSoundBufferPlaying(loop));
    StopSoundBuffer(loop);
    EXPECT_EQ(Lefts(MixFromSink(2 * 2)), (std::vector<std::int16_t>{0, 0}));
}

TEST_F(SoundMixerTest, TheSumSaturatesAtSixteenBits) {
    struct Case { std::int16_t a; std::int16_t b; std::int16_t sum; };
    // The sum has to be formed in more than 16 bits before it is clamped: 30000 + 30000 = 60000
    // would wrap to a negative number in 16 bits. The last two rows show that sums within range
    // pass unchanged.
    constexpr Case cases[] = {{30000, 30000, 32767}, {-30000, -30000, -32768}, {30000, -10000, 20000}, {32767, 0, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sum);
        SoundBufferHandle first = MakeMono16(std::vector<std::int16_t>(16, c.a));
        SoundBufferHandle second = MakeMono16(std::vector<std::int16_t>(16, c.b));
        // Both buffers are started before the one mix below, so they are added from their first
        // frames on.
        PlaySoundBuffer(first, true);
        PlaySoundBuffer(second, true);
        EXPECT_EQ(MixFromSink(4), (std::vector<std::int16_t>{c.sum, c.sum, c.sum, c.sum}));
        ReleaseSoundBuffer(first);
        ReleaseSoundBuffer(second);
    }
}

TEST_F(SoundMixerTest, EightBitAndStereoSources) {
    SoundBufferHandle eight = MakeBuffer(MakePcmFormat(1, 22050, 8), {192, 64, 128, 255});
    PlaySoundBuffer(eight, false);
    // 8-bit samples are unsigned around 128 and are scaled by 256: (192 - 128) × 256 = 16384, (255
    // - 128) × 256 = 32512, and 128 itself is silence.
    EXPECT_EQ(Lefts(MixFromSink(2 * 5)), (std::vector<std::int16_t>{16384, -16384, 0, 32512, 0}));
    ReleaseSoundBuffer(eight);

    SoundBufferHandle stereo = MakeBuffer(MakePcmFormat(2, 22050, 16), Pcm16({1000, -1000, 3000, 500}));
    SetSoundBufferPan(stereo, -600);
    PlaySoundBuffer(stereo, false);
    // Only the right side loses 6 dB: -1000 becomes -501.2, rounded down to -502, and 500 becomes
    // 250.6, cut to 250.
    EXPECT_EQ(MixFromSink(6), (std::vector<std::int16_t>{1000, -502, 3000, 250, 0, 0}));
    ReleaseSoundBuffer(stereo);

    // A mono device: stereo sources are averaged, pans do nothing, volume still counts.
    ASSERT_EQ(OpenSoundDevice(0, 0, 1, 22050, 16), 1);
    stereo = MakeBuffer(MakePcmFormat(2, 22050, 16), Pcm16({1000, -1000, 3000, 1000}));
    SoundBufferHandle mono = MakeMono16({1000, 1000});
    SetSoundBufferPan(stereo, -10000);
    SetSoundBufferVolume(mono, -600);
    PlaySoundBuffer(stereo, false);
    PlaySoundBuffer(mono, false);
    // The stereo frames average to 0 and 2000 in spite of the hard left pan, and the mono source
    // adds 1000 at -6 dB, 501. With one channel, three samples are three frames.
    EXPECT_EQ(MixFromSink(3), (std::vector<std::int16_t>{501, 2501, 0}));
}

TEST_F(SoundMixerTest, DuplicatesShareTheDataAndOutliveTheOriginal) {
    SoundBufferHandle original = MakeMono16({100, 200, 300});
    ASSERT_TRUE(SetSoundBufferVolume(original, -600));
    SoundBufferHandle copy = DuplicateSoundBuffer(original);
    ASSERT_NE(copy, NoSoundBuffer);
    // Comparing the addresses, not the contents, proves that the two handles use the same bytes.
    EXPECT_EQ(SoundBufferData(copy).data(), SoundBufferData(original).data());
    ReleaseSoundBuffer(original);
    // A released handle yields empty data, yet the bytes stay alive as long as the duplicate uses
    // them.
    EXPECT_TRUE(SoundBufferData(original).empty());
    ASSERT_TRUE(PlaySoundBuffer(copy, false));
    EXPECT_EQ(Lefts(MixFromSink(2 * 4)), (std::vector<std::int16_t>{50, 100, 150, 0})) << "the duplicate keeps the volume";
}

TEST_F(SoundMixerTest, RefusesWhatItCannotPlay) {
    // One value is wrong in each call: three channels, 24 bits, a rate of 50 Hz, and 3 bytes where
    // a stereo 16-bit frame needs 4.
    EXPECT_EQ(CreateSoundBuffer(MakePcmFormat(3, 22050, 16), 64, true), NoSoundBuffer);
    EXPECT_EQ(CreateSoundBuffer(MakePcmFormat(1, 22050, 24), 64, true), NoSoundBuffer);
    EXPECT_EQ(CreateSoundBuffer(MakePcmFormat(1, 50, 16), 64, true), NoSoundBuffer);
    EXPECT_EQ(CreateSoundBuffer(MakePcmFormat(2, 22050, 16), 3, true), NoSoundBuffer) << "no whole frame";

    SoundBufferHandle plain = CreateSoundBuffer(MakePcmFormat(1, 22050, 16), 64, false);
    ASSERT_NE(plain, NoSoundBuffer);
    EXPECT_FALSE(SetSoundBufferVolume(plain, -600)) << "a plain buffer has no controls";
    EXPECT_FALSE(WriteSoundBuffer(plain, 0, std::vector<std::uint8_t>(66, 0))) << "more than it holds";
    EXPECT_FALSE(PlaySoundBuffer(plain + 1, false)) << "an unknown handle";

    std::vector<SoundBufferHandle> made;
    // Duplicates until the mixer refuses. `plain` holds one entry itself, which leaves
    // MaxSoundBuffers - 1 for the copies, so duplicates take up table entries though they share
    // data.
    for (SoundBufferHandle buffer; (buffer = DuplicateSoundBuffer(plain)) != NoSoundBuffer;) made.push_back(buffer);
    EXPECT_EQ(made.size(), static_cast<std::size_t>(MaxSoundBuffers - 1)) << "the table is full";

    CloseSoundDevice();
    EXPECT_TRUE(SoundBufferData(plain).empty()) << "closing the device releases every buffer";
    // The same format was accepted above, so the closed device is the reason for the refusal.
    EXPECT_EQ(CreateSoundBuffer(MakePcmFormat(1, 22050, 16), 64, true), NoSoundBuffer) << "no device";
}
