/*
 * Turns image files into named, reference-counted materials and manages the texture each one
 * holds. Loading runs from path to bytes to decoded image to texture to material, and hands back
 * only a status, so callers look the result up by name. A texture's reference travels with its
 * pointer: whoever receives it must store or release it.
 */
#include "engine/Material.h"

#include "engine/AssetKinds.h"
#include "engine/Log.h"
#include "engine/models/Texture.h"

namespace {

std::optional<Bytes> ReadImageFile(std::string_view path)
{
    auto file = Asset_ReadFile(path);
    return file ? file : Asset_ReadFile(std::string(path) + ".bmp");
}

int CreateTexture(LoadedImage& image, TextureImage*& pTexture)
{
    if (image.iBits == 32)
        return Texture_CreateTrueColor(image.pixels, image.iWidth, image.iHeight, pTexture);
    if (image.iBits != 8)
        return 1;
    // Swaps the first and third byte of each 4-byte palette entry, turning blue-green-red into
    // red-green-blue or back: (10, 20, 30, 0) becomes (30, 20, 10, 0).
    for (std::size_t i = 0; i < image.palette.size(); i += 4)
        std::swap(image.palette[i], image.palette[i + 2]);
    return Texture_CreateIndexed(image.pixels, image.iWidth, image.iHeight, image.palette, pTexture);
}

int CreateFromImage(ByteSpan file, const std::string& name, int iFlags)
{
    KelmoMaterial* pLoaded = nullptr;
    // A name already loaded is not decoded again, even if these bytes differ from the ones it was
    // made from.
    if (Asset_FindMaterial(name, pLoaded); pLoaded)
        return Asset_AddRef(pLoaded);

    // TGA files have no signature at their start, so whatever isn't a BMP is tried as one.
    const bool bBmp = Bytes_AsText(file).starts_with("BM");
    LoadedImage image;
    if (bBmp ? Image_ReadBmp(file, image) : Image_ReadTga(file, image))
        return 1;
    if (bBmp && iFlags & MATERIAL_FLIP_IMAGE)
        Image_FlipRows(image);

    TextureImage* pTexture = nullptr;
    // Material_Create runs only when the texture was made, and then owns it.
    return CreateTexture(image, pTexture) || Material_Create(name, pTexture);
}

} // namespace

int KR_CreateMaterialFromFile(std::string_view path, int iFlags)
{
    const auto file = ReadImageFile(path);
    return file ? KR_CreateMaterialFromMemory(*file, path, iFlags) : 1;
}

int KR_CreateMaterialFromMemory(ByteSpan file, std::string_view path, int iFlags)
{
    Log_Write("KelmoMaterial: Create '%s'", std::string(path).c_str());
    if (!Bytes_AsText(file).starts_with("3T"))
        return CreateFromImage(file, Asset_NameFromPath(path), iFlags);
    // A pack brings its own names; the path and flags are not used for it, and the list is dropped
    // here.
    std::vector<std::string> names;
    return Texture_LoadPack(file, names);
}

int KR_CreateMaterialRecord(std::string_view name, KelmoMaterial*& pMaterial)
{
    Log_Write("KelmoMaterial: Creating material %s", std::string(name).c_str());
    KelmoMaterial* pTaken = nullptr;
    Asset_FindMaterial(name, pTaken);
    auto pNew = std::make_unique<KelmoMaterial>();
    if (pTaken || Asset_Init(*pNew, name))
        return 1;
    pNew->type = KELMO_ASSET_MATERIAL;
    pMaterial = pNew.get();
    return Asset_Add(std::move(pNew));
}

int Material_Create(std::string_view name, TextureImage* pTexture)
{
    KelmoMaterial* pMaterial = nullptr;
    if (KR_CreateMaterialRecord(name, pMaterial)) {
        // The caller has already given its reference away, so it must be released here or it would
        // leak.
        Texture_Release(pTexture);
        return 1;
    }
    return KR_SetMaterialTexture(pMaterial, pTexture);
}

// The caller owes one KR_ReleaseMaterial for a result that isn't null. A fresh load needs no extra
// reference, as the one from its creation becomes the caller's.
KelmoMaterial* Material_Acquire(std::string_view path, int iFlags)
{
    KelmoMaterial* pMaterial = nullptr;
    if (Asset_FindMaterialByPath(path, pMaterial); pMaterial)
        Asset_AddRef(pMaterial);
    else if (KR_CreateMaterialFromFile(path, iFlags) == 0)
        Asset_FindMaterialByPath(path, pMaterial);
    return pMaterial;
}

int KR_CopyMaterial(std::string_view sourcePath, std::string_view destinationPath, KelmoMaterial*& pDestination)
{
    KelmoMaterial* pSource = nullptr;
    Asset_FindMaterialByPath(sourcePath, pSource);
    TextureImage* pCopy = nullptr;
    // The pixels are cloned, so stamping letters into the copy leaves the source as it was.
    if (!pSource || !pSource->pTexture || Texture_Clone(*pSource->pTexture, pCopy))
        return 1;

    if (Asset_FindMaterialByPath(destinationPath, pDestination); !pDestination)
        KR_CreateMaterialRecord(Asset_NameFromPath(destinationPath), pDestination);
    pDestination->iKind = pSource->iKind;
    return KR_SetMaterialTexture(pDestination, pCopy);
}

int KR_SetMaterialTexture(KelmoMaterial* pMaterial, TextureImage* pTexture)
{
    // On this failure the new texture is not released and still belongs to the caller.
    if (!pMaterial)
        return 1;
    Texture_Release(pMaterial->pTexture);
    pMaterial->pTexture = pTexture;
    return 0;
}

int KR_ReleaseMaterial(KelmoMaterial* pMaterial)
{
    if (Asset_Release(pMaterial))
        return 1;
    // Others still use the material, so its texture has to stay.
    if (pMaterial->nReferences > 0)
        return 0;
    Log_Write("KelmoMaterial: Destroy '%s'", pMaterial->name.c_str());
    Texture_Release(pMaterial->pTexture);
    return Asset_Remove(pMaterial);
}

int KR_DestroyMaterialByName(std::string_view name)
{
    KelmoMaterial* pMaterial = nullptr;
    Asset_FindMaterialByPath(name, pMaterial);
    return pMaterial ? KR_ReleaseMaterial(pMaterial) : 0;
}
