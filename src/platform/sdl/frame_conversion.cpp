// Frame conversion through the palette.
#include "platform/sdl/frame_conversion.h"

#include <cstring>

// Converts 8-bit frame pixels to 32-bit ones through a palette table. A new palette refills the
// table and makes the whole frame due; planning picks the rectangles and clears that mark;
// converting looks up each pixel. A planned conversion must be carried out, since the next plan no
// longer knows of it.
void SetConversionPalette(FrameConversionState& state, std::span<const std::uint32_t, 256> entries) {
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        state.argb[entry] = 0xFF000000u | (entries[entry] & 0x00FFFFFFu);   // the bytes are already B, G, R
    }
    state.wholeFrameDue = true;
}

std::span<const WindowRect> PlanFrameConversion(FrameConversionState& state, const HostFrameUpdate& update) {
    if (update.width != state.width || update.height != state.height) {
        state.width = update.width;
        state.height = update.height;
        state.wholeFrameDue = true;
    }
    if (!state.wholeFrameDue) return update.rects;
    state.wholeFrameDue = false;
    state.wholeFrame = {.left = 0, .top = 0, .right = update.width, .bottom = update.height};
    // The span points into the state, so it is valid only while that state lives.
    return std::span<const WindowRect>(&state.wholeFrame, 1);
}

void ConvertFrameRect(const FrameConversionState& state, const HostFrameUpdate& update, const WindowRect& rect,
                      void* out, std::int32_t outPitch) {
    auto* line = static_cast<std::uint8_t*>(out);
    for (std::int32_t y = rect.top; y < rect.bottom; ++y, line += outPitch) {
        const std::uint8_t* from = update.pixels + static_cast<std::ptrdiff_t>(y) * update.pitch + rect.left;
        auto* to = reinterpret_cast<std::uint32_t*>(line);
        for (std::int32_t x = 0; x < rect.right - rect.left; ++x) to[x] = state.argb[from[x]];
    }
}
