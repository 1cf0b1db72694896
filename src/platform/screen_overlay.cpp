// The overlay table: which overlays exist, in stacking order, and the routines they offer.
#include "platform/screen_overlay.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/file_chooser.h"
#include "platform/host.h"
#include "platform/input_queues.h"
#include "platform/prompt_dialog.h"
#include "platform/shell.h"

namespace {

// Lays the open overlays over the game's frame just before a present and takes them off again
// after it, so that the game's own picture is left as it was. Both steps share Screen: drawing
// saves the covered pixels there and restoring uses them up, so each draw needs its restore before
// the next draw. Messages pass through the same table from the top row down, and the filter's
// answer decides whether the game still sees them. The frame size and pointer position recorded on
// the way serve to centre boxes and choose the cursor.
struct ScreenOverlayRow {
    bool (*isOpen)() = nullptr;
    WindowRect (*bounds)() = nullptr;                      // on the screen
    void (*draw)(const OverlayFrame& frame) = nullptr;
    bool (*takeMessage)(const WindowMessage& message) = nullptr;
    bool modal = false;   // while open, the game gets no key or mouse message at all
};

// Bottom to top: the chooser runs over an open prompt.
constexpr ScreenOverlayRow ScreenOverlays[] = {
    {.isOpen = IsPromptOverlayOpen, .bounds = PromptOverlayBounds, .draw = DrawPromptOverlay,
     .takeMessage = TakePromptMessage},
    {.isOpen = IsFileChooserOpen, .bounds = FileChooserBounds, .draw = DrawFileChooser,
     .takeMessage = TakeFileChooserMessage, .modal = true},
};

constexpr std::int32_t DefaultScreenWidth = 640;
constexpr std::int32_t DefaultScreenHeight = 480;
constexpr std::uint32_t CaretBlinkMs = 500;

struct OverlayScreenState {
    std::int32_t frameWidth = 0;
    std::int32_t frameHeight = 0;
    WindowRect saved{};                  // where `beneath` came from
    std::vector<std::uint8_t> beneath;   // the game's pixels under the overlays while drawn
    bool lastKeyDownTaken = false;       // its character message goes the same way
    // The side the cursor was last set for; RefreshOverlayCursor compares against it.
    bool pointerOverOverlay = false;
    std::int32_t pointerX = -1;
    std::int32_t pointerY = -1;
};

OverlayScreenState Screen;

// What an open modal overlay withholds from the game. Size, paint and close messages are not among
// it, so the window itself keeps working.
bool IsInputMessage(WindowMessageKind kind) {
    return IsMouseMessage(kind) || kind == WindowMessageKeyDown || kind == WindowMessageKeyUp ||
           kind == WindowMessageChar || kind == WindowMessageSysKeyDown || kind == WindowMessageSysKeyUp;
}

bool PointerOverAnOverlay() {
    for (const ScreenOverlayRow& row : ScreenOverlays) {
        if (row.isOpen() && RectHolds(row.bounds(), Screen.pointerX, Screen.pointerY)) return true;
    }
    return false;
}

}  // namespace

WindowRect DrawScreenOverlays(const OverlayFrame& frame) {
    // Recorded even when nothing is open, so that a box opened later can be centred on this frame.
    Screen.frameWidth = frame.width;
    Screen.frameHeight = frame.height;
    // Cleared before the early return, so a restore after a present without overlays does nothing.
    Screen.saved = {};
    WindowRect drawn{};
    for (const ScreenOverlayRow& row : ScreenOverlays) {
        if (row.isOpen()) drawn = UniteRects(drawn, row.bounds());
    }
    // A box may reach past the frame; unclipped, the copy below would read outside the pixels.
    drawn = IntersectRects(drawn, {.right = frame.width, .bottom = frame.height});
    if (IsEmptyRect(drawn) || !frame.pixels) return {};
    std::size_t width = static_cast<std::size_t>(drawn.right - drawn.left);
    Screen.beneath.resize(width * static_cast<std::size_t>(drawn.bottom - drawn.top));
    for (std::int32_t y = drawn.top; y < drawn.bottom; ++y) {
        const std::uint8_t* line = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch + drawn.left;
        std::copy(line, line + width, Screen.beneath.begin() + static_cast<std::ptrdiff_t>((y - drawn.top) * width));
    }
    Screen.saved = drawn;
    // Drawing starts only when every line is saved; otherwise the saved pixels would hold parts of
    // an overlay.
    for (const ScreenOverlayRow& row : ScreenOverlays) {
        if (row.isOpen()) row.draw(frame);
    }
    return drawn;
}

void RestoreUnderScreenOverlays(const OverlayFrame& frame) {
    WindowRect area = Screen.saved;
    Screen.saved = {};
    // If the frame has become smaller than the saved rectangle, nothing is put back, as the copy
    // would run past its edge.
    if (IsEmptyRect(area) || !frame.pixels || area.right > frame.width || area.bottom > frame.height) return;
    std::size_t width = static_cast<std::size_t>(area.right - area.left);
    for (std::int32_t y = area.top; y < area.bottom; ++y) {
        auto from = Screen.beneath.begin() + static_cast<std::ptrdiff_t>((y - area.top) * width);
        std::copy(from, from + static_cast<std::ptrdiff_t>(width),
                  frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch + area.left);
    }
}

bool FilterScreenOverlayMessage(const WindowMessage& message) {
    // Wheel messages carry no position, so the last one stays.
    if (IsMouseMessage(message.kind) && message.kind != WindowMessageMouseWheel) {
        Screen.pointerX = message.x;
        Screen.pointerY = message.y;
    }
    // Asked before the message is handed out: an overlay may close on it, and the message must
    // still not reach the game.
    bool modalOpen = false;
    for (const ScreenOverlayRow& row : ScreenOverlays) modalOpen = modalOpen || (row.modal && row.isOpen());
    bool taken = false;
    // A character goes where its key went: typed while the game had the focus, it is the game's.
    if (message.kind != WindowMessageChar || Screen.lastKeyDownTaken) {
        for (std::size_t i = std::size(ScreenOverlays); i-- > 0 && !taken;) {
            const ScreenOverlayRow& row = ScreenOverlays[i];
            if (!row.isOpen()) continue;
            taken = row.takeMessage(message);
            if (row.modal) break;   // nothing beneath a modal overlay gets input
        }
        // Taken even if no overlay wanted it: when a key press closes the prompt, the character
        // behind it must not end up in the game.
        if (message.kind == WindowMessageChar) taken = true;
    }
    if (message.kind == WindowMessageKeyDown) Screen.lastKeyDownTaken = taken || modalOpen;
    if (IsMouseMessage(message.kind) || message.kind == WindowMessageSetCursor) {
        // Comes after the delivery, so an overlay that has just closed no longer counts.
        RefreshOverlayCursor();
        if (message.kind == WindowMessageSetCursor && Screen.pointerOverOverlay) {
            Host->setCursor(HostArrowCursor);
            taken = true;
        }
    }
    // The game sees every key come up, and every button it saw go down: nothing stays held.
    if (message.kind == WindowMessageKeyUp || message.kind == WindowMessageSysKeyUp) return false;
    // A release is dropped only when the game does not hold the button, as after a press that an
    // overlay took.
    if (message.kind == WindowMessageLeftButtonUp) return LeftButtonHeld == 0;
    if (message.kind == WindowMessageRightButtonUp) return RightButtonHeld == 0;
    return taken || (modalOpen && IsInputMessage(message.kind));
}

bool AnyScreenOverlayOpen() {
    return std::any_of(std::begin(ScreenOverlays), std::end(ScreenOverlays),
                       [](const ScreenOverlayRow& row) { return row.isOpen(); });
}

void InstallScreenOverlayFilter() { WindowMessageFilter = FilterScreenOverlayMessage; }

void GetOverlayScreenSize(std::int32_t& width, std::int32_t& height) {
    if (Screen.frameWidth > 0 && Screen.frameHeight > 0) {
        width = Screen.frameWidth;
        height = Screen.frameHeight;
    } else if (ClientWidth > 0 && ClientHeight > 0) {
        width = ClientWidth;
        height = ClientHeight;
    } else {
        width = DefaultScreenWidth;
        height = DefaultScreenHeight;
    }
}

WindowRect CentreOverlayBox(std::int32_t width, std::int32_t height) {
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
    GetOverlayScreenSize(screenWidth, screenHeight);
    // A 300 x 120 box on 640 x 480 gets left 170 and top 180. One 700 wide gets left 0 instead of
    // -30 and hangs over on the right.
    std::int32_t left = std::max(0, (screenWidth - width) / 2);
    std::int32_t top = std::max(0, (screenHeight - height) / 2);
    return {left, top, left + width, top + height};
}

WindowRect PlaceInBox(const WindowRect& box, const WindowRect& area) {
    return {box.left + area.left, box.top + area.top, box.left + area.right, box.top + area.bottom};
}

std::size_t AreaAt(const WindowRect& box, std::span<const WindowRect> areas, std::int32_t x, std::int32_t y) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (RectHolds(PlaceInBox(box, areas[i]), x, y)) return i;
    }
    return areas.size();
}

// Shown from 0 to 499 ms, hidden from 500 to 999, and so on.
bool IsOverlayCaretShown() { return (Host->milliseconds() / CaretBlinkMs) % 2 == 0; }

void RefreshOverlayCursor() {
    bool over = PointerOverAnOverlay();
    if (over != Screen.pointerOverOverlay) Host->setCursor(over ? HostArrowCursor : CurrentCursor);
    Screen.pointerOverOverlay = over;
}

// Open overlays stay open, and the installed filter stays in place.
void ResetScreenOverlays() { Screen = OverlayScreenState{}; }
