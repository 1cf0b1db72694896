// The settings file GAME.CFG: reading it once at start-up and writing it after
// every change of a setting.
#pragma once

#include <cstdint>
#include <span>

#include "draw/config_block.h"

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
