// Animation assets: loading them, their sequences, lengths and root offsets. The KR_ operations answer 0 for success.
#pragma once

#include "engine/AnimData.h"
#include "engine/Asset.h"

struct KelmoAnim : KelmoAsset {
    AnimData data;
};

/// The path's ending chooses the format. An animation loaded under exactly the same path is shared.
int KR_CreateAnim(std::string_view path, KelmoAnim*& pAnim);

/// Drops one reference.
int KR_DestroyAnim(KelmoAnim* pAnim);

/// See Anim_GetLength.
int KR_GetAnimLength(const KelmoAnim* pAnim, int iSequence, int& nFrames);

/// Libraries only; the case counts. The index is -1 on failure.
int KR_FindAnimSequence(const KelmoAnim* pAnim, std::string_view name, int& iSequence);

/// The root in feet. x is negated unless `bKeepX`; `bGroundOnly` leaves only the height.
int KR_GetAnimRootOffset(const KelmoAnim* pAnim, int iSequence, int iFrame, bool bKeepX, bool bGroundOnly,
                         Vector3& vOffset);
