// File mappings through mmap; the sizes of live views are kept so that they can be unmapped.
#include "platform/file_mapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>

#include "platform/files.h"

namespace {

// Maps files into memory and keeps a table of the live views. MapFileIntoMemory finds a free slot
// before it touches the file, so a full table never creates or grows one. UnmapFileView looks the
// slot up by address, because munmap needs the size and its caller passes only the pointer; a null
// view marks a free slot.
MappedFileView LiveViews[MaxMappedViews];

}  // namespace

MappedFileView MapFileIntoMemory(const char* path, std::int32_t mode, std::size_t size) {
    if (mode != FileMapModeReadOnly && mode != FileMapModeReadWrite) {
        return {};
    }
    int slot = 0;
    while (slot < MaxMappedViews && LiveViews[slot].view) {
        ++slot;
    }
    char hostPath[PATH_MAX];
    if (slot == MaxMappedViews || !ResolveGamePath(path, hostPath, sizeof hostPath)) {
        return {};
    }
    bool writable = mode == FileMapModeReadWrite;
    bool created = false;
    int descriptor = open(hostPath, (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (descriptor < 0 && writable && errno == ENOENT) {
        // O_EXCL makes this fail if the file has appeared since the first open, so `created` is
        // true only for a file made here and `fail` removes no other.
        descriptor = open(hostPath, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        created = descriptor >= 0;
    }
    if (descriptor < 0) {
        return {};
    }
    // A failure takes back what this call did: a file it created goes again.
    auto fail = [&]() -> MappedFileView {
        close(descriptor);
        if (created) {
            unlink(hostPath);
        }
        return {};
    };
    struct stat info;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        return fail();
    }
    auto fileSize = static_cast<std::size_t>(info.st_size);
    std::size_t viewSize = size == 0 ? fileSize : size;
    // Touching a mapped page that lies wholly past the end of the file raises SIGBUS, so a
    // read-only view may not exceed the file.
    if (viewSize == 0 || (!writable && viewSize > fileSize) || viewSize > static_cast<std::size_t>(INT64_MAX)) {
        return fail();
    }
    // A writable file is lengthened instead: 100 bytes with a `size` of 4096 becomes 4096, the new
    // bytes reading as zero.
    if (writable && viewSize > fileSize && ftruncate(descriptor, static_cast<off_t>(viewSize)) != 0) {
        return fail();
    }
    void* view = mmap(nullptr, viewSize, writable ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, descriptor, 0);
    if (view == MAP_FAILED) {
        return fail();
    }
    close(descriptor);   // the mapping keeps the file alive
    LiveViews[slot] = {.view = view, .size = viewSize};
    return LiveViews[slot];
}

std::int32_t UnmapFileView(void* view) {
    if (!view) {
        return 0;
    }
    for (MappedFileView& live : LiveViews) {
        if (live.view == view) {
            int result = munmap(live.view, live.size);
            live = MappedFileView{};
            return result == 0 ? 1 : 0;
        }
    }
    return 0;
}
