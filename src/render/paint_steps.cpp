// The shared steps of the piece painters. Context writes only.
#include "render/paint_steps.h"

// Blocking is setting with PaintHeightNone as the height, so one masked loop serves both. The
// tile-wide height and the two tunnel lists are separate state.
void BlockSupportSegments(std::uint16_t segments) { SetSupportSegments(segments, PaintHeightNone, SupportSlopeFlatTop); }

void SetSupportSegments(std::uint16_t segments, int height, std::uint8_t slope) {
    for (int segment = 0; segment < PaintSupportSegmentCount; ++segment) {
        if ((segments & SegmentBit(segment)) != 0) {
            PaintSegmentSupportHeights[segment] = {.height = static_cast<std::uint16_t>(height), .slope = slope};
        }
    }
}

void RaiseTileSupportHeight(int height, std::uint8_t slope) {
    // Strictly lower only: at an equal height the slope already stored stays.
    if (PaintTileSupportHeight < height) {
        PaintTileSupportHeight = static_cast<std::uint16_t>(height);
        PaintTileSupportSlope = slope;
    }
}

bool PushTunnel(int direction, int heightBy16, int kind) {
    // Height and kind are cut to one byte, so a heightBy16 of 256 would become 0.
    auto height = static_cast<std::uint8_t>(heightBy16);
    auto tunnelKind = static_cast<std::uint8_t>(kind);
    if ((direction & 1) == 0) {
        return PushPaintTunnel(TunnelListA, TunnelCountA, height, tunnelKind);
    }
    return PushPaintTunnel(TunnelListB, TunnelCountB, height, tunnelKind);
}
