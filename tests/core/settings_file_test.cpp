/*
 * Runs the settings file through real reads and writes in a temporary folder and compares raw byte
 * images of the config block, so a change in a field a test does not name still shows. The fixture
 * resets the data file state and the global GameConfig around each test and points both game roots
 * at that folder. Some tests go through SaveConfigFile and LoadConfigFile, while the clamping test
 * hands bytes straight to ApplyConfigFileBytes and checks the result by offset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "draw/config_block.h"
#include "core/data_files.h"
#include "core/settings_file.h"
#include "support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the object's memory as it lies, so an index into the result is a byte offset in
// ConfigBlock, and padding would count in a comparison too.
Bytes BytesOf(const ConfigBlock& config) {
    Bytes bytes(sizeof config);
    std::memcpy(bytes.data(), &config, sizeof config);
    return bytes;
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDataFileState();
        ResetGameConfig();
        std::filesystem::create_directories(folder_.path() + "/Data");
        SetGameRoots(folder_.path().c_str(), folder_.path().c_str());
    }
    // Runs while folder_ still exists, since members are destroyed only with the fixture.
    void TearDown() override {
        ResetDataFileState();
        ResetGameConfig();
    }
    std::string SettingsPath() const { return folder_.File("Data/GAME.CFG"); }
    TempFolder folder_;
};

}  // namespace

// The default image, byte by byte from the settings table.
TEST_F(SettingsFileTest, DefaultsAreTheTablesBytes) {
    // Vector equality compares sizes as well, so this also pins ConfigBlock at 100 bytes. Offsets
    // not set below must be zero.
    Bytes expected(100, 0);
    expected[0] = 0xB1;   // 110,001 = 0x0001ADB1
    expected[1] = 0xAD;
    expected[2] = 0x01;
    expected[21] = 1;     // stereo
    expected[22] = 1;     // ride music
    expected[23] = 255;   // display not chosen
    expected[25] = 1;     // grid lines
    expected[26] = 6;
    expected[27] = 6;
    expected[28] = 2;
    // Offsets 31 to 96 are 66 bytes: 33 shortcut pairs of key and modifiers, both 255 when
    // unassigned.
    for (int i = 31; i < 97; ++i) expected[static_cast<std::size_t>(i)] = 255;
    expected[97] = 1;     // edge scrolling
    EXPECT_EQ(BytesOf(DefaultConfigBlock), expected);
    EXPECT_EQ(BytesOf(GameConfig), expected);
}

TEST_F(SettingsFileTest, SavedSettingsReadBackAndMarkTheCurrency) {
    GameConfig.displaySetting = 2;
    GameConfig.currencySetting = 4;
    GameConfig.shortcutKeys[3][0] = 0x13;
    GameConfig.shortcutKeys[3][1] = 0;
    GameConfig.soundDeviceGuid[15] = 0x9C;
    GameConfig.cursorProbeState = 2;
    // Copied before the save, so the file is checked against the values that were set.
    ConfigBlock saved = GameConfig;
    SaveConfigFile();
    EXPECT_EQ(ReadWholeFile(SettingsPath()), BytesOf(saved));
    EXPECT_FALSE(std::filesystem::exists(SettingsPath() + ".tmp"));
    // Back to defaults, so the values compared below can only have come from the file.
    ResetGameConfig();
    LoadConfigFile();
    // Loading sets the top bit of the currency byte: 4 is saved, 0x84 is in memory afterwards.
    saved.currencySetting |= 0x80;
    EXPECT_EQ(BytesOf(GameConfig), BytesOf(saved));
}

TEST_F(SettingsFileTest, WrongVersionMissingAndShortFiles) {
    // The default is 1, so a load that fell back to defaults instead of leaving the block alone
    // would be noticed.
    GameConfig.edgeScrolling = 0;   // stands for values in force before the read
    ConfigBlock before = GameConfig;
    LoadConfigFile();
    EXPECT_EQ(BytesOf(GameConfig), BytesOf(before)) << "no file";

    Bytes other = BytesOf(DefaultConfigBlock);
    // Makes the version 110,002. The changed display byte would show up if the rest were applied
    // anyway.
    other[0] = 0xB2;
    other[23] = 1;
    WriteWholeFile(SettingsPath(), other);
    LoadConfigFile();
    EXPECT_EQ(BytesOf(GameConfig), BytesOf(before)) << "another version is ignored whole";

    WriteWholeFile(SettingsPath(), {0xB1, 0xAD});
    LoadConfigFile();
    EXPECT_EQ(BytesOf(GameConfig), BytesOf(before)) << "not even a version";

    Bytes shortFile = BytesOf(DefaultConfigBlock);
    shortFile[21] = 0;   // mono
    shortFile[23] = 3;
    // Keeps offsets 0 to 23, so display is the last byte present. Edge scrolling at 97 and
    // currency at 98 keep their earlier values, yet the currency still gains its 0x80 bit.
    shortFile.resize(24);
    WriteWholeFile(SettingsPath(), shortFile);
    LoadConfigFile();
    ConfigBlock expected = before;
    expected.stereoSound = 0;
    expected.displaySetting = 3;
    expected.currencySetting |= 0x80;
    EXPECT_EQ(BytesOf(GameConfig), BytesOf(expected)) << "a short file fills what it holds";
}

TEST_F(SettingsFileTest, ValuesFromTheFileAreClamped) {
    struct Case {
        const char* what;
        int offset;
        std::uint8_t stored;
        std::uint8_t expected;
    };
    // Out-of-range values are either limited or reset. Currency 0x7F is limited to 9 and then
    // marked, giving 0x89; an unknown display value becomes 255, not the nearest valid one.
    constexpr Case cases[] = {
        {"currency in range", 98, 9, 0x89},
        {"currency past the last", 98, 0x7F, 0x89},
        {"currency with its bit already set", 98, 0x83, 0x83},
        {"display 1024x768", 23, 3, 3},
        {"display unknown", 23, 4, 255},
        {"display not chosen", 23, 255, 255},
        {"sound quality", 28, 7, 2},
        {"vehicle sound limit", 26, 200, 6},
        {"effect sound limit", 27, 7, 6},
        {"effect sound limit in range", 27, 0, 0},
        {"shortcut key with unknown modifiers", 31 + 2 * 5 + 1, 4, 255},
        {"shortcut key 0", 31 + 2 * 6, 0, 255},
        {"shortcut key with Shift and Ctrl", 31 + 2 * 7 + 1, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = BytesOf(DefaultConfigBlock);
        for (int key = 0; key < ShortcutKeyCount; ++key) {
            // Gives every shortcut a valid key without modifiers. The default 255 would hide
            // whether a bad pair had really been cleared.
            file[static_cast<std::size_t>(31 + 2 * key)] = static_cast<std::uint8_t>(0x41 + key);
            file[static_cast<std::size_t>(32 + 2 * key)] = 0;
        }
        file[static_cast<std::size_t>(c.offset)] = c.stored;
        ConfigBlock config = DefaultConfigBlock;
        ASSERT_TRUE(ApplyConfigFileBytes(file, config));
        Bytes got = BytesOf(config);
        EXPECT_EQ(got[static_cast<std::size_t>(c.offset)], c.expected);
        if (c.offset >= 31 && c.offset < 97 && c.expected == 255) {
            // Either byte of a pair leads to the same index: offset 42 gives (42 - 31) / 2 = 5,
            // whose pair is at 41 and 42.
            int pair = (c.offset - 31) / 2;
            EXPECT_EQ(got[static_cast<std::size_t>(31 + 2 * pair)], 255) << "the whole pair is cleared";
            EXPECT_EQ(got[static_cast<std::size_t>(32 + 2 * pair)], 255);
        }
    }
}

TEST_F(SettingsFileTest, FailedSaveKeepsTheOldFile) {
    SaveConfigFile();
    Bytes old = ReadWholeFile(SettingsPath());
    std::filesystem::create_directories(SettingsPath() + ".tmp");   // the temporary file cannot be made
    // Differs from the 255 already on disk, so a write that got through would change the file.
    GameConfig.displaySetting = 0;
    SaveConfigFile();
    EXPECT_EQ(ReadWholeFile(SettingsPath()), old);
}
