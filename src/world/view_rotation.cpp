// The one rotation of all views.
#include "world/view_rotation.h"

std::uint8_t ViewRotation;
