// Animation assets. Operations answer 0 for success.
#pragma once

#include "engine/AnimData.h"

struct KelmoAnim {
    AnimData data;
};

int KR_CreateAnim(std::string_view path, KelmoAnim*& pAnim);
int KR_DestroyAnim(KelmoAnim* pAnim);
int KR_GetAnimLength(const KelmoAnim* pAnim, int iSequence, int& nFrames);
int KR_FindAnimSequence(const KelmoAnim* pAnim, std::string_view name, int& iSequence);
int KR_GetAnimRootOffset(const KelmoAnim* pAnim, int iSequence, int iFrame, bool bKeepX, bool bGroundOnly,
                         Vector3& vOffset);
