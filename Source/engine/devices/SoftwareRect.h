// The software device's upright rectangles: sprites, panels and glyphs, opaque or evenly mixed with the picture.
#pragma once

#include "engine/devices/Rasterizer.h"

/// The rasterizer passes its target and texture on through these two.
void Raster_SetRectTarget(std::uint16_t* pPixels, int iWidth, int iHeight, int iPitchPixels, PixelLayout layout);
void Raster_SetRectTexture(const RasterTexture* pTexture);

/// Stretches the bound texture between two corners, or fills with the first corner's colour. That colour's alpha
/// makes either translucent when it is below 240. Nothing narrower than two pixels is drawn. Only with
/// `bTinted` does it colour the texture too: text needs that, or dark words on a light panel would be white.
void Raster_DrawRect(const RasterVertex& topLeft, const RasterVertex& bottomRight, bool bTinted = false);
