// The pause command; the frame routine reads the bits.
#include "core/game_command_pause.h"

// Flips the player's pause bit and turns down map changes while any pause bit is set.
std::uint8_t GamePausedFlags = 0;

Money GameCmdTogglePause(const GameCommandArgs&, std::uint16_t flags) {
    if (flags & GameCommandFlagApply) {
        // XOR touches bit 0 alone, so other pause bits survive.
        GamePausedFlags ^= 1;
        GameCommandHooks.pauseChanged((GamePausedFlags & 1) != 0);
    }
    return 0;
}

bool CheckCommandNotPaused(std::uint16_t flags) {
    if (GamePausedFlags != 0 && !(flags & GameCommandFlagQuiet)) {
        CommandErrorReason = TextConstructionNotAllowedWhilePaused;
        return false;
    }
    return true;
}
