// The one park state block.
#include "core/park_state.h"

#include <cstring>

alignas(64) ParkStateBlock ParkState;

void ResetParkStateBlock() { std::memset(&ParkState, 0, sizeof ParkState); }
