// Physical memory from sysconf.
#include "platform/physical_memory.h"

#include <unistd.h>

// Multiplies sysconf's page count and page size after widening both, so 1048576 pages of 4096
// bytes cannot overflow a 32-bit long.
std::uint64_t GetTotalPhysicalMemory() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}
