// A one-line text field for the platform's overlays: typing, a caret, a selection, scrolling.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/overlay_draw.h"

inline constexpr std::int32_t EditFieldCapacity = 260;   // bytes, with the terminating zero

struct EditField {
    char text[EditFieldCapacity] = {};
    std::int32_t length = 0;
    std::int32_t maxLength = EditFieldCapacity - 1;
    std::int32_t caret = 0;
    std::int32_t anchor = 0;    // the selection runs between the anchor and the caret
    std::int32_t scroll = 0;    // the first character shown
    bool (*accepts)(std::uint32_t character) = nullptr;   // what typing may add; null: nothing
};

// Starts the field with at most `maxLength` characters (capped at EditFieldCapacity - 1) of
// `text`, read no further than `textCapacity` bytes, all of it selected.
void SetEditFieldText(EditField& field, const char* text, std::size_t textCapacity, std::int32_t maxLength);
// Left, Right, Home, End (Shift extends the selection), Backspace and Delete. False for other keys.
bool EditFieldKeyDown(EditField& field, std::uint32_t key, bool shift);
// Typing: replaces the selection. False (and nothing changed) when the field does not accept
// the character or is full.
bool EditFieldCharacter(EditField& field, std::uint32_t character);
// Puts the caret before character `index` (clamped), extending the selection or not.
void PlaceEditFieldCaret(EditField& field, std::int32_t index, bool extend);
// The caret position nearest to pixel `x` of a field drawn in `box`.
std::int32_t EditFieldIndexAt(const EditField& field, const WindowRect& box, std::int32_t x);
// The sunken box with the text, the selection in reverse and, when shown, the caret. Scrolls the
// field so that the caret is in view.
void DrawEditField(const OverlayFrame& frame, const WindowRect& box, EditField& field, bool focused,
                   bool caretShown, const WindowRect& clip);

// The selection's start and end (equal when nothing is selected).
std::int32_t EditFieldSelectionStart(const EditField& field);
std::int32_t EditFieldSelectionEnd(const EditField& field);
