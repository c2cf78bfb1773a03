/*
 * Keeps the loaded assets in one owning list per type and finds their files on disk. An asset
 * passes through Asset_Init, gets its type from its loader and is then handed to Asset_Add; the
 * type leads every later call to the right list. Reference counts are only numbers here: reaching
 * zero frees nothing until Asset_Remove is called.
 */
#include "engine/Asset.h"

#include "base/File.h"
#include "base/Text.h"
#include "engine/Animation.h"
#include "engine/AssetLists.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

constexpr std::size_t LONGEST_DERIVED_NAME = 31;
constexpr std::size_t LONGEST_NAME = 63;

/// The largest art file, the animation library, is some eight megabytes.
constexpr std::size_t ASSET_FILE_MAX_BYTES = 64u << 20;

struct KelmoAssetMan {
    AssetList aLists[KELMO_ASSET_MATERIAL - KELMO_ASSET_MESH + 1];
};

KelmoAssetMan g_assetMan;

} // namespace

AssetList* Asset_ListOf(KelmoAssetType type)
{
    const bool bKnown = type >= KELMO_ASSET_MESH && type <= KELMO_ASSET_MATERIAL;
    // The types from mesh to material must stay consecutive, as their distance from the first is
    // the index.
    return bKnown ? &g_assetMan.aLists[type - KELMO_ASSET_MESH] : nullptr;
}

std::string Asset_NameFromPath(std::string_view path)
{
    if (const std::size_t separator = path.find_last_of("\\/"); separator != path.npos)
        path.remove_prefix(separator + 1);
    // The name stops at the first dot, so "walk.run.mod" gives "WALK". Folders are cut off before,
    // so their dots do not count. Without a dot, min still limits the length.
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
    // Assigns the KelmoAsset part only; what a derived asset adds is left alone.
    asset = KelmoAsset();
    asset.name = name;
    return 0;
}

int Asset_Add(std::unique_ptr<KelmoAsset> pAsset)
{
    AssetList* pList = Asset_ListOf(Asset_GetType(pAsset.get()));
    if (!pList)
        return 1;
    Log_Write("Add asset: '%s'", pAsset->name.c_str());
    // The list holds pointers, so an asset keeps its address while the list grows.
    pList->push_back(std::move(pAsset));
    return 0;
}

int Asset_Remove(KelmoAsset* pAsset)
{
    AssetList* pList = Asset_ListOf(Asset_GetType(pAsset));
    // Matches by address and fails if the asset is not on its list.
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
    // Held at 0, so one release too many still reports 0 left.
    pAsset->nReferences = std::max(pAsset->nReferences - 1, 0);
    if (pnReferencesLeft)
        *pnReferencesLeft = pAsset->nReferences;
    return 0;
}

KelmoAssetType Asset_GetType(const KelmoAsset* pAsset)
{
    return pAsset ? pAsset->type : KELMO_ASSET_NONE;
}

int Asset_FindAnim(std::string_view name, KelmoAnim*& pAnim)
{
    return Asset_FindOfKind(KELMO_ASSET_ANIM, name, pAnim);
}
