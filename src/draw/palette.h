// The game's palette: uploaded from its palette images, animated every frame (the colour cycles,
// dimmed by the weather, and the lightning flash). The platform owns the first and last ten
// entries; nothing here writes them.
#pragma once

#include <cstdint>

#include "draw/draw_rect.h"

inline constexpr int FirstGamePaletteEntry = 10;
inline constexpr int GamePaletteEntryCount = 236;   // 10..245

// The colour cycles: the entries each animates and the first of its three palette images (one per
// weather level). Cycles 1 and 2 hold 15 colours, cycle 3 holds 3.
inline constexpr int ColourCycleCount = 3;
struct ColourCycleRow {
    std::uint8_t firstEntry = 0;
    std::uint8_t entryCount = 0;
    std::uint16_t firstImage = 0;   // + weather level 0..2
    std::uint8_t colourCount = 0;
};
inline constexpr ColourCycleRow ColourCycles[ColourCycleCount] = {
    {.firstEntry = 230, .entryCount = 5, .firstImage = 1227, .colourCount = 15},
    {.firstEntry = 235, .entryCount = 5, .firstImage = 1230, .colourCount = 15},
    {.firstEntry = 240, .entryCount = 3, .firstImage = 1233, .colourCount = 3},
};

// The weather's gloom laid over the view, by gloom level: a FillRectangle colour-and-mode (always a
// recolour), 0 for none. The palette's weather level follows it.
inline constexpr std::uint32_t GloomOverlayCodes[] = {0, FillRecolour | 45, FillRecolour | 46};

// 0 none, 1 a flash requested (the weather sounds' lightning), 2 the flash shown this frame.
enum PaletteFlash : std::uint8_t { PaletteFlashNone = 0, PaletteFlashRequested = 1, PaletteFlashShown = 2 };
extern std::uint8_t PaletteFlashState;

// Palette image 1226 into PaletteEntries 10..245, which are sent to the display.
void UploadGamePalette();

// The same for any palette image, every component multiplied by scale / 256 (rounded down). A
// palette image's width is its number of colours, its xOffset the first entry they replace, its
// data 3 bytes (blue, green, red) per colour; only the entries 10..245 are taken. A number past
// the image table, or an image whose data do not hold its colours, changes nothing.
void UploadScaledPalette(std::uint32_t paletteImage, std::uint8_t scale);

// The palette's weather level 0..2 for a gloom level: 0 without an overlay, 1 for the recolour
// through colour 45, else 2.
int PaletteWeatherLevel(std::uint8_t gloomLevel);

// The colour that entry `entry` (0-based) of ColourCycles[cycle] shows at game time
// `gameMilliseconds`: an index into the cycle's colours. The phases run backwards, the long cycles once every 1,024 ms.
int ColourCyclePhaseColour(int cycle, int entry, std::uint32_t gameMilliseconds);

// Once per frame after the windows are drawn, at the frame's game time: a requested flash shows
// the game palette brightened halfway to white for one frame and nothing else; otherwise the
// cycles are set for the weather's gloom level and sent (after a flash, the whole palette with
// them). In a window on a screen that is not 8 bits deep, the whole frame is copied at the next
// update.
void UpdatePaletteEffects(std::uint32_t gameMilliseconds, std::uint8_t gloomLevel);

void ResetPaletteState();
