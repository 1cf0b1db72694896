// The overlays' text field. The text is bytes of the game's character set, one cell each.
#include "platform/edit_field.h"

#include <algorithm>
#include <cstring>

#include "platform/virtual_keys.h"

namespace {

// Edits, hit-tests and draws a single-line text field. The selection is the span between anchor
// and caret, empty when they are equal, and each editing step leaves both within the text. Key,
// character and caret calls leave the scroll position alone; drawing brings it into line with the
// caret, and hit-testing then relies on that value.
constexpr std::int32_t TextInset = 4;   // from the box's left edge to the first character

// Closes the gap by moving the tail down, the extra byte being the terminator: in "abcdef" with
// 2..4 selected, three bytes move to index 2, leaving "abef" with the caret at 2.
void DeleteSelection(EditField& field) {
    std::int32_t start = EditFieldSelectionStart(field);
    std::int32_t end = EditFieldSelectionEnd(field);
    std::memmove(field.text + start, field.text + end, static_cast<std::size_t>(field.length - end + 1));
    field.length -= end - start;
    field.caret = field.anchor = start;
}

// Counts whole cells only. The minimum of 1 keeps the scroll arithmetic meaningful in a box too
// narrow for any text.
std::int32_t VisibleCharacters(const WindowRect& box) {
    return std::max<std::int32_t>(1, (box.right - box.left - 2 * TextInset) / OverlayCharacterWidth);
}

// Scrolls no further than needed. With 10 visible cells and scroll 0, a caret at 15 gives scroll
// 5; a caret moved left of the scroll position pulls it back to the caret.
void KeepCaretVisible(EditField& field, std::int32_t visible) {
    field.scroll = std::clamp(field.scroll, std::max(0, field.caret - visible), field.caret);
}

}  // namespace

// The anchor may lie on either side of the caret, so callers that need an ordered range use this
// pair.
std::int32_t EditFieldSelectionStart(const EditField& field) { return std::min(field.anchor, field.caret); }
std::int32_t EditFieldSelectionEnd(const EditField& field) { return std::max(field.anchor, field.caret); }

void SetEditFieldText(EditField& field, const char* text, std::size_t textCapacity, std::int32_t maxLength) {
    // Keeps one byte of the buffer for the terminator.
    field.maxLength = std::clamp<std::int32_t>(maxLength, 0, EditFieldCapacity - 1);
    // The source needs no terminator within textCapacity; null counts as empty text.
    std::size_t length = text ? strnlen(text, textCapacity) : 0;
    field.length = static_cast<std::int32_t>(std::min<std::size_t>(length, static_cast<std::size_t>(field.maxLength)));
    std::memcpy(field.text, text ? text : "", static_cast<std::size_t>(field.length));
    field.text[field.length] = '\0';
    // Selects the whole text, so the first accepted character replaces it.
    field.anchor = 0;
    field.caret = field.length;
    field.scroll = 0;
}

// True means the key belongs to the field, even when it changes nothing.
bool EditFieldKeyDown(EditField& field, std::uint32_t key, bool shift) {
    bool selected = field.anchor != field.caret;
    switch (key) {
    case VirtualKeyLeft:
        // Without shift, a selection collapses to its near edge instead of the caret moving one
        // step. Stepping past an end is clamped in PlaceEditFieldCaret.
        PlaceEditFieldCaret(field, !shift && selected ? EditFieldSelectionStart(field) : field.caret - 1, shift);
        return true;
    case VirtualKeyRight:
        PlaceEditFieldCaret(field, !shift && selected ? EditFieldSelectionEnd(field) : field.caret + 1, shift);
        return true;
    case VirtualKeyHome:
        PlaceEditFieldCaret(field, 0, shift);
        return true;
    case VirtualKeyEnd:
        PlaceEditFieldCaret(field, field.length, shift);
        return true;
    case VirtualKeyBack:
    case VirtualKeyDelete:
        if (!selected) {
            // Turns the single character to delete into a selection, so one routine serves both
            // cases: from caret 3, Backspace selects 2..3 and Delete 3..4.
            std::int32_t neighbour = field.caret + (key == VirtualKeyBack ? -1 : 1);
            if (neighbour < 0 || neighbour > field.length) return true;
            field.anchor = neighbour;
        }
        DeleteSelection(field);
        return true;
    default:
        return false;
    }
}

bool EditFieldCharacter(EditField& field, std::uint32_t character) {
    // A field without a filter takes no characters.
    if (!field.accepts || !field.accepts(character)) return false;
    // Deleting a selection frees at least one place, so a full field can still have text replaced;
    // the length limit matters only without one.
    if (field.anchor != field.caret) {
        DeleteSelection(field);
    } else if (field.length >= field.maxLength) {
        return false;
    }
    // Opens a one-byte gap at the caret, moving the terminator along with the tail.
    std::memmove(field.text + field.caret + 1, field.text + field.caret, static_cast<std::size_t>(field.length - field.caret + 1));
    field.text[field.caret] = static_cast<char>(character);
    ++field.length;
    field.anchor = ++field.caret;
    return true;
}

// Leaving the anchor in place is what extends the selection; otherwise it follows the caret and
// the selection becomes empty.
void PlaceEditFieldCaret(EditField& field, std::int32_t index, bool extend) {
    field.caret = std::clamp(index, 0, field.length);
    if (!extend) field.anchor = field.caret;
}

std::int32_t EditFieldIndexAt(const EditField& field, const WindowRect& box, std::int32_t x) {
    // Adding half a cell picks the nearest boundary between characters: were cells 8 wide, 11
    // pixels into the text would give index 1 and 12 pixels index 2, before scrolling.
    std::int32_t offset = x - (box.left + TextInset) + OverlayCharacterWidth / 2;
    std::int32_t cells = offset < 0 ? 0 : offset / OverlayCharacterWidth;
    return std::clamp(field.scroll + cells, 0, field.length);
}

void DrawEditField(const OverlayFrame& frame, const WindowRect& box, EditField& field, bool focused,
                   bool caretShown, const WindowRect& clip) {
    // Must precede the uses of scroll below; it also keeps scroll at or below the length, so the
    // length shown cannot go negative.
    KeepCaretVisible(field, VisibleCharacters(box));
    FillOverlayRect(frame, box, OverlayColourWhite, clip);
    DrawOverlayBevel(frame, box, true, clip);
    // Keeps text, selection and caret off the two-pixel border.
    WindowRect inside = IntersectRects(clip, {box.left + 2, box.top + 2, box.right - 2, box.bottom - 2});
    std::int32_t textX = box.left + TextInset;
    std::int32_t textY = box.top + (box.bottom - box.top - OverlayLineHeight) / 2;
    const char* shown = field.text + field.scroll;
    std::size_t shownLength = static_cast<std::size_t>(field.length - field.scroll);
    DrawOverlayText(frame, textX, textY, shown, shownLength, OverlayColourBlack, inside);
    // A selection that begins left of the scrolled view is drawn from the first visible character.
    std::int32_t start = std::max(EditFieldSelectionStart(field), field.scroll);
    std::int32_t end = EditFieldSelectionEnd(field);
    if (focused && start < end) {
        std::int32_t left = textX + (start - field.scroll) * OverlayCharacterWidth;
        // Shifted one pixel left so that its edges line up with the caret; the selected text is
        // then drawn again in white on top.
        WindowRect band{left - 1, textY, textX + (end - field.scroll) * OverlayCharacterWidth - 1, textY + OverlayLineHeight};
        FillOverlayRect(frame, band, OverlayColourNavy, inside);
        DrawOverlayText(frame, left, textY, field.text + start, static_cast<std::size_t>(end - start), OverlayColourWhite,
                        IntersectRects(inside, band));
    }
    if (focused && caretShown) {
        std::int32_t x = textX + (field.caret - field.scroll) * OverlayCharacterWidth - 1;
        FillOverlayRect(frame, {x, textY, x + 1, textY + OverlayLineHeight}, OverlayColourBlack, inside);
    }
}
