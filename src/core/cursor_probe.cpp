// The cursor probe.
#include "core/cursor_probe.h"

#include <cstring>

#include "draw/config_block.h"
#include "core/game_steps.h"
#include "core/platform_call.h"
#include "core/settings_file.h"
#include "draw/draw_rect.h"
#include "draw/screen.h"
#include "platform/display.h"
#include "platform/input_devices.h"
#include "platform/shell.h"

// Blanks the drawing area, holds the mouse cursor still and looks for non-zero screen bytes near
// it, which show that the cursor is drawn into the frame. RunCursorProbe advances one state per
// call, with the state kept in GameConfig and the position and gathered bits kept here.
// RefreshDrawnCursor acts only on a verdict that the cursor is in the frame.
CursorProbePoint CursorProbePosition;
std::uint32_t CursorProbeResult;

namespace {

bool IsSettled(std::uint8_t state) { return state == CursorProbeNotInFrame || state == CursorProbeInFrame; }
// State 96 is outside the range, so a stored 96 starts the probe afresh.
bool IsProbing(std::uint8_t state) { return state >= CursorProbeFirst && state < CursorProbeEnd; }

void StartProbe() {
    GameConfig.cursorProbeState = CursorProbeFirst;
    ClearDrawingArea(&ScreenDrawingArea, 0);
    CursorProbePoint where;
    if (!CallPlatform(ErrorLocationDisplay, [&] { return GetCursorScreenPos(where.x, where.y); })) where = {};
    CursorProbePosition = where;
    CursorProbeResult = 0;
}

void SampleScreenUnderCursor() {
    std::uint8_t* pixels = nullptr;
    std::int32_t pitch = 0;
    if (!CallPlatform(ErrorLocationDisplay, [&] { return LockPrimarySurface(&pixels, &pitch); })) return;
    // The primary surface is the whole screen: its rows are the desktop's, each `pitch` bytes.
    std::uint32_t word = 0;
    if (ReadCursorProbeWord(pixels, pitch, ScreenFormat.height, CursorProbePosition.x, CursorProbePosition.y, word)) {
        // Bits are gathered by OR, so one non-zero sample decides the verdict, whatever later
        // samples hold.
        CursorProbeResult |= word;
    }
    CallPlatform(ErrorLocationDisplay, [] { UnlockPrimarySurface(); });
}

}  // namespace

bool RunCursorProbe() {
    std::uint8_t state = GameConfig.cursorProbeState;
    if (IsSettled(state)) return true;
    if (!IsProbing(state)) {
        StartProbe();
        return false;
    }
    // The first call stores 16, the next makes it 17. Samples are taken from 48 to 96 inclusive,
    // 49 in all, and the call reaching 96 settles the probe.
    GameConfig.cursorProbeState = ++state;
    if (state >= CursorProbeReadFrom) SampleScreenUnderCursor();
    CallPlatform(ErrorLocationDisplay, [] { SetCursorScreenPos(CursorProbePosition.x, CursorProbePosition.y); });
    RunGameStep(GameStepInvalidateScreen);
    if (state < CursorProbeEnd) return false;
    GameConfig.cursorProbeState = CursorProbeResult != 0 ? CursorProbeInFrame : CursorProbeNotInFrame;
    SaveConfigFile();
    return true;
}

void RefreshDrawnCursor() {
    if (GameConfig.cursorProbeState != CursorProbeInFrame) return;
    PlatformSlowUpdate = 1;
    CursorProbePoint where;
    if (CallPlatform(ErrorLocationDisplay, [&] { return GetCursorScreenPos(where.x, where.y); })) {
        CallPlatform(ErrorLocationDisplay, [&] { SetCursorScreenPos(where.x, where.y); });
    }
}

bool ReadCursorProbeWord(const std::uint8_t* pixels, std::int32_t pitch, std::int32_t rows, std::int32_t x,
                         std::int32_t y, std::uint32_t& word) {
    // Widened to 64 bits before adding, so coordinates near the 32-bit limit cannot overflow.
    const std::int64_t column = std::int64_t{x} + 2;
    const std::int64_t row = std::int64_t{y} + 4;
    // The column counts bytes and the word needs four of them: with a pitch of 640, x = 634 gives
    // column 636 and fits, while x = 635 is refused.
    if (!pixels || column < 0 || column + 4 > pitch || row < 0 || row >= rows) return false;
    std::memcpy(&word, pixels + row * pitch + column, sizeof word);
    return true;
}

void ResetCursorProbeState() {
    CursorProbePosition = {};
    CursorProbeResult = 0;
}
