#include "engine/Animation.h"

#include "base/File.h"

#include <algorithm>

int KR_CreateAnim(std::string_view path, KelmoAnim*& pAnim)
{
    const auto format = Anim_FormatOfPath(path);
    auto file = FILE_ReadAll(path);
    auto data = format && file ? Anim_Decode(*format, std::move(*file)) : std::nullopt;
    pAnim = data ? new KelmoAnim{std::move(*data)} : nullptr;
    return pAnim ? 0 : 1;
}

int KR_DestroyAnim(KelmoAnim* pAnim)
{
    delete pAnim;
    return 0;
}

int KR_GetAnimLength(const KelmoAnim* pAnim, int iSequence, int& nFrames)
{
    nFrames = pAnim ? Anim_GetLength(pAnim->data, iSequence) : 0;
    return pAnim ? 0 : 1;
}

int KR_FindAnimSequence(const KelmoAnim* pAnim, std::string_view name, int& iSequence)
{
    iSequence = -1;
    if (!pAnim || pAnim->data.format != ANIM_FORMAT_LIB)
        return 1;
    const std::vector<AnimSequence>& sequences = pAnim->data.sequences;
    const auto found = std::ranges::find(sequences, name, &AnimSequence::name);
    if (found == sequences.end())
        return 1;
    iSequence = static_cast<int>(found - sequences.begin());
    return 0;
}

int KR_GetAnimRootOffset(const KelmoAnim* pAnim, int iSequence, int iFrame, bool bKeepX, bool bGroundOnly,
                         Vector3& vOffset)
{
    vOffset = {};
    const bool bSampled = pAnim && Anim_Sample(pAnim->data, iSequence, iFrame, &vOffset, nullptr, nullptr);
    if (bGroundOnly)
        vOffset.x = vOffset.z = 0.0f;
    else if (!bKeepX)
        vOffset.x = -vOffset.x;
    return bSampled ? 0 : 1;
}
