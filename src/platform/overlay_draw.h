// Drawing for the platform's own overlays (the text prompt, the in-window file chooser) straight
// into an 8-bit frame: filled boxes, bevels and a tiny fixed-width font of the platform's own.
// The game's fonts and drawing engine live above the platform; nothing here uses them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/window_message.h"

struct OverlayFrame {
    std::uint8_t* pixels = nullptr;
    std::int32_t pitch = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Palette entries the overlays draw with: the platform's fixed first and last ten entries, which
// the display keeps at the system colours (the game owns only 10 to 245).
inline constexpr std::uint8_t OverlayColourBlack = 0;
inline constexpr std::uint8_t OverlayColourNavy = 4;        // caption and selection
inline constexpr std::uint8_t OverlayColourFace = 7;        // light grey
inline constexpr std::uint8_t OverlayColourShadow = 248;    // dark grey
inline constexpr std::uint8_t OverlayColourWhite = 255;

// The font: every character cell is OverlayCharacterWidth wide; a line is OverlayLineHeight high,
// the glyph's 7 rows starting 2 rows down (room for accents above and a cedilla below).
inline constexpr std::int32_t OverlayCharacterWidth = 6;
inline constexpr std::int32_t OverlayLineHeight = 12;

// The characters the game can show and a player may type: 32 to 122, 163, 171, 187 and 191 up.
// Control bytes and the game's format codes are not among them.
constexpr bool IsGameTextCharacter(std::uint32_t character) {
    return (character >= 32 && character <= 122) || character == 163 || character == 171 || character == 187 ||
           (character >= 191 && character <= 255);
}

// Each routine clips to the frame and to `clip` (exclusive right and bottom).
void FillOverlayRect(const OverlayFrame& frame, const WindowRect& rect, std::uint8_t colour, const WindowRect& clip);
// A one-pixel frame: raised (light top-left) or sunken (dark top-left), two pixels deep.
void DrawOverlayBevel(const OverlayFrame& frame, const WindowRect& rect, bool sunken, const WindowRect& clip);
// `length` characters of `text` (bytes of the game's character set; others show as a box) from
// (x, y), the top of the line.
void DrawOverlayText(const OverlayFrame& frame, std::int32_t x, std::int32_t y, const char* text,
                     std::size_t length, std::uint8_t colour, const WindowRect& clip);

// A dialog frame: the face, a raised edge and a caption bar with the title. Returns the caption's
// height from the rectangle's top, so that controls are placed below it.
std::int32_t DrawOverlayWindow(const OverlayFrame& frame, const WindowRect& rect, const char* title, const WindowRect& clip);
inline constexpr std::int32_t OverlayCaptionBottom = 21;   // from the window's top
// A push button with its label centred: sunken while pressed, a black outline when it is the
// default button, a dotted ring inside when it has the focus.
void DrawOverlayButton(const OverlayFrame& frame, const WindowRect& rect, const char* label, bool pressed,
                       bool isDefault, bool focused, const WindowRect& clip);

// The rectangle both hold (either may be empty).
WindowRect UniteRects(const WindowRect& a, const WindowRect& b);
bool IsEmptyRect(const WindowRect& rect);
bool RectHolds(const WindowRect& rect, std::int32_t x, std::int32_t y);
WindowRect IntersectRects(const WindowRect& a, const WindowRect& b);
