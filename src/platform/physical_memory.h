// The machine's total physical memory, one of the system facts the game asks for.
#pragma once

#include <cstdint>

// Total physical memory in bytes; 0 when the system does not say.
std::uint64_t GetTotalPhysicalMemory();
