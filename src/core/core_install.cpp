// Core's fills of the hooks in draw.
#include "core/core_install.h"

#include "core/data_files.h"
#include "core/game_steps.h"
#include "core/settings_file.h"
#include "core/user_strings.h"
#include "draw/image_store.h"
#include "draw/screen.h"
#include "draw/text_format.h"
#include "platform/hook_slots.h"

// Wires draw's hook slots to core's routines, so draw calls upward through pointers.
void InstallCore() {
    FillHook(HookSlotUserStringText, UserStringText, &UserStringSlotText);
    FillHook(HookSlotImageStoreFilePath, ImageStoreFilePath, &GetDataFilePath);
    using ScreenRoutine = void (*)();
    // The screen hook takes no arguments while RunGameStep needs a step number, so a captureless
    // lambda fixes the step and converts to the plain function pointer that ScreenRoutine names.
    FillHook(HookSlotScreenSelectSoundDevice, ScreenHooks.selectSoundDevice,
             ScreenRoutine{[] { RunGameStep(GameStepSelectSoundDevice); }});
    FillHook(HookSlotScreenInvalidateScreen, ScreenHooks.invalidateScreen,
             ScreenRoutine{[] { RunGameStep(GameStepInvalidateScreen); }});
    FillHook(HookSlotScreenSaveSettings, ScreenHooks.saveSettings, &SaveConfigFile);
}
