// The stand-ins of the steps still to come; each does nothing and reports failure where it could.
#include "core/pending_steps.h"

void ScanScenarioFolder() {}
void SaveScenarioList() {}
void RestartTitleSequence() {}
void RunTitleSequence() {}
void HandleCommandLineFile() {}
const char* CommandLineFile = "";
std::uint8_t TutorialMode;
