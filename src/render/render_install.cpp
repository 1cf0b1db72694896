// The painters this folder has, put in their rows.
#include "render/render_install.h"

#include "platform/hook_slots.h"
#include "render/paint_session.h"
#include "render/path_painter.h"
#include "render/surface_painter.h"

void InstallRender() {
    FillHook(HookSlotElementPainterSurface, MapElementPainters[MapElementTypeSurface], &PaintSurfaceElement);
    FillHook(HookSlotElementPainterPath, MapElementPainters[MapElementTypePath], &PaintPathElement);
}
