// The world's rows of the game step table.
#include "world/world_install.h"

#include "core/game_steps.h"
#include "world/map_animation.h"
#include "world/map_store.h"
#include "world/sprite_table.h"

void InstallWorld() {
    InstallGameStep(GameStepResetSprites, ResetSprites);
    InstallGameStep(GameStepInitMapElements, InitMapElements);
    // Right after InitMapElements the runs always end inside the store, so it cannot fail here.
    InstallGameStep(GameStepRebuildTileIndex, [] { RebuildTileIndex(); });
    InstallGameStep(GameStepRebuildSpriteTileIndex, RebuildSpriteTileIndex);
    InstallGameStep(GameStepDefragmentMapStep, DefragmentMapStep);
    InstallGameStep(GameStepUpdateMapAnimations, UpdateMapAnimations);
}
