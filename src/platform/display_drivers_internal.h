// The display drivers behind one table of operations: DibGfx (the game in a window) and the
// full-screen driver (full screen at a listed size, or a window on an 8-bit desktop). For the
// display's own files; the game sees only platform/display.h.
#pragma once

#include <cstdint>
#include <span>

#include "platform/display.h"
#include "platform/window_message.h"

struct DisplaySurfaceInfo {
    std::uint8_t* pixels = nullptr;   // null for the screen: the host holds it
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t pitch = 0;
};

inline constexpr std::int32_t BackBufferSurface = 0;   // the one surface index the drivers know

// The 27 operations, in slot order. The host has no auxiliary surfaces, page flips, vertical
// blank or text device contexts: those slots do nothing and report 0 in both drivers.
struct DisplayDriverOperations {
    void (*shutDown)() = nullptr;
    bool (*describeSurface)(std::int32_t surface, DisplaySurfaceInfo& info) = nullptr;
    bool (*describeScreen)(DisplaySurfaceInfo& info) = nullptr;
    bool (*lockSurface)(std::int32_t surface, DisplaySurfaceInfo& info) = nullptr;
    void (*unlockSurface)(std::int32_t surface) = nullptr;
    void (*reservedHook)() = nullptr;
    void (*setWholePalette)() = nullptr;
    void (*setPaletteEntries)(std::span<const PaletteEntry, 256> entries, std::int32_t first,
                              std::int32_t count) = nullptr;
    void (*flipPages)() = nullptr;
    void (*waitForVerticalBlank)() = nullptr;
    std::int32_t (*getTextDc)() = nullptr;                  // 0: none
    void (*releaseTextDc)(std::int32_t dc) = nullptr;
    bool (*copySmallAreaToScratch)(const WindowRect& rect) = nullptr;
    void (*beginGdiSurfaceAccess)() = nullptr;
    void (*endGdiSurfaceAccess)() = nullptr;
    bool (*createBackBuffer)(std::int32_t width, std::int32_t height) = nullptr;
    void (*freeBackBuffer)() = nullptr;
    bool (*blitRectToScreen)(const WindowRect& rect) = nullptr;
    bool (*blitWithColourKey)(const WindowRect& rect) = nullptr;
    bool (*blitWholeScreen)() = nullptr;
    bool (*fastBlitWithColourKey)(const WindowRect& rect) = nullptr;
    void (*beginBatch)() = nullptr;
    bool (*endBatch)() = nullptr;
    bool (*blitRectToTarget)(const WindowRect& rect) = nullptr;
    bool (*blitRectToTargetWithColourKey)(const WindowRect& rect) = nullptr;
    bool (*blitRectInBatch)(const WindowRect& rect) = nullptr;
    bool (*fastBlitToTargetWithColourKey)(const WindowRect& rect) = nullptr;
};
inline constexpr std::size_t DisplayDriverSlotCount = 27;
static_assert(sizeof(DisplayDriverOperations) == DisplayDriverSlotCount * sizeof(void (*)()));

struct DisplayModeRow;

struct DisplayDriver {
    const char* name = "";
    // Opens the window for the mode and sends the shell its size; the back-buffer size it needs
    // goes into width and height. False: nothing is open.
    bool (*open)(const DisplayModeRow& mode, std::int32_t& width, std::int32_t& height) = nullptr;
    DisplayDriverOperations operations;
};

struct DisplayModeRow {
    const DisplayDriver* driver = nullptr;   // null: no such mode
    std::int32_t width = 0;                  // 0: the window's
    std::int32_t height = 0;
    std::int32_t bitsPerPixel = 0;
    bool fullScreen = false;
};

// The screen's static colours: entries 0 to 9 and 246 to 255 wherever the game does not own them.
inline constexpr std::int32_t StaticColoursEachEnd = 10;
inline constexpr PaletteEntry StaticColours[2 * StaticColoursEachEnd] = {
    {0, 0, 0, 0},       {0, 0, 128, 0},     {0, 128, 0, 0},     {0, 128, 128, 0},   {128, 0, 0, 0},
    {128, 0, 128, 0},   {128, 128, 0, 0},   {192, 192, 192, 0}, {192, 220, 192, 0}, {240, 202, 166, 0},
    {240, 251, 255, 0}, {164, 160, 160, 0}, {128, 128, 128, 0}, {0, 0, 255, 0},     {0, 255, 0, 0},
    {0, 255, 255, 0},   {255, 0, 0, 0},     {255, 0, 255, 0},   {255, 255, 0, 0},   {255, 255, 255, 0},
};
// The palette entry a static colour goes to.
constexpr std::int32_t StaticColourEntry(std::int32_t index) {
    return index < StaticColoursEachEnd ? index : 256 - 2 * StaticColoursEachEnd + index;
}

extern const DisplayDriver DibGfx;
extern const DisplayDriver FullScreenGfx;

// The open driver's operations; every slot does nothing while no driver is open.
extern DisplayDriverOperations DisplayDriverTable;

// Presents nothing but a palette handed over since the last copy, so that it shows this pass too.
void FlushPendingPalette();
// After the open driver's shutDown: every slot does nothing again.
void ForgetDisplayDriver();
// No driver, and the default window geometry (a windowed mode reopens at the size last seen).
void ResetDisplayDrivers();
