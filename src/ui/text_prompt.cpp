// The text prompt over the platform's prompt dialog.
#include "ui/text_prompt.h"

#include <cstring>

#include "platform/prompt_dialog.h"

// Runs one prompt at a time on behalf of a window, remembered by class and number because its
// record may move or vanish while the player types. ShowTextInput fills the shared buffers and
// opens the dialog, which is handed the addresses of DialogDone and DialogResult; PollTextInput
// watches those two and sends the answer. Every ending goes through CancelTextInput, and
// TextInputWindowClass is the mark that a prompt is pending.
std::uint8_t TextInputWindowClass = TextInputNone;
std::uint16_t TextInputWindowNumber;
std::int16_t TextInputWidgetIndex = -1;
char TextInputTitle[TextInputBufferSize];
char TextInputDescription[TextInputBufferSize];
char TextInputText[TextInputBufferSize];

namespace {

std::uint32_t DialogDone;
std::uint32_t DialogResult;

constexpr std::uint8_t FirstFormatCode = 123;
constexpr std::uint8_t LastFormatCode = 158;

// Byte 123 and the others up to 158 are refused, since the text engine would take them for format
// codes: "a{b" is kept as "ab".
bool KeptInTypedText(std::uint8_t byte) {
    return (byte >= 32 && byte <= 122) || byte == 163 || byte == 171 || byte == 187 || byte >= 191;
}

// Block 1 starts at byte 8 and block 2 at byte 16. Each is copied into a zeroed buffer, so a text
// sees only its own arguments; null args means all zeros.
void FormatBlock(TextId id, const std::uint8_t* args, int block, char* out) {
    std::uint8_t blockArgs[TextFormatArgsSize] = {};
    if (args) std::memcpy(blockArgs, args + block * 8, 8);
    FormatText(id, blockArgs, reinterpret_cast<std::uint8_t*>(out), TextInputBufferSize);
}

WindowRecord* AskingWindow() {
    if (TextInputWindowClass == TextInputNone) return nullptr;
    return FindWindow(static_cast<WindowClass>(TextInputWindowClass), TextInputWindowNumber);
}

void SendAnswer(WindowRecord& window, bool accepted) {
    WindowEventArgs args;
    args.event = WindowEventTextInput;
    args.widgetIndex = TextInputWidgetIndex;
    if (window.widgets && TextInputWidgetIndex >= 0) args.widget = &window.widgets[TextInputWidgetIndex];
    args.accepted = accepted ? 1 : 0;
    args.text = accepted ? TextInputText : nullptr;
    SendWindowEvent(window, args);
}

}  // namespace

// Works in place, as the write position never passes the read position. The last byte is set to 0
// first, so the scan ends within the buffer even when the input was unterminated.
void FilterTypedText(char* text, std::size_t capacity) {
    if (capacity == 0) return;
    text[capacity - 1] = 0;
    std::size_t kept = 0;
    for (std::size_t at = 0; at < capacity && text[at] != 0; ++at) {
        const auto byte = static_cast<std::uint8_t>(text[at]);
        if (KeptInTypedText(byte)) text[kept++] = static_cast<char>(byte);
    }
    text[kept] = 0;
}

void ShowTextInput(const WindowRecord& window, int widgetIndex, TextId title, TextId description, TextId current,
                   const std::uint8_t* args) {
    // Copied first because CancelTextInput sends an event to the previous window, after which the
    // reference may no longer hold.
    const std::uint8_t windowClass = window.windowClass;
    const std::uint16_t number = window.number;
    CancelTextInput();
    FormatBlock(title, args, 0, TextInputTitle);
    FormatBlock(description, args, 1, TextInputDescription);
    FormatBlock(current, args, 2, TextInputText);
    std::size_t kept = 0;
    for (std::size_t at = 0; at < sizeof TextInputText && TextInputText[at] != 0; ++at) {
        const auto byte = static_cast<std::uint8_t>(TextInputText[at]);
        // Format codes are taken out of the suggested text, so the player edits plain characters
        // only.
        if (byte < FirstFormatCode || byte > LastFormatCode) TextInputText[kept++] = TextInputText[at];
    }
    TextInputText[kept] = 0;
    // Cleared before the dialog opens, or an earlier answer would be taken for this one.
    DialogDone = 0;
    DialogResult = PromptResultNone;
    if (!OpenPromptDialog(TextInputTitle, TextInputDescription, TextInputText, sizeof TextInputText, &DialogDone,
                          &DialogResult)) {
        return;
    }
    TextInputWindowClass = windowClass;
    TextInputWindowNumber = number;
    TextInputWidgetIndex = static_cast<std::int16_t>(widgetIndex);
}

void CancelTextInput() {
    if (TextInputWindowClass == TextInputNone) return;
    CancelPromptDialog();
    FilterTypedText(TextInputText, sizeof TextInputText);
    // Looked up before the class is cleared, since AskingWindow finds nothing afterwards. Clearing
    // it before the event makes a nested cancel from the window's handler return at once.
    WindowRecord* window = AskingWindow();
    TextInputWindowClass = TextInputNone;
    if (window) SendAnswer(*window, false);
}

void PollTextInput() {
    if (TextInputWindowClass == TextInputNone) return;
    WindowRecord* window = AskingWindow();
    if (!window) {
        CancelTextInput();
        return;
    }
    if (!DialogDone) {
        // The dialog has closed without leaving an answer, which counts as cancelled.
        if (!IsPromptDialogOpen()) CancelTextInput();
        return;
    }
    if (DialogResult != PromptResultOk) {
        CancelTextInput();
        return;
    }
    FilterTypedText(TextInputText, sizeof TextInputText);
    SendAnswer(*window, true);
    CancelTextInput();
}
