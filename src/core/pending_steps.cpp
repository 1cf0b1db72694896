// The stand-ins of the steps still to come; each does nothing and reports failure where it could.
#include "core/pending_steps.h"

#include "draw/fatal_error.h"
#include "core/frame.h"

void ProcessInputUntilWindowsExist() {
    if (WindowCloseRequest & WindowCloseRequested) {
        WindowCloseRequest &= static_cast<std::uint16_t>(~WindowCloseRequested);
        QuitProgram();
    }
}

void ScanScenarioFolder() {}
void SaveScenarioList() {}
std::uint32_t ScenarioLockBits[4];
void RestartTitleSequence() {}
void RunTitleSequence() {}
void HandleCommandLineFile() {}
const char* CommandLineFile = "";
std::uint8_t TutorialMode;
