// The settings in force.
#include "core/config_block.h"

ConfigBlock GameConfig;
