// The stand-ins of the steps still to come; each does nothing and reports failure where it could.
#include "core/pending_steps.h"

#include "core/fatal_error.h"
#include "core/frame.h"
#include "platform/display.h"

DrawingArea ScreenDrawingArea;
std::uint16_t ScreenWidth;
std::uint16_t ScreenHeight;

void SyncScreenWithDisplay() {}
void RemoveScreenOverlays() {}
void DrawScreenOverlays() {}
void UpdatePaletteEffects() {}
void ClearDrawingArea(DrawingArea*, std::uint8_t) {}
void UploadGamePalette() {}
void UploadScaledPalette(std::uint32_t, std::uint8_t) {}
// Until the screen code selects the video mode of the settings: a window, so there is something
// to look at.
void StartGraphicsDisplay() {
    if (!SwitchDisplayMode(DisplayModeWindowed)) {
        FatalError(TextGameInitializationFailed, TextUnableToInitializeGraphics);
    }
}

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
