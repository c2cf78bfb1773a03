// Everything the engine loads is a named asset that counts its references. A kind's create operation looks the name
// up and adds a reference, or loads and adds the asset; its destroy operation drops one and removes it at the last.
#pragma once

#include "base/Bytes.h"

#include <memory>
#include <optional>
#include <string>

struct KelmoAnim;

enum KelmoAssetType : int {
    KELMO_ASSET_NONE = 0,
    KELMO_ASSET_MESH = 1,
    KELMO_ASSET_FONT = 2,
    KELMO_ASSET_HIER = 3,
    KELMO_ASSET_ANIM = 4,
    KELMO_ASSET_MATERIAL = 5,
};

struct KelmoAsset {
    virtual ~KelmoAsset() = default;

    KelmoAssetType type = KELMO_ASSET_NONE;
    int iSubtype = 0; ///< The file format.
    int nReferences = 1;
    std::string name; ///< Meshes and materials go by Asset_NameFromPath, the others by their path as it was written.
};

/// "Zov2u2\Misc\ball.mod" is "BALL"; at most 31 characters.
std::string Asset_NameFromPath(std::string_view path);

/// The path itself, or else the same in the game CD's set-up folder; nothing when neither file exists.
std::optional<std::string> Asset_ResolvePath(std::string_view path);

/// The whole file at the resolved path.
std::optional<Bytes> Asset_ReadFile(std::string_view path);

/// Resets the header, with one reference and no type. Fails for a name of 64 characters or more.
int Asset_Init(KelmoAsset& asset, std::string_view name);

/// Hands an asset to the manager, which owns it from now on. Fails, freeing it, when it has no type.
int Asset_Add(std::unique_ptr<KelmoAsset> pAsset);

/// Takes it off its list and frees it, whatever its count.
int Asset_Remove(KelmoAsset* pAsset);

int Asset_AddRef(KelmoAsset* pAsset);

/// Only counts down: it is for the kinds' destroy operations. Users let go through those, or Asset_Destroy.
int Asset_Release(KelmoAsset* pAsset, int* pnReferencesLeft = nullptr);

KelmoAssetType Asset_GetType(const KelmoAsset* pAsset);

/// By the exact name, adding no reference. It succeeds with null when there is none.
int Asset_FindAnim(std::string_view name, KelmoAnim*& pAnim);
