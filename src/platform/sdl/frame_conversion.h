// The 8-bit frame through its palette into 32-bit pixels: which parts a present converts, and
// the conversion itself. No SDL calls here.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/host.h"
#include "platform/window_message.h"

struct FrameConversionState {
    std::array<std::uint32_t, 256> argb{};   // the palette as opaque 0xAARRGGBB
    bool wholeFrameDue = true;               // palette changed, new size or picture lost
    std::int32_t width = 0;                  // the frame last converted
    std::int32_t height = 0;
    WindowRect wholeFrame{};
};

// Takes a palette in blue, green, red, 0 order; the next present converts the whole frame.
void SetConversionPalette(FrameConversionState& state, std::span<const std::uint32_t, 256> entries);

// The rectangles a present must convert: the whole frame when it is due or the frame's size
// changed, otherwise the update's own. Clears the due mark.
std::span<const WindowRect> PlanFrameConversion(FrameConversionState& state, const HostFrameUpdate& update);

// Converts the rectangle of the frame into `out`, whose first pixel is the rectangle's top left
// and whose lines are `outPitch` bytes apart.
void ConvertFrameRect(const FrameConversionState& state, const HostFrameUpdate& update, const WindowRect& rect,
                      void* out, std::int32_t outPitch);
