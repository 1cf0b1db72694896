// The error box shown after the loop, and the crash report that names an exception or a fault
// signal in it.
#pragma once

#include <csignal>
#include <cstdint>

enum ExceptionKind : std::uint8_t {
    ExceptionIntDivideByZero,
    ExceptionIntOverflow,
    ExceptionAccessViolation,
    ExceptionDatatypeMisalignment,
    ExceptionIllegalInstruction,
    ExceptionInPageError,
    ExceptionStackOverflow,
    ExceptionPrivInstruction,
    ExceptionUnspecified,
    ExceptionKindCount,
};

// The name the error box gives the exception.
const char* ExceptionName(ExceptionKind kind);

// The exception a fault signal stands for. `stackLow` is the lowest address of the main stack
// (0: unknown); a segmentation fault just around it is taken for a stack overflow.
ExceptionKind ExceptionKindForSignal(int signal, int code, std::uintptr_t faultAddress, std::uintptr_t stackLow);

// Appends the error-location line (when ErrorHasLocation) and the two lines of diagnostic words
// (when the first is not 0, the location code being the eighth) to ErrorText.
void AppendErrorTrapperDetails();

// AppendErrorTrapperDetails, then the message box with ErrorText and ErrorCaption.
void ShowErrorTrapperBox();

// The crash report: names the exception in the error box ("Exception Raised - ...") and closes
// the display. The caller ends the program.
void ReportException(ExceptionKind kind);

// The fault signals (on an alternate stack) write the exception's name and ErrorText to stderr
// with async-signal-safe calls and exit with ShellExitCrash; std::terminate goes to
// ReportException and exits the same way. SIGINT and SIGTERM set InterruptSignal, which ends the
// main loop in order (the shell then exits with 128 + the signal); one that arrives while the
// error box is up, or a second one, ends the process at once. For the executables, not for test
// programs.
void InstallCrashHandlers();

// The interrupt signal received (0: none).
extern volatile sig_atomic_t InterruptSignal;
