// The video mode with its fallback chain, the cursors and the graphics start-up.
#include <iterator>

#include "draw/config_block.h"
#include "draw/fatal_error.h"
#include "draw/image_store.h"
#include "draw/palette.h"
#include "draw/screen.h"

#include "draw/glyph_font.h"
#include "draw/screen_overlays.h"
#include "platform/cursor_images.h"
#include "platform/cursors.h"
#include "platform/display.h"
#include "platform/shell.h"

// Brings the graphics up in a fixed order: sprite data, glyph widths, cursors, a video mode, then
// the screen and palette. The mode step walks a chain of display settings until one opens, and
// each trial writes its setting to GameConfig, which therefore names the last mode tried.
// ErrorTrapperActivity is switched around the display and file work and put back to the game's
// value afterwards.
std::int32_t CursorHandles[GameCursorHandleCount];

namespace {

constexpr DisplayModeNumber DisplaySettingModes[] = {
    DisplayModeWindowed,             // DisplaySettingWindow
    DisplayModeFullScreen640x480,    // DisplaySetting640x480
    DisplayModeFullScreen800x600,    // DisplaySetting800x600
    DisplayModeFullScreen1024x768,   // DisplaySetting1024x768
};
// The table is indexed by the setting itself, so its order must follow the setting values; this
// checks only the count.
static_assert(std::size(DisplaySettingModes) == DisplaySettingCount);
static_assert(GameCursorHandleCount == GameCursorCount);

constexpr std::int32_t MinimumStartWidth = 64;

// The setting must be below DisplaySettingCount, which SelectVideoMode ensures before its first
// call.
bool TryDisplaySetting(std::uint8_t setting) {
    GameConfig.displaySetting = setting;
    ForgetQueuedPixels();   // a new mode takes the screen they came from
    ErrorTrapperActivity = ErrorLocationDisplay;
    const bool opened = SwitchDisplayMode(DisplaySettingModes[setting]) != 0;
    ErrorTrapperActivity = ErrorLocationGame;
    return opened;
}

bool SaveReachedMode() {
    ScreenHooks.saveSettings();
    return true;
}

}  // namespace

// An out-of-range setting counts as 640x480. A start at 1024x768 tries 1024x768, 800x600, 640x480,
// the window, then 640x480 once more; only that closing attempt skips saving the settings.
bool SelectVideoMode(std::uint8_t displaySetting) {
    std::uint8_t setting = displaySetting < DisplaySettingCount ? displaySetting : std::uint8_t{DisplaySetting640x480};
    if (setting == DisplaySettingWindow) {
        if (TryDisplaySetting(DisplaySettingWindow)) return SaveReachedMode();
        return TryDisplaySetting(DisplaySetting640x480);
    }
    for (; setting >= DisplaySetting640x480; --setting) {
        if (TryDisplaySetting(setting)) return SaveReachedMode();
    }
    if (TryDisplaySetting(DisplaySettingWindow)) return SaveReachedMode();
    return TryDisplaySetting(DisplaySetting640x480);
}

void LoadGameCursors() {
    ErrorTrapperActivity = ErrorLocationFiles;
    for (int index = 0; index < GameCursorHandleCount; ++index) {
        CursorHandles[index] = LoadCursorResource(GameCursorResources[index]);
    }
    SetCurrentCursor(CursorHandles[0]);
    ErrorTrapperActivity = ErrorLocationGame;
}

void StartGraphics() {
    LoadSpriteData();
    BuildGlyphWidthTable();
    LoadGameCursors();
    if (!SelectVideoMode(GameConfig.displaySetting)) {
        FatalError(TextGameInitializationFailed, TextUnableToInitializeGraphics);
    }
    DisplayChanged = 0;
    if (WindowMinimized || ClientWidth < MinimumStartWidth) {
        FatalError(TextGameInitializationFailed, TextUnableToStartMinimized);
    }
    SyncScreenWithDisplay();
    UploadGamePalette();
}
