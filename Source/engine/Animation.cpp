/*
 * Loads, shares and frees animation assets and answers questions about their sequences. Creating
 * one looks the path up in the asset lists first, and only on a miss reads and decodes the file
 * and hands the result over to them. Lengths and root offsets come from the sampler, with null
 * animations turned into an error code here.
 */
#include "engine/Animation.h"

#include "engine/Log.h"

#include <algorithm>

int KR_CreateAnim(std::string_view path, KelmoAnim*& pAnim)
{
    Asset_FindAnim(path, pAnim);
    if (pAnim)
        return Asset_AddRef(pAnim);

    auto pNew = std::make_unique<KelmoAnim>();
    if (Asset_Init(*pNew, path) != 0)
        return 1;
    Log_Record("KelmoAnim: Create", path, pNew.get());
    const std::optional<AnimFormat> format = Anim_FormatOfPath(path);
    std::optional<Bytes> file = format ? Asset_ReadFile(path) : std::nullopt;
    std::optional<AnimData> data = file ? Anim_Decode(*format, std::move(*file)) : std::nullopt;
    // Any failure so far ends here: `pNew` frees the unfinished asset, and `pAnim` is still null
    // from the lookup.
    if (!data)
        return 1;
    // The type must be set before Asset_Add, which picks the list by it.
    pNew->type = KELMO_ASSET_ANIM;
    pNew->iSubtype = *format;
    pNew->data = std::move(*data);
    // Taken before the move, which leaves `pNew` empty.
    pAnim = pNew.get();
    return Asset_Add(std::move(pNew));
}

int KR_DestroyAnim(KelmoAnim* pAnim)
{
    int nReferencesLeft = 0;
    if (!pAnim || Asset_Release(pAnim, &nReferencesLeft) != 0)
        return 1;
    if (nReferencesLeft > 0)
        return 0;
    // Logged first, because Asset_Remove frees the animation and its name.
    Log_Record("KelmoAnim: Destroy", pAnim->name, pAnim);
    return Asset_Remove(pAnim);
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
    // If a name occurs twice, the first sequence wins.
    const auto found = std::ranges::find(sequences, name, &AnimSequence::name);
    if (found == sequences.end())
        return 1;
    iSequence = static_cast<int>(found - sequences.begin());
    return 0;
}

int KR_GetAnimRootOffset(const KelmoAnim* pAnim, int iSequence, int iFrame, bool bKeepX, bool bGroundOnly,
                         Vector3& vOffset)
{
    // Cleared first, so a failed sampling gives a zero offset.
    vOffset = {};
    const bool bSampled = pAnim && Anim_Sample(pAnim->data, iSequence, iFrame, &vOffset, nullptr, nullptr);
    if (bGroundOnly)
        vOffset.x = vOffset.z = 0.0f;
    else if (!bKeepX)
        vOffset.x = -vOffset.x;
    return bSampled ? 0 : 1;
}
