// The executable's start-up: chooses the host backend and runs the shell.
#include "platform/shell.h"

int main() {
    ResetShellState();
    return 0;
}
