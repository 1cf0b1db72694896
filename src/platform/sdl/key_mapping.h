// SDL's keys as the game's key numbers: Windows virtual keys and DirectInput key numbers.
#pragma once

#include <SDL.h>

#include <cstdint>

struct GameKey {
    std::uint32_t virtualKey = 0;   // 0: a key the game never sees
    std::uint32_t scanCode = 0;     // DirectInput key number
};

// The key by its place on the keyboard; letters and digits take their virtual key from the
// layout's key code, as Windows names them by what they type.
GameKey MapSdlKey(SDL_Scancode scancode, SDL_Keycode keycode);
