// The error box's texts and the crash handlers. Everything here may run inside a signal handler:
// fixed buffers only, no allocation.
#include "platform/error_trapper.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iterator>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/shell.h"

namespace {

constexpr const char* ExceptionNames[] = {
    "Integer Divide by Zero",    // ExceptionIntDivideByZero
    "Integer Overflow",          // ExceptionIntOverflow
    "Access Violation",          // ExceptionAccessViolation
    "Data Misalignment",         // ExceptionDatatypeMisalignment
    "Illegal Instruction",       // ExceptionIllegalInstruction
    "In Page Error",             // ExceptionInPageError
    "Stack Overflow",            // ExceptionStackOverflow
    "Priviledged Instruction",   // ExceptionPrivInstruction
    "Unspecified",               // ExceptionUnspecified
};
static_assert(std::size(ExceptionNames) == ExceptionKindCount);

constexpr const char* LocationLines[] = {
    "%s\nError Location: Unknown",                  // ErrorLocationGame
    "%s\nError Location: Windows Sound Driver",     // ErrorLocationSound
    "%s\nError Location: Windows Display Driver",   // ErrorLocationDisplay
    "%s\nError Location: Windows I/O Driver",       // ErrorLocationFiles
    "%s\nError Location: Windows Unknown Driver",   // ErrorLocationAfterFrame
};

// How far around the lowest stack address a fault still counts as running off the stack.
constexpr std::uintptr_t StackOverflowReach = 64 * 1024;

constexpr int CrashSignals[] = {SIGFPE, SIGSEGV, SIGBUS, SIGILL};

alignas(16) char AlternateStack[64 * 1024];
std::uintptr_t MainStackLow;
volatile sig_atomic_t Reporting;

struct SavedErrorText {
    char text[ErrorTextCapacity];
};

SavedErrorText SaveErrorText() {
    SavedErrorText saved;
    std::memcpy(saved.text, ErrorText, sizeof saved.text);
    saved.text[sizeof saved.text - 1] = '\0';
    return saved;
}

// Writes ErrorText, cut at its capacity as the box always was.
[[gnu::format(printf, 1, 2)]] void FormatErrorText(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(ErrorText, sizeof ErrorText, format, arguments);
    va_end(arguments);
}

std::uintptr_t FindMainStackLow() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
    void* low = nullptr;
    std::size_t size = 0;
    int result = pthread_attr_getstack(&attributes, &low, &size);
    pthread_attr_destroy(&attributes);
    return result == 0 ? reinterpret_cast<std::uintptr_t>(low) : 0;
}

[[noreturn]] void ReportAndExit(ExceptionKind kind) {
    if (!Reporting) {
        Reporting = 1;
        ReportException(kind);
    }
    _exit(ShellExitCrash);
}

void WriteSignalSafe(const char* text, std::size_t length) {
    while (length > 0) {
        ssize_t written = write(STDERR_FILENO, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

void WriteSignalSafe(const char* text) { WriteSignalSafe(text, strnlen(text, ErrorTextCapacity)); }

// A fault may have struck inside the allocator, stdio or the display library, so the handler uses
// none of them: the error box's text goes to stderr with write alone, and the process ends. The
// box and the display's shut-down are for the errors the game raises itself.
void OnCrashSignal(int signal, siginfo_t* info, void*) {
    if (!Reporting) {
        Reporting = 1;
        ExceptionKind kind = ExceptionKindForSignal(signal, info->si_code, reinterpret_cast<std::uintptr_t>(info->si_addr),
                                                    MainStackLow);
        WriteSignalSafe("Error Trapper: Exception Raised - ");
        WriteSignalSafe(ExceptionName(kind));
        WriteSignalSafe("\n");
        WriteSignalSafe(ErrorText);
        WriteSignalSafe("\n");
    }
    _exit(ShellExitCrash);
}

[[noreturn]] void OnTerminate() { ReportAndExit(ExceptionUnspecified); }

constexpr int InterruptSignals[] = {SIGINT, SIGTERM};
volatile sig_atomic_t BoxShowing;

// Ends the processes this one started: the message box of the display library runs in a child of
// its own, which would stay on the screen after we are gone. Async-signal-safe: the list comes
// from /proc with open and read only.
void EndChildProcesses() {
    char path[64] = "/proc/self/task/";
    std::size_t at = std::strlen(path);
    char digits[16];
    std::size_t count = 0;
    for (unsigned value = static_cast<unsigned>(getpid()); count == 0 || value != 0; value /= 10) {
        digits[count++] = static_cast<char>('0' + value % 10);
    }
    while (count > 0) path[at++] = digits[--count];
    std::memcpy(path + at, "/children", sizeof "/children");
    int list = open(path, O_RDONLY | O_CLOEXEC);
    if (list < 0) return;
    static char pids[4096];
    ssize_t length = read(list, pids, sizeof pids - 1);
    close(list);
    pid_t child = 0;
    for (ssize_t i = 0; i < length; ++i) {
        if (pids[i] >= '0' && pids[i] <= '9') {
            child = child * 10 + (pids[i] - '0');
        } else {
            if (child > 0) kill(child, SIGTERM);
            child = 0;
        }
    }
    if (child > 0) kill(child, SIGTERM);
}

// The first interrupt asks the main loop to end in order; with the error box up (it waits for the
// player) or at a second interrupt, the process ends at once, taking the box with it.
void OnInterruptSignal(int signal) {
    if (BoxShowing || InterruptSignal != 0) {
        EndChildProcesses();
        _exit(128 + signal);
    }
    InterruptSignal = signal;
}

}  // namespace

volatile sig_atomic_t InterruptSignal;

const char* ExceptionName(ExceptionKind kind) {
    return ExceptionNames[kind < ExceptionKindCount ? kind : ExceptionUnspecified];
}

ExceptionKind ExceptionKindForSignal(int signal, int code, std::uintptr_t faultAddress, std::uintptr_t stackLow) {
    switch (signal) {
    case SIGFPE:
        if (code == FPE_INTDIV) return ExceptionIntDivideByZero;
        if (code == FPE_INTOVF) return ExceptionIntOverflow;
        return ExceptionUnspecified;
    case SIGSEGV:
        if (stackLow != 0 && faultAddress + StackOverflowReach >= stackLow &&
            faultAddress < stackLow + StackOverflowReach) {
            return ExceptionStackOverflow;
        }
        return ExceptionAccessViolation;
    case SIGBUS:
        if (code == BUS_ADRALN) return ExceptionDatatypeMisalignment;
        // A mapped file whose pages cannot be read.
        if (code == BUS_ADRERR || code == BUS_OBJERR) return ExceptionInPageError;
        return ExceptionUnspecified;
    case SIGILL:
        if (code == ILL_PRVOPC || code == ILL_PRVREG) return ExceptionPrivInstruction;
        return ExceptionIllegalInstruction;
    default:
        return ExceptionUnspecified;
    }
}

void AppendErrorTrapperDetails() {
    if (ErrorHasLocation) {
        const char* line = ErrorTrapperActivity < std::size(LocationLines) ? LocationLines[ErrorTrapperActivity]
                                                                           : LocationLines[ErrorLocationGame];
        FormatErrorText(line, SaveErrorText().text);
    }
    if (ErrorDiagnosticWords[0] != 0) {
        const std::uint32_t* words = ErrorDiagnosticWords;
        FormatErrorText("%s\n%08X, %08X, %08X, %08X\n%08X, %08X, %08X, %08X",
                      SaveErrorText().text, words[0], words[1], words[2], words[3], words[4], words[5], words[6],
                      ErrorTrapperActivity);
    }
}

void ShowErrorTrapperBox() {
    AppendErrorTrapperDetails();
    if (InterruptSignal != 0) {   // nobody is waiting for a box: the text goes to stderr only
        WriteSignalSafe(ErrorCaption);
        WriteSignalSafe(": ");
        WriteSignalSafe(ErrorText);
        WriteSignalSafe("\n");
        return;
    }
    BoxShowing = 1;
    Host->messageBox(ErrorCaption, ErrorText, HostMessageBoxIconError);
    BoxShowing = 0;
}

void ReportException(ExceptionKind kind) {
    ErrorHasLocation = 1;
    std::strcpy(ErrorCaption, "Error Trapper");
    FormatErrorText("Exception Raised - %s\n%s", ExceptionName(kind), SaveErrorText().text);
    ShowErrorTrapperBox();
    CloseDisplay();
}

void InstallCrashHandlers() {
    MainStackLow = FindMainStackLow();
    stack_t alternate{};
    alternate.ss_sp = AlternateStack;
    alternate.ss_size = sizeof AlternateStack;
    sigaltstack(&alternate, nullptr);
    struct sigaction action{};
    action.sa_sigaction = OnCrashSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : CrashSignals) sigaction(signal, &action, nullptr);
    std::set_terminate(OnTerminate);
    struct sigaction interrupt{};
    interrupt.sa_handler = OnInterruptSignal;
    sigemptyset(&interrupt.sa_mask);
    for (int signal : InterruptSignals) sigaction(signal, &interrupt, nullptr);
}
