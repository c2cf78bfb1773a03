// The asset manager's lists, one for each kind of asset, for the files that handle the kinds.
#pragma once

#include "engine/Asset.h"

#include <algorithm>
#include <memory>
#include <vector>

/// The newest last.
using AssetList = std::vector<std::unique_ptr<KelmoAsset>>;

/// Null for a type that has no list.
AssetList* Asset_ListOf(KelmoAssetType type);

/// By the exact name, adding no reference; null when there is none.
template <class Kind>
int Asset_FindOfKind(KelmoAssetType type, std::string_view name, Kind*& pAsset)
{
    const AssetList& list = *Asset_ListOf(type);
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& p) { return p->name == name; });
    pAsset = found == list.rend() ? nullptr : static_cast<Kind*>(found->get());
    return 0;
}
