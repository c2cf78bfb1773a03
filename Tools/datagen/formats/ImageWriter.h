// A plain picture, and its files: BMP, TGA, a model's "TSET" chunk and a "3TEX" pack. See Docs/Images.md.
//
// Materials load 8-bit BMPs and TGAs; a 24-bit BMP is for the front end only. Keep the sides of model textures and
// font pages powers of two, at most 256. The devices keep one bit of alpha.
#pragma once

#include "base/Bytes.h"

#include <string>

struct Image {
    Image() = default;
    Image(int iWidth, int iHeight, std::uint32_t uFill = 0)
        : width(iWidth), height(iHeight), pixels(static_cast<std::size_t>(iWidth) * iHeight, uFill)
    {
    }

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; ///< 0xAARRGGBB, rows from the top.
};

/// What formats without alpha store for a pixel whose alpha is below 128; it is transparent in them itself.
constexpr std::uint32_t IMAGE_MAGENTA = 0xFFFF00FF;

struct IndexedImage {
    Bytes indices;                      ///< Rows from the top.
    std::vector<std::uint32_t> palette; ///< At most 256; magenta is the first when any pixel is transparent.
};

/// Exact when the colours fit. Nothing is dithered, since textures are magnified.
IndexedImage Image_Quantize(const Image& image);

/// 8 bits.
Bytes Image_WriteBmp(const Image& image);
Bytes Image_WriteBmp24(const Image& image);

/// 32 bits, every pixel as it is: for whatever is lettered or holds letters.
Bytes Image_WriteTga(const Image& image);
Bytes Image_WriteTga24(const Image& image);

struct NamedTexture {
    std::string name; ///< At most 31 characters.
    Image image;
    bool bTrueColor = false; ///< Packs can't hold these.
};

/// What follows the 12-byte header of a "TSET" chunk whose count is the number of textures.
Bytes TextureSet_Write(std::span<const NamedTexture> textures);
Bytes TexturePack_Write(std::span<const NamedTexture> textures);
