// The game's screen: the drawing area of the platform's back buffer kept in step with the display,
// the redraw-block geometry, the video mode with its fallbacks and the graphics start-up. Nothing
// is drawn here but the scroll of a screen rectangle.
#pragma once

#include <cstdint>

#include "draw/image_draw.h"

// The whole back buffer as a zoom-0 area at (0, 0); refreshed by SyncScreenWithDisplay.
extern DrawingArea ScreenDrawingArea;
extern std::uint8_t ScreenReady;     // 1 while ScreenDrawingArea may be drawn into
extern std::uint16_t ScreenWidth;    // the visible part: the smaller of back buffer and client area
extern std::uint16_t ScreenHeight;

// The geometry of the window manager's redraw grid, set with the screen size: blocks of 64 x 8
// pixels, or 32 x 8 when the back buffer's width is not a multiple of 64. The counts round up,
// so that blocks cover every pixel of any back buffer the platform can give.
inline constexpr int RedrawBlockHeightShift = 3;
inline constexpr int RedrawGridCapacity = 5'120;
extern std::uint8_t RedrawBlockWidthShift;   // 6 or 5
extern std::uint16_t RedrawBlocksPerRow;
extern std::uint16_t RedrawBlockRows;

// The display setting of the settings file, and the platform mode each one opens.
enum DisplaySetting : std::uint8_t {
    DisplaySettingWindow = 0,
    DisplaySetting640x480 = 1,
    DisplaySetting800x600 = 2,
    DisplaySetting1024x768 = 3,
    DisplaySettingCount,   // 255 in the settings: none chosen yet
};

inline constexpr std::uint16_t TextUnableToStartMinimized = 837;

// What the screen code needs of the folders above draw. Every entry is a no-op until its owner
// installs it; never null.
struct ScreenHookTable {
    void (*cancelTextInput)();              // the window manager: any text prompt cancelled
    void (*selectSoundDevice)();            // the remembered sound device opened again
    void (*invalidateScreen)();             // every block of the redraw grid marked
    // The blocks the screen rectangle touches marked (right and bottom exclusive, clipped).
    void (*invalidateScreenRect)(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    void (*layOutMainWindows)();            // the main windows fitted to a new screen size
    void (*repositionOffscreenWindows)();   // windows off a smaller screen moved back onto it
    // Calls `draw` once for each visible part of every viewport (right and bottom exclusive):
    // the screen split around the windows from the bottom one up, each part clipped to its
    // viewport, so that rain never falls on a window.
    void (*forEachVisibleViewportPart)(void (*draw)(std::int32_t left, std::int32_t top, std::int32_t right,
                                                    std::int32_t bottom));
    void (*saveSettings)();                 // the settings file written
};
// Filled with FillHook, slots HookSlotScreen* (platform/hook_slots.h).
extern ScreenHookTable ScreenHooks;

// Once per frame at its start, and after a mode change. Minimized, or inactive in a full-screen
// setting: ScreenReady 0 and nothing else. After a display change the video mode, the palette
// and the sound device are chosen again and the whole screen is invalidated. Then the drawing
// area follows the back buffer; a changed size (or readiness) sets the screen size and the grid
// geometry, invalidates everything and lays the windows out again. No back buffer, or a client
// area of width 0, leaves ScreenReady 0.
void SyncScreenWithDisplay();

// Tries the display setting's mode, then each smaller full-screen size, then the window; when the
// window fails too, 640x480 once more, returning its result unsaved. A request for the window
// tries the window, then 640x480. GameConfig.displaySetting holds each mode as it is tried; after
// a success (but the last try) the settings are saved. A setting past the list (none chosen yet)
// counts as 640x480.
bool SelectVideoMode(std::uint8_t displaySetting);

// Start-up: the image store, the cursors (cursor 0 shown), the stored video mode (640x480 when none
// is chosen), the screen and the game palette. Fatal ("Game Initialization Failed") when no mode
// opens ("Unable to initialize graphics system") or the window starts minimized or narrower than
// 64 pixels ("Unable to start game in a minimized state").
void StartGraphics();

// The 24 game cursors from the platform's cursor resources, in the game's order; index 0 is the
// arrow, and it becomes the current cursor.
inline constexpr int GameCursorHandleCount = 24;
extern std::int32_t CursorHandles[GameCursorHandleCount];
void LoadGameCursors();

// Hands the rectangle (inclusive corners, any order) to the platform's dirty blocks.
void MarkDisplayRectDirty(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);

// Marks the screen rectangle for display, then moves its pixels by (dx, dy) within it: each pixel
// whose source lies inside the rectangle comes from (x - dx, y - dy); the rest stay for the caller
// to redraw. The rectangle is clipped to the screen's drawing area first.
void ScrollDisplayRect(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::int16_t dx,
                       std::int16_t dy);

// The screen, the grid geometry, the cursors and every hook back to their start state.
void ResetScreenState();
