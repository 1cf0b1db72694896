// The ui folder's start-time registrations.
#include "ui/ui_install.h"

#include "core/game_command.h"
#include "core/game_steps.h"
#include "core/weather.h"
#include "draw/screen.h"
#include "render/viewport.h"
#include "ui/window.h"
#include "ui/window_redraw.h"
#include "ui/window_update.h"
#include "ui/window_viewport.h"
#include "world/invalidation.h"

void InstallUi() {
    InstallGameStep(GameStepResetWindowSystem, ResetWindowSystem);
    InstallGameStep(GameStepInvalidateScreen, InvalidateScreen);
    InstallGameStep(GameStepUpdateWindowsAndDraw, UpdateWindowsAndDraw);
    InstallGameStep(GameStepUpdateWindowsFrame, UpdateWindowsFrame);
    InstallGameStep(GameStepResetWindowSecondTimer, ResetWindowSecondTimer);
    InstallGameStep(GameStepStoreSavedView, StoreSavedView);
    InstallGameStep(GameStepApplySavedView, ApplySavedView);

    ViewportWindows = ViewportWindowHooks{
        .viewportAtScreen = ViewportAtScreen,
        .savedView = ViewportSavedView,
        .setSavedView = SetViewportSavedView,
        .invalidateViewportWindow = InvalidateViewportWindow,
        .sendViewRotated = SendViewRotatedToWindows,
    };

    ScreenHooks.invalidateScreen = InvalidateScreen;
    ScreenHooks.invalidateScreenRect = [](std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
        InvalidateScreenRect(left, top, right, bottom);
    };
    ScreenHooks.repositionOffscreenWindows = RepositionOffscreenWindows;
    ScreenHooks.forEachVisibleViewportPart = ForEachVisibleViewportPart;

    InvalidateScreenRoutine = InvalidateScreen;
    GameCommandHooks.findViewCentreLand = FindViewCentreLand;

    WorldInvalidation = WorldInvalidationTable{
        .tile = InvalidateTile,
        .tileHeights = InvalidateTileHeights,
        .tileHeightsSmall = InvalidateTileHeightsSmall,
        .tileHeightsLarge = InvalidateTileHeightsLarge,
        .sprite = InvalidateSprite,
        .spriteNear = InvalidateSpriteNear,
    };
}
