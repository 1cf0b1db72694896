// Recording runs of the painters.
#include "render/paint_recording.h"

#include "render/paint_render.h"
#include "render/paint_session_internal.h"
#include "world/view_rotation.h"

std::span<const PaintRecordedImage> RecordTilePaint(int x, int y, int rotation, std::uint16_t viewFlags,
                                                    void (*after)()) {
    const std::uint8_t savedRotation = ViewRotation;
    const std::uint16_t savedFlags = PaintViewportFlags;
    const DrawingArea savedArea = CurrentDrawArea;
    // The view state must be in place before the reset and the tile walk, since the painters read
    // it from these globals.
    ViewRotation = static_cast<std::uint8_t>(rotation & 3);
    PaintViewportFlags = viewFlags;
    // Everything on the map lies inside this area, so the tile walk's culling keeps every tile.
    CurrentDrawArea = DrawingArea{.x = -16'000, .y = -16'000, .width = 32'000, .height = 32'000};
    ResetPaintSession();
    PaintRecording = true;
    PaintTile(x, y, rotation & 3);
    if (after != nullptr) {
        // Clears the kind left by the tile's last painter, so that entries from `after` do not
        // inherit it.
        PaintInteractionKind = InteractionKindNone;
        after();
    }
    // Turned off before returning, so that later ordinary paints are not recorded.
    PaintRecording = false;
    ViewRotation = savedRotation;
    PaintViewportFlags = savedFlags;
    CurrentDrawArea = savedArea;
    // The span points into the shared record array; a caller that needs the records longer must
    // copy them.
    return {PaintRecords, static_cast<std::size_t>(PaintRecordCount)};
}
