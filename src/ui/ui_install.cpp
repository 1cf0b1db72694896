// The ui folder's start-time registrations.
#include "ui/ui_install.h"

#include "core/game_command.h"
#include "core/game_steps.h"
#include "core/weather.h"
#include "draw/screen.h"
#include "platform/hook_slots.h"
#include "render/view_overlays.h"
#include "render/viewport.h"
#include "ui/sound_install.h"
#include "ui/window.h"
#include "ui/window_redraw.h"
#include "ui/window_update.h"
#include "ui/window_viewport.h"
#include "world/invalidation.h"

// Hands the window system's routines to the lower layers as function pointers, so those layers can
// ask for redraws and views through a table. Sound is installed first, then the game steps, each
// pairing a step id with its routine, and then the hooks, each pairing a slot id and the pointer
// variable its callers read with the routine to put there. Nothing is opened or drawn here.
// InvalidateScreen is handed out twice, as a game step and as the weather's redraw routine, so a
// change to it reaches both.
void InstallUi() {
    InstallSound();
    InstallGameStep(GameStepResetWindowSystem, ResetWindowSystem);
    InstallGameStep(GameStepInvalidateScreen, InvalidateScreen);
    InstallGameStep(GameStepUpdateWindowsAndDraw, UpdateWindowsAndDraw);
    InstallGameStep(GameStepUpdateWindowsFrame, UpdateWindowsFrame);
    InstallGameStep(GameStepResetWindowSecondTimer, ResetWindowSecondTimer);
    InstallGameStep(GameStepStoreSavedView, StoreSavedView);
    InstallGameStep(GameStepApplySavedView, ApplySavedView);

    FillHook(HookSlotViewportAtScreen, ViewportWindows.viewportAtScreen, &ViewportAtScreen);
    FillHook(HookSlotViewportSavedView, ViewportWindows.savedView, &ViewportSavedView);
    FillHook(HookSlotViewportSetSavedView, ViewportWindows.setSavedView, &SetViewportSavedView);
    FillHook(HookSlotViewportInvalidateWindow, ViewportWindows.invalidateViewportWindow, &InvalidateViewportWindow);
    FillHook(HookSlotViewportSendViewRotated, ViewportWindows.sendViewRotated, &SendViewRotatedToWindows);
    using SlotRoutine = int (*)();
    // Gives the main view's viewport as an index into ViewportTable, so a viewport at
    // ViewportTable + 2 gives 2, and -1 when there is no main window or it has no viewport. The
    // window is looked up at every call because records move in the window table.
    FillHook(HookSlotMainViewport, MainViewportRoutine, SlotRoutine{[] {
                 const WindowRecord* main = GetMainWindow();
                 return main && main->viewport ? static_cast<int>(main->viewport - ViewportTable) : -1;
             }});

    using ScreenRect = void (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t);
    // The lambda captures nothing, so it converts to the plain function pointer type named above;
    // the order stays left, top, right, bottom.
    FillHook(HookSlotScreenInvalidateScreenRect, ScreenHooks.invalidateScreenRect,
             ScreenRect{[](std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
                 InvalidateScreenRect(left, top, right, bottom);
             }});
    FillHook(HookSlotScreenRepositionOffscreenWindows, ScreenHooks.repositionOffscreenWindows, &RepositionOffscreenWindows);
    FillHook(HookSlotScreenForEachVisibleViewportPart, ScreenHooks.forEachVisibleViewportPart, &ForEachVisibleViewportPart);

    FillHook(HookSlotWeatherInvalidateScreen, InvalidateScreenRoutine, &InvalidateScreen);
    FillHook(HookSlotCommandFindViewCentreLand, GameCommandHooks.findViewCentreLand, &FindViewCentreLand);

    FillHook(HookSlotWorldInvalidateTile, WorldInvalidation.tile, &InvalidateTile);
    FillHook(HookSlotWorldInvalidateTileHeights, WorldInvalidation.tileHeights, &InvalidateTileHeights);
    FillHook(HookSlotWorldInvalidateTileHeightsSmall, WorldInvalidation.tileHeightsSmall, &InvalidateTileHeightsSmall);
    FillHook(HookSlotWorldInvalidateTileHeightsLarge, WorldInvalidation.tileHeightsLarge, &InvalidateTileHeightsLarge);
    FillHook(HookSlotWorldInvalidateSprite, WorldInvalidation.sprite, &InvalidateSprite);
    FillHook(HookSlotWorldInvalidateSpriteNear, WorldInvalidation.spriteNear, &InvalidateSpriteNear);
}
