// The stand-ins of the steps still to come; each does nothing and reports failure where it could.
#include "core/pending_steps.h"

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
void StartGraphicsDisplay() {}

void ScanScenarioFolder() {}
void SaveScenarioList() {}
void RestartTitleSequence() {}
void RunTitleSequence() {}
void HandleCommandLineFile() {}
const char* CommandLineFile = "";
std::uint8_t TutorialMode;
