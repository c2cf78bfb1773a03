// Skeletons (".hir"): which node hangs from which.
#pragma once

#include "engine/AnimData.h"
#include "engine/Asset.h"

#include <array>

struct HierNode {
    Vector3 vPointA{}, vPointB{}; ///< In the engine's axes.
    int iParent = 0;              ///< Always an earlier node; the root's means nothing.
};

struct KelmoHier : KelmoAsset {
    std::array<HierNode, ANIM_NODE_COUNT> aNodes;
};

/// A hierarchy loaded under exactly this path gains a reference instead.
int KR_CreateHier(std::string_view path, KelmoHier*& pHier);

/// Drops one reference.
int KR_DestroyHier(KelmoHier* pHier);
