// The format-and-draw entry points that windows call: each formats a numbered text with its
// arguments into FormatBuffer, sets the default font (font 0 for DrawTextLeftFont0) and draws.
// `args` points at an argument block of TextFormatArgsSize bytes (or is null for none).
#pragma once

#include <cstdint>
#include <span>

#include "draw/image_draw.h"
#include "draw/text_format.h"

inline constexpr int FormatBufferSize = 512;
extern std::uint8_t FormatBuffer[FormatBufferSize];

void DrawTextLeft(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y, const DrawingArea* area);
void DrawTextLeftFont0(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                       const DrawingArea* area);

// Cut to `width` with an ellipsis, drawn from (x, y).
void DrawTextLeftClipped(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                         const DrawingArea* area, int width);

// Cut to `width`, then centred on x: left = x - (cut width - 1) / 2.
void DrawTextCentredClipped(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                            const DrawingArea* area, int width);

// Its measured width ends at x.
void DrawTextRight(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y, const DrawingArea* area);

// Centred on x: left = x - width / 2. Returns the width.
int DrawTextCentred(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y, const DrawingArea* area);

// As the plain forms, then underlined at y + 10 from the text's left over its width in colour
// entry 1, with a second line one pixel right and lower in entry 2 when that is not 0.
void DrawTextLeftUnderlined(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                            const DrawingArea* area);
void DrawTextRightUnderlined(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                             const DrawingArea* area);
void DrawTextCentredUnderlined(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                               const DrawingArea* area);

// Wrapped to `width`, lines drawn left-aligned from y down in the line height of the font in
// force at the text's end. Returns the y below the last line.
int DrawTextWrapped(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                    const DrawingArea* area, int width);

// As DrawTextWrapped without the first 2 bytes of the formatted text.
int DrawTextWrappedAfterPrefix(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                               const DrawingArea* area, int width);

// Wrapped to `width`, each line centred on x, the block centred vertically on y: the first
// line's y = y - (lines - 1) x line height / 2.
void DrawTextWrappedCentred(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                            const DrawingArea* area, int width);

// As DrawTextWrappedCentred for a text formatted before (copied into FormatBuffer, cut there).
void DrawFormattedTextWrappedCentred(std::span<const std::uint8_t> text, std::uint8_t colour, int x, int y,
                                     const DrawingArea* area, int width);

// As DrawTextWrappedCentred through DrawTextStringLimited, the budget carried from line to line;
// returns the budget left.
int DrawTextWrappedCentredLimited(TextId id, const std::uint8_t* args, std::uint8_t colour, int x, int y,
                                  const DrawingArea* area, int width, int budget);
