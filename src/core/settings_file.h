// The settings file GAME.CFG: the defaults, reading it once at start-up and writing it after
// every change of a setting.
#pragma once

#include <cstdint>
#include <span>

#include "core/config_block.h"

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

// GameConfig = the defaults.
void ResetGameConfig();

// Brings every value read from a file into its range: currency 0..9 (bit 7 kept), display
// setting 0..3 or 255, sound quality 0..2, sound limits 0..6, a shortcut with key code 0 or 255
// or unknown modifier bits becomes unassigned.
void ClampConfigBlock(ConfigBlock& config);

// Lays a settings file's bytes over `config`: nothing unless the first 4 bytes are the current
// version, else as many of the other 96 bytes as the file holds; then bit 7 of the currency is
// set and the values clamped. False when the file was ignored.
bool ApplyConfigFileBytes(std::span<const std::uint8_t> bytes, ConfigBlock& config);

// Reads GAME.CFG over GameConfig; a missing file or one of another version keeps what is there.
void LoadConfigFile();

// False keeps GAME.CFG as it is: a scripted run reads an install without writing into it.
extern bool ConfigFileWritable;

// Writes GameConfig to GAME.CFG through a temporary file, so that a failed write keeps the old
// file. A failure is not reported.
void SaveConfigFile();
