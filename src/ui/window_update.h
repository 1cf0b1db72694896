// The window system's share of the frame and the tick: the redraw and the viewports after the
// ticks, the once-a-second event, the flash, the per-tick event, and the reset of the whole system.
#pragma once

#include <cstdint>

extern std::uint16_t OneSecondTimer;   // ms towards the next once-a-second event
extern std::uint16_t WindowTimer;      // ms since a tooltip was last shown; 0xFFFF after a reset
inline constexpr std::uint16_t OneSecondMs = 1'000;
inline constexpr std::uint16_t WindowTimerReset = 0xFFFF;

// Once per frame after the ticks (nothing while the screen is not ready): the marked blocks
// repainted, every view updated bottom first, the once-a-second event top first, the flash
// counted down.
void UpdateWindowsAndDraw();
// Once per game tick: WindowTimer advanced (saturating), the tick event top first, the prompt
// polled.
void UpdateWindowsFrame();
// The once-a-second timer back to 0 (after a load).
void ResetWindowSecondTimer();
// At start-up, after a load and for a new game: no windows, no viewports, the timers reset, no
// map selection and no carried person.
void ResetWindowSystem();
