/*
 * Joins the shared asset lists to the operations of each kind: destroying by the stored type,
 * finding by name, and emptying all the lists at once. It relies on the type field matching the
 * object's real class, since the casts are not checked at run time.
 */
#include "engine/AssetKinds.h"

#include "engine/Animation.h"
#include "engine/AssetLists.h"
#include "engine/Font.h"
#include "engine/Hierarchy.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Mesh.h"

namespace {

constexpr KelmoAssetType REMOVAL_ORDER[] = {KELMO_ASSET_ANIM, KELMO_ASSET_FONT, KELMO_ASSET_HIER, KELMO_ASSET_MESH,
                                            KELMO_ASSET_MATERIAL};

} // namespace

int Asset_Destroy(KelmoAsset* pAsset)
{
    // A null asset has the type KELMO_ASSET_NONE and so ends in the default case.
    switch (Asset_GetType(pAsset)) {
    case KELMO_ASSET_MESH: return KR_DestroyMeshAsset(static_cast<KelmoMeshAsset*>(pAsset));
    case KELMO_ASSET_FONT: return KR_DestroyFont(static_cast<KelmoFont*>(pAsset));
    case KELMO_ASSET_HIER: return KR_DestroyHier(static_cast<KelmoHier*>(pAsset));
    case KELMO_ASSET_ANIM: return KR_DestroyAnim(static_cast<KelmoAnim*>(pAsset));
    case KELMO_ASSET_MATERIAL: return KR_ReleaseMaterial(static_cast<KelmoMaterial*>(pAsset));
    default: return 1;
    }
}

int Asset_FindMesh(std::string_view name, KelmoMeshAsset*& pMesh)
{
    return Asset_FindOfKind(KELMO_ASSET_MESH, name, pMesh);
}

int Asset_FindFont(std::string_view name, KelmoFont*& pFont)
{
    return Asset_FindOfKind(KELMO_ASSET_FONT, name, pFont);
}

int Asset_FindHier(std::string_view name, KelmoHier*& pHier)
{
    return Asset_FindOfKind(KELMO_ASSET_HIER, name, pHier);
}

int Asset_FindMaterial(std::string_view name, KelmoMaterial*& pMaterial)
{
    return Asset_FindOfKind(KELMO_ASSET_MATERIAL, name, pMaterial);
}

int Asset_FindMaterialByPath(std::string_view path, KelmoMaterial*& pMaterial)
{
    // Folder and ending are dropped, so "a/steel.x" and "b/steel.y" both look for "STEEL".
    return Asset_FindMaterial(Asset_NameFromPath(path), pMaterial);
}

int Asset_RemoveAllAssets()
{
    Log_Write("KelmoAssetMan: RemoveAllAssets");
    for (const KelmoAssetType type : REMOVAL_ORDER) {
        for (AssetList& list = *Asset_ListOf(type); !list.empty();) {
            const std::size_t count = list.size();
            // Whatever its count was, the asset is now one release away from removal, so a single
            // destroy is enough.
            list.back()->nReferences = 1;
            Asset_Destroy(list.back().get());
            // If the destroy operation took nothing off the list, the asset is dropped directly;
            // otherwise the loop would never end.
            if (list.size() == count)
                list.pop_back();
        }
    }
    return 0;
}
