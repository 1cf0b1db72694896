// The one rotation of all views. The viewport code turns it; the world reads it to keep the
// sprites' screen boxes.
#pragma once

#include <cstdint>

extern std::uint8_t ViewRotation;   // 0..3
