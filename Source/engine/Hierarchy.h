// Skeletons (".hir"): which node hangs from which.
//
// After the header come 20 nodes of 32 bytes: point A; a word whose low byte is the parent; point B; a spare word.
#pragma once

#include "engine/AnimData.h"
#include "engine/Asset.h"

#include <array>

struct HierHeader {
    std::uint32_t spareA[3] = {};
    std::uint32_t spareOffset = 0;
    std::uint32_t spareB = 0;
    std::uint32_t nodeOffset = 0;
};

/// Between the file's axes and the engine's, either way.
constexpr Vector3 Hier_SwapAxes(const Vector3& v)
{
    return {-v.x, v.z, v.y};
}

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
