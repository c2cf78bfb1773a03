/*
 * Owns the images in one list and hands out plain pointers to them. An image enters with one
 * reference and leaves with its last one, or when the whole list is released; either way its
 * device slot is given up first. Drawing into an image gives up the slot too, since the device's
 * copy no longer matches the pixels.
 */
#include "engine/models/Texture.h"

#include "engine/Device.h"
#include "engine/Object.h"

#include <algorithm>

namespace {

constexpr int TRUE_COLOR_PIXEL_SIZE = 4;
constexpr float FARTHEST_PIXEL = 1e6f;

// Held by pointer, so that an image keeps its address while the list grows or loses others.
std::vector<std::unique_ptr<TextureImage>> g_textures;

// A failure returns 1 and leaves `pImage` untouched. Surplus bytes in `pixels` are ignored.
int Create(ByteSpan pixels, int iWidth, int iHeight, int iBits, const Palette& palette, TextureImage*& pImage)
{
    if (iWidth <= 0 || iHeight <= 0)
        return 1;
    // Widened before multiplying, so that large dimensions don't overflow an int.
    const std::size_t size = static_cast<std::size_t>(iWidth) * iHeight * (iBits / 8);
    if (pixels.size() < size)
        return 1;
    pImage = g_textures
                 .emplace_back(std::make_unique<TextureImage>(TextureImage{
                     .iBits = iBits,
                     .iWidth = iWidth,
                     .iHeight = iHeight,
                     .iTextureWidth = iWidth,
                     .iTextureHeight = iHeight,
                     .pixels = Bytes(pixels.begin(), pixels.begin() + size),
                     .palette = palette,
                 }))
                 .get();
    return 0;
}

void DropDeviceCopy(TextureImage& image)
{
    if (image.iSlot != NO_DEVICE_SLOT)
        DEVICE_DestroyTram(image.iSlot);
    image.iSlot = NO_DEVICE_SLOT;
}

// Cuts towards zero and limits the result to a million either way, so that the sums in
// Texture_CopyKeyed fit an int. A NaN fails the comparison and becomes a limit as well.
int WholePixels(float f)
{
    return std::fabs(f) < FARTHEST_PIXEL ? static_cast<int>(f) : static_cast<int>(std::copysign(FARTHEST_PIXEL, f));
}

std::size_t OffsetOf(const TextureImage& image, int x, int y)
{
    return (static_cast<std::size_t>(y) * image.iWidth + x) * TRUE_COLOR_PIXEL_SIZE;
}

bool PassesKey(const std::uint8_t* pPixel)
{
    const int iBlue = pPixel[0], iGreen = pPixel[1], iRed = pPixel[2], iAlpha = pPixel[3];
    return iBlue < 252 && iGreen >= 4 && iRed < 252 && iAlpha > 0;
}

} // namespace

int Texture_InitList()
{
    return Texture_ReleaseAll();
}

int Texture_ReleaseAll()
{
    for (const auto& pImage : g_textures)
        DropDeviceCopy(*pImage);
    g_textures.clear();
    return 0;
}

int Texture_CreateIndexed(ByteSpan pixels, int iWidth, int iHeight, const Palette& palette, TextureImage*& pImage)
{
    return Create(pixels, iWidth, iHeight, 8, palette, pImage);
}

int Texture_CreateTrueColor(ByteSpan pixels, int iWidth, int iHeight, TextureImage*& pImage)
{
    return Create(pixels, iWidth, iHeight, 32, {}, pImage);
}

int Texture_Clone(const TextureImage& source, TextureImage*& pImage)
{
    return Create(source.pixels, source.iWidth, source.iHeight, source.iBits, source.palette, pImage);
}

int Texture_Release(TextureImage* pImage)
{
    // Looks the pointer up before using it, so null or an image already freed returns 1 without
    // being read.
    const auto owned = std::ranges::find(g_textures, pImage, &std::unique_ptr<TextureImage>::get);
    if (owned == g_textures.end() || pImage->nReferences == 0)
        return 1;
    if (--pImage->nReferences == 0) {
        DropDeviceCopy(*pImage);
        g_textures.erase(owned);
    }
    return 0;
}

int Texture_CopyKeyed(const TextureImage& source, const KelmoRect& rect, TextureImage& destination, float x, float y)
{
    if (source.iBits != 32 || destination.iBits != 32)
        return 1;
    const int iFromX = WholePixels(rect.x), iFromY = WholePixels(rect.y), iToX = WholePixels(x), iToY = WholePixels(y);
    const int iColumnEnd = std::min({WholePixels(rect.width), source.iWidth - iFromX, destination.iWidth - iToX});
    const int iRowEnd = std::min({WholePixels(rect.height), source.iHeight - iFromY, destination.iHeight - iToY});

    // Starts at the first row that lies inside both images. The columns work alike: copying from x
    // = -3 to x = 5 starts at column 3, which reads source column 0 and writes destination column
    // 8.
    for (int iRow = std::max({0, -iFromY, -iToY}); iRow < iRowEnd; ++iRow) {
        for (int iColumn = std::max({0, -iFromX, -iToX}); iColumn < iColumnEnd; ++iColumn) {
            const std::uint8_t* pPixel = &source.pixels[OffsetOf(source, iFromX + iColumn, iFromY + iRow)];
            if (PassesKey(pPixel)) {
                std::copy_n(pPixel, TRUE_COLOR_PIXEL_SIZE,
                            &destination.pixels[OffsetOf(destination, iToX + iColumn, iToY + iRow)]);
            }
        }
    }
    // The slot shows the old pixels, so it is dropped even if no pixel passed the key.
    DropDeviceCopy(destination);
    return 0;
}
