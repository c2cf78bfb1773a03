// Reads BMP and TGA files, and keeps the images that materials draw with. Magenta is transparent.
#pragma once

#include "base/Bytes.h"
#include "engine/devices/DeviceTypes.h"

#include <array>
#include <optional>
#include <string>

struct KelmoMeshAsset;
struct KelmoRect;

/// 256 entries of four bytes.
using Palette = std::array<std::uint8_t, 1024>;

struct LoadedImage {
    int iWidth = 0, iHeight = 0;
    int iTextureWidth = 0, iTextureHeight = 0;
    int iBits = 0;
    int iTransparentIndex = -1;
    Palette palette{}; ///< Blue, green, red, spare.
    Bytes pixels;      ///< Rows from the top, without padding.
};

struct TextureImage {
    int nReferences = 1;
    int iBits = 0; ///< 8 or 32.
    int iWidth = 0, iHeight = 0;
    int iTextureWidth = 0, iTextureHeight = 0;
    Bytes pixels;               ///< Rows from the top, without padding: indices, or blue, green, red, alpha.
    Palette palette{};          ///< Red, green, blue, spare.
    int iSlot = NO_DEVICE_SLOT; ///< The device's, once it has uploaded the image.
};

/// A failure leaves `image` as it was.
int Image_ReadBmp(ByteSpan file, LoadedImage& image);
int Image_ReadTga(ByteSpan file, LoadedImage& image);
int Image_FlipRows(LoadedImage& image);

/// By the nearest sample; for 8, 16, 24 and 32 bits.
int Image_Resample(ByteSpan source, int iSourceWidth, int iSourceHeight, int iBits, int iWidth, int iHeight,
                   std::span<std::uint8_t> destination);

/// A square power of two, at most 256.
int Image_TextureSize(int iWidth, int iHeight, int& iTextureWidth, int& iTextureHeight);

/// As a 24-bit BMP file; nothing for a damaged TGA.
std::optional<Bytes> Image_TgaToBmpFile(ByteSpan tga);

int Texture_InitList();

/// Whatever their counts.
int Texture_ReleaseAll();

// A new image has copies of the pixels and one reference.
int Texture_CreateIndexed(ByteSpan pixels, int iWidth, int iHeight, const Palette& palette, TextureImage*& pImage);
int Texture_CreateTrueColor(ByteSpan pixels, int iWidth, int iHeight, TextureImage*& pImage);
int Texture_Clone(const TextureImage& source, TextureImage*& pImage);

/// The last reference frees the image and its device slot.
int Texture_Release(TextureImage* pImage);

/// Between 32-bit images, leaving out whatever lies outside either. The key is wide: a pixel is copied only when its
/// red and blue are below 252, its green is at least 4 and it has some alpha.
int Texture_CopyKeyed(const TextureImage& source, const KelmoRect& rect, TextureImage& destination, float x, float y);

/// Creates the materials of a "TSET" chunk that aren't loaded yet; `records` is what follows the chunk's header.
int Model_LoadTextureSet(std::uint32_t nTextures, ByteSpan records);

/// Creates the materials of a "3TEX" pack, or adds a reference to those that are loaded, and lists their names.
int Texture_LoadPack(ByteSpan file, std::vector<std::string>& names);

/// Loads a "3TEX" pack, whose textures become the model's materials.
int MDL_LoadTexturePack(KelmoMeshAsset& asset, std::string_view path);
