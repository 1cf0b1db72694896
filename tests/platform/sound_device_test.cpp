// The sound device list and opening the device.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "platform/headless/headless_host.h"
#include "platform/sound.h"
#include "platform_reset.h"

namespace {

class SoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { ResetPlatformForTest(); }
    void TearDown() override { ResetPlatformForTest(); }
};

// More devices than the table takes, so that the list has to stop at MaxSoundDevices.
std::int32_t ManyDevices() { return 20; }

// Names repeat every four devices: 1 and 5 are both "Output 1", while 3 is "Output 3". That gives
// the test a pair with equal names and a pair with different ones.
bool NumberedName(std::int32_t index, char* name, std::size_t capacity) {
    if (index == 2) return false;   // a device the host cannot name
    std::snprintf(name, capacity, "Output %d", index % 4);
    return true;
}

}  // namespace

TEST_F(SoundDeviceTest, ListsTheHostsDevicesWithTheDefaultFirst) {
    InitSoundDevices();
    ASSERT_EQ(SoundDeviceCount, 1);
    EXPECT_STREQ(SoundDeviceTable[0].description, "Headless sound sink");
    EXPECT_STREQ(SoundDeviceTable[0].module, "headless");
    EXPECT_EQ(std::memcmp(SoundDeviceTable[0].guid, SoundDeviceRecord{}.guid, 16), 0) << "the default's id is zero";

    HostBackend host = HeadlessHost;
    host.audioDeviceCount = ManyDevices;
    host.audioDeviceName = NumberedName;
    // Points at a local, so it is put back at the end of the test, before the local goes away and
    // TearDown resets the platform.
    Host = &host;
    InitSoundDevices();
    ASSERT_EQ(SoundDeviceCount, MaxSoundDevices);
    // The device without a name keeps its place and gets one made from its index plus 1. Later
    // entries do not move up, so index 5 is still the host's device 5.
    EXPECT_STREQ(SoundDeviceTable[2].description, "Sound device 3");
    EXPECT_STREQ(SoundDeviceTable[5].description, "Output 1");
    // The ids are compared as 16 raw bytes. They depend on the name and not on the position in the
    // list.
    EXPECT_EQ(std::memcmp(SoundDeviceTable[1].guid, SoundDeviceTable[5].guid, 16), 0) << "same name, same id";
    EXPECT_NE(std::memcmp(SoundDeviceTable[1].guid, SoundDeviceTable[3].guid, 16), 0);
    EXPECT_NE(std::memcmp(SoundDeviceTable[1].guid, SoundDeviceTable[0].guid, 16), 0);
    Host = &HeadlessHost;
}

TEST_F(SoundDeviceTest, OpensOnlyWhatTheMixerCanFeed) {
    InitSoundDevices();
    struct Case { const char* what; std::int32_t kind, device, channels, rate, bits; std::int32_t opened; };
    // The headless host lists a single device, so device 1 is already beyond the end.
    constexpr Case cases[] = {
        {"the game's format", 0, 0, 2, 22050, 16, 1},
        {"mono", 0, 0, 1, 44100, 16, 1},
        {"another kind", 1, 0, 2, 22050, 16, 0},
        {"a device beyond the list", 0, 1, 2, 22050, 16, 0},
        {"a negative device", 0, -1, 2, 22050, 16, 0},
        {"8-bit output", 0, 0, 2, 22050, 8, 0},
        {"three channels", 0, 0, 3, 22050, 16, 0},
        {"no rate", 0, 0, 2, 0, 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OpenSoundDevice(c.kind, c.device, c.channels, c.rate, c.bits), c.opened);
        // Checked after refusals as well. The mono case leaves the device open and the next case
        // is refused, so a failed open must also close what was open before.
        EXPECT_EQ(HeadlessDeviceState().audioOpen, c.opened == 1);
        EXPECT_EQ(SoundDeviceOpen, static_cast<std::uint32_t>(c.opened));
        if (c.opened) {
            EXPECT_EQ(HeadlessDeviceState().audioFormat.channels, c.channels);
        }
    }
    ReleaseSoundSystem();
    EXPECT_FALSE(HeadlessDeviceState().audioOpen);
    // Releasing the sound system empties the device list too, so InitSoundDevices has to run again
    // before devices can be looked up.
    EXPECT_EQ(SoundDeviceCount, 0);
}
