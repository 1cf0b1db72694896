// The sample bank's format, its checks, and sample buffers made from a bank in a temp folder.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/sound_bank.h"
#include "sound_test_support.h"
#include "support/temp_folder.h"

namespace {

// Copies the bytes because the offsets need not be aligned; sample 1 starts at 38, for example.
// The bounds are not checked here, so offset + 4 must lie within the bank.
std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::uint32_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Mono 16-bit data: two samples in 4 bytes here and one in 2 bytes below. The sizes and offsets
// expected in the tests follow from these lengths.
const std::vector<std::uint8_t> FirstPcm = Pcm16({1000, 2000});
const std::vector<std::uint8_t> SecondPcm = Pcm16({-3000});

// With the default of 0 the bank has its natural 62 bytes. A larger number pads it to exactly that
// size, and one that is too small gives an empty result.
std::vector<std::uint8_t> TwoSampleBank(std::size_t padded = 0) {
    const SampleBankEntry samples[] = {
        {.format = MakePcmFormat(1, 22050, 16), .pcm = FirstPcm},
        {.format = MakePcmFormat(1, 11025, 16), .pcm = SecondPcm},
    };
    return EncodeSampleBank(samples, padded);
}

// Game-owned records live in fixed tables; these stand in for them.
SampleChannel Channels[4];

class SampleBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatformForTest();
        // The records are global, so whatever the last test left in them is wiped before a new
        // bank is opened.
        for (SampleChannel& channel : Channels) channel = SampleChannel{};
        bankPath = folder.File("ZPS1.DAT");
        WriteWholeFile(bankPath, TwoSampleBank(4096));
        // The device is stereo at 22050 Hz. MixFromSink therefore returns left and right values in
        // turn, and sample 0 plays at one sample per output frame.
        ASSERT_EQ(OpenSoundDevice(0, 0, 2, 22050, 16), 1);
        ASSERT_EQ(OpenSampleFile(bankPath.c_str()), 1);
    }
    void TearDown() override { CloseSoundAndReset(); }
    TempFolder folder;
    std::string bankPath;
};

}  // namespace

TEST(SampleBankFormat, LaysSamplesOutAfterTheOffsetTable) {
    std::vector<std::uint8_t> bank = TwoSampleBank();
    // 4 count + 2 × 4 offsets = 12; sample 0: 4 + 18 + 4 bytes = 26, so sample 1 starts at 38.
    ASSERT_EQ(bank.size(), 38u + 22u + 2u);
    EXPECT_EQ(U32At(bank, 0), 2u);
    EXPECT_EQ(U32At(bank, 4), 12u);
    EXPECT_EQ(U32At(bank, 8), 38u);
    EXPECT_EQ(U32At(bank, 12), 4u) << "the first sample's length";
    EXPECT_EQ(bank[16], 1) << "PCM";
    EXPECT_EQ(U32At(bank, 20), 22050u);
    // One 16-bit mono frame is 2 bytes, so 22050 frames a second make 44100 bytes.
    EXPECT_EQ(U32At(bank, 24), 44100u) << "average bytes per second";
    EXPECT_EQ(bank[28], 2) << "block align";
    EXPECT_EQ(bank[30], 16) << "bits";
    EXPECT_EQ(bank[34], 1000 & 0xFF) << "the data follows the 18-byte format";
    EXPECT_EQ(U32At(bank, 38), 2u);
    // Sample 1 has its length at 38 and its format at 42. The rate lies 4 bytes into the format,
    // which is offset 46.
    EXPECT_EQ(U32At(bank, 38 + 8), 11025u);

    EXPECT_EQ(TwoSampleBank(4096).size(), 4096u);
    // One byte less than the 62 that the two samples need. The encoder returns nothing rather than
    // a cut bank.
    EXPECT_TRUE(TwoSampleBank(61).empty()) << "does not fit the padded size";

    SampleBankEntry entry;
    ASSERT_TRUE(ReadSampleBankEntry(bank, 1, entry));
    EXPECT_EQ(entry.format.samplesPerSec, 11025u);
    EXPECT_EQ(std::vector<std::uint8_t>(entry.pcm.begin(), entry.pcm.end()), SecondPcm);
}

TEST(SampleBankFormat, RefusesEntriesThatDoNotCheckOut) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<std::uint8_t>& bank);
        std::uint32_t index;
        bool accepted;
    };
    // The damaged values sit right at the limits of the 62-byte bank. A count of 15 needs 4 + 60 =
    // 64 bytes. Offset 41 plus the 22 header bytes ends at 63, as does a length of 3 at 38 + 22.
    // The two huge values catch 32-bit sums that wrap: 60 + 0xFFFFFFF0 would come out as 44 and
    // seem to fit. A length of 1 is less than the 2-byte frame, and a block size of 4 contradicts
    // 16-bit mono.
    const Case cases[] = {
        {"intact", [](std::vector<std::uint8_t>&) {}, 1, true},
        {"index beyond the bank", [](std::vector<std::uint8_t>&) {}, 2, false},
        {"count larger than the offset table", [](std::vector<std::uint8_t>& b) { PutU32(b, 0, 15); }, 0, false},
        {"count near 4 GiB", [](std::vector<std::uint8_t>& b) { PutU32(b, 0, 0xFFFF'FFFF); }, 0, false},
        {"offset past the end", [](std::vector<std::uint8_t>& b) { PutU32(b, 8, 1000); }, 1, false},
        {"offset leaving no room for the header", [](std::vector<std::uint8_t>& b) { PutU32(b, 8, 41); }, 1, false},
        {"length one byte past the end", [](std::vector<std::uint8_t>& b) { PutU32(b, 38, 3); }, 1, false},
        {"length near 4 GiB", [](std::vector<std::uint8_t>& b) { PutU32(b, 38, 0xFFFF'FFF0); }, 1, false},
        {"length without a whole frame", [](std::vector<std::uint8_t>& b) { PutU32(b, 38, 1); }, 1, false},
        {"not PCM", [](std::vector<std::uint8_t>& b) { b[42] = 2; }, 1, false},
        {"three channels", [](std::vector<std::uint8_t>& b) { b[44] = 3; }, 1, false},
        {"block size that disagrees", [](std::vector<std::uint8_t>& b) { b[54] = 4; }, 1, false},
        {"truncated to the count", [](std::vector<std::uint8_t>& b) { b.resize(3); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a fresh bank, so the damage of one does not carry into the next.
        std::vector<std::uint8_t> bank = TwoSampleBank();
        c.damage(bank);
        SampleBankEntry entry;
        EXPECT_EQ(ReadSampleBankEntry(bank, c.index, entry), c.accepted);
    }
}

TEST_F(SampleBufferTest, ABufferPlaysItsSampleWithItsControls) {
    ASSERT_EQ(CreateSampleBuffer(0, Channels[0], SampleBufferKindControlled, 1), 1);
    EXPECT_EQ(Channels[0].sample, 0);
    EXPECT_EQ(Channels[0].kind, SampleBufferKindControlled);
    EXPECT_EQ(Channels[0].sizeBytes, 4u);

    ASSERT_EQ(PlaySampleBuffer(Channels[0], 2, -600, 0, 0), 1);
    EXPECT_EQ(IsSampleBufferPlaying(Channels[0]), 0) << "mode 2 only sets the controls";
    ASSERT_EQ(PlaySampleBuffer(Channels[0], SamplePlayModeOnce, -600, SoundPanLeft, 0), 1);
    EXPECT_EQ(IsSampleBufferPlaying(Channels[0]), 1);
    // Volume is in hundredths of a decibel: -600 is -6 dB, a factor of about 0.501, which turns
    // 1000 into 501 and 2000 into 1002. Panned fully left, the right values are 0. The third frame
    // is silent because the two samples have been used up.
    EXPECT_EQ(MixFromSink(6), (std::vector<std::int16_t>{501, 0, 1002, 0, 0, 0}));
    EXPECT_EQ(IsSampleBufferPlaying(Channels[0]), 0);

    // At 44100 Hz on a 22050 Hz device each output frame moves on two samples. In a two-sample
    // loop that lands on the first sample every time.
    ASSERT_EQ(PlaySampleBuffer(Channels[0], SamplePlayModeLoop, 0, 0, 44100), 1);
    EXPECT_EQ(MixFromSink(4), (std::vector<std::int16_t>{1000, 1000, 1000, 1000})) << "double speed: every other sample";
    // A frequency of 0 goes back to the sample's own rate. The next mix shows this, with 1000 and
    // then 2000 on the right side alone.
    ASSERT_EQ(SetSampleFrequency(Channels[0], 0), 1);
    ASSERT_EQ(SetSamplePan(Channels[0], SoundPanRight), 1);
    ASSERT_EQ(SetSampleVolume(Channels[0], 0), 1);
    EXPECT_EQ(MixFromSink(4), (std::vector<std::int16_t>{0, 1000, 0, 2000}));

    ASSERT_EQ(CreateSampleBuffer(1, Channels[1], SampleBufferKindPlain, 1), 1);
    EXPECT_EQ(SetSampleVolume(Channels[1], -600), 0) << "a plain buffer has no controls";
    EXPECT_EQ(PlaySampleBuffer(Channels[1], SamplePlayModeOnce, -600, 0, 0), 1) << "but plays";
}

TEST_F(SampleBufferTest, TheSameSampleIsSharedAndOutlivesTheFirstRecord) {
    ASSERT_EQ(CreateSampleBuffer(0, Channels[0], SampleBufferKindControlled, 1), 1);
    ASSERT_EQ(CreateSampleBuffer(0, Channels[1], SampleBufferKindControlled, 1), 1);
    ASSERT_NE(Channels[0].buffer, Channels[1].buffer);
    // The two records have buffers of their own but point at the same audio bytes, so a sample
    // used twice is held once. Releasing the first record must not take the data from the second.
    EXPECT_EQ(SoundBufferData(Channels[0].buffer).data(), SoundBufferData(Channels[1].buffer).data());

    ASSERT_EQ(ReleaseSampleBuffer(Channels[0]), 1);
    EXPECT_EQ(Channels[0].buffer, NoSoundBuffer);
    ASSERT_EQ(PlaySampleBuffer(Channels[1], SamplePlayModeOnce, 0, 0, 0), 1);
    EXPECT_EQ(MixFromSink(4), (std::vector<std::int16_t>{1000, 1000, 2000, 2000}));
}

TEST_F(SampleBufferTest, AStaleRecordTouchesNoOtherBuffer) {
    ASSERT_EQ(CreateSampleBuffer(0, Channels[0], SampleBufferKindControlled, 1), 1);
    SampleChannel stale = Channels[0];   // the game copied a record that it then released
    ReleaseSampleBuffer(Channels[0]);
    ASSERT_EQ(CreateSampleBuffer(1, Channels[1], SampleBufferKindControlled, 1), 1);
    // The point of the test rests on this. With the slot in use again, the old record's buffer
    // number names a live buffer, so the number alone cannot show that the record is out of date.
    ASSERT_EQ(Channels[1].buffer, stale.buffer) << "the slot is used again";
    EXPECT_EQ(PlaySampleBuffer(stale, SamplePlayModeLoop, 0, 0, 0), 0);
    // Releasing the old copy must do nothing to the new owner of the slot, which the last line
    // confirms by playing it.
    ReleaseSampleBuffer(stale);
    EXPECT_EQ(PlaySampleBuffer(Channels[1], SamplePlayModeLoop, 0, 0, 0), 1) << "still there";
}

TEST_F(SampleBufferTest, FailuresLeaveTheRecordEmpty) {
    // The bank holds samples 0 and 1, so 2 is the first index past the end.
    EXPECT_EQ(CreateSampleBuffer(2, Channels[0], SampleBufferKindControlled, 1), 0) << "beyond the bank";
    EXPECT_EQ(CreateSampleBuffer(-1, Channels[0], SampleBufferKindControlled, 1), 0);
    EXPECT_EQ(CreateSampleBuffer(0, Channels[0], 2, 1), 0) << "no such kind";
    EXPECT_EQ(Channels[0].buffer, NoSoundBuffer);
    EXPECT_EQ(PlaySampleBuffer(Channels[0], SamplePlayModeOnce, 0, 0, 0), 0);
    EXPECT_EQ(IsSampleBufferPlaying(Channels[0]), 0);

    ASSERT_EQ(CreateSampleBuffer(0, Channels[0], SampleBufferKindControlled, 1), 1);
    ASSERT_EQ(CreateSampleBuffer(1, Channels[1], SampleBufferKindControlled, 1), 1);
    // No record is passed here, yet both are emptied, so the sound code keeps track of where live
    // records are. A record must stay in its place for as long as it holds a buffer.
    ASSERT_EQ(CloseSampleFile(), 1);
    EXPECT_EQ(Channels[0].buffer, NoSoundBuffer) << "closing the bank empties the live records";
    EXPECT_EQ(Channels[1].buffer, NoSoundBuffer);
    EXPECT_EQ(CreateSampleBuffer(0, Channels[0], SampleBufferKindControlled, 1), 0) << "no bank";

    // Opening the bank again while the device is still open is enough to make buffers once more.
    ASSERT_EQ(OpenSampleFile(bankPath.c_str()), 1);
    ASSERT_EQ(CreateSampleBuffer(0, Channels[2], SampleBufferKindControlled, 1), 1);
    CloseSoundDevice();
    EXPECT_EQ(Channels[2].buffer, NoSoundBuffer) << "closing the device too";
    EXPECT_EQ(CreateSampleBuffer(0, Channels[2], SampleBufferKindControlled, 1), 0) << "no device";
}

TEST_F(SampleBufferTest, RefusesBanksThatCannotBeRead) {
    CloseSampleFile();
    std::vector<std::uint8_t> bank = TwoSampleBank();
    // A count of 100 needs 404 bytes for the count and its offsets, and the file has only 62. It
    // is refused when opened, before any sample is asked for.
    PutU32(bank, 0, 100);
    WriteWholeFile(folder.File("bad.dat"), bank);
    EXPECT_EQ(OpenSampleFile(folder.File("bad.dat").c_str()), 0) << "the offset table does not fit";
    EXPECT_EQ(OpenSampleFile(folder.File("missing.dat").c_str()), 0);
    // Two bytes are not even a whole count.
    WriteWholeFile(folder.File("short.dat"), {1, 0});
    EXPECT_EQ(OpenSampleFile(folder.File("short.dat").c_str()), 0);
}
