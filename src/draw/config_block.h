// The settings image of GAME.CFG (these exact 100 bytes) and its defaults. Any folder above may
// read it; the settings file code in core reads and writes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

inline constexpr std::uint32_t ConfigVersionCurrent = 110'001;
inline constexpr int ShortcutKeyCount = 33;

struct ConfigBlock {
    std::uint32_t configVersion;
    std::uint8_t soundDeviceChosen;        // 1 when the GUID names the chosen device
    std::uint8_t soundDeviceGuid[16];
    std::uint8_t stereoSound;              // 1 stereo, 0 mono
    std::uint8_t rideMusicOn;
    std::uint8_t displaySetting;           // 0 window, 1 640x480, 2 800x600, 3 1024x768, 255 not chosen
    std::uint8_t reserved;
    std::uint8_t gridLinesAlwaysOn;
    std::uint8_t vehicleSoundLimit;
    std::uint8_t effectSoundLimit;
    std::uint8_t soundQuality;             // 0..2
    std::uint8_t measurementUnits;         // 0 imperial, else metric
    std::uint8_t temperatureUnits;         // 0 Celsius, else Fahrenheit
    std::uint8_t shortcutKeys[ShortcutKeyCount][2];   // (key code, modifier bits); 255 none
    std::uint8_t edgeScrolling;
    std::uint8_t currencySetting;          // bits 0-6 the currency, bit 7 taken from a settings file
    std::uint8_t cursorProbeState;
};
static_assert(sizeof(ConfigBlock) == 100);
static_assert(offsetof(ConfigBlock, soundDeviceChosen) == 4);
static_assert(offsetof(ConfigBlock, soundDeviceGuid) == 5);
static_assert(offsetof(ConfigBlock, stereoSound) == 21);
static_assert(offsetof(ConfigBlock, rideMusicOn) == 22);
static_assert(offsetof(ConfigBlock, displaySetting) == 23);
static_assert(offsetof(ConfigBlock, reserved) == 24);
static_assert(offsetof(ConfigBlock, gridLinesAlwaysOn) == 25);
static_assert(offsetof(ConfigBlock, vehicleSoundLimit) == 26);
static_assert(offsetof(ConfigBlock, effectSoundLimit) == 27);
static_assert(offsetof(ConfigBlock, soundQuality) == 28);
static_assert(offsetof(ConfigBlock, measurementUnits) == 29);
static_assert(offsetof(ConfigBlock, temperatureUnits) == 30);
static_assert(offsetof(ConfigBlock, shortcutKeys) == 31);
static_assert(offsetof(ConfigBlock, edgeScrolling) == 97);
static_assert(offsetof(ConfigBlock, currencySetting) == 98);
static_assert(offsetof(ConfigBlock, cursorProbeState) == 99);
static_assert(std::is_trivially_copyable_v<ConfigBlock>);

inline constexpr std::uint8_t DisplaySettingNotChosen = 255;
inline constexpr std::uint8_t DisplaySettingLast = 3;          // 1024x768
inline constexpr std::uint8_t CurrencyLast = 9;
inline constexpr std::uint8_t CurrencyFromSettingsFile = 0x80;
inline constexpr std::uint8_t SoundQualityLast = 2;
inline constexpr std::uint8_t SoundChannelLimitMax = 6;        // slots of each sound channel table
inline constexpr std::uint8_t ShortcutKeyNone = 255;
inline constexpr std::uint8_t ShortcutModifiersLast = 3;       // Shift and Ctrl

// The settings before any file is read; the memory class and the default shortcut keys are
// applied over them at start-up.
constexpr ConfigBlock MakeDefaultConfigBlock() {
    ConfigBlock config{};
    config.configVersion = ConfigVersionCurrent;
    config.stereoSound = 1;
    config.rideMusicOn = 1;
    config.displaySetting = DisplaySettingNotChosen;
    config.gridLinesAlwaysOn = 1;
    config.vehicleSoundLimit = 6;
    config.effectSoundLimit = 6;
    config.soundQuality = 2;
    for (auto& key : config.shortcutKeys) {
        key[0] = ShortcutKeyNone;
        key[1] = ShortcutKeyNone;
    }
    config.edgeScrolling = 1;
    return config;
}
inline constexpr ConfigBlock DefaultConfigBlock = MakeDefaultConfigBlock();

// The settings in force; read from and written to GAME.CFG by the settings code.
extern ConfigBlock GameConfig;
