// The painters this folder has, put in their rows.
#include "render/render_install.h"

#include "platform/hook_slots.h"
#include "render/effect_paint.h"
#include "render/paint_session.h"
#include "render/path_painter.h"
#include "render/sprite_paint.h"
#include "render/surface_painter.h"

// Hands four painter functions, two for map elements and two for sprites, to tables indexed by
// element or sprite kind. Each goes through FillHook under its own slot, so a table's caller needs
// no knowledge of the painter behind a row.
void InstallRender() {
    FillHook(HookSlotElementPainterSurface, MapElementPainters[MapElementTypeSurface], &PaintSurfaceElement);
    FillHook(HookSlotElementPainterPath, MapElementPainters[MapElementTypePath], &PaintPathElement);
    FillHook(HookSlotSpritePainterMisc, SpritePaintHandlers[SpriteKindMisc], &PaintMiscSprite);
    FillHook(HookSlotSpritePainterLitter, SpritePaintHandlers[SpriteKindLitter], &PaintLitterSprite);
}
