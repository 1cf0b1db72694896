// The image blitter: every image the game shows is drawn by DrawImage into a DrawingArea.
// One set of scratch state, so drawing is not re-entrant (main thread only).
#pragma once

#include <array>
#include <cstdint>

#include "draw/image_store.h"

// A drawing target. At zoom z its coordinates are view units, 2^z to a pixel: the area covers
// (width >> z) x (height >> z) pixels whose rows are (width >> z) + lineSkip bytes apart.
struct DrawingArea {
    std::uint8_t* bits = nullptr;   // the area's top-left pixel
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t lineSkip = 0;
    std::uint16_t zoom = 0;         // 0, 1 or 2
};

inline constexpr int MaxZoom = 2;

// The blitter's scratch state. SpriteDrawMode holds the remap and glass bits of the reference
// last chosen; CurrentRemapTable its colour map (null when the reference names no usable map)
// with CurrentRemapBytes bytes readable there.
extern std::uint32_t SpriteDrawMode;
extern const std::uint8_t* CurrentRemapTable;
extern std::uint32_t CurrentRemapBytes;
extern std::array<std::uint8_t, ColourMapBytes> CombinedRemapTable;   // the identity at start
extern std::uint8_t SpriteDecodeBuffer[SpriteDecodeBufferSize];
extern std::uint8_t SpriteHitFlag;

// Sets SpriteDrawMode and CurrentRemapTable from the reference's mode bits and colours. A first
// colour past the colour maps leaves no map, so a mode that needs one draws nothing. A
// two-colour reference (first colour not 42) copies its two ranges into CombinedRemapTable.
void SelectImageRemap(ImageId id);

// Draws the image with its reference point at (x, y) in the area's coordinates, clipped to the
// area; SelectImageRemap first. An image number past the table draws nothing.
void DrawImage(ImageId id, std::int16_t x, std::int16_t y, const DrawingArea* area);

// DrawImage with SpriteDrawMode and CurrentRemapTable as the caller left them.
void DrawSpriteImage(ImageId id, std::int16_t x, std::int16_t y, const DrawingArea* area);

// For a one-pixel area: SpriteHitFlag = 1 when the image drawn at (x, y) would cover the area's
// pixel, else 0. The glass bit is ignored; a remapped image is hit only where it is transparent
// data whose mapped pixel is not 0.
void HitTestSprite(ImageId id, std::int16_t x, std::int16_t y, const DrawingArea* area);

// The blitter's loops come in a portable form and a wide vector form for processors that have
// byte permutes; the wide form is taken where the processor has it. Tests and benchmarks force
// either: UseWidePixelPath returns whether the wide form is now in use.
bool WidePixelPathAvailable();
bool UseWidePixelPath(bool wide);

// Restores the scratch state and the combined map to their start values (start-up and tests).
void ResetImageDrawState();
