// The cause of a file's failure, from the host's file system.
#include "platform/file_problem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/files.h"

// Finds why a file cannot be used by resolving its path, calling stat and opening it for reading,
// and stops at the first step that fails. The text names the host path, or the game path when that
// could not be resolved.
void DescribeFileProblem(const char* gamePath, char* out, std::size_t capacity) {
    if (capacity == 0) return;
    char hostPath[PATH_MAX];
    if (!ResolveGamePath(gamePath, hostPath, sizeof hostPath)) {
        std::snprintf(out, capacity, "%s: a path too long for this system", gamePath);
        return;
    }
    struct stat info;
    if (stat(hostPath, &info) != 0) {
        // ENOTDIR means that something earlier in the path is not a folder, so the file cannot
        // exist there either.
        if (errno == ENOENT || errno == ENOTDIR) std::snprintf(out, capacity, "%s: missing", hostPath);
        else std::snprintf(out, capacity, "%s: unreadable (%s)", hostPath, std::strerror(errno));
        return;
    }
    if (S_ISDIR(info.st_mode)) {
        std::snprintf(out, capacity, "%s: a folder, not a file", hostPath);
        return;
    }
    // stat needs no read permission on the file itself; only opening it shows whether it can be
    // read.
    int descriptor = open(hostPath, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        std::snprintf(out, capacity, "%s: unreadable (%s)", hostPath, std::strerror(errno));
        return;
    }
    close(descriptor);
    std::snprintf(out, capacity, "%s: readable", hostPath);
}
