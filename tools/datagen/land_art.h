// The generated art of the land: tops by terrain style and slope, overlays, faces, tunnels,
// water, marks, signs and fences, drawn as true isometric shapes from the painters' geometry.
#pragma once

#include "asset_art.h"

PaintedImage PaintLandTopArt(const AssetRow& row, int index, int number);
PaintedImage PaintLandOverlayArt(const AssetRow& row, int index, int number);
PaintedImage PaintLandEdgeArt(const AssetRow& row, int index, int number);
PaintedImage PaintWaterArt(const AssetRow& row, int index, int number);
PaintedImage PaintLandMarkerArt(const AssetRow& row, int index, int number);
// Support pieces in the remap range.
PaintedImage PaintSupportArt(const AssetRow& row, int index, int number);
// The effect sprites and litter; param: EffectArt (render/assets.h).
PaintedImage PaintEffectArt(const AssetRow& row, int index, int number);

// The land tool window's size grids and style buttons.
PaintedImage PaintLandToolArt(const AssetRow& row, int index, int number);
