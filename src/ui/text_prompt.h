// The text prompt: a window asks the player for a name in the platform's prompt dialog and hears
// the answer as its text-input event, first accepted (with the filtered text) and then cancelled.
#pragma once

#include <cstdint>

#include "draw/text_format.h"
#include "ui/window.h"

inline constexpr std::uint8_t TextInputNone = 0xFF;
inline constexpr int TextInputBufferSize = 256;
inline constexpr int TextInputArgsSize = 24;   // three 8-byte blocks: title, description, current text

extern std::uint8_t TextInputWindowClass;   // TextInputNone: no prompt pending
extern std::uint16_t TextInputWindowNumber;
extern std::int16_t TextInputWidgetIndex;
extern char TextInputTitle[TextInputBufferSize];
extern char TextInputDescription[TextInputBufferSize];
extern char TextInputText[TextInputBufferSize];

// Formats the three texts with their blocks of `args`, cancels any pending prompt and opens the
// dialog; the window is remembered only when the dialog opened.
void ShowTextInput(const WindowRecord& window, int widgetIndex, TextId title, TextId description, TextId current,
                   const std::uint8_t* args);
// Closes the dialog, forgets the asking window and tells it, when it still exists, "cancelled".
void CancelTextInput();
// Once per tick: delivers the dialog's answer to the asking window.
void PollTextInput();

// Keeps the bytes the text engine can show as typed text, within the buffer, ending at its first 0.
void FilterTypedText(char* text, std::size_t capacity);
