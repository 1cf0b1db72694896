// A slow reference model of image drawing: every image pixel on its own, straight from the
// drawing rules, for differential tests of the blitter.
#pragma once

#include "draw/image_draw.h"
#include "draw/image_store.h"

// Draws like DrawImage, from the loaded ImageTable.
void ReferenceDrawImage(ImageId id, int x, int y, const DrawingArea& area);
// Hit-tests like HitTestSprite: whether the image covers the area's top-left pixel.
bool ReferenceHit(ImageId id, int x, int y, const DrawingArea& target);
// The model's own scratch (the combined two-colour map) back to the identity.
void ResetReferenceModel();
