#include "engine/Asset.h"

#include "base/File.h"
#include "base/Text.h"
#include "engine/Animation.h"
#include "engine/Font.h"
#include "engine/Hierarchy.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Mesh.h"

#include <algorithm>

namespace {

constexpr std::size_t LONGEST_DERIVED_NAME = 31;
constexpr std::size_t LONGEST_NAME = 63;

/// The largest art file, the animation library, is some eight megabytes.
constexpr std::size_t ASSET_FILE_MAX_BYTES = 64u << 20;

constexpr KelmoAssetType REMOVAL_ORDER[] = {KELMO_ASSET_ANIM, KELMO_ASSET_FONT, KELMO_ASSET_HIER, KELMO_ASSET_MESH,
                                            KELMO_ASSET_MATERIAL};

/// The newest last.
using AssetList = std::vector<std::unique_ptr<KelmoAsset>>;

struct KelmoAssetMan {
    AssetList aLists[std::size(REMOVAL_ORDER)];
};

KelmoAssetMan g_assetMan;

AssetList* ListOf(KelmoAssetType type)
{
    const bool bKnown = type >= KELMO_ASSET_MESH && type <= KELMO_ASSET_MATERIAL;
    return bKnown ? &g_assetMan.aLists[type - KELMO_ASSET_MESH] : nullptr;
}

template <class Kind>
int Find(KelmoAssetType type, std::string_view name, Kind*& pAsset)
{
    const AssetList& list = *ListOf(type);
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& p) { return p->name == name; });
    pAsset = found == list.rend() ? nullptr : static_cast<Kind*>(found->get());
    return 0;
}

} // namespace

std::string Asset_NameFromPath(std::string_view path)
{
    if (const std::size_t separator = path.find_last_of("\\/"); separator != path.npos)
        path.remove_prefix(separator + 1);
    return Text_Upper(path.substr(0, std::min(path.find('.'), LONGEST_DERIVED_NAME)));
}

std::optional<std::string> Asset_ResolvePath(std::string_view path)
{
    if (FS_Exists(path))
        return std::string(path);
    std::string onCd = SYSTEM_BuildCdSetupPath(SYSTEM_GetCdDrive()).append(path);
    if (FS_Exists(onCd))
        return onCd;
    return std::nullopt;
}

std::optional<Bytes> Asset_ReadFile(std::string_view path)
{
    const auto resolved = Asset_ResolvePath(path);
    return resolved ? FILE_ReadAll(*resolved, ASSET_FILE_MAX_BYTES) : std::nullopt;
}

int Asset_Init(KelmoAsset& asset, std::string_view name)
{
    if (name.size() > LONGEST_NAME)
        return 1;
    asset = KelmoAsset();
    asset.name = name;
    return 0;
}

int Asset_Add(std::unique_ptr<KelmoAsset> pAsset)
{
    AssetList* pList = ListOf(Asset_GetType(pAsset.get()));
    if (!pList)
        return 1;
    Log_Write("Add asset: '%s'", pAsset->name.c_str());
    pList->push_back(std::move(pAsset));
    return 0;
}

int Asset_Remove(KelmoAsset* pAsset)
{
    AssetList* pList = ListOf(Asset_GetType(pAsset));
    return pList && std::erase_if(*pList, [&](const auto& p) { return p.get() == pAsset; }) ? 0 : 1;
}

int Asset_AddRef(KelmoAsset* pAsset)
{
    if (!pAsset)
        return 1;
    ++pAsset->nReferences;
    return 0;
}

int Asset_Release(KelmoAsset* pAsset, int* pnReferencesLeft)
{
    if (!pAsset)
        return 1;
    pAsset->nReferences = std::max(pAsset->nReferences - 1, 0);
    if (pnReferencesLeft)
        *pnReferencesLeft = pAsset->nReferences;
    return 0;
}

int Asset_Destroy(KelmoAsset* pAsset)
{
    switch (Asset_GetType(pAsset)) {
    case KELMO_ASSET_MESH: return KR_DestroyMeshAsset(static_cast<KelmoMeshAsset*>(pAsset));
    case KELMO_ASSET_FONT: return KR_DestroyFont(static_cast<KelmoFont*>(pAsset));
    case KELMO_ASSET_HIER: return KR_DestroyHier(static_cast<KelmoHier*>(pAsset));
    case KELMO_ASSET_ANIM: return KR_DestroyAnim(static_cast<KelmoAnim*>(pAsset));
    case KELMO_ASSET_MATERIAL: return KR_ReleaseMaterial(static_cast<KelmoMaterial*>(pAsset));
    default: return 1;
    }
}

KelmoAssetType Asset_GetType(const KelmoAsset* pAsset)
{
    return pAsset ? pAsset->type : KELMO_ASSET_NONE;
}

int Asset_FindMesh(std::string_view name, KelmoMeshAsset*& pMesh)
{
    return Find(KELMO_ASSET_MESH, name, pMesh);
}

int Asset_FindFont(std::string_view name, KelmoFont*& pFont)
{
    return Find(KELMO_ASSET_FONT, name, pFont);
}

int Asset_FindHier(std::string_view name, KelmoHier*& pHier)
{
    return Find(KELMO_ASSET_HIER, name, pHier);
}

int Asset_FindAnim(std::string_view name, KelmoAnim*& pAnim)
{
    return Find(KELMO_ASSET_ANIM, name, pAnim);
}

int Asset_FindMaterial(std::string_view name, KelmoMaterial*& pMaterial)
{
    return Find(KELMO_ASSET_MATERIAL, name, pMaterial);
}

int Asset_FindMaterialByPath(std::string_view path, KelmoMaterial*& pMaterial)
{
    return Asset_FindMaterial(Asset_NameFromPath(path), pMaterial);
}

int Asset_RemoveAllAssets()
{
    Log_Write("KelmoAssetMan: RemoveAllAssets");
    for (const KelmoAssetType type : REMOVAL_ORDER) {
        for (AssetList& list = *ListOf(type); !list.empty();) {
            const std::size_t count = list.size();
            list.back()->nReferences = 1;
            Asset_Destroy(list.back().get());
            if (list.size() == count)
                list.pop_back();
        }
    }
    return 0;
}
