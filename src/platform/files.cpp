// File access through a small handle table; the one place where game paths meet host paths.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Small reads (the chunk coder's 1 KB) are served from a read-ahead buffer, so that they do not
// cost a system call each.
constexpr std::size_t ReadAheadSize = 64 * 1024;
// Small writes are gathered the same way and go out a buffer at a time.
constexpr std::size_t WriteBehindSize = 64 * 1024;

// Gives the game numbered handles for files and folder searches, and turns its paths into host
// paths through ResolveGamePath before the file system is asked. A file handle is an index + 1
// into two parallel tables, one of descriptors and one of buffers, and is opened either for
// reading or for writing. Reads are served from a read-ahead buffer and small writes gather in a
// write-behind buffer, so the descriptor's position can differ from the caller's; a seek therefore
// drops the one and flushes the other first. The tables are globals without a lock.
struct OpenFile {
    std::unique_ptr<std::uint8_t[]> readAhead;   // read handles only
    // The bytes from aheadPosition up to aheadCount have been read from the file but not yet
    // handed out.
    std::size_t aheadPosition = 0;
    std::size_t aheadCount = 0;
    std::unique_ptr<std::uint8_t[]> writeBehind;   // write handles only
    std::size_t behindCount = 0;
    // Once set it stays set until the handle is closed, and later writes, seeks and flushes on the
    // handle fail too.
    bool writeFailed = false;   // a gathered write did not reach the file; the close reports it
};

int OpenDescriptors[MaxOpenFiles];   // index + 1 is the handle; 0 marks a free slot (fd + 1 stored)
OpenFile OpenFiles[MaxOpenFiles];

// Takes over the descriptor: when the table is full it is closed here, so callers have nothing to
// clean up. Descriptor 4 in the first slot is stored as 5 and gives handle 1.
FileHandle ClaimHandle(int descriptor, bool forReading) {
    for (int index = 0; index < MaxOpenFiles; ++index) {
        if (OpenDescriptors[index] == 0) {
            OpenDescriptors[index] = descriptor + 1;
            OpenFiles[index] = OpenFile{};
            if (forReading) {
                OpenFiles[index].readAhead = std::make_unique<std::uint8_t[]>(ReadAheadSize);
            } else {
                OpenFiles[index].writeBehind = std::make_unique<std::uint8_t[]>(WriteBehindSize);
            }
            return index + 1;
        }
    }
    close(descriptor);
    return NoFileHandle;
}

// Reads straight from the descriptor until `wanted` bytes or the end; -1 on an error before any byte.
std::int64_t ReadDirect(int descriptor, std::uint8_t* bytes, std::size_t wanted) {
    std::size_t done = 0;
    while (done < wanted) {
        ssize_t got = read(descriptor, bytes + done, wanted - done);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Bytes that did arrive are reported rather than lost, so a caller sees a short count
            // first.
            return done > 0 ? static_cast<std::int64_t>(done) : -1;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::int64_t>(done);
}

// Writes straight to the descriptor; the bytes written, or -1 on an error before any byte.
std::int64_t WriteDirect(int descriptor, const std::uint8_t* bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t put = write(descriptor, bytes + done, count - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return done > 0 ? static_cast<std::int64_t>(done) : -1;
        }
        done += static_cast<std::size_t>(put);
    }
    return static_cast<std::int64_t>(done);
}

// Sends the gathered bytes to the file; false (and the handle marked failed) when they do not
// all get there.
bool FlushWriteBehind(int descriptor, OpenFile& file) {
    if (file.behindCount == 0) {
        return !file.writeFailed;
    }
    std::int64_t put = WriteDirect(descriptor, file.writeBehind.get(), file.behindCount);
    if (put != static_cast<std::int64_t>(file.behindCount)) {
        file.writeFailed = true;
    }
    // Cleared after a failure as well, so that the close does not send bytes again of which a part
    // may have reached the file.
    file.behindCount = 0;
    return !file.writeFailed;
}

// Needed before a seek: the buffered bytes belong to the old position and would otherwise be
// handed out at the new one.
void DropReadAhead(OpenFile& file) {
    file.aheadPosition = 0;
    file.aheadCount = 0;
}

int DescriptorOf(FileHandle handle) {
    if (handle < 1 || handle > MaxOpenFiles) {
        return -1;
    }
    // A free slot holds 0 and so gives -1, the same answer as a handle out of range.
    return OpenDescriptors[handle - 1] - 1;
}

// Finds `name` in `folder` ignoring case; copies the real spelling into `found`.
bool FindCaseInsensitive(const char* folder, const char* name, char* found, std::size_t capacity) {
    DIR* dir = opendir(*folder ? folder : ".");
    if (!dir) {
        return false;
    }
    bool matched = false;
    while (dirent* entry = readdir(dir)) {
        // The first match in the folder's own order wins, so with both "Save" and "SAVE" present
        // either may be found for "save".
        if (strcasecmp(entry->d_name, name) == 0 && std::strlen(entry->d_name) < capacity) {
            std::strcpy(found, entry->d_name);
            matched = true;
            break;
        }
    }
    closedir(dir);
    return matched;
}

// A running search. The open folder keeps the place in the listing between calls, and the pattern
// is a copy, so the caller's text need not outlive FindFirstFileMatch.
struct FileSearch {
    DIR* folder = nullptr;                        // null marks a free slot
    char pattern[FileSearchNameCapacity] = {};
};

FileSearch FileSearches[MaxFileSearches];

bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// The next regular file in the search's folder that matches its pattern.
bool NextMatch(FileSearch& search, FileSearchRecord* found) {
    while (dirent* entry = readdir(search.folder)) {
        std::size_t length = std::strlen(entry->d_name);
        // A name too long for the record is skipped, not cut, since a cut name would not open the
        // file.
        if (length >= sizeof found->fileName || !MatchesFilePattern(search.pattern, entry->d_name)) {
            continue;
        }
        struct stat info;
        // Asks relative to the open folder, as d_name has no path. The flag 0 follows links, so a
        // link to a regular file is listed.
        if (fstatat(dirfd(search.folder), entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)) {
            continue;
        }
        auto size = static_cast<std::uint64_t>(info.st_size);
        // A size of 5,000,000,000 bytes gives sizeHigh 1 and sizeLow 705,032,704.
        found->sizeHigh = static_cast<std::uint32_t>(size >> 32);
        found->sizeLow = static_cast<std::uint32_t>(size);
        std::memcpy(found->fileName, entry->d_name, length + 1);
        return true;
    }
    return false;
}

}  // namespace

bool MatchesFilePattern(const char* pattern, const char* name) {
    // Greedy with one backtrack point: the last star seen and where its run ended.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern && (*pattern == '?' || SameLetter(*pattern, *name))) {
            ++pattern;
            ++name;
        } else if (star) {
            // The last star takes in one more character and the rest of the pattern is tried
            // again. With "*.sv4" and "a.b.sv4" the first dot matches, "b" fails against "s", and
            // the retries move on to the second dot.
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "a*" fits "a". "*.*" still needs a dot in the name.
    while (*pattern == '*') {
        ++pattern;
    }
    return *pattern == '\0';
}

FileSearchHandle FindFirstFileMatch(const char* pattern, FileSearchRecord* found) {
    int slot = 0;
    while (slot < MaxFileSearches && FileSearches[slot].folder) {
        ++slot;
    }
    if (slot == MaxFileSearches || !found) {
        return -1;
    }
    const char* last = std::strrchr(pattern, '\\');
    // Either separator may come last: in "SAVES/OLD\*.SV4" the backslash at 9 wins, and the folder
    // is the 9 characters before it.
    if (const char* slash = std::strrchr(pattern, '/'); slash && (!last || slash > last)) {
        last = slash;
    }
    const char* namePattern = last ? last + 1 : pattern;
    std::size_t folderLength = last ? static_cast<std::size_t>(last - pattern) : 0;
    char gameFolder[PATH_MAX];
    char hostFolder[PATH_MAX];
    // This length test is what lets the name pattern be copied into the search further down
    // without a bound.
    if (std::strlen(namePattern) >= FileSearchNameCapacity || folderLength + 2 > sizeof gameFolder) {
        return -1;
    }
    std::memcpy(gameFolder, pattern, folderLength);
    gameFolder[folderLength] = '\0';
    if (last && folderLength == 0) {
        std::strcpy(gameFolder, "/");   // a pattern in the root folder
    }
    if (!ResolveGamePath(*gameFolder ? gameFolder : ".", hostFolder, sizeof hostFolder)) {
        return -1;
    }
    FileSearch& search = FileSearches[slot];
    search.folder = opendir(hostFolder);
    if (!search.folder) {
        return -1;
    }
    std::strcpy(search.pattern, namePattern);
    // A search without a match gives its slot back at once, so a caller has to close only a handle
    // above 0.
    if (!NextMatch(search, found)) {
        CloseFileSearch(slot + 1);
        return -1;
    }
    return slot + 1;
}

std::int32_t FindNextFileMatch(FileSearchHandle search, FileSearchRecord* found) {
    if (search < 1 || search > MaxFileSearches || !FileSearches[search - 1].folder || !found) {
        return 0;
    }
    // Reaching the end does not free the slot; CloseFileSearch is still needed.
    return NextMatch(FileSearches[search - 1], found) ? 1 : 0;
}

void CloseFileSearch(FileSearchHandle search) {
    if (search < 1 || search > MaxFileSearches || !FileSearches[search - 1].folder) {
        return;
    }
    closedir(FileSearches[search - 1].folder);
    FileSearches[search - 1] = FileSearch{};
}

// Works in place: each component is cut off with a temporary zero, looked up as the path so far,
// and respelled before the next is tried. "saves\game.sv4" becomes "SAVES/Game.SV4" if that is
// what exists. False means only that the path does not fit; a missing file still gives true.
// gamePath must not be null.
bool ResolveGamePath(const char* gamePath, char* hostPath, std::size_t capacity) {
    std::size_t length = std::strlen(gamePath);
    if (capacity == 0 || length >= capacity) {
        return false;
    }
    // Runs to length inclusive, which copies the terminating zero as well.
    for (std::size_t i = 0; i <= length; ++i) {
        hostPath[i] = gamePath[i] == '\\' ? '/' : gamePath[i];
    }
    // Walk the components; each one that does not exist as written is looked up ignoring case.
    std::size_t start = hostPath[0] == '/' ? 1 : 0;
    while (start < length) {
        std::size_t end = start;
        while (end < length && hostPath[end] != '/') {
            ++end;
        }
        // Each way out of this step puts the saved character back; otherwise the path would end at
        // this component.
        char saved = hostPath[end];
        hostPath[end] = '\0';
        struct stat info;
        // Doubled slashes give an empty component, which is passed over. lstat does not follow
        // links, so a link whose target is gone still counts as existing.
        if (end > start && lstat(hostPath, &info) != 0) {
            char folder[PATH_MAX];
            // The folder is what stands before the separator. In "a/b" start is 2 and the folder
            // "a"; in "/a" start is 1 and the length 0, so the root is put in below; at start 0 it
            // stays empty and means the current folder.
            std::size_t folderLength = start > 0 ? start - 1 : 0;
            if (folderLength >= sizeof folder) {
                hostPath[end] = saved;
                return true;
            }
            std::memcpy(folder, hostPath, folderLength);
            folder[folderLength] = '\0';
            if (start == 1) {
                std::strcpy(folder, "/");
            }
            char found[NAME_MAX + 1];
            // The found name is written over the old one, so it must have exactly the same length.
            if (FindCaseInsensitive(folder, hostPath + start, found, sizeof found) &&
                std::strlen(found) == end - start) {
                std::memcpy(hostPath + start, found, end - start);
            } else {
                hostPath[end] = saved;
                return true;   // the rest does not exist; leave it as written (a file to create)
            }
        }
        hostPath[end] = saved;
        start = end + 1;
    }
    return true;
}

FileHandle OpenFileForRead(const char* path) {
    char hostPath[PATH_MAX];
    if (!ResolveGamePath(path, hostPath, sizeof hostPath)) {
        return NoFileHandle;
    }
    int descriptor = open(hostPath, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return NoFileHandle;
    }
    struct stat info;
    // Opening a folder for reading succeeds too, so the kind of file is checked before a handle is
    // given out.
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        return NoFileHandle;
    }
    return ClaimHandle(descriptor, true);
}

FileHandle CreateFileForWrite(const char* path) {
    char hostPath[PATH_MAX];
    if (!ResolveGamePath(path, hostPath, sizeof hostPath)) {
        return NoFileHandle;
    }
    // O_TRUNC empties an existing file right here, before the first write.
    int descriptor = open(hostPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return NoFileHandle;
    }
    return ClaimHandle(descriptor, false);
}

std::int32_t CloseFileHandle(FileHandle handle) {
    int descriptor = DescriptorOf(handle);
    if (descriptor < 0) {
        // A handle that is not open counts as closed, which lets CloseAllFiles pass in each number
        // unchecked.
        return 1;
    }
    // Has to come before the slot is reset, which frees the buffer with the gathered bytes.
    bool flushed = FlushWriteBehind(descriptor, OpenFiles[handle - 1]);
    OpenDescriptors[handle - 1] = 0;
    OpenFiles[handle - 1] = OpenFile{};
    // close stands first in the condition, so the descriptor is released even when the flush
    // failed.
    return close(descriptor) == 0 && flushed ? 1 : 0;
}

std::int32_t ReadFileBytes(FileHandle handle, void* buffer, std::int32_t count, std::size_t capacity) {
    int descriptor = DescriptorOf(handle);
    if (descriptor < 0 || (count < 0 && count != ReadToEnd)) {
        return -1;
    }
    std::size_t wanted = count == ReadToEnd ? capacity : static_cast<std::size_t>(count);
    // capacity bounds both kinds of request, and INT32_MAX keeps the count within the return type.
    wanted = std::min<std::size_t>({wanted, capacity, INT32_MAX});
    if (wanted == 0) {
        return 0;
    }
    OpenFile& file = OpenFiles[handle - 1];
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    if (file.readAhead) {
        std::size_t buffered = std::min(wanted, file.aheadCount - file.aheadPosition);
        std::memcpy(bytes, file.readAhead.get() + file.aheadPosition, buffered);
        file.aheadPosition += buffered;
        done = buffered;
        // A small rest is served by refilling the buffer, which is used up by now; a large one
        // goes straight into the caller's memory below. Asking for 1024 bytes with 24 buffered
        // copies 24, reads up to 65536 more and leaves aheadPosition at 1000.
        if (done < wanted && wanted - done < ReadAheadSize) {
            std::int64_t got = ReadDirect(descriptor, file.readAhead.get(), ReadAheadSize);
            if (got < 0) {
                return done > 0 ? static_cast<std::int32_t>(done) : -1;
            }
            file.aheadCount = static_cast<std::size_t>(got);
            file.aheadPosition = std::min(wanted - done, file.aheadCount);
            std::memcpy(bytes + done, file.readAhead.get(), file.aheadPosition);
            done += file.aheadPosition;
        }
    }
    // Also reached when the refill came up short at the end of the file; this read then normally
    // adds nothing.
    if (done < wanted) {
        std::int64_t got = ReadDirect(descriptor, bytes + done, wanted - done);
        if (got < 0) {
            return done > 0 ? static_cast<std::int32_t>(done) : -1;
        }
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::int32_t>(done);
}

std::int32_t WriteFileBytes(FileHandle handle, const void* buffer, std::int32_t count) {
    int descriptor = DescriptorOf(handle);
    if (descriptor < 0 || count < 0) {
        return -1;
    }
    OpenFile& file = OpenFiles[handle - 1];
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    auto size = static_cast<std::size_t>(count);
    if (!file.writeBehind) {
        return static_cast<std::int32_t>(WriteDirect(descriptor, bytes, size));
    }
    if (file.writeFailed) {
        return -1;
    }
    // Bytes already gathered go out first, which keeps the file in the order of the calls.
    if (file.behindCount + size > WriteBehindSize && !FlushWriteBehind(descriptor, file)) {
        return -1;
    }
    // The buffer is empty here: a single waiting byte plus a block this large exceeds
    // WriteBehindSize and was flushed above. Writing directly therefore overtakes nothing.
    if (size >= WriteBehindSize) {
        std::int64_t put = WriteDirect(descriptor, bytes, size);
        if (put != static_cast<std::int64_t>(size)) {
            file.writeFailed = true;
        }
        return static_cast<std::int32_t>(put);
    }
    std::memcpy(file.writeBehind.get() + file.behindCount, bytes, size);
    file.behindCount += size;
    // The bytes are only gathered so far. If they fail to reach the file, a later write, seek,
    // flush or the close reports it.
    return count;
}

std::int32_t SeekFileFromStart(FileHandle handle, std::int32_t offset) {
    int descriptor = DescriptorOf(handle);
    if (descriptor < 0 || offset < 0) {
        return -1;
    }
    DropReadAhead(OpenFiles[handle - 1]);
    // Gathered bytes must go out before the position moves, or they would land at the new place.
    if (!FlushWriteBehind(descriptor, OpenFiles[handle - 1])) {
        return -1;
    }
    off_t position = lseek(descriptor, offset, SEEK_SET);
    return position < 0 || position > INT32_MAX ? -1 : static_cast<std::int32_t>(position);
}

std::int32_t SeekFileFromEnd(FileHandle handle, std::int32_t offset) {
    int descriptor = DescriptorOf(handle);
    if (descriptor < 0) {
        return -1;
    }
    DropReadAhead(OpenFiles[handle - 1]);
    // The flush also makes the file's end include the gathered bytes, from which the offset is
    // counted; -10 leads to ten bytes before it.
    if (!FlushWriteBehind(descriptor, OpenFiles[handle - 1])) {
        return -1;
    }
    off_t position = lseek(descriptor, offset, SEEK_END);
    // At the end of a file of 3,000,000,000 bytes the position exceeds INT32_MAX, so the answer is
    // -1 although the descriptor has moved.
    return position < 0 || position > INT32_MAX ? -1 : static_cast<std::int32_t>(position);
}

std::int32_t FlushFileToDisk(FileHandle handle) {
    int descriptor = DescriptorOf(handle);
    // The flush only hands the bytes to the system; fsync then waits until they are on the disk.
    return descriptor >= 0 && FlushWriteBehind(descriptor, OpenFiles[handle - 1]) && fsync(descriptor) == 0 ? 1 : 0;
}

// Success is 0 here and in RenameFileReplacing, unlike CloseFileHandle and FlushFileToDisk, where
// it is 1.
std::int32_t DeleteFileByName(const char* path) {
    char hostPath[PATH_MAX];
    if (!ResolveGamePath(path, hostPath, sizeof hostPath)) {
        return -1;
    }
    return unlink(hostPath) == 0 ? 0 : -1;
}

std::int32_t RenameFileReplacing(const char* from, const char* to) {
    char hostFrom[PATH_MAX];
    char hostTo[PATH_MAX];
    if (!ResolveGamePath(from, hostFrom, sizeof hostFrom) || !ResolveGamePath(to, hostTo, sizeof hostTo)) {
        return -1;
    }
    // rename replaces an existing target in one step, but fails across file systems. The target
    // was resolved ignoring case, so a file already there under another spelling is replaced and
    // that spelling stays.
    return rename(hostFrom, hostTo) == 0 ? 0 : -1;
}

// Open write handles still send their gathered bytes, since each close flushes first.
void CloseAllFiles() {
    for (int handle = 1; handle <= MaxOpenFiles; ++handle) {
        CloseFileHandle(handle);
    }
    for (int search = 1; search <= MaxFileSearches; ++search) {
        CloseFileSearch(search);
    }
}
