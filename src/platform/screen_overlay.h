// The platform's overlays over the game's screen (the text prompt, the in-window file chooser):
// the hooks the display calls around each present, and the message filter that gives them their
// key and mouse messages before the window procedure sees them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/overlay_draw.h"
#include "platform/window_message.h"

// Called by the display right before it presents `frame`: draws every open overlay over it,
// keeping the pixels beneath, and returns the rectangle drawn (empty when none is open). That
// rectangle must be presented this time, whatever else changed: a caret blinks in it.
WindowRect DrawScreenOverlays(const OverlayFrame& frame);
// Called right after that present: puts the pixels beneath back, so the game's picture is as
// the game drew it.
void RestoreUnderScreenOverlays(const OverlayFrame& frame);

// True while an overlay is open (and so drawn at every present).
bool AnyScreenOverlayOpen();

// The WindowMessageFilter while overlays exist: true when an overlay took the message.
bool FilterScreenOverlayMessage(const WindowMessage& message);
// Makes FilterScreenOverlayMessage the shell's WindowMessageFilter (the overlays do it on opening).
void InstallScreenOverlayFilter();

// The screen the overlays centre on: the frame last drawn on, else the client area, else 640 x 480.
void GetOverlayScreenSize(std::int32_t& width, std::int32_t& height);
// A box of that size centred on that screen (never left of or above its corner).
WindowRect CentreOverlayBox(std::int32_t width, std::int32_t height);
// `area`, given from `box`'s top-left corner, on the screen.
WindowRect PlaceInBox(const WindowRect& box, const WindowRect& area);
// The first of `areas` (from `box`'s top-left corner) that holds the point; areas.size() for none.
std::size_t AreaAt(const WindowRect& box, std::span<const WindowRect> areas, std::int32_t x, std::int32_t y);
// True while the caret of a focused field shows (it blinks on the host's clock).
bool IsOverlayCaretShown();
// The host's cursor over an overlay is the arrow; leaving it, the game's cursor again. Overlays
// call this when they close under the pointer.
void RefreshOverlayCursor();

// Forgets the screen size, the saved pixels and the pointer (tests).
void ResetScreenOverlays();
