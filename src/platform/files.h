// File access for the game: paths in the game's backslash form, resolved case-insensitively.
// Every routine reports failure by its result and changes nothing else.
#pragma once

#include <cstddef>
#include <cstdint>

using FileHandle = std::int32_t;
inline constexpr FileHandle NoFileHandle = -1;
inline constexpr std::int32_t MaxOpenFiles = 64;
inline constexpr std::int32_t ReadToEnd = -1;   // count for ReadFileBytes: up to the end of the file

// Maps a game path ("Data\ZPG1.DAT") onto the host's file system: '\' becomes '/', and each
// component that does not exist as written is matched case-insensitively. Writes at most
// `capacity` bytes including the terminating zero; false when it does not fit.
bool ResolveGamePath(const char* gamePath, char* hostPath, std::size_t capacity);

// An existing file, read access, random access. -1 when it cannot be opened.
FileHandle OpenFileForRead(const char* path);
// Always created anew (truncated), write access. -1 on failure.
FileHandle CreateFileForWrite(const char* path);
// Non-zero on success; 1 for the null handle 0 (never handed out) and for -1.
std::int32_t CloseFileHandle(FileHandle handle);
// Reads `count` bytes (ReadToEnd: up to the end of the file), never more than `capacity`.
// Returns the bytes read or -1.
std::int32_t ReadFileBytes(FileHandle handle, void* buffer, std::int32_t count, std::size_t capacity);
// Returns the bytes written or -1. Writes to a handle from CreateFileForWrite are gathered and
// reach the file a buffer at a time, so a failure may show only at a later write, a seek,
// FlushFileToDisk or CloseFileHandle (which then returns 0).
std::int32_t WriteFileBytes(FileHandle handle, const void* buffer, std::int32_t count);
// The new position from the start, or -1.
std::int32_t SeekFileFromStart(FileHandle handle, std::int32_t offset);
// The new position from the start; offset 0 gives the file's size. -1 on failure.
std::int32_t SeekFileFromEnd(FileHandle handle, std::int32_t offset);
// Writes what the system holds of the file to the disk: before a file replaces another. 1 on
// success, 0 on failure.
std::int32_t FlushFileToDisk(FileHandle handle);
// 0 when deleted, -1 otherwise.
std::int32_t DeleteFileByName(const char* path);
// Renames `from` to `to` in one step, replacing any file `to` names: 0 when done, -1 otherwise
// (both files are then as they were). Saves write a temporary file and rename it over the old.
std::int32_t RenameFileReplacing(const char* from, const char* to);

// Folder search. The pattern is a game path whose last component may hold `*` (any run of
// characters) and `?` (any one character), matched ignoring case; only regular files are found,
// and only names that fit FileSearchNameCapacity with their terminating zero.
inline constexpr std::int32_t FileSearchNameCapacity = 260;
inline constexpr std::int32_t MaxFileSearches = 8;
using FileSearchHandle = std::int32_t;

struct FileSearchRecord {
    std::uint32_t sizeHigh = 0;                  // the file's size, upper and lower 32 bits
    std::uint32_t sizeLow = 0;
    char fileName[FileSearchNameCapacity] = {};  // the name alone, as the folder spells it
};

// Starts a search and stores the first match in `found`: the search handle (never 0), or -1 when
// nothing matches, the folder cannot be read or MaxFileSearches searches are open already.
FileSearchHandle FindFirstFileMatch(const char* pattern, FileSearchRecord* found);
// The next match into `found`: 1, or 0 when there is none (or the handle is not a search).
std::int32_t FindNextFileMatch(FileSearchHandle search, FileSearchRecord* found);
// Ends a search; unknown handles are ignored.
void CloseFileSearch(FileSearchHandle search);
// True when `name` matches the wildcard pattern (`*`, `?`), ignoring ASCII case.
bool MatchesFilePattern(const char* pattern, const char* name);

// Closes every open file and search (shut-down and tests).
void CloseAllFiles();
