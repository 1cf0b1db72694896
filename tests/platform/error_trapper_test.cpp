/*
 * Checks how a fatal error is reported: the text put into the error box, the naming of signals as
 * exceptions, and the way the process ends. Tests that stay in this process fill the global error
 * fields, call the append or show routine, and read the result from those fields or from the
 * headless host's list of boxes. The death tests install the crash handlers in a child and judge
 * it by exit code and standard error. Error fields, host and handlers are shared by the whole
 * process, so a test that uses them starts with ResetPlatformForTest.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "platform/error_trapper.h"
#include "support/temp_folder.h"
#include "platform_reset.h"

TEST(ErrorTrapper, BoxTextForEveryLocationCode) {
    struct Case { std::uint32_t activity; const char* line; };
    // Code 5 is the first one past the named drivers and 0xFFFFFFFF the largest the type can hold.
    // Both must give the same line as 0, so a lookup by code has to be bounded at 4.
    constexpr Case cases[] = {
        {0, "\nError Location: Unknown"},
        {1, "\nError Location: Windows Sound Driver"},
        {2, "\nError Location: Windows Display Driver"},
        {3, "\nError Location: Windows I/O Driver"},
        {4, "\nError Location: Windows Unknown Driver"},
        {5, "\nError Location: Unknown"},
        {0xFFFFFFFF, "\nError Location: Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activity);
        ResetPlatformForTest();
        std::strcpy(ErrorText, "Bad");
        ErrorHasLocation = 1;
        ErrorTrapperActivity = c.activity;
        // The diagnostic words stay as the reset leaves them, and the expected text then has the
        // location line alone, with no rows of hex.
        AppendErrorTrapperDetails();
        EXPECT_EQ(std::string(ErrorText), std::string("Bad") + c.line);
    }
}

TEST(ErrorTrapper, DiagnosticWordsEndWithTheLocationCodeAtTheTimeOfTheBox) {
    ResetPlatformForTest();
    std::strcpy(ErrorText, "Bad");
    ErrorHasLocation = 1;
    // The eighth word is a marker that must not be shown. The box puts the current location code
    // in its place, so the last word printed is 00000004, the code behind "Windows Unknown
    // Driver".
    const std::uint32_t words[8] = {0xFF000001, 0x12, 0xABCDEF01, 3, 4, 5, 6, 0x77777777};
    std::memcpy(ErrorDiagnosticWords, words, sizeof words);
    ErrorTrapperActivity = ErrorLocationAfterFrame;
    ShowErrorTrapperBox();
    ASSERT_EQ(HeadlessMessageBoxCount(), 1u);
    EXPECT_STREQ(HeadlessMessageBoxAt(0).caption, "KVT Error Trapper");
    EXPECT_STREQ(HeadlessMessageBoxAt(0).text,
                 "Bad\nError Location: Windows Unknown Driver\n"
                 "FF000001, 00000012, ABCDEF01, 00000003\n"
                 "00000004, 00000005, 00000006, 00000004");
}

TEST(ErrorTrapper, TheTextFormHasNeitherLocationNorWords) {
    ResetPlatformForTest();
    // Setting a caption replaces "KVT Error Trapper", which the test above gets without setting
    // one. ErrorHasLocation is left as the reset leaves it, so nothing is appended.
    std::strcpy(ErrorCaption, "Game Initialization Failed");
    std::strcpy(ErrorText, "Unable to initialize graphics system");
    ShowErrorTrapperBox();
    EXPECT_STREQ(HeadlessMessageBoxAt(0).caption, "Game Initialization Failed");
    EXPECT_STREQ(HeadlessMessageBoxAt(0).text, "Unable to initialize graphics system");
}

TEST(ErrorTrapper, ALongTextIsCutAtTheFieldsCapacity) {
    ResetPlatformForTest();
    // The field is filled to its last usable character, with no room for even one more. If the
    // append overwrote the terminator, strlen would no longer give capacity - 1.
    std::memset(ErrorText, 'x', ErrorTextCapacity - 1);
    ErrorText[ErrorTextCapacity - 1] = '\0';
    ErrorHasLocation = 1;
    ErrorDiagnosticWords[0] = 1;
    AppendErrorTrapperDetails();
    EXPECT_EQ(std::strlen(ErrorText), static_cast<std::size_t>(ErrorTextCapacity - 1));
}

TEST(ErrorTrapper, SignalsAreNamedAsTheExceptionsTheyStandFor) {
    // An invented low end of the stack. The classifier takes it as an argument, so stack overflow
    // can be tested without overflowing a real stack.
    constexpr std::uintptr_t stackLow = 0x7ff000000000;
    struct Case { int signal; int code; std::uintptr_t address; const char* name; };
    // For SIGSEGV it is the distance from the stack's low end that decides, not the code: 8 bytes
    // below and 100 bytes above count as an overflow, while 0x100000 bytes below is an ordinary
    // access violation. Floating-point division by zero has no name of its own and falls to
    // "Unspecified".
    const Case cases[] = {
        {SIGFPE, FPE_INTDIV, 0, "Integer Divide by Zero"},
        {SIGFPE, FPE_INTOVF, 0, "Integer Overflow"},
        {SIGFPE, FPE_FLTDIV, 0, "Unspecified"},
        {SIGSEGV, SEGV_MAPERR, 0, "Access Violation"},
        {SIGSEGV, SEGV_ACCERR, 0x1000, "Access Violation"},
        {SIGSEGV, SEGV_ACCERR, stackLow - 8, "Stack Overflow"},
        {SIGSEGV, SEGV_MAPERR, stackLow + 100, "Stack Overflow"},
        {SIGSEGV, SEGV_MAPERR, stackLow - 0x100000, "Access Violation"},
        {SIGBUS, BUS_ADRALN, 0, "Data Misalignment"},
        {SIGBUS, BUS_ADRERR, 0, "In Page Error"},
        {SIGBUS, BUS_OBJERR, 0, "In Page Error"},
        {SIGILL, ILL_ILLOPN, 0, "Illegal Instruction"},
        {SIGILL, ILL_PRVOPC, 0, "Priviledged Instruction"},
        {SIGILL, ILL_PRVREG, 0, "Priviledged Instruction"},
        {SIGABRT, 0, 0, "Unspecified"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(ExceptionName(ExceptionKindForSignal(c.signal, c.code, c.address, stackLow)), c.name);
    }
    // Address 8 is as close to a low end of 0 as the overflow rows are to theirs. Zero must
    // therefore be taken as "not known", or every fault near the null address would be called a
    // stack overflow.
    EXPECT_STREQ(ExceptionName(ExceptionKindForSignal(SIGSEGV, SEGV_MAPERR, 8, 0)), "Access Violation")
        << "an unknown stack is never overflowed";
}

TEST(ErrorTrapperDeathTest, AFaultSignalEndsInTheBoxAndANonZeroExit) {
    // The threadsafe style starts the test program afresh for the child instead of going on from a
    // bare fork, so the statement does not inherit the state left by tests that ran before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The handlers must turn the trap into an ordinary exit. A child killed by the signal itself
    // would fail ExitedWithCode, whatever it had printed.
    EXPECT_EXIT(
        {
            ResetPlatformForTest();
            InstallCrashHandlers();
            __builtin_trap();
        },
        ::testing::ExitedWithCode(ShellExitCrash), "Error Trapper: Exception Raised - Illegal Instruction");
}

TEST(ErrorTrapperDeathTest, AWildWriteIsAnAccessViolation) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Address 16 lies in the lowest page, which is not mapped for a normal process. Reading it
    // from a volatile keeps the compiler from reasoning about a constant bad address and dropping
    // or changing the write.
    EXPECT_EXIT(
        {
            ResetPlatformForTest();
            InstallCrashHandlers();
            volatile std::uintptr_t address = 16;
            *reinterpret_cast<volatile int*>(address) = 1;
        },
        ::testing::ExitedWithCode(ShellExitCrash), "Exception Raised - Access Violation");
}

TEST(ErrorTrapperDeathTest, AnExceptionNoOneCatchesEndsInTheBox) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The runtime calls std::terminate when no handler is found for an exception, so calling it
    // directly takes the same way out. The name reported is the one SIGABRT has in the table
    // above.
    EXPECT_EXIT(
        {
            ResetPlatformForTest();
            InstallCrashHandlers();
            std::terminate();
        },
        ::testing::ExitedWithCode(ShellExitCrash), "Exception Raised - Unspecified");
}

namespace {

// A host whose message box must never be reached: one shown from inside a fault handler can hang
// in a library the fault interrupted.
HostBackend HostWithoutBox() {
    // Starting from a copy of the headless host keeps its other callbacks in place; just the box
    // is replaced.
    HostBackend host = HeadlessHost;
    host.messageBox = [](const char*, const char*, HostMessageBoxIcon) { std::abort(); };
    return host;
}

// A host whose box waits for the player in a process of its own, as SDL's does, until a signal
// comes. The box's process id goes to the file that BoxPidFile names for the test process that
// started the death test (which runs this test anew in a child).
std::string BoxPidFile(pid_t testProcess) {
    return "/tmp/vellorama-test-box-" + std::to_string(testProcess) + ".pid";
}
HostBackend HostWithWaitingBox(int signal) {
    // The lambda captures nothing, so the signal number reaches it through a static. A later call
    // changes the number for hosts made earlier as well.
    static int Signal;
    Signal = signal;
    HostBackend host = HeadlessHost;
    host.messageBox = [](const char*, const char*, HostMessageBoxIcon) {
        // The child stands for the box's window. pause returns once a signal handler has run,
        // hence the loop around it.
        pid_t box = fork();
        if (box == 0) {
            for (;;) pause();
        }
        // This runs in the death test's child, whose parent is the test process, so getppid here
        // and getpid in the test give the same file name. The file is closed before the signal is
        // raised, which makes the id readable however the process ends.
        if (FILE* file = std::fopen(BoxPidFile(getppid()).c_str(), "w")) {
            std::fprintf(file, "%d\n", static_cast<int>(box));
            std::fclose(file);
        }
        // The signal arrives while the box is still up. The loop after it never returns an answer,
        // so the process can end only through the signal handling.
        raise(Signal);
        for (;;) pause();
    };
    return host;
}

// True once the process is gone (or only a zombie waiting to be reaped).
bool ProcessEnds(pid_t pid) {
    // Waits at most 200 times 10 ms, about two seconds, because the end of another process is not
    // immediate.
    for (int tries = 0; tries < 200; ++tries) {
        std::FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
        if (!stat) return true;
        int id = 0;
        char name[256] = {};
        char state = 0;
        int fields = std::fscanf(stat, "%d %255s %c", &id, name, &state);
        std::fclose(stat);
        // A zombie keeps its /proc entry until it is reaped, so a missing file alone would not
        // show that the process has ended.
        if (fields == 3 && state == 'Z') return true;
        usleep(10'000);
    }
    return false;
}

}  // namespace

TEST(ErrorTrapperDeathTest, AFaultSignalWritesItsTextWithoutTheBoxOrTheDisplay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The host is static because Host holds just its address. Text already in ErrorText must
    // follow on the line after the exception's name.
    EXPECT_EXIT(
        {
            ResetPlatformForTest();
            static HostBackend host = HostWithoutBox();
            Host = &host;
            std::strcpy(ErrorText, "while drawing");
            InstallCrashHandlers();
            __builtin_trap();
        },
        ::testing::ExitedWithCode(ShellExitCrash), "Error Trapper: Exception Raised - Illegal Instruction\nwhile drawing");
}

// The death test runs this test anew in a child: one signal per test, so that the child meets
// only the statement it is to run.
void ExpectInterruptEndsTheGameAndItsBox(int signal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string pidFile = BoxPidFile(getpid());
    // Process ids are used again, so a file left from an earlier run could name an unrelated
    // process, which the end of this function would then kill.
    std::remove(pidFile.c_str());
    // The exit code follows the shell's convention of 128 plus the signal: 130 for SIGINT (2) and
    // 143 for SIGTERM (15). The empty pattern accepts any output.
    EXPECT_EXIT(
        {
            ResetPlatformForTest();
            static HostBackend host;
            host = HostWithWaitingBox(signal);
            Host = &host;
            InstallCrashHandlers();
            ErrorPending = 1;
            ShowErrorTrapperBox();
        },
        ::testing::ExitedWithCode(128 + signal), "");
    std::vector<std::uint8_t> text = ReadWholeFile(pidFile);
    std::remove(pidFile.c_str());
    // An empty file means that the box was never started. Stopping here keeps std::stoi from
    // throwing on an empty string.
    ASSERT_FALSE(text.empty());
    pid_t box = static_cast<pid_t>(std::stoi(std::string(text.begin(), text.end())));
    EXPECT_TRUE(ProcessEnds(box)) << "the box's process is gone with the game";
    // Clears away a box that outlived the game, so that a failed check leaves no process waiting
    // forever.
    kill(box, SIGKILL);
}

TEST(ErrorTrapperDeathTest, SigintEndsTheGameWhileTheErrorBoxIsUpAndTakesTheBoxAlong) {
    ExpectInterruptEndsTheGameAndItsBox(SIGINT);
}

TEST(ErrorTrapperDeathTest, SigtermEndsTheGameWhileTheErrorBoxIsUpAndTakesTheBoxAlong) {
    ExpectInterruptEndsTheGameAndItsBox(SIGTERM);
}

TEST(ErrorTrapperDeathTest, AnInterruptEndsTheMainLoopInOrderWithANonZeroExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The third frame raises the signal, and "frames 3" is printed only after RunShell has
    // returned. The handler must therefore let the loop finish that frame and start no fourth,
    // rather than exit on the spot; 130 is 128 + 2.
    EXPECT_EXIT(
        {
            ResetPlatformForTest();
            InstallCrashHandlers();
            static int frames;
            GameFrameRoutine = [] {
                if (++frames == 3) raise(SIGINT);
            };
            ShellExitCode code = RunShell("");
            std::fprintf(stderr, "frames %d\n", frames);
            std::exit(code);
        },
        ::testing::ExitedWithCode(130), "frames 3");
}
