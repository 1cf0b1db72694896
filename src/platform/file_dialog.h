// The open and save dialogs: zenity where the desktop has it, else the host's own dialog
// (headless: the scripted answers), else the platform's in-window chooser.
#pragma once

#include <cstddef>
#include <cstdint>

enum FileDialogMode : std::int32_t {
    FileDialogModeOpen = 1,
    FileDialogModeSave = 2,
};

inline constexpr std::int32_t FileDialogPathCapacity = 260;

// Runs the dialog. `path` (game form, read up to `capacity` bytes) says where it starts: when its
// last component has an extension (a dot after the last separator) that component is the file
// name and the rest the folder; without one, a path with a separator is all folder and one
// without is all file name. `pattern` ("*.SV4") and `filterName` name the files listed.
// 1 when a file was chosen: its full host path is in `path` (which it must fit with its
// terminating zero, else the choice is refused); 0 when cancelled, with `path` as it was.
std::int32_t RunFileDialog(std::int32_t mode, const char* title, char* path, std::size_t capacity,
                           const char* pattern, const char* filterName);

struct FileDialogPathSplit {
    char folder[FileDialogPathCapacity] = {};     // up to and including the last separator
    char fileName[FileDialogPathCapacity] = {};
};
// The split above; false when the path is longer than FileDialogPathCapacity - 1.
bool SplitFileDialogPath(const char* path, std::size_t capacity, FileDialogPathSplit& split);

// The argument vector for zenity (null-terminated, pointing into `storage`), for the dialog asked
// for; `startPath` is the host path to start at (a folder ending in '/', or a file).
// False when the arguments do not fit `storage`.
inline constexpr std::size_t ZenityArgumentCount = 8;
struct ZenityArguments {
    const char* argv[ZenityArgumentCount + 1] = {};
    char storage[4 * 1024] = {};
};
bool BuildZenityArguments(std::int32_t mode, const char* title, const char* startPath, const char* pattern,
                          const char* filterName, ZenityArguments& arguments);
