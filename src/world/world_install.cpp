// The world's rows of the game step table.
#include "world/world_install.h"

#include "core/date.h"
#include "core/game_command.h"
#include "core/game_steps.h"
#include "core/saved_game_checks.h"
#include "platform/hook_slots.h"
#include "world/effects.h"
#include "world/footpath_commands.h"
#include "world/footpath_connect.h"
#include "world/land_commands.h"
#include "world/map_animation.h"
#include "world/map_store.h"
#include "world/sprite_table.h"
#include "world/tile_upkeep.h"

namespace {

// A stored map: its runs, and no element of a type that the painters and queries do not know.
bool CheckStoredMapElements(const ParkStateBlock& block) {
    if (!CheckMapElementRuns(block.mapElements)) return false;
    int tilesEnded = 0;
    for (const MapElement& element : block.mapElements) {
        if (GetElementType(element) >= MapElementTypeCount) return false;
        if (IsLastElement(element) && ++tilesEnded == MapTileCount) return true;
    }
    return false;
}

}  // namespace

void InstallWorld() {
    InstallGameStep(GameStepResetSprites, ResetSprites);
    InstallGameStep(GameStepInitMapElements, InitMapElements);
    // After InitMapElements, and after a load whose store the checks accepted, every run ends inside
    // the store, so it cannot fail here.
    InstallGameStep(GameStepRebuildTileIndex, [] { RebuildTileIndex(); });
    InstallGameStep(GameStepRebuildSpriteTileIndex, RebuildSpriteTileIndex);
    InstallGameStep(GameStepDefragmentMapStep, DefragmentMapStep);
    InstallGameStep(GameStepUpdateTilesPerTick, UpdateTilesPerTick);
    InstallGameStep(GameStepUpdateMiscSprites, UpdateMiscSprites);
    InstallGameStep(GameStepUpdateMapAnimations, UpdateMapAnimations);
    InstallGameStep(GameStepCompactMapElements, CompactMapElements);
    InstallGameStep(GameStepClearFreeSprites, ClearFreeSprites);
    InstallGameStep(GameStepRepositionAllSprites, RepositionAllSprites);
    FillHook(HookSlotTryCreateWaterBirds, TryCreateWaterBirdsRoutine, &TryCreateWaterBirds);
    FillHook(HookSlotCommandCreateMoneyEffect, GameCommandHooks.createMoneyEffect, &CreateMoneyEffect);
    RegisterLandCommands();
    InstallFootpathCommands();
    FillHook(HookSlotMapAnimationQueuePath, MapAnimationHandlers[MapAnimationKindQueuePath], &AnimateQueuePathElement);
    InstallParkCheck(ParkCheckMapElements, CheckStoredMapElements);
    InstallParkCheck(ParkCheckSpriteLists, CheckSpriteLists);
}
