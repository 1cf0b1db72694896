/*
 * Connects the sound logic to the game by registering its routines as callbacks; it plays nothing
 * when installed. The device choice, the regular updates and pausing go in as game steps, while
 * stopping everything, the pause command and effect sounds go through hooks.
 */
#include "ui/sound_install.h"

#include "core/game_command.h"
#include "core/game_steps.h"
#include "draw/fatal_error.h"
#include "platform/hook_slots.h"
#include "ui/sound.h"
#include "world/effects.h"

namespace {

// The effects' sounds (a splash, a popping balloon) where they happen.
void PlayEffectSound(std::uint16_t sound, int x, int y, int z) {
    // Marked as a map point, so an effect outside the hearing view makes no sound.
    PlaySoundAt(sound, SoundPlace{.x = x, .y = y, .z = z, .onMap = 1});
}

}  // namespace

void InstallSound() {
    InstallGameStep(GameStepSelectSoundDevice, SelectSoundDevice);
    InstallGameStep(GameStepUpdateSoundVolumes, UpdateSoundVolumes);
    InstallGameStep(GameStepUpdateVehicleSounds, UpdateVehicleSounds);
    InstallGameStep(GameStepUpdateCrowdSound, UpdateCrowdSound);
    InstallGameStep(GameStepUpdateWeatherSounds, UpdateWeatherSounds);
    InstallGameStep(GameStepUpdateTitleMusic, UpdateTitleMusic);
    InstallGameStep(GameStepPauseSounds, PauseSounds);
    InstallGameStep(GameStepResumeSounds, ResumeSounds);
    FillHook(HookSlotStopAllSounds, StopAllSoundsRoutine, &StopAllSounds);
    FillHook(HookSlotCommandPauseChanged, GameCommandHooks.pauseChanged, &FollowGamePause);
    FillHook(HookSlotEffectSound, EffectSoundRoutine, &PlayEffectSound);
}
