// The settings in force, from the start with their defaults.
#include "core/config_block.h"

#include "core/settings_file.h"

ConfigBlock GameConfig = DefaultConfigBlock;
