/*
 * Keeps the playing state of a mesh object: the setters store an animation, a frame and blend
 * times, and KR_EvaluateAnim later turns the frame into a pose. Samples go into a separate copy of
 * the pose, which is then copied over the one in use. The functions that change the state go
 * through ChangeState, so without an object or an animation state they return 1 and change
 * nothing.
 */
#include "engine/MeshAnim.h"

#include "engine/AnimState.h"
#include "engine/Animation.h"
#include "engine/Mesh.h"

namespace {

AnimState* StateOf(const KelmoMeshObject* pObject)
{
    return pObject ? pObject->pAnimState.get() : nullptr;
}

template <class Change>
int ChangeState(KelmoMeshObject* pObject, Change change)
{
    AnimState* pState = StateOf(pObject);
    if (pState)
        change(*pState);
    return pState ? 0 : 1;
}

} // namespace

int KR_SetMeshObjectAnim(KelmoMeshObject* pObject, KelmoAnim* pAnim, int iSequence, int iValueA, int iValueB)
{
    return ChangeState(pObject, [&](AnimState& state) {
        state.pAnim = pAnim;
        state.iSequence = iSequence;
        state.iValueA = iValueA;
        state.iValueB = iValueB;
        state.iFrame = 0;
        // Frame 0 never equals -1, so the next evaluation samples the new animation even if the
        // old one also stood at frame 0.
        state.iEvaluatedFrame = -1;
    });
}

int KR_SetAnimFrame(KelmoMeshObject* pObject, int iFrame)
{
    return ChangeState(pObject, [&](AnimState& state) { state.iFrame = iFrame; });
}

int KR_EvaluateAnim(KelmoMeshObject* pObject)
{
    return ChangeState(pObject, [](AnimState& state) {
        if (!state.pAnim) // It keeps its rest pose.
            return;
        // A frame already sampled isn't sampled again. When sampling fails, iEvaluatedFrame stays
        // as it was, so the next call tries again.
        if (state.iFrame != state.iEvaluatedFrame &&
            Anim_Sample(state.pAnim->data, state.iSequence, state.iFrame, &state.vSampledRoot,
                        state.aSampledPose.data(), &state.sampledExtraRotation))
            state.iEvaluatedFrame = state.iFrame;
        // Only x and z follow the animation; vRoot.y keeps its value.
        state.vRoot = {state.vSampledRoot.x, state.vRoot.y, state.vSampledRoot.z};
        state.aPose = state.aSampledPose;
        state.extraRotation = state.sampledExtraRotation;
    });
}

int KR_SetAnimBlending(KelmoMeshObject* pObject, bool bBlending)
{
    return ChangeState(pObject, [&](AnimState& state) { state.bBlending = bBlending; });
}

bool KR_IsAnimBlending(const KelmoMeshObject* pObject)
{
    return StateOf(pObject) && StateOf(pObject)->bBlending;
}

int KR_SetAnimBlendTimes(KelmoMeshObject* pObject, int iElapsed, int iParamB)
{
    return ChangeState(pObject, [&](AnimState& state) {
        state.iBlendElapsed = iElapsed;
        state.iBlendParamB = iParamB;
    });
}

int KR_AdvanceAnimBlend(KelmoMeshObject* pObject, int& iMs)
{
    return ChangeState(pObject, [&](AnimState& state) {
        // From -30, an iMs of 20 gives -10 and the blend goes on. Another 50 gives 40, which ends
        // it and becomes the current frame, so the overshoot isn't lost.
        iMs = state.iBlendElapsed += iMs;
        if (state.iBlendElapsed >= 0) {
            state.bBlending = false;
            state.iFrame = state.iBlendElapsed;
        }
    });
}

int KR_GetAnimBlendSource(const KelmoMeshObject* pObject)
{
    return KR_IsAnimBlending(pObject) ? 0 : -1;
}

int KR_GetAnimBlendElapsed(const KelmoMeshObject* pObject)
{
    return StateOf(pObject) ? StateOf(pObject)->iBlendElapsed : 0;
}

int KR_GetAnimBlendParamA(const KelmoMeshObject*)
{
    return 0;
}

int KR_GetAnimBlendParamB(const KelmoMeshObject* pObject)
{
    return StateOf(pObject) ? StateOf(pObject)->iBlendParamB : 0;
}
