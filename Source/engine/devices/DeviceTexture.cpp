/*
 * Prepares a material's texture for upload: finds the image, turns its stored palette into
 * 0xAARRGGBB colours and expands the pixels to 32 bits. Magenta is cleared in the palette before
 * the lookup, so 8-bit pixels need no test of their own.
 */
#include "engine/devices/DeviceTexture.h"

#include "base/ByteReader.h"
#include "engine/Material.h"
#include "engine/models/Texture.h"

namespace {

constexpr int MAGENTA_MIN_RED_BLUE = 252;
constexpr int MAGENTA_MAX_GREEN = 3;

} // namespace

TextureImage* Upload_FindImage(const KelmoMaterial* pMaterial, int iShade)
{
    return pMaterial && (iShade == SHADE_TEXTURED || iShade == SHADE_TEXTURED_GOURAUD) ? pMaterial->pTexture : nullptr;
}

UploadPalette Upload_MakePalette(const TextureImage& image)
{
    UploadPalette palette;
    ByteReader stored(image.palette);
    for (std::uint32_t& color : palette) {
        const auto [red, green, blue, unused] = stored.Read<std::array<std::uint8_t, 4>>();
        // The fourth stored byte is dropped and alpha is forced to 255: the hex bytes 10 20 30 00
        // give 0xff102030.
        color = 0xff000000 | red << 16 | green << 8 | blue;
    }
    return palette;
}

void Upload_ClearMagenta(UploadPalette& palette, int iMinRedBlue, int iMaxGreen)
{
    for (std::uint32_t& color : palette) {
        const int iRed = color >> 16 & 0xff, iGreen = color >> 8 & 0xff, iBlue = color & 0xff;
        if (iRed >= iMinRedBlue && iGreen <= iMaxGreen && iBlue >= iMinRedBlue)
            color = 0;
    }
}

std::vector<std::uint32_t> Upload_ExpandPixels(int iWidth, int iHeight, int iBits, ByteSpan pixels,
                                               const UploadPalette* pPalette)
{
    if (iWidth <= 0 || iHeight <= 0)
        return {};
    const std::size_t count = static_cast<std::size_t>(iWidth) * iHeight;
    // 32-bit pixels are taken as stored; the palette and the magenta rule play no part.
    if (iBits == 32)
        return ByteReader(pixels).ReadVector<std::uint32_t>(count);
    if (iBits != 8 || !pPalette || pixels.size() < count)
        return {};

    // Works on a copy, so the caller's palette keeps its magenta. An index is one byte, so it
    // always fits the 256 entries.
    UploadPalette palette = *pPalette;
    Upload_ClearMagenta(palette, MAGENTA_MIN_RED_BLUE, MAGENTA_MAX_GREEN);
    std::vector<std::uint32_t> colors(count);
    for (std::size_t i = 0; i < count; ++i)
        colors[i] = palette[pixels[i]];
    return colors;
}
