// Automatic placement of a new window: the screen corners, then beside each open window, then a
// looser pass beside them, then a cascade from the top-left.
#include <algorithm>

#include "draw/screen.h"
#include "ui/window.h"

namespace {

// CreateWindow takes a position from ChooseSpot, pulls it sideways onto the screen and passes it
// to CreateWindowAt. ChooseSpot returns the first candidate that passes its test, so the order of
// its passes is the order of preference. Candidates are judged against WindowTable as it stands at
// the call, and the choice itself writes nothing there. Until the cascade, stick-to-back windows
// neither block a spot nor offer spots beside them.
constexpr int TopBarHeight = 30;
constexpr int CornerTop = 32;
constexpr int CornerBottomMargin = 36;
constexpr int Gap = 2;
constexpr int CascadeStep = 5;

struct Spot {
    int x;
    int y;
};

bool OverlapsAnyWindow(int x, int y, int width, int height) {
    for (int slot = 0; slot < WindowCount; ++slot) {
        const WindowRecord& window = WindowTable[slot];
        if (window.flags & WindowFlagStickToBack) continue;
        // The comparisons are strict, so windows may share an edge: one that ends at x 100 does
        // not overlap one that starts at 100.
        if (x < window.x + window.width && window.x < x + width && y < window.y + window.height &&
            window.y < y + height) {
            return true;
        }
    }
    return false;
}

bool IsFree(Spot spot, int width, int height) {
    return spot.x >= 0 && spot.y >= TopBarHeight && spot.x + width <= ScreenWidth && spot.y + height <= ScreenHeight &&
           !OverlapsAnyWindow(spot.x, spot.y, width, height);
}

// Up to a quarter of the width may hang off the left and about half off the right, but covering
// another window is still refused. For a width of 200, q is 50, so x may run from -50 to
// ScreenWidth - 100.
bool IsLooselyFree(Spot spot, int width, int height) {
    const int q = width / 4;
    const int r = height / 4;
    return spot.x >= -q && spot.x <= ScreenWidth - 2 * q && spot.y >= TopBarHeight && spot.y <= ScreenHeight - r &&
           !OverlapsAnyWindow(spot.x, spot.y, width, height);
}

// The eight spots 2 pixels from a window, in the order they are tried.
void SpotsBeside(const WindowRecord& window, int width, int height, Spot (&spots)[8]) {
    const int x = window.x;
    const int y = window.y;
    const int w = window.width;
    const int h = window.height;
    spots[0] = {x + w + Gap, y};
    // With a window at x 100 and a new width of 60 this gives 38: the new window fills 38 to 97,
    // and columns 98 and 99 stay free.
    spots[1] = {x - width - Gap, y};
    spots[2] = {x, y + h + Gap};
    spots[3] = {x, y - height - Gap};
    spots[4] = {x + w + Gap, y + h - height};
    spots[5] = {x - width - Gap, y + h - height};
    spots[6] = {x + w - width, y + h + Gap};
    spots[7] = {x + w - width, y - height - Gap};
}

bool CornerExactlyTaken(Spot spot) {
    for (int slot = 0; slot < WindowCount; ++slot) {
        if (WindowTable[slot].x == spot.x && WindowTable[slot].y == spot.y) return true;
    }
    return false;
}

Spot ChooseSpot(int width, int height) {
    const int w = ScreenWidth;
    const int h = ScreenHeight;
    const Spot corners[] = {
        {0, CornerTop},
        {0, h - CornerBottomMargin - height},
        {w - width, CornerTop},
        {w - width, h - CornerBottomMargin - height},
    };
    for (Spot corner : corners) {
        if (IsFree(corner, width, height)) return corner;
    }
    Spot spots[8];
    for (int slot = 0; slot < WindowCount; ++slot) {
        if (WindowTable[slot].flags & WindowFlagStickToBack) continue;
        SpotsBeside(WindowTable[slot], width, height, spots);
        for (Spot spot : spots) {
            if (IsFree(spot, width, height)) return spot;
        }
    }
    for (int slot = 0; slot < WindowCount; ++slot) {
        if (WindowTable[slot].flags & WindowFlagStickToBack) continue;
        SpotsBeside(WindowTable[slot], width, height, spots);
        // Only the spots aligned with the window's left or top edge get the looser test.
        for (int i = 0; i < 4; ++i) {
            if (IsLooselyFree(spots[i], width, height)) return spots[i];
        }
    }
    Spot cascade{0, CornerTop};
    // Each step leads to a new position and a record can block only one, so the loop ends after at
    // most WindowCount steps. With windows at (0, 32) and (5, 37) the result is (10, 42).
    while (CornerExactlyTaken(cascade)) {
        cascade.x += CascadeStep;
        cascade.y += CascadeStep;
    }
    return cascade;
}

}  // namespace

WindowRecord* CreateWindow(WindowClass windowClass, std::uint16_t flags, int width, int height,
                           WindowEventRoutine eventHandler, WindowPaintRoutine paintHandler) {
    Spot spot = ChooseSpot(width, height);
    // Within the screen's width where it fits; a window wider than the screen ends left of 0.
    spot.x = std::max(spot.x, 0);
    // On a screen 640 wide, a window 200 wide at x 500 would end at 700, so it moves left by 60 to
    // 440.
    if (spot.x + width > ScreenWidth) spot.x -= spot.x + width - ScreenWidth;
    return CreateWindowAt(spot.x, spot.y, width, height, windowClass, flags, eventHandler, paintHandler);
}
