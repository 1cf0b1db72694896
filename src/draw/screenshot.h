// Screenshots: the visible screen written as the next free numbered PCX file.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t TextScreenshotFileName = 914;   // "SCR~.PCX", ~ the number
inline constexpr std::uint16_t TextScreenshotSaved = 916;      // "... saved to disk as '{130}'"
inline constexpr std::uint16_t TextScreenshotFailed = 917;
inline constexpr std::uint16_t MaxScreenshotNumber = 999;      // the name search gives up after it

// The folder the files go to, ending in a backslash (the game's install root); set at start.
extern const char* ScreenshotFolder;

struct ScreenshotResult {
    bool saved = false;
    std::uint16_t number = 0;   // the n of SCRn.PCX when saved
};

// Writes the ScreenWidth x ScreenHeight screen and PaletteEntries to the first SCRn.PCX in
// ScreenshotFolder (n = 1..MaxScreenshotNumber) that cannot be opened. Called while the overlays
// are off (between the frame's removal and its drawing of them): it draws them for the shot and
// takes them off again. Not saved when the screen is not ready, every name is taken, or the file
// cannot be created or written (a partly written file is closed and left). The caller shows text
// 916 with the arguments (914, number) for the name, or 917.
ScreenshotResult SaveScreenshot();
