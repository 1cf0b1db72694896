// The single-instance lock through flock: the lock goes with the process, however it ends.
#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A folder fit for the lock: a real folder (not a link), ours, and no one else may write to it,
// so no one else can put a file of that name there before us.
bool IsPrivateFolder(const char* folder) {
    struct stat info;
    return folder[0] == '/' && lstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool FindLockFolder(char* folder, std::size_t capacity) {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && IsPrivateFolder(runtime)) {
        return std::snprintf(folder, capacity, "%s", runtime) < static_cast<int>(capacity);
    }
    int length = 0;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && cache[0] == '/') {
        length = std::snprintf(folder, capacity, "%s", cache);
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        length = std::snprintf(folder, capacity, "%s/.cache", home);
    } else {
        return false;
    }
    if (length <= 0 || length >= static_cast<int>(capacity)) {
        return false;
    }
    if (mkdir(folder, 0700) != 0 && errno != EEXIST) {
        return false;
    }
    return IsPrivateFolder(folder);
}

// The lock this process took: a second check of it in the same process (a restart of the game
// inside one process, as the tests do) finds it ours, not another instance's.
char HeldLockPath[PATH_MAX];

}  // namespace

std::int32_t CheckSingleInstance(const char* name) {
    char folder[PATH_MAX];
    if (!FindLockFolder(folder, sizeof folder)) {
        return 0;
    }
    char path[PATH_MAX];
    int length = std::snprintf(path, sizeof path, "%s/%s_KVTMUTEX.lock", folder, name);
    if (length <= 0 || length >= static_cast<int>(sizeof path) || std::strchr(name, '/')) {
        return 0;
    }
    if (std::strcmp(path, HeldLockPath) == 0) {
        return 0;
    }
    int descriptor = open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return 0;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        bool heldElsewhere = errno == EWOULDBLOCK;
        close(descriptor);
        return heldElsewhere ? 1 : 0;
    }
    std::memcpy(HeldLockPath, path, static_cast<std::size_t>(length) + 1);
    return 0;   // the descriptor stays open: the lock lasts until the process ends
}
