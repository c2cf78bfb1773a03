// The steps of a texture upload that both devices take.
#pragma once

#include "base/Bytes.h"
#include "engine/devices/DeviceTypes.h"

/// The image that a material shows in a shade mode, or null.
TextureImage* Upload_FindImage(const KelmoMaterial* pMaterial, int iShade);

/// An image's colours, all opaque; black for an image without a palette.
UploadPalette Upload_MakePalette(const TextureImage& image);

/// Turns magenta into transparent black: red and blue at least `iMinRedBlue`, green at most `iMaxGreen`.
void Upload_ClearMagenta(UploadPalette& palette, int iMinRedBlue, int iMaxGreen);

/// 8- or 32-bit pixels as 0xAARRGGBB, with the palette's magenta transparent; empty when the arguments don't agree.
std::vector<std::uint32_t> Upload_ExpandPixels(int iWidth, int iHeight, int iBits, ByteSpan pixels,
                                               const UploadPalette* pPalette);
