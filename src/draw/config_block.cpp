// The settings in force, from the start with their defaults.
#include "draw/config_block.h"

ConfigBlock GameConfig = DefaultConfigBlock;
