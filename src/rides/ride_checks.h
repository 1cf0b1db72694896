// The check a park from a file passes before its rides are used: every ride record's indexes,
// counts, tiles and colours in range. Reads only.
#pragma once

#include "core/park_state.h"

// True when every used record of the block is sound (a free record is ignored whatever it
// holds).
bool CheckStoredRides(const ParkStateBlock& block);
