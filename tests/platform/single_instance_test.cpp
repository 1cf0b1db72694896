/*
 * These tests check that a named lock is held by one process at a time and is only made in a
 * private folder. A second instance has to be a real process, so a forked child makes the check,
 * reports its answer through one pipe and waits on another until the parent closes it. Environment
 * variables steer the check to temporary folders and are restored when each test ends.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/single_instance.h"
#include "support/temp_folder.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // A null value removes the variable. The old value is copied because the pointer from getenv
    // may not survive the setenv below, and had_ keeps an unset variable apart from one that was
    // set but empty.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            had_ = true;
            old_ = old;
        }
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    bool had_ = false;
    std::string old_;
};

// Runs the check in a child process that keeps running until told to end; returns its pid and
// the check's result.
pid_t StartOtherInstance(const char* name, int& result, int& release) {
    int toParent[2];
    int toChild[2];
    if (pipe(toParent) != 0 || pipe(toChild) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(toParent[0]);
        // The child must drop its own copy of the write end, or its read below would never see the
        // pipe close.
        close(toChild[1]);
        char answer = static_cast<char>(CheckSingleInstance(name));
        (void)!write(toParent[1], &answer, 1);
        // Blocks until the parent closes its end. Nothing is ever sent; the end of the pipe is the
        // signal.
        char done;
        (void)!read(toChild[0], &done, 1);
        // _exit leaves without running the exit handlers and stream flushes inherited from the
        // test program.
        _exit(0);
    }
    // With this end closed, a child that dies early makes the read below return at once, and the
    // answer keeps a starting value that is neither 0 nor 1.
    close(toParent[1]);
    close(toChild[0]);
    char answer = -1;
    (void)!read(toParent[0], &answer, 1);
    close(toParent[0]);
    result = answer;
    release = toChild[1];
    return child;
}

void EndOtherInstance(pid_t child, int release) {
    close(release);
    int status = 0;
    // Waiting for the child guarantees that its process is gone before the caller checks the lock
    // again.
    waitpid(child, &status, 0);
}

}  // namespace

TEST(SingleInstance, ASecondProcessFindsTheFirstUntilItEnds) {
    TempFolder runtime;
    chmod(runtime.path().c_str(), 0700);
    ScopedEnvironment environment("XDG_RUNTIME_DIR", runtime.path().c_str());
    int first = -1;
    int release = -1;
    pid_t child = StartOtherInstance("VelloramaTestA", first, release);
    ASSERT_GT(child, 0);
    EXPECT_EQ(first, 0) << "the first instance runs";
    EXPECT_EQ(CheckSingleInstance("VelloramaTestA"), 1) << "the second finds it";
    EXPECT_EQ(CheckSingleInstance("VelloramaTestB"), 0) << "another name is another lock";
    EndOtherInstance(child, release);
    EXPECT_EQ(CheckSingleInstance("VelloramaTestA"), 0) << "the lock ended with its process";
    // The file stays behind, so its mere presence does not mean that an instance is running.
    EXPECT_TRUE(std::filesystem::exists(runtime.File("VelloramaTestA_KVTMUTEX.lock")));
}

TEST(SingleInstance, NeverLocksInAFolderOthersCanWrite) {
    TempFolder shared;
    TempFolder cache;
    chmod(shared.path().c_str(), 0777);
    ScopedEnvironment runtimeVariable("XDG_RUNTIME_DIR", shared.path().c_str());
    std::string cacheFolder = cache.File("cache");   // made by the check
    ScopedEnvironment cacheVariable("XDG_CACHE_HOME", cacheFolder.c_str());
    EXPECT_EQ(CheckSingleInstance("VelloramaTestC"), 0);
    EXPECT_FALSE(std::filesystem::exists(shared.File("VelloramaTestC_KVTMUTEX.lock")));
    EXPECT_TRUE(std::filesystem::exists(cacheFolder + "/VelloramaTestC_KVTMUTEX.lock"));
    struct stat info;
    ASSERT_EQ(stat(cacheFolder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Now the cache folder is open to others as well and the runtime variable is unset, so neither
    // place is acceptable. The result is still 0, which lets the program start.
    chmod(cacheFolder.c_str(), 0777);
    // This nests inside runtimeVariable. Destruction runs in reverse, so the shared path comes
    // back first and then the value from before the test.
    ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(CheckSingleInstance("VelloramaTestD"), 0) << "no fit folder: the check is not made";
    EXPECT_FALSE(std::filesystem::exists(cacheFolder + "/VelloramaTestD_KVTMUTEX.lock"));
}
