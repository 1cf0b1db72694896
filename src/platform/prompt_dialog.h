// The modeless text prompt in which the player types names: a small dialog drawn over the main
// window, with a caption, the prompt, a text field and the OK and Cancel buttons. While it is
// open the game runs on; a click outside it gives the keyboard back to the game, a click on it
// takes it again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/overlay_draw.h"
#include "platform/window_message.h"

inline constexpr std::int32_t PromptTextCapacity = 260;   // bytes, with the terminating zero

enum PromptResult : std::uint32_t {
    PromptResultNone = 0,
    PromptResultOk = 1,
    PromptResultCancel = 2,
};

// Opens the prompt: the title in the caption, the prompt above the field, and the text of
// `text` (read up to `capacity` bytes) in the field, all of it selected. `text`, `done` and
// `result` must stay valid while it is open: *done = 0 now; on OK the field's text is copied into
// `text` (never more than `capacity` bytes with the terminating zero, nor PromptTextCapacity);
// on OK or Cancel *result is the PromptResult, *done = 1, the prompt closes and a full redraw of
// the screen is requested. Typing keeps only characters of the game's character set.
// 1 when opened, 0 when a prompt is open already (that one is left as it is).
std::int32_t OpenPromptDialog(const char* title, const char* prompt, char* text, std::size_t capacity,
                              std::uint32_t* done, std::uint32_t* result);
// 1 while open.
std::int32_t IsPromptDialogOpen();
// Closes the open prompt as Cancel would. 1: no prompt is open now.
std::int32_t CancelPromptDialog();

// The keyboard is with the prompt (not with the game).
bool PromptHasFocus();

// For the screen overlay table.
bool IsPromptOverlayOpen();
WindowRect PromptOverlayBounds();
void DrawPromptOverlay(const OverlayFrame& frame);
bool TakePromptMessage(const WindowMessage& message);

void ResetPromptDialog();
