// The cursor probe: settles once, over 80 frames, whether the platform draws the mouse cursor
// into the screen's own pixels, and keeps the answer in the settings file.
#pragma once

#include <cstdint>

// GameConfig.cursorProbeState: 0 not probed yet, 16..95 probing, then one of these.
inline constexpr std::uint8_t CursorProbeNotStarted = 0;
inline constexpr std::uint8_t CursorProbeFirst = 16;
inline constexpr std::uint8_t CursorProbeReadFrom = 48;
inline constexpr std::uint8_t CursorProbeEnd = 96;
inline constexpr std::uint8_t CursorProbeNotInFrame = 1;
inline constexpr std::uint8_t CursorProbeInFrame = 2;

struct CursorProbePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
extern CursorProbePoint CursorProbePosition;
extern std::uint32_t CursorProbeResult;

// The probe's share of a frame. True when the frame goes on as usual (the probe is settled, or it
// settled in this frame and the settings file was written); false when the frame must do nothing
// else but its pacing wait. A stored state that is none of the above starts the probe afresh.
bool RunCursorProbe();

// After every frame, once the cursor is known to be in the frame buffer: the unbatched screen
// update, and the cursor set where it is so that the platform draws it again.
void RefreshDrawnCursor();

// The 32-bit word at column x + 2 of row y + 4 of a locked surface of `rows` rows of `pitch`
// bytes, into `word`. False, reading nothing, when any of its four bytes lies outside the surface.
bool ReadCursorProbeWord(const std::uint8_t* pixels, std::int32_t pitch, std::int32_t rows, std::int32_t x,
                         std::int32_t y, std::uint32_t& word);

void ResetCursorProbeState();
