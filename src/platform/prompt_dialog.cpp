// The text prompt: its state, its layout (the dialog's units at the classic 6 x 13 base units)
// and its handling of keys and the mouse.
#include "platform/prompt_dialog.h"

#include <algorithm>
#include <cstring>

#include "platform/display.h"
#include "platform/edit_field.h"
#include "platform/screen_overlay.h"
#include "platform/setup_record.h"
#include "platform/virtual_keys.h"

namespace {

// Runs a text prompt drawn over the frame, with one edit field and two buttons. OpenPromptDialog
// fills the single Prompt state that the other routines share; TakePromptMessage passes keys,
// characters and mouse messages to the handlers that change it, and DrawPromptOverlay paints what
// it holds. Both buttons end in ClosePrompt, which hands the answer back through the caller's
// pointers, so these must stay valid until then. A handler returns true to keep a message for the
// prompt and false to leave it to the game.
enum PromptControl : std::uint8_t {
    PromptControlField,
    PromptControlOk,
    PromptControlCancel,
    PromptControlCount,
    PromptControlNone = PromptControlCount,
};

// From the dialog's top-left corner.
constexpr std::int32_t DialogWidth = 285;
constexpr std::int32_t DialogHeight = 138;
constexpr std::int32_t ClientLeft = 3;
constexpr std::int32_t ClientTop = OverlayCaptionBottom;
// 220 pixels wide and 42 high: 36 characters of 6 pixels to a line, and three full lines of 12.
constexpr WindowRect PromptTextArea{ClientLeft + 28, ClientTop + 10, ClientLeft + 248, ClientTop + 52};
// Indexed by PromptControl, so the order must follow the enumerators; the assertion below checks
// only the number of entries.
constexpr WindowRect ControlAreas[] = {
    {ClientLeft + 7, ClientTop + 55, ClientLeft + 269, ClientTop + 78},     // PromptControlField
    {ClientLeft + 7, ClientTop + 83, ClientLeft + 82, ClientTop + 106},     // PromptControlOk
    {ClientLeft + 195, ClientTop + 83, ClientLeft + 270, ClientTop + 106},  // PromptControlCancel
};
static_assert(std::size(ControlAreas) == PromptControlCount);

struct PromptDialogState {
    bool open = false;
    char title[PromptTextCapacity] = {};
    char prompt[PromptTextCapacity] = {};
    char* text = nullptr;
    std::size_t capacity = 0;
    std::uint32_t* done = nullptr;
    std::uint32_t* result = nullptr;
    // The text being edited; the caller's buffer stays as it was until OK copies this over it.
    EditField field{};
    PromptControl focus = PromptControlField;
    // Whether the prompt as a whole takes the keyboard, apart from `focus`, which names the
    // control within it. A click outside the dialog clears it and a left click inside sets it
    // again.
    bool hasFocus = false;
    PromptControl pressed = PromptControlNone;   // a button held down with the mouse
    // Whether the mouse is still over the pressed button: dragging off draws it raised again, but
    // `pressed` stays, so dragging back sinks it.
    bool pressedInside = false;
    bool selecting = false;                      // the mouse drags a selection in the field
    bool leftHeld = false;                       // a button went down on the prompt: its up is ours
    bool rightHeld = false;
    bool shiftHeld = false;
};

PromptDialogState Prompt;

// Cuts the text to capacity - 1 characters and always ends it with a zero; a null source gives an
// empty string. `capacity` must be at least 1, as 0 would wrap round in the subtraction.
void CopyBounded(char* to, std::size_t capacity, const char* from) {
    std::size_t length = from ? strnlen(from, capacity - 1) : 0;
    std::memcpy(to, from ? from : "", length);
    to[length] = '\0';
}

WindowRect DialogRect() { return CentreOverlayBox(DialogWidth, DialogHeight); }

WindowRect OnScreen(const WindowRect& area) { return PlaceInBox(DialogRect(), area); }

// The cast turns the index of the area hit straight into a control, which is why ControlAreas
// keeps the enumerators' order.
PromptControl ControlAt(std::int32_t x, std::int32_t y) {
    return static_cast<PromptControl>(AreaAt(DialogRect(), ControlAreas, x, y));
}

bool AcceptsTyping(std::uint32_t character) { return IsGameTextCharacter(character); }

// Falls back to the English word when the set text is empty. Every control but OK gets the Cancel
// text, so call it for the two buttons only.
const char* ButtonText(PromptControl control) {
    if (control == PromptControlOk) return PromptButtonTexts.ok[0] ? PromptButtonTexts.ok : "OK";
    return PromptButtonTexts.cancel[0] ? PromptButtonTexts.cancel : "Cancel";
}

// Ends the prompt with either result. Only OK writes the text back; on Cancel the caller's buffer
// is untouched.
void ClosePrompt(PromptResult result) {
    if (result == PromptResultOk && Prompt.text && Prompt.capacity > 0) {
        CopyBounded(Prompt.text, std::min<std::size_t>(Prompt.capacity, PromptTextCapacity), Prompt.field.text);
    }
    // The result goes out before the done flag, so whoever sees done set finds the result already
    // there.
    if (Prompt.result) *Prompt.result = result;
    if (Prompt.done) *Prompt.done = 1;
    // Only after the copies above, since this clears the field's text and the caller's pointers.
    Prompt = PromptDialogState{};
    MarkWholeScreenDirty();
    RefreshOverlayCursor();
}

// Does nothing for the field or for no control. Pressing a button closes the prompt and resets
// Prompt, so callers must not count on the earlier state afterwards.
void Press(PromptControl control) {
    if (control == PromptControlOk) ClosePrompt(PromptResultOk);
    else if (control == PromptControlCancel) ClosePrompt(PromptResultCancel);
}

bool TakeKeyDown(std::uint32_t key) {
    switch (key) {
    case VirtualKeyReturn:
        // Return in the field means OK, as does Return on OK itself; this matches the button drawn
        // as the default.
        Press(Prompt.focus == PromptControlCancel ? PromptControlCancel : PromptControlOk);
        return true;
    case VirtualKeyEscape:
        Press(PromptControlCancel);
        return true;
    case VirtualKeyTab: {
        // Going back one is going forward two of the three controls, which keeps the remainder
        // from turning negative: Shift+Tab from the field gives (0 + 2) % 3 = 2, Cancel.
        int step = Prompt.shiftHeld ? PromptControlCount - 1 : 1;
        Prompt.focus = static_cast<PromptControl>((Prompt.focus + step) % PromptControlCount);
        if (Prompt.focus == PromptControlField) {
            Prompt.field.anchor = 0;   // coming back to the field selects all of it
            Prompt.field.caret = Prompt.field.length;
        }
        return true;
    }
    case VirtualKeySpace:
        if (Prompt.focus != PromptControlField) {
            Press(Prompt.focus);
            return true;
        }
        return true;   // its character types the space
    default:
        if (Prompt.focus == PromptControlField) EditFieldKeyDown(Prompt.field, key, Prompt.shiftHeld);
        return true;   // every key of the focused prompt is the prompt's
    }
}

// Called only for a point inside the dialog. A click on the bare face gives the prompt the
// keyboard but leaves the focused control alone.
bool TakeLeftDown(std::int32_t x, std::int32_t y) {
    Prompt.hasFocus = true;
    Prompt.leftHeld = true;
    PromptControl control = ControlAt(x, y);
    if (control == PromptControlField) {
        Prompt.focus = PromptControlField;
        WindowRect box = OnScreen(ControlAreas[PromptControlField]);
        // With Shift held the selection is extended to the click rather than started afresh there.
        PlaceEditFieldCaret(Prompt.field, EditFieldIndexAt(Prompt.field, box, x), Prompt.shiftHeld);
        Prompt.selecting = true;
    } else if (control != PromptControlNone) {
        Prompt.focus = control;
        Prompt.pressed = control;
        Prompt.pressedInside = true;
    }
    return true;
}

bool TakeMouse(const WindowMessage& message) {
    bool inside = RectHolds(DialogRect(), message.x, message.y);
    // A drag begun on a control keeps its mouse moves even when the pointer leaves the dialog.
    bool dragging = Prompt.selecting || Prompt.pressed != PromptControlNone;
    switch (message.kind) {
    case WindowMessageLeftButtonDown:
        if (inside) return TakeLeftDown(message.x, message.y);
        Prompt.hasFocus = false;   // the game's turn: the click is its
        return false;
    case WindowMessageMouseMove:
        if (Prompt.selecting) {
            WindowRect box = OnScreen(ControlAreas[PromptControlField]);
            // Passing true keeps the anchor, so the selection runs from where the button went down
            // to the pointer.
            PlaceEditFieldCaret(Prompt.field, EditFieldIndexAt(Prompt.field, box, message.x), true);
        } else if (Prompt.pressed != PromptControlNone) {
            Prompt.pressedInside = ControlAt(message.x, message.y) == Prompt.pressed;
        }
        return inside || dragging;
    case WindowMessageLeftButtonUp: {
        // A release whose press went to the game belongs to the game as well, even when it lands
        // on the dialog.
        if (!Prompt.leftHeld) return false;
        Prompt.leftHeld = false;
        PromptControl pressed = Prompt.pressed;
        // A button acts only when released over itself, so sliding off before letting go calls the
        // press off.
        bool release = pressed != PromptControlNone && ControlAt(message.x, message.y) == pressed;
        Prompt.selecting = false;
        Prompt.pressed = PromptControlNone;
        if (release) Press(pressed);
        return true;
    }
    case WindowMessageRightButtonDown:
        // Right clicks do nothing here, but one that began inside also keeps its release, wherever
        // that falls, so the game never gets half a click.
        Prompt.rightHeld = inside;
        return inside;
    case WindowMessageRightButtonUp: {
        bool held = Prompt.rightHeld;
        Prompt.rightHeld = false;
        return held;
    }
    default:
        return inside;
    }
}

// Breaks the prompt into lines of at most `perLine` characters at spaces where it can.
template <typename LineRoutine>
void WrapLines(const char* text, std::size_t perLine, LineRoutine line) {
    // `perLine` must be above 0, or `start` would never move on and the loop would not end.
    std::size_t length = std::strlen(text);
    std::size_t start = 0;
    while (start < length) {
        std::size_t end = std::min(length, start + perLine);
        if (end < length) {
            // The search starts at the character just past the line, so a word that fills all 36
            // places and is followed by a space still fits. With no space after `start`, the word
            // is split at the limit.
            std::size_t space = end;
            while (space > start && text[space] != ' ') --space;
            if (space > start) end = space;
        }
        line(text + start, end - start);
        // The spaces at the break are dropped, so they neither begin the next line nor upset its
        // centring.
        start = end;
        while (start < length && text[start] == ' ') ++start;
    }
}

}  // namespace

std::int32_t OpenPromptDialog(const char* title, const char* prompt, char* text, std::size_t capacity,
                              std::uint32_t* done, std::uint32_t* result) {
    // A second request leaves the open prompt and its caller's pointers alone, and does not touch
    // the new caller's `done`.
    if (Prompt.open) return 0;
    InstallScreenOverlayFilter();
    Prompt = PromptDialogState{.open = true, .text = text, .capacity = capacity, .done = done, .result = result,
                               .hasFocus = true};
    CopyBounded(Prompt.title, sizeof Prompt.title, title);
    CopyBounded(Prompt.prompt, sizeof Prompt.prompt, prompt);
    // The smaller of the two buffers sets the limit. One place is kept for the closing zero: a
    // capacity of 20 allows 19 characters, and 0 allows none.
    std::size_t limit = std::min<std::size_t>(capacity, PromptTextCapacity);
    Prompt.field.accepts = AcceptsTyping;
    SetEditFieldText(Prompt.field, text, limit, static_cast<std::int32_t>(limit > 0 ? limit - 1 : 0));
    if (done) *done = 0;
    MarkWholeScreenDirty();
    RefreshOverlayCursor();
    return 1;
}

std::int32_t IsPromptDialogOpen() { return Prompt.open ? 1 : 0; }

// Returns 1 even when nothing was open. An open prompt reports Cancel and sets its done flag as if
// the button had been pressed.
std::int32_t CancelPromptDialog() {
    if (Prompt.open) ClosePrompt(PromptResultCancel);
    return 1;
}

bool PromptHasFocus() { return Prompt.open && Prompt.hasFocus; }

bool IsPromptOverlayOpen() { return Prompt.open; }

WindowRect PromptOverlayBounds() { return Prompt.open ? DialogRect() : WindowRect{}; }

void DrawPromptOverlay(const OverlayFrame& frame) {
    WindowRect dialog = DialogRect();
    DrawOverlayWindow(frame, dialog, Prompt.title, dialog);
    WindowRect area = OnScreen(PromptTextArea);
    // Whole characters only: 220 / 6 gives 36, leaving 4 pixels over.
    std::int32_t perLine = (area.right - area.left) / OverlayCharacterWidth;
    std::int32_t y = area.top;
    WrapLines(Prompt.prompt, static_cast<std::size_t>(perLine), [&](const char* line, std::size_t length) {
        std::int32_t width = static_cast<std::int32_t>(length) * OverlayCharacterWidth;
        // Centres each line by its own width; lines that run below the area are clipped away.
        DrawOverlayText(frame, (area.left + area.right - width) / 2, y, line, length, OverlayColourBlack, area);
        y += OverlayLineHeight;
    });
    bool fieldFocused = Prompt.hasFocus && Prompt.focus == PromptControlField;
    DrawEditField(frame, OnScreen(ControlAreas[PromptControlField]), Prompt.field, fieldFocused,
                  IsOverlayCaretShown(), dialog);
    for (PromptControl button : {PromptControlOk, PromptControlCancel}) {
        // Exactly one button is the default: Cancel while it has the focus, otherwise OK, even
        // while the field is being typed in.
        bool isDefault = button == PromptControlOk ? Prompt.focus != PromptControlCancel : Prompt.focus == PromptControlCancel;
        DrawOverlayButton(frame, OnScreen(ControlAreas[button]), ButtonText(button),
                          Prompt.pressed == button && Prompt.pressedInside, isDefault,
                          Prompt.hasFocus && Prompt.focus == button, dialog);
    }
}

bool TakePromptMessage(const WindowMessage& message) {
    // Shift is followed before the focus test below, so its state is right when a click brings the
    // focus back.
    if (message.kind == WindowMessageKeyDown || message.kind == WindowMessageKeyUp) {
        if (message.key == VirtualKeyShift || message.key == VirtualKeyLeftShift || message.key == VirtualKeyRightShift) {
            Prompt.shiftHeld = message.kind == WindowMessageKeyDown;
        }
    }
    // The mouse comes before the focus test too, as a click is what returns the keyboard to the
    // prompt.
    if (IsMouseMessage(message.kind)) return TakeMouse(message);
    if (!Prompt.hasFocus) return false;
    switch (message.kind) {
    case WindowMessageKeyDown:
        return TakeKeyDown(message.key);
    case WindowMessageChar:
        // With a button focused the character is swallowed, so it reaches neither the field nor
        // the game.
        if (Prompt.focus == PromptControlField) EditFieldCharacter(Prompt.field, message.character);
        return true;
    default:
        return false;
    }
}

// Drops the prompt without setting the caller's result or done flag; CancelPromptDialog is the way
// to end one that is being waited for.
void ResetPromptDialog() { Prompt = PromptDialogState{}; }
