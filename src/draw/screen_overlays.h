// The two overlays drawn straight onto the finished screen each frame and taken off at the start
// of the next: the image of a carried guest or staff member, and rain. Not the text prompt's
// overlay, which the platform draws at present time.
#pragma once

#include <array>
#include <cstdint>

#include "draw/image_store.h"

// The image that follows the mouse while a person is carried (NoPickedUpImage: none) and where it
// is drawn. The guest and staff windows write them; the window-system reset clears them.
inline constexpr ImageId NoPickedUpImage = 0xFFFFFFFF;
extern ImageId PickedUpImage;
extern std::int16_t PickedUpImageX;
extern std::int16_t PickedUpImageY;

// The rain pattern: its width and height, then per row the column of its pixel (0xFF: none) and
// the pixel's colour. Each 32 x 32 cell holds one streak of three pixels.
inline constexpr int RainPatternSize = 32;
extern const std::array<std::uint8_t, 2 + 2 * RainPatternSize> RainPattern;

// The screen pixels the rain covered: offset from the back buffer's start x 256 + old colour.
inline constexpr int MaxQueuedPixels = 8'192;
inline constexpr int RainQueueRowLimit = 7'992;   // a row starts only while no more are queued
extern std::uint32_t QueuedPixels[MaxQueuedPixels];
extern std::int32_t QueuedPixelCount;

// While ScreenReady: the carried image at its place, then rain over the visible parts of the
// viewports when the weather's rain level is 1 (two layers) or 2 (four), moving with the game
// tick. The level and tick are kept for DrawRainInRect and RedrawScreenOverlays.
void DrawScreenOverlays(std::uint8_t rainLevel, std::uint32_t tick);
// The overlays again with the rain of the last DrawScreenOverlays (a screenshot).
void RedrawScreenOverlays();

// While ScreenReady: invalidates the screen under the carried image (the windows redraw it), puts
// back every queued pixel in the order queued, asks for a full copy and empties the queue.
void RemoveScreenOverlays();

// One rain layer set of the rain level last drawn over a screen rectangle (right and bottom
// exclusive, clipped to the screen), every covered pixel queued. The window manager's split hands
// each visible viewport part here.
void DrawRainInRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

// Drops the queue without restoring it (the screen it was taken from is gone).
void ForgetQueuedPixels();

void ResetScreenOverlayState();
