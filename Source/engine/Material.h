// A material is a named texture, made from a BMP, a TGA or a "3TEX" pack. Also the lettering of jerseys.
#pragma once

#include "engine/Asset.h"
#include "engine/Object.h"

struct TextureImage;

struct KelmoMaterial : KelmoAsset {
    TextureImage* pTexture = nullptr; ///< One reference is held.
    int iKind = 3;
};

/// Turns a BMP upside down.
constexpr int MATERIAL_FLIP_IMAGE = 1;

/// Tries the path, then with ".bmp" added. A material that exists gains a reference instead. Fetch the result with
/// Asset_FindMaterialByPath.
int KR_CreateMaterialFromFile(std::string_view path, int iFlags = 0);
int KR_CreateMaterialFromMemory(ByteSpan file, std::string_view path, int iFlags = 0);

/// A material without a texture; fails when the name is taken.
int KR_CreateMaterialRecord(std::string_view name, KelmoMaterial*& pMaterial);

/// Around a texture whose reference it takes over, even when it fails.
int Material_Create(std::string_view name, TextureImage* pTexture);

/// A reference to the material of this path's name, which is loaded if need be; null when it can't be.
KelmoMaterial* Material_Acquire(std::string_view path, int iFlags = 0);

/// Gives the destination, which is created if need be, a copy of the source's texture.
int KR_CopyMaterial(std::string_view sourcePath, std::string_view destinationPath, KelmoMaterial*& pDestination);

/// Releases the old texture and takes over the caller's reference to the new one.
int KR_SetMaterialTexture(KelmoMaterial* pMaterial, TextureImage* pTexture);

/// Both drop one reference. A name that is not loaded is no failure.
int KR_ReleaseMaterial(KelmoMaterial* pMaterial);
int KR_DestroyMaterialByName(std::string_view name);

/// A keyed copy between 32-bit textures. Rectangles of different sizes copy nothing.
int KR_BlitMaterial(std::string_view destinationName, std::string_view sourceName, const KelmoRect& source,
                    const KelmoRect& destination);

/// Finds the cells between the magenta of a 32-bit image, row by row from (x, y); fails unless `cells` is filled.
int KR_FindGlyphRects(std::string_view materialName, int x, int y, std::span<KelmoRect> cells);

struct GlyphSet {
    std::span<const KelmoRect> cells; ///< One for each character from iFirstCode on.
    int iFirstCode = 0;
    float fSpacing = 0.0f;
    float fBlankWidth = 0.0f; ///< Of any other character.
};

/// The width in pixels.
int KR_MeasureGlyphString(std::string_view text, const GlyphSet& glyphs);
int KR_StampGlyphString(std::string_view text, std::string_view destinationName, const GlyphSet& glyphs,
                        std::string_view sourceName, float x, float y);
