// Loads mesh assets through the reader of their format.
#include "base/Text.h"
#include "engine/AssetKinds.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/models/GroupedModel.h"
#include "engine/models/PolygonModel.h"
#include "engine/models/RigidModel.h"
#include "engine/models/SkinnedModel.h"
#include "engine/models/Texture.h"

namespace {

struct MeshReader {
    std::string_view ending;
    MeshFormat format;
    int (*pfnLoad)(KelmoMeshAsset& asset, ByteSpan file, int iFlags, std::string_view path);
};

constexpr MeshReader MESH_READERS[] = {
    {".mdl", MESH_FORMAT_MDL, MDL_Load},
    {".std", MESH_FORMAT_STD, STD_Load},
    {".mod", MESH_FORMAT_MOD, MOD_Load},
    {".amd", MESH_FORMAT_AMD, KRPCRenderAMD_Load},
};

// Compares endings in lower case, so "Cap.MDL" finds the ".mdl" reader. The result points into the
// constant table and never needs freeing; null means an unknown ending.
const MeshReader* FindReader(std::string_view path)
{
    const std::string lower = Text_Lower(path);
    for (const MeshReader& reader : MESH_READERS) {
        if (lower.ends_with(reader.ending))
            return &reader;
    }
    return nullptr;
}

// True means that a reference has been taken for the caller, who then has to drop it with
// KR_DestroyMeshAsset.
bool ShareLoaded(std::string_view path, KelmoMeshAsset*& pAsset)
{
    Asset_FindMesh(Asset_NameFromPath(path), pAsset);
    return Asset_AddRef(pAsset) == 0;
}

void FreeModel(KelmoMeshAsset& asset)
{
    // The callback needs the model, so it runs before the reset, and is skipped when a failed
    // reader left no model.
    if (asset.pfnFree && asset.pModel)
        asset.pfnFree(asset);
    asset.pModel.reset();
}

int Build(ByteSpan file, std::string_view path, int iFlags, KelmoMeshAsset*& pAsset)
{
    const MeshReader* pReader = FindReader(path);
    auto pNew = std::make_unique<KelmoMeshAsset>();
    if (!pReader || Asset_Init(*pNew, Asset_NameFromPath(path)))
        return 1;
    // Subtype and name are set before the reader runs, so it can already use them.
    pNew->type = KELMO_ASSET_MESH;
    pNew->iSubtype = pReader->format;
    Log_Record("KelmoMeshAsset: Create mesh", pNew->name, pNew.get());

    if (pReader->pfnLoad(*pNew, file, iFlags, path)) {
        FreeModel(*pNew);
        return 1;
    }
    // Taken before the move, which leaves pNew empty.
    pAsset = pNew.get();
    return Asset_Add(std::move(pNew));
}

} // namespace

int KR_CreateMeshAsset(std::string_view path, int iFlags, KelmoMeshAsset*& pAsset)
{
    // A shared asset keeps what its first load gave it; iFlags counts only when the asset is
    // built.
    if (ShareLoaded(path, pAsset))
        return 0;
    const auto file = Asset_ReadFile(path);
    return file ? Build(*file, path, iFlags, pAsset) : 1;
}

int KR_CreateMeshAssetFromMemory(ByteSpan file, std::string_view name, int iFlags, KelmoMeshAsset*& pAsset)
{
    // The name stands in for a path: its ending picks the reader, and it is the key for sharing.
    return ShareLoaded(name, pAsset) ? 0 : Build(file, name, iFlags, pAsset);
}

int KR_DestroyMeshAsset(KelmoMeshAsset* pAsset)
{
    if (Asset_Release(pAsset))
        return 1;
    // Other holders remain, so the model stays loaded.
    if (pAsset->nReferences > 0)
        return 0;
    Log_Record("KelmoMeshAsset: Destroy mesh", pAsset->name, pAsset);
    FreeModel(*pAsset);
    return Asset_Remove(pAsset);
}

int KR_LoadMeshTexturePack(KelmoMeshAsset* pAsset, std::string_view path)
{
    if (!pAsset || (pAsset->iSubtype != MESH_FORMAT_MDL && pAsset->iSubtype != MESH_FORMAT_STD))
        return 1;
    return MDL_LoadTexturePack(*pAsset, path);
}
