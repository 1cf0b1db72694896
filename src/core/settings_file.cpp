// Reading and writing GAME.CFG.
#include "core/settings_file.h"

#include <cstring>

#include "core/data_files.h"
#include "platform/files.h"
#include "platform/shell.h"

// Moves the settings block between GameConfig and GAME.CFG as raw bytes. Loading reads at most one
// block into a local buffer and passes it to ApplyConfigFileBytes, which checks the version,
// overlays a copy, clamps that copy and assigns it last. Saving goes through a temporary file, and
// ConfigFileWritable gates only that direction. Both directions set ErrorTrapperActivity to the
// files location and put it back to the game location when done.
static_assert(DefaultConfigBlock.displaySetting == 255 && DefaultConfigBlock.shortcutKeys[32][1] == 255);

void ResetGameConfig() { GameConfig = DefaultConfigBlock; }

void ClampConfigBlock(ConfigBlock& config) {
    // Bit 7 is split off so that only the number is limited: 0x8C gives 12, which becomes 9 and is
    // stored as 0x89.
    std::uint8_t currency = config.currencySetting & 0x7F;
    if (currency > CurrencyLast) {
        currency = CurrencyLast;
    }
    config.currencySetting = static_cast<std::uint8_t>((config.currencySetting & CurrencyFromSettingsFile) | currency);
    // 255 takes this branch too and stays 255, while 4 becomes 255.
    if (config.displaySetting > DisplaySettingLast) {
        config.displaySetting = DisplaySettingNotChosen;
    }
    if (config.soundQuality > SoundQualityLast) {
        config.soundQuality = SoundQualityLast;
    }
    if (config.vehicleSoundLimit > SoundChannelLimitMax) {
        config.vehicleSoundLimit = SoundChannelLimitMax;
    }
    if (config.effectSoundLimit > SoundChannelLimitMax) {
        config.effectSoundLimit = SoundChannelLimitMax;
    }
    for (auto& key : config.shortcutKeys) {
        if (key[0] == 0 || key[0] == ShortcutKeyNone || key[1] > ShortcutModifiersLast) {
            key[0] = ShortcutKeyNone;
            key[1] = ShortcutKeyNone;
        }
    }
}

bool ApplyConfigFileBytes(std::span<const std::uint8_t> bytes, ConfigBlock& config) {
    std::uint32_t version = 0;
    if (bytes.size() < sizeof version) {
        return false;
    }
    std::memcpy(&version, bytes.data(), sizeof version);
    if (version != ConfigVersionCurrent) {
        return false;
    }
    // A short file fills only what it holds; the rest keeps the values in force.
    std::uint8_t image[sizeof(ConfigBlock)];
    std::memcpy(image, &config, sizeof image);
    // The size check above makes count at least 4, so the subtraction below cannot wrap. A 40-byte
    // file replaces bytes 4 to 39.
    std::size_t count = bytes.size() < sizeof image ? bytes.size() : sizeof image;
    std::memcpy(image + sizeof version, bytes.data() + sizeof version, count - sizeof version);
    ConfigBlock read;
    std::memcpy(&read, image, sizeof read);
    read.currencySetting |= CurrencyFromSettingsFile;
    ClampConfigBlock(read);
    config = read;
    return true;
}

void LoadConfigFile() {
    std::uint8_t bytes[sizeof(ConfigBlock)];
    ErrorTrapperActivity = ErrorLocationFiles;
    FileHandle handle = OpenFileForRead(GetDataFilePath(DataFileSettings));
    std::int32_t count = handle == NoFileHandle ? -1 : ReadFileBytes(handle, bytes, sizeof bytes, sizeof bytes);
    CloseFileHandle(handle);
    ErrorTrapperActivity = ErrorLocationGame;
    // Guards the cast, since -1 would turn into a huge size.
    if (count > 0) {
        ApplyConfigFileBytes(std::span(bytes, static_cast<std::size_t>(count)), GameConfig);
    }
}

bool ConfigFileWritable = true;

void SaveConfigFile() {
    if (!ConfigFileWritable) return;
    char finalPath[GamePathCapacity];
    // Four more characters for ".tmp"; GamePathCapacity already has room for the zero.
    char temporaryPath[GamePathCapacity + 4];
    std::strcpy(finalPath, GetDataFilePath(DataFileSettings));
    std::strcpy(temporaryPath, finalPath);
    std::strcat(temporaryPath, ".tmp");
    ErrorTrapperActivity = ErrorLocationFiles;
    FileHandle handle = CreateFileForWrite(temporaryPath);
    if (handle != NoFileHandle) {
        bool written = WriteFileBytes(handle, &GameConfig, sizeof GameConfig) == static_cast<std::int32_t>(sizeof GameConfig) &&
                       FlushFileToDisk(handle) != 0;
        bool closed = CloseFileHandle(handle) != 0;
        // The tests run left to right, so the rename is tried only after a full write, flush and
        // close.
        if (!written || !closed || RenameFileReplacing(temporaryPath, finalPath) != 0) {
            DeleteFileByName(temporaryPath);
        }
    }
    ErrorTrapperActivity = ErrorLocationGame;
}
