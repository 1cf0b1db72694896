// The display as the game and the shell see it: the modes, the published back buffer, the
// palette, the redraw flags and the operations around them. The drivers and the dirty-block grid
// live beside this; only the host draws.
#pragma once

#include <cstdint>
#include <span>

#include "platform/window_message.h"

enum DisplayModeNumber : std::uint32_t {
    DisplayModeNone = 0,
    DisplayModeWindowed = 1,              // DibGfx, the window's size
    DisplayModeWindowedDirect = 2,        // the full-screen driver in a window; 8-bit desktops only
    DisplayModeFullScreen640x480 = 3,
    DisplayModeFullScreen800x600 = 4,
    DisplayModeFullScreen1024x768 = 5,
    DisplayModeFullScreen1152x864 = 6,
    DisplayModeFullScreen1280x1024 = 7,
    DisplayModeFullScreen640x480x16 = 8,
    DisplayModeCount,
};

inline constexpr std::int32_t MaxBackBufferWidth = 1280;
inline constexpr std::int32_t MaxBackBufferHeight = 1024;

// The back buffer as the game draws into it. The pointer stays valid while the buffer exists.
struct FrameBufferRecord {
    std::uint8_t* pixels = nullptr;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::int32_t pitch = 0;      // bytes per line
};

struct PaletteEntry {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t reserved = 0;
};
static_assert(sizeof(PaletteEntry) == 4);

extern std::uint32_t DisplayMode;            // DisplayModeNumber; 0: none
extern std::uint32_t DisplayReady;           // the back buffer is published; the loop presents
extern std::uint32_t FullRedrawRequested;    // copy the whole back buffer at the next update
extern std::uint32_t PlatformSlowUpdate;     // set by the game: the unbatched full-screen path
extern FrameBufferRecord FrameBufferDescriptor;
extern std::int32_t BackBufferWidth;         // 0 without a back buffer
extern std::int32_t BackBufferHeight;
extern PaletteEntry PaletteEntries[256];     // the game fills 10..245; the platform owns the rest

// Closes the current display and opens the mode (1..8): the window or the full-screen size the
// screen lists exactly. 1 on success (the back buffer published, a full redraw requested); 0
// leaves no display and DisplayMode 0.
std::int32_t SwitchDisplayMode(std::uint32_t mode);

// Marks every block of 64 x 8 pixels that the rectangle touches; the corners are inclusive, in
// any order, and clipped to the visible part of the back buffer.
void MarkDirtyRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// The whole client area dirty: the next screen update copies all of it. Unlike FullRedrawRequested,
// which the frame routine clears as it starts, this survives until that update.
void MarkWholeScreenDirty();

// Hands palette entries first..first+count-1 of `entries` (a whole palette, indexed by entry) to
// the display; the driver keeps only the entries the screen lets the game own.
void SetDisplayPaletteEntries(std::span<const PaletteEntry, 256> entries, std::int32_t first, std::int32_t count);

// The screen's own pixels for reading (the cursor probe): its first pixel and its row length in
// bytes; 1 on success, 0 when there is no primary surface or it is locked already. The host
// shows its cursor over the frame, never in it, and keeps no readable primary surface: always 0,
// so the probe finds no cursor there.
std::int32_t LockPrimarySurface(std::uint8_t** pixels, std::int32_t* pitch);
void UnlockPrimarySurface();

// Used by the shell.
void InitDisplayDrivers();      // start-up: no driver yet
// Once per main-loop pass while DisplayReady: copies the changed blocks (or everything after a
// full redraw request) to the screen and clears the grid.
void UpdateScreen();
// A paint message: the update rectangle (exclusive right and bottom), or null for all of it; then
// the screen is updated at once when a display is ready.
void RepaintUpdateRegion(const WindowRect* rect);
// The palette messages: hands the whole palette to the driver again.
void RealizeDisplayPalette();
// Closes the driver and its window (the loop's end and the crash report: no allocation here).
void CloseDisplay();
void ReleaseDisplayLibrary();   // shut-down
// Publishes the back buffer (FrameBufferDescriptor, DisplayReady); false clears both.
bool LockBackBuffer();
void UnlockBackBuffer();

void ResetDisplayState();
