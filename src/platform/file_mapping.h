// Files mapped into memory whole or in part; the view stays valid until it is unmapped.
#pragma once

#include <cstddef>
#include <cstdint>

enum FileMapMode : std::int32_t {
    FileMapModeReadOnly = 0,    // an existing file, read-only
    FileMapModeReadWrite = 1,   // opened or created, read-write; grown to `size` when shorter
};

struct MappedFileView {
    void* view = nullptr;       // null: nothing mapped
    std::size_t size = 0;       // bytes of the view
};

inline constexpr int MaxMappedViews = 16;

// Maps `size` bytes of the file at the game path `path` (0: the whole file). Fails (an empty
// view) when the file cannot be opened, is empty, is shorter than `size` in read-only mode, or
// when MaxMappedViews views are live already. The file itself is closed at once.
MappedFileView MapFileIntoMemory(const char* path, std::int32_t mode, std::size_t size);

// Unmaps a view that MapFileIntoMemory returned. 0 for a null or unknown view, else non-zero.
std::int32_t UnmapFileView(void* view);
